#pragma once
// Saving what an OpenGL viewport shows as a 24-bit bitmap file.

#include <cstdint>
#include <string>
#include <vector>

namespace common {

// The 54 bytes of file header and information header of an uncompressed
// 24-bit bitmap of w x h pixels (bottom row first, rows padded to 4 bytes).
std::vector<std::uint8_t> BitmapFileHeader(std::int32_t width, std::int32_t height);

// The pixels of the rectangle (0, 0) - (lastColumn, height - 1) of the frame
// buffer of the current OpenGL context, written to `path` as a 24-bit bitmap
// (an existing file is replaced). 1 when the file was written, 0 when
// anything failed (no context, nothing to read, the file could not be
// written). Yields to pending window events once before it returns 1.
std::int32_t SaveViewportImage(const std::string& path, std::int32_t lastColumn, std::int32_t height);

}  // namespace common
