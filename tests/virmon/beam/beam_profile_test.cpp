// The beam line profile and its drawing primitives, the moment sketch of the
// beam sheet and the depth of beam ends resting on carrying beams.

#include <gtest/gtest.h>

#include "../sheets/sheet_fixture.h"
#include "virmon/beam/beam_end_support_depth.h"
#include "virmon/beam/beam_haunch_bars.h"
#include "virmon/beam/beam_line_bars.h"
#include "virmon/beam/beam_line_elevation.h"

#include <array>
#include <cmath>
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_moment_sketch.h"
#include "virmon/beam/beam_profile.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_steel_profile.h"
#include "virmon/design/beam_design.h"
#include "virmon/sheets/fill_brushes.h"

namespace {

using model::BeamRecord;
using model::Model;
using virmon::BeamLineProfile;

class BeamProfileTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        virmon::BeamDetail = virmon::BeamDetailState{};
        Model.BeamDivisor = 100;
        // Beams along y = 0 between the axes x = 0, 4, 10, 10 (a beam of no length), 13.
        const float xs[] = {0, 4, 10, 10, 13};
        for (int k = 1; k <= 5; ++k) sheettest::SetXAxis(k, 0, xs[k - 1]);
        for (int j = 1; j <= 4; ++j) {
            model::BeamEntry& e = Model.BeamTable[j];
            e.Number = 201, e.Width = 30, e.Depth = 50;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1000 + j);
            e.EndAxis = static_cast<std::int16_t>(1001 + j);
        }
    }
};

TEST_F(BeamProfileTest, LevelsAlongAStepAndASlope) {
    Model.BeamTable[1].StartLevel = Model.BeamTable[1].EndLevel = 0;
    Model.BeamTable[2].StartLevel = -30, Model.BeamTable[2].EndLevel = -90;  // a step, then a slope
    virmon::BuildBeamLineProfile(1, 2);
    const BeamLineProfile& p = virmon::BeamDetail.Profile;
    ASSERT_EQ(p.Count(), 2);
    EXPECT_DOUBLE_EQ(p.Stations[2], 10);
    const struct {
        double s, level;
    } cases[] = {{-2, 0}, {2, 0}, {4, 0}, {4.0001, 0.3}, {7, 0.6}, {10, 0.9}, {12, 1.1}};
    for (const auto& c : cases) EXPECT_NEAR(virmon::BeamLineLevel(c.s), c.level, 1e-4) << c.s;
}

TEST_F(BeamProfileTest, LongLinesFitAndBeamsOfNoLengthKeepTheirLevel) {
    for (int j = 21; j <= 45; ++j) {
        Model.BeamTable[j] = Model.BeamTable[1];
        Model.BeamTable[j].StartLevel = Model.BeamTable[j].EndLevel = static_cast<float>(-j);
    }
    virmon::BuildBeamLineProfile(21, 45);
    EXPECT_EQ(virmon::BeamDetail.Profile.Count(), 25);
    EXPECT_NEAR(virmon::BeamLineLevel(4 * 24 + 2), 0.45, 1e-9);
    Model.BeamTable[3].StartLevel = -10, Model.BeamTable[3].EndLevel = -20;
    virmon::BuildBeamLineProfile(3, 3);
    EXPECT_DOUBLE_EQ(virmon::BeamDetail.Profile.Stations[1], 0);
    EXPECT_NEAR(virmon::BeamLineLevel(0), 0.1, 1e-9);  // no division by the zero length
    virmon::BuildBeamLineProfile(3, 2);
    EXPECT_EQ(virmon::BeamDetail.Profile.Count(), 0);
    EXPECT_EQ(virmon::BeamLineLevel(1), 0);
}

TEST_F(BeamProfileTest, LineHelpersOfLevelAndUprightLines) {
    EXPECT_DOUBLE_EQ(virmon::LineXAtY(2, 0, 0, 4, 4), 2);
    EXPECT_DOUBLE_EQ(virmon::LineYAtX(1, 0, 0, 4, 2), 0.5);
    EXPECT_DOUBLE_EQ(virmon::LineXAtY(5, 3, 1, 3, 9), 3);  // upright
    EXPECT_DOUBLE_EQ(virmon::LineYAtX(5, 3, 1, 9, 1), 1);  // level
}

