/*
 * Draws dimension lines, arrows, outlined lines and boxes, and checks them through recorded
 * coordinates and through pixels. Records show the exact strokes, even those outside the 200-pixel
 * picture, while pixels show what lies on top when strokes overlap. Dimensions and arrows go to
 * the result picture and the sunken box to SheetHost.Tool3Surface, whereas the outlined line takes
 * its picture as an argument.
 */
#include "virmon/sheets/sheet_marks.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sheet_fixture.h"

namespace {

using sheettest::SheetTest;
using virmon::SheetHost;

using Coords = std::vector<double>;

class SheetMarksTest : public SheetTest {};

TEST_F(SheetMarksTest, OutlinedLineIsThinColourOnThickBlack) {
    gui::Picture p(160, 100);
    sheettest::PreparePicture(p, gui::RGB(255, 255, 255));
    // The colour is passed by reference: -1 asks for the default, and the colour actually used is
    // written back.
    gui::Color colour = -1;
    virmon::DrawOutlinedLine(p, 20, 50, 120, 50, colour, "L");
    EXPECT_EQ(colour, gui::RGB(239, 228, 176));
    EXPECT_EQ(p.GetPixel(70, 50), gui::RGB(239, 228, 176));
    // One black pixel on either side of the coloured one shows a 3-pixel black line under a
    // 1-pixel line; rows 48 and 52 stay white.
    EXPECT_EQ(p.GetPixel(70, 49), 0);
    EXPECT_EQ(p.GetPixel(70, 51), 0);
    EXPECT_EQ(p.GetPixel(70, 48), gui::RGB(255, 255, 255));
    EXPECT_EQ(p.GetPixel(70, 52), gui::RGB(255, 255, 255));
    EXPECT_EQ(p.DrawWidth(), 1);
    EXPECT_EQ(p.ForeColor(), gui::RGB(239, 228, 176));
}

TEST_F(SheetMarksTest, OnlyAnUpperCaseBDrawsARectangle) {
    gui::Color c = gui::RGB(0, 0, 255);
    virmon::DrawOutlinedLine(plan, 10, 10, 60, 40, c, "B");
    // Four sides, drawn once in black and once in colour, make 8 lines. A lower-case "b" falls
    // back to the single line with its 2 strokes.
    EXPECT_EQ(planRec.Count(gui::DrawKind::Line), 8u);
    EXPECT_EQ(plan.GetPixel(35, 10), c);
    EXPECT_EQ(plan.GetPixel(60, 25), c);
    planRec.Clear();
    virmon::DrawOutlinedLine(plan, 10, 10, 60, 40, c, "b");
    EXPECT_EQ(planRec.Count(gui::DrawKind::Line), 2u);
}

TEST_F(SheetMarksTest, VerticalDimension) {
    virmon::DrawVerticalDimension("2.5", 100, 300, 200);
    const auto lines = resultRec.OfKind(gui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].coords, (Coords{96, 300, 103, 300}));
    EXPECT_EQ(lines[1].coords, (Coords{96, 100, 103, 100}));
    // The dimension starts at y = 300 and runs up 200 to y = 100; its line overshoots both ends by
    // 4, giving 304 and 96.
    EXPECT_EQ(lines[2].coords, (Coords{100, 304, 100, 96}));
    for (const auto& l : lines) EXPECT_EQ(l.colour, gui::RGB(128, 128, 128));
    const auto text = resultRec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].coords, (Coords{84, 195}));
    EXPECT_EQ(text[0].font, "Tahoma");
    // The strokes are grey, but the text is written last in white, and that colour stays set.
    EXPECT_EQ(result.ForeColor(), gui::RGB(255, 255, 255));
    EXPECT_EQ(result.FontSize(), gui::RealisedFontSize(7));
}

TEST_F(SheetMarksTest, HorizontalDimension) {
    virmon::DrawHorizontalDimension("81", 10, 50, 81);
    const auto lines = resultRec.OfKind(gui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].coords, (Coords{10, 46, 10, 53}));
    EXPECT_EQ(lines[1].coords, (Coords{91, 46, 91, 53}));
    // The end lies at 10 + 81 = 91, and the line passes both ends by 4, from 6 to 95.
    EXPECT_EQ(lines[2].coords, (Coords{6, 50, 95, 50}));
    EXPECT_EQ(resultRec.OfKind(gui::DrawKind::Text)[0].coords, (Coords{46, 40}));  // 45.5 -> 46
    // Ticks on the picture: the end tick's pixels are grey.
    EXPECT_EQ(result.GetPixel(91, 47), gui::RGB(128, 128, 128));
}

