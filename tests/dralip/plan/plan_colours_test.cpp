/*
 * Checks how SetDrawColours picks the fill and outline colours of a polygon from a line number, a
 * fill number, the plan scale and the mode flag. Draw sets the shared plan state and paints one
 * square; the tests then read the recorded outlines for the pens and one pixel of the picture for
 * the fill.
 */
#include "dralip/plan/plan_colours.h"

#include <gtest/gtest.h>

#include "dralip/plan/plan_picture_state.h"
#include "platform/gui/draw_recorder.h"

namespace dralip::test {
namespace {

using gui::RGB;

class PlanColoursTest : public testing::Test {
protected:
    void SetUp() override {
        PlanPicture = PlanPictureState{};
        picture.SetScaleMode(gui::vbPixels);
        picture.SetBackColor(RGB(255, 255, 255));
        picture.Cls();
        picture.AttachRecorder(&rec);
        const gui::PointApi square[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 10}};
        for (int i = 0; i < 5; ++i) PlanPicture.PlanPolygonPoints[i] = square[i];
    }
    void TearDown() override { PlanPicture = PlanPictureState{}; }
    void Draw(double scale, int line, int fill, int mode = 0) {
        // Records and pixels of the previous draw are both removed, so the outline count and the
        // colours belong to one call.
        rec.Clear();
        picture.Cls();
        PlanPicture.PlanScale = scale;
        PlanPicture.PlanModeFlag = mode;
        SetDrawColours(picture, 5, line, fill);
    }
    std::vector<gui::DrawRecord> Outlines() const { return rec.OfKind(gui::DrawKind::Polygon); }
    // The centre of the 10 to 50 square, well clear of an outline 3 wide.
    gui::Color Inside() const { return picture.Point(30, 30); }
    gui::Picture picture{60, 60};
    gui::DrawRecorder rec;
};

TEST_F(PlanColoursTest, OrangeRowBordersAtLargeScales) {
    Draw(25, 3, 12);
    auto o = Outlines();
    // A scale of 25 gives a black outline 3 wide, then a light one 1 wide over it; at 15 a single
    // outline in the fill colour is left.
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].colour, 0);
    EXPECT_EQ(o[0].width, 3);
    EXPECT_EQ(o[1].colour, RGB(253, 179, 142));
    EXPECT_EQ(o[1].width, 1);
    EXPECT_EQ(Inside(), RGB(250, 95, 20));
    Draw(15, 3, 12);
    o = Outlines();
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].colour, RGB(250, 95, 20));
}

TEST_F(PlanColoursTest, PenColourByRowAndScale) {
    struct Case {
        double scale;
        int line, fill;
        gui::Color pen, inside;
        std::size_t outlines;
    } cases[] = {
        {30, 6, 6, RGB(157, 166, 111), RGB(157, 166, 111), 2},
        {29, 6, 6, RGB(157, 166, 111), RGB(157, 166, 111), 1},
        {40, 3, 6, 0, RGB(157, 166, 111), 1},  // the candidate is black: no border
        {40, 1, 12, RGB(0, 0, 192), RGB(255, 0, 0), 1},   // with the support marks (mode -1 below)
        {40, 5, 30, gui::QBColor(5), 30, 1},
        {40, 5, 2, gui::QBColor(5), gui::QBColor(2), 1},
        {40, 15, 9, RGB(233, 233, 233), RGB(195, 195, 195), 1},
        {40, 4, 14, gui::QBColor(4), RGB(200, 200, 160), 1},
    };
    for (const Case& c : cases) {
        Draw(c.scale, c.line, c.fill, c.line == 1 ? -1 : 0);
        const auto o = Outlines();
        ASSERT_EQ(o.size(), c.outlines) << c.line << "/" << c.fill;
        EXPECT_EQ(o.back().colour, c.pen) << c.line << "/" << c.fill;
        EXPECT_EQ(Inside(), c.inside) << c.line << "/" << c.fill;
    }
    Draw(15, 1, 12, -1);  // at small scales the outline takes the fill colour
    EXPECT_EQ(Outlines().back().colour, RGB(255, 0, 0));
}

TEST_F(PlanColoursTest, DottedOutlineAndResetState) {
    Draw(25, 11, 20);
    EXPECT_EQ(Outlines().back().colour, RGB(208, 208, 208));
    Draw(15, 11, 20);
    EXPECT_EQ(Outlines().back().colour, RGB(205, 213, 220));
    // The call must leave the picture with a transparent fill, a solid line and black colours,
    // whatever it drew with.
    EXPECT_EQ(picture.FillStyle(), 1);
    EXPECT_EQ(picture.DrawStyle(), 0);
    EXPECT_EQ(picture.ForeColor(), 0);
    EXPECT_EQ(picture.FillColor(), 0);
}

}  // namespace
}  // namespace dralip::test
