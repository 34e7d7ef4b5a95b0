/*
 * Draws labels on the plan, on a given picture and on the result picture, then checks the recorded
 * draw calls for position, colour, font, angle and number of texts. The SheetTest fixture attaches
 * planRec and resultRec before a test body runs, so a test calls a writer and reads the records
 * back. Records pile up over calls, so a test that draws more than once either clears the recorder
 * or indexes past the first text.
 */
#include "virmon/sheets/plan_labels.h"

#include <gtest/gtest.h>

#include "sheet_fixture.h"

namespace {

using gui::RGB;
using sheettest::SheetTest;
using virmon::SheetHost;

using Coords = std::vector<double>;

class PlanLabelsTest : public SheetTest {};

TEST_F(PlanLabelsTest, BoxedLabelPlainAndHighlighted) {
    SheetHost.AxisTextSize = 7;
    // With AxisTextSize 7 the text top lies at 60 - 7 = 53, and the box starts one pixel to its
    // left, at 49.
    virmon::DrawBoxedLabel("A1", 50, 60, 0);
    auto boxes = planRec.OfKind(gui::DrawKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].coords, (Coords{49, 53, 60, 64}));
    EXPECT_EQ(boxes[0].colour, RGB(255, 255, 255));
    EXPECT_EQ(planRec.Count(gui::DrawKind::Box), 0u);
    EXPECT_EQ(planRec.OfKind(gui::DrawKind::Text)[0].coords, (Coords{50, 53}));

    planRec.Clear();
    virmon::DrawBoxedLabel("A1", 50, 60, 3);
    boxes = planRec.OfKind(gui::DrawKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    // Only the last argument differs from the first call: 3 instead of 0 moves the right edge from
    // 60 to 63, tints the fill and adds an outline one pixel outside the box.
    EXPECT_EQ(boxes[0].coords, (Coords{49, 53, 63, 64}));
    EXPECT_EQ(boxes[0].colour, RGB(255, 238, 238));
    const auto outline = planRec.OfKind(gui::DrawKind::Box);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].coords, (Coords{48, 52, 64, 65}));
    EXPECT_EQ(outline[0].colour, RGB(255, 187, 187));
}

TEST_F(PlanLabelsTest, ColouredLabelOnADarkPlanGetsAShadow) {
    virmon::DrawPlanLabel("S1", 40, 80, 10, 14, 0);
    const auto t = planRec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(t.size(), 2u);
    // The black shadow has to come first; the coloured text then goes over it, one pixel up and to
    // the left.
    EXPECT_EQ(t[0].coords, (Coords{40, 72}));  // 0.8 of the height above the point
    EXPECT_EQ(t[0].colour, 0);
    EXPECT_EQ(t[1].coords, (Coords{39, 71}));
    EXPECT_EQ(t[1].colour, RGB(255, 255, 128));
    EXPECT_EQ(t[0].font, "ZOV Light");
    EXPECT_EQ(plan.ForeColor(), RGB(255, 255, 128));
    // The picture's own font is back after the call.
    EXPECT_EQ(plan.CurrentFont().faceName, gui::ToLogFont(plan.Font()).faceName);
}

TEST_F(PlanLabelsTest, WhitePlanGetsOneBlackText) {
    // The fixture leaves the plan black, so the white background must be set before the label is
    // drawn.
    sheettest::PreparePicture(plan, RGB(255, 255, 255));
    virmon::DrawPlanLabel("S1", 40, 80, 10, 14, 0);
    const auto t = planRec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].colour, 0);
}

TEST_F(PlanLabelsTest, LabelColourRules) {
    struct Case {
        int colour;
        size_t texts;
        gui::Color second;
    };
    // Codes 0, 12 and 15 and plain white get a shadow, 9 and RGB(5, 6, 7) do not. For the
    // single-text cases the third value is only a filler and is not compared.
    for (const Case c : {Case{0, 2, 0}, Case{16777215, 2, RGB(255, 255, 255)}, Case{15, 2, RGB(255, 255, 255)},
                         Case{12, 2, RGB(255, 128, 128)}, Case{9, 1, 0}, Case{RGB(5, 6, 7), 1, 0}}) {
        planRec.Clear();
        virmon::DrawPlanLabel("B", 40, 80, 10, c.colour, 0);
        const auto t = planRec.OfKind(gui::DrawKind::Text);
        ASSERT_EQ(t.size(), c.texts) << c.colour;
        if (c.texts == 2) {
            EXPECT_EQ(t[1].colour, c.second) << c.colour;
        }
    }
}

TEST_F(PlanLabelsTest, RotatedLabelReferencePoint) {
    plan.SetFontBold(true);
    virmon::DrawPlanLabel("C", 100, 100, 10, 9, 90);
    const auto t = planRec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(t.size(), 1u);
    // Turning by 90 degrees turns the offset too: 0.8 * 10 = 8 now goes left, 100 - 8 = 92, and y
    // stays at 100.
    EXPECT_EQ(t[0].coords, (Coords{92, 100}));
    EXPECT_EQ(t[0].angle, 900);
    EXPECT_FALSE(plan.FontBold());
}

TEST_F(PlanLabelsTest, LabelOnAGivenPicture) {
    gui::Picture p(100, 100);
    sheettest::PreparePicture(p, 0);
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    virmon::DrawPlanLabelOn(p, "35", 20, 50, 12, 12, 30);
    const auto t = rec.OfKind(gui::DrawKind::Text);
    // Colour 12 gives one text here even on a black picture, whereas DrawPlanLabel adds a shadow
    // for the same code.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].colour, RGB(254, 153, 16));
    EXPECT_EQ(t[0].angle, 300);
    // (20 - 9.6 sin 30, 50 - 9.6 cos 30) = (15.2, 41.69)
    EXPECT_EQ(t[0].coords, (Coords{15, 42}));
    // The recorder is declared after the picture and so is destroyed first; detaching it keeps the
    // picture from holding a dangling pointer.
    p.AttachRecorder(nullptr);
}

TEST_F(PlanLabelsTest, AngledTextPrintsAndRestoresTheColour) {
    result.SetForeColor(RGB(1, 1, 1));
    virmon::DrawAngledText("cap", 50, 60, 10, 12, 0, 1);
    const auto t = resultRec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].font, "Tahoma");
    EXPECT_EQ(t[0].colour, gui::QBColor(12));
    EXPECT_EQ(t[0].coords, (Coords{50, 52}));
    EXPECT_EQ(result.ForeColor(), RGB(1, 1, 1));
    EXPECT_TRUE(result.FontBold());  // left bold for the next writer
    virmon::DrawAngledText("cap", 50, 60, 10, 12, 0, 0);
    EXPECT_FALSE(result.FontBold());
    EXPECT_EQ(resultRec.OfKind(gui::DrawKind::Text)[1].font, "ZOV light");
}

}  // namespace