TEST_F(BeamProfileTest, PrimitivesFollowTheProfileOrIgnoreIt) {
    result.Resize(400, 300);
    Model.BeamTable[1].StartLevel = 0, Model.BeamTable[1].EndLevel = -40;  // slopes down 0.4 m over 4 m
    virmon::BuildBeamLineProfile(1, 1);
    virmon::BeamDetail.Scale = 20, virmon::BeamDetail.OriginX = 10, virmon::BeamDetail.OriginY = 50;
    resultRec.Clear();
    virmon::DrawElevationPolygon(0, 0, 4, 0.5, 2);  // a carrying beam's cut: a level rectangle
    const auto polys = resultRec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    const std::vector<double> rect = {10, 50, 10, 68, 90, 68, 90, 50};
    EXPECT_EQ(polys[0].coords, rect);
    resultRec.Clear();
    virmon::DrawProfileLine(0, 0.5, 2, 0.5, 1, 1, 0, 3);  // 0.5 m above level 0, whatever the profile
    const auto lines = resultRec.OfKind(gui::DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines.back().coords[1], 40);
    EXPECT_DOUBLE_EQ(lines.back().coords[3], 40);
    EXPECT_EQ(lines.back().width, 1);
}

TEST_F(BeamProfileTest, WithPatternBrushesEachKindIsFilledAndOutlinedInItsColour) {
    result.Resize(400, 300);
    virmon::BuildBeamLineProfile(1, 1);
    virmon::BeamDetail.Scale = 20, virmon::BeamDetail.OriginX = 10, virmon::BeamDetail.OriginY = 50;
    virmon::MakeFillBrushes();
    // kind, outline colour, corners
    const struct {
        int kind, outline, corners;
    } cases[] = {{1, 15, 4}, {2, 6, 4}, {3, 4, 4}, {4, 7, 3}, {5, 7, 3}, {6, 7, 4}};
    for (const auto& c : cases) {
        resultRec.Clear();
        virmon::DrawElevationPolygon(0, 0, 2, 0.5, c.kind);
        const auto fills = resultRec.OfKind(gui::DrawKind::Fill);
        const auto polys = resultRec.OfKind(gui::DrawKind::Polygon);
        ASSERT_EQ(fills.size(), 1u) << c.kind;
        ASSERT_EQ(polys.size(), 1u) << c.kind;
        EXPECT_EQ(polys[0].colour, gui::QBColor(c.outline)) << c.kind;
        EXPECT_EQ(polys[0].coords.size(), 2u * c.corners) << c.kind;
    }
    // The end haunch is the triangle of the start face's top, the end
    // face's top and bottom: P0, P3, P2.
    resultRec.Clear();
    virmon::DrawElevationPolygon(0, 0, 2, 0.5, 5);
    const std::vector<double> end = {10, 50, 50, 50, 50, 60};
    EXPECT_EQ(resultRec.OfKind(gui::DrawKind::Polygon)[0].coords, end);
    virmon::ForgetFillBrushes();
    // Without the brushes: solid fills, the column outlined in light red.
    resultRec.Clear();
    virmon::DrawElevationPolygon(0, 0, 2, 0.5, 3);
    EXPECT_TRUE(resultRec.OfKind(gui::DrawKind::Fill).empty());
    EXPECT_EQ(resultRec.OfKind(gui::DrawKind::Polygon)[0].colour, gui::QBColor(12));
    // The haunches stay triangles in light grey outlined white: the start
    // haunch P0 (10, 50), P1 (10, 60), P2 (50, 60); the end haunch P0, P3
    // (50, 50), P2.
    const struct {
        int kind;
        std::vector<double> corners;
    } haunches[] = {{4, {10, 50, 10, 60, 50, 60}}, {5, {10, 50, 50, 50, 50, 60}}};
    for (const auto& h : haunches) {
        resultRec.Clear();
        virmon::DrawElevationPolygon(0, 0, 2, 0.5, h.kind);
        const auto polys = resultRec.OfKind(gui::DrawKind::Polygon);
        ASSERT_EQ(polys.size(), 1u) << h.kind;
        EXPECT_EQ(polys[0].coords, h.corners) << h.kind;
        EXPECT_EQ(polys[0].colour, gui::QBColor(15)) << h.kind;
    }
}

