#pragma once
// Hw/Lw of a wall-like column, as the viewer's capacity ratio sheet and the
// printed capacity ratio table both take it: the height of the column's
// whole stack, from the level under its lowest member (or the basement level
// when that lies higher) up to the level of its highest member's storey,
// over the longer side of the section.

#include <cstdint>
#include <functional>

namespace engineering {

// The last member reached from `from` along `link` (the member below, or the
// member above): it goes on while the link names another member 1..count,
// and stops after count steps at most.
std::int32_t StackEnd(std::int32_t from, std::int32_t count, const std::function<std::int32_t(std::int32_t)>& link);

// The stack's height (m) from the base to `topLevel`: the base is
// `underLevel`, the level under the lowest member, raised to the basement
// level where that lies at or above it.
double WallStackHeight(double topLevel, double underLevel, double basementLevel);

// Hw/Lw: 100 × the stack's height (m) over `side`, the longer side of the
// section (cm); 0 without a side.
double WallStackAspect(double topLevel, double underLevel, double basementLevel, double side);

}  // namespace engineering
