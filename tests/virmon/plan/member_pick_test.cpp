/*
 * Exercises picking at two levels: first the bare geometry checks on coordinates in metres, then
 * the whole search through ShowMemberUnderCursor on a small model. In the second part a test
 * writes members into the global tables, and Pick turns a plan point into pixels with the view set
 * last. The search answers with a kind, a number and a label, and leaves results in shared state
 * such as MainState too. Several members often share the picked point, so the kind returned shows
 * which one takes precedence.
 */
#include "plan_fixture.h"
#include "virmon/plan/plan_geometry.h"

namespace virmon {
namespace {

using namespace plantest;

TEST(BandTest, EndsAndSides) {
    struct Case {
        double x, y;
        bool along;
        double d;
    } cases[] = {
        {5.01, 0, false, 0},      // on the line 1 cm beyond P2
        {5, 0, false, 0},         // exactly at P2
        {5, 0.3, false, 0.3},     // on the perpendicular through P2
        {4.999, 0.1, true, 0.1},  // foot 1 mm inside
        {2, -0.2, true, 0.2},
    };
    // Along() needs the foot of the perpendicular inside the chord, while d is measured to the
    // endless line: (5.01, 0) gives d = 0 yet is not along, so d alone does not tell a hit.
    for (const Case& c : cases) {
        const BandMeasure m = BandTest(0, 0, 5, 0, c.x, c.y);
        EXPECT_EQ(m.Along(), c.along) << c.x << " " << c.y;
        EXPECT_NEAR(m.d, c.d, 1e-9);
    }
    // Without length the chord has no direction, so even its own point gets the large distance
    // 1000.
    EXPECT_EQ(BandTest(1, 1, 1, 1, 1, 1).d, 1000);
}

TEST(TwoCrossingTest, FiveCentimetresBeyondTheChordCount) {
    const PlanPointD square[5] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    EXPECT_TRUE(TwoCrossingInside(square, 1, 1));
    // The vertical at x = 1 crosses at y = 0 and 2. For y = 2.04 the distances add up to 2.04 +
    // 0.04 = 2.08, within 2 + 0.1; for 2.06 they give 2.12 and miss.
    EXPECT_TRUE(TwoCrossingInside(square, 1, 2.04));
    EXPECT_FALSE(TwoCrossingInside(square, 1, 2.06));
    EXPECT_FALSE(TwoCrossingInside(square, 3, 1));
}

TEST(ColumnOutlineTest, OnAVertexOnlyWholePairsOfSortedCrossingsCount) {
    // A U-shaped outline; the vertical x = 1 runs through the notch's corner
    // and crosses the outline at y = 0, 1 and 3.
    const PlanPointD u[9] = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 0}};
    EXPECT_TRUE(ColumnOutlineInside(u, 1, 0.5));
    // The sorted crossings 0, 1 and 3 give one pair, 0 to 1, which holds 0.5; the 3 is left
    // without a partner, so y = 2 is outside.
    EXPECT_FALSE(ColumnOutlineInside(u, 1, 2));
    EXPECT_TRUE(ColumnOutlineInside(u, 0.5, 2));
    EXPECT_FALSE(ColumnOutlineInside(u, 1.5, 2));
}

TEST(ArcBandTest, OnlyTheApexSideOfTheCircleCounts) {
    // Chord (0, 0)-(4, 0), rise 1: centre (2, -1.5), radius 2.5, apex (2, 1).
    EXPECT_TRUE(ArcBandHit(0, 0, 4, 0, 1, 0.1, 2, 1));
    EXPECT_TRUE(ArcBandHit(0, 0, 4, 0, 1, 0.1, 2, 1.09));
    // This point is 2.7 from the centre, 0.2 off the radius and beyond the band of 0.1; y = 1.09
    // was only 0.09 off.
    EXPECT_FALSE(ArcBandHit(0, 0, 4, 0, 1, 0.1, 2, 1.2));
    EXPECT_FALSE(ArcBandHit(0, 0, 4, 0, 1, 0.1, 2, -4));  // on the circle, far side
    EXPECT_TRUE(ArcBandHit(0, 0, 4, 0, -1, 0.1, 2, -1));
    EXPECT_FALSE(ArcBandHit(0, 0, 0, 0, 1, 0.1, 0, 0));
}

class MemberPickTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 10);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(20, 2, 2);  // plan (0, 0) at pixel (40, 40)
    }
    // Picks at a plan point.
    int Pick(double x, double y, int* number = nullptr, std::string* text = nullptr) {
        std::int32_t kind = 0, n = 0;
        std::string t = "unchanged";
        ShowMemberUnderCursor(kind, n, static_cast<float>(ToPixelX(x)), static_cast<float>(ToPixelY(y)), t);
        if (number) *number = n;
        if (text) *text = t;
        return kind;
    }
};

TEST_F(MemberPickTest, NoPlanNoMember) {
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    SetView(0, 0, 0);
    std::int32_t kind = 7, number = 7;
    std::string text = "kept";
    ShowMemberUnderCursor(kind, number, 100, 100, text);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
}

TEST_F(MemberPickTest, TheEdgeStripOfTwentyFivePixelsPicksNoMember) {
    SetView(20, 0, 0);
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    std::int32_t kind = 0, number = 0;
    std::string text;
    // At 20 px/m without offset, pixels 24 and 25 are x = 1.2 and 1.25 m, both on the slab, so the
    // strip alone decides.
    ShowMemberUnderCursor(kind, number, 24, 40, text);
    EXPECT_EQ(kind, 0);
    ShowMemberUnderCursor(kind, number, 25, 40, text);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(text, "D101");
    EXPECT_EQ(PlanView.LastCommandIndex, 0);
}

TEST_F(MemberPickTest, ColumnsBeforeBeamsBeforeSlabs) {
    SetNode(1, 2, 1);
    SetColumn(1, 1, 1, 40);
    SetBeam(1, 1, 2001, 1001, 1003, 30, 50);
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    int n = 0;
    std::string text;
    // Column (kind 3) and beam (kind 2) overlap here; at (2, 0.1) the beam overlaps the slab (kind
    // 1).
    EXPECT_EQ(Pick(5.1, 0.1, &n, &text), 3);
    EXPECT_EQ(text, "S101");
    EXPECT_EQ(PlanView.CurrentColumnNode, 1);
    EXPECT_EQ(Pick(2, 0.1, &n, &text), 2);
    EXPECT_EQ(text, "K101");
    EXPECT_EQ(Pick(2, 2, &n, &text), 1);
    EXPECT_EQ(MainState.CurrentMemberKind, 1);
    EXPECT_EQ(Pick(20, 2), 0);
    // A miss resets the shared state too, or the slab picked before would still count as current.
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    EXPECT_EQ(MainState.CurrentMemberNumber, 0);
}

TEST_F(MemberPickTest, ASmallCircularColumnIsHitWithinThreePixels) {
    SetView(10, 2, 2);
    SetNode(1, 2, 2);
    Model.NodeTable[1].Kind = 2;
    SetColumn(1, 1, 1, 20);
    // The radius of 10 cm is 1 px at this scale; 0.25 m is 2.5 px from the centre, 0.35 m is 3.5
    // px.
    EXPECT_EQ(Pick(5.25, 4), 3);
    EXPECT_EQ(PlanView.CurrentColumnNode, 2);
    EXPECT_EQ(Pick(5.35, 4), 0);
}

TEST_F(MemberPickTest, TwoOverlappingBeamsAreBothNamed) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    SetBeam(2, 1, 2001, 1001, 1003, 30, 50);
    int n = 0;
    std::string text;
    EXPECT_EQ(Pick(2, 0.05, &n, &text), 2);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(common::MemberLabels.SecondMemberNumber, 2);
    EXPECT_EQ(text, "K101 \r  K102");
}

TEST_F(MemberPickTest, AFurtherLineMemberIsLabelledM) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    Model.BeamCount = 0;  // entry 1 is a further line member
    std::string text;
    EXPECT_EQ(Pick(2, 0, nullptr, &text), 2);
    EXPECT_EQ(text, "M101");
}

TEST_F(MemberPickTest, APanelReachesPastItsEndByItsExtension) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    Model.BeamTable[1].V38 = 300;
    // The point lies 0.25 m past the beam's end at x = 5; the same V38 reaches it only once V15
    // marks the entry as a panel.
    EXPECT_EQ(Pick(5.25, 0), 0);
    Model.BeamTable[1].V15 = 1;
    EXPECT_EQ(Pick(5.25, 0), 2);
}

