// The columns' levels and plan positions after the real start-up of the
// demo: every column runs from the level of the storey below to that of its
// own storey, its height in ".COL" is the difference of the two, and its
// record stands at its node; a wall panel's record at the middle of its axis.

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "tools/demo/demo_building.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class ColumnLevelsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 3;
        s.baysX = 2;
        s.baysY = 1;
        s.structuralWalls = true;
        return s;
    }
};

TEST_F(ColumnLevelsOnDemo, EveryColumnRunsBetweenItsStoreysLevelsAtItsNode) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.StoreyCount, 3);
    ASSERT_GT(m.ColumnTotal, 0);
    int seen[4] = {0, 0, 0, 0};
    for (int c = 1; c <= m.ColumnTotal; ++c) {
        const model::ColumnEntry& e = m.ColumnTable[c];
        const int s = e.Number / m.ColumnDivisor, node = e.Number % m.ColumnDivisor;
        ASSERT_GE(s, 1) << c;
        ASSERT_LE(s, 3) << c;
        ++seen[s];
        EXPECT_FLOAT_EQ(e.V22, m.StoreyTable[s].Level) << c;
        EXPECT_FLOAT_EQ(e.V23, m.StoreyTable[s - 1].Level) << c;
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        EXPECT_NEAR(r.Get(VM::Height), e.V22 - e.V23, 1e-5) << c;
        EXPECT_FLOAT_EQ(r.Get(VM::BaseValue), e.V22) << c;
        const model::NodeEntry& n = m.NodeTable[node];
        EXPECT_NEAR(r.Get(VM::PlanX), common::AxisCrossX(n.XAxisId, n.YAxisId), 1e-4) << c;
        EXPECT_NEAR(r.Get(VM::PlanY), common::AxisCrossY(n.XAxisId, n.YAxisId), 1e-4) << c;
    }
    EXPECT_EQ(seen[1], 6);
    EXPECT_EQ(seen[2], 6);
    EXPECT_EQ(seen[3], 6);
    // The storey levels of the demo: 3 m storeys from 0.
    EXPECT_FLOAT_EQ(m.StoreyTable[3].Level, 9.0f);
}

TEST_F(ColumnLevelsOnDemo, EveryWallPanelStandsAtTheMiddleOfItsAxis) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(rt::Files.IsOpen(model::PanelFileNo));
    const long long panels = rt::LOF(model::PanelFileNo) / static_cast<long long>(sizeof(VM));
    ASSERT_GT(panels, 0);
    for (long long t = 1; t <= panels; ++t) {
        VM w;
        rt::Get(model::PanelFileNo, t, w);
        const std::int16_t beam = w.Get(VM::PanelLink);
        ASSERT_GE(beam, 1) << t;
        const model::BeamEntry& e = m.BeamTable[beam];
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), x2 = common::AxisCrossX(e.LineAxis, e.EndAxis);
        const double y1 = common::AxisCrossY(e.LineAxis, e.StartAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        EXPECT_NEAR(w.Get(VM::PlanX), (x1 + x2) / 2, 1e-4) << t;
        EXPECT_NEAR(w.Get(VM::PlanY), (y1 + y2) / 2, 1e-4) << t;
    }
}

}  // namespace
}  // namespace virmon::test
