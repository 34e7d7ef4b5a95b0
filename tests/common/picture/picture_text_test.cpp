#include "common/picture/picture_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/picture.h"
#include "platform/rt/errors.h"

namespace common {
namespace {

struct Bgr {
    int b, g, r;
};

PictureBits Bits32(int w, int h, const std::vector<Bgr>& px) {
    PictureBits bits = MakePictureBits(w, h, 32);
    for (std::size_t i = 0; i < px.size(); ++i) {
        bits.Bytes[4 * i] = static_cast<std::uint8_t>(px[i].b);
        bits.Bytes[4 * i + 1] = static_cast<std::uint8_t>(px[i].g);
        bits.Bytes[4 * i + 2] = static_cast<std::uint8_t>(px[i].r);
        bits.Bytes[4 * i + 3] = 0xAB;  // carries nothing
    }
    return bits;
}

std::string Codes(const std::vector<int>& codes) {
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
}

Bgr PixelOf(const PictureBits& bits, int i) {
    const auto* p = bits.Bytes.data() + 4 * i;
    return {p[0], p[1], p[2]};
}

void ExpectPixel(const PictureBits& bits, int i, int b, int g, int r) {
    const Bgr p = PixelOf(bits, i);
    EXPECT_EQ(p.b, b) << "pixel " << i;
    EXPECT_EQ(p.g, g) << "pixel " << i;
    EXPECT_EQ(p.r, r) << "pixel " << i;
}

// The pixel section of a text: what lies between the two "#".
std::string Runs(const std::string& text) {
    const auto a = text.find('#');
    return text.substr(a + 1, text.size() - a - 2);
}

class PictureTextTest : public ::testing::Test {
protected:
    PictureCoder coder;
};

TEST_F(PictureTextTest, WhiteThenBlackIsTheTwentyFourCharacterText) {
    const std::string text = coder.PictureToText(1, Bits32(2, 1, {{255, 255, 255}, {0, 0, 0}}));
    EXPECT_EQ(text, Codes({40, 42, 40, 41, 40, 42, 40, 41, 44, 44, 41, 41, 104, 40, 103, 103, 103, 40, 40, 40, 35,
                           41, 42, 35}));
    const PictureBits back = coder.TextToBits(text, 32);
    ASSERT_EQ(back.Width, 2);
    ASSERT_EQ(back.Height, 1);
    ExpectPixel(back, 0, 255, 255, 255);
    ExpectPixel(back, 1, 0, 0, 0);
}

TEST_F(PictureTextTest, SeventyWhitePixelsUseTheLongRun) {
    const std::string text = coder.PictureToText(1, Bits32(70, 1, std::vector<Bgr>(70, {255, 255, 255})));
    EXPECT_EQ(text, Codes({41, 46, 40, 41, 40, 41, 40, 41, 44, 44, 41, 41, 104, 40, 103, 103, 103, 35, 38, 41, 46,
                           41, 35}));
}

TEST_F(PictureTextTest, RunLengthsAndTheirForms) {
    struct Case {
        int length;
        std::string runs;
    };
    const std::vector<Case> cases = {
        {1, Codes({41})},
        {3, Codes({41, 41, 41})},
        {4, Codes({37, 44, 41})},
        {63, Codes({37, 103, 41})},
        {64, Codes({38, 41, 40, 41})},
        {4095, Codes({38, 103, 103, 41})},
        {4096, Codes({38, 103, 103, 41, 38, 40, 41, 41})},
    };
    for (const Case& c : cases) {
        const std::string text =
            coder.PictureToText(1, Bits32(c.length, 1, std::vector<Bgr>(c.length, {255, 255, 255})));
        EXPECT_EQ(Runs(text), c.runs) << "run of " << c.length;
        const PictureBits back = coder.TextToBits(text, 32);
        ASSERT_EQ(back.Width, c.length);
        ExpectPixel(back, c.length - 1, 255, 255, 255);
    }
}

TEST_F(PictureTextTest, RunsCrossRowEndsButNotEntries) {
    // 2 x 2: white, white / white, black -> three whites then a black.
    const std::string text = coder.PictureToText(1, Bits32(2, 2, {{255, 255, 255}, {255, 255, 255},
                                                                  {255, 255, 255}, {0, 0, 0}}));
    EXPECT_EQ(Runs(text), Codes({41, 41, 41, 42}));
}

TEST_F(PictureTextTest, TooManyColoursRaiseTheDivisor) {
    // 64 reds that differ at divisor 4 and one green: 65 entries at 4,
    // 33 at 8. One pixel each, so none of them is rare.
    std::vector<Bgr> px;
    for (int i = 0; i < 32; ++i) {
        px.push_back({0, 0, 8 * i});
        px.push_back({0, 0, 8 * i + 4});
    }
    px.push_back({0, 8, 0});
    const std::string text = coder.PictureToText(1, Bits32(65, 1, px));
    EXPECT_EQ(text[8], static_cast<char>(40 + 8));
    EXPECT_EQ(coder.TwoDigitValue(text[4], text[5]), 33);
    const PictureBits back = coder.TextToBits(text, 32);
    ExpectPixel(back, 3, 0, 0, 8);     // 12 decodes as the lower edge of its band
    ExpectPixel(back, 63, 0, 0, 248);  // 252 likewise
    ExpectPixel(back, 64, 0, 8, 0);
}

TEST_F(PictureTextTest, PureWhiteOnlyFromAPureWhitePixel) {
    const PictureBits white = coder.TextToBits(coder.PictureToText(1, Bits32(2, 1, {{255, 255, 255}, {254, 254, 254}})), 32);
    ExpectPixel(white, 0, 255, 255, 255);
    ExpectPixel(white, 1, 255, 255, 255);  // same entry as the white pixel

    const std::string text = coder.PictureToText(1, Bits32(2, 1, {{254, 254, 254}, {255, 255, 255}}));
    EXPECT_EQ(text[10], static_cast<char>(40));  // no white entry
    const PictureBits near = coder.TextToBits(text, 32);
    ExpectPixel(near, 0, 252, 252, 252);
    ExpectPixel(near, 1, 252, 252, 252);
}

TEST_F(PictureTextTest, RareColoursTurnGrey) {
    // 1000 blue, 800 red, 40 green, 30 each of two rare colours: the
    // threshold is 40, so green keeps its colour and the rare ones go grey.
    std::vector<Bgr> px;
    px.insert(px.end(), 1000, {200, 0, 0});
    px.insert(px.end(), 800, {0, 0, 200});
    px.insert(px.end(), 40, {0, 200, 0});
    px.insert(px.end(), 30, {100, 100, 0});   // grey level 64 + ... (200 / 3 = 66.7 -> 64)
    px.insert(px.end(), 30, {0, 40, 110});    // 150 / 3 = 50 -> 48
    const std::string text = coder.PictureToText(1, Bits32(100, 19, px));
    const PictureBits back = coder.TextToBits(text, 32);
    ExpectPixel(back, 0, 200, 0, 0);
    ExpectPixel(back, 1000, 0, 0, 200);
    ExpectPixel(back, 1800, 0, 200, 0);
    ExpectPixel(back, 1840, 64, 64, 64);
    ExpectPixel(back, 1870, 48, 48, 48);
}

TEST_F(PictureTextTest, AColourCountsAllItsPixelsWhereverTheyLie) {
    // Blue in 100 stretches of 10 with a green pixel after each (green 100
    // pixels, never two side by side), then 30 pixels of one rare colour and
    // 20 of another, each between two blues. Counted by pixels the threshold
    // is 30: green and the first rare colour keep their colour, the second
    // turns grey.
    std::vector<Bgr> px;
    for (int i = 0; i < 100; ++i) {
        px.insert(px.end(), 10, {200, 0, 0});
        px.push_back({0, 200, 0});
    }
    for (int i = 0; i < 30; ++i) px.insert(px.end(), {{0, 0, 200}, {200, 0, 0}});
    for (int i = 0; i < 20; ++i) px.insert(px.end(), {{0, 40, 110}, {200, 0, 0}});
    const int n = static_cast<int>(px.size());
    const PictureBits back = coder.TextToBits(coder.PictureToText(1, Bits32(n, 1, px)), 32);
    ExpectPixel(back, 10, 0, 200, 0);
    ExpectPixel(back, 1099, 0, 200, 0);
    ExpectPixel(back, 1100, 0, 0, 200);
    ExpectPixel(back, 1158, 0, 0, 200);
    ExpectPixel(back, 1160, 48, 48, 48);
    ExpectPixel(back, 1198, 48, 48, 48);
    ExpectPixel(back, 1199, 200, 0, 0);
}

TEST_F(PictureTextTest, NeighbouringColoursOfOneEntryMakeOneRun) {
    // 40 pixels each of two reds that alternate and fall into one entry at
    // divisor 4, then 40 of a third red: one run of 80, then one of 40.
    std::vector<Bgr> px;
    for (int i = 0; i < 40; ++i) px.insert(px.end(), {{0, 0, 200}, {0, 0, 201}});
    px.insert(px.end(), 40, {0, 0, 100});
    const std::string text = coder.PictureToText(1, Bits32(120, 1, px));
    EXPECT_EQ(text[8], static_cast<char>(40 + 4));
    EXPECT_EQ(Runs(text), Codes({38, 41, 56, 41, 37, 80, 42}));
    const PictureBits back = coder.TextToBits(text, 32);
    ExpectPixel(back, 79, 0, 0, 200);
    ExpectPixel(back, 80, 0, 0, 100);
}

TEST_F(PictureTextTest, SixteenBitSourcesAreUnpackedWholePixels) {
    // Three pixels of an odd-width 16-bit row: white, 0 and a mid value. The
    // passes must neither read past the row nor mix neighbouring pixels.
    PictureBits bits = MakePictureBits(3, 1, 16);
    std::uint8_t lo, hi;
    PackPixel16(255, 255, 255, lo, hi);
    bits.Bytes = {lo, hi, 0, 0, 0, 0};
    PackPixel16(128, 64, 32, bits.Bytes[4], bits.Bytes[5]);
    const std::string text = coder.PictureToText(1, bits);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[9], static_cast<char>(42));  // two bytes per pixel
    const PictureBits back = coder.TextToBits(text, 32);
    ExpectPixel(back, 0, 255, 255, 255);
    ExpectPixel(back, 1, 4, 0, 4);  // 7, 3, 7 at divisor 4
    const PixelComponents c = UnpackPixel16(bits.Bytes[4], bits.Bytes[5]);
    ExpectPixel(back, 2, c.c0 / 4 * 4, c.c1 / 4 * 4, c.c2 / 4 * 4);
}

TEST_F(PictureTextTest, DecodingIntoSixteenBitsPacksTheBandEdges) {
    const std::string text = coder.PictureToText(1, Bits32(2, 1, {{100, 50, 200}, {0, 0, 0}}));
    const PictureBits back = coder.TextToBits(text, 16);
    ASSERT_EQ(back.Bytes.size(), 4u);
    std::uint8_t lo, hi;
    PackPixel16(100, 48, 200, lo, hi);
    EXPECT_EQ(back.Bytes[0], lo);
    EXPECT_EQ(back.Bytes[1], hi);
}

TEST_F(PictureTextTest, ModeDigitZeroReadsBase215) {
    // 300 white pixels: width and run length 300 = 1 x 215 + 85.
    const std::string text = Codes({41, 125, 40, 41, 40, 41, 40, 41, 44, 44, 41, 40, 104, 40, 103, 103, 103, 35, 38,
                                    41, 125, 41, 35});
    const PictureBits back = coder.TextToBits(text, 32);
    EXPECT_EQ(coder.PictureTextBase, 215);
    ASSERT_EQ(back.Width, 300);
    ExpectPixel(back, 299, 255, 255, 255);
}

TEST_F(PictureTextTest, ShortAndMalformedTexts) {
    gui::Picture target(5, 5);
    coder.TextToPicture("123456789", target);
    EXPECT_EQ(target.PixelWidth(), 5);

    const std::string good = coder.PictureToText(1, Bits32(2, 1, {{255, 255, 255}, {0, 0, 0}}));
    std::string noHash = good;
    noHash[20] = 'x';
    std::string badEntry = good;
    badEntry[21] = '$';  // entry -4
    std::string tooMany = good.substr(0, 23) + "A#";
    const std::vector<std::string> bad = {"1234567890", good.substr(0, 18), noHash, badEntry, tooMany};
    for (const std::string& t : bad) EXPECT_THROW(coder.TextToBits(t, 32), rt::VbError) << t;

    // A malformed body leaves the target at the size of the header.
    EXPECT_THROW(coder.TextToPicture(badEntry, target), rt::VbError);
    EXPECT_EQ(target.PixelWidth(), 2);
    EXPECT_EQ(target.PixelHeight(), 1);

    // The busy flag was released: the good text still decodes.
    coder.TextToPicture(good, target);
    EXPECT_EQ(gui::RedOf(target.GetPixel(0, 0)), 255);
    EXPECT_EQ(gui::RedOf(target.GetPixel(1, 0)), 0);
}

TEST_F(PictureTextTest, HugeSizesAreRefusedBeforeAnythingIsAllocated) {
    // 13823 x 13823 (first digit 215): the size fits the format but not the cap.
    std::string text = Codes({255, 103, 255, 103, 40, 41, 40, 41, 44, 44, 41, 41, 104, 40, 103, 103, 103, 35, 41, 35});
    gui::Picture target(3, 3);
    EXPECT_THROW(coder.TextToPicture(text, target), rt::VbError);
    EXPECT_EQ(target.PixelWidth(), 3);
    // A zero width is refused too (it would divide by zero).
    text[0] = 40;
    text[1] = 40;
    EXPECT_THROW(coder.TextToBits(text, 32), rt::VbError);
}

TEST_F(PictureTextTest, PictureRoundTrip) {
    gui::Picture source(40, 30);
    source.SetScaleMode(gui::vbPixels);
    source.SetBackColor(gui::RGB(216, 233, 240));
    source.Line(0, 0, 39, 29, gui::RGB(200, 0, 0));
    source.Line(5, 5, 20, 20, gui::RGB(0, 0, 128), gui::BoxMode::Filled);
    const std::string text = coder.PictureToText(1, source);
    gui::Picture target(1, 1);
    coder.TextToPicture(text, target);
    ASSERT_EQ(target.PixelWidth(), 40);
    ASSERT_EQ(target.PixelHeight(), 30);
    const gui::Color inside = target.GetPixel(10, 15);
    EXPECT_EQ(gui::BlueOf(inside), 128);
    EXPECT_EQ(gui::RedOf(inside), 0);
    const gui::Color back = target.GetPixel(39, 0);
    EXPECT_EQ(gui::RedOf(back), 216);
    EXPECT_EQ(gui::GreenOf(back), 232);
    EXPECT_EQ(gui::BlueOf(back), 240);
}

TEST_F(PictureTextTest, EmptyBitmapGivesEmptyText) {
    EXPECT_EQ(coder.PictureToText(1, PictureBits{}), "");
}

}  // namespace
}  // namespace common
