// An existing building whose members reach every damage zone of the capacity
// ratio tables (BuildingSpec::capacityDamage, on top of capacityRun): the
// columns of the upper storeys carry vertical-load end moments of a few
// times their moment capacity, one of them an axial force near its squash
// load; the beams' seismic end moments are raised chain by chain; and the
// panels of the top storey take several times their seismic shear; two
// top-storey beams are pinned, the first at its first end, the next at its second.

#include <cstddef>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

// Dead-load end moments (t·m) by column, in turn: none, then within the
// immediate occupancy, life safety and collapse prevention limits, then past them.
constexpr float ColumnGravityMoments[] = {0.0f, 3.0f, 6.0f, 9.0f, 30.0f};
// Seismic end-moment factors of the beams, in turn.
constexpr float BeamSeismicFactors[] = {1.0f, 120.0f, 180.0f, 400.0f};
constexpr float PanelShearFactor = 6.0f;

}  // namespace

void PinCapacityDamageBeamEnds(const DemoBuilding& b) {
    const int top = static_cast<int>(b.storeys.size()) - 1;
    bool first = true;
    for (int e = 1; e <= b.BeamCount(); ++e) {
        const Beam& bm = b.beams[static_cast<std::size_t>(e)];
        if (bm.storey != top || !bm.alongX || bm.panel != 0 || bm.startColumn == 0 || bm.endColumn == 0) continue;
        if (first && bm.previousSpan == 0) {
            model::Model.BeamTable[e].V10 = -1;  // the first end code: pinned
            first = false;
        } else if (!first && bm.nextSpan == 0) {
            model::Model.BeamTable[e].V11 = -1;  // the second end code: pinned
            return;
        }
    }
}

void WriteCapacityDamage(const DemoBuilding& b, const std::string& basePath) {
    const int top = static_cast<int>(b.storeys.size()) - 1;
    {
        RecordPatch<VM> columns(basePath + ".COL");
        const std::size_t n = b.columns.size() - 1;
        for (std::size_t k = 1; k <= n && k <= columns.Count(); ++k) {
            if (b.columns[k].storey < 2) continue;
            VM& r = columns[k];
            const float m = ColumnGravityMoments[k % 5];
            for (const rt::LoadCaseField f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY}) r.Set(f, 1, m);
            if (k % 7 == 0) r.Set(VM::AxialForce, 1, r.Get(VM::AxialForce, 1) * 8);
        }
        columns.Write();
    }
    {
        RecordPatch<BR> beams(basePath + ".BEA");
        const std::size_t n = b.beams.size() - 1;
        for (std::size_t k = 1; k <= n && k <= beams.Count(); ++k) {
            const float f = BeamSeismicFactors[k % 4];
            BR& r = beams[k];
            for (const rt::LoadCaseField a : {BR::LeftMoment, BR::RightMoment})
                for (int e = 9; e <= 12; ++e) r.Set(a, e, r.Get(a, e) * f);
        }
        beams.Write();
    }
    {
        RecordPatch<VM> panels(basePath + ".SWL");
        for (std::size_t k = 1; k <= panels.Count(); ++k) {
            if (k >= b.walls.size() || b.walls[k].storey != top) continue;
            VM& r = panels[k];
            for (const rt::LoadCaseField a : {VM::ShearX, VM::ShearY})
                for (int e = 9; e <= 12; ++e) r.Set(a, e, r.Get(a, e) * PanelShearFactor);
        }
        panels.Write();
    }
}

}  // namespace demo
