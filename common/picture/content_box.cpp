#include "common/picture/content_box.h"

#include <algorithm>
#include <cstddef>

namespace common {

namespace {

PixelComponents PixelAt(const PictureBits& bits, const std::uint8_t* row, int x) {
    const int bpp = bits.BytesPerPixel();
    if (bpp == 2) return UnpackPixel16(row[2 * x], row[2 * x + 1]);
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(bpp) * x;
    return {p[0], p[1], p[2]};
}

bool Same(const PixelComponents& a, const PixelComponents& b) { return a.c0 == b.c0 && a.c1 == b.c1 && a.c2 == b.c2; }

}  // namespace

ContentBox PictureContentBox(const PictureBits& bits) {
    ContentBox box;
    const int bpp = bits.BytesPerPixel();
    if (bits.Width < 1 || bits.Height < 1 || (bpp != 2 && bpp != 3 && bpp != 4)) return box;
    const PixelComponents background = PixelAt(bits, bits.Bytes.data(), 0);
    for (int y = 0; y < bits.Height; ++y) {
        const std::uint8_t* row = bits.Bytes.data() + static_cast<std::ptrdiff_t>(y) * bits.BytesPerRow;
        int first = 0, last = 0;
        for (int x = 1; x < bits.Width; ++x) {
            if (Same(PixelAt(bits, row, x), background)) continue;
            if (first == 0) first = x;
            last = x;
        }
        if (first == 0) continue;
        box.Left = std::min(box.Left, first);
        box.Right = std::max(box.Right, last);
        if (box.Top == 0) box.Top = y + 1;
        box.Bottom = y + 1;
    }
    return box;
}

}  // namespace common
