#pragma once
// The moment and shear check of a shear-wall panel under the four seismic
// load cases: its own moment capacity at the combinations' axial forces
// with the couple its end columns carry by their axial forces, against the
// overturning demand, and its shear capacity against the design shear; and
// the chapter "PANEL MOMENT and SHEAR CAPACITY CHECK" of one row per panel.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace dralip::member_checks {

inline constexpr int PanelCapacityChapter = 34;

// What the row of a panel shows (t, t·m) and its verdicts.
struct PanelCapacityValues {
    bool Printed = false;          // false: a masonry panel or one beyond a symmetry axis
    int Combination = 0;           // 8 + the governing seismic case
    bool DirectionY = false;       // the printed direction
    double Mp = 0, Mc1 = 0, Mc2 = 0, Mrp = 0, Mr1 = 0, Mr2 = 0, SumMd = 0, SumMr = 0;
    double Vd = 0, Vr = 0, Vmax = 0;
    bool MomentPasses = false, ShearPasses = false;
    bool Governed = false;         // some seismic case gave positive resisting sums on both sides
    std::string Row;
};

// The check of the panel of ".SWL"/".SWX" record `record`.
PanelCapacityValues PanelCapacityRow(std::int32_t record);

// The design shear (t) of panel beam row p in direction 1 (X) or 2 (Y) from
// the ".SWL" record `swl`: the combinations' largest, sign kept.
double PanelDesignShear(std::int32_t p, int direction, const model::VerticalMemberRecord& swl);

// The chapter; mode 1 from the member chapters, 2 from the retrofit
// chapters (the same either way).
void PrintPanelCapacity(int mode);

}  // namespace dralip::member_checks
