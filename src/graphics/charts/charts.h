// The kit's charts in one include: the definition, the frame, the data
// layers, pies, legends and the preparation of chart data.
#pragma once

#include "graphics/charts/chart_autoscale.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_frame.h"
#include "graphics/charts/chart_integral.h"
#include "graphics/charts/chart_layers.h"
#include "graphics/charts/chart_legend.h"
#include "graphics/charts/chart_pie.h"
#include "graphics/charts/chart_scatter.h"
#include "graphics/charts/chart_stacks.h"
#include "graphics/charts/chart_tables.h"
#include "graphics/charts/chart_values.h"
