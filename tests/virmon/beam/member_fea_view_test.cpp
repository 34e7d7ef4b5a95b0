// The finite-element view of a beam or panel: where the eye stands, the
// radius of a small storey and how far down a panel's view reaches.

#include <gtest/gtest.h>

#include "../sheets/sheet_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/results/seismic_results.h"
#include "virmon/beam/member_fea_view.h"

namespace {

class MemberFeaViewTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        model::SeismicResults = model::SeismicResultsState{};
        model::BuildingClass = model::BuildingClassState{};
        // X axes at x = 0 and 4, Y axes at y = 0 and 5.
        sheettest::SetXAxis(1, 0, 0);
        sheettest::SetXAxis(2, 0, 4);
        sheettest::SetYAxis(1, 0, 0);
        sheettest::SetYAxis(2, 0, 5);
        model::Model.BeamDivisor = 100;
        model::Model.StoreyTable[1].Level = 3;
        model::BuildingClass.StoreyExtents[1] = {0, 0, 4, 5};
        model::BeamEntry& e = model::Model.BeamTable[1];
        e.Number = 101;
        e.LineAxis = 2001;  // along y = 0
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        e.Depth = 50;
        e.EndLevel = -20;
    }
    void TearDown() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::BuildingClass = model::BuildingClassState{};
        sheettest::SheetTest::TearDown();
        sheettest::ResetSheetState();  // no picture of this test stays in the sheet host
    }
};

TEST_F(MemberFeaViewTest, BeamSeenFromOutsideWithTheRadiusOfATwentyMetreStorey) {
    const virmon::MemberFeaView v = virmon::MemberFeaViewOf(1, 1, 1);
    ASSERT_TRUE(v.Valid);
    EXPECT_EQ(v.Storey, 1);
    EXPECT_FLOAT_EQ(v.P2.x, 4);
    EXPECT_FLOAT_EQ(v.M.x, 2);
    EXPECT_DOUBLE_EQ(v.Z1, 3);
    EXPECT_NEAR(v.Z2, 2.8, 1e-6);
    EXPECT_NEAR(v.Zm, 2.9, 1e-6);
    EXPECT_NEAR(v.ZoomBottom, 2.8, 1e-6);  // a beam: its end level
    EXPECT_DOUBLE_EQ(v.Radius, 16);        // a 5 m storey counts as 20 m
    EXPECT_DOUBLE_EQ(v.VerticalFactor, 1.5);
    // The storey's centre lies at y 2.5, above the member: the eye stands below it.
    EXPECT_FLOAT_EQ(v.Side.x, 0);
    EXPECT_FLOAT_EQ(v.Side.y, -1);
    // With the seismic centre below the member the eye moves to the other side.
    model::SeismicResults.DiaphragmCount = 1;
    model::SeismicResults.DiaphragmStorey[1] = 1;
    model::SeismicResults.CentreY[1] = -3;
    EXPECT_FLOAT_EQ(virmon::MemberFeaViewOf(1, 1, 1).Side.y, 1);
}

TEST_F(MemberFeaViewTest, PanelReachesAMetreBelowItsLowerEdge) {
    model::Model.BeamTable[1].V15 = 1;
    model::Model.BeamTable[1].Depth = 300;
    const virmon::MemberFeaView v = virmon::MemberFeaViewOf(1, 1, 1);
    ASSERT_TRUE(v.Valid);
    EXPECT_NEAR(v.ZoomBottom, 3 - 3 - 1, 1e-6);
    EXPECT_DOUBLE_EQ(v.VerticalFactor, 0.8);
    // A large storey: 0.8 times its larger size.
    model::BuildingClass.StoreyExtents[1] = {0, 0, 40, 25};
    EXPECT_DOUBLE_EQ(virmon::MemberFeaViewOf(1, 1, 1).Radius, 32);
}

TEST_F(MemberFeaViewTest, OutsideTheTablesNoViewIsBuilt) {
    model::Model.BeamTable[1].Number = 10001;  // storey 100
    EXPECT_FALSE(virmon::MemberFeaViewOf(1, 1, 1).Valid);
    model::Model.BeamTable[1].Number = 101;
    EXPECT_FALSE(virmon::MemberFeaViewOf(1, 0, 1).Valid);
    EXPECT_FALSE(virmon::MemberFeaViewOf(1, 1, 30002).Valid);
}

}  // namespace
