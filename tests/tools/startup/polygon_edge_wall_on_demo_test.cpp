// The edge shear-wall marking and its file over every column record: on a
// one-storey demo whose L-shaped polygon wall (appended after the plain
// columns, the last ".COL" record) stands in the back right corner, the
// marking gives the wall its edge code and the edge-wall file lists it.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace virmon::test
