#include <algorithm>
#include <set>

#include "common/helpers/steel_lines.h"
#include "plan_fixture.h"
#include "virmon/plan/plan_passes.h"

namespace virmon {
namespace {

using namespace plantest;

constexpr gui::Color TrussFill = gui::RGB(154, 192, 173);
constexpr gui::Color TrussHighlight = gui::RGB(244, 244, 147);
constexpr gui::Color TrussOuter = gui::RGB(196, 245, 220);
constexpr gui::Color PurlinHighlight = gui::RGB(164, 244, 147);
constexpr gui::Color OpeningFill = gui::RGB(235, 165, 94);
// Pens of the cover's polygons below 30 px/m (the polygons are recorded by pen).
constexpr gui::Color PurlinPen = gui::RGB(255, 255, 255);
constexpr gui::Color BracingPen = gui::RGB(111, 206, 15);
constexpr gui::Color OpeningPen = gui::RGB(102, 102, 102);

common::SteelProfileRecord Profile(const char* name, int kind, int h, int b, float tw, float tf) {
    common::SteelProfileRecord p;
    p.ProfileName = name;
    p.ProfileKind = static_cast<std::int16_t>(kind);
    p.ProfileDepth = static_cast<std::int16_t>(h);
    p.ProfileWidth = static_cast<std::int16_t>(b);
    p.WebThickness = tw;
    p.FlangeThickness = tf;
    return p;
}

class SteelPassTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        common::PlanLines = common::PlanLineState{};
        auto& s = common::SteelProfiles;
        s.SteelProfileTable[1] = Profile("HE 200 A", 1, 190, 200, 6.5f, 10);
        s.SteelProfileTable[2] = Profile("IPE 160", 1, 160, 82, 5, 7.4f);
        s.SteelProfileTable[3] = Profile("UPN 80", 2, 80, 45, 6, 8);
        s.SteelProfileCount = 3;
        SetView(20, 1, 1);
    }

    // A truss of storey 1 along (x1, y) - (x2, y) with one member.
    model::SteelFrameSection& AddTruss(int t, int storey, double x1, double x2, double y) {
        Model.SteelFrameCount = std::max(Model.SteelFrameCount, t);
        model::SteelFrameEntry& e = Model.SteelFrameTable[t];
        e.Name = "T" + std::to_string(t);
        e.StoreyIndex = static_cast<std::int16_t>(storey);
        e.V23 = static_cast<float>(x1);
        e.V24 = static_cast<float>(y);
        e.LevelValue = 3;
        e.V26 = static_cast<float>(x2);
        e.V27 = static_cast<float>(y);
        e.V28 = 3;
        e.SectionCount = 1;
        model::SteelFrameSection& m = e.Sections[1];
        m.TextB = "HE 200 A";
        m.V1 = 1;
        return m;
    }

    // A flat roof cover of storey 1 from (1, 1) to (11, 10), purlins of
    // profile 2 running along x.
    model::SteelShellEntry& AddRoof(int c) {
        Model.SteelShellCount = std::max(Model.SteelShellCount, c);
        model::SteelShellEntry& e = Model.SteelShellTable[c];
        e.StoreyIndex = 1;
        e.V3 = 2;
        e.V33 = 1, e.V34 = 1, e.LevelValue = 3;
        e.V36 = 11, e.V37 = 1, e.V38 = 3;
        e.V39 = 1, e.V40 = 10, e.V41 = 3;
        e.V42 = 11, e.V43 = 10, e.V44 = 3;
        return e;
    }

    gui::Color At(double x, double y) { return plan.GetPixel(static_cast<int>(x), static_cast<int>(y)); }

