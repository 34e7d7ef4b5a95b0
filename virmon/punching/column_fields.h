#pragma once
// The column-table values of the punching check by its names: the head
// (type, sizes in x and y, depth), the panel-head code, the punching byte
// of a column in a slab without beams with the flag beside it, and the
// layout code of the punching reinforcement.

#include <cstdint>

#include "model/project/project_model.h"

namespace virmon::punchingfields {

inline std::int16_t HeadType(std::int32_t c) { return model::Model.ColumnTable[c].V5; }
inline std::int16_t HeadSizeX(std::int32_t c) { return model::Model.ColumnTable[c].V6; }   // cm
inline std::int16_t HeadSizeY(std::int32_t c) { return model::Model.ColumnTable[c].V7; }   // cm
inline std::int16_t HeadDepth(std::int32_t c) { return model::Model.ColumnTable[c].V8; }   // cm
// 2 and above: the column carries a slab head; 3 and above a panel middle head.
inline std::uint8_t PanelHeadCode(std::int32_t c) { return model::Model.ColumnTable[c].V16; }
// Not 0: the column stands in a slab without beams.
inline std::uint8_t PunchingByte(std::int32_t c) { return model::Model.ColumnTable[c].V17; }
// 0 lets the check look for the slab around a column without beams.
inline std::int32_t FlatSlabSearchFlag(std::int32_t c) { return model::Model.ColumnTable[c].V18; }
// 0 reinforcement at the corners, 1 and 2 along the faces.
inline std::int16_t RebarLayoutCode(std::int32_t c) { return model::Model.ColumnTable[c].V32; }

}  // namespace virmon::punchingfields
