#pragma once
// Pictures as one line of printable text, and back.
//
// The text: a 14-character header (width, height, palette size and the most
// used entry as two digits each; the colour divisor; the source's bytes per
// pixel; the white entry; 40 + mode; the base character; a zero digit), the
// palette (three digits per entry, the quantised blue, green and red), "#",
// the pixel runs of the palette entries in scan order, and "#". A digit is the
// character 40 + value; a number of two digits is written in the digit base
// (64 for every text written here; a reader also takes 215, chosen by a mode
// digit of 0). Runs: 1 to 3 equal pixels as the entry character repeated,
// 4 to 63 as "%", the length digit and the entry character, longer ones as
// "&", two length digits and the entry character, in groups of at most 4095.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/picture/picture_bits.h"

namespace gui {
class Picture;
}

namespace common {

// Largest width and height, and largest pixel count, that a picture text may
// describe; a text asking for more is refused before anything is allocated.
inline constexpr int PictureTextMaxSide = 13823;
inline constexpr long long PictureTextMaxPixels = 16LL * 1024 * 1024;

class PictureCoder {
public:
    // Digit base of the text being written or read (64 or 215).
    std::int32_t PictureTextBase = 64;

    // The text of a picture; empty when the bitmap has no width, its pixels
    // are neither 2, 3 nor 4 bytes, or an encoding is already running. A side
    // above 13823 pixels does not fit two digits: error 6.
    std::string PictureToText(int mode, const PictureBits& bits);
    std::string PictureToText(int mode, const gui::Picture& picture);

    // Decodes a picture text into `target`: the target is sized to the
    // picture and gets its pixels. A text of 9 characters or fewer, or a call
    // while a decoding runs, changes nothing. A malformed text raises error 5
    // after the target has been sized (nothing is drawn).
    void TextToPicture(std::string_view text, gui::Picture& target);

    // The decoding into a bitmap of 32 (or 16) bits per pixel, rows without
    // filler. An empty bitmap (width 0) for a text of 9 characters or fewer
    // or while a decoding runs; error 5 for a malformed text.
    PictureBits TextToBits(std::string_view text, int bitsPerPixel);
    // The same decoding, cut to the rows the text's pixels reach (at least
    // one): the rows below hold no drawn pixel, all their bits 0, and are left
    // out. `height` gets the picture's whole height (0 with an empty bitmap).
    PictureBits TextToDrawnRows(std::string_view text, int bitsPerPixel, int& height);

    // The digit helpers, in PictureTextBase.
    std::string TwoDigitText(std::int32_t v) const;
    static std::string OneDigitText(std::int32_t v);
    std::int32_t TwoDigitValue(unsigned char first, unsigned char second) const;
    static std::int32_t DigitValue(unsigned char c);

private:
    struct Header;
    Header ReadHeader(std::string_view text);
    PictureBits DecodeBody(std::string_view text, const Header& h, int bitsPerPixel, bool drawnRowsOnly = false);

    bool encoding_ = false;
    bool decoding_ = false;
};

// The viewer's one coder.
extern PictureCoder PictureCoding;

}  // namespace common
