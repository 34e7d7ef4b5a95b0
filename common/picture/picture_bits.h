#pragma once
// The bits of a picture's bitmap as the picture coder and the recolouring
// routines work on them: width, height, bytes per row and the rows, top row
// first. 32-bit pixels are blue, green, red and a byte that carries nothing;
// 16-bit pixels are 5-6-5 with blue in the low five bits.

#include <cstdint>
#include <vector>

namespace gui {
class Picture;
}

namespace common {

struct PictureBits {
    int Width = 0;
    int Height = 0;
    int BytesPerRow = 0;
    int BitsPerPixel = 32;
    std::vector<std::uint8_t> Bytes;  // Height x BytesPerRow

    // Bytes per pixel: the bytes per row divided by the width, rounded (a
    // half to the even neighbour); 0 for a bitmap without width.
    int BytesPerPixel() const;
};

// A zero-filled bitmap of w x h pixels at 32 or 16 bits, rows without filler.
PictureBits MakePictureBits(int width, int height, int bitsPerPixel);

// The persistent image of a picture as 32-bit bits, and back (the picture
// keeps its size; the rows are written from the top).
PictureBits ReadPictureBits(const gui::Picture& picture);
void WritePictureBits(gui::Picture& picture, const PictureBits& bits);

// Pixel byte conversions of the 5-6-5 layout. UnpackPixel16 turns the two
// bytes of a pixel into three components with each band's upper edge (a zero
// component becomes 7, 3 and 7, a full one 255); PackPixel16 packs three
// components (0..255) into the low and high byte.
struct PixelComponents {
    int c0 = 0;
    int c1 = 0;
    int c2 = 0;
};
PixelComponents UnpackPixel16(std::uint8_t low, std::uint8_t high);
void PackPixel16(int p0, int p1, int p2, std::uint8_t& low, std::uint8_t& high);

}  // namespace common
