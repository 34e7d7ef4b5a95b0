/*
 * Checks the colour arithmetic behind the button: shading by an amount, tinting towards white, and
 * deriving the whole colour set from a scheme. Colours are packed as 0x00BBGGRR, so the last two
 * hex digits are red. The scheme test changes one input object step by step, so fields set for one
 * scheme are still there when the next is computed.
 */
#include "zur/button_colours.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(ShadeColor, EachPartKeptInRange) {
    struct Case {
        Color colour;
        int amount;
        bool relative;
        Color expected;
    };
    // The relative form scales the amount for blue by blue / 192 and leaves red and green alone;
    // at blue 0xC0 = 192 the factor is 1, so the full 96 is added.
    const Case cases[] = {
        {0x808080, 200, false, 0xFFFFFF},
        {0x102030, -32, false, 0x000010},   // red 0x30 -> 0x10, green and blue floor at 0
        {0x102030, -32, true, 0x0D0010},    // blue 16 - 32 * 16 / 192 = 13.3 -> 13
        {0xF0F0F0, 48, true, 0xFFFFFF},
        {0xC00000, 96, true, 0xFF6060},     // blue 192 + 96 = 288 -> 255
        {gui::vbButtonFace, -64, false, 0xB0B0B0},   // a system colour is translated first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShadeColor(c.colour, c.amount, c.relative), c.expected)
            << std::hex << c.colour << " " << std::dec << c.amount;
    }
}

TEST(TintColor, LiftsTowardsWhite) {
    EXPECT_EQ(TintColor(0x000000, 176), 0xB0B0B0);
    EXPECT_EQ(TintColor(0xFFFFFF, 176), 0xFFFFFF);
    // 176 + 79 * 153 / 255 = 223.4 -> 223 (0xDF); 176 + 79 * 51 / 255 = 191.8 -> 192 (0xC0)
    EXPECT_EQ(TintColor(gui::RGB(51, 153, 255), 176), gui::RGB(192, 223, 255));
}

TEST(RecalcColors, Schemes) {
    ButtonColourInputs in;
    in.colorScheme = 3;
    ButtonColours k = RecalcColors(in);
    EXPECT_EQ(k.face, 0xC0C0C0);
    EXPECT_EQ(k.shadow, 0x808080);
    EXPECT_EQ(k.hoverFrame, 0x800000);
    EXPECT_EQ(k.hoverFill, 0xD1ADAD);

    in.colorScheme = 2;
    in.backColor = 0x404040;
    in.foreColor = 0x0000FF;
    in.foreOver = 0x00FF00;
    k = RecalcColors(in);
    EXPECT_EQ(k.face, 0x404040);
    EXPECT_EQ(k.text, 0x0000FF);
    EXPECT_EQ(k.textOver, 0x00FF00);
    // Shades of the BackColor part 64: light is 64 + 31 = 95, highlight 64 + 47 = 111, and the
    // shadow goes down to 0.
    EXPECT_EQ(k.shadow, 0x000000);
    EXPECT_EQ(k.light, 0x5F5F5F);
    EXPECT_EQ(k.highlight, 0x6F6F6F);
    EXPECT_EQ(k.hoverFill, 0x404040);

    // Scheme 1 (and any other value): the system colours, whatever BackColor says.
    in.colorScheme = 1;
    k = RecalcColors(in);
    EXPECT_EQ(k.face, gui::GetSysColor(gui::SysButtonFace));
    EXPECT_EQ(k.darkShadow, gui::GetSysColor(gui::Sys3DDarkShadow));
    EXPECT_EQ(k.hoverFill, TintColor(gui::GetSysColor(gui::SysHighlight), 176));
    // The left side leaves BackColor and ForeColor at their defaults while k was made with scheme
    // 2's still set, so equality shows they have no influence.
    EXPECT_EQ(RecalcColors({7, 1}), k);

    // Scheme 4: the container's colours.
    in.colorScheme = 4;
    in.containerBack = 0x203040;
    in.containerFore = 0x00FFFF;
    k = RecalcColors(in);
    EXPECT_EQ(k.face, 0x203040);
    EXPECT_EQ(k.text, 0x00FFFF);
    EXPECT_EQ(k.textOver, 0x00FFFF);
}

TEST(RecalcColors, GradientBaseShadesBlueRelativelyForTheRoundedFace) {
    ButtonColourInputs in;
    in.colorScheme = 2;
    in.backColor = 0x604020;   // blue 0x60 = 96
    in.buttonType = 2;
    // Blue 96 takes only 48 * 96 / 192 = 24 of the 48 added to red and green.
    EXPECT_EQ(RecalcColors(in).gradient, gui::RGB(0x20 + 48, 0x40 + 48, 96 + 24));
    in.buttonType = 1;
    EXPECT_EQ(RecalcColors(in).gradient, gui::RGB(0x20 + 48, 0x40 + 48, 96 + 48));
    in.maskColor = gui::vbButtonFace;
    EXPECT_EQ(RecalcColors(in).mask, gui::GetSysColor(gui::SysButtonFace));
}

}  // namespace
}  // namespace zur
