#include "common/helpers/member_labels.h"
#include "plan_fixture.h"

namespace virmon {
namespace {

using namespace plantest;

class RiskyPlanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 0.4);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetNode(1, 2, 1);
        SetColumn(1, 1, 1, 40);
        SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
        SetSlab(1, 101, 1001, 1002, 2001, 2002);
        plan.AttachRecorder(&rec);
    }
    bool HasText(const std::string& text) {
        for (const std::string& t : rec.Texts())
            if (t == text) return true;
        return false;
    }
};

TEST_F(RiskyPlanTest, APlainPlanOnWhiteWithALabelPerMember) {
    common::Materials.SeismicCodeIndex = 3;
    DrawRiskyBuildingPlan(1);
    EXPECT_EQ(plan.BackColor(), gui::RGB(255, 255, 255));
    EXPECT_TRUE(HasText("K" + common::ElementName(101, 100)));
    EXPECT_TRUE(HasText("S" + common::ElementName(101, 100)));
    EXPECT_EQ(Model.CurrentStorey, 1);
    // Slab outlines are lines, not fills: the slab's middle stays white.
    EXPECT_EQ(plan.GetPixel(static_cast<int>(ToPixelX(2.5)), static_cast<int>(ToPixelY(2))), gui::RGB(255, 255, 255));
}

TEST_F(RiskyPlanTest, ABulgeIsLimitedOnACopyAndACurvedBeamHasNoLabel) {
    Model.FloorTable[1].V17 = 900;
    Model.BeamTable[1].V16 = 500;
    common::Materials.SeismicCodeIndex = 6;
    DrawRiskyBuildingPlan(1);
    EXPECT_EQ(Model.FloorTable[1].V17, 900);
    for (const std::string& t : rec.Texts()) EXPECT_EQ(t.find("K"), std::string::npos) << t;
}

TEST_F(RiskyPlanTest, WallsOnlyUnderOlderCodes) {
    model::WallEntry& w = Model.WallTable[1];
    w.V1 = 0;  // the wall under storey 1
    w.V6 = 2002;
    w.V7 = 1001;
    w.V8 = 1002;
    w.V4 = 20;
    common::Materials.SeismicCodeIndex = 6;
    DrawRiskyBuildingPlan(1);
    EXPECT_FALSE(HasText("W1"));
    rec.Clear();
    common::Materials.SeismicCodeIndex = 5;
    DrawRiskyBuildingPlan(1);
    EXPECT_TRUE(HasText("W1"));
}

}  // namespace
}  // namespace virmon