    // Middle y (pixels) of each polygon drawn with a pen colour, sorted.
    std::vector<double> PolygonMiddles(gui::Color pen) {
        std::vector<double> ys;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
            if (r.colour != pen) continue;
            double lo = 1e9, hi = -1e9;
            for (std::size_t k = 1; k < r.coords.size(); k += 2) {
                lo = std::min(lo, r.coords[k]);
                hi = std::max(hi, r.coords[k]);
            }
            ys.push_back((lo + hi) / 2);
        }
        std::sort(ys.begin(), ys.end());
        return ys;
    }
    std::size_t LinesOf(gui::Color c) {
        std::size_t n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) n += r.colour == c;
        return n;
    }
};

TEST_F(SteelPassTest, ATrussChordIsABandOfItsProfileCutShortAtBothEnds) {
    // Axis (2, 3) - (8, 3); the member from 0 to 4 m with 100 mm cuts runs
    // from 2.1 to 5.9 m: pixels 62 to 138 at 20 px/m, y = 80.
    model::SteelFrameSection& m = AddTruss(1, 1, 2, 8, 3);
    m.V13 = 4;
    m.V6 = m.V7 = 100;
    DrawPlanTrusses(1);
    EXPECT_EQ(At(100, 79), TrussFill);
    EXPECT_EQ(At(100, 78), TrussOuter);  // the flange edge, 100 mm off the axis
    EXPECT_EQ(At(100, 82), TrussOuter);
    EXPECT_EQ(At(60, 79), gui::Color{0});
    EXPECT_EQ(At(64, 79), TrussFill);
    EXPECT_EQ(At(136, 79), TrussFill);
    EXPECT_EQ(At(140, 79), gui::Color{0});
    const PlanSteelValues& box = PlanMembers.Trusses[1];
    EXPECT_EQ(box.ExtentSet, 1);
    EXPECT_FLOAT_EQ(box.MinX, 1.5f);
    EXPECT_FLOAT_EQ(box.MaxX, 8.5f);
    EXPECT_FLOAT_EQ(box.MinY, 2.5f);
    EXPECT_FLOAT_EQ(box.MaxY, 3.5f);
}

TEST_F(SteelPassTest, HighlightOtherStoreysOtherKindsAndTheName) {
    model::SteelFrameSection& m = AddTruss(1, 1, 2, 8, 3);
    m.V13 = 4;
    AddTruss(2, 2, 2, 8, 8).V13 = 4;   // another storey: neither drawn nor boxed
    PlanMembers.Trusses[1].Highlight = 1;
    plan.AttachRecorder(&rec);
    DrawPlanTrusses(1);
    EXPECT_EQ(At(100, 79), TrussHighlight);
    EXPECT_EQ(At(100, 179), gui::Color{0});
    EXPECT_EQ(PlanMembers.Trusses[2].ExtentSet, 0);
    // The name, written twice (its halo, then the text).
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"T1", "T1"}));
    // A diagonal (kind 2) is not on the plan.
    plan.Cls();
    rec.Clear();
    m.V1 = 2;
    DrawPlanTrusses(1);
    EXPECT_EQ(At(100, 79), gui::Color{0});
    EXPECT_TRUE(rec.Texts().empty());
    EXPECT_EQ(PlanMembers.Trusses[1].ExtentSet, 1);
}

