#include "plan_fixture.h"
#include "virmon/plan/plan_passes.h"

namespace virmon {
namespace {

using namespace plantest;

class BeamPassTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(40, 1, 1);
    }
    bool Listed(int beam) {
        for (int k = 1; k <= PlanBeamList.Count; ++k)
            if (PlanBeamList.Beam[k] == beam) return true;
        return false;
    }
};

TEST_F(BeamPassTest, ABeamOfAnotherStoreyIsListedWhenItsDepthSpansTheLevel) {
    Model.StoreyTable[3].Level = 6;
    Model.StoreyTable[4].Level = 9;
    Model.StoreyCount = 4;
    SetBeam(1, 3, 2001, 1001, 1002, 30, 60);
    Model.BeamTable[1].StartLevel = Model.BeamTable[1].EndLevel = 330;  // top 0.3 m above storey 4
    SetBeam(2, 3, 2002, 1001, 1002, 30, 60);
    Model.BeamTable[2].StartLevel = Model.BeamTable[2].EndLevel = 305;  // top 0.05 m above it
    BuildBeamList(4);
    EXPECT_TRUE(Listed(1));
    EXPECT_FALSE(Listed(2));
}

TEST_F(BeamPassTest, DeeperBeamsComeLaterAndACurveLowersTheKey) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 60);
    SetBeam(2, 1, 2002, 1001, 1002, 30, 50);
    SetBeam(3, 1, 1001, 2001, 2002, 30, 60);
    Model.BeamTable[3].V16 = 300;
    SetBeam(4, 1, 1002, 0, 2002, 30, 40);  // an end axis missing: not listed
    BuildBeamList(1);
    ASSERT_EQ(PlanBeamList.Count, 3);
    EXPECT_EQ(PlanBeamList.Beam[1], 2);
    EXPECT_EQ(PlanBeamList.Key[2], 57);
    EXPECT_EQ(PlanBeamList.Beam[2], 3);
    EXPECT_EQ(PlanBeamList.Beam[3], 1);
}

TEST_F(BeamPassTest, OpeningsOfABeamAreItsOwnAndLabelledAboveFiftyPixelsPerMetre) {
    SetBeam(1, 1, 2001, 1001, 1002, 40, 60);
    SetBeam(2, 1, 2002, 1001, 1002, 40, 60);
    model::OpeningEntry& o = Model.OpeningTable[1];
    o.V1 = 2;    // beam 2
    o.V2 = 1;    // in a beam
    o.V3 = 100;
    o.V4 = 120;
    o.V6 = 60;
    for (const double scale : {50.0, 50.01}) {
        ClearDeferredLabels();
        SetView(scale, 1, 1);
        DrawBeamDetails(1);
        EXPECT_EQ(PlanView.DeferredLabelCount, 0);
        DrawBeamDetails(2);
        EXPECT_EQ(PlanView.DeferredLabelCount, scale > 50 ? 1 : 0) << scale;
    }
    EXPECT_EQ(PlanView.DeferredLabels[1].Text, "60/120");
}

TEST_F(BeamPassTest, AMasonryPanelAmongTheFurtherLineMembersTakesItsKindTwoOpenings) {
    SetBeam(1, 1, 2001, 1001, 1002, 40, 60);
    SetBeam(2, 1, 2002, 1001, 1002, 40, 60);
    Model.BeamCount = 1;  // entry 2 is a further line member
    Model.BeamTable[2].V15 = 1;
    Model.BeamTable[2].ProfileNumber = 1;  // a further line member with a profile reaches its openings
    Model.MaterialTable[0].SteelClass = 6;  // masonry
    model::OpeningEntry& o = Model.OpeningTable[1];
    o.V1 = 2 - 1 + 27000;
    o.V2 = 2;
    o.V3 = 100;
    o.V4 = 120;
    o.V6 = 60;
    SetView(60, 1, 1);
    DrawBeamDetails(2);
    EXPECT_EQ(PlanView.DeferredLabelCount, 1);
    o.V2 = 1;  // the same host number as an opening of a beam: not this member's
    ClearDeferredLabels();
    DrawBeamDetails(2);
    EXPECT_EQ(PlanView.DeferredLabelCount, 0);
}

TEST_F(BeamPassTest, EdgeWallColourOnlyInEdgeWallMode) {
    SetBeam(1, 1, 2001, 1001, 1002, 40, 60);
    Model.BeamTable[1].V15 = 2;
    PlanMembers.Beams[1].EdgeWallMark = 1;
    BuildBeamList(1);
    const int x = static_cast<int>(ToPixelX(2.5)), y = static_cast<int>(ToPixelY(0.1));
    DrawPlanBeams();
    const gui::Color ordinary = plan.GetPixel(x, y);
    common::MemberLabels.EdgeWallMode = 1;
    DrawPlanBeams();
    EXPECT_NE(plan.GetPixel(x, y), ordinary);
    EXPECT_EQ(plan.GetPixel(x, y), gui::QBColor(10));
}

TEST_F(BeamPassTest, ACurvedSteelBeamMovesItsBandByTheMiddleOfItsProfileEdges) {
    // A channel laid with its back on the axis (edges 0 and 150 mm) moves a
    // centred 30 cm band by 75 mm to side B: the band of a centred profile
    // with a 225 mm face offset.
    auto& profiles = common::SteelProfiles.SteelProfileTable;
    profiles[1].XMin = -75;
    profiles[1].XMax = 75;
    profiles[2].XMin = 0;
    profiles[2].XMax = 150;
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    model::BeamEntry& e = Model.BeamTable[1];
    e.V16 = 500;  // bulge, mm
    plan.AttachRecorder(&rec);
    auto band = [&](int profile, int offset) {
        rec.Clear();
        e.ProfileNumber = static_cast<std::int16_t>(profile);
        e.FaceOffset = static_cast<std::int16_t>(offset);
        BuildBeamList(1);
        DrawPlanBeams();
        const auto polygons = rec.OfKind(gui::DrawKind::Polygon);
        return polygons.empty() ? std::vector<double>{} : polygons.front().coords;
    };
    const std::vector<double> moved = band(2, 0);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved, band(1, 225));
    EXPECT_NE(moved, band(1, 0));
}

}  // namespace
}  // namespace virmon
