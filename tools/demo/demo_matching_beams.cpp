// Two beams in one place (BuildingSpec::matchingBeams): a second beam on the
// top storey between the same two crossing axes as an inner X beam, a landing
// beam 150 cm below the storey level, 25 x 40 cm, carrying 40 % of that
// beam's forces. It is appended after the beams of the building (the top
// storey's are the last, so the storey order holds) with the first number of
// the storey after those in use.

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr float ForceShare = 0.4f;

// The beam the landing beam doubles: the top storey's X beam of the second
// bay of the second line (the first of each where there is no second).
int OriginalBeam(const DemoBuilding& b) {
    const int i = std::min(1, b.spec.baysX - 1), j = std::min(1, b.spec.baysY);
    const int k = b.XBeam(b.spec.storeys, i, j);
    return k >= 1 && k <= b.BeamCount() && b.beams[static_cast<std::size_t>(k)].panel == 0 ? k : 0;
}

// The landing beam's row in the filled model, 0 when none.
int LandingRow(const DemoBuilding& b) {
    const model::ProjectModel& m = model::Model;
    const int k = OriginalBeam(b);
    if (k == 0) return 0;
    const model::BeamEntry& o = m.BeamTable[k];
    for (int row = b.BeamCount() + 1; row <= m.BeamCount; ++row) {
        const model::BeamEntry& e = m.BeamTable[row];
        if (e.LineAxis == o.LineAxis && e.StartAxis == o.StartAxis && e.EndAxis == o.EndAxis) return row;
    }
    return 0;
}

}  // namespace

void AddMatchingBeam(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int k = OriginalBeam(b);
    // Only where the table ends with the ordinary beams.
    if (k == 0 || m.BeamTotal != m.BeamCount || !m.BeamTable.InRange(m.BeamCount + 1)) return;
    const int row = m.BeamCount + 1;
    std::int32_t number = m.BeamTable[k].Number;
    const std::int32_t storey = number / b.beamDivisor;
    for (int r = 1; r < row; ++r)
        if (m.BeamTable[r].Number / b.beamDivisor == storey) number = std::max(number, m.BeamTable[r].Number);
    model::BeamEntry e = m.BeamTable[k];
    e.Number = number + 1;
    e.Width = 25;
    e.Depth = 40;
    e.StartLevel = e.EndLevel = -150;
    m.BeamTable[row] = e;
    m.BeamCount = m.BeamTotal = row;
}

void WriteMatchingBeamFiles(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    using K = model::BeamRebarRecord;
    const int row = LandingRow(b), k = OriginalBeam(b);
    if (row == 0) return;
    RecordPatch<BR> bea(basePath + ".BEA");
    while (static_cast<int>(bea.Count()) < row - 1) bea.Append(BR{});
    BR r = bea[static_cast<std::size_t>(k)];
    // A beam of its own: no spans before or after it, no beams framing in.
    r.Set(BR::PreviousSpan, std::int16_t{0});
    r.Set(BR::NextSpan, std::int16_t{0});
    r.Set(BR::StartCrossBeam1, std::int16_t{0});
    r.Set(BR::StartCrossBeam2, std::int16_t{0});
    r.Set(BR::EndCrossBeam1, std::int16_t{0});
    r.Set(BR::EndCrossBeam2, std::int16_t{0});
    r.Set(BR::LeftSlab, std::int16_t{0});
    r.Set(BR::RightSlab, std::int16_t{0});
    for (int c = 1; c <= 22; ++c) {
        r.Set(BR::LeftMoment, c, ForceShare * r.Get(BR::LeftMoment, c));
        r.Set(BR::RightMoment, c, ForceShare * r.Get(BR::RightMoment, c));
        r.Set(BR::LeftShear, c, ForceShare * r.Get(BR::LeftShear, c));
        r.Set(BR::RightShear, c, ForceShare * r.Get(BR::RightShear, c));
    }
    if (static_cast<int>(bea.Count()) >= row) bea[static_cast<std::size_t>(row)] = r; else bea.Append(r);
    bea.Write();
    RecordPatch<K> kmx(basePath + ".KMX");
    while (static_cast<int>(kmx.Count()) < row - 1) kmx.Append(K{});
    const K bars = kmx[static_cast<std::size_t>(k)];
    if (static_cast<int>(kmx.Count()) >= row) kmx[static_cast<std::size_t>(row)] = bars; else kmx.Append(bars);
    kmx.Write();
}

}  // namespace demo