TEST_F(SteelPassTest, AChordOfAnUnknownProfileDrawsNoBand) {
    // No profile lines: the band would otherwise run 10 m to each side.
    model::SteelFrameSection& m = AddTruss(1, 1, 2, 8, 3);
    m.V13 = 4;
    m.TextB = "NONE";
    plan.AttachRecorder(&rec);
    DrawPlanTrusses(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    EXPECT_TRUE(rec.Texts().empty());
}

TEST_F(SteelPassTest, ABuiltUpChordShowsTheGapAlongItsAxisWiderAtLargeScales) {
    auto& s = common::SteelProfiles;
    common::ProfileGroupRecord& g = s.ProfileGroupTable[1];
    g.GroupName = "2HE200A";
    g.PartName[1] = "HE 200 A";
    g.PartDx[1] = -150;
    g.PartName[2] = "HE 200 A";
    g.PartDx[2] = 150;
    s.ProfileGroupCount = 1;
    model::SteelFrameSection& m = AddTruss(1, 1, 0.5, 1.5, 0.5);
    m.TextB = "2HE200A";
    m.V13 = 1;
    plan.AttachRecorder(&rec);
    for (const auto& [scale, width] : {std::pair{100.0, 1}, std::pair{250.0, 2}}) {
        rec.Clear();
        SetView(scale, 0, 0);
        DrawPlanTrusses(1);
        int gaps = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.colour == plan.BackColor() && r.width == width) ++gaps;
        EXPECT_GE(gaps, 1) << scale << "\n" << rec.Dump();
        // The band spans both parts: 250 mm each side of the axis.
        ASSERT_EQ(rec.Count(gui::DrawKind::Polygon), 1u);
        const gui::DrawRecord band = rec.OfKind(gui::DrawKind::Polygon)[0];
        double lo = 1e9, hi = -1e9;
        for (std::size_t k = 1; k < band.coords.size(); k += 2) {
            lo = std::min(lo, band.coords[k]);
            hi = std::max(hi, band.coords[k]);
        }
        EXPECT_NEAR(hi - lo, 0.5 * scale, 1.0) << scale;
    }
}

TEST_F(SteelPassTest, PurlinRowsFromStoredOrEvenlySpacedPositions) {
    // Row length 9 m; five rows at 0, 2.25, 4.5, 6.75 and 9 m up the slope.
    model::SteelShellEntry& e = AddRoof(1);
    e.ValueCount = 5;
    plan.AttachRecorder(&rec);
    DrawPlanCovers(1);
    const std::vector<double> five = {40, 85, 130, 175, 220};
    const std::vector<double> got = PolygonMiddles(PurlinPen);
    ASSERT_EQ(got.size(), five.size()) << rec.Dump();
    for (std::size_t k = 0; k < five.size(); ++k) EXPECT_NEAR(got[k], five[k], 1.0);
    // A stored position is kept; the rows after it share what is left.
    rec.Clear();
    e.Values[2] = 1;
    DrawPlanCovers(1);
    const std::vector<double> kept = PolygonMiddles(PurlinPen);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_NEAR(kept[1], 60, 1.0);
    EXPECT_NEAR(kept[2], 105, 1.0);  // 1 + 2.25
}

TEST_F(SteelPassTest, ARowCountOfZeroFillsPositionsFromTheSpacingButDrawsNoRows) {
    // Spacing 0 means 2 m: nearest(9 / 2) + 1 = 5 row positions, 0, 2.25,
    // 4.5, 6.75 and 9 m; the drawing runs over the stored count, 0: no
    // purlin and no sag rod. A bracing bay ending at row 5 still reaches
    // 9 m: its diagonals span y 40 .. 220 px, middle 130.
    model::SteelShellEntry& e = AddRoof(1);
    e.V10 = 1;  // one sag rod line
    e.RowCountC = 1;
    e.RowsC[1].V1 = 3;
    e.RowsC[1].V2 = 5;
    plan.AttachRecorder(&rec);
    DrawPlanCovers(1);
    EXPECT_EQ(PolygonMiddles(PurlinPen).size(), 0u);
    EXPECT_EQ(LinesOf(gui::QBColor(7)), 0u);
    const std::vector<double> bay = PolygonMiddles(BracingPen);
    ASSERT_EQ(bay.size(), 2u) << rec.Dump();
    EXPECT_NEAR(bay[0], 130, 3.0);
    EXPECT_NEAR(bay[1], 130, 3.0);
    e.RowCountC = 0;
    // The defaults stay in the drawing's copy.
    EXPECT_EQ(e.ValueCount, 0);
    EXPECT_EQ(e.V2, 0.0f);
    for (int r = 1; r <= 80; ++r) EXPECT_EQ(e.Values[r], 0.0f) << r;
    const PlanSteelValues& box = PlanMembers.Covers[1];
    EXPECT_EQ(box.ExtentSet, 1);
    EXPECT_FLOAT_EQ(box.MinX, 0.5f);
    EXPECT_FLOAT_EQ(box.MaxX, 11.5f);
    EXPECT_FLOAT_EQ(box.MinY, 0.5f);
    EXPECT_FLOAT_EQ(box.MaxY, 10.5f);
}

