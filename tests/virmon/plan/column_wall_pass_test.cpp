#include "plan_fixture.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {
namespace {

using namespace plantest;

class ColumnPassTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 2);
        SetYAxis(1, 2);
        SetXAxis(2, 2);
        SetYAxis(2, 6);
        SetNode(1, 1, 1);
        SetView(20, 1, 1);
        Model.StoreyTable[2].Level = 3;
        Model.StoreyTable[3].Level = 6;
    }
    gui::Color AtNode() { return plan.GetPixel(static_cast<int>(ToPixelX(2)), static_cast<int>(ToPixelY(2))); }
};

TEST_F(ColumnPassTest, AColumnPassingTheLevelIsDrawnInTheOtherStoreysColours) {
    SetColumn(1, 3, 1, 40);
    Model.NodeTable[1].V6 = 2.95f;  // node base level; no start storey, no linked column: 2.75 m
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::RGB(146, 50, 3));  // fill code 4
    // With a linked column the bottom stays at 2.95 m, which is not 0.1 m below 3.00.
    plan.Cls();
    model::PreparedMembers.Columns[1].MemberBelow = 1;
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::Color{0});
}

TEST_F(ColumnPassTest, ColourPairs) {
    SetColumn(1, 2, 1, 40);
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::RGB(250, 95, 20));  // own storey, code 12
    Model.MaterialTable[0].V5 = 2;                // material without reinforcement
    PlanMembers.Columns[1].CircleMark = 1;
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::RGB(128, 128, 128));  // 0 / 8
    // A marked wall of the edge check's storey in edge-wall mode 1 is 28 / 28
    // over the material's 0 / 8; without any one of the four conditions it
    // stays 0 / 8.
    struct EdgeRow {
        std::int32_t mode, storey, kind, mark;
        gui::Color fill;
    };
    const EdgeRow edge[] = {
        {1, 2, 1, 1, gui::RGB(255, 152, 83)},   // code 28
        {0, 2, 1, 1, gui::RGB(128, 128, 128)},  // mode 0
        {2, 2, 1, 1, gui::RGB(128, 128, 128)},  // mode 2
        {1, 3, 1, 1, gui::RGB(128, 128, 128)},  // another storey's check
        {1, 2, 0, 1, gui::RGB(128, 128, 128)},  // not a wall
        {1, 2, 1, 0, gui::RGB(128, 128, 128)},  // no edge mark
    };
    for (const EdgeRow& r : edge) {
        SCOPED_TRACE(testing::Message() << r.mode << " " << r.storey << " " << r.kind << " " << r.mark);
        common::MemberLabels.EdgeWallMode = r.mode;
        common::MemberLabels.EdgeWallStorey = r.storey;
        PlanMembers.Columns[1].WallKind = r.kind;
        PlanMembers.Columns[1].EdgeMark = r.mark;
        plan.Cls();
        DrawPlanColumns(2);
        EXPECT_EQ(AtNode(), r.fill);
    }
    common::MemberLabels.EdgeWallMode = 0;
    PlanMembers.Columns[1].WallKind = 0;
    PlanMembers.Columns[1].EdgeMark = 0;
    // Flags bit 0 gives 27 / 27, looked at only without circle mark 1, which
    // gives 12 / 4 (fill code 4) however the flags stand.
    Model.MaterialTable[0].V5 = 0;
    Model.ColumnTable[1].V15 = 1;
    PlanMembers.Columns[1].CircleMark = 0;
    plan.Cls();
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::RGB(109, 75, 61));  // code 27
    PlanMembers.Columns[1].CircleMark = 1;
    plan.Cls();
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::RGB(146, 50, 3));  // fill code 4
    Model.ColumnTable[1].V15 = 2;  // bit 0 clear: the own storey's 12 / 12
    PlanMembers.Columns[1].CircleMark = 0;
    plan.Cls();
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::RGB(250, 95, 20));
}

TEST_F(ColumnPassTest, TheBeamFramingFlagWithALinkedColumnOfTheDrawnStoreyHidesTheColumn) {
    SetNode(2, 2, 2);
    SetColumn(1, 2, 1, 40);
    SetColumn(2, 2, 2, 40);
    model::PreparedMembers.Columns[1].MemberBelow = 2;
    PlanMembers.Columns[1].BeamFraming = 1;
    DrawPlanColumns(2);
    EXPECT_EQ(AtNode(), gui::Color{0});
    PlanMembers.Columns[1].BeamFraming = 0;
    DrawPlanColumns(2);
    EXPECT_NE(AtNode(), gui::Color{0});
}

TEST_F(ColumnPassTest, NodeOffsetsSplitTheSection) {
    SetColumn(1, 2, 1, 40);
    Model.ColumnTable[1].SizeY = 40;
    Model.NodeTable[1].OffsetX = -150;  // left face 15 cm, right face 25 cm from the node
    DrawPlanColumns(2);
    EXPECT_NE(plan.GetPixel(static_cast<int>(ToPixelX(2.22)), static_cast<int>(ToPixelY(2))), gui::Color{0});
    EXPECT_EQ(plan.GetPixel(static_cast<int>(ToPixelX(1.8)), static_cast<int>(ToPixelY(2))), gui::Color{0});
}

class WallPassTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 2);
        SetXAxis(2, 8);
        SetYAxis(1, 2);
        SetYAxis(2, 6);
        model::WallEntry& w = Model.WallTable[1];
        w.V1 = 1;
        w.V6 = 2001;  // along y = 2
        w.V7 = 1001;
        w.V8 = 1002;
        w.V4 = 25;
        plan.AttachRecorder(&rec);
    }
};

TEST_F(WallPassTest, SideWidthsFromThicknessAndScale) {
    SetView(40, 0, 0);
    DrawPlanWalls(1);
    const auto polygons = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_FALSE(polygons.empty());
    // Int(40 x 25 / 200) - 1 = 4 pixels on each side of y = 80.
    double minY = 1e9, maxY = -1e9;
    for (std::size_t k = 1; k < polygons.front().coords.size(); k += 2) {
        minY = std::min(minY, polygons.front().coords[k]);
        maxY = std::max(maxY, polygons.front().coords[k]);
    }
    EXPECT_EQ(minY, 76);
    EXPECT_EQ(maxY, 84);
}

TEST_F(WallPassTest, OtherStoreysAndOffScreenWallsAreSkipped) {
    SetView(40, 0, 0);
    DrawPlanWalls(2);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    SetView(40, 20, 0);  // both ends right of the picture
    DrawPlanWalls(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    SetView(50, 0, 0);
    DrawPlanWalls(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 2u);  // no black outline at 50
    rec.Clear();
    SetView(50.01, 0, 0);
    DrawPlanWalls(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 3u);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

using namespace plantest;

TEST_F(ColumnPassTest, AProfileNumberOutsideTheProfileTableDrawsNoSection) {
    SetColumn(1, 2, 1, 40);
    Model.NodeTable[1].Kind = 0;  // a steel section alone
    Model.ColumnTable[1].ProfileNumber = 6000;
    EXPECT_NO_THROW(DrawPlanColumns(2));
    EXPECT_EQ(AtNode(), gui::Color{0});
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST_F(ColumnPassTest, EachPartOfABuiltUpSteelSectionIsAPolygonOfItsOwn) {
    // A box of three plates as the steel column's profile: three polygons,
    // none joining one plate to the next.
    auto& s = common::SteelProfiles;
    s.SteelProfileCount = 1;
    s.SteelProfileTable[1].ProfileName = "BOX200";
    s.SteelProfileTable[1].ProfileKind = 6;
    s.SteelProfileTable[1].GroupNumber = 1;
    common::ProfileGroupRecord& g = s.ProfileGroupTable[1];
    g.GroupName = "BOX200";
    const char* plates[3] = {"#200x10", "#200x10", "#200x8"};
    const int dy[3] = {105, -105, 0}, angle[3] = {0, 0, 90};
    for (int k = 1; k <= 3; ++k) {
        g.PartName[k] = plates[k - 1];
        g.PartName[k].resize(12, ' ');
        g.PartDy[k] = static_cast<std::int16_t>(dy[k - 1]);
        g.PartAngle[k] = static_cast<std::int16_t>(angle[k - 1]);
    }
    s.ProfileGroupCount = 1;
    SetColumn(1, 2, 1, 40);
    Model.ColumnTable[1].ProfileNumber = 1;
    Model.NodeTable[1].Kind = 0;  // a steel section alone
    SetView(200, 0, 0);
    plan.AttachRecorder(&rec);
    DrawPlanColumns(2);
    const std::size_t drawn = rec.Count(gui::DrawKind::Polygon);
    // What one filled polygon records.
    rec.Clear();
    Sheets.ScreenPoints[0] = {10, 10};
    Sheets.ScreenPoints[1] = {20, 10};
    Sheets.ScreenPoints[2] = {20, 20};
    FillPlanPolygon(3, 12, 12);
    const std::size_t one = rec.Count(gui::DrawKind::Polygon);
    ASSERT_GT(one, 0u);
    rec.Clear();
    FillPlanPolygon(3, 0, 7);  // a steel section in concrete
    const std::size_t inConcrete = rec.Count(gui::DrawKind::Polygon);
    ASSERT_GT(inConcrete, 0u);
    EXPECT_EQ(drawn, 3 * one);
    // The foundation plan draws the composite column starting at the
    // foundation the same way, over its concrete outline.
    rec.Clear();
    Model.NodeTable[1].Kind = 1;
    Model.CurrentStorey = -1;
    SetView(200, -1.5, -1.5);  // the node 100 pixels in: an outline on the screen
    DrawFoundationPlan();
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), one + 3 * inConcrete) << rec.Dump();
    Model.CurrentStorey = 1;
}

}  // namespace
}  // namespace virmon
