/*
 * Adds up the steel area of a column section, either from its reinforcement record, together with
 * the gross concrete area, or from bar counts per diameter slot. Both ways share one area factor,
 * and f scales the steel alone.
 */
#include "engineering/design/column_bar_areas.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"

namespace engineering {

namespace {

// Equals 3.14 / 4 / 100, so a 16 mm bar counts as 2.01 cm².
constexpr double BarFactor = 0.00785;  // cm² per mm² of d²
constexpr int MeshCodeBase = 10000;

}  // namespace

ColumnBarAreas RectOrCircleBarAreas(bool circle, double b, double h, const model::VerticalRebarRecord& bars, double f) {
    using VR = model::VerticalRebarRecord;
    ColumnBarAreas a;
    const double ne = bars.Get(VR::MainBarCount), de = bars.Get(VR::MainBarDiameter);
    double nw = bars.Get(VR::WebBarCount), dw = bars.Get(VR::WebBarCode);
    if (dw > MeshCodeBase) {
        // Exactly 10000 is a bar diameter, not a mesh.
        const int k = static_cast<int>(dw) - MeshCodeBase;
        // Cleared first, so a mesh number outside 1 to 1000 adds no side steel.
        nw = dw = 0;
        if (k >= 1 && k <= 1000) {
            const model::MeshEntry& m = model::BarLibraries.MeshLibrary[k];
            const double spacing = m.MeshSpacing1 / 10.0;
            dw = m.MeshDiameter1;
            // Only whole spacings count: a longer side of 100 cm with wires at 15 cm gives 6
            // places.
            nw = spacing > 0 ? std::floor(std::max(b, h) / spacing) * m.BarsPerPlace1 : 0;
        }
    }
    if (circle) {
        a.Steel = ne * BarFactor * f * de * de;
        a.Concrete = b * 3.14 * b / 4;
    } else {
        a.Steel = 2 * BarFactor * f * (ne * de * de + nw * dw * dw);
        a.Concrete = b * h;
    }
    return a;
}

double SlotBarArea(const BarSlotCounts& countBySlot, double f) {
    double steel = 0;
    for (std::size_t k = 1; k <= 13; ++k) {
        const double d = 2.0 * static_cast<double>(k) + 4;
        if (countBySlot[k] > 0) steel += countBySlot[k] * f * BarFactor * d * d;
    }
    return steel;
}

}  // namespace engineering
