#include "common/picture/content_box.h"

#include <algorithm>
#include <cstddef>

namespace common {

namespace {

PixelComponents PixelAt(int bpp, const std::uint8_t* row, int x) {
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
    const PixelComponents background = PixelAt(bpp, bits.Bytes.data(), 0);
    // Pixels of 3 or 4 bytes compare their three colour bytes as they stand;
    // 16-bit pixels through their components.
    const std::uint8_t b0 = bits.Bytes[0], b1 = bits.Bytes[1], b2 = bpp > 2 ? bits.Bytes[2] : 0;
    const auto differs = [&](const std::uint8_t* row, int x) {
        if (bpp == 2) return !Same(PixelAt(bpp, row, x), background);
        const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(bpp) * x;
        return p[0] != b0 || p[1] != b1 || p[2] != b2;
    };
    for (int y = 0; y < bits.Height; ++y) {
        const std::uint8_t* row = bits.Bytes.data() + static_cast<std::ptrdiff_t>(y) * bits.BytesPerRow;
        int first = 0;
        for (int x = 1; x < bits.Width; ++x)
            if (differs(row, x)) {
                first = x;
                break;
            }
        if (first == 0) continue;
        int last = first;
        for (int x = bits.Width - 1; x > first; --x)
            if (differs(row, x)) {
                last = x;
                break;
            }
        box.Left = std::min(box.Left, first);
        box.Right = std::max(box.Right, last);
        if (box.Top == 0) box.Top = y + 1;
        box.Bottom = y + 1;
    }
    return box;
}

}  // namespace common
