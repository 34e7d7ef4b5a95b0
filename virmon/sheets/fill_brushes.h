#pragma once
// The viewer's pattern brushes, made once at start-up: 0 the plain pattern of
// coats, single-layer walls and circular columns, 1 reinforced concrete,
// 2 a column cut in a beam elevation, 3 heavy columns, 4 wood and masonry
// walls. Before they are made (or when brush 1 could not be made) a drawing
// takes its plain branch.

#include <array>
#include <optional>

#include "platform/gui/picture.h"

namespace virmon {

struct FillBrushState {
    std::array<std::optional<gui::Brush>, 5> Brushes;
};

extern FillBrushState FillBrushes;

void MakeFillBrushes();
void ForgetFillBrushes();

// Brush 1 is there: the drawings fill with patterns.
bool HaveFillBrushes();

// The brush of index 0 to 4; an index that was not made gives brush 0's
// pattern, and with no brushes at all a null brush.
gui::Brush FillBrush(int index);

}  // namespace virmon
