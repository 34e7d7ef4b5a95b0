#pragma once
// The size edits of the column size window: a typed size taken into the
// column table, and a changed size carried through the stack (smaller sizes
// above, larger ones below), every changed column redesigned.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace virmon {

// Box 1 (Bx, or the diameter of a circular section) or box 2 (By) of
// `column` takes `text`: only a whole size from 1 to 32767 counts, other
// text keeps the stored size. True when the size changed. A polygon
// section (type 3 and above) takes no size; box 2 of a circular one is the
// inner diameter of a ring.
bool TakeTypedColumnSize(std::int32_t column, int box, const std::string& text);

// After a size change of the column at `index` (0-based) of `stack` (top
// storey first): the column is redesigned, the project marked changed, and
// unless its section is a polygon or another kind, the entries of `stack`
// above it take no larger and those below no smaller sizes (entries of a
// polygon section are left; By follows only between two rectangles); each
// changed one is
// redesigned (`redesign`; the column redesign of the result sheets when
// none is given). Returns the columns changed besides the edited one.
std::vector<std::int32_t> PropagateColumnSize(const std::vector<std::int32_t>& stack, std::size_t index,
                                              const std::function<void(std::int32_t)>& redesign = {});

// The section type of a column by its plan position (1 rectangle, 2
// circle, 3 polygon, above: others).
std::int32_t ColumnSectionType(std::int32_t column);

}  // namespace virmon
