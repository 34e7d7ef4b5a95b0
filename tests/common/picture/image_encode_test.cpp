/*
 * Encodes small pictures to text, checks single characters of that text against worked digits, and
 * decodes it again with Str2ArrImg. As the tests read it, the text is a 14-character head, three
 * characters per palette colour, a "#", the run-coded pixels and a closing "#". Img2Arr needs
 * ArrText to become a string, while Img2StrArr returns one directly. Colours are divided by the
 * divisor in the head, so the round trip is exact just for white and for multiples of that
 * divisor.
 */
#include "common/picture/image_encode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    }
    return bits;
}

// A digit is stored as its value plus 40. The cast matters in base 215, where codes reach 40 + 214
// = 254 and a signed char would turn negative.
int Digit(const std::string& s, std::size_t pos) { return static_cast<unsigned char>(s[pos]) - 40; }

TEST(ImageEncode, WidthZeroGivesEmptyResults) {
    ImageEncode e;
    PictureBits none;
    EXPECT_TRUE(e.Img2Arr(0, none).empty());
    EXPECT_TRUE(e.Img2StrArr(1, none).empty());
}

TEST(ImageEncode, OneWhiteColourIsOneRunInBase64AndComesBackExactly) {
    ImageEncode e;
    const PictureBits pic = Bits32(10, 10, std::vector<Bgr>(100, {255, 255, 255}));
    const std::string s = ImageEncode::ArrText(e.Img2Arr(7, pic));
    EXPECT_EQ(Digit(s, 11), 1);   // base flag
    EXPECT_EQ(Digit(s, 12), 64);  // base digit
    EXPECT_EQ(Digit(s, 10), 1);   // white index
    EXPECT_EQ(Digit(s, 8), 4);    // divisor
    // With one colour the palette takes positions 14 to 16, so the body starts at 17. The "&" run
    // carries two length digits and then the colour index 1, written as char(41).
    EXPECT_EQ(s.substr(17), std::string("#&") + char(40 + 1) + char(40 + 36) + char(41) + "#");  // 100 = 1 * 64 + 36
    const PictureBits back = e.Str2ArrImg(s);
    EXPECT_EQ(back.Width, 10);
    EXPECT_EQ(back.Height, 10);
    // White comes back as 255 although the divisor is 4 and 255 / 4 * 4 would give 252; the white
    // index in the head restores it.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(back.Bytes[4 * i + 2], 255);
}

TEST(ImageEncode, RunLengthForms) {
    // Runs of 1, 2, 3, 4 and exactly B = 64 in alternating colours.
    std::vector<Bgr> px;
    const int lengths[] = {1, 2, 3, 4, 64};
    for (int k = 0; k < 5; ++k)
        for (int m = 0; m < lengths[k]; ++m) px.push_back(k % 2 ? Bgr{0, 0, 0} : Bgr{100, 100, 100});
    ImageEncode e;
    const std::string s = ImageEncode::ArrText(e.Img2Arr(0, Bits32(static_cast<int>(px.size()), 1, px)));
    const std::size_t body = 14 + 3 * 2 + 1;
    const std::string a(1, char(41)), b(1, char(42));
    // Indices follow first appearance: grey is 1 (a), black is 2 (b). Runs of 1, 2 and 3 are
    // written out as a, bb, aaa. The run of 4 becomes "%", one length digit and the index; 64 no
    // longer fits one base-64 digit and becomes "&" with digits 1 and 0.
    EXPECT_EQ(s.substr(body), a + b + b + a + a + a + "%" + char(44) + b + "&" + char(41) + char(40) + a + "#");
    const PictureBits back = e.Str2ArrImg(s);
    EXPECT_EQ(back.Bytes[0], 100);  // 100 / 4 * 4
    EXPECT_EQ(back.Bytes[4], 0);
}