TEST(MomentSketch, OrdinatesBySignsAndKinds) {
    BeamRecord r;
    auto sketch = [&] { return virmon::MomentSketchOf(r, 100, 400, 1.4, 1.6); };
    virmon::MomentSketch m = sketch();
    EXPECT_DOUBLE_EQ(m.k, 8000);  // nothing known: a flat line
    EXPECT_EQ(m.y, (std::array<int, 4>{295, 295, 295, 295}));
    EXPECT_EQ(m.x, (std::array<int, 4>{100, 200, 300, 400}));
    r.Set(BeamRecord::SpanMoment, 4.0f);
    EXPECT_DOUBLE_EQ(sketch().k, 25);  // min(8000, 100 / 4)
    // A continuous beam: both ends negative, half scale, one shared inner point.
    r.Set(BeamRecord::LeftMoment, 1, -5.0f);
    r.Set(BeamRecord::RightMoment, 1, 5.0f);
    m = sketch();
    EXPECT_DOUBLE_EQ(m.ML, -7);
    EXPECT_DOUBLE_EQ(m.MR, -7);
    EXPECT_EQ(m.yL, 295 + static_cast<int>(std::nearbyint(m.k / 2 * 7)));
    EXPECT_EQ(m.y[1], m.y[2]);
    // A cantilever mixes the end moments 3:1.
    r.Set(BeamRecord::EndCondition, std::int16_t{4});
    r.Set(BeamRecord::RightMoment, 1, 0.0f);
    m = sketch();
    EXPECT_EQ(m.y[1], static_cast<int>(std::nearbyint(295 - m.k / 2 * (3 * -7.0) / 4)));
    EXPECT_EQ(m.y[2], static_cast<int>(std::nearbyint(295 - m.k / 2 * (-7.0) / 4)));
}

class EndSupportDepthTest : public BeamProfileTest {
protected:
    void SetUp() override {
        BeamProfileTest::SetUp();
        // Beam 1 starts on beam 5, a 50 cm girder (its two carriers are the same entry).
        Model.BeamTable[5] = Model.BeamTable[1];
        f.Set(BeamRecord::StartCrossBeam1, std::int16_t{5});
        f.Set(BeamRecord::StartCrossBeam2, std::int16_t{5});
        f.Set(BeamRecord::LeftShear, 1, 3.0f);
    }
    int Run(double& left) {
        double right = 40;
        return virmon::BeamEndSupportDepth(1, 1, 1, f, l, left, right).HangerFlags;
    }
    BeamRecord f, l;
};

TEST_F(EndSupportDepthTest, OverlapWithTheCarrierLimitsTheDepthAndAsksForHangers) {
    const struct {
        float level;   // the beam's top against the girder's (cm)
        double depth;  // effective depth left
        int flags;
    } cases[] = {{0, 45, 0}, {-40, 10, 1}, {-37.5f, 12, 1}, {-37, 13, 0}, {-60, 10, 1}};
    for (const auto& c : cases) {
        Model.BeamTable[1].StartLevel = c.level;
        double left = 45;
        EXPECT_EQ(Run(left), c.flags) << c.level;
        EXPECT_DOUBLE_EQ(left, c.depth) << c.level;
    }
}

TEST_F(EndSupportDepthTest, ColumnsAndContinuingNeighboursAreNotExamined) {
    Model.BeamTable[1].StartLevel = -40;
    f.Set(BeamRecord::StartColumn, std::int16_t{3});
    double left = 45;
    EXPECT_EQ(Run(left), 0);
    EXPECT_EQ(left, 45);
    f.Set(BeamRecord::StartColumn, std::int16_t{0});
    f.Set(BeamRecord::PreviousSpan, std::int16_t{6});
    Model.BeamTable[6] = Model.BeamTable[1];
    Model.BeamTable[6].EndLevel = -40;  // at the same level: a continuation
    EXPECT_EQ(Run(left), 0);
    Model.BeamTable[6].EndLevel = 0;  // 40 cm off, more than half the depth: not one
    EXPECT_EQ(Run(left), 1);
}

}  // namespace

