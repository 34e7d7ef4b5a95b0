// The building performance block that the viewer's hinge performance report
// and the printed nonlinear report share, under both rule sets: the column
// share that a collapse-prevention building above ground-motion level 2
// states, the zone label of the plastic-column check line, and a controlled
// damage check worked by hand.

#include "engineering/nonlinear/building_performance_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"

namespace engineering {
namespace {

class BuildingPerformanceTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        v.Tolerance = 0.02f;
        v.NewCodes = true;
        v.SeismicCodeIndex = 6;
        v.ExistingBuilding = true;
        v.WorstZone = 1;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    static std::string Text(const BuildingPerformanceBlock& b) {
        std::string s;
        for (const BuildingPerformanceLine& l : b.Lines) s += l.Words + "\n";
        return s;
    }
    BuildingPerformanceValues v;
};

// Column LS share 20 % misses controlled damage (< 20 %): collapse
// prevention. At DD3 the viewer states BH + IH + GB = 25 % and hands it
// back; the printed block keeps GB = 0 and has no ratio line.
TEST_F(BuildingPerformanceTextTest, CollapsePreventionAboveLevelTwoByRuleSet) {
    v.GroundMotionLevel = 3;
    v.ColumnBH = 0.05;
    v.ColumnIH = 0.2;
    const BuildingPerformanceBlock viewer = BuildingPerformanceLines(v, ViewerBuildingPerformanceRules);
    const BuildingPerformanceBlock printed = BuildingPerformanceLines(v, PrintedBuildingPerformanceRules);
    EXPECT_EQ(viewer.Level, 3);
    EXPECT_EQ(printed.Level, 3);
    EXPECT_NEAR(viewer.ColumnGB, 0.25, 1e-12);
    EXPECT_EQ(printed.ColumnGB, 0);
    ASSERT_GE(viewer.Lines.size(), 3u);
    EXPECT_EQ(viewer.Lines[2].Words, " Column Vc ratio=%25.0>%0 ñ");
    EXPECT_EQ(printed.Lines[2].Words, "");
    // Both then check limited damage with the column shares as given.
    EXPECT_NE(Text(viewer).find(" Colums Damage Ratio=(IO+CP+CC)=%25.0>%0 ñ"), std::string::npos) << Text(viewer);
    EXPECT_NE(Text(printed).find(" Colums Damage Ratio=(IO+CP+CC)=%25.0>%0 ñ"), std::string::npos) << Text(printed);
    // At DD2 the viewer states the GB share alone too.
    v.GroundMotionLevel = 2;
    EXPECT_EQ(BuildingPerformanceLines(v, ViewerBuildingPerformanceRules).ColumnGB, 0);
}

// The limited-damage column share 0.25 % is summed in single precision on
// screen (0.0024999999: %0.2) and in double in print (%0.3).
TEST_F(BuildingPerformanceTextTest, LimitedDamageColumnSumByRuleSet) {
    v.GroundMotionLevel = 3;
    v.ColumnBH = 0.0025;
    EXPECT_EQ(BuildingPerformanceLines(v, ViewerBuildingPerformanceRules).Lines.back().Words,
              " Colums Damage Ratio=(IO+CP+CC)=%0.2>%0 ñ");
    EXPECT_EQ(BuildingPerformanceLines(v, PrintedBuildingPerformanceRules).Lines.back().Words,
              " Colums Damage Ratio=(IO+CP+CC)=%0.3>%0 ñ");
}

// The plastic-column line names BH+IH+GB under the older codes on screen.
TEST_F(BuildingPerformanceTextTest, PlasticColumnZonesByRuleSet) {
    v.GroundMotionLevel = 2;
    v.PlasticColumn = 0.125;
    struct Case {
        std::int32_t code;
        BuildingPerformanceRules rules;
        const char* line;
    } cases[] = {
        {5, ViewerBuildingPerformanceRules, " Plastic Column Vc ratio=(IO+LS+CP=%12.5<=%30 ò"},
        {6, ViewerBuildingPerformanceRules, " Plastic Column Vc ratio=(LS+CP=%12.5<=%30 ò"},
        {5, PrintedBuildingPerformanceRules, " Plastic Column Vc ratio=(LS+CP=%12.5<=%30 ò"},
    };
    for (const Case& c : cases) {
        v.SeismicCodeIndex = c.code;
        const BuildingPerformanceBlock b = BuildingPerformanceLines(v, c.rules);
        EXPECT_EQ(b.Lines.back().Words, c.line) << c.code;
    }
}

// Beams IH 35 % with GB 1.5 % (under the tolerance 2 %) are still
// controlled damage: " Beam Damage ratio=(LS=%35.0<=%35 ò),(CC=%1.5 ò)".
TEST_F(BuildingPerformanceTextTest, ControlledDamageCheckByHand) {
    v.GroundMotionLevel = 2;
    v.BeamIH = 0.35;
    v.BeamGB = 0.015;
    for (const BuildingPerformanceRules& rules : {ViewerBuildingPerformanceRules, PrintedBuildingPerformanceRules}) {
        const BuildingPerformanceBlock b = BuildingPerformanceLines(v, rules);
        EXPECT_EQ(b.Level, 2);
        EXPECT_EQ(b.Lines[0].Type, BuildingPerformanceLine::Title);
        EXPECT_EQ(b.Lines[0].Words, " BUILDING PERFORMANCE RESULTS AT DD2 GROUND MOTION LEVEL:");
        EXPECT_EQ(b.Lines[1].Words, " Controlled Damage performance achieved ò");
        EXPECT_NE(Text(b).find(" Beam Damage ratio=(LS=%35.0<=%35 ò),(CC=%1.5 ò)\n"), std::string::npos) << Text(b);
    }
}

}  // namespace
}  // namespace engineering
