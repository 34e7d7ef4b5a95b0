// The other branches of the printed beam load picture
// (BuildingSpec::beamLoadPictureBranches) on the first storey's X beam of
// the first bay on the second line (member 104, 5 m between the axes): a
// 2.50 t/m line load under a 3.00 m wall with five openings that the
// picture cuts at the wall top or at the clear span, moves, or skips, and
// an eighth of its line's load carried by a cantilever rib; the first beam
// with a slab on its second side only carries five eighths of its load on
// a cantilever rib.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

bool Fits(const DemoBuilding& b) { return b.spec.baysY >= 2 && b.spec.spanX == 5.0; }

int PictureBeam(const DemoBuilding& b) { return b.XBeam(1, 0, 1); }

}  // namespace

void AddBeamLoadPictureBranches(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::ProjectModel& m = model::Model;
    const int beam = PictureBeam(b);
    model::BeamEntry& e = m.BeamTable[beam];
    e.V4 = 250;   // G, hundredths of t/m
    e.V9 = 0;     // no haunch
    e.V18 = 300;  // the wall's height, cm
    // Position, width, bottom and height (cm) of each opening of the wall.
    const std::int16_t openings[5][4] = {{150, 100, 50, 150}, {300, 50, 200, 150}, {600, 50, 0, 90}, {450, 100, 0, 30}, {100, 50, 320, 50}};
    auto& o = m.OpeningTable;
    long free = 1;
    while (free <= decltype(m.OpeningTable)::Upper && o[free].V1 != 0) ++free;
    for (const auto& p : openings) {
        if (free + 1 > decltype(m.OpeningTable)::Upper) break;
        o[free++] = {static_cast<std::int16_t>(beam), 1, p[0], p[1], p[2], p[3], 0};
    }
    o[free] = model::OpeningEntry{};
}

void WriteBeamLoadPictureBranches(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    RecordPatch<model::BeamRecord> bea(basePath + ".BEA");
    const auto beam = static_cast<std::size_t>(PictureBeam(b));
    if (beam <= bea.Count()) bea[beam].Set(model::BeamRecord::BracketRibShare, 0.125f);
    using BR = model::BeamRecord;
    for (std::size_t g = 1; g <= bea.Count() && static_cast<int>(g) <= model::Model.BeamCount; ++g) {
        BR& r = bea[g];
        if (r.Get(BR::PanelRecord) != 0 || r.Get(BR::LeftSlab) != 0 || r.Get(BR::RightSlab) == 0) continue;
        r.Set(BR::BracketRibShare, 0.625f);
        break;
    }
    bea.Write();
}

}  // namespace demo