namespace {

TEST(SteelProfilePicture, ProfileIsCentredInItsBox) {
    virmon::ProfileFit f = virmon::FitSteelProfile(0, 20, 0, 40, 1000, 900);
    EXPECT_DOUBLE_EQ(f.s, 7.5);
    EXPECT_DOUBLE_EQ(f.ox, 185);
    EXPECT_DOUBLE_EQ(f.oy, 560);
    // An upright line of points: the height alone decides the scale.
    f = virmon::FitSteelProfile(5, 5, 0, 40, 1000, 900);
    EXPECT_DOUBLE_EQ(f.s, 7.5);
    EXPECT_DOUBLE_EQ(f.ox, 50 - 7.5 * 5 + 210);
}

}  // namespace

namespace {

class HaunchBarTest : public BeamProfileTest {};

TEST_F(HaunchBarTest, OwnStartHaunchBarRunsBackIntoTheSupportAndBendsUp) {
    Model.BeamTable[1].Depth = 60, Model.BeamTable[1].V9 = 30, Model.BeamTable[1].V10 = 100;
    const auto lines = virmon::HaunchBarLines(1, 0, 0.2, 0.2, -0.16, 5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].d2, 0.3, 1e-9);  // up the face to half the depth
    EXPECT_LT(lines[0].d1, 0.9);           // 4 cm inside the face
    EXPECT_NEAR(lines[1].s2, -0.14, 1e-9); // back to 6 cm inside the outer face
    EXPECT_GT(lines[1].d2, lines[1].d1);   // along the same slope, deeper
    EXPECT_NEAR(lines[2].s1, -0.14, 1e-9);
    EXPECT_NEAR(lines[2].d1, 0.3, 1e-9);   // bent up to half the depth
    EXPECT_DOUBLE_EQ(lines[2].d2, lines[1].d2);
}

TEST_F(HaunchBarTest, HaunchesOnBothSidesMeetUnderTheSupportAndLimitsCutThem) {
    for (int j : {1, 2}) Model.BeamTable[j].Depth = 60, Model.BeamTable[j].V9 = 30;
    Model.BeamTable[1].V11 = 100;  // the neighbour's end haunch
    Model.BeamTable[2].V10 = 100;  // the shown beam's start haunch
    auto lines = virmon::HaunchBarLines(2, 1, 0.2, 0.2, -5, 5);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[2].s2, lines[3].s2);  // both joins end at the crossing
    EXPECT_NEAR(lines[2].s2, 0, 1e-6);           // under the support's middle
    // Only the neighbour's: through the support to 6 cm before the inner face.
    lines = virmon::HaunchBarLines(3, 1, 0.2, 0.2, -5, 5);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(lines[1].s2, 0.14, 1e-9);
    // A limit A inside the neighbour's haunch cuts its bar there.
    lines = virmon::HaunchBarLines(3, 1, 0.2, 0.2, -0.5, 5);
    EXPECT_NEAR(lines[0].s1, -0.5, 1e-9);
    EXPECT_GT(lines[0].d1, 0.3);
}

// The own haunch's bar runs back into the support to 6 cm inside its outer
// face, at a depth of about 0.9 + 0.34 · 0.3 = 1.0 m (1 m long, 0.3 m deep
// haunch on a 0.6 m beam): it is bent up there only when that is deeper than
// the left neighbour, whether or not the neighbour has a haunch of its own.
TEST_F(HaunchBarTest, TheOwnBarsLegDependsOnTheLeftNeighboursDepth) {
    Model.BeamTable[2].Depth = 60, Model.BeamTable[2].V9 = 30, Model.BeamTable[2].V10 = 100;
    const struct {
        std::int16_t neighbourDepth;
        std::size_t lines;  // the leg is the third line
    } cases[] = {{60, 3u}, {120, 2u}};
    for (const auto& c : cases) {
        Model.BeamTable[1].Depth = c.neighbourDepth, Model.BeamTable[1].V11 = 0;
        const auto lines = virmon::HaunchBarLines(2, 1, 0.2, 0.2, -5, 5);
        ASSERT_EQ(lines.size(), c.lines) << c.neighbourDepth;
        EXPECT_NEAR(lines[1].s2, -0.14, 1e-9);
        EXPECT_GT(lines[1].d2, 0.95);
        EXPECT_LT(lines[1].d2, 1.05);
    }
}

}  // namespace

