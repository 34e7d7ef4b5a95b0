#include "virmon/seismic/edge_shear_walls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/member_labels_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/seismic_services.h"

namespace virmon {
namespace {

using namespace ::model;

TEST(EdgeWalls, ExaminedStoreyIsAboveBothBasements) {
    SeismicResults = SeismicResultsState{};
    SeismicResults.AnalysisStoreyCount = 2;
    SeismicResults.DiaphragmLevel[1] = 3.2;
    SeismicResults.DiaphragmLevel[2] = 6.2;
    SeismicResults.DiaphragmStorey[1] = 1;
    SeismicResults.DiaphragmStorey[2] = 2;
    EXPECT_EQ(EdgeWallStorey(3.0f, 0), 2);
    EXPECT_EQ(EdgeWallStorey(0, 0), 1);
    EXPECT_EQ(EdgeWallStorey(9, 9), 1);  // none qualifies
}

// A block 10 m × 8 m traced towards +X along its bottom (y = 8) first.
std::vector<EdgeEntry> Rectangle() {
    return {{0, 8, 10, 8, 1}, {10, 8, 10, 0, 2}, {10, 0, 0, 0, 3}, {0, 0, 0, 8, 4}};
}

TEST(EdgeWalls, ColumnCodesBySideAndDirection) {
    // A corner wall column 2 m × 2 m at the bottom left, acting in both
    // directions; with the left edge first, the bottom edge's code is kept
    // and the left one moves to the second code.
    const std::vector<double> xs{0, 2, 2, 0, 0}, ys{6, 6, 8, 8, 6};
    std::vector<EdgeEntry> edges{Rectangle()[3], Rectangle()[0]};
    int second = 0;
    EXPECT_EQ(ColumnEdgeCode(xs, ys, 3, edges, 0, second), 11);
    EXPECT_EQ(second, 24);
    // A wall acting in Y only on the bottom edge gets nothing there.
    second = 0;
    EXPECT_EQ(ColumnEdgeCode(xs, ys, 2, {Rectangle()[0]}, 0, second), 0);
    // Edges up to 3.9 m and dropped edges are not used.
    EXPECT_EQ(ColumnEdgeCode(xs, ys, 1, {{0, 8, 3.5f, 8, 1}, {0, 8, 10, 8, 0}}, 0, second), 0);
}

TEST(EdgeWalls, PanelCodes) {
    EXPECT_EQ(PanelEdgeCode(0, 8, 5, 8, Rectangle(), 0), 11);
    EXPECT_EQ(PanelEdgeCode(10, 0, 10, 4, Rectangle(), 0), 22);
    EXPECT_EQ(PanelEdgeCode(3, 4, 7, 4, Rectangle(), 0), 0);  // inside
}

// Two beams of storey 1 (row 1) on the bottom edge of a 10 m block, one
// wall-like column; result files with records.
class EdgeMarkingTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ResetProjectModel();
        SeismicResults = SeismicResultsState{};
        ResultFiles = ResultFileState{};
        PreparedMembers = PreparedMemberState{};
        common::Axes = common::AxisState{};
        Paths = ProjectPaths{};
        Paths.ProjectBasePath = dir.File("P");  // a short name: "P.KenPer"
        Model.StoreyCount = 1;
        Model.BeamDivisor = Model.ColumnDivisor = Model.SlabDivisor = 100;
        common::Axes.XAxisTable[1] = {0, 0, ""};
        common::Axes.XAxisTable[2] = {0, 10, ""};
        common::Axes.YAxisTable[1] = {0, 0, ""};
        common::Axes.YAxisTable[2] = {0, 8, ""};
        Model.XAxisCount = Model.YAxisCount = 2;
        const int beams[4][3] = {{2002, 1001, 1002}, {1002, 2001, 2002}, {2001, 1001, 1002}, {1001, 2001, 2002}};
        Model.BeamTotal = 4;
        for (int i = 0; i < 4; ++i) {
            BeamEntry& e = Model.BeamTable[i + 1];
            e.Number = 101 + i;
            e.LineAxis = static_cast<int16_t>(beams[i][0]);
            e.StartAxis = static_cast<int16_t>(beams[i][1]);
            e.EndAxis = static_cast<int16_t>(beams[i][2]);
            e.DiaphragmCopy = 1;
        }
        SeismicResults.DiaphragmCount = SeismicResults.AnalysisStoreyCount = 1;
        SeismicResults.DiaphragmLevel[1] = 3;
        SeismicResults.DiaphragmStorey[1] = 1;
        Model.ColumnCount = Model.ColumnTotal = 1;
        rt::Open(ColumnFileNo, Paths.ProjectBasePath + ".COL", rt::OpenMode::Random, 900);
        rt::Open(PanelFileNo, Paths.ProjectBasePath + ".SWL", rt::OpenMode::Random, 900);
        rt::Open(BeamFileNo, Paths.ProjectBasePath + ".BEA", rt::OpenMode::Random, 900);
        VerticalMemberRecord col;
        col.Set(VerticalMemberRecord::EdgeWallByte, 13);  // a code the engineer set
        rt::Put(ColumnFileNo, 1, col);
        BeamRecord b;
        for (int i = 1; i <= 4; ++i) rt::Put(BeamFileNo, i, b);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Axes = common::AxisState{};
        ResetProjectModel();
        Paths = ProjectPaths{};
    }
    static int ColumnCode() {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, 1, r);
        return r.Get(VerticalMemberRecord::EdgeWallByte);
    }
    testing_support::TempFolder dir;
};

