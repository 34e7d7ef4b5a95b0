#pragma once
// The shear-wall panel rows of the vertical-member table of the nonlinear
// plastic-hinge performance report, and the panel's end-section forces and
// capacities with its two end columns.

#include <array>
#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"

namespace virmon {

class ReportLines;

// [end section 1..4: X top, X bottom, Y top, Y bottom][1 Nd (t), 2 Md (t·m),
// 3 Mr (t·m)][direction 1..4]; index 0 unused.
using HingeEndTable = std::array<std::array<std::array<double, 5>, 4>, 5>;

// The panel's length Lw (m) of beam-table entry `e` with its ".BEA" record:
// the distance between the crossings of its axis with its two end axes,
// plus half of each end's outer less inner end offset.
double PanelLength(const model::BeamEntry& e, const model::BeamRecord& beam);

// The angle (rad) of a panel's member-line axis in the linear report's
// joint terms: the arc tangent of the axis's slope for an axis of the first
// family (ids up to 2000), minus it for one of the second (above 2000).
double PanelAxisAngle(std::int32_t lineAxis);

// The end results of the panel of wall record `wall` with its earthquake
// forces in `seismic`, on the section in work (SetRectSectionOutline first);
// n the live-load factor. Returns the panel's beam-table index.
std::int32_t PanelHingeEndResults(const model::VerticalMemberRecord& wall, const model::VerticalMemberRecord& seismic,
                                  double n, HingeEndTable& results);

// The panel rows, after the column rows.
// `linear`: the linear report's rows (its own earthquake forces, the
// rotations from ".DIS", open on the scratch file).
void ReportPanelHingeRows(ReportLines& out, bool linear = false);

}  // namespace virmon
