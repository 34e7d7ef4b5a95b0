// The printed chapters load polygon outlines with the printing program's
// loader: it reads on past gaps in the point list, and an outline without
// points leaves one point at (0, 0).

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/print_fixture.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

class PolygonOutlineLoaderTest : public PrintFixture {};

TEST_F(PolygonOutlineLoaderTest, ColumnAreaOfAnOutlineWithAGapAndOfAnEmptyOne) {
    auto& list = common::PolygonSections.PolygonPointList;
    const auto saved = list;
    model::ProjectModel& m = model::Model;
    const std::int32_t savedCount = m.PolygonColumnCount;
    const std::int32_t savedTag = m.PolygonColumnTable[1].OutlineTag;
    for (long i = 1; i <= 60; ++i) list[i] = {0, 0, 0};
    // A 100 x 50 outline whose last two points stand after two empty entries.
    list[1] = {10, 0, 901};
    list[2] = {110, 0, 901};
    list[5] = {110, 50, 901};
    list[6] = {10, 50, 901};
    if (m.PolygonColumnCount < 1) m.PolygonColumnCount = 1;
    const std::int32_t column = m.ColumnCount + 1;   // the first polygon column
    m.PolygonColumnTable[1].OutlineTag = 901;
    // All four points and the closing one: 100 x 50 = 5000 cm².
    EXPECT_DOUBLE_EQ(member_checks::ColumnSectionAreas(column, false).Concrete, 5000);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
    // Outline 902 has no points: one point at (0, 0), no area.
    m.PolygonColumnTable[1].OutlineTag = 902;
    EXPECT_DOUBLE_EQ(member_checks::ColumnSectionAreas(column, false).Concrete, 0);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 1);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonX[1], 0);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonY[1], 0);
    list = saved;
    m.PolygonColumnCount = savedCount;
    m.PolygonColumnTable[1].OutlineTag = savedTag;
}

}  // namespace
}  // namespace dralip::test