// The slabs of the block give their four edges, except a slab added on the
// right or the left of another (edge code 3 or 4 in its ".FLO" record).
TEST_F(EdgeMarkingTest, AddedSlabsGiveNoOutlineSegments) {
    rt::Open(SlabResultFileNo, Paths.ProjectBasePath + ".FLO", rt::OpenMode::Random, 200);
    Model.FloorCount = 4;
    const int codes[4][2] = {{0, 0}, {3, 0}, {0, 4}, {1, 2}};
    for (int j = 1; j <= 4; ++j) {
        FloorEntry& f = Model.FloorTable[j];
        f.Number = 100 + j;
        f.DiaphragmNumber = 1;
        f.V9 = 1001, f.V10 = 1002, f.V11 = 2001, f.V12 = 2002;
        SlabResultRecord r;
        r.Set(SlabResultRecord::SupportCodeX, static_cast<std::uint8_t>(codes[j - 1][0]));
        r.Set(SlabResultRecord::SupportCodeY, static_cast<std::uint8_t>(codes[j - 1][1]));
        rt::Put(SlabResultFileNo, j, r);
    }
    std::vector<int> slabs;
    for (const OutlineSegment& s : BlockSegmentsOfProject(1, 1))
        if (s.Member > 30000 && s.Member < 50000) slabs.push_back(s.Member - 30000);
    EXPECT_EQ(slabs, (std::vector<int>{1, 1, 1, 1, 4, 4, 4, 4}));
}

// A wall panel ending in a column with no beam going on reaches the
// outermost axis crossing its line inside that column. Beam 1 runs on y = 8
// from x = 0 (axis 1001) to x = 10; the square 3 m column 1 stands at
// (0, 8), x from -1.5 to 1.5; of the further axes x = -1 (1003) lies inside
// it, x = -2 (1004) outside: the panel starts at x = -1, not at the
// column's face -1.5 where no axis runs.
TEST_F(EdgeMarkingTest, APanelReachesTheOutermostAxisInsideItsEndColumn) {
    common::Axes.XAxisTable[3] = {0, -1, ""};
    common::Axes.XAxisTable[4] = {0, -2, ""};
    Model.XAxisCount = 4;
    Model.NodeTable[1] = NodeEntry{1, 1001, 2002};
    ColumnEntry& c = Model.ColumnTable[1];
    c.Number = 101;
    c.SizeX = c.SizeY = 300;
    c.DiaphragmCopy = 1;
    struct Case {
        const char* name;
        uint8_t kind;
        int16_t offset;
        int16_t startColumn, previous;
        float x1;
        int32_t end1;
    };
    const Case cases[] = {
        {"panel ending in the column", 2, 0, 1, 0, -1, 1003},
        {"ordinary beam", 0, 0, 1, 0, 0, 1001},
        {"panel off its axis", 2, 30, 1, 0, 0, 1001},
        // Beam 4 (x = 0, from y = 0 to 8) ends at the panel's start.
        {"a beam goes on before it", 2, 0, 1, 4, 0, 1001},
        {"no column at its start", 2, 0, 0, 0, 0, 1001},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Model.BeamTable[1].V15 = k.kind;
        Model.BeamTable[1].FaceOffset = k.offset;
        BeamRecord r;
        r.Set(BeamRecord::StartColumn, k.startColumn);
        r.Set(BeamRecord::PreviousSpan, k.previous);
        rt::Put(BeamFileNo, 1, r);
        const OutlineSegment* panel = nullptr;
        const std::vector<OutlineSegment> rows = BlockSegmentsOfProject(1, 1);
        for (const OutlineSegment& s : rows)
            if (s.Member == 1) panel = &s;
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(static_cast<float>(panel->X1), k.x1);
        EXPECT_EQ(panel->End1, k.end1);
        // The end without a column stays on its axis.
        EXPECT_DOUBLE_EQ(panel->X2, 10);
        EXPECT_EQ(panel->End2, 1002);
    }
    // The square column itself gives no segment.
    for (const OutlineSegment& s : BlockSegmentsOfProject(1, 1)) EXPECT_LT(s.Member, 50000);
}

