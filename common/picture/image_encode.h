#pragma once
// The palette-and-runs text form of a picture used by the viewer's graphic
// report file and the printing program's page files: a header, a palette of
// quantised colours and the pixels as runs of palette entries, all in
// printable 8-bit characters on one line. Each call is self-contained.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/picture/picture_bits.h"

namespace common {

class ImageEncode {
public:
    // The text with the base chosen after quantising (64 when the palette has
    // fewer than 64 entries, else 215), as 16-bit character codes low byte
    // first; empty for a picture of width 0. `numBaseOps0` has no effect.
    std::vector<std::uint8_t> Img2Arr(int numBaseOps0, const PictureBits& pic);
    // The text in base 215 (`numBaseOps` 0) or 64 (any other value); empty
    // for a picture of width 0.
    std::string Img2StrArr(int numBaseOps, const PictureBits& pic);
    // The picture of a text, at 32 bits (four bytes blue, green, red, 0) when
    // `bitsPerPixel` exceeds 16, else 5-6-5. Raises an out-of-range error on
    // a text too short, a palette without "#" after it, a pixel code from 36
    // to 39 or more pixels than the picture holds.
    PictureBits Str2ArrImg(std::string_view text, int bitsPerPixel = 32);

    // The characters of an Img2Arr result (low bytes of its codes).
    static std::string ArrText(const std::vector<std::uint8_t>& arr);

private:
    std::string Encode(const PictureBits& pic, int limit, bool chooseBase, int flag);
    std::string TwoDigits(int v) const;
    static std::string OneDigit(int v);
    int TwoDigitValue(unsigned char c1, unsigned char c2) const;
    static int DigitValue(unsigned char c);
    int base_ = 215;
};

}  // namespace common
