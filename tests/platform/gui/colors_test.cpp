/*
 * Pins down colours held as one integer with red in the low byte: packing and splitting them, the
 * sixteen-entry numbered palette, system colour codes that have to be translated first, and
 * conversion to and from Qt's types. The tests share no state.
 */
#include "platform/gui/colors.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"

namespace gui {
namespace {

TEST(Colors, RgbPutsRedInTheLowByte) {
    EXPECT_EQ(RGB(1, 2, 3), 0x030201);
    EXPECT_EQ(RGB(255, 255, 255), 0xFFFFFF);
    // 300 becomes 0xFF in the low byte, -5 becomes 0 in the middle and 128 is 0x80 in the high
    // byte.
    EXPECT_EQ(RGB(300, -5, 128), 0x8000FF);  // parts clamped to 0..255
    EXPECT_EQ(RedOf(RGB(10, 20, 30)), 10);
    EXPECT_EQ(GreenOf(RGB(10, 20, 30)), 20);
    EXPECT_EQ(BlueOf(RGB(10, 20, 30)), 30);
}

TEST(Colors, StandardColours) {
    const struct {
        int n;
        Color c;
    } cases[] = {{0, RGB(0, 0, 0)},       {1, RGB(0, 0, 128)},   {4, RGB(128, 0, 0)},   {7, RGB(192, 192, 192)},
                 {8, RGB(128, 128, 128)}, {9, RGB(0, 0, 255)},   {11, RGB(0, 255, 255)}, {12, RGB(255, 0, 0)},
                 {14, RGB(255, 255, 0)},  {15, RGB(255, 255, 255)}};
    // Apart from the greys, the numbers act as bits: 1 blue, 2 green, 4 red, 8 bright. So 11 = 8 +
    // 2 + 1 gives full green and blue.
    for (const auto& c : cases) EXPECT_EQ(QBColor(c.n), c.c) << c.n;
    try {
        QBColor(16);
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, 5);
    }
    EXPECT_THROW(QBColor(-1), rt::VbError);
}

TEST(Colors, SystemColoursTranslateToTheFixedScheme) {
    EXPECT_EQ(static_cast<std::uint32_t>(vbButtonFace), 0x8000000Fu);
    EXPECT_EQ(TranslateColor(vbButtonFace), RGB(240, 240, 240));
    EXPECT_EQ(TranslateColor(vbButtonShadow), RGB(160, 160, 160));
    EXPECT_EQ(TranslateColor(vb3DHighlight), RGB(255, 255, 255));
    EXPECT_EQ(TranslateColor(vbButtonText), 0);
    EXPECT_EQ(GetSysColor(SysHighlight), TranslateColor(vbHighlight));
    EXPECT_EQ(TranslateColor(RGB(1, 2, 3)), RGB(1, 2, 3));
    // A value that is neither a colour nor a known system colour translates to 0.
    Color out = 123;
    // The 123 put in beforehand shows that a refused translation still writes its result.
    EXPECT_FALSE(OleTranslateColor(static_cast<Color>(0x80000040u), out));
    EXPECT_EQ(out, 0);
    EXPECT_FALSE(OleTranslateColor(static_cast<Color>(0x01000005u), out));
    EXPECT_EQ(TranslateColor(-1), 0);
    EXPECT_EQ(GetSysColor(99), 0);
}

TEST(Colors, QtConversions) {
    EXPECT_EQ(ToQRgb(RGB(10, 20, 30)), qRgb(10, 20, 30));
    // The alpha of 0 is dropped, not carried into the colour.
    EXPECT_EQ(FromQRgb(qRgba(10, 20, 30, 0)), RGB(10, 20, 30));
    EXPECT_EQ(ToQColor(vbButtonFace), QColor(240, 240, 240));
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));
}

}  // namespace
}  // namespace gui
