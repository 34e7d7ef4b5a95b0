#include <map>

#include "plan_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"

namespace virmon {
namespace {

using namespace plantest;

class AxisLabelsTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Capacity = CapacityState{};
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(40, 1, 1);
        plan.AttachRecorder(&rec);
    }
    void TearDown() override {
        Capacity = CapacityState{};
        PlanTest::TearDown();
    }
    std::vector<std::string> Texts() { return rec.Texts(); }
    bool Has(const std::string& text) {
        for (const std::string& t : rec.Texts())
            if (t == text) return true;
        return false;
    }
};

TEST_F(AxisLabelsTest, NamesAtTopAndLeftGeneratedTextsAtBottomAndRight) {
    common::Axes.XAxisTable[2].AxisLabel = "B2 ";
    DrawPerformanceLegend();
    EXPECT_TRUE(Has("B2"));   // top border, trailing blank removed
    EXPECT_TRUE(Has("1x"));   // unnamed: number and family letter
    EXPECT_TRUE(Has("2x"));   // bottom border always generated
    EXPECT_TRUE(Has("1y"));
    EXPECT_TRUE(Has("2y"));
}

TEST_F(AxisLabelsTest, EdgeWallSelectionDropsTheTopLabelsAndPrompts) {
    common::Axes.XAxisTable[2].AxisLabel = "B2";
    common::MemberLabels.EdgeWallMode = 1;
    DrawPerformanceLegend();
    EXPECT_FALSE(Has("B2"));
    EXPECT_TRUE(Has("2x"));
    EXPECT_TRUE(Has("KENAR PERDE DUZENLEME ICIN, PERDE SECIN"));
}

TEST_F(AxisLabelsTest, OpenCapacityFilesTakeTheBottomBorderOfAStoreyPlan) {
    common::Axes.XAxisTable[1].AxisLabel = "A";
    common::Axes.XAxisTable[2].AxisLabel = "B";  // the top border shows names only
    Capacity.CapacityFilesOpen = 1;
    DrawPerformanceLegend();
    EXPECT_FALSE(Has("2x"));
    rec.Clear();
    Model.OptionBit2 = 1;  // a risky-building project keeps them
    DrawPerformanceLegend();
    EXPECT_TRUE(Has("2x"));
}

TEST_F(AxisLabelsTest, AnAxisWhoseLabelPlaceIsAlreadyWhiteGetsNoLabel) {
    // Axis 3 lies 2 pixels from axis 1: its label places fall on axis 1's white boxes.
    SetXAxis(3, 0.05);
    DrawPerformanceLegend();
    EXPECT_TRUE(Has("1x"));
    EXPECT_FALSE(Has("3x"));
}

TEST_F(AxisLabelsTest, TheLegendOnlyWithAnAssessmentOnAStorey) {
    DrawPerformanceLegend();
    for (const std::string& t : Texts()) EXPECT_EQ(t.find("GV"), std::string::npos);
    model::Ductility.AssessmentMethod = 2;
    rec.Clear();
    DrawPerformanceLegend();
    bool legend = false;
    for (const std::string& t : Texts()) legend |= t.find("GV : Gevrek Hasar") != std::string::npos;
    EXPECT_TRUE(legend);
    Model.CurrentStorey = -1;
    rec.Clear();
    DrawPerformanceLegend();
    for (const std::string& t : Texts()) EXPECT_EQ(t.find("GV"), std::string::npos);
}

