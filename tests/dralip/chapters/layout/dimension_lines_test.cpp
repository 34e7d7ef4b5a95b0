// The dimension lines of the wall sketches: the records they leave in the
// graphic page list for the worked cases.

#include <gtest/gtest.h>

#include <vector>

#include "dralip/chapters/layout/dimension_lines.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"

namespace dralip::test {
namespace {

// Coordinates in tenths of a millimetre, as the line records hold them: 30 mm is 300.
struct Seg {
    int x1, y1, x2, y2;
};

class DimensionLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Engine and Pages outlive a test, so the state is reset first; the output mode must
        // follow, or the reset would overwrite it.
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputGraphicFile;
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        if (Pages.Lines.size() < MaxLineRecords) Pages.Lines.resize(MaxLineRecords);
        if (Pages.Texts.size() < MaxTextRecords) Pages.Texts.resize(MaxTextRecords);
    }
    void TearDown() override { Pages.LineRecordCount = Pages.TextRecordCount = 0; }
    // Also checks colour, code and width of each record it copies. These are EXPECTs because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    std::vector<Seg> Segments() const {
        std::vector<Seg> s;
        for (int i = 0; i < Pages.LineRecordCount; ++i) {
            const LineRecord& r = Pages.Lines[static_cast<std::size_t>(i)];
            s.push_back({r.X1, r.Y1, r.X2, r.Y2});
            EXPECT_EQ(r.Colour, 4);
            EXPECT_EQ(r.Code, CodeLine);
            EXPECT_EQ(r.Width, 10);
        }
        return s;
    }
    static void ExpectSegments(const std::vector<Seg>& actual, const std::vector<Seg>& expected) {
        // Stops this helper before the loop could index past the shorter list; the calling test
        // still goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].x1, expected[i].x1) << i;
            EXPECT_EQ(actual[i].y1, expected[i].y1) << i;
            EXPECT_EQ(actual[i].x2, expected[i].x2) << i;
            EXPECT_EQ(actual[i].y2, expected[i].y2) << i;
        }
    }
    // Needs at least one text record: with a count of 0 the index would wrap round.
    const TextRecord& LastText() const { return Pages.Texts[static_cast<std::size_t>(Pages.TextRecordCount - 1)]; }
};

TEST_F(DimensionLinesTest, HorizontalTwentyAtThirtyHundred) {
    layout::DrawHorizontalDimension("L=0.20", 30, 100, 20);
    // Ticks reach 0.5 mm to either side, and the line runs 1 mm past both ends: 30 - 1 = 29 mm to
    // 50 + 1 = 51 mm.
    ExpectSegments(Segments(), {{300, 995, 300, 1005}, {500, 995, 500, 1005}, {290, 1000, 510, 1000}});
    ASSERT_EQ(Pages.TextRecordCount, 1);
    EXPECT_EQ(LastText().Text, "L=0.20");
    EXPECT_EQ(LastText().X, 390);
    EXPECT_EQ(LastText().Y, 977);  // 99.7, the small text's 2 mm above
}

TEST_F(DimensionLinesTest, VerticalTwentyAtThirtyHundred) {
    layout::DrawVerticalDimension("0.20", 30, 100, 20);
    // The length is taken towards smaller y, from 100 to 80 mm.
    ExpectSegments(Segments(), {{295, 1000, 305, 1000}, {295, 800, 305, 800}, {300, 1010, 300, 790}});
    EXPECT_EQ(LastText().X, 290);
    EXPECT_EQ(LastText().Y, 883);  // 90.3 less 2 mm
}

TEST_F(DimensionLinesTest, LengthZeroAndTheTextFile) {
    layout::DrawHorizontalDimension("0", 30, 100, 0);
    // At length 0 both ticks are still recorded, one on the other.
    ExpectSegments(Segments(), {{300, 995, 300, 1005}, {300, 995, 300, 1005}, {290, 1000, 310, 1000}});
    EXPECT_EQ(LastText().X, 290);
    // Emptied so that the zero counts below prove the text file mode adds nothing.
    Pages.LineRecordCount = Pages.TextRecordCount = 0;
    Engine.OutputMode = OutputTextFile;
    layout::DrawVerticalDimension("0", 30, 100, 5);
    EXPECT_EQ(Pages.LineRecordCount, 0);
    EXPECT_EQ(Pages.TextRecordCount, 0);
}

TEST_F(DimensionLinesTest, ASegmentOffThePageIsDroppedWhole) {
    // The line runs 1 mm past x = 0: it is dropped, the ticks stay.
    layout::DrawHorizontalDimension("1", 0, 100, 10);
    // A tick at exactly x = 0 still counts as on the page.
    ExpectSegments(Segments(), {{0, 995, 0, 1005}, {100, 995, 100, 1005}});
}

}  // namespace
}  // namespace dralip::test
