// All of GDI and the paint cycle in one include.
#pragma once

#include "win/gdi_bitmap.h"
#include "win/gdi_blit.h"
#include "win/gdi_dc.h"
#include "win/gdi_draw.h"
#include "win/gdi_font.h"
#include "win/gdi_mapping.h"
#include "win/gdi_objects.h"
#include "win/gdi_path.h"
#include "win/gdi_region.h"
#include "win/gdi_text.h"
#include "win/gdi_types.h"
#include "win/paint.h"
