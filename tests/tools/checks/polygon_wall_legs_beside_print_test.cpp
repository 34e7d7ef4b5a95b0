// The wall legs of the demo's L-shaped polygon shear wall, found by the
// viewer's column run pass (its ".COL" record and outline read as the viewer
// reads them, the leg sums written back) and by the printed table of
// application principles (the outline loaded and turned as the printer
// loads it): the same legs, 25 x 300 along X and 25 x 200 along Y, so the
// same leg areas, 7500 and 5000 cm².

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "dralip/chapters/member_checks/polygon_column_legs.h"
#include "dralip/plan/outline_points.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/wall/wall_face_geometry.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class PolygonWallLegsBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        s.polygonWall = true;
        return s;
    }
};

TEST_F(PolygonWallLegsBesidePrint, TheViewerAndThePrinterFindTheSameLegs) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.PolygonColumnCount, 1);
    const std::int32_t column = Model.ColumnCount + 1;
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    ASSERT_NE(r.Get(VM::WallDirection), 0);

    // The viewer: the pass over the polygon columns, mode 1 for a wall.
    PreparePolygonWallLegs();
    rt::Get(model::ColumnFileNo, column, r);
    const std::vector<WallLeg> viewerLegs = WallFaceLegs.Legs;
    EXPECT_FLOAT_EQ(r.Get(VM::PolygonLegAreaX), 300 * 25);
    EXPECT_FLOAT_EQ(r.Get(VM::PolygonLegAreaY), 200 * 25);

    // The printer: the outline by its own loader, turned by the node angle.
    const model::ColumnEntry& c = Model.ColumnTable[column];
    dralip::LoadElementPolygon(Model.PolygonColumnTable[1].OutlineTag);
    const std::int32_t node = c.Number % (Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100);
    common::RotatePolygon(Model.NodeTable[node].Angle / 57.29578);
    const dralip::member_checks::PolygonLegs printed =
        dralip::member_checks::PolygonColumnLegs(c.SizeX, c.SizeY, model::Options.Value[12][1] - 1.5, 1);
    EXPECT_FLOAT_EQ(printed.AreaX, 300 * 25);
    EXPECT_FLOAT_EQ(printed.AreaY, 200 * 25);

    ASSERT_EQ(printed.Count, static_cast<std::int32_t>(viewerLegs.size()));
    for (std::int32_t i = 1; i <= printed.Count; ++i) {
        SCOPED_TRACE(i);
        const WallLeg& v = viewerLegs[static_cast<std::size_t>(i - 1)];
        EXPECT_FLOAT_EQ(printed.Legs[static_cast<std::size_t>(i)].Thickness, static_cast<float>(v.Thickness));
        EXPECT_FLOAT_EQ(printed.Legs[static_cast<std::size_t>(i)].Length, static_cast<float>(v.Length));
        EXPECT_EQ(printed.Legs[static_cast<std::size_t>(i)].Direction, v.Direction);
    }
}

}  // namespace
}  // namespace virmon::test
