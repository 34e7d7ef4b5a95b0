#pragma once
// The fill patterns of section drawings: 0 concrete, 1 a jacket or the
// inner column of a pair, 2 masonry, 3 structural steel, 4 timber-like
// light concrete, 5 the pieces of a steel profile, 6 timber; the
// compression zone of a section analysis takes pattern 1.

#include <cstdint>

#include "platform/gui/picture.h"

namespace virmon {

gui::Brush SectionBrush(std::int32_t pattern);

// The main colour of a pattern (its cut lines are drawn over in it).
gui::Color SectionBrushColour(std::int32_t pattern);

}  // namespace virmon
