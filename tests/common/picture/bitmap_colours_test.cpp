/*
 * Builds small bitmaps byte by byte, runs the extent, recolour, colour-map and invert functions on
 * them, and compares the resulting bytes and out-parameters with worked values. The pixel helpers
 * share one layout: blue, green, red, then a fourth byte. Mapping and inversion also go through
 * the global ColourMap, which a test fills before ApplyColourMap or reads after
 * InvertPictureColours. The last test repeats the extent and recolour steps on a gui::Picture
 * instead of raw bytes.
 */
#include "common/picture/bitmap_colours.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/picture.h"
#include "platform/rt/errors.h"

namespace common {
namespace {

struct Bgr {
    int b, g, r;
};

// Steps straight through the buffer four bytes at a time, which works because 32-bit rows need no
// filler between them. The fourth byte gets 0x5A so that a test can tell whether a function left
// it alone.
PictureBits Bits32(int w, int h, Bgr fill) {
    PictureBits bits = MakePictureBits(w, h, 32);
    for (std::size_t i = 0; i < bits.Bytes.size(); i += 4) {
        bits.Bytes[i] = static_cast<std::uint8_t>(fill.b);
        bits.Bytes[i + 1] = static_cast<std::uint8_t>(fill.g);
        bits.Bytes[i + 2] = static_cast<std::uint8_t>(fill.r);
        bits.Bytes[i + 3] = 0x5A;
    }
    return bits;
}

// Column and row count from 0 and must lie inside the picture, since the pointer is not
// range-checked. The fourth byte keeps its value.
void Set(PictureBits& bits, int col, int row, Bgr c) {
    std::uint8_t* p = bits.Bytes.data() + row * bits.BytesPerRow + col * 4;
    p[0] = static_cast<std::uint8_t>(c.b);
    p[1] = static_cast<std::uint8_t>(c.g);
    p[2] = static_cast<std::uint8_t>(c.r);
}

Bgr Get(const PictureBits& bits, int col, int row) {
    const std::uint8_t* p = bits.Bytes.data() + row * bits.BytesPerRow + col * 4;
    return {p[0], p[1], p[2]};
}

// ColourMap outlives a test, and rows or a count left in it would be applied by the next one, so
// it is reset both before and after.
class BitmapColoursTest : public ::testing::Test {
protected:
    void SetUp() override { ColourMap = ColourMapState{}; }
    void TearDown() override { ColourMap = ColourMapState{}; }
};

TEST_F(BitmapColoursTest, DrawingExtent) {
    struct Case {
        std::vector<std::pair<int, int>> drawn;  // (column, row from 0)
        int left, top, right, bottom;
    };
    // Expected columns count from 0 but rows from 1: pixels (3, 2) and (5, 2) give left 3, top 3,
    // right 5, bottom 3. A picture with nothing drawn gives left 2000 and zeros, so left greater
    // than right marks an empty extent.
    const std::vector<Case> cases = {
        {{}, 2000, 0, 0, 0},
        {{{3, 2}, {5, 2}}, 3, 3, 5, 3},              // one row: top = bottom
        {{{1, 1}, {7, 1}, {4, 3}}, 1, 2, 7, 4},      // widest row first
        {{{0, 4}, {2, 5}}, 0, 5, 2, 6},              // column 0 sets left 0
    };
    for (const Case& c : cases) {
        PictureBits bits = Bits32(8, 6, {10, 20, 30});
        // The drawn colour differs from the background by 1 in red alone, so a comparison with any
        // tolerance would miss it.
        for (auto [x, y] : c.drawn) Set(bits, x, y, {10, 20, 31});
        // No case expects -1, so an output the function forgets to write fails the comparison.
        std::int32_t l = -1, t = -1, r = -1, b = -1;
        FindDrawingExtent(l, t, r, b, bits);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(t, c.top);
        EXPECT_EQ(r, c.right);
        EXPECT_EQ(b, c.bottom);
    }
    std::int32_t l = 7, t = 7, r = 7, b = 7;
    FindDrawingExtent(l, t, r, b, PictureBits{});
    EXPECT_EQ(l + t + r + b, 28);  // no width: untouched
}

TEST_F(BitmapColoursTest, RecolourPutsTheBackgroundBehindTheDrawing) {
    PictureBits bits = Bits32(3, 1, {255, 255, 255});
    Set(bits, 1, 0, {0, 0, 0});
    std::int32_t failed = -1;
    RecolourBitmap(ReportBackColour, bits, failed);
    EXPECT_EQ(failed, 0);
    const Bgr back = Get(bits, 0, 0);
    EXPECT_EQ(back.b, 240);
    EXPECT_EQ(back.g, 233);
    EXPECT_EQ(back.r, 216);
    EXPECT_EQ(Get(bits, 1, 0).r, 0);
    EXPECT_EQ(bits.Bytes[3], 0x5A);  // the fourth byte is kept

    PictureBits bits24;
    bits24.Width = 2;
    bits24.Height = 1;
    bits24.BytesPerRow = 6;
    bits24.BitsPerPixel = 24;
    bits24.Bytes.assign(6, 7);
    // `failed` still holds 0 from the 32-bit call, so the 1 below must come from this one. A
    // 24-bit picture is refused with its bytes unchanged.
    RecolourBitmap(ReportBackColour, bits24, failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(bits24.Bytes, std::vector<std::uint8_t>(6, 7));
}

TEST_F(BitmapColoursTest, RecolourSixteenBitPixels) {
    PictureBits bits = MakePictureBits(2, 1, 16);
    // The background colour is taken from the picture itself: 0x12 0x34 is not white and is still
    // replaced.
    bits.Bytes = {0x12, 0x34, 0, 0};
    std::int32_t failed = -1;
    RecolourBitmap(ReportBackColour, bits, failed);
    EXPECT_EQ(failed, 0);
    std::uint8_t lo, hi;
    // Blue 240 / 8 = 30, green 233 / 4 = 58 and red 216 / 8 = 27 pack to 27 * 2048 + 58 * 32 + 30
    // = 57182, so the low byte is 0x5E and the high byte 0xDF.
    PackPixel16(240, 233, 216, lo, hi);
    EXPECT_EQ(bits.Bytes[0], lo);
    EXPECT_EQ(bits.Bytes[1], hi);
    EXPECT_EQ(bits.Bytes[2], 0);
}

// Map rows run from index 1 to ColourMapCount, and columns 0, 1, 2 hold blue, green, red as in a
// pixel. The pixel (1, 2, 3) matches no row and stays as it is.
TEST_F(BitmapColoursTest, ColourMapRowsChain) {
    PictureBits bits = Bits32(3, 1, {255, 224, 224});
    Set(bits, 1, 0, {255, 255, 255});
    Set(bits, 2, 0, {1, 2, 3});
    // The plastic-hinge pages' map: light blue to near-white, white to the background.
    ColourMap.ColourMapOld[1] = {}; ColourMap.ColourMapOld[1][0] = 255; ColourMap.ColourMapOld[1][1] = 224;
    ColourMap.ColourMapOld[1][2] = 224;
    ColourMap.ColourMapNew[1][0] = 254; ColourMap.ColourMapNew[1][1] = 254; ColourMap.ColourMapNew[1][2] = 254;
    ColourMap.ColourMapOld[2][0] = 255; ColourMap.ColourMapOld[2][1] = 255; ColourMap.ColourMapOld[2][2] = 255;
    ColourMap.ColourMapNew[2][0] = 240; ColourMap.ColourMapNew[2][1] = 233; ColourMap.ColourMapNew[2][2] = 216;
    ColourMap.ColourMapCount = 2;
    std::int32_t failed = -1;
    ApplyColourMap(bits, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Get(bits, 0, 0).b, 254);
    EXPECT_EQ(Get(bits, 1, 0).b, 240);
    EXPECT_EQ(Get(bits, 2, 0).b, 1);

    // A row mapping A to B followed by one mapping B to C turns A into C.
    ColourMap.ColourMapOld[2][0] = 254; ColourMap.ColourMapOld[2][1] = 254; ColourMap.ColourMapOld[2][2] = 254;
    PictureBits again = Bits32(1, 1, {255, 224, 224});
    // Row 1 turns (255, 224, 224) into 254, 254, 254, and row 2, now keyed on 254, turns that into
    // 240, 233, 216. The order of the rows matters: swapped, the pixel would stop at 254.
    ApplyColourMap(again, failed);
    EXPECT_EQ(Get(again, 0, 0).b, 240);

    // A zero or negative count means an empty map: the pixel is kept and the call does not report
    // a failure.
    for (std::int32_t count : {0, -1}) {
        ColourMap.ColourMapCount = count;
        PictureBits same = Bits32(1, 1, {255, 224, 224});
        ApplyColourMap(same, failed);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(Get(same, 0, 0).g, 224);
    }

    ColourMap.ColourMapCount = 1;
    // 300 does not fit a byte, and the call throws instead of storing the wrapped value 300 - 256
    // = 44.
    ColourMap.ColourMapNew[1][0] = 300;
    PictureBits over = Bits32(1, 1, {255, 224, 224});
    EXPECT_THROW(ApplyColourMap(over, failed), rt::VbError);
}

TEST_F(BitmapColoursTest, InvertCollectsStandardColoursInOrder) {
    PictureBits bits = Bits32(6, 1, {0, 0, 0});
    Set(bits, 2, 0, {128, 0, 0});     // dark blue (0, 0, 128)
    Set(bits, 3, 0, {128, 0, 0});
    Set(bits, 4, 0, {192, 192, 192});  // grey text
    Set(bits, 5, 0, {17, 18, 19});     // not a standard colour
    std::int32_t failed = -1;
    InvertPictureColours(bits, failed);
    EXPECT_EQ(failed, 0);
    // The count is the highest row index, not the number of colours: black, dark blue and grey
    // fill rows 0, 1 and 2. The second dark blue pixel adds no row, nor does the non-standard
    // colour.
    ASSERT_EQ(ColourMap.ColourMapCount, 2);
    EXPECT_EQ(ColourMap.ColourMapOld[0][1], gui::RGB(255, 255, 255));
    // The map receives inverted colours: (0, 0, 128) is stored as (255, 255, 127). An element
    // holds a whole packed colour here, where ApplyColourMap reads one component per column.
    EXPECT_EQ(ColourMap.ColourMapOld[1][1], gui::RGB(255, 255, 127));
    EXPECT_EQ(ColourMap.ColourMapOld[2][1], gui::RGB(63, 63, 63));
    EXPECT_EQ(ColourMap.ColourMapOld[2][2], gui::RGB(63, 63, 63));
    EXPECT_EQ(Get(bits, 0, 0).r, 255);
    // A colour left out of the map is inverted all the same: 255 - 17 = 238, 255 - 18 = 237, 255 -
    // 19 = 236.
    const Bgr other = Get(bits, 5, 0);
    EXPECT_EQ(other.b, 238);
    EXPECT_EQ(other.g, 237);
    EXPECT_EQ(other.r, 236);
}

TEST_F(BitmapColoursTest, InvertKeepsAtMostElevenColours) {
    PictureBits bits = Bits32(16, 1, {0, 0, 0});
    for (int n = 0; n < 16; ++n) {
        const gui::Color c = gui::QBColor(n);
        Set(bits, n, 0, {gui::BlueOf(c), gui::GreenOf(c), gui::RedOf(c)});
    }
    std::int32_t failed = -1;
    InvertPictureColours(bits, failed);
    // Sixteen distinct colours are offered, but the last row index stops at 10, which makes eleven
    // rows counting row 0.
    EXPECT_EQ(ColourMap.ColourMapCount, 10);
}

TEST_F(BitmapColoursTest, PictureOverloadsChangeThePicture) {
    gui::Picture p(4, 3);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.SetPixel(2, 1, gui::RGB(0, 0, 0));
    std::int32_t l, t, r, b;
    FindDrawingExtent(l, t, r, b, p);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(t, 2);
    std::int32_t failed = -1;
    RecolourBitmap(ReportBackColour, p, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(p.GetPixel(0, 0), gui::RGB(216, 233, 240));
    EXPECT_EQ(p.GetPixel(2, 1), gui::RGB(0, 0, 0));
}

}  // namespace
}  // namespace common