namespace {

// Beam 1 (4 m) on columns at both ends, 0.2 m support faces.
class LineElevationTest : public BeamProfileTest {
protected:
    void SetUp() override {
        BeamProfileTest::SetUp();
        result.Resize(600, 300);
        virmon::BeamDetail.Scale = 100, virmon::BeamDetail.OriginX = 50, virmon::BeamDetail.OriginY = 50;
        Model.BeamCount = 10;  // ordinary beams: 4 cm cover
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        r.Set(BeamRecord::StartColumn, std::int16_t{1});
        r.Set(BeamRecord::EndColumn, std::int16_t{2});
        for (auto f : {BeamRecord::StartSupportOuter, BeamRecord::StartSupportInner, BeamRecord::EndSupportInner,
                       BeamRecord::EndSupportOuter})
            r.Set(f, 0.2f);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        BeamProfileTest::TearDown();
    }
    void Draw(bool shown) {
        rt::Put(model::BeamFileNo, 1, r);
        virmon::BuildBeamLineProfile(1, 1);
        resultRec.Clear();
        virmon::DrawBeamLineElevation(1, 1, 1, 4, shown);
    }
    std::size_t Polygons(gui::Color outline) {
        std::size_t n = 0;
        for (const auto& p : resultRec.OfKind(gui::DrawKind::Polygon))
            if (p.colour == outline) ++n;
        return n;
    }
    testing_support::TempFolder dir;
    BeamRecord r;
};

TEST_F(LineElevationTest, ANeighbourLineGetsItsConcreteOnly) {
    Draw(false);
    EXPECT_EQ(Polygons(gui::QBColor(15)), 1u);  // the concrete
    EXPECT_EQ(Polygons(gui::QBColor(12)), 0u);  // no columns
    EXPECT_TRUE(resultRec.OfKind(gui::DrawKind::Line).empty());  // no axes
    EXPECT_EQ(virmon::BeamDetail.BottomY, 0);
    Draw(true);
    EXPECT_EQ(Polygons(gui::QBColor(12)), 2u);
    EXPECT_DOUBLE_EQ(virmon::BeamDetail.BottomY, 50 + 100 * (0.5 + 0.2));
}

TEST_F(LineElevationTest, TheSheetsMomentSketchTakesTheBasicCombinationsFactors) {
    // Dead load at the start only, live load at the end only.
    r.Set(BeamRecord::LeftMoment, 1, 2.0f);
    r.Set(BeamRecord::RightMoment, 2, -2.0f);
    r.Set(BeamRecord::SpanMoment, 3.0f);
    rt::Put(model::BeamFileNo, 1, r);
    // A working-stress design: the checks' factors are 1, the sketch keeps
    // the code table's 1.4 and 1.6.
    virmon::BeamDesign.Options.DeadLoadFactor = virmon::BeamDesign.Options.LiveLoadFactor = 1;
    virmon::BeamDesign.Options.FirstCombinationDeadFactor = 1.4;
    virmon::BeamDesign.Options.FirstCombinationLiveFactor = 1.6;
    resultRec.Clear();
    virmon::DrawSheetMomentSketch(1, 100, 400);
    const virmon::MomentSketch expected = virmon::MomentSketchOf(r, 100, 400, 1.4, 1.6);
    const auto lines = resultRec.OfKind(gui::DrawKind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[1].coords[3], expected.yL);
    EXPECT_DOUBLE_EQ(lines[2].coords[3], expected.yR);
    EXPECT_NE(expected.yR, virmon::MomentSketchOf(r, 100, 400, 1, 1).yR);
    virmon::BeamDesign = virmon::BeamDesignState{};
}

TEST_F(LineElevationTest, AHaunchLongerThanTheClearSpanIsCutButTheTableKeepsIt) {
    Model.BeamTable[1].V9 = 20, Model.BeamTable[1].V10 = 500;
    Draw(true);
    EXPECT_NEAR(virmon::LastElevation.Xhs, 3.8, 1e-6);
    EXPECT_DOUBLE_EQ(virmon::LastElevation.StartHaunchLength, 360);
    EXPECT_EQ(Model.BeamTable[1].V10, 500);
    // The haunch bar follows the cut face: 0.2 m over 3.6 m, not over 5 m.
    // It runs from the inner face (0.2 m, offset 4 cm) to the top bar's end
    // 4.16 m, where it has not yet come up to half the depth.
    bool found = false;
    for (const auto& l : resultRec.OfKind(gui::DrawKind::Line)) {
        if (l.colour != gui::QBColor(1) || l.width != 2) continue;
        const double s1 = (l.coords[0] - 50) / 100, s2 = (l.coords[2] - 50) / 100;
        if (s1 < 0.1 || s1 > 0.4 || s2 < 4) continue;
        found = true;
        const double slope = (l.coords[3] - l.coords[1]) / (l.coords[2] - l.coords[0]);
        EXPECT_NEAR(slope, -0.2 / 3.6, 1e-3);
    }
    EXPECT_TRUE(found);
}

TEST_F(LineElevationTest, TheHigherEndsColumnReachesDeeperAndCarriersAreCut) {
    Model.BeamTable[1].StartLevel = 0, Model.BeamTable[1].EndLevel = -30;
    Draw(true);
    std::vector<double> bottoms;
    for (const auto& p : resultRec.OfKind(gui::DrawKind::Polygon))
        if (p.colour == gui::QBColor(12)) bottoms.push_back(p.coords[3]);
    ASSERT_EQ(bottoms.size(), 2u);
    EXPECT_DOUBLE_EQ(bottoms[0], bottoms[1]);  // both columns end on one level
    // The start on carrier 5 (only the second carrier set), level, 0.5 m below the line's top.
    Model.BeamTable[1].EndLevel = 0;
    Model.BeamTable[5] = Model.BeamTable[2];
    Model.BeamTable[5].LineAxis = 1001, Model.BeamTable[5].StartAxis = 2001, Model.BeamTable[5].EndAxis = 2002;
    Model.BeamTable[5].StartLevel = Model.BeamTable[5].EndLevel = -50;
    sheettest::SetYAxis(2, 0, 6);
    r.Set(BeamRecord::StartColumn, std::int16_t{0});
    r.Set(BeamRecord::StartCrossBeam2, std::int16_t{5});
    Draw(true);
    bool cut = false;
    for (const auto& p : resultRec.OfKind(gui::DrawKind::Polygon))
        if (p.colour == gui::QBColor(10)) cut = p.coords[1] == 50 + 100 * 0.5 && p.coords[3] == 50 + 100 * 1.0;
    EXPECT_TRUE(cut);
}

TEST_F(LineElevationTest, ACarrierEndingShortOfTheLineIsCutAtItsLevelFarInsideThatEnd) {
    // Carrier 5 on x = 0 from y = 2 (level -50 cm) to y = 12 (-150 cm); the
    // line starts at (0, 0), 2 m before the carrier's start. The level there
    // is taken 2 m inside the start: -0.5 + (-1.5 + 0.5) * 2 / 10 = -0.7 m, so
    // the cut runs from 0.7 m to 0.7 + 0.5 m below the line's top (pixels
    // 50 + 100 * 0.7 = 120 and 50 + 100 * 1.2 = 170), not at the start's -0.5.
    Model.BeamTable[5] = Model.BeamTable[2];
    Model.BeamTable[5].LineAxis = 1001, Model.BeamTable[5].StartAxis = 2003, Model.BeamTable[5].EndAxis = 2004;
    Model.BeamTable[5].StartLevel = -50, Model.BeamTable[5].EndLevel = -150;
    sheettest::SetYAxis(3, 0, 2);
    sheettest::SetYAxis(4, 0, 12);
    r.Set(BeamRecord::StartColumn, std::int16_t{0});
    r.Set(BeamRecord::StartCrossBeam1, std::int16_t{5});
    Draw(true);
    int cuts = 0;
    for (const auto& p : resultRec.OfKind(gui::DrawKind::Polygon))
        if (p.colour == gui::QBColor(10)) {
            ++cuts;
            EXPECT_NEAR(p.coords[1], 120, 1e-6);
            EXPECT_NEAR(p.coords[3], 170, 1e-6);
        }
    EXPECT_EQ(cuts, 1);
}

}  // namespace