TEST_F(SteelPassTest, ACoverHasRowPositionsUpToTheHundredth) {
    // Spacing 0.1 m over 9 m: nearest(90) + 1 = 91 rows, evenly spaced from
    // 0 to 9 m (0.1 m apart). A bay from row 1 to row 91 spans y 40 .. 220
    // px (middle 130); row 91 lies past the 80 positions the project keeps.
    model::SteelShellEntry& e = AddRoof(1);
    e.V2 = 0.1f;
    e.RowCountC = 1;
    e.RowsC[1].V1 = 3;
    e.RowsC[1].V2 = 91;
    plan.AttachRecorder(&rec);
    DrawPlanCovers(1);
    const std::vector<double> bay = PolygonMiddles(BracingPen);
    ASSERT_EQ(bay.size(), 2u) << rec.Dump();
    EXPECT_NEAR(bay[0], 130, 3.0);
    // A bay ending at row 60 ends at 59 x 0.1 = 5.9 m: y 40 .. 158, middle 99.
    rec.Clear();
    e.RowsC[1].V2 = 60;
    DrawPlanCovers(1);
    const std::vector<double> short60 = PolygonMiddles(BracingPen);
    ASSERT_EQ(short60.size(), 2u);
    EXPECT_NEAR(short60[0], 99, 3.0);
    // Past the hundredth row there is no position: the bay is not drawn.
    rec.Clear();
    e.RowsC[1].V2 = 101;
    DrawPlanCovers(1);
    EXPECT_EQ(PolygonMiddles(BracingPen).size(), 0u);
}

TEST_F(SteelPassTest, SagRodsByTheNumberOfLines) {
    model::SteelShellEntry& e = AddRoof(1);
    e.ValueCount = 5;
    plan.AttachRecorder(&rec);
    struct Case {
        int lines;
        std::size_t rods;
    } cases[] = {{0, 0}, {1, 4 + 1}, {2, 4 + 4}};
    for (const Case& c : cases) {
        rec.Clear();
        e.V10 = static_cast<std::int16_t>(c.lines);
        DrawPlanCovers(1);
        // At 20 px/m a rod is one line in palette colour 7, without its halo.
        EXPECT_EQ(LinesOf(gui::QBColor(7)), c.rods) << c.lines;
    }
}

TEST_F(SteelPassTest, BracingBaysAndOpeningsOfARoofCover) {
    model::SteelShellEntry& e = AddRoof(1);
    e.ValueCount = 5;
    e.RowCountC = 2;
    e.RowsC[1].V1 = 3;
    e.RowsC[1].V2 = 3;
    e.RowsC[2].V1 = 3;
    e.RowsC[2].V2 = 5;
    e.RowCountD = 1;
    e.RowsD[1].PointCount = 4;
    e.RowsD[1].Points[1] = {4, 4};
    e.RowsD[1].Points[2] = {6, 4};
    e.RowsD[1].Points[3] = {6, 5};
    e.RowsD[1].Points[4] = {4, 5};
    plan.AttachRecorder(&rec);
    DrawPlanCovers(1);
    // Two diagonals per bay.
    EXPECT_EQ(PolygonMiddles(BracingPen).size(), 4u) << rec.Dump();
    // The first bay spans rows 1 to 3 (0 to 4.5 m), the second 3 to 5.
    const std::vector<double> bays = PolygonMiddles(BracingPen);
    EXPECT_NEAR(bays[0], (40 + 130) / 2.0, 3.0);
    EXPECT_NEAR(bays[3], (130 + 220) / 2.0, 3.0);
    // The opening at u 4..6, v 4..5 from corner 1: pixels x 120..160, y 120..140.
    EXPECT_EQ(At(140, 125), OpeningFill);
    // A wall cladding of the same record draws its one girt band only.
    rec.Clear();
    e.V9 = 1;
    e.V10 = 2;
    e.V41 = e.V44 = 6;
    e.V40 = e.V43 = 1;  // vertical: corner 3 above corner 1
    DrawPlanCovers(1);
    EXPECT_EQ(PolygonMiddles(BracingPen).size(), 0u);
    EXPECT_EQ(PolygonMiddles(OpeningPen).size(), 0u);
    EXPECT_EQ(LinesOf(gui::QBColor(7)), 0u);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 1u) << rec.Dump();
}

