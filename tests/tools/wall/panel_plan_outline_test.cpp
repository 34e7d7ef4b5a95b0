// The plan outline of the demo's shear-wall panels with their end columns,
// read through the viewer's start-up: the face lines, the end columns' corners
// taken in, a column left out, and the outline's bound.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/panel_plan_outline.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using B = model::BeamRecord;

class PanelPlanOutlineTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelChecks = true;
        return s;
    }
    // The beam of the first X panel above the basement.
    static std::int32_t XPanelBeam() {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C r;
            rt::Get(PanelFileNo, n, r);
            const std::int32_t b = r.Get(C::PanelLink);
            if (b >= 1 && Model.BeamTable[b].LineAxis > 2000 && r.Get(C::BottomStorey) >= 1) return b;
        }
        return 0;
    }
    static std::string Dump() {
        std::string s;
        const auto& w = common::WorkPolygon;
        for (int i = 1; i <= w.WorkPolygonCount; ++i)
            s += "(" + std::to_string(w.WorkPolygonX[i]) + "," + std::to_string(w.WorkPolygonY[i]) + ") ";
        return s;
    }
};

// The demo's X panel: 30 cm thick on a 5 m bay between two 30 x 30 columns,
// whose outlines grow by 1 cm to 32 x 32.
TEST_F(PanelPlanOutlineTest, FaceLinesCutBackToTheEndColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = XPanelBeam();
    ASSERT_GT(b, 0);
    ASSERT_EQ(Model.BeamTable[b].Width, 30);
    const double x0 = common::AxisCrossX(Model.BeamTable[b].LineAxis, Model.BeamTable[b].StartAxis);
    const double y0 = common::AxisCrossY(Model.BeamTable[b].LineAxis, Model.BeamTable[b].StartAxis);
    struct Case {
        const char* name;
        std::int16_t offset;
        double low, high;  // the two faces across the axis, m
    };
    for (const Case& c : {Case{"centred", 0, -0.15, 0.15}, Case{"offset +50 mm", 50, -0.25, 0.05},
                          Case{"offset -50 mm", -50, -0.05, 0.25}}) {
        Model.BeamTable[b].FaceOffset = c.offset;
        BuildPanelPlanOutline(b);
        // Both faces cross the column faces looking at the panel (or end level
        // with them); all four corners of both columns enter the outline.
        const double expected[][2] = {{0.16, c.low},  {0.16, -0.16}, {-0.16, -0.16}, {-0.16, 0.16}, {0.16, 0.16},
                                      {0.16, c.high}, {4.84, c.high}, {4.84, 0.16},  {5.16, 0.16},   {5.16, -0.16},
                                      {4.84, -0.16},  {4.84, c.low},  {0.16, c.low}};
        const auto& w = common::WorkPolygon;
        ASSERT_EQ(w.WorkPolygonCount, 13) << c.name << ' ' << Dump();
        for (int i = 1; i <= 13; ++i) {
            EXPECT_NEAR(w.WorkPolygonX[i] - x0, expected[i - 1][0], 1e-5) << c.name << " point " << i;
            EXPECT_NEAR(w.WorkPolygonY[i] - y0, expected[i - 1][1], 1e-5) << c.name << " point " << i;
        }
    }
    // The beam record is left in the shared buffer.
    B r;
    rt::Get(BeamFileNo, b, r);
    EXPECT_TRUE(std::equal(r.data(), r.data() + B::Size, model::WorkBuffers.Beam[0].data()));
}

TEST_F(PanelPlanOutlineTest, ColumnOnANodeOfKindTwoIsLeftOut) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = XPanelBeam();
    ASSERT_GT(b, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    const std::int32_t c = beam.Get(B::StartColumn);
    Model.NodeTable[Model.ColumnTable[c].Number % Model.ColumnDivisor].Kind = 2;
    BuildPanelPlanOutline(b);
    const double x0 = common::AxisCrossX(Model.BeamTable[b].LineAxis, Model.BeamTable[b].StartAxis);
    const auto& w = common::WorkPolygon;
    // The strip ends on the start axis; the end column is taken in as before.
    ASSERT_EQ(w.WorkPolygonCount, 9) << Dump();
    EXPECT_NEAR(w.WorkPolygonX[1] - x0, 0, 1e-5);
    EXPECT_NEAR(w.WorkPolygonX[2] - x0, 0, 1e-5);
    EXPECT_NEAR(w.WorkPolygonX[3] - x0, 4.84, 1e-5);
    EXPECT_EQ(w.WorkPolygonX[9], w.WorkPolygonX[1]);
    EXPECT_EQ(w.WorkPolygonY[9], w.WorkPolygonY[1]);

    // Without end columns: the strip between the end axes, S1 S2 E2 E1 S1.
    model::WorkBuffers.Beam[0] = B{};
    beam.Set(B::StartColumn, std::int16_t{0});
    beam.Set(B::EndColumn, std::int16_t{0});
    rt::Put(BeamFileNo, b, beam);
    BuildPanelPlanOutline(b);
    ASSERT_EQ(w.WorkPolygonCount, 5) << Dump();
    EXPECT_NEAR(w.WorkPolygonX[3] - x0, 5, 1e-5);
    EXPECT_NEAR(w.WorkPolygonX[4] - x0, 5, 1e-5);
}

}  // namespace
}  // namespace virmon::test
