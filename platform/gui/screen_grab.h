#pragma once
// A block of the screen as the user sees it.

#include <QImage>

namespace gui {

// The screen's pixels of the block whose top-left is (x, y) (pixels of the
// primary screen) and of width x height pixels; a null image when there is
// no screen or nothing could be read.
QImage GrabScreenBlock(int x, int y, int width, int height);

}  // namespace gui
