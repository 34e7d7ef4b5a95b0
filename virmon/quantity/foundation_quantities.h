#pragma once
// The foundation pass of the quantity take-off: continuous foundations and
// tie beams, single footings, the column starter bars, the mat panels, the
// concrete counted twice where continuous foundations cross, and the
// excavation of the building pit under the ground outline. Concrete in m³,
// formwork in m², steel into the foundation row of the weight tables.

#include <cstdint>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "engineering/foundation/footing_crossing_area.h"
#include "engineering/quantity/raft_panel_measure.h"
#include "model/results/records.h"

namespace virmon {

// ---- Formulas of single members (plain values, for the pass and its tests) ----

// The sides a and b (cm, whole) of the column section on a single footing,
// from the column's extents about its joint that the footing's ".THE"
// record holds.
void SingleFootingColumnSides(const model::FoundationRecord& r, double& a, double& b);
// Stirrups of one span of L m under a web H cm high, middle and end-zone
// spacings sm and se (cm): end zones of 2H at each end.
std::int32_t StripStirrupCount(double L, double H, double sm, double se);
// The end zone (cm) of a wall-like column u × w (u the smaller side) and the
// web between its two end zones (cm) and the web bars counted: least zone
// `minimum`, factors f1 (short side) and f2 (long side), and inside the
// critical height f3 and f4 too; n web bars of bar value F, spacing factor k.
struct WallEndZoneValues {
    float Zone = 0;
    float Web = 0;
    std::int16_t WebBars = 0;
};
WallEndZoneValues WallEndZoneLengths(double u, double w, double minimum, double f1, double f2, bool critical,
                                     double f3, double f4, std::int32_t n, double F, double k);

// One mat panel between four edge lines (12 and 14 of the first family,
// 16 and 18 of the second), edges in that order in every array.
using MatBars = engineering::RaftBars;
using MatPanelInput = engineering::RaftPanelInput;
// Concrete, formwork and bars of one panel (added to).
void MatPanelMeasure(const MatPanelInput& in, double& concrete, double& formwork);

// ---- The pass over the project ----

void ContinuousFoundationQuantities(std::int32_t record, std::int32_t& first, std::int32_t& last,
                                    double& concrete, double& formwork);
void SingleFootingQuantities(std::int32_t record, std::int32_t& first, std::int32_t& last, double& concrete,
                             double& formwork);
void StarterBarQuantities(std::int32_t recordCount);
void MatSlabQuantities(double& concrete, double& formwork);
void DeductFoundationCrossings(double& concrete, double& formwork);
// The web overlap of two footings at a node (shared with the printed take-off).
using engineering::CrossingOverlapArea;
// The longitudinal bars of column `column` by diameter: counts[j] for
// 2j + 4 mm (j = 0..19).
void ColumnBarCountsByDiameter(std::int32_t column, std::int32_t (&counts)[20]);

// Concrete set and summed, formwork added to, excavation set: the whole pass.
void ComputeFoundationQuantities(double& concrete, double& formwork, double& excavation);

}  // namespace virmon
