#include "common/picture/bitmap_colours.h"

#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

namespace common {

ColourMapState ColourMap;

namespace {

std::uint8_t* PixelAt(PictureBits& bits, int row, int column, int P) {
    return bits.Bytes.data() + static_cast<std::size_t>(row) * bits.BytesPerRow + static_cast<std::size_t>(column) * P;
}
const std::uint8_t* PixelAt(const PictureBits& bits, int row, int column, int P) {
    return bits.Bytes.data() + static_cast<std::size_t>(row) * bits.BytesPerRow + static_cast<std::size_t>(column) * P;
}

// The bits hold what their description says.
bool Whole(const PictureBits& bits, int P) {
    return bits.Width > 0 && bits.Height >= 0 &&
           bits.Bytes.size() >= static_cast<std::size_t>(bits.Height) * static_cast<std::size_t>(bits.BytesPerRow) &&
           static_cast<long long>(bits.Width) * P <= bits.BytesPerRow;
}

PixelComponents ColourOf(const std::uint8_t* p, int P) {
    return P == 2 ? UnpackPixel16(p[0], p[1]) : PixelComponents{p[0], p[1], p[2]};
}

bool IsStandardColour(std::int32_t value) {
    for (int n = 0; n < 16; ++n)
        if (gui::QBColor(n) == value) return true;
    return false;
}

// Byte of the colour map; a value outside 0..255 is an overflow.
std::uint8_t MapByte(std::int32_t v) { return rt::CByte(v); }

template <typename Op>
void OnPicture(gui::Picture& picture, std::int32_t& failed, Op op) {
    PictureBits bits = ReadPictureBits(picture);
    op(bits, failed);
    if (failed == 0) WritePictureBits(picture, bits);
}

}  // namespace

void FindDrawingExtent(std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom,
                       const PictureBits& bits) {
    const int P = bits.BytesPerPixel();
    if (bits.Width == 0 || P < 2 || !Whole(bits, P)) return;
    left = 2000;
    top = 0;
    right = 0;
    bottom = 0;
    if (bits.Height == 0) return;
    const PixelComponents ref = ColourOf(PixelAt(bits, 0, 0, P), P);
    for (int r = 1; r <= bits.Height; ++r) {
        int first = -1, last = -1;
        for (int c = 0; c < bits.Width; ++c) {
            const PixelComponents k = ColourOf(PixelAt(bits, r - 1, c, P), P);
            if (k.c0 != ref.c0 || k.c1 != ref.c1 || k.c2 != ref.c2) {
                if (first < 0) first = c;
                last = c;
            }
        }
        if (first < 0) continue;
        if (first < left) left = first;
        if (last > right) right = last;
        if (top == 0) top = r;
        bottom = r;
    }
}

void FindDrawingExtent(std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom,
                       const gui::Picture& picture) {
    FindDrawingExtent(left, top, right, bottom, ReadPictureBits(picture));
    gui::DoEvents();
}

void RecolourBitmap(std::int32_t colour, PictureBits& bits, std::int32_t& failed) {
    failed = 1;
    const int P = bits.BytesPerPixel();
    if (bits.Width == 0 || (P != 2 && P != 4) || !Whole(bits, P) || bits.Height == 0) return;
    const int blue = colour / 65536;
    const int green = (colour - blue * 65536) / 256;
    const int red = colour - blue * 65536 - green * 256;
    std::uint8_t low = 0, high = 0;
    if (P == 2) PackPixel16(blue, green, red, low, high);
    const std::uint8_t* first = PixelAt(bits, 0, 0, P);
    const std::uint8_t r0 = first[0], r1 = first[1], r2 = P == 4 ? first[2] : 0;
    if (P == 4) {
        // A pixel's three colour bytes as one word (the fourth byte kept).
        const auto word = [](std::uint8_t b0, std::uint8_t b1, std::uint8_t b2) {
            return std::uint32_t{b0} | (std::uint32_t{b1} << 8) | (std::uint32_t{b2} << 16);
        };
        const std::uint32_t from = word(r0, r1, r2);
        const std::uint32_t to = word(static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red));
        for (int r = 0; r < bits.Height; ++r) {
            std::uint8_t* p = PixelAt(bits, r, 0, P);
            for (int c = 0; c < bits.Width; ++c, p += 4) {
                const std::uint32_t v = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
                if (v != from) continue;
                p[0] = static_cast<std::uint8_t>(to);
                p[1] = static_cast<std::uint8_t>(to >> 8);
                p[2] = static_cast<std::uint8_t>(to >> 16);
            }
        }
    } else {
        for (int r = 0; r < bits.Height; ++r) {
            std::uint8_t* p = PixelAt(bits, r, 0, P);
            for (int c = 0; c < bits.Width; ++c, p += 2)
                if (p[0] == r0 && p[1] == r1) {
                    p[0] = low;
                    p[1] = high;
                }
        }
    }
    failed = 0;
}

