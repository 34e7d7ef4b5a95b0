// The edge shear-wall marking and its file over every column record: on a
// one-storey demo whose L-shaped polygon wall (appended after the plain
// columns, the last ".COL" record) stands in the back right corner, the
// marking gives the wall its edge code and the edge-wall file lists it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/seismic/edge_shear_walls.h"

namespace virmon::test {
namespace {

class PolygonEdgeWallOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 1;
        s.polygonColumns = s.polygonWall = true;
        return s;
    }
};

TEST_F(PolygonEdgeWallOnDemo, ThePolygonWallIsMarkedAndListed) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    ASSERT_GT(wall, Model.ColumnCount);
    const std::string file = Paths.ProjectBasePath + ".KenPer";
    rt::Kill(file);
    MarkEdgeShearWalls(0);
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, wall, r);
    const int code = r.Get(model::VerticalMemberRecord::EdgeWallByte);
    const int second = r.Get(model::VerticalMemberRecord::EdgeWallCode2);
    // Its legs run along the back edge (largest y, side 1), along which the
    // wall acts in X (11), and along the right edge (largest x, side 2),
    // along which it acts in Y (22); a wall of both directions keeps both,
    // the later edge's code first and the earlier one's second.
    EXPECT_TRUE((code == 11 && second == 22) || (code == 22 && second == 11)) << code << " " << second;
    const std::string text = testing_support::ReadFile(file);
    EXPECT_NE(text.find(" 1  " + std::to_string(wall) + "  " + std::to_string(code) + " \r\n"), std::string::npos) << text;
}

// The polygon wall is gathered for the block outline with the plain
// columns. Its start-up sizes come from its turned outline: 300 x 200 cm.
// On its own polygon node (kind 3) it gives no segment; put on a
// rectangle's node it gives its long side along the node's second axis,
// y = 8 (2003), centred on the back right corner (15, 8): x = 15 - 1.5 to
// 15 + 1.5, both ends nearest to x = 15 (1004; x = 10 lies 3.5 m away).
TEST_F(PolygonEdgeWallOnDemo, ThePolygonWallIsGatheredForTheOutline) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    ASSERT_GT(wall, Model.ColumnCount);
    const model::ColumnEntry& c = Model.ColumnTable[wall];
    EXPECT_EQ(c.SizeX, 300);
    EXPECT_EQ(c.SizeY, 200);
    const int node = c.Number % Model.ColumnDivisor;
    ASSERT_EQ(Model.NodeTable[node].Kind, 3);
    const auto wallRows = [&] {
        std::vector<OutlineSegment> rows;
        for (const OutlineSegment& s : BlockSegmentsOfProject(1, 1))
            if (s.Member == 50000 + wall) rows.push_back(s);
        return rows;
    };
    EXPECT_TRUE(wallRows().empty());
    Model.NodeTable[node].Kind = 1;
    const std::vector<OutlineSegment> rows = wallRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Axis, 2003);
    EXPECT_NEAR(rows[0].X1, 13.5, 1e-6);
    EXPECT_NEAR(rows[0].Y1, 8, 1e-6);
    EXPECT_NEAR(rows[0].X2, 16.5, 1e-6);
    EXPECT_NEAR(rows[0].Y2, 8, 1e-6);
    EXPECT_EQ(rows[0].End1, 1004);
    EXPECT_EQ(rows[0].End2, 1004);
}

}  // namespace
}  // namespace virmon::test
