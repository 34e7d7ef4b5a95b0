#include <algorithm>
#include <cmath>

#include "common/helpers/member_labels.h"
#include "common/helpers/polygon_section_state.h"
#include "platform/rt/filetable.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_records.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using namespace plantest;

class RiskyPlanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 0.4);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetNode(1, 2, 1);
        SetColumn(1, 1, 1, 40);
        SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
        SetSlab(1, 101, 1001, 1002, 2001, 2002);
        plan.AttachRecorder(&rec);
    }
    bool HasText(const std::string& text) {
        for (const std::string& t : rec.Texts())
            if (t == text) return true;
        return false;
    }
};

TEST_F(RiskyPlanTest, APlainPlanOnWhiteWithALabelPerMember) {
    common::Materials.SeismicCodeIndex = 3;
    DrawRiskyBuildingPlan(1);
    EXPECT_EQ(plan.BackColor(), gui::RGB(255, 255, 255));
    EXPECT_TRUE(HasText("K" + common::ElementName(101, 100)));
    EXPECT_TRUE(HasText("S" + common::ElementName(101, 100)));
    EXPECT_EQ(Model.CurrentStorey, 1);
    // Slab outlines are lines, not fills: the slab's middle stays white.
    EXPECT_EQ(plan.GetPixel(static_cast<int>(ToPixelX(2.5)), static_cast<int>(ToPixelY(2))), gui::RGB(255, 255, 255));
}

TEST_F(RiskyPlanTest, ABulgeIsLimitedAndKeptAndACurvedBeamHasNoLabel) {
    // Limits 500 x chord - 10 mm, 0 below 200: edge 1 of slab 101 (5 m)
    // 2490, its edge 2 (4 m) 1990; edge 1 of slab 102 (0.4 m) 190, so 0.
    Model.FloorTable[1].V17 = 3000;
    Model.FloorTable[1].V18 = -2500;
    Model.FloorTable[1].V19 = 900;  // within its limit
    SetSlab(2, 102, 1001, 1003, 2001, 2002);
    Model.FloorTable[2].V17 = 150;
    Model.BeamTable[1].V16 = 500;
    common::Materials.SeismicCodeIndex = 6;
    DrawRiskyBuildingPlan(1);
    EXPECT_EQ(Model.FloorTable[1].V17, 2490);
    EXPECT_EQ(Model.FloorTable[1].V18, -1990);
    EXPECT_EQ(Model.FloorTable[1].V19, 900);
    EXPECT_EQ(Model.FloorTable[2].V17, 0);
    for (const std::string& t : rec.Texts()) EXPECT_EQ(t.find("K"), std::string::npos) << t;
}

// A 40 x 60 column at (5, 0) placed 100 mm off its node towards -x and turned
// 90 degrees: ox = -10 cm gives a = 10, b = 40 - 10 = 30; oy = 0 gives c = d
// = 30. With cos = cos(-90) = 0 and sin = -1 the label corner (b, -d) lies at
// (b cos - d sin, b sin + d cos) = (30, -30) cm off the node:
//   x = nearest((5 + 0.30 + OX) s) + 0.5 R, y = nearest((0 - 0.30 + OY) s) + R,
// in the plan view the drawing fits (scale s, offsets OX, OY; R = s / 5 held
// to 11..72), then rounded.
TEST_F(RiskyPlanTest, ARectangularColumnsLabelSitsAtItsTurnedCorner) {
    Model.ColumnTable[1].SizeY = 60;
    Model.NodeTable[1].OffsetX = -100;
    Model.NodeTable[1].Angle = 90;
    common::Materials.SeismicCodeIndex = 6;
    DrawRiskyBuildingPlan(1);
    const double s = PlanScale(), ox = PlanOffsetX(), oy = PlanOffsetY();
    const double r = std::clamp(s / 5, 11.0, 72.0);
    const std::string text = "S" + common::ElementName(101, 100);
    const DeferredLabel* label = nullptr;
    for (std::int32_t i = 1; i <= PlanView.DeferredLabelCount; ++i)
        if (PlanView.DeferredLabels[i].Text == text) label = &PlanView.DeferredLabels[i];
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->X, static_cast<std::int32_t>(std::nearbyint(std::nearbyint((5.3 + ox) * s) + 0.5 * r)));
    EXPECT_EQ(label->Y, static_cast<std::int32_t>(std::nearbyint(std::nearbyint((-0.3 + oy) * s) + r)));
    EXPECT_EQ(label->Angle, 0);
}

