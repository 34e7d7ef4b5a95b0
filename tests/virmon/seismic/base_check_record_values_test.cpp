// Values the shear-wall base check takes from the project and the member
// records: the live-load factor of each member's own storey, a polygon
// wall's stored leg areas, the record's plan point of a group column.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/storey_rows_fixture.h"
#include "virmon/seismic/wall_panel_base_check.h"
#include "virmon/mainwindow/zov_main.h"

#include <memory>

namespace virmon {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

class BaseCheckValues : public ::testing::Test {
protected:
    void SetUp() override {
        testing_rows::SetThreeStoreyRows(in);
        check.SdsDD2 = 1;
        keptN1 = Model.StoreyTable[1].LiveLoadFactor;
        keptN2 = Model.StoreyTable[2].LiveLoadFactor;
        keptN = Model.LiveLoadFactor;
    }
    void TearDown() override {
        Model.StoreyTable[1].LiveLoadFactor = keptN1;
        Model.StoreyTable[2].LiveLoadFactor = keptN2;
        Model.LiveLoadFactor = keptN;
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    void Run(int mode = 2) {
        StoreyForceSource source{{}, &columns, &check, &panels};
        StoreySeismicForces(out, in, source, result, mode);
    }

    SeismicReportInputs in;
    BaseCheckInputs check;
    std::vector<BaseColumn> columns;
    std::vector<BasePanel> panels;
    ReportLineList out;
    StoreyForceResults result;
    float keptN1 = 0, keptN2 = 0, keptN = 0;
};

// Each member's gravity load takes n of its own storey, not the project's
// single value: n = 0.3 on storey 1, 0.6 on storey 2 (the project's 0.9
// is never used).
//   row 1: column G 50 + 0.3 x Q 10 = 53
//   row 2: column G 40 + 0.6 x Q 20 = 52, panel G 10 + 0.6 x Q 10 = 16; 68
TEST_F(BaseCheckValues, GravityLoadTakesTheLiveLoadFactorOfTheMembersStorey) {
    Model.StoreyTable[1].LiveLoadFactor = 0.3f;
    Model.StoreyTable[2].LiveLoadFactor = 0.6f;
    Model.LiveLoadFactor = 0.9f;
    BaseColumn a, b;
    a.Index = 1;
    a.Number = 101;
    a.Storey = 1;
    a.Node = 1;
    a.NodeKind = 1;
    a.Width = a.Depth = 40;
    a.Row = 1;
    a.Forces.N[0] = 50;
    a.Forces.N[1] = 10;
    b = a;
    b.Index = 2;
    b.Number = 202;
    b.Node = 2;
    b.Storey = 2;
    b.BottomStorey = 1;
    b.Row = 2;
    b.Forces.N[0] = 40;
    b.Forces.N[1] = 20;
    columns = {a, b};
    BasePanel p;
    p.Beam = 5;
    p.BeamNumber = 205;
    p.Storey = 2;
    p.BottomStorey = 1;
    p.Thickness = 25;
    p.Axis = 2001;
    p.X2 = 4;
    p.Row = 2;
    p.Forces.N[0] = 10;
    p.Forces.N[1] = 10;
    panels = {p};
    Run();
    EXPECT_NEAR(StoreyForces.RowGravityAxialLoad[1], 53, 1e-5);
    EXPECT_NEAR(StoreyForces.RowGravityAxialLoad[2], 68, 1e-5);
}

// A coupled-wall group's end column counts with the area of its built plan
// outline and the plan point of its record, not the point the column pass
// works out from its axes. Two 1 m2 panels at X 2 and 10 (axial -30, +30,
// own moments 48) and a column of outline area 1 m2 whose record stands at
// X 14 (its axes cross at 0) with axial 60:
//   centroid (2 + 10 + 14) / 3 = 26/3
//   moment 30 (26/3 - 2) + 30 (10 - 26/3) + 60 (14 - 26/3) + 48 + 48
//        = 200 + 40 + 320 + 96 = 656
TEST_F(BaseCheckValues, GroupColumnTakesItsRecordPointAndOutlineArea) {
    BasePanel a;
    a.Beam = 5;
    a.BeamNumber = 105;
    a.Storey = 1;
    a.Thickness = 25;
    a.Axis = 2001;
    a.X2 = 4;
    a.Row = 1;
    a.ReachesBase = 1;
    a.BlockByte = 1;
    a.Forces.M1[2] = 48;
    a.Group = 3;
    BasePanel b = a;
    b.Beam = 6;
    b.BeamNumber = 106;
    b.X1 = 8;
    b.X2 = 12;
    a.X = 2;
    b.X = 10;
    a.Forces.N[2] = -30;
    b.Forces.N[2] = 30;
    a.StartColumn = 1;
    panels = {a, b};
    BaseColumn c;
    c.Index = 1;
    c.Number = 101;
    c.Storey = 1;
    c.Node = 1;
    c.NodeKind = 2;
    c.Width = 50;
    c.Row = 1;
    c.RecordPlanX = 14;
    c.OutlineArea = 10000;
    c.Forces.N[2] = 60;
    columns = {c};
    Run(0);
    const CoupledGroup& g = PanelPass.Groups[3];
    ASSERT_EQ(g.Columns.size(), 1u);
    EXPECT_FLOAT_EQ(g.Table[0], 3);
    EXPECT_NEAR(g.Table[3], 26.0 / 3, 1e-5);
    EXPECT_NEAR(g.Table[5], 656, 1e-3);
}

// The demo's L-shaped polygon shear wall (legs 300 and 200 cm, 25 cm thick;
// both extents above 140 cm: class 3) read through the real readers, its
// ".COL" record holding the leg areas along X and Y as the wall geometry
// pass stores them: 300 x 25 = 7500 and 175 x 25 = 4375 cm2. The storey's
// wall areas are these, 0.75 and 0.4375 m2, not the whole section
// (7500 + 4375 = 11875 cm2) in both directions.
TEST(BaseCheckPolygonWall, StoredLegAreasGiveTheStoreyWallAreas) {
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "1", "--polygon-columns", "--polygon-wall"}));
    model::ResultFiles = model::ResultFileState{};
    model::PreparedMembers = model::PreparedMemberState{};
    ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
    const long poly = Model.ColumnTotal;
    ASSERT_GT(poly, Model.ColumnCount);
    VM rec;
    rt::Get(model::ColumnFileNo, poly, rec);
    rec.Set(VM::PolygonLegAreaX, 7500.0f);
    rec.Set(VM::PolygonLegAreaY, 4375.0f);
    rt::Put(model::ColumnFileNo, poly, rec);

    // The first column's record placed at (12.5, 7.25).
    rt::Get(model::ColumnFileNo, 1, rec);
    rec.Set(VM::PlanX, 12.5f);
    rec.Set(VM::PlanY, 7.25f);
    rt::Put(model::ColumnFileNo, 1, rec);

    SeismicReportInputs in;
    testing_rows::SetThreeStoreyRows(in);
    std::vector<BaseColumn> all = BaseColumnsOfProject(in);
    ASSERT_EQ(static_cast<long>(all.size()), poly);
    // The first column (a rectangle): its record's point and its outline b x h.
    EXPECT_DOUBLE_EQ(all[0].RecordPlanX, 12.5);
    EXPECT_DOUBLE_EQ(all[0].RecordPlanY, 7.25);
    EXPECT_NEAR(all[0].OutlineArea, Model.ColumnTable[1].SizeX * Model.ColumnTable[1].SizeY, 0.5);
    EXPECT_GT(all[0].OutlineArea, 0);
    // The L outline: 300 x 25 + 175 x 25 = 11875 cm2.
    EXPECT_NEAR(all.back().OutlineArea, 11875, 1);
    BaseColumn wall = all.back();
    EXPECT_FLOAT_EQ(static_cast<float>(wall.StoredAreaX), 7500);
    EXPECT_FLOAT_EQ(static_cast<float>(wall.StoredAreaY), 4375);
    // The pass on the wall alone, on the foundation of storey 1.
    wall.Index = 1;
    wall.Storey = 1;
    wall.BottomStorey = 0;
    wall.Row = 1;
    wall.Linked = 0;
    std::vector<BaseColumn> one = {wall};
    BaseCheckInputs bc;
    StoreyForceResults result;
    StoreyForces = StoreyForceWork{};
    ColumnBaseCheck(in, bc, one, result, 2);
    EXPECT_EQ(one[0].WallKind, 3);
    // The class is written back: the polygon entry's and the column's wall kind.
    EXPECT_EQ(one[0].PolygonEntry, poly - Model.ColumnCount);
    EXPECT_EQ(model::PreparedMembers.PolygonWallDirection[poly - Model.ColumnCount], 3);
    EXPECT_EQ(model::PreparedMembers.Columns[1].WallDirection, 3);
    EXPECT_NEAR(StoreyForces.RowWallAreaX[1], 0.75, 1e-6);
    EXPECT_NEAR(StoreyForces.RowWallAreaY[1], 0.4375, 1e-6);
    rt::Files.CloseAll();
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// An upper-storey wall column counts in the wall shears by its record's
// wall-height mark, which the start-up sets to 1 when the column's chain of
// walls reaches the wall height limit and to 0 when it stops below: a
// 300 x 30 X wall on storey 2 (row 2, field 660 = 0, so it adds to row 1 as
// well) with Vx 4 gives RowWallShear[2][1] = [1][1] = 4 with the mark 1 and
// 0 with the mark 0; the shear of all members, [2][3], is 4 either way.
TEST_F(BaseCheckValues, UpperStoreyWallColumnShearCountsWithItsFlag) {
    const struct {
        int flag;
        double counted;
    } cases[] = {{1, 4}, {0, 0}};
    for (const auto& k : cases) {
        BaseColumn c;
        c.Index = 1;
        c.Number = 201;
        c.Storey = 2;
        c.BottomStorey = 1;
        c.Node = 1;
        c.NodeKind = 1;
        c.Width = 300;
        c.Depth = 30;
        c.WallKind = 1;
        c.ReachesBase = k.flag;
        c.Row = 2;
        c.Forces.V1[2] = 4;
        columns = {c};
        Run();
        EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[2][1], k.counted) << k.flag;
        EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][1], k.counted) << k.flag;
        EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[2][3], 4) << k.flag;
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The base reaction table goes to the main window's hidden list box: the
// heading step of mode 0 clears it and adds the four heading lines, each
// column on the foundation adds its "S" row; the modes 1 and 2 neither
// clear it nor add a heading, only their rows.
TEST(BaseReactionList, HeadingAndRowsGoToTheHiddenList) {
    SeismicReportInputs in;
    testing_rows::SetThreeStoreyRows(in);
    auto main = std::make_unique<ZovMain>();
    main->List1.AddItem("an earlier list");
    BaseColumn c;
    c.Index = 1;
    c.Number = 101;
    c.Storey = 1;
    c.Node = 1;
    c.NodeKind = 1;
    c.Width = c.Depth = 40;
    c.Row = 1;
    std::vector<BaseColumn> columns = {c};
    BaseCheckInputs check;
    ReportLineList out;
    StoreyForceResults result;
    StoreyForceSource source{{}, &columns, &check};
    StoreySeismicForces(out, in, source, result, 0);
    ASSERT_EQ(main->List1.ListCount(), 5);
    EXPECT_EQ(main->List1.List(0), "     SEISMIC COLUMN REACTION, BASE MOMENT CHECK");
    EXPECT_EQ(main->List1.List(4).substr(0, 5), "   ¡C");  // the column letter in English
    StoreySeismicForces(out, in, source, result, 2);
    EXPECT_EQ(main->List1.ListCount(), 6);
    EXPECT_EQ(main->List1.List(5).substr(0, 5), "   ¡C");  // the column letter in English
    main.reset();
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
