#include "engineering/masonry/wall_openings.h"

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
    static const std::vector<WallOpening> none;
    const auto it = index.find(member);
    return it == index.end() ? none : it->second;
}

}  // namespace engineering::masonry