void RecolourBitmap(std::int32_t colour, gui::Picture& picture, std::int32_t& failed) {
    OnPicture(picture, failed, [colour](PictureBits& b, std::int32_t& f) { RecolourBitmap(colour, b, f); });
}

void ApplyColourMap(PictureBits& bits, std::int32_t& failed) {
    failed = 1;
    const int P = bits.BytesPerPixel();
    if (bits.Width == 0 || (P != 2 && P != 4) || !Whole(bits, P)) return;
    const ColourMapState& m = ColourMap;
    const std::int32_t rows = m.ColourMapCount;
    if (rows > 11) rt::Raise(rt::ErrSubscript, "Colour map count above 11");
    for (int r = 0; r < bits.Height; ++r)
        for (int c = 0; c < bits.Width; ++c) {
            std::uint8_t* p = PixelAt(bits, r, c, P);
            for (std::int32_t i = 1; i <= rows; ++i) {
                const auto& o = m.ColourMapOld[i];
                const auto& n = m.ColourMapNew[i];
                if (P == 4) {
                    if (p[1] == o[1] && p[0] == o[0] && p[2] == o[2]) {
                        p[0] = MapByte(n[0]);
                        p[1] = MapByte(n[1]);
                        p[2] = MapByte(n[2]);
                    }
                } else {
                    std::uint8_t ol, oh, nl, nh;
                    PackPixel16(MapByte(o[0]), MapByte(o[1]), MapByte(o[2]), ol, oh);
                    if (p[0] == ol && p[1] == oh) {
                        PackPixel16(MapByte(n[0]), MapByte(n[1]), MapByte(n[2]), nl, nh);
                        p[0] = nl;
                        p[1] = nh;
                    }
                }
            }
        }
    failed = 0;
}

void ApplyColourMap(gui::Picture& picture, std::int32_t& failed) {
    OnPicture(picture, failed, [](PictureBits& b, std::int32_t& f) { ApplyColourMap(b, f); });
}

void InvertPictureColours(PictureBits& bits, std::int32_t& failed) {
    failed = 1;
    const int P = bits.BytesPerPixel();
    if (bits.Width == 0 || P != 4 || !Whole(bits, P)) return;
    ColourMapState& m = ColourMap;
    m.ColourMapCount = -1;
    for (int r = 0; r < bits.Height; ++r)
        for (int c = 0; c < bits.Width; ++c) {
            std::uint8_t* p = PixelAt(bits, r, c, P);
            const std::int32_t before = p[0] * 65536 + p[1] * 256 + p[2];
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                p[0] = p[1] = p[2] = 255;
            } else if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
                p[0] = p[1] = p[2] = 0;
            } else {
                for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(255 - p[k]);
            }
            const std::int32_t after = p[0] * 65536 + p[1] * 256 + p[2];
            bool known = false;
            for (std::int32_t k = 0; k <= m.ColourMapCount && !known; ++k) known = m.ColourMapOld[k][1] == after;
            if (known || m.ColourMapCount >= 10 || !IsStandardColour(before)) continue;
            ++m.ColourMapCount;
            m.ColourMapOld[m.ColourMapCount][1] = after;
            m.ColourMapOld[m.ColourMapCount][2] = after;
        }
    failed = 0;
}

void InvertPictureColours(gui::Picture& picture, std::int32_t& failed) {
    OnPicture(picture, failed, [](PictureBits& b, std::int32_t& f) { InvertPictureColours(b, f); });
}

}  // namespace common
