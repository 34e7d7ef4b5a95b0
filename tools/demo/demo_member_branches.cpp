// The other branches of the printed slab and beam chapters
// (BuildingSpec::memberChapterBranches): beams with pinned, cracked and
// reduced-moment ends, walls of stone, parapet, light panel and plate glass
// on beams, a stair, a cone, a dome, a vault and a slab left out of the
// tables; in the result files design warnings and an undersized section of
// beams, columns standing on beams, a slab over its deflection limit, an
// undersized slab and a slab carried along one edge by a strip member.

#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

namespace {

// The first six beams that are no wall panel's line (the beam design
// chapter passes over panels); empty when the building has fewer.
std::vector<int> PlainBeams(const DemoBuilding& b) {
    std::vector<int> beams;
    for (int k = 1; k <= b.BeamCount() && beams.size() < 6; ++k)
        if (b.beams[static_cast<std::size_t>(k)].panel == 0) beams.push_back(k);
    if (beams.size() < 6) beams.clear();
    return beams;
}

}  // namespace

void AddMemberChapterBranches(const DemoBuilding& b) {
    model::ProjectModel& m = Model;
    const std::vector<int> k = PlainBeams(b);
    if (k.empty() || b.FloorCount() < 9) return;
    // End conditions: pinned start and cracked far end; a moment reduced by
    // 50 percent at the start of a haunched beam.
    m.BeamTable[k[0]].V10 = -1, m.BeamTable[k[0]].V11 = -2;
    m.BeamTable[k[1]].V9 = 20, m.BeamTable[k[1]].V10 = -1050, m.BeamTable[k[1]].V11 = 60;
    // Walls on beams: stone (its load is the beam's dead load less its own
    // weight), a concrete parapet, a 2 cm light panel and 10 cm plate glass.
    const struct {
        int beam, code, height;
    } walls[] = {{k[2], 5020, 300}, {k[3], 7015, 100}, {k[4], 1002, 250}, {k[5], 2010, 280}};
    for (const auto& w : walls) {
        m.BeamTable[w.beam].V17 = static_cast<std::int16_t>(w.code);
        m.BeamTable[w.beam].V18 = static_cast<std::int16_t>(w.height);
    }
    // The stone wall's beam carries 2 t/m of dead load with its own weight.
    m.BeamTable[k[2]].V4 = 200;
    // Slabs of the first storey: a cone, a one-way stair along X, one left
    // out of the analysis and design tables, a dome and a vault along X.
    m.FloorTable[2].V5 = 4;
    m.FloorTable[3].V5 = 1, m.FloorTable[3].V25 = 1;
    m.FloorTable[4].V25 = 4;
    m.FloorTable[5].V5 = 3;
    m.FloorTable[6].V5 = 5;
}

void WriteMemberChapterBranchResults(const DemoBuilding& b, const std::string& base) {
    const std::vector<int> k = PlainBeams(b);
    if (k.empty() || b.FloorCount() < 9) return;
    using K = model::BeamRebarRecord;
    using BR = model::BeamRecord;
    using R = model::SlabResultRecord;
    using D = model::SlabDesignRecord;
    RecordPatch<BR> bea(base + ".BEA");
    RecordPatch<K> kmx(base + ".KMX");
    // Shear and deflection warnings of the first beam, a span stress above
    // any concrete strength in the second, the deflection alone in the third.
    const auto at = [&](int n) { return static_cast<std::size_t>(k[static_cast<std::size_t>(n)]); };
    kmx[at(0)].Set(K::DesignWarnings, 3);
    kmx[at(1)].Set(K::ConcreteStressSpan, 5000.0f);
    kmx[at(2)].Set(K::DesignWarnings, 2);
    // A column standing on the first beam (the whole factor) and on the
    // second (half of it).
    bea[at(0)].Set(BR::ColumnOnBeam, 2);
    bea[at(1)].Set(BR::ColumnOnBeam, 1);
    bea.Write();
    kmx.Write();

    RecordPatch<R> flo(base + ".FLO");
    RecordPatch<D> dmx(base + ".DMX");
    // The first slab of the second storey over its deflection limit.
    flo[7].Set(R::Deflection, flo[7].Get(R::DeflectionLimit) * 1.5f);
    // An undersized section of the second slab of the second storey.
    dmx[8].Set(D::SectionCheck(2), 1.0e5f);
    // The first slab carried along its third edge by the first strip member
    // beyond the project's beams: a two-way slab, over its limit too.
    if (Model.SlabBeamCount > 0) {
        flo[1].Set(R::EdgeSupportMember(3), Model.BeamCount + 1);
        flo[1].Set(R::Deflection, flo[1].Get(R::DeflectionLimit) * 1.2f);
    }
    flo.Write();
    dmx.Write();
}

}  // namespace demo