// The long side of a rectangular column (node at x = 10, y = 0 on axes 1002
// and 2001) as a segment 50000 + c. Wider than deep it lies along the
// node's second axis (y = 0) turned by -angle, deeper than wide along the
// first (x = 10) at 90 degrees - angle; the node offset (mm) shifts it, and
// its end axes are the crossing axes of the other family nearest to its
// ends (x = 0, 7, 10 and y = 0, 8 here).
TEST_F(EdgeMarkingTest, ARectangularColumnGivesItsLongSide) {
    common::Axes.XAxisTable[3] = {0, 7, ""};
    Model.XAxisCount = 3;
    ColumnEntry& c = Model.ColumnTable[1];
    c.Number = 101;
    c.DiaphragmCopy = 1;
    struct Case {
        const char* name;
        int32_t nodeKind;
        int16_t sizeX, sizeY;
        int32_t offsetX, offsetY;
        float angle;
        bool row;
        int32_t axis;
        double x1, y1, x2, y2;
        int32_t end1, end2;
    };
    const Case cases[] = {
        // f1 = f2 = 2 m: 8..12; nearest to x = 8 is x = 7, to 12 is x = 10.
        {"4 m wide, centred", 1, 400, 100, 0, 0, 0, true, 2001, 8, 0, 12, 0, 1003, 1002},
        // o = -500 mm: f1 = 0.5 m, f2 = 3.5 m: 9.5..13.5.
        {"4 m wide, offset -500", 1, 400, 100, -500, 0, 0, true, 2001, 9.5, 0, 13.5, 0, 1002, 1002},
        // o = +500 mm: f2 = 0.5 m, f1 = 3.5 m: 6.5..10.5.
        {"4 m wide, offset +500", 1, 400, 100, 500, 0, 0, true, 2001, 6.5, 0, 10.5, 0, 1003, 1002},
        // Along x = 10 from y = -2 to 2; nearest y axis to both: y = 0.
        {"4 m deep", 1, 100, 400, 0, 0, 0, true, 1002, 10, -2, 10, 2, 2001, 2001},
        // Turned by 90 degrees: theta = -90, from (10, 2) to (10, -2).
        {"4 m wide, turned", 1, 400, 100, 0, 0, 90, true, 2001, 10, 2, 10, -2, 1002, 1002},
        {"square", 1, 300, 300, 0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0},
        {"not a column node", 2, 400, 100, 0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Model.NodeTable[1] = NodeEntry{k.nodeKind, 1002, 2001, k.offsetX, k.offsetY, 0, k.angle};
        c.SizeX = k.sizeX;
        c.SizeY = k.sizeY;
        std::vector<OutlineSegment> columns;
        for (const OutlineSegment& s : BlockSegmentsOfProject(1, 1))
            if (s.Member > 50000) columns.push_back(s);
        ASSERT_EQ(columns.size(), k.row ? 1u : 0u);
        if (!k.row) continue;
        const OutlineSegment& s = columns[0];
        EXPECT_EQ(s.Member, 50001);
        EXPECT_EQ(s.Axis, k.axis);
        EXPECT_NEAR(s.X1, k.x1, 1e-9);
        EXPECT_NEAR(s.Y1, k.y1, 1e-9);
        EXPECT_NEAR(s.X2, k.x2, 1e-9);
        EXPECT_NEAR(s.Y2, k.y2, 1e-9);
        EXPECT_EQ(s.End1, k.end1);
        EXPECT_EQ(s.End2, k.end2);
    }
}

// The polygon columns are appended to the column table after the plain ones
// (entries ColumnCount + 1 .. ColumnTotal) and are gathered too. Entry 2 is
// polygon column 1, 400 x 100 cm from its turned outline, centred on node 2
// at (10, 0): as for a plain column it lies on y = 0 from x = 10 - 2 = 8 to
// 10 + 2 = 12, its ends nearest to the axes x = 7 (1003) and x = 10 (1002).
// Standing on a polygon node (kind 3) it is no rectangle and gives no row.
TEST_F(EdgeMarkingTest, APolygonColumnOnARectanglesNodeGivesItsLongSide) {
    common::Axes.XAxisTable[3] = {0, 7, ""};
    Model.XAxisCount = 3;
    Model.ColumnCount = 1;
    Model.ColumnTotal = 2;
    Model.PolygonColumnCount = 1;
    ColumnEntry& c = Model.ColumnTable[2];
    c.Number = 102;
    c.DiaphragmCopy = 1;
    c.SizeX = 400;
    c.SizeY = 100;
    for (const int32_t kind : {1, 3}) {
        SCOPED_TRACE(kind);
        Model.NodeTable[2] = NodeEntry{kind, 1002, 2001, 0, 0, 0, 0};
        std::vector<OutlineSegment> columns;
        for (const OutlineSegment& s : BlockSegmentsOfProject(1, 1))
            if (s.Member > 50000) columns.push_back(s);
        if (kind == 3) {
            EXPECT_TRUE(columns.empty());
            continue;
        }
        ASSERT_EQ(columns.size(), 1u);
        const OutlineSegment& s = columns[0];
        EXPECT_EQ(s.Member, 50002);
        EXPECT_EQ(s.Axis, 2001);
        EXPECT_NEAR(s.X1, 8, 1e-9);
        EXPECT_NEAR(s.Y1, 0, 1e-9);
        EXPECT_NEAR(s.X2, 12, 1e-9);
        EXPECT_NEAR(s.Y2, 0, 1e-9);
        EXPECT_EQ(s.End1, 1003);
        EXPECT_EQ(s.End2, 1002);
    }
}

TEST_F(EdgeMarkingTest, TheFileKeepsEditedCodesEvenForShortNames) {
    dir.Write("P.KenPer", " 1  1  13 \r\n");
    MarkEdgeShearWalls(0);
    EXPECT_EQ(ColumnCode(), 13);
    EXPECT_EQ(EdgeWallTable.Edges.size(), 4u);
}

// Every plan mark is cleared first; a wall panel of the block then marks the
// columns at its ends (1..19999), an ordinary beam marks none.
TEST_F(EdgeMarkingTest, PanelEndsMarkTheirColumnsOnThePlan) {
    struct Case {
        const char* name;
        uint8_t kind;      // of beam 1
        int32_t start, end;  // its end columns
        int mark;          // of column 1 afterwards
    };
    const Case cases[] = {
        {"panel with column 1 at its start", 2, 1, 0, 1},
        {"panel with column 1 at its end", 1, 0, 1, 1},
        {"ordinary beam", 0, 1, 1, 0},
        {"panel without end columns", 2, 0, 20000, 0},
    };
    for (const Case& c : cases) {
        PlanMembers.Columns[1].EdgeMark = 13;
        PlanMembers.Columns[2].EdgeMark = 22;
        Model.BeamTable[1].V15 = c.kind;
        Model.BeamTable[1].V33 = c.start;
        Model.BeamTable[1].V34 = c.end;
        MarkEdgeShearWalls(1);
        EXPECT_EQ(PlanMembers.Columns[1].EdgeMark, c.mark) << c.name;
        EXPECT_EQ(PlanMembers.Columns[2].EdgeMark, 0) << c.name;
    }
    PlanMembers = PlanMemberValueState{};
}

TEST_F(EdgeMarkingTest, MarkingClearsCodesAndWritesTheFile) {
    MarkEdgeShearWalls(0);
    EXPECT_EQ(ColumnCode(), 0);  // the column is no wall: cleared, not marked
    EXPECT_EQ(dir.Read("P.KenPer"), "");
    // The list names every column with a code: kind, index, code.
    VerticalMemberRecord col;
    col.Set(VerticalMemberRecord::EdgeWallByte, 24);
    rt::Put(ColumnFileNo, 1, col);
    WriteEdgeWallFile(dir.File("P.KenPer"));
    EXPECT_EQ(dir.Read("P.KenPer"), " 1  1  24 \r\n");
}

TEST_F(EdgeMarkingTest, TraceOnlyModeChangesNoRecord) {
    MarkEdgeShearWalls(1);
    EXPECT_EQ(ColumnCode(), 13);
    EXPECT_EQ(dir.Read("P.KenPer"), " 1  1  13 \r\n");
}

TEST_F(EdgeMarkingTest, CornerWallKeepsBothCodesInItsRecord) {
    // A 2 m × 2 m wall-like column acting both ways at the bottom left
    // corner (node on axes 1001 / 2002): it stands on the bottom and the left
    // edge, so the record takes one code and the other as its second code.
    Model.NodeTable[1] = NodeEntry{1, 1001, 2002};
    ColumnEntry& e = Model.ColumnTable[1];
    e.Number = 101;
    e.SizeX = e.SizeY = 200;
    e.DiaphragmCopy = 1;
    PreparedMembers.Columns[1].WallDirection = 3;
    MarkEdgeShearWalls(0);
    VerticalMemberRecord r;
    rt::Get(ColumnFileNo, 1, r);
    const int first = r.Get(VerticalMemberRecord::EdgeWallByte), second = r.Get(VerticalMemberRecord::EdgeWallCode2);
    EXPECT_TRUE((first == 11 && second == 24) || (first == 24 && second == 11)) << first << " " << second;
    // A later start finds the list and leaves both codes as they are.
    MarkEdgeShearWalls(0);
    rt::Get(ColumnFileNo, 1, r);
    EXPECT_EQ(r.Get(VerticalMemberRecord::EdgeWallByte), first);
    EXPECT_EQ(r.Get(VerticalMemberRecord::EdgeWallCode2), second);
    // A fresh marking clears the second code of a column off the edges.
    std::filesystem::remove(dir.File("P.KenPer"));
    PreparedMembers.Columns[1].WallDirection = 0;
    MarkEdgeShearWalls(0);
    rt::Get(ColumnFileNo, 1, r);
    EXPECT_EQ(r.Get(VerticalMemberRecord::EdgeWallCode2), 0);
}

// A marked member passes its code up its chain of linked records (the same
// member higher up, in the same file) only when the two basement levels
// differ. The wall-like column at the bottom left (2 m x 2 m, acting in X)
// and the wall panel of beam 1 both stand on the bottom edge (y = 8) of the
// 10 m x 8 m block: 10 + side 1 = 11 each; their records 2 link nowhere on.
TEST_F(EdgeMarkingTest, TheCodeGoesUpTheLinkedRecordsWhenTheBasementsDiffer) {
    Model.NodeTable[1] = NodeEntry{1, 1001, 2002};
    ColumnEntry& e = Model.ColumnTable[1];
    e.Number = 101;
    e.SizeX = e.SizeY = 200;
    e.DiaphragmCopy = 1;
    PreparedMembers.Columns[1].WallDirection = 1;
    // Column 2 is the same column's record one storey up (storey 2): not
    // examined itself.
    Model.ColumnTotal = 2;
    Model.ColumnTable[2].Number = 201;
    ResultFiles.PanelRecordCount = 2;
    struct Case {
        float basementX, basementY;
        int linked;  // the code of both linked records afterwards
    };
    const Case cases[] = {{1.0f, 0.0f, 11}, {0.5f, 0.5f, 0}, {0.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basementX * 10 + c.basementY);
        std::filesystem::remove(dir.File("P.KenPer"));
        Model.SeismicLoadLevel = c.basementX;
        Model.Setting7_6 = c.basementY;
        VerticalMemberRecord col;
        col.Set(VerticalMemberRecord::MemberAbove, std::int16_t{2});
        rt::Put(ColumnFileNo, 1, col);
        rt::Put(ColumnFileNo, 2, VerticalMemberRecord{});
        VerticalMemberRecord panel;
        panel.Set(VerticalMemberRecord::PanelLink, 1);
        panel.Set(VerticalMemberRecord::DiaphragmRow, 1);
        panel.Set(VerticalMemberRecord::MemberAbove, std::int16_t{2});
        rt::Put(PanelFileNo, 1, panel);
        rt::Put(PanelFileNo, 2, VerticalMemberRecord{});
        MarkEdgeShearWalls(0);
        VerticalMemberRecord r;
        for (const int file : {ColumnFileNo, PanelFileNo}) {
            SCOPED_TRACE(file);
            rt::Get(file, 1, r);
            EXPECT_EQ(r.Get(VerticalMemberRecord::EdgeWallByte), 11);
            rt::Get(file, 2, r);
            EXPECT_EQ(r.Get(VerticalMemberRecord::EdgeWallByte), c.linked);
        }
    }
}

TEST_F(EdgeMarkingTest, PanelOutOfTheWallCountsGetsNoEdgeCode) {
    // A wall panel on the bottom edge (beam 1): marked 11 unless its beam's
    // flag word says its stiffness was reduced (bit 0).
    VerticalMemberRecord panel;
    panel.Set(VerticalMemberRecord::PanelLink, 1);
    panel.Set(VerticalMemberRecord::DiaphragmRow, 1);
    ResultFiles.PanelRecordCount = 1;
    for (const auto& [flags, code] : {std::pair{0, 11}, std::pair{1, 0}, std::pair{2, 11}}) {
        std::filesystem::remove(dir.File("P.KenPer"));
        rt::Put(PanelFileNo, 1, panel);
        Model.BeamTable[1].V25 = flags;
        MarkEdgeShearWalls(0);
        VerticalMemberRecord r;
        rt::Get(PanelFileNo, 1, r);
        EXPECT_EQ(r.Get(VerticalMemberRecord::EdgeWallByte), code) << flags;
    }
}

// The evaluation hands its edges to the plan: the storey of the edge-wall
// mode and one line per edge of the 10 m x 8 m block, which the plan then
// draws and blinks. The outline runs round the four beams: 2 x (10 + 8) =
// 36 m in all, each line starting where the one before it ends, with the
// block count (one block on storey 1) in column 0 and the side code in
// column 5 (1 on y = 8, 2 on x = 10, 3 on y = 0, 4 on x = 0).
TEST_F(EdgeMarkingTest, TheEvaluationFillsThePlansEdgeLines) {
    common::MemberLabels = common::MemberLabelState{};
    PlanView = PlanViewState{};
    PlanView.HighlightLineCount = 7;  // an earlier list is replaced
    EdgeColumnPerformance(1);
    EXPECT_EQ(common::MemberLabels.EdgeWallStorey, 1);
    ASSERT_EQ(PlanView.HighlightLineCount, 4);
    ASSERT_EQ(EdgeWallTable.Edges.size(), 4u);
    double length = 0;
    for (int i = 1; i <= 4; ++i) {
        const HighlightLine& l = PlanView.HighlightLines[i];
        const EdgeEntry& e = EdgeWallTable.Edges[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(l.Groups, 1.0f);
        EXPECT_EQ(l.X1, e.X1);
        EXPECT_EQ(l.Y1, e.Y1);
        EXPECT_EQ(l.X2, e.X2);
        EXPECT_EQ(l.Y2, e.Y2);
        length += std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
        const int side = l.Y1 == 8 && l.Y2 == 8 ? 1 : l.X1 == 10 && l.X2 == 10 ? 2 : l.Y1 == 0 && l.Y2 == 0 ? 3 : 4;
        EXPECT_EQ(l.Facing, static_cast<float>(side)) << i;
        if (i > 1) {
            EXPECT_EQ(l.X1, PlanView.HighlightLines[i - 1].X2);
            EXPECT_EQ(l.Y1, PlanView.HighlightLines[i - 1].Y2);
        }
    }
    EXPECT_DOUBLE_EQ(length, 36.0);
    common::MemberLabels = common::MemberLabelState{};
    PlanView = PlanViewState{};
}

}  // namespace
}  // namespace virmon
