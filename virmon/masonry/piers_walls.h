#pragma once
// The wall-panel records (".SWL") as the masonry routines walk them: read
// once for a whole run, in the order of their line members' numbers (walls
// of equal numbers in record order), with the masonry test of a wall.

#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace virmon {

struct MasonryWallRecords {
    std::vector<model::VerticalMemberRecord> Records;  // record numbers 1..Count (0 unused)
    std::vector<std::int32_t> Order;                    // 1..Count: record numbers by line-member number
    std::int32_t Count() const { return static_cast<std::int32_t>(Records.size()) - 1; }
};

// Every record of the open ".SWL" file (model::ResultFiles.PanelRecordCount).
MasonryWallRecords ReadMasonryWallRecords();

// The beam-table entry of a wall's line member; 0 when the record names
// none or an entry beyond the beam table.
std::int32_t WallLineMember(const model::VerticalMemberRecord& wall);

// True when material class `materialClass` (0..10) is of a masonry kind
// (6 or 8); false for a class beyond the material table.
bool MasonryMaterial(std::int32_t materialClass);

// The material class of the line member of a wall, made the class in work
// (common::SetElementMaterial); true when it is of a masonry kind.
bool MasonryWall(std::int32_t lineMember);

}  // namespace virmon