TEST_F(SteelPassTest, AWallCladdingIsDrawnOnTheStoreyItsHeightReaches) {
    // Storey levels 0, 3, 6, 9. Corner 1 at 3.2 m, corner 3 at 6.0 m: on the
    // plan of the storey at 6.0 (3.2 > 3.0, 6.0 < 7.5), not on the one at
    // 3.0 (6.0 is not below 4.5).
    model::SteelShellEntry& e = AddRoof(1);
    e.StoreyIndex = 3;
    e.V9 = 1;
    e.V40 = e.V43 = 1;
    e.LevelValue = e.V38 = 3.2f;
    e.V41 = e.V44 = 6.0f;
    plan.AttachRecorder(&rec);
    DrawPlanCovers(2);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 1u);
    EXPECT_EQ(PlanMembers.Covers[1].ExtentSet, 1);
    rec.Clear();
    PlanMembers = PlanMemberValueState{};
    DrawPlanCovers(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    EXPECT_EQ(PlanMembers.Covers[1].ExtentSet, 0);
    // A roof cover is drawn on its own storey only.
    e.V9 = 0;
    DrawPlanCovers(2);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
}

TEST_F(SteelPassTest, AHighlightedCoverFillsItsPurlinsInTheHighlightColour) {
    model::SteelShellEntry& e = AddRoof(1);
    e.V33 = 0.5f, e.V34 = 0.5f;
    e.V36 = 3.5f, e.V37 = 0.5f;
    e.V39 = 0.5f, e.V40 = 2.5f;
    e.V42 = 3.5f, e.V43 = 2.5f;
    e.ValueCount = 2;
    SetView(100, 0, 0);  // row 1 at y = 0.5 m: pixel 50, the band 4 px each side
    DrawPlanCovers(1);
    const gui::Color plain = At(200, 53);
    EXPECT_NE(plain, gui::Color{0});
    EXPECT_NE(plain, PurlinHighlight);
    PlanMembers.Covers[1].Highlight = 1;
    DrawPlanCovers(1);
    EXPECT_EQ(At(200, 53), PurlinHighlight);
}

TEST_F(SteelPassTest, DamagedCountsStayWithinTheTables) {
    model::SteelFrameSection& m = AddTruss(1, 1, 2, 8, 3);
    m.V13 = 4;
    Model.SteelFrameTable[1].SectionCount = 30000;
    Model.SteelFrameCount = 90000;
    model::SteelShellEntry& e = AddRoof(1);
    e.ValueCount = 32000;
    e.RowCountC = 300;
    e.RowCountD = -4;
    e.RowsC[1].V2 = 1e9f;
    e.V3 = -7;
    e.RowsD[1].PointCount = 400;
    Model.SteelShellCount = 70000;
    DrawPlanTrusses(1);
    DrawPlanCovers(1);
    EXPECT_EQ(PlanMembers.Covers[1].ExtentSet, 1);
}

}  // namespace
}  // namespace virmon
