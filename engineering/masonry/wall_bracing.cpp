#include "engineering/masonry/wall_bracing.h"

#include "model/project/project_model.h"

namespace engineering::masonry {

namespace {

constexpr std::int32_t TimberKind = 5;

}  // namespace

bool FloorBracesWall(std::int32_t floor) {
    const model::ProjectModel& m = model::Model;
    if (floor < 1 || floor > decltype(m.FloorTable)::UBound()) return false;
    const std::int32_t material = m.FloorTable[floor].V5;
    const bool timber = material >= 0 && material <= decltype(m.MaterialTable)::UBound() && m.MaterialTable[material].V5 == TimberKind;
    return !timber;
}

bool WallLineBraced(const model::BeamRecord& line) {
    return FloorBracesWall(line.Get(model::BeamRecord::LeftSlab)) || FloorBracesWall(line.Get(model::BeamRecord::RightSlab));
}

}  // namespace engineering::masonry
