// The clear heights the printed chapters take on the demo's flat-slab top
// storey: the slab beams (column strips 25 cm deep) at a column's top joint
// hold it like frame beams, so its clear height ends under the strips; the
// viewer's checks leave the slab beams out and keep the storey height.

#include <cmath>

#include "engineering/joints/column_clear_heights.h"
#include "engineering/joints/joint_index.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class PrintedClearHeights : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 2;
        s.baysX = 3;
        s.baysY = 2;
        s.flatSlabPunching = true;
        return s;
    }
};

TEST_F(PrintedClearHeights, SlabBeamsHoldTheColumnInThePrintedChapters) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.SlabBeamCount, 0);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t inner = b.ColumnIndex(2, b.NodeIndex(1, 1));
    const double storey = m.StoreyTable[2].Level - m.StoreyTable[1].Level;
    engineering::ResetJointIndex();
    rt::Get(model::ColumnFileNo, inner, model::WorkBuffers.Vertical[0]);
    double printedX = 0, printedY = 0, viewerX = 0, viewerY = 0;
    float sx = 0, sy = 0;
    ASSERT_TRUE(engineering::PrintedColumnClearHeights(inner, 1010, printedX, printedY, sx, sy));
    EXPECT_NEAR(printedX, storey - 0.25, 1e-6);
    EXPECT_NEAR(printedY, storey - 0.25, 1e-6);
    rt::Get(model::ColumnFileNo, inner, model::WorkBuffers.Vertical[0]);
    ASSERT_TRUE(engineering::ColumnClearHeights(inner, 1010, viewerX, viewerY, sx, sy));
    EXPECT_NEAR(viewerX, storey, 1e-6);
    EXPECT_NEAR(viewerY, storey, 1e-6);
}

}  // namespace
}  // namespace dralip::test
