#include "virmon/fea/load_arrow.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

class LoadArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        FeaDisplay = FeaDisplayState{};
        FeaDisplay.FeaComponent = 1;
        FeaDisplay.TopBarPage = 1;
        FeaDisplay.FeaViewBox = {10, 2, 0, 30, 12, 9, 20, 10, 9};  // Xmin 10, Y 2..12
    }
    // The arrow's outline (the line block after the text's strokes) and fill.
    void Arrow(std::vector<std::array<double, 3>>& outline, std::vector<std::array<double, 3>>& fill) {
        ScopedGlRecorder rec;
        DrawFeaLoadArrow();
        const auto blocks = rec.Recorder.Blocks();
        outline.clear();
        fill.clear();
        if (blocks.size() < 2) return;
        outline = blocks[blocks.size() - 2].Vertices;
        fill = blocks.back().Vertices;
        EXPECT_EQ(blocks.back().Mode, glc::Polygon);
    }
    std::vector<std::array<double, 3>> outline, fill;
};

TEST_F(LoadArrowTest, DirectionsOfTheCases) {
    struct Case {
        int loadCase;
        double startX, startY, startZ, tipX, tipY, tipZ;  // model axes
    };
    const Case cases[] = {
        {1, 10 - 3, 7, 4, 10 - 3, 7, 0},  // down from level 4 to 0
        {5, 10 - 3, 7, 4, 10 - 3, 7, 0},
        {9, 10 - 8, 7, 0, 10 - 4, 7, 0},  // +X towards the model
        {10, 10 - 4, 7, 0, 10 - 8, 7, 0}, // -X away from it
        {11, 10 - 4, 7, 0, 10 - 4, 11, 0},
        {12, 10 - 4, 7, 0, 10 - 4, 3, 0},
        {14, 10 - 4, 7, 0, 10 - 4, 11, 0},
    };
    for (const Case& c : cases) {
        FeaDisplay.FeaLoadCase = c.loadCase;
        Arrow(outline, fill);
        ASSERT_EQ(outline.size(), 14u) << c.loadCase;
        ASSERT_EQ(fill.size(), 9u);
        // Library order (X, Z, Y); the first segment starts at P0, the fourth at P3, the tip.
        // The shaft starts between P0 and P6 at the text point; P3 is the tip.
        const auto& p0 = outline[0];
        const auto& p6 = outline[12];
        const auto& tip = outline[6];
        EXPECT_NEAR((p0[0] + p6[0]) / 2, c.startX, 1e-5) << c.loadCase;
        EXPECT_NEAR((p0[2] + p6[2]) / 2, c.startY, 1e-5) << c.loadCase;
        EXPECT_NEAR((p0[1] + p6[1]) / 2, c.startZ, 1e-5) << c.loadCase;
        EXPECT_NEAR(tip[0], c.tipX, 1e-5) << c.loadCase;
        EXPECT_NEAR(tip[2], c.tipY, 1e-5) << c.loadCase;
        EXPECT_NEAR(tip[1], c.tipZ, 1e-5) << c.loadCase;
    }
}

TEST_F(LoadArrowTest, NothingForOtherCasesNoComponentOrTheDiaphragmPage) {
    for (int c : {0, 8, 15, 16, 20}) {
        FeaDisplay.FeaLoadCase = c;
        ScopedGlRecorder rec;
        DrawFeaLoadArrow();
        EXPECT_TRUE(rec.Recorder.Calls.empty()) << c;
    }
    FeaDisplay.FeaLoadCase = 9;
    FeaDisplay.FeaComponent = 0;
    {
        ScopedGlRecorder rec;
        DrawFeaLoadArrow();
        EXPECT_TRUE(rec.Recorder.Calls.empty());
    }
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.TopBarPage = 3;
    ScopedGlRecorder rec;
    DrawFeaLoadArrow();
    EXPECT_TRUE(rec.Recorder.Calls.empty());
}

}  // namespace
}  // namespace virmon
