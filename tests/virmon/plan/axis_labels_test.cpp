#include <map>

#include "plan_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_passes.h"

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