TEST_F(SheetMarksTest, ArrowHeadAndTextPoint) {
    virmon::DrawArrowWithText("M", 0, 0, 100, 0, 12);
    const auto lines = resultRec.OfKind(gui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].coords, (Coords{0, 0, 100, 0}));
    // The two head strokes start at the tip and go back 7 and sideways 2, one to either side.
    EXPECT_EQ(lines[1].coords, (Coords{100, 0, 93, 2}));
    EXPECT_EQ(lines[2].coords, (Coords{100, 0, 93, -2}));
    EXPECT_EQ(lines[0].colour, gui::QBColor(12));
    // The text point (93.0, 0.0) moves up 7 for a level arrow; its top is 7 higher.
    const auto text = resultRec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].coords, (Coords{93, -14}));
    EXPECT_EQ(result.FontName(), "Tahoma");

    resultRec.Clear();
    virmon::DrawArrowWithText("", 0, 0, 0, 100, 12);
    EXPECT_EQ(resultRec.Count(gui::DrawKind::Text), 0u);
    // An empty text leaves out only the text; shaft and head are still drawn.
    EXPECT_EQ(resultRec.Count(gui::DrawKind::Line), 3u);
}

TEST_F(SheetMarksTest, MomentArrowWrapsAcrossZero) {
    virmon::DrawMomentArrow("Mx", 100, 100, 4, 1, 10, 20);
    const auto arcs = resultRec.OfKind(gui::DrawKind::Circle);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_GE(arcs[0].coords.size(), 5u);
    // Elements 3 and 4 hold the start and end angle in radians. The start is larger than the end,
    // so the arc passes through 0, reaching about 0.393 to either side of it.
    EXPECT_NEAR(arcs[0].coords[3], 5.8903, 1e-4);
    EXPECT_NEAR(arcs[0].coords[4], 0.3927, 1e-4);
    // The arc crosses angle 0 on the right of the point.
    EXPECT_EQ(result.GetPixel(120, 100), gui::QBColor(10));
    const auto heads = resultRec.OfKind(gui::DrawKind::Line);
    ASSERT_EQ(heads.size(), 2u);
    const double a = 5.8903125;  // start of the arc
    // The head sits at the start of the arc: 100 + 20 * cos(5.8903) is about 118.48, which rounds
    // to 118.
    EXPECT_EQ(heads[0].coords[0], std::nearbyint(100 + 20 * std::cos(a)));
    EXPECT_EQ(resultRec.OfKind(gui::DrawKind::Text)[0].coords, (Coords{125, 93}));

    resultRec.Clear();
    virmon::DrawMomentArrow("", 100, 100, 1, 0, 10, 20);
    // The arc's sense is 0 in this call, so there is no end to put a head on.
    EXPECT_EQ(resultRec.Count(gui::DrawKind::Line), 0u);  // no head for sense 0
    EXPECT_EQ(resultRec.Count(gui::DrawKind::Text), 0u);
}

TEST_F(SheetMarksTest, SunkenBoxClearsTheHoverBox) {
    gui::Picture tool(100, 60);
    sheettest::PreparePicture(tool, gui::RGB(255, 255, 255));
    SheetHost.Tool3Surface = &tool;
    // A value other than 0 is needed beforehand, or the reset could not be seen.
    SheetHost.HoverBoxIndex = 7;
    virmon::DrawSunkenBox(10, 10, 50, 40);
    EXPECT_EQ(SheetHost.HoverBoxIndex, 0);
    // System colours are symbolic values, so they must be translated to real RGB before they can
    // be compared with a pixel.
    EXPECT_EQ(tool.GetPixel(30, 10), gui::TranslateColor(gui::vbButtonShadow));
    EXPECT_EQ(tool.GetPixel(30, 12), gui::TranslateColor(gui::vb3DHighlight));
    EXPECT_EQ(tool.GetPixel(30, 25), gui::TranslateColor(gui::vbButtonFace));
}

}  // namespace
