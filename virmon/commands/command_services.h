#pragma once
// What the command rows call of other folders of the viewer: the quantity
// take-off and its windows, the animations, the frame drawing and the line
// model, the construction stages, the column size window and the helper
// routines of the design runs, and the column routines below.

#include <cstdint>

#include "virmon/column_results/column_size_optimisation.h"
#include "virmon/design/viewer_helper_services.h"
#include "virmon/quantity/quantity_takeoff.h"
#include "virmon/quantity/quantity_window.h"
#include "virmon/quantity/unit_price_window.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/displacements/line_model.h"
#include "virmon/displacements/stage_shape.h"
#include "virmon/rebar_edit/column_size_window.h"

namespace virmon {

// The section analysis of the column in work under its design case
// (case x 10 + direction 3 or 4), on the second result picture
// (virmon/column_results/combination_sheet.cpp).
void ColumnCombinationMoments(int32_t code);

}  // namespace virmon
