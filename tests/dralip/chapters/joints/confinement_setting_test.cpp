// The confinement-zone table of the column shear chapter follows the rules
// an engineer picks: the bit set "ColumnConfinementShapeMask" of the named
// settings, given its own value in the settings store (section
// "NamedSettings") and taken by the printing program's start-up. With the
// table's value 0 no rule is in force and only the shear strength table
// prints.

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/joints/confinement_check.h"
#include "dralip/engine/print_paths.h"
#include "joints_fixture.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

constexpr const char* Row = "ColumnConfinementShapeMask";

// The printing program started with `stored` under the row's name in the
// store (nullptr: no key), and only the confinement chapter in the job.
class ConfinementSettingTest : public JointsFixture {
protected:
    void Start(const char* stored) {
        // The fixture's own store, filled before the start-up reads it.
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        if (stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, Row, stored);
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        RegisterChapter("PrintColumnConfinementCheck", [](double) { joints::PrintColumnConfinementCheck(); });
        for (int i = 0; i <= 26; ++i) Choices.Check2[i] = i == 15 ? 1 : 0;
        common::Language.EnglishFlag = 1;
    }
    void SetUp() override {}
    void TearDown() override {
        JointsFixture::TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        joints::JointSettings = joints::JointSettingValues{};
    }
    std::string Print() { return testing_support::ReadFile(PrintMemberTab(dir, "CONF.PRN")); }
};

constexpr const char* Title = "CONTROL OF COLUMNS CONFINEMENT ZONES TRANSVERSE REINFORCEMENT";

TEST_F(ConfinementSettingTest, TheDefaultLeavesOnlyTheShearTable) {
    Start(nullptr);
    if (HasFatalFailure()) return;
    EXPECT_EQ(model::NamedSettingWhole(Row), 0);
    const std::string text = Print();
    EXPECT_NE(text.find("COLUMNS SHEAR"), std::string::npos);
    EXPECT_EQ(text.find(Title), std::string::npos);
}

// Every rule and the polygon columns: the table reviewed by hand for the
// chapter with every bit set (31 = 1 + 2 + 4 + 8 + 16).
TEST_F(ConfinementSettingTest, EveryStoredRulePrintsTheReviewedTable) {
    Start("31");
    if (HasFatalFailure()) return;
    EXPECT_EQ(joints::JointSettings.ConfinementOptions, 31);
    const std::string path = PrintMemberTab(dir, "CONF.PRN");
    ExpectGolden(path, "confinement_en.PRN");
}

// One rule at a time: the rectangular columns' X and Y rows carry only the
// parts of the rules in force ("Asw1=" for bit 1, ", Asw2=" for bit 4, the
// maximum of both only with both), the circular columns' rows only rho1
// ("1=0.45", bit 2) or rho2 ("2= 0.012", bit 8).
TEST_F(ConfinementSettingTest, OneStoredRuleAtATime) {
    struct Case {
        const char* stored;
        bool asw1, asw2, rho1, rho2;
    };
    const Case cases[] = {
        {"1", true, false, false, false},
        {"4", false, true, false, false},
        {"5", true, true, false, false},
        {"2", false, false, true, false},
        {"8", false, false, false, true},
    };
    for (const Case& c : cases) {
        Start(c.stored);
        if (HasFatalFailure()) return;
        const std::string text = Print();
        EXPECT_NE(text.find(Title), std::string::npos) << c.stored;
        EXPECT_EQ(text.find("Asw1=") != std::string::npos, c.asw1) << c.stored;
        EXPECT_EQ(text.find(", Asw2=") != std::string::npos, c.asw2) << c.stored;
        EXPECT_EQ(text.find("Asw=max(Asw1,Asw2)=") != std::string::npos, c.asw1 && c.asw2) << c.stored;
        EXPECT_EQ(text.find("1=0.45") != std::string::npos, c.rho1) << c.stored;
        EXPECT_EQ(text.find("2= 0.012") != std::string::npos, c.rho2) << c.stored;
        TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, Row);
    }
}

}  // namespace
}  // namespace dralip::test
