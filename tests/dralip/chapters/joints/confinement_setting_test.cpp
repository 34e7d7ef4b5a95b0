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
// ("1=0.45", bit 2) or rho2 ("2= 0.012", bit 8); polygon columns take part
// only with bit 16.
//
// The values, worked from the demo's inputs that the rows print (C25 gives
// fck = 250, S420 ties fywk = 4200 kgf/cm², cover 3 cm so c = 1.5 cm, ties
// 8 mm so Asp = 64 x 0.00785 = 0.5024 cm², "0.5"):
// - a 30 x 30 column with ties 8/10 and 3 legs each way, Nd/(0.2 Ac fck)
//   below 1 (k = 0.66): bk = 30 - 3 = 27, Ac = 900, Ack = 729;
//   Asw1 = 0.30 x 10 x 27 x (900/729 - 1) x 250/4200 = 1.1310 ("1.13"),
//   Asw2 = 0.075 x 10 x 27 x 250/4200 = 1.2054 ("1.21"); the requirement
//   0.66 x 1.1310 = 0.7464 ("0.75") with bit 1, 0.66 x 1.2054 = 0.7955
//   ("0.8") with bit 4 or both; Ash = 3 x 0.5024 = 1.5072 ("1.51"), enough;
// - a solid circle D = 40 with ties 8/10 (k = 2/3): Ac = 40² pi/4 = 1256.6
//   ("1257"), Ack = 37² pi/4 = 1075.21; rho1 = 0.45 x (1256.6/1075.21 - 1) x
//   250/4200 = 0.00452 ("0.0045"), rho2 = 0.12 x 250/4200 = 0.00714
//   ("0.0071"); rho_s = pi x 38.5 x 0.5024/(1075.21 x 10) = 0.00565
//   ("0.0057"), above 2/3 of either.
TEST_F(ConfinementSettingTest, OneStoredRuleAtATime) {
    struct Case {
        const char* stored;
        bool asw1, asw2, rho1, rho2, polygon;
        const char* values;
    };
    const Case cases[] = {
        {"1", true, false, false, false, false, "bk=27 cm, Asw1=1.13 Asw=0.75, Ash=3×0.5=1.51cm²> 2/3×Asw ò"},
        {"4", false, true, false, false, false, "bk=27 cm, , Asw2=1.21 »  Asw=0.8, Ash=3×0.5=1.51cm²> 2/3×Asw ò"},
        {"5", true, true, false, false, false,
         "bk=27 cm, Asw1=1.13, Asw2=1.21 » Asw=max(Asw1,Asw2)=0.8, Ash=3×0.5=1.51cm²> 2/3×Asw ò"},
        {"2", false, false, true, false, false, "ï1=0.45×[1257/1075-1]×(250/4200)=0.0045, "},
        {"8", false, false, false, true, false, "ï2= 0.012×(250/4200)=0.0071"},
        {"17", true, false, false, false, true, "bk=27 cm, Asw1=1.13 Asw=0.75, Ash=3×0.5=1.51cm²> 2/3×Asw ò"},
    };
    const std::string circleRow3 = "ï=2ã×38.5×0.5/(1075.21×10)=0.0057> 2/3×max(ï1,ï2) ò";
    const std::string polygonRow = "¡C314    ¡Mat.E1 C25 S420, Stirrup:í8/10, X/Y kol:";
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
        EXPECT_NE(text.find(c.values), std::string::npos) << c.stored;
        if (c.rho1 || c.rho2) {
            EXPECT_NE(text.find(circleRow3), std::string::npos) << c.stored;
        }
        EXPECT_EQ(text.find(polygonRow) != std::string::npos, c.polygon) << c.stored;
        TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, Row);
    }
}

}  // namespace
}  // namespace dralip::test
