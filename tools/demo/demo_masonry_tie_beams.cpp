/*
 * Works in two passes: one sets depths in the shared project model, the other patches result files
 * already written. Both choose walls by the same test on the model's materials, so those must be
 * set before either runs. The second pass reads end columns from ".BEA" and writes back only
 * ".COL" and ".SMX".
 */
#include "tools/demo/demo_masonry_tie_beams.h"

#include <cstdint>
#include <set>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

bool BrickLine(const model::ProjectModel& m, std::int32_t w) {
    const model::BeamEntry& e = m.BeamTable[w];
    // The number is checked before it indexes the material table; walls of class 8 fail.
    return e.V15 != 0 && e.MaterialNumber <= 10 && m.MaterialTable[e.MaterialNumber].SteelClass == 6.0f;
}

}  // namespace

void AddMasonryTieBeams(const DemoBuilding& /*b*/) {
    model::ProjectModel& m = model::Model;
    int k = 0;
    for (std::int32_t w = 1; w <= m.BeamCount; ++w) {
        if (!BrickLine(m, w)) continue;
        static constexpr std::int16_t Depths[] = {20, 19, 0};
        // k advances on brick lines only, so the fourth brick line gets 20 again, whatever lies
        // between.
        m.BeamTable[w].V9 = Depths[k++ % 3];
    }
}

void WriteMasonryTieBeamColumns(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    if (b.WallCount() < 1) return;
    using VR = model::VerticalRebarRecord;
    RecordPatch<BR> beams(basePath + ".BEA");
    RecordPatch<VM> columns(basePath + ".COL");
    RecordPatch<VR> bars(basePath + ".SMX");
    std::set<std::size_t> taken;
    for (int t = 1; t <= b.WallCount(); ++t) {
        const Wall& w = b.walls[static_cast<std::size_t>(t)];
        // Every second brick wall panel has the columns at its ends.
        if (w.beam < 1 || static_cast<std::size_t>(w.beam) > beams.Count() || !BrickLine(m, w.beam) || t % 2 == 0) continue;
        const BR& r = beams[static_cast<std::size_t>(w.beam)];
        for (const auto field : {BR::StartColumn, BR::EndColumn}) {
            const std::size_t c = static_cast<std::size_t>(r.Get(field));
            // A column shared by two chosen walls keeps the lower wall's number; column 0 is
            // skipped.
            if (c < 1 || c > columns.Count() || !taken.insert(c).second) continue;
            columns[c].Set(VM::PanelLink, static_cast<std::int16_t>(t));
        }
    }
    // The first wall-end column takes a second bar group of its first
    // diameter, the second one of another diameter.
    int k = 0;
    // The set runs by ascending column number, not wall order, so once one exceeds the bar
    // records, the rest do too.
    for (const std::size_t c : taken) {
        if (c > bars.Count() || k == 2) break;
        VR& r = bars[c];
        r.Set(VR::WebBarCount, std::int16_t{2});
        r.Set(VR::WebBarCode, k++ == 0 ? r.Get(VR::MainBarDiameter) : std::int16_t{12});
    }
    columns.Write();
    bars.Write();
}

}  // namespace demo
