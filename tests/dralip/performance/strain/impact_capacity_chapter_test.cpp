// The impact/capacity ratio control on the demo existing building: stage 0
// golden text in both languages (beam, column and storey control tables and
// the verdict); stage 1 for a building of height class above 1 prints
// nothing; the demand rule of one end by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/strain/impact_capacity_chapter.h"
#include "dralip/performance/strain/impact_capacity_ratios.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

class ImpactCapacityOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.polygonColumns = true;  // a circular and a polygon column on the top storey
        return s;
    }
};

TEST_F(ImpactCapacityOnDemo, StageZeroInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintLinearPerformanceRatios"));
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceRatios", 0); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "impact_capacity_en.PRN" : "impact_capacity_tr.PRN");
    }
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceRatios", 0); });
    EXPECT_NE(text.find("LINEAR PERFORMANCE CALCULATION IMPACT/CAPACITY RATIO CONTROL"), std::string::npos);
    EXPECT_NE(text.find("STORY EKO CONTROL"), std::string::npos);
    EXPECT_NE(text.find("LINEAR CALCULATION METHOD LIMITS"), std::string::npos);
}

TEST_F(ImpactCapacityOnDemo, StoreyLimitsFailWithLargeSeismicMoments) {
    // R = 5000 multiplies the seismic end moments past the storey limits.
    model::Model.BehaviourFactorX = 5000;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceRatios", 0); });
    EXPECT_NE(text.find(" ñ  ¡"), std::string::npos);
    EXPECT_NE(text.find("    LINEAR CALCULATION METHOD LIMITS NOT PROVIDED"), std::string::npos);
    // An existing building: no note for new buildings.
    EXPECT_EQ(text.find("NOT MANDATORY IN NEW BUILDINGS."), std::string::npos);
}

// The chapter empties the wall capacity table before its column part; each
// panel's row is worked out again for its ratios, so no panel reads a
// capacity of 0 from the emptied table.
TEST_F(ImpactCapacityOnDemo, PanelCapacitiesAreWorkedOutAgainInTheEmptiedTable) {
    auto& walls = linear::LinearCapacity.WallCapacityTable;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GE(panels, 1);
    walls.assign(static_cast<std::size_t>(panels) + 1, linear::WallCapacityRow{});
    const float r = model::Model.BehaviourFactorX;
    int checked = 0;
    for (std::int32_t p = 1; p <= panels; ++p) {
        const VerticalRatio v = WallPanelRatios(p, r, r / 4);
        if (v.Skip) continue;
        ++checked;
        const auto& row = walls[static_cast<std::size_t>(p)];
        EXPECT_GT(std::max(v.Mrx, v.Mry), 0.0f) << "panel " << p;
        EXPECT_FLOAT_EQ(v.Mrx, row.WallMoment[1]) << "panel " << p;
        EXPECT_FLOAT_EQ(v.Mry, row.WallMoment[3]) << "panel " << p;
        EXPECT_FLOAT_EQ(v.EkoX, v.Mrx > 0 ? v.Mdx / v.Mrx : 0.0f) << "panel " << p;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ImpactCapacityOnDemo, SecondStageOnlyForTheTallestClass) {
    int stage = 1;
    EXPECT_EQ(PrintText([&] { PrintLinearPerformanceRatios(stage); }), "");
    EXPECT_EQ(stage, 1);
}

TEST(ImpactCapacityDemand, CandidatesOfOneEnd) {
    // Mgq = (10 - 2·0.5) + (4 - 1·0.5) = 12.5; Me = 10 - 2·0.5 = 9; R = 8:
    // |12.5 + 72| = 84.5 and |12.5 - 72| = 59.5.
    float md = 0, nd = 0;
    DemandCandidates(10, 2, 4, 1, 10, 2, 0.5f, 8, 123, md, nd);
    EXPECT_FLOAT_EQ(md, 84.5f);
    EXPECT_FLOAT_EQ(nd, 123);
    // A smaller case leaves the demand and its axial force.
    DemandCandidates(1, 0, 1, 0, 1, 0, 0, 8, 7, md, nd);
    EXPECT_FLOAT_EQ(md, 84.5f);
    EXPECT_FLOAT_EQ(nd, 123);
    // At stage 1 the seismic part is not amplified.
    float md1 = 0, nd1 = 0;
    DemandCandidates(10, 0, 0, 0, 10, 0, 0, 1, 5, md1, nd1);
    EXPECT_FLOAT_EQ(md1, 20);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A tower of height class 1 (26 storeys of 3.5 m, Hn above 70 m): stage 0
// turns into the second stage.
class ImpactCapacityOnTower : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 26;
        s.baysX = 2;
        s.baysY = 1;
        s.storeyHeight = 3.5;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(ImpactCapacityOnTower, TallBuildingGetsTheSecondStage) {
    common::Language.EnglishFlag = 1;
    int stage = 0;
    const std::string text = PrintText([&] { strain::PrintLinearPerformanceRatios(stage); });
    EXPECT_EQ(stage, 1);
    const std::string path = dir.File("tower.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "strain_performance", "impact_capacity_tower_en.PRN");
    EXPECT_NE(text.find("2. STAGE IMPACT/CAPACITY RATIO CONTROL IN TALL BUILDING   (BYS=1)"), std::string::npos);
    EXPECT_EQ(text.find("STORY EKO CONTROL"), std::string::npos);
    EXPECT_EQ(text.find("Average  EKO="), std::string::npos);
    EXPECT_NE(text.find("Max. EKO ="), std::string::npos);
    EXPECT_NE(text.find("TBDY 2018-13.5.5.2a"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
