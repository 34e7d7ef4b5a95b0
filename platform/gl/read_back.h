#pragma once
// Reading pixels and depth values back from the frame buffer that is bound in
// the current OpenGL context (a window's, or an off-screen target's).
//
// Positions are OpenGL window co-ordinates: x from the left, y from the
// bottom row upward.

#include <vector>

#include <QImage>

namespace gl {

// The colour of a block of pixels as an opaque image (QImage::Format_RGB32),
// its first row being the block's top row. An empty image when no context is
// current or the block is empty.
QImage ReadColour(int x, int y, int width, int height);

// The colour of one pixel as 0xRRGGBB; 0 when no context is current.
unsigned ReadPixel(int x, int y);

// The depth-buffer value (0 near .. 1 far) at one pixel; 1 when no context is current.
float ReadDepth(int x, int y);

// The depth values of a block, row by row from the block's bottom row
// (OpenGL's order), width values per row. Empty when no context is current.
std::vector<float> ReadDepthBlock(int x, int y, int width, int height);

}  // namespace gl
