// A column's capacities prepared and computed in two halves (as the
// strong-column run works them out side by side) are those worked out in one
// piece at the joint's turn: each face's capacity, the axial-load ratios and
// the outline's extents, for every column of the demo buildings (rectangles,
// circles, polygon outlines) on both strength bases.

#include <ostream>

#include "common/geometry/work_polygon.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"

namespace virmon::test {
namespace {

struct Variant {
    const char* name;
    demo::BuildingSpec spec;
};

void PrintTo(const Variant& v, std::ostream* out) { *out << v.name; }

class JointCapacityJobTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
};

TEST_P(JointCapacityJobTest, PreparedAndComputedCapacitiesAreThoseOfTheJointsTurn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    int kinds[4] = {0, 0, 0, 0};
    for (std::int32_t m = 1; m <= model::Model.ColumnTotal; ++m) {
        ++kinds[ColumnSectionKindOf(m)];
        for (const std::int32_t basis : {0, 1}) {
            double v[4] = {0, 0, 0, 0}, rx = 0, ry = 0;
            JointColumnCapacities(m, v[0], v[1], v[2], v[3], rx, ry, basis);
            const common::WorkPolygonState& wp = common::WorkPolygon;
            const double ex = wp.PolygonMaxX - wp.PolygonMinX, ey = wp.PolygonMaxY - wp.PolygonMinY;
            JointCapacityJob job = PrepareJointColumnCapacities(m, basis);
            ComputeJointCapacityJob(job);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(job.Values[k], v[k]) << "column " << m << " basis " << basis << " face " << k;
            EXPECT_EQ(job.RatioX, rx) << "column " << m;
            EXPECT_EQ(job.RatioY, ry) << "column " << m;
            EXPECT_EQ(job.ExtentX, ex) << "column " << m;
            EXPECT_EQ(job.ExtentY, ey) << "column " << m;
            EXPECT_NE(v[0], 0) << "column " << m;
        }
    }
    EXPECT_GT(kinds[1], 0);
}

demo::BuildingSpec HighDuctility(demo::BuildingSpec spec) {
    spec.highDuctility = true;
    return spec;
}

demo::BuildingSpec ColumnVariety() {
    demo::BuildingSpec spec;
    spec.columnVariety = true;
    return HighDuctility(spec);
}

demo::BuildingSpec PolygonColumns() {
    demo::BuildingSpec spec;
    spec.polygonColumns = true;
    spec.polygonColumnAngle = 30;
    return HighDuctility(spec);
}

INSTANTIATE_TEST_SUITE_P(Variants, JointCapacityJobTest,
                         ::testing::Values(Variant{"HighDuctilityDemo", HighDuctility({})},
                                           Variant{"ColumnVarietyDemo", ColumnVariety()},
                                           Variant{"PolygonColumnsDemo", PolygonColumns()}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