namespace {

class LineBarsTest : public LineElevationTest {
protected:
    // The drawn bar lines (blue, 2 pixels) as (s1, d1, s2, d2) in m.
    std::vector<std::array<double, 4>> BarLines() {
        std::vector<std::array<double, 4>> v;
        for (const auto& l : resultRec.OfKind(gui::DrawKind::Line))
            if (l.colour == gui::QBColor(1) && l.width == 2)
                v.push_back({(l.coords[0] - 50) / 100, (l.coords[1] - 50) / 100, (l.coords[2] - 50) / 100,
                             (l.coords[3] - 50) / 100});
        return v;
    }
    static bool Has(const std::vector<std::array<double, 4>>& v, std::array<double, 4> want) {
        for (const auto& l : v) {
            bool same = true;
            for (int k = 0; k < 4; ++k) same = same && std::abs(l[static_cast<std::size_t>(k)] - want[static_cast<std::size_t>(k)]) < 0.011;
            if (same) return true;
        }
        return false;
    }
};

TEST_F(LineBarsTest, ASingleBeamBetweenColumnsGetsTopAndBottomBarsWithEndLegs) {
    Draw(true);
    const auto bars = BarLines();
    EXPECT_TRUE(Has(bars, {-0.16, 0.04, 4.16, 0.04}));   // top, 4 cm inside the outer faces
    EXPECT_TRUE(Has(bars, {-0.16, 0.46, 4.16, 0.46}));   // bottom at h - c
    EXPECT_TRUE(Has(bars, {-0.16, 0.04, -0.16, 0.44}));  // legs at the free ends
    EXPECT_TRUE(Has(bars, {4.16, 0.04, 4.16, 0.44}));
}

TEST_F(LineBarsTest, TopBarContinuesIntoANeighbourAtNearlyTheSameLevelOnly) {
    Model.BeamTable[6] = Model.BeamTable[1];  // a 4 m neighbour before the line
    r.Set(BeamRecord::PreviousSpan, std::int16_t{6});
    Model.BeamTable[6].EndLevel = -6;  // 6 cm lower: no continuation
    Draw(true);
    EXPECT_TRUE(Has(BarLines(), {-0.16, 0.04, 4.16, 0.04}));
    Model.BeamTable[6].EndLevel = -4;  // 4 cm: a quarter of its length into it
    Draw(true);
    EXPECT_TRUE(Has(BarLines(), {-1.2, 0.04, 4.16, 0.04}));
}

// A level 4 m beam followed by a 6 m beam sloping down 0.6 m, both 0.5 m
// deep: stations 0, 4, 10; e = 0.5 - 0.04 = 0.46.
TEST_F(LineBarsTest, BarsAtAKinkMeetTheOtherBeamsStopLineWithinEightyCentimetres) {
    Model.BeamTable[1].StartLevel = Model.BeamTable[1].EndLevel = 0;
    Model.BeamTable[2].StartLevel = 0, Model.BeamTable[2].EndLevel = -60;
    virmon::BuildBeamLineProfile(1, 2);
    const std::vector<double> st{0, 4, 10};
    const struct {
        const char* name;
        int i, bar;
        double ya, xa, xb, outYa, outYb;
    } cases[] = {
        // Bottom of beam 1, chord level -0.46, against beam 2's stop line
        // from (4, -0.08) to (10, -0.68): they meet at 7.8 m, 3.8 m beyond
        // the chord's end, so the bar stops 0.8 m on, at (4.8, -0.46); its
        // depth there is L(4.8) + 0.46 = -0.08 + 0.46 = 0.38.
        {"bottom, first beam", 1, 2, 0.46, 0, 4.8, 0.46, 0.38},
        // Bottom of beam 2, chord from (4, -0.46) to (10, -1.06), against
        // beam 1's stop line at level -0.08: they meet at 0.2 m, 3.819 m
        // back along the chord; 0.8 m of that is (4 - 0.8 · 3.8 / 3.819,
        // -0.46 + 0.8 · 0.38 / 3.819) = (3.20397, -0.38040), depth 0.38040.
        {"bottom, second beam", 2, 2, 0.46, 3.20397, 10, 0.38040, 0.46},
        // The top bars' chords meet the other beam's stop line off it: the
        // segments stay as they came.
        {"top, first beam", 1, 1, 0.04, 0, 4, 0.04, 0.04},
        {"top, second beam", 2, 1, 0.04, 4, 10, 0.04, 0.04},
    };
    for (const auto& c : cases) {
        double xa = st[static_cast<std::size_t>(c.i - 1)], xb = st[static_cast<std::size_t>(c.i)], ya = c.ya, yb = c.ya;
        virmon::ClipBarAtKink(1, c.i, xa, xb, ya, yb, c.bar, st);
        EXPECT_NEAR(xa, c.xa, 1e-4) << c.name;
        EXPECT_NEAR(xb, c.xb, 1e-4) << c.name;
        EXPECT_NEAR(ya, c.outYa, 1e-4) << c.name;
        EXPECT_NEAR(yb, c.outYb, 1e-4) << c.name;
    }
}

// Beam 1 (4 m, 0.5 m deep) between columns with a 6 m right neighbour
// (beam 2): the bars end 4 cm inside the end support's outer face (4.16 m)
// where the neighbour is off by more than 5 cm, else they reach a quarter of
// the neighbour into it (4.2 + 6 / 4 = 5.7 m).
TEST_F(LineBarsTest, EndsAtARightNeighbourByTheFiveCentimetreRules) {
    r.Set(BeamRecord::NextSpan, std::int16_t{2});
    const struct {
        const char* name;
        float startLevel;
        std::int16_t depth;
        double topEnd, bottomEnd;
    } cases[] = {
        // Its bottom 6 cm higher (depth 44): -44 - 5 = -49 > -50, the bottom
        // bar ends at 4.16; the top chords are parallel, the top bar keeps 5.7.
        {"bottom 6 cm higher", 0, 44, 5.7, 4.16},
        // 4 cm higher (depth 46): -51 is not above -50; the bottom bar chords
        // are parallel, no crossing: it keeps the end 5.7.
        {"bottom 4 cm higher", 0, 46, 5.7, 5.7},
        // Its top 6 cm lower: 0 - 6 + 5 < 0, the top bar ends at 4.16; its
        // bottom 6 cm lower too, the bottom bar keeps 5.7.
        {"top 6 cm lower", -6, 50, 4.16, 5.7},
    };
    for (const auto& c : cases) {
        Model.BeamTable[2].StartLevel = Model.BeamTable[2].EndLevel = c.startLevel;
        Model.BeamTable[2].Depth = c.depth;
        Draw(true);
        const auto bars = BarLines();
        EXPECT_TRUE(Has(bars, {-0.16, 0.04, c.topEnd, 0.04})) << c.name;
        EXPECT_TRUE(Has(bars, {-0.16, 0.46, c.bottomEnd, 0.46})) << c.name;
    }
}


}  // namespace

namespace {

TEST(BentBars, BendDistanceByTheSeismicRules) {
    bool note = true;
    EXPECT_NEAR(virmon::BentBarDistance(6, 0.6, 16, true, 3, note), 1.2, 1e-12);
    EXPECT_FALSE(note);  // 50 x 16 mm = 0.8 m
    EXPECT_NEAR(virmon::BentBarDistance(3, 0.6, 14, true, 3, note), -0.2, 1e-12);
    EXPECT_TRUE(note);
    EXPECT_NEAR(virmon::BentBarDistance(3, 0.6, 14, false, 3, note), 0.6, 1e-12);  // a fifth of the span
    EXPECT_FALSE(note);
}

}  // namespace
