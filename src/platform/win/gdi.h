// All of GDI and the paint cycle in one include.
#pragma once

#include "win/core/gdi_handles.h"
#include "win/gdi/bitmaps.h"
#include "win/gdi/blits.h"
#include "win/gdi/device_contexts.h"
#include "win/gdi/drawing_fills.h"
#include "win/gdi/drawing_lines.h"
#include "win/gdi/drawing_objects.h"
#include "win/gdi/drawing_shapes.h"
#include "win/gdi/mapping_modes.h"
#include "win/gdi/paths.h"
#include "win/gdi/regions.h"
#include "win/gdi/text/draw_text.h"
#include "win/gdi/text/fonts.h"
#include "win/gdi/text/text_output.h"
#include "win/paint/paint_cycle.h"
#include "win/paint/window_dcs.h"
