// Shear-wall panels for the panel design run (BuildingSpec::panelWalls):
// every panel's design forces in ".SWX" (gravity and seismic axial forces
// and in-plane moments of its direction) and its height in ".SWL"; a
// window in the Y panel of the first storey above the basement, and the X
// panel of that storey a retrofit panel: a new wall of its own concrete cast
// between the frame's columns, which stay in the project's concrete.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The first storey above the basement (the lowest one without one).
int PanelStorey(const DemoBuilding& b) { return std::min(b.basementStoreys + 1, b.spec.storeys); }

int PanelOn(const DemoBuilding& b, int beam) {
    for (int t = 1; t <= b.WallCount(); ++t)
        if (b.walls[static_cast<std::size_t>(t)].beam == beam) return t;
    return 0;
}

}  // namespace

void AddPanelWalls(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int s = PanelStorey(b);
    // The retrofit panel's concrete: C30 with S420 bars, in a material set of its own.
    if (const int x = b.XBeam(s, 0, 0); PanelOn(b, x) > 0 && m.MaterialCount < 10) {
        const int k = ++m.MaterialCount;
        m.MaterialTable[k] = {300, 4, 320000, 2.5f, 0, 4};
        m.BeamTable[x].MaterialNumber = static_cast<std::uint8_t>(k);
    }
    // A 100 x 120 cm window, 100 cm from the start of the Y panel, sill 90 cm.
    if (const int y = b.YBeam(s, 0, 0); PanelOn(b, y) > 0) {
        int free = 1;
        while (free <= decltype(m.OpeningTable)::Upper && m.OpeningTable[free].V1 != 0) ++free;
        if (free <= decltype(m.OpeningTable)::Upper)
            m.OpeningTable[free] = {static_cast<std::int16_t>(y), 2, 100, 100, 90, 120, 1};
    }
}

void WritePanelWallResults(const DemoBuilding& b, const std::string& basePath) {
    if (b.WallCount() < 1) return;
    RecordPatch<VM> panels(basePath + ".SWL");
    RecordPatch<VR> bars(basePath + ".SWX");
    const int n = static_cast<int>(std::min<std::size_t>({panels.Count(), bars.Count(),
                                                          static_cast<std::size_t>(b.WallCount())}));
    for (int t = 1; t <= n; ++t) {
        const Wall& w = b.walls[static_cast<std::size_t>(t)];
        const double height = b.storeys[static_cast<std::size_t>(w.storey)].level -
                              b.storeys[static_cast<std::size_t>(w.storey - 1)].level;
        panels[static_cast<std::size_t>(t)].Set(VM::Height, static_cast<float>(height));
        // Gravity 1.4 G + 1.6 Q; seismic G + Q with the earthquake moment of
        // the panel's own direction at its foot (the larger end moment).
        const double Ng = 1.4 * w.axial.g + 1.6 * w.axial.q, Ne = w.axial.g + w.axial.q;
        const double Mg = 1.4 * std::abs(w.bottomMoment.g) + 1.6 * std::abs(w.bottomMoment.q);
        const double Me = std::abs(w.bottomMoment.g + w.bottomMoment.q) +
                          std::max(std::abs(w.bottomMoment.ex), std::abs(w.bottomMoment.ey));
        VR& r = bars[static_cast<std::size_t>(t)];
        r.Set(VR::CaseAxialForceX(1), static_cast<float>(Ng));
        r.Set(VR::CaseAxialForceY(1), static_cast<float>(Ng));
        r.Set(VR::CaseAxialForceX(2), static_cast<float>(Ne));
        r.Set(VR::CaseAxialForceY(2), static_cast<float>(Ne));
        const auto own = w.alongX ? VR::CaseMajorMomentX : VR::CaseMajorMomentY;
        r.Set(own(1), static_cast<float>(Mg));
        r.Set(own(2), static_cast<float>(Me));
    }
    panels.Write();
    bars.Write();
}

}  // namespace demo