TEST_F(AxisLabelsTest, TheBordersAreCrossingsWithTheScratchLines) {
    // At 40 px/m with offsets 1 m on a 395 x 295 picture the last lines set
    // are the bottom's, y = 295 / 40 - 1 = 6.375 (2991) and 279 / 40 - 1 =
    // 5.975 (2992), and the right's, x = 379 / 40 - 1 = 8.475 (1991) and
    // 395 / 40 - 1 = 8.875 (1992).
    DrawPerformanceLegend();
    EXPECT_FLOAT_EQ(common::Axes.YAxisTable[991].Coefficient2, 6.375f);
    EXPECT_FLOAT_EQ(common::Axes.YAxisTable[992].Coefficient2, 5.975f);
    EXPECT_FLOAT_EQ(common::Axes.XAxisTable[991].Coefficient2, 8.475f);
    EXPECT_FLOAT_EQ(common::Axes.XAxisTable[992].Coefficient2, 8.875f);
    EXPECT_EQ(common::Axes.XAxisTable[991].Coefficient1, 0.0f);
    // Without the bottom border the top's lines stay: 15 / 40 - 1 and -1.
    Capacity.CapacityFilesOpen = 1;
    DrawPerformanceLegend();
    EXPECT_FLOAT_EQ(common::Axes.YAxisTable[991].Coefficient2, -0.625f);
    EXPECT_FLOAT_EQ(common::Axes.YAxisTable[992].Coefficient2, -1.0f);

    // The inner end of a top tick is the crossing with the single-precision
    // line: at 50 px/m and a y offset of -0.4 m the line lies at
    // 15 / 50 + 0.4 = 0.7, held as 0.699999988, so the tick of axis 1 (x = 0,
    // pixel (0 + 1) * 50 = 50) starts at floor(0.299999988 * 50) = 14, not 15.
    SetView(50, 1, -0.4);
    rec.Clear();
    DrawPerformanceLegend();
    bool found = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
        if (r.colour == gui::QBColor(4) && r.coords.size() >= 4 && r.coords[0] == 50 && r.coords[3] == 0) {
            found = true;
            EXPECT_EQ(r.coords[1], 14);
        }
    EXPECT_TRUE(found) << rec.Dump();
}

TEST_F(AxisLabelsTest, TheStripShowsTheVerdictOrThePerformanceReached) {
    common::Language.EnglishFlag = 1;
    model::Ductility.AssessmentMethod = 2;
    PlanView.BuildingPerformanceText = "Life Safety";
    auto strip = [this] {
        rec.Clear();
        DrawPerformanceLegend();
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text.rfind("Building", 0) == 0 || r.text.rfind(" be of", 0) == 0) return r.text;
        return std::string();
    };
    // A nonlinear analysis whose history marks no step in one direction did
    // not reach its performance: the strip says so instead of the level.
    struct Case {
        int nonlinear, markX, markY;
        const char* text;
    } cases[] = {
        {1, 0, 14, " be of essential target performance"},
        {1, 14, 0, " be of essential target performance"},
        {1, 14, 14, "Building Performance :Life Safety"},
        {0, 0, 0, "Building Performance :Life Safety"},
    };
    for (const Case& c : cases) {
        Model.Nonlinear = c.nonlinear;
        model::SeismicResults.PushoverX.TargetStep = c.markX;
        model::SeismicResults.PushoverY.TargetStep = c.markY;
        EXPECT_EQ(strip(), c.text) << c.nonlinear << " " << c.markX << " " << c.markY;
    }
    // A risky-building project with its verdict shows the verdict and no key.
    Model.OptionBit2 = 1;
    PlanView.RiskyBuildingResult = 2;
    EXPECT_EQ(strip(), "Building Performance :BUILDING INCLUDING RISKY");
    for (const std::string& t : Texts()) EXPECT_EQ(t.find("BR : Brittle Damage"), std::string::npos);
    PlanView.RiskyBuildingResult = 1;
    EXPECT_EQ(strip(), "Building Performance :BUILDING NOT INCLUDING RISKY");
}

TEST_F(AxisLabelsTest, EdgeLinesAreNumberedAsAChain) {
    PlanView.HighlightLineCount = 3;
    PlanView.HighlightLines[1] = {0, 0, 0, 1, 0, 1};
    PlanView.HighlightLines[2] = {0, 1, 0, 2, 0, 1};
    PlanView.HighlightLines[3] = {0, 2, 0, 3, 0, 1};
    DrawEdgeLines();
    std::map<std::string, int> counts;
    for (const std::string& t : Texts()) ++counts[t];
    // Each label is drawn twice on a dark plan (black, then its tint).
    EXPECT_EQ(counts[" 1"], 2);
    EXPECT_EQ(counts[" 2"], 4);
    EXPECT_EQ(counts[" 3"], 4);
    EXPECT_EQ(counts[" 4"], 0);
}

}  // namespace
}  // namespace virmon
