#pragma once
// The column values of the punching check by its names: the head (type,
// sizes in x and y, depth) and the layout code of the punching
// reinforcement from the column table; the wall-panel ends the start-up
// counted at the column; the slab-search byte of a column in a slab without
// beams and the flag beside it, as the start-up copied them from the
// column's record.

#include <cstdint>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"

namespace virmon::punchingfields {

inline std::int16_t HeadType(std::int32_t c) { return model::Model.ColumnTable[c].V5; }
inline std::int16_t HeadSizeX(std::int32_t c) { return model::Model.ColumnTable[c].V6; }   // cm
inline std::int16_t HeadSizeY(std::int32_t c) { return model::Model.ColumnTable[c].V7; }   // cm
inline std::int16_t HeadDepth(std::int32_t c) { return model::Model.ColumnTable[c].V8; }   // cm
// Wall-panel beams with an end at the column: 2 and above the check shows
// the slab-head picture, 3 and above the panel note; 0 lets long sides split.
inline std::uint8_t PanelEndCount(std::int32_t c) { return model::PanelEndCountOf(c); }
// Not 0: the column stands in a slab without beams.
inline std::uint8_t SlabSearchByte(std::int32_t c) { return model::SlabSearchByteOf(c); }
// 0 lets the check look for the slab around a column without beams.
inline std::int32_t NoSlabSearchFlag(std::int32_t c) { return model::NoSlabSearchFlagOf(c); }
// 0 reinforcement at the corners, 1 and 2 along the faces.
inline std::int16_t RebarLayoutCode(std::int32_t c) { return model::Model.ColumnTable[c].V32; }

}  // namespace virmon::punchingfields
