// The one set of colour-scheme rules of the push buttons, with each
// program's rounding of the shades: the drawn controls divide the step in
// whole numbers, the library editor rounds the shaded part halves to even.

#include "common/controls/button_scheme.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(ShadeRoundingTest, TheTwoRoundingsDifferOnlyInTheFractionalSteps) {
    struct Case {
        gui::Color colour;
        int amount;
        bool relative;
        gui::Color stepToZero, halvesToEven;
    };
    const Case cases[] = {
        {0x808080, -64, false, 0x404040, 0x404040},   // whole steps: no rounding
        {0x808080, 200, false, 0xFFFFFF, 0xFFFFFF},   // held at 255
        {0x102030, -32, true, 0x0E0010, 0x0D0010},    // blue 16 - 2.67: 14 against 13
        {0x808080, -64, true, 0x564040, 0x554040},    // blue 128 - 42.67: 86 against 85
        {gui::vbButtonFace, -64, false, 0xB0B0B0, 0xB0B0B0},  // a system colour translated first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(ShadeColor(c.colour, c.amount, c.relative, ShadeRounding::StepToZero), c.stepToZero);
        EXPECT_EQ(ShadeColor(c.colour, c.amount, c.relative, ShadeRounding::HalvesToEven), c.halvesToEven);
    }
    // 176 + 79 * 51 / 255 = 191.8: 191 against 192; 79 * 153 / 255 = 47.4 in both.
    EXPECT_EQ(TintColor(gui::RGB(51, 153, 255), 176, ShadeRounding::StepToZero), gui::RGB(191, 223, 255));
    EXPECT_EQ(TintColor(gui::RGB(51, 153, 255), 176, ShadeRounding::HalvesToEven), gui::RGB(192, 223, 255));
}

TEST(ButtonSchemeTest, SchemesOfBothRoundings) {
    ButtonSchemeInputs in;
    in.colorScheme = 2;
    in.backColor = 0x808080;
    in.foreColor = 0x0000FF;
    in.foreOver = 0x00FF00;
    in.buttonType = 2;
    for (const ShadeRounding r : {ShadeRounding::StepToZero, ShadeRounding::HalvesToEven}) {
        const ButtonSchemeColours s = ButtonSchemeColoursOf(in, r);
        EXPECT_EQ(s.face, 0x808080);
        EXPECT_EQ(s.text, 0x0000FF);
        EXPECT_EQ(s.textOver, 0x00FF00);
        EXPECT_EQ(s.shadow, ShadeColor(0x808080, -64, false, r));
        EXPECT_EQ(s.hoverFrame, ShadeColor(0x808080, -128, false, r));
        EXPECT_EQ(s.hoverFill, 0x808080);
        EXPECT_EQ(s.gradient, ShadeColor(0x808080, 48, true, r));
    }
    // The gradient base of a type-2 button shades its blue relatively: 128 + 32.
    EXPECT_EQ(ButtonSchemeColoursOf(in, ShadeRounding::StepToZero).gradient, 0xA0B0B0);
    in.colorScheme = 4;
    in.containerBack = 0x203040;
    in.containerFore = 0x00FFFF;
    const ButtonSchemeColours k = ButtonSchemeColoursOf(in, ShadeRounding::StepToZero);
    EXPECT_EQ(k.face, 0x203040);
    EXPECT_EQ(k.text, 0x00FFFF);
    EXPECT_EQ(k.textOver, 0x00FFFF);
    EXPECT_EQ(k.hoverFrame, gui::GetSysColor(gui::SysHighlight));
    EXPECT_EQ(k.hoverFill, TintColor(gui::GetSysColor(gui::SysHighlight), 176));
    in.colorScheme = 3;
    EXPECT_EQ(ButtonSchemeColoursOf(in, ShadeRounding::HalvesToEven).face, 0xC0C0C0);
    EXPECT_EQ(ButtonSchemeColoursOf(in, ShadeRounding::StepToZero), ButtonSchemeColoursOf(in, ShadeRounding::HalvesToEven));
}

}  // namespace
}  // namespace common