// Column 2 is polygon entry 2 - ColumnCount (1) = 1 at node 2, (0, 4), its
// outline (cm) (20, -10), (20, 10), (-20, 10), (-20, -10), closed again with
// (20, -10), turned 90 degrees: the last point goes to (10, 20). Points are
// floor((centre + OX + point / 100) s); the label sits at the last point
// + (R, R): x = floor((0 + OX + 0.10) s) + R, y = floor((4 + OY + 0.20) s) + R.
TEST_F(RiskyPlanTest, APolygonColumnsLabelSitsPastItsLastTurnedPoint) {
    SetNode(2, 1, 2);
    SetColumn(2, 1, 2, 40);
    Model.ColumnCount = 1;
    Model.NodeTable[2].Kind = 3;
    Model.NodeTable[2].Angle = 90;
    Model.PolygonColumnTable[1].OutlineTag = 101;
    const float pts[4][2] = {{20, -10}, {20, 10}, {-20, 10}, {-20, -10}};
    for (int k = 0; k < 4; ++k) {
        common::PolygonPoint& q = common::PolygonSections.PolygonPointList[k + 1];
        q.Tag = 101;
        q.X = pts[k][0];
        q.Y = pts[k][1];
    }
    common::Materials.SeismicCodeIndex = 6;
    DrawRiskyBuildingPlan(1);
    const double s = PlanScale(), ox = PlanOffsetX(), oy = PlanOffsetY();
    const double r = std::clamp(s / 5, 11.0, 72.0);
    const std::string text = "S" + common::ElementName(102, 100);
    const DeferredLabel* label = nullptr;
    for (std::int32_t i = 1; i <= PlanView.DeferredLabelCount; ++i)
        if (PlanView.DeferredLabels[i].Text == text) label = &PlanView.DeferredLabels[i];
    ASSERT_NE(label, nullptr);
    // Within a pixel: the turned point is a float a hair off 10 and 20.
    EXPECT_NEAR(label->X, std::floor((0.10 + ox) * s) + r, 1);
    EXPECT_NEAR(label->Y, std::floor((4.20 + oy) * s) + r, 1);
}

TEST_F(RiskyPlanTest, WallsOnlyUnderOlderCodes) {
    model::WallEntry& w = Model.WallTable[1];
    w.V1 = 0;  // the wall under storey 1
    w.V6 = 2002;
    w.V7 = 1001;
    w.V8 = 1002;
    w.V4 = 20;
    common::Materials.SeismicCodeIndex = 6;
    DrawRiskyBuildingPlan(1);
    EXPECT_FALSE(HasText("W1"));
    rec.Clear();
    common::Materials.SeismicCodeIndex = 5;
    DrawRiskyBuildingPlan(1);
    EXPECT_TRUE(HasText("W1"));
}

