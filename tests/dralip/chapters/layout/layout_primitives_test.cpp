// The lay-out plans' drawing operations: the records they leave in the
// graphic page list, turned and not, for the worked cases.

#include <gtest/gtest.h>

#include "dralip/chapters/layout/layout_primitives.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"

namespace dralip::test {
namespace {

using namespace layout;

// Each test sets the global page transform, calls the drawing operations and reads the result back
// from the global record list, where positions are whole tenths of a millimetre. The fixture
// resets the engine state, the transform and both record counts first, because all of these
// outlive a test. Clearing a count leaves the old records in the array, so a test checks the count
// before it trusts an item.
class LayoutPrimitivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputGraphicFile;
        Engine.UsablePageHeight = 277;
        Engine.PageCounter = 3;
        PlanPage = PlanPageTransform{};
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        // The arrays only grow here; a size left by an earlier test is kept.
        if (Pages.Lines.size() < MaxLineRecords) Pages.Lines.resize(MaxLineRecords);
        if (Pages.Texts.size() < MaxTextRecords) Pages.Texts.resize(MaxTextRecords);
    }
    void TearDown() override {
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        PlanPage = PlanPageTransform{};
    }
    static const LineRecord& Item(int i) { return Pages.Lines[static_cast<std::size_t>(i)]; }
};

TEST_F(LayoutPrimitivesTest, TurnedPlanItems) {
    PlanPage.PlanRotated = 1;
    LayoutLine(10, 20, 30, 20, 12, 3, 2);
    LayoutCircle(10, 20, 1.5, 9, 14, 1);
    LayoutLabel("S101", 10, 20);
    ASSERT_EQ(Pages.LineRecordCount, 2);
    const LineRecord& l = Item(0);
    // Turned, the page X comes from the plan's y (20 gives 200), while the page Y falls as x
    // grows: 10 gives 2470 and 30 gives 2270.
    EXPECT_EQ(l.X1, 200);
    EXPECT_EQ(l.Y1, 2470);
    EXPECT_EQ(l.X2, 200);
    EXPECT_EQ(l.Y2, 2270);
    EXPECT_EQ(l.Code, CodeLine);
    EXPECT_EQ(l.Kind, -1);
    EXPECT_EQ(l.Colour, 12);
    EXPECT_EQ(l.Width, 20);
    EXPECT_EQ(l.Style, 3);
    EXPECT_EQ(l.Page, 3);
    const LineRecord& c = Item(1);
    EXPECT_EQ(c.Code, CodeCircle);
    EXPECT_EQ(c.X1, 200);
    EXPECT_EQ(c.Y1, 2470);
    // A circle has no second point, so X2 carries the radius, 1.5 mm as 15, and Y2 stays 0.
    EXPECT_EQ(c.X2, 15);
    EXPECT_EQ(c.Y2, 0);
    EXPECT_EQ(c.Kind, 14);  // the fill value
    EXPECT_EQ(c.Style, 0);
    ASSERT_EQ(Pages.TextRecordCount, 1);
    EXPECT_EQ(Pages.Texts[0].X, 200);
    EXPECT_EQ(Pages.Texts[0].Y, 2450);  // 247, the small text's 2 mm above
}

TEST_F(LayoutPrimitivesTest, UprightItemsAndNoClipping) {
    LayoutLine(10, 20, 300, -5, 0, 0, 1);  // off the page, still stored
    ASSERT_EQ(Pages.LineRecordCount, 1);
    EXPECT_EQ(Item(0).X1, 100);
    EXPECT_EQ(Item(0).Y1, 200);
    EXPECT_EQ(Item(0).X2, 3000);
    EXPECT_EQ(Item(0).Y2, -50);
    // Tenths beyond the 16-bit range: the item is dropped, not wrapped.
    LayoutLine(10, 20, 3300, 20, 0, 0, 1);
    // -3300 mm is -33000 tenths, below the 16-bit minimum of -32768, as 33000 above exceeds 32767.
    LayoutCircle(-3300, 20, 1, 0, 0, 1);
    EXPECT_EQ(Pages.LineRecordCount, 1);
    // Text output: nothing.
    Engine.OutputMode = OutputTextFile;
    LayoutLine(1, 1, 2, 2, 0, 0, 1);
    LayoutCircle(1, 1, 1, 0, 0, 1);
    LayoutLabel("x", 1, 1);
    LayoutRectangle(1, 0, 1, 1, 10, 20, 30, 40, 0, 1);
    // The one record is still the first line of this test.
    EXPECT_EQ(Pages.LineRecordCount, 1);
    EXPECT_EQ(Pages.TextRecordCount, 0);
}

TEST_F(LayoutPrimitivesTest, RectangleCorners) {
    PlanPage.PlanScale = 10;
    LayoutRectangle(1, 0, 2, 3, 10, 20, 30, 40, 4, 1);
    // The corner (2, 3) at scale 10 is (20, 30) mm; the distances are centimetres, so 10, 20, 30
    // and 40 become 1, 2, 3 and 4 mm: x from 19 to 22, y from 27 to 34. The fifth point repeats
    // the first to close the outline.
    const double expected[5][2] = {{19, 27}, {22, 27}, {22, 34}, {19, 34}, {19, 27}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(LayoutShape.X[k], expected[k - 1][0], 1e-5) << k;
        EXPECT_NEAR(LayoutShape.Y[k], expected[k - 1][1], 1e-5) << k;
    }
    ASSERT_EQ(Pages.LineRecordCount, 4);
    EXPECT_EQ(Item(0).X1, 190);
    EXPECT_EQ(Item(0).Y1, 270);
    EXPECT_EQ(Item(3).X2, 190);
    EXPECT_EQ(Item(3).Y2, 270);
    // All distances 0: four zero-length lines at S (x0, y0).
    Pages.LineRecordCount = 0;
    LayoutRectangle(0, 1, 2, 3, 0, 0, 0, 0, 4, 1);
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(LayoutShape.X[k], 20, 1e-5);
    EXPECT_EQ(Pages.LineRecordCount, 4);
}

}  // namespace
}  // namespace dralip::test
