/*
 * Decides from the floor and material tables whether a slab braces a wall, and measures what a
 * neighbouring wall adds where none does. The line test accepts a slab on either side. The height
 * function reads tie beams from the global beam table but takes wall records and bracing through
 * the caller's sources.
 */
#include "engineering/masonry/wall_bracing.h"

#include "model/project/project_model.h"

namespace engineering::masonry {

namespace {

constexpr std::int32_t TimberKind = 5;

}  // namespace

bool FloorBracesWall(std::int32_t floor) {
    const model::ProjectModel& m = model::Model;
    if (floor < 1 || floor > decltype(m.FloorTable)::UBound()) return false;
    // The slab's material row is its 24th value (its fifth is its span direction).
    const std::int32_t material = m.FloorTable[floor].V24;
    // The range tests must come before the table is indexed. A material row outside the table
    // counts as not timber, so that slab braces.
    const bool timber = material >= 0 && material <= decltype(m.MaterialTable)::UBound() && m.MaterialTable[material].V5 == TimberKind;
    return !timber;
}

bool WallLineBraced(const model::BeamRecord& line) {
    return FloorBracesWall(line.Get(model::BeamRecord::LeftSlab)) || FloorBracesWall(line.Get(model::BeamRecord::RightSlab));
}

float UnbracedNeighbourHeight(std::int32_t line, std::int32_t above, std::int32_t below, const UnbracedWallSources& src) {
    using VM = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    const auto lineInTable = [&](std::int32_t l) { return l >= 1 && l <= decltype(m.BeamTable)::UBound(); };
    if (!lineInTable(line) || src.LineBraced(line)) return 0;
    // This branch is final: with a wall above and no tie beam, an absent wall record gives 0 and
    // the wall below is not tried.
    if (above > 0 && m.BeamTable[line].V9 == 0) {
        const std::optional<VM> wall = src.Wall(above);
        return wall ? 100 * wall->Get(VM::Height) : 0;
    }
    if (below <= 0) return 0;
    const std::optional<VM> wall = src.Wall(below);
    if (!wall) return 0;
    const std::int32_t p = wall->Get(VM::PanelLink);
    if (!lineInTable(p) || m.BeamTable[p].V9 > 0 || src.LineBraced(p)) return 0;
    return 100 * wall->Get(VM::Height);
}

}  // namespace engineering::masonry
