// The column and panel demand and capacity tables on a demo existing
// building with its pushover records and capacity curves, read through the
// printing program's start-up.

#include <cmath>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;
using V = model::VerticalMemberRecord;

class HingeForcesOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.memberHinges = true;
        s.capacityCurves = true;
        return s;
    }
};

// Every cell of the table is the record's G + n·Q + E of its combination
// and the capacity curve's moment at that force; the governing combination
// of each side has the smallest capacity ratio of the combinations that
// count for it.
TEST_F(HingeForcesOnDemo, ColumnTableFollowsTheRecords) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.ColumnTotal, 0);
    std::int32_t column = 1;
    HingeSideTable axial, moment;
    HingeCombinationTable table;
    ColumnHingeForces(column, axial, moment, table);

    const double n = HingeLiveLoadFactor();
    const bool onePass = engineering::HingeSectionInputs.NewCodeFlag == 1 && model::SeismicResults.PushoverX.Count == 0 &&
                         model::SeismicResults.PushoverY.Count == 0;
    const double f = onePass ? m.BehaviourFactorX / 4 : 1.0;
    V g, e;
    rt::Get(model::ColumnFileNo, 1, g);
    rt::Get(model::ColumnFileNo, onePass ? 1 : 1 + m.ColumnTotal, e);
    model::ColumnCapacityRecord curve;
    rt::Get(model::ColumnCapacityFileNo, 1, curve);
    const model::CaseArray groups[5] = {V::TopMomentX, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};
    int momentCells = 0;
    for (int k = 1; k <= 4; ++k) {
        const int j = k + 8;
        const double N = g.Get(V::AxialForce, 2) * n + g.Get(V::AxialForce, 1) + f * e.Get(V::AxialForce, j);
        for (int b = 1; b <= 4; ++b) {
            const double M = common::ZeroIfTiny(g.Get(groups[b], 2) * n + g.Get(groups[b], 1) + e.Get(groups[b], j));
            if (M > 0) {
                ++momentCells;
                bool outside = false;
                EXPECT_NEAR(table(b, 1, k), N, 1e-4) << b << " " << k;
                EXPECT_NEAR(table(b, 2, k), M, 1e-4);
                EXPECT_NEAR(table(b, 3, k), linear::InterpolateCurve10(curve, b <= 2 ? 1 : 2, N, outside), 1e-4);
            } else if (std::fabs(N) >= 1e-6) {
                EXPECT_NEAR(table(b, 1, k), N, 1e-4);
                EXPECT_EQ(table(b, 2, k), 0);
            }
        }
    }
    EXPECT_GT(momentCells, 0);
    // The governing moment of side 1 is one of its blocks' moments.
    bool found = moment(1, onePass ? 1 : 2) == 0;
    for (int k = 1; k <= 4 && !found; ++k)
        for (int b = 1; b <= 2; ++b) found = found || table(b, 2, k) == moment(1, onePass ? 1 : 2);
    EXPECT_TRUE(found);
    if (onePass) {
        EXPECT_EQ(axial(1, 2), 0);
        EXPECT_EQ(moment(2, 2), 0);
    }
}

// A panel whose beam entry lies outside the beam table gives an empty
// table; an existing panel gets its own axial force in every block.
TEST_F(HingeForcesOnDemo, PanelTable) {
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    if (panels < 1) GTEST_SKIP() << "the demo has no wall panel";
    SectionWorkspace = SectionWorkspaceState{};
    std::int32_t panel = 1, beam = -1;
    HingeCombinationTable table;
    PanelHingeForces(panel, beam, table);
    V g;
    rt::Get(model::PanelFileNo, 1, g);
    EXPECT_EQ(beam, g.Get(V::PanelLink));
    EXPECT_GT(beam, 0);
    // Blocks of one direction share the axial force.
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(table(1, 1, k), table(3, 1, k));
}

}  // namespace
}  // namespace dralip::test
