#pragma once
// The pieces of the masonry storey walls that the plan labels: the masonry
// wall preparation fills the table, the member marks of the plan read it.
// Tests reset with `MasonryPieces = MasonryPieceState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct MasonryPiece {
    std::int16_t Number = 0;
    float Thickness = 0;  // cm
    float Length = 0;     // cm
    float LabelX = 0;     // plan metres
    float LabelY = 0;
    float Angle = 0;      // radians
    std::uint8_t SideFlag = 0;  // 1: the label is set before the point along the wall
    std::int16_t Storey = 0;
};

inline constexpr std::int32_t MasonryPieceLimit = 5000;

struct MasonryPieceState {
    rt::Table<MasonryPiece, 0, MasonryPieceLimit> Pieces;  // 1..Count
    std::int32_t Count = 0;
};

extern MasonryPieceState MasonryPieces;

}  // namespace virmon