TEST_F(MemberPickTest, PickModesRestrictTheKinds) {
    SetNode(1, 2, 1);
    SetColumn(1, 1, 1, 40);
    SetBeam(1, 1, 2001, 1001, 1003, 30, 50);
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    PlanView.PlanPickMode = 5;
    EXPECT_EQ(Pick(2, 2), 0);     // no slab
    EXPECT_EQ(Pick(5.1, 0.1), 2); // the beam under the column
    PlanView.PlanPickMode = 6;
    // The slab lies under this point as well, so the 0 shows that mode 6 passes over slabs too.
    EXPECT_EQ(Pick(2, 0.1), 0);   // no beam
    EXPECT_EQ(Pick(5.1, 0.1), 3);
}

TEST_F(MemberPickTest, AWallWithoutInfillHidesLaterWallsButNotTheSlab) {
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    for (int w = 1; w <= 2; ++w) {
        model::WallEntry& e = Model.WallTable[w];
        e.V1 = 1;
        e.V6 = 1001;
        e.V7 = 2001;
        e.V8 = 2002;
        e.V4 = 20;
    }
    Model.WallTable[2].V13 = 5;  // the second has an infill analysis
    std::string text;
    // Both walls lie on the same line, yet wall 1 with its V13 still 0 keeps wall 2 from being
    // reported, and the slab answers.
    EXPECT_EQ(Pick(0.05, 2, nullptr, &text), 1);
    Model.WallTable[1].V13 = 3;
    EXPECT_EQ(Pick(0.05, 2, nullptr, &text), 14);
    EXPECT_EQ(text, "W1");
}

TEST_F(MemberPickTest, SlabsPastTheTenThousandthArePicked) {
    for (int s = 1; s <= 10500; ++s) SetSlab(s, 200 + 1, 1001, 1002, 2001, 2002);  // storey 2
    // Only this last entry is on the shown storey (101 / 100 = 1, the others 201 / 100 = 2), so a
    // search ending early finds nothing.
    SetSlab(10500, 101, 1001, 1002, 2001, 2002);
    int n = 0;
    EXPECT_EQ(Pick(2, 2, &n), 1);
    EXPECT_EQ(n, 10500);
}

TEST_F(MemberPickTest, AxesInTheStripsForTheFrameAndSymmetryModes) {
    common::Axes.XAxisTable[2].AxisLabel = "C";
    PlanView.PlanPickMode = 3;
    std::int32_t kind = 0, number = 0;
    std::string text;
    // Axis 2 of the first family (x = 5 m at pixel 140) in the bottom strip.
    ShowMemberUnderCursor(kind, number, 140, 285, text);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(text, "2x / C");
    // A corner square picks nothing.
    ShowMemberUnderCursor(kind, number, 20, 20, text);
    EXPECT_EQ(kind, 0);
    // Symmetry mode: only the symmetry axis.
    PlanView.PlanPickMode = 4;
    Model.Symmetry1 = 3;
    ShowMemberUnderCursor(kind, number, 140, 10, text);
    EXPECT_EQ(kind, 0);
    Model.Symmetry1 = 2;
    ShowMemberUnderCursor(kind, number, 140, 10, text);
    EXPECT_EQ(kind, 5);
}

TEST_F(MemberPickTest, InTheFrameModeABeamStandsForItsAxis) {
    SetBeam(1, 1, 2002, 1001, 1002, 30, 50);
    PlanView.PlanPickMode = 3;
    int n = 0;
    std::string text;
    EXPECT_EQ(Pick(2, 4, &n, &text), 4);
    // The number is the axis's place in its family (2002 gives 2), not the beam's table index 1.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(text, "2y / ");
}

TEST_F(MemberPickTest, TheFoundationPlanAsksItsOwnSearch) {
    Model.CurrentStorey = -1;
    EXPECT_EQ(Pick(2, 2), 0);
    FoundationPlan.Pick = [](double, double, std::int32_t& kind, std::int32_t& number, std::string& text) {
        kind = 15;
        number = 7;
        text = "PILE 7";
        return true;
    };
    int n = 0;
    EXPECT_EQ(Pick(2, 2, &n), 15);
    EXPECT_EQ(n, 7);
}

}  // namespace
}  // namespace virmon