// Under the oldest seismic code the plan of a storey shows the walls that
// stand on the beams of the storey below, as wide as each beam's wall code
// (modulo 1000, cm). The demo's infill walls: 20 cm on the outer beams,
// whose line load (wall and beam weight, hundredths of t/m) is a different
// number. A wall band is its thickness + 4 cm wide.
class DemoRiskyPlanWalls : public PlanTest {
protected:
    void TearDown() override {
        PlanTest::TearDown();
        rt::CloseAll();
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoRiskyPlanWalls, TheStoreyBelowsBeamsAreDrawnAsWideAsTheirWalls) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--infill-walls"}));
    int beam = 0, storey = 0;
    for (int i = 1; i <= Model.BeamCount && beam == 0; ++i) {
        const model::BeamEntry& e = Model.BeamTable[i];
        storey = e.Number / Model.BeamDivisor;
        if (storey >= 1 && storey < Model.StoreyCount && e.V15 == 0 && e.V17 == 20 && e.V16 == 0) beam = i;
    }
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = Model.BeamTable[beam];
    ASSERT_GT(std::abs(e.V4 % 1000 - 20), 10) << "the line load would give another width";
    const double sx = common::AxisCrossX(e.LineAxis, e.StartAxis), sy = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double ex = common::AxisCrossX(e.LineAxis, e.EndAxis), ey = common::AxisCrossY(e.LineAxis, e.EndAxis);
    plan.AttachRecorder(&rec);
    common::Materials.SeismicCodeIndex = 0;
    DrawRiskyBuildingPlan(storey + 1);
    // The plan fits the building to the picture: the band of the beam is the
    // four-cornered polygon centred on the beam's middle and as long as the
    // beam at that scale.
    const double scale = PlanScale();
    const double mx = ToPixelX((sx + ex) / 2), my = ToPixelY((sy + ey) / 2);
    const double length = std::hypot(ex - sx, ey - sy) * scale;
    int found = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
        if (r.coords.size() < 8) continue;
        const double cx = (r.coords[0] + r.coords[2] + r.coords[4] + r.coords[6]) / 4;
        const double cy = (r.coords[1] + r.coords[3] + r.coords[5] + r.coords[7]) / 4;
        const double along = std::hypot(r.coords[2] - r.coords[0], r.coords[3] - r.coords[1]);
        if (std::hypot(cx - mx, cy - my) > 3 || std::abs(along - length) > 3) continue;
        ++found;
        const double across = std::hypot(r.coords[6] - r.coords[0], r.coords[7] - r.coords[1]);
        EXPECT_NEAR(across, (20 + 4) * scale / 100, 1.5);
    }
    EXPECT_GE(found, 1);
}

// A masonry panel's end with neither a column nor a continuing member stops
// at the support distance of its ".BEA" record (the outer pair), two pixels
// on; with the distance 0 it starts at the axis crossing, two pixels on.
TEST_F(DemoRiskyPlanWalls, AMasonryPanelsFreeEndStopsAtItsRecordsSupportDistance) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--masonry"}));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    ForgetPlanRecords();
    int panel = 0;
    for (int i = 1; i <= Model.BeamCount && panel == 0; ++i)
        if (planfields::BeamIsMasonryPanel(i) && Model.BeamTable[i].V16 == 0) panel = i;
    ASSERT_GT(panel, 0) << "no straight masonry panel";
    const int storey = Model.BeamTable[panel].Number / Model.BeamDivisor;
    auto polygons = [&] {
        rec.Clear();
        DrawRiskyBuildingPlan(storey);
        std::vector<std::vector<double>> p;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) p.push_back(r.coords);
        return p;
    };
    plan.AttachRecorder(&rec);
    // Its start held by neither a column nor a continuing member.
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, panel, r);
    r.Set(model::BeamRecord::StartColumn, std::int16_t{0});
    r.Set(model::BeamRecord::PreviousSpan, std::int16_t{0});
    r.Set(model::BeamRecord::StartSupportOuter, 0.0f);
    rt::Put(model::BeamFileNo, panel, r);
    ForgetPlanRecords();
    const auto before = polygons();
    r.Set(model::BeamRecord::StartSupportOuter, 0.5f);
    rt::Put(model::BeamFileNo, panel, r);
    ForgetPlanRecords();
    const auto after = polygons();
    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (before[k] == after[k] || before[k].size() < 8 || before[k].size() != after[k].size()) continue;
        ++moved;
        const double lb = std::hypot(before[k][2] - before[k][0], before[k][3] - before[k][1]);
        const double la = std::hypot(after[k][2] - after[k][0], after[k][3] - after[k][1]);
        EXPECT_NEAR(lb - la, 0.5 * PlanScale(), 2.0);
    }
    EXPECT_EQ(moved, 1);
}

}  // namespace
}  // namespace virmon
