/*
 * Checks the 16-bit pixel packing on its own and then the transfer of whole pixel buffers between
 * PictureBits and a gui::Picture, in 32-bit and 16-bit form.
 */
#include "common/picture/picture_bits.h"

#include <gtest/gtest.h>

#include "platform/gui/picture.h"

namespace common {
namespace {

TEST(PictureBitsTest, PixelPackingHelpers) {
    const PixelComponents zero = UnpackPixel16(0, 0);
    // Unpacking fills the lost low bits with ones: a 5-bit component v becomes v * 8 + 7 and the
    // 6-bit one v * 4 + 3. So 0 gives 7, 3, 7 and the full values give exactly 255.
    EXPECT_EQ(zero.c0, 7);
    EXPECT_EQ(zero.c1, 3);
    EXPECT_EQ(zero.c2, 7);
    const PixelComponents full = UnpackPixel16(0xFF, 0xFF);
    EXPECT_EQ(full.c0, 255);
    EXPECT_EQ(full.c1, 255);
    EXPECT_EQ(full.c2, 255);
    std::uint8_t lo, hi;
    PackPixel16(255, 255, 255, lo, hi);
    EXPECT_EQ(lo, 0xFF);
    EXPECT_EQ(hi, 0xFF);
    PackPixel16(8, 4, 16, lo, hi);  // blue 1, green 1, red 2
    EXPECT_EQ(lo, 1 + 32);
    EXPECT_EQ(hi, 2 * 8);
}

TEST(PictureBitsTest, PictureRoundTripAndPaddedSixteenBitRows) {
    gui::Picture p(3, 2);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::RGB(10, 20, 30));
    PictureBits bits = ReadPictureBits(p);
    EXPECT_EQ(bits.Width, 3);
    EXPECT_EQ(bits.BytesPerRow, 12);
    EXPECT_EQ(bits.BytesPerPixel(), 4);
    EXPECT_EQ(bits.Bytes[0], 30);  // blue first
    EXPECT_EQ(bits.Bytes[2], 10);
    bits.Bytes[4] = 255;           // pixel (1, 0) made blue
    bits.Bytes[5] = 0;
    bits.Bytes[6] = 0;
    WritePictureBits(p, bits);
    EXPECT_EQ(p.GetPixel(1, 0), gui::RGB(0, 0, 255));

    // 16-bit rows of an odd width carry no filler; they are padded on the way.
    PictureBits b16 = MakePictureBits(3, 2, 16);
    // 3 * 2 = 6 bytes, not rounded up to 8, so the second row starts at byte 6 and its third pixel
    // at 6 + 4. Read with 8-byte rows, that pixel would land in column 1.
    EXPECT_EQ(b16.BytesPerRow, 6);
    EXPECT_EQ(b16.BytesPerPixel(), 2);
    PackPixel16(255, 255, 255, b16.Bytes[6 + 4], b16.Bytes[6 + 5]);  // pixel (2, 1) white
    WritePictureBits(p, b16);
    EXPECT_EQ(p.GetPixel(2, 1), gui::RGB(255, 255, 255));
    EXPECT_EQ(p.GetPixel(0, 1), gui::RGB(0, 0, 0));
}

}  // namespace
}  // namespace common
