// Further steps of the printed member tables (BuildingSpec::memberTableSteps),
// on the three last slabs of the top storey and the first plain beam:
//  - a slab of the timber material (material 2 of the report materials);
//  - a slab whose X bars (straight, bent and both additional groups) make a
//    text of 56 characters, too long for the slab design cell;
//  - an LGP+ joist slab (rib type 5, ribs along Y) whose straight X bars are
//    mesh 8 of the bar libraries' "HASIR.LIB" (Q377/377d, two 6 mm wires);
//  - a beam whose supports reach 0.30 m outward and 0.10 m into the span at
//    its start and 0.40 and 0.20 m at its end, with 2.5 t/m of line load;
//  - the nonlinear static results in ".BEA" after the records of all
//    members: the linear ones, with that beam's dead-load left-end moment
//    7.25 t·m and a wall-panel mark in its nonlinear record.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

namespace {

constexpr int TimberMaterial = 2;
constexpr int LgpMesh = 8;

bool Applies(const DemoBuilding& b) { return b.FloorCount() >= 12 && b.BeamCount() >= 1; }

// The first beam that is no wall panel's line.
int PlainBeam(const DemoBuilding& b) {
    for (int k = 1; k <= b.BeamCount(); ++k)
        if (b.beams[static_cast<std::size_t>(k)].panel == 0) return k;
    return 0;
}

}  // namespace

void AddMemberTableSteps(const DemoBuilding& b) {
    if (!Applies(b)) return;
    model::ProjectModel& m = Model;
    const int last = b.FloorCount();
    m.FloorTable[last - 2].V24 = TimberMaterial;
    model::FloorEntry& lgp = m.FloorTable[last];
    lgp.V5 = 2, lgp.V7 = 10, lgp.V8 = 40, lgp.V13 = 520, lgp.V30 = 0;
    if (const int k = PlainBeam(b)) m.BeamTable[k].V4 = 250;
}

void WriteMemberTableStepResults(const DemoBuilding& b, const std::string& basePath) {
    if (!Applies(b)) return;
    using D = model::SlabDesignRecord;
    const std::size_t last = static_cast<std::size_t>(b.FloorCount());
    RecordPatch<D> dmx(basePath + ".DMX");
    const auto bars = [&](std::size_t s, std::initializer_list<std::pair<model::I16, int>> codes) {
        D& r = dmx[s];
        for (const model::I16 f : {D::XStraightCode, D::XStraightSpacing, D::XMeshIndex, D::XBentDiameter, D::XBentSpacing, D::XLeftAddCode,
                                   D::XLeftAddSpacing, D::XRightAddCode, D::XRightAddSpacing, D::XMountDiameter, D::XMountSpacing})
            r.Set(f, std::int16_t{0});
        for (const auto& [f, v] : codes) r.Set(f, static_cast<std::int16_t>(v));
    };
    bars(last - 1, {{D::XStraightCode, 10}, {D::XStraightSpacing, 15}, {D::XBentDiameter, 10}, {D::XBentSpacing, 30}, {D::XLeftAddCode, 12},
                    {D::XLeftAddSpacing, 20}, {D::XRightAddCode, 12}, {D::XRightAddSpacing, 20}});
    bars(last, {{D::XStraightCode, 2060}, {D::XStraightSpacing, 3}, {D::XMeshIndex, LgpMesh}});
    dmx.Write();

    using BR = model::BeamRecord;
    RecordPatch<BR> bea(basePath + ".BEA");
    const int k = PlainBeam(b);
    if (k < 1 || static_cast<std::size_t>(k) > bea.Count()) return;
    BR& beam = bea[static_cast<std::size_t>(k)];
    beam.Set(BR::StartSupportOuter, 0.3f);
    beam.Set(BR::StartSupportInner, 0.1f);
    beam.Set(BR::EndSupportInner, 0.2f);
    beam.Set(BR::EndSupportOuter, 0.4f);
    const std::size_t members = bea.Count();
    for (std::size_t n = 1; n <= members; ++n) bea.Append(bea[n]);
    BR& nonlinear = bea[members + static_cast<std::size_t>(k)];
    nonlinear.Set(BR::LeftMoment, 1, 7.25f);
    nonlinear.Set(BR::PanelRecord, std::int16_t{1});
    bea.Write();
}

}  // namespace demo
