#pragma once
// Routines of the subsystems that the command rows call and that are not
// built yet: stand-ins of the registry (common/helpers/stand_ins.h). Each
// notes its call (name and argument) in StandInCalls and tells that its
// feature is not available yet.

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/stand_ins.h"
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

using common::StandInCall;
using common::StandInCalled;
using common::StandInCalls;

#define ZOV_COMMAND_STAND_INS(X)

// The size optimisation of a column and the section analysis of its design
// case (case x 10 + direction 3 or 4) (virmon/column_results).
void ColumnSizeOptimisation(int32_t column);
void ColumnCombinationMoments(int32_t code);

#define ZOV_DECLARE_STAND_IN(Name) void Name(int32_t argument = 0);
ZOV_COMMAND_STAND_INS(ZOV_DECLARE_STAND_IN)
#undef ZOV_DECLARE_STAND_IN

}  // namespace virmon
