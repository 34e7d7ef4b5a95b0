// The beam window's two options-file switches with no place in the file of
// their own: the width reduction of the continuing support bars and the
// bend rule. Both are off by default; an engineer's stored value turns them
// on, and the window then takes the branch they gate.

#include <cstdlib>

#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "toolwindow_test_support.h"
#include "virmon/toolwindows/beam_tool_checks.h"
#include "support/environment.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class BeamToolStoreSwitchesTest : public BeamToolFixture {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
        BeamToolFixture::SetUp();
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
        BeamToolFixture::TearDown();
    }
    static void Store(const char* name, const char* value) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        model::LoadNamedSettingsFromStore();
        BeamToolOpts = BeamToolOptionsOfProject();
    }
    // Beams 1 and 2 along axis 2001 from x = 0 to 6 and 6 to 12 m, joint 501
    // over column 11, no support offsets.
    void TwoBeams(int width1, int width2) {
        AddBeam(1, 101, width1, 50, 1, 2);
        AddBeam(2, 102, width2, 50, 2, 3);
        for (int j = 1; j <= 2; ++j) {
            Put(j, BeamRecord{});
            Put(j, Bars3050());
        }
        Join(1, 501, 11);
    }
    testing_support::TempFolder store;
};

// Neighbour 25 cm, beam 40 cm, 4 left top bars, 2 montage bars:
// ratio 25 / 40 = 0.625; 0.625 x 4 = 2.5 rounds up to 3 bars that pass on,
// 0.625 x 2 = 1.25 gives 1 montage bar. Without the switch all pass.
TEST_F(BeamToolStoreSwitchesTest, TheStoredWidthReductionCutsTheContinuingBars) {
    TwoBeams(25, 40);
    BeamRebarRecord r = Bars3050();
    SetGroup(r, Bars::LeftTop, 4, 16);
    Put(2, r);
    struct Case {
        const char* stored;
        double count, montage;
    } cases[] = {{nullptr, 4, 2}, {"1", 3, 1}, {"2", 4, 2}};
    for (const Case& c : cases) {
        if (c.stored != nullptr) Store("BeamToolWidthReduction", c.stored);
        else BeamToolOpts = BeamToolOptionsOfProject();
        LoadBeamToolState(2);
        SetContinuingCounts(BeamTool, BeamToolOpts);
        const char* tag = c.stored != nullptr ? c.stored : "default";
        EXPECT_EQ(BeamTool.Left.ContinuingCount, c.count) << tag;
        EXPECT_EQ(BeamTool.Left.ContinuingMontage, c.montage) << tag;
    }
}

// Beam 2, 6 m between axes with no offsets, h = 50, span divisor 7, depth
// divisor 1, middle divisor 3: x = Int(600 / 7 - 50) = 35; m = 50 / 1 = 50 > 35
// gives 50; Int(600 / 4 - 25) = 125 is larger, so 125; 600 - 250 = 350 is not
// under 600 / 3 = 200 and 350 - 100 = 250 is not under 100: 125 cm.
// Without the stored switch the distance stays 200.
TEST_F(BeamToolStoreSwitchesTest, TheStoredBendSwitchLetsTheBendDistanceFollowTheSpan) {
    TwoBeams(30, 30);
    BeamToolOpts = BeamToolOptionsOfProject();
    LoadBeamToolState(2);
    EXPECT_EQ(BeamTool.BendDistance, 200);
    Store("BeamToolBendRule", "1");
    LoadBeamToolState(2);
    EXPECT_NEAR(BeamTool.BeamLength, 6, 1e-6);
    EXPECT_EQ(BeamTool.BendDistance, 125);
    // The project's value at 0 keeps the rule off.
    Store("BeamToolBendRuleProject", "0");
    LoadBeamToolState(2);
    EXPECT_EQ(BeamTool.BendDistance, 200);
}

}  // namespace
}  // namespace toolwindow_test
