// The content box of a picture against its top-left pixel.

#include "common/picture/content_box.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace common {
namespace {

// A white picture of w x h with the listed pixels painted `colour`.
PictureBits Painted(int w, int h, int bitsPerPixel, const std::vector<std::pair<int, int>>& pixels,
                    std::uint8_t colour = 0) {
    PictureBits bits = MakePictureBits(w, h, bitsPerPixel);
    std::fill(bits.Bytes.begin(), bits.Bytes.end(), std::uint8_t{255});
    const int bpp = bitsPerPixel / 8;
    for (const auto& [x, y] : pixels)
        for (int k = 0; k < bpp; ++k) bits.Bytes[static_cast<std::size_t>(y * bits.BytesPerRow + x * bpp + k)] = colour;
    return bits;
}

struct BoxCase {
    const char* name;
    int bitsPerPixel;
    std::vector<std::pair<int, int>> pixels;
    int left, top, right, bottom;
};

TEST(PictureContentBox, BoxOfThePixelsUnlikeTheFirst) {
    const BoxCase cases[] = {
        {"one pixel", 32, {{5, 3}}, 5, 4, 5, 4},  // rows count from 1
        {"two corners", 32, {{2, 1}, {9, 6}}, 2, 2, 9, 7},
        {"sides from different rows", 32, {{7, 2}, {3, 5}, {8, 8}}, 3, 3, 8, 9},
        {"column 0 is not counted", 32, {{0, 4}, {6, 4}}, 6, 5, 6, 5},
        {"only column 0: nothing", 32, {{0, 4}}, 2000, 0, 0, 0},
        {"blank", 32, {}, 2000, 0, 0, 0},
        {"16-bit pixels", 16, {{4, 2}, {6, 3}}, 4, 3, 6, 4},
    };
    for (const BoxCase& c : cases) {
        const ContentBox b = PictureContentBox(Painted(12, 10, c.bitsPerPixel, c.pixels));
        EXPECT_EQ(b.Left, c.left) << c.name;
        EXPECT_EQ(b.Top, c.top) << c.name;
        EXPECT_EQ(b.Right, c.right) << c.name;
        EXPECT_EQ(b.Bottom, c.bottom) << c.name;
        EXPECT_EQ(b.Empty(), c.left == 2000) << c.name;
    }
}

// The background is whatever the first pixel holds, not white.
TEST(PictureContentBox, BackgroundIsTheTopLeftPixel) {
    PictureBits bits = Painted(8, 8, 32, {{0, 0}, {1, 0}, {2, 0}});
    const ContentBox b = PictureContentBox(bits);
    // Everything but pixels 1 and 2 of the first row differs from black.
    EXPECT_EQ(b.Left, 1);
    EXPECT_EQ(b.Right, 7);
    EXPECT_EQ(b.Top, 1);
    EXPECT_EQ(b.Bottom, 8);
}

// Of a 32-bit pixel the three colour bytes count, each alone; the fourth
// carries nothing.
TEST(PictureContentBox, OnlyTheColourBytesOfAPixelCount) {
    for (int byte = 0; byte < 4; ++byte) {
        PictureBits bits = Painted(8, 4, 32, {});
        bits.Bytes[static_cast<std::size_t>(2 * bits.BytesPerRow + 5 * 4 + byte)] = 254;
        const ContentBox b = PictureContentBox(bits);
        EXPECT_EQ(b.Empty(), byte == 3) << byte;
        if (byte < 3) {
            EXPECT_EQ(b.Left, 5) << byte;
            EXPECT_EQ(b.Right, 5) << byte;
            EXPECT_EQ(b.Top, 3) << byte;
        }
    }
}

}  // namespace
}  // namespace common
