/*
 * Loads the wall records once, sorts their record numbers by line member, and tells whether a wall
 * is masonry. A wall without a usable line member gets 0 from WallLineMember, and MasonryWall
 * answers false for it.
 */
#include "virmon/masonry/piers_walls.h"

#include <algorithm>

#include "common/helpers/exchange_order.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

using model::Model;
using VM = model::VerticalMemberRecord;

MasonryWallRecords ReadMasonryWallRecords() {
    MasonryWallRecords w;
    // A negative count is read as 0, which leaves just the unused element 0.
    const std::int32_t n = std::max<std::int32_t>(0, model::ResultFiles.PanelRecordCount);
    w.Records.resize(static_cast<std::size_t>(n) + 1);
    for (std::int32_t r = 1; r <= n; ++r) rt::Get(model::PanelFileNo, r, w.Records[static_cast<std::size_t>(r)]);
    std::vector<std::int32_t> keys(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t r = 1; r <= n; ++r) {
        const std::int32_t m = WallLineMember(w.Records[static_cast<std::size_t>(r)]);
        // A record without a line member sorts with key 0 instead of a beam number.
        keys[static_cast<std::size_t>(r)] = m > 0 ? Model.BeamTable[m].Number : 0;
    }
    w.Order.assign(1, 0);
    const std::vector<std::int32_t> sorted = common::ExchangeOrder(keys);
    w.Order.insert(w.Order.end(), sorted.begin(), sorted.end());
    return w;
}

std::int32_t WallLineMember(const VM& wall) {
    const std::int32_t m = wall.Get(VM::PanelLink);
    return m >= 1 && m <= decltype(Model.BeamTable)::UBound() ? m : 0;
}

bool MasonryMaterial(std::int32_t materialClass) {
    if (materialClass < 0 || materialClass > decltype(Model.MaterialTable)::UBound()) return false;
    const float kind = Model.MaterialTable[materialClass].SteelClass;
    return kind == 6.0f || kind == 8.0f;
}

bool MasonryWall(std::int32_t lineMember) {
    if (lineMember < 1) return false;
    const std::int32_t c = Model.BeamTable[lineMember].MaterialNumber;
    // The class stays in work after a false answer too; a member below 1 returns earlier and
    // leaves the former class in place.
    common::SetElementMaterial(c);
    return MasonryMaterial(c);
}

}  // namespace virmon
