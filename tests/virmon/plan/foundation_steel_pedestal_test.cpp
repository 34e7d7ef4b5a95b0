// The pedestal of a single footing under a steel column, and its pen at
// large scales.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/startup/plan_model_adapter.h"

namespace virmon {
namespace {

using namespace plantest;

class SteelPedestal : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        common::SetPlanModelPort(&planModel);
        InstallFoundationPlan();
        Model.CurrentStorey = -1;
        PileCount = 0;
        SetXAxis(1, 1);
        SetXAxis(2, 6);
        SetYAxis(1, 1);
        SetYAxis(2, 5);
        // A 200 x 160 footing under a 40 cm column of storey 1 at node 1, (6, 5).
        SetNode(1, 2, 2);
        SetColumn(1, 1, 1, 40);
        model::SingleFootingEntry& f = Model.SingleFootingTable[1];
        f.Label = "F1";
        f.V1 = static_cast<int16_t>(Model.ColumnDivisor + 1);
        f.V2 = 200;
        f.V3 = 160;
        f.V6 = 60;
    }
    void TearDown() override {
        ForgetFoundationRecords();
        common::SetPlanModelPort(nullptr);
        PlanTest::TearDown();
    }
    void Draw() {
        std::int32_t storey = -1;
        DrawStoreyPlan(storey);
    }
    PlanModelAdapter planModel;
};

const gui::Color Body = gui::RGB(137, 156, 171);
const gui::Color Pedestal = gui::RGB(205, 213, 220);

// At 100 px/m with the node at pixel (100, 100). A steel column (section
// kind 0 with a profile) widens both pedestal sides of 40 + 10 = 50 cm by 20
// to 70 cm; then code 8 adds 10 to the larger side (the second when equal)
// and code 9 adds 20 to the larger and 10 to the other (the second gets the
// 20 when equal). Centred on the column (placement 0), half of each side
// lies on either side of the node:
//   code 0: 70/70 -> 35/35 px;  code 8: 70/80 -> 35/40 px;  code 9: 80/90 -> 40/45 px.
// A concrete column (no profile) keeps 50/50 -> 25/25 px.
TEST_F(SteelPedestal, ASteelColumnsPedestalGrowsByItsProfileCode) {
    struct Case {
        int profile, code;
        int half1, half2;  // pixels from the node, first and second direction
    };
    const Case cases[] = {{0, 900, 25, 25}, {1, 0, 35, 35}, {1, 850, 35, 40}, {1, 900, 40, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " code " << c.code);
        Model.NodeTable[1].Kind = 0;
        Model.ColumnTable[1].ProfileNumber = static_cast<int16_t>(c.profile);
        Model.ColumnTable[1].V14 = static_cast<int16_t>(c.code);
        SetView(100, -5, -4);
        Draw();
        // Just inside and just outside each half side, off the 40 cm column
        // (leftwards and upwards, clear of the column's name on the right).
        EXPECT_EQ(plan.GetPixel(100 - c.half1 + 2, 100), Pedestal);
        EXPECT_EQ(plan.GetPixel(100 - c.half1 - 2, 100), Body);
        EXPECT_EQ(plan.GetPixel(100, 100 - c.half2 + 2), Pedestal);
        EXPECT_EQ(plan.GetPixel(100, 100 - c.half2 - 2), Body);
    }
}

// The pedestal is drawn with a pen of 2 above 100 px/m, of 1 at 100.
TEST_F(SteelPedestal, ThePedestalPenIsTwoPixelsAboveAHundredPixelsPerMetre) {
    plan.AttachRecorder(&rec);
    auto widths = [&](double scale) {
        rec.Clear();
        SetView(scale, -5, -4);
        Draw();
        std::size_t two = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            if (r.width == 2) ++two;
        return two;
    };
    EXPECT_EQ(widths(100), 0u);
    EXPECT_GE(widths(100.5), 1u);
    EXPECT_GE(widths(150), 1u);
}

}  // namespace
}  // namespace virmon
