/*
 * Groups window-table entries by line member and cuts a wall into piers between its openings. The
 * lookup returns a reference into the caller's index, so the index must outlive it. The cutter
 * walks such a list in the order given and yields one pier more than there are openings.
 */
#include "engineering/masonry/wall_openings.h"

#include <algorithm>

#include "model/project/project_model.h"

namespace engineering::masonry {

WallOpeningIndex OpeningsByLineMember() {
    WallOpeningIndex index;
    const auto& t = model::Model.OpeningTable;
    for (std::int32_t k = 1; k <= t.UBound() && t[k].V1 != 0; ++k) {
        const model::OpeningEntry& o = t[k];
        if (o.V2 != 2) continue;
        index[o.V1].push_back({o.V3, o.V4, o.V5, o.V6});
    }
    return index;
}

const std::vector<WallOpening>& OpeningsOf(const WallOpeningIndex& index, std::int32_t member) {
    // Static, so the reference returned for a member without openings stays valid after the call.
    static const std::vector<WallOpening> none;
    const auto it = index.find(member);
    return it == index.end() ? none : it->second;
}

std::vector<WallPierCut> CutWallAtOpenings(const std::vector<WallOpening>& openings, double lengthM, double clear) {
    std::vector<WallPierCut> cuts;
    cuts.reserve(openings.size() + 1);
    double end = 0, last = clear;
    for (const WallOpening& o : openings) {
        // Only the pier just before is lowered: openings 220, 200 and 240 high give piers 200,
        // 200, 240 and 240 high.
        if (!cuts.empty()) cuts.back().Height = std::min<double>(cuts.back().Height, o.Height);
        WallPierCut c;
        c.Length = o.Position - end;
        c.Start = end / 100;
        c.End = o.Position / 100.0;
        c.Height = o.Height;
        c.Sill = o.Sill;
        c.Width = o.Width;
        cuts.push_back(c);
        end = o.Position + o.Width;
        last = o.Height;
    }
    WallPierCut c;
    c.Length = lengthM * 100 - end;
    c.Start = end / 100;
    c.End = lengthM;
    c.Height = last;
    cuts.push_back(c);
    return cuts;
}

}  // namespace engineering::masonry