TEST(ImageEncode, LongRunIsCutIntoPiecesOfBTimesBMinusOne) {
    ImageEncode e;
    // The run passes over row ends: 50 rows of 100 equal pixels count as one run of 5000. The
    // longest piece is 63 * 64 + 63 = 4095, and the remaining 905 is 14 * 64 + 9.
    const PictureBits pic = Bits32(100, 50, std::vector<Bgr>(5000, {8, 8, 8}));
    const std::string s = ImageEncode::ArrText(e.Img2Arr(0, pic));
    // 5000 = 4095 + 905, each an "&" run.
    EXPECT_EQ(s.substr(17), std::string("#&") + char(40 + 63) + char(40 + 63) + char(41) + "&" + char(40 + 14) +
                                char(40 + 9) + char(41) + "#");
    EXPECT_EQ(e.Str2ArrImg(s).Bytes[4 * 4999], 8);
}

TEST(ImageEncode, ManyColoursTakeACoarserDivisorAndBase215) {
    std::vector<Bgr> px;
    // These 300 blue-green pairs stay distinct after division by 4, as the steps are 12 and 16.
    // That is more than a palette index in base 215 can number, so the divisor has to grow.
    for (int i = 0; i < 300; ++i) px.push_back({(i % 20) * 12, (i / 20) * 16, 0});
    px.push_back({255, 255, 255});
    ImageEncode e;
    const PictureBits pic = Bits32(static_cast<int>(px.size()), 1, px);
    const std::string s = ImageEncode::ArrText(e.Img2Arr(0, pic));
    EXPECT_GT(Digit(s, 8), 4);
    const int n = Digit(s, 4) * 215 + Digit(s, 5);
    if (n >= 64) {
        EXPECT_EQ(Digit(s, 11), 0);
        EXPECT_EQ(Digit(s, 12), 215);
    }
    const int white = Digit(s, 10);
    ASSERT_GT(white, 0);
    const PictureBits back = e.Str2ArrImg(s);
    // Pixel 300 is the white one, which survives the coarser divisor unchanged.
    EXPECT_EQ(back.Bytes[4 * 300], 255);
    EXPECT_EQ(back.Bytes[4 * 300 + 1], 255);
    // Img2StrArr with base 64 keeps at most 64 entries and writes flag 1, digit 0.
    const std::string t = e.Img2StrArr(1, pic);
    EXPECT_LE(Digit(t, 4) * 64 + Digit(t, 5), 64);
    EXPECT_EQ(Digit(t, 11), 1);
    EXPECT_EQ(Digit(t, 12), 0);
    EXPECT_EQ(e.Str2ArrImg(t).Width, 301);
}

TEST(ImageEncode, SixteenBitPixelsRoundTrip) {
    PictureBits pic = MakePictureBits(2, 1, 16);
    PackPixel16(255, 255, 255, pic.Bytes[0], pic.Bytes[1]);
    pic.Bytes[2] = 0;
    pic.Bytes[3] = 0;
    ImageEncode e;
    const std::string s = e.Img2StrArr(0, pic);
    EXPECT_EQ(Digit(s, 9), 2);
    // The second argument asks for 16-bit pixels again, so the packed bytes can be compared
    // directly.
    const PictureBits back = e.Str2ArrImg(s, 16);
    EXPECT_EQ(back.Bytes[0], pic.Bytes[0]);
    EXPECT_EQ(back.Bytes[1], pic.Bytes[1]);
}

TEST(ImageEncode, MalformedTextsFailOutOfRange) {
    ImageEncode e;
    const std::string good = ImageEncode::ArrText(e.Img2Arr(0, Bits32(2, 1, {{0, 0, 0}, {255, 255, 255}})));
    std::string noHash = good;
    noHash[14 + 6] = 'x';
    std::string badCode = good;
    badCode[14 + 6 + 1] = char(37 + 1);  // a code from 36 to 39
    // The two-pixel picture has a body of two indices; a third one before the closing "#"
    // describes more pixels than the head allows. The other texts include one cut inside the head,
    // one cut inside the palette and one without the "#" after it.
    std::string tooMany = good.substr(0, good.size() - 1) + char(41) + "#";
    for (const std::string& t : {good.substr(0, 10), good.substr(0, 16), noHash, badCode, tooMany})
        EXPECT_THROW(e.Str2ArrImg(t), rt::VbError) << t;
}

}  // namespace
}  // namespace common
