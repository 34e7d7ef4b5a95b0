// The building performance block on the cases worked by hand: every case,
// the target lines of each ground-motion level, the note of each failing
// limit, both sufficiency checks, the member note for a column and for a
// panel, and the values handed back; the project values through the demo.

#include "virmon/performance/building_performance_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/environment.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

// Sets up the globals the report block reads and writes, so each test states only the shares that
// decide its case. The tests check both the printed lines and the values the call leaves in s.
class BuildingPerformanceTest : public ::testing::Test {
protected:
    // Column entry 4 is numbered 12 and beam entry 7 is numbered 305. Index and number differ on
    // purpose here: a note that printed the table index instead of the member's number would fail.
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        // PlanView outlives a test, so text left by an earlier run could otherwise satisfy the
        // check on it.
        PlanView.BuildingPerformanceText.clear();
        in.GroundMotionLevel = 3;
        in.PerformanceTolerance = 0.02f;
        model::ResetProjectModel();
        model::Model.ColumnTotal = 4;
        model::Model.ColumnTable[4].Number = 12;
        model::Model.BeamTotal = 7;
        model::Model.BeamTable[7].Number = 305;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    // Passes the fixture's own s, which the report also writes to. A second Run in the same test
    // therefore starts from what the first left there, unless s is reset. The line colours are
    // dropped.
    std::vector<std::string> Run() {
        ReportLineList out;
        ReportBuildingPerformance(out, in, s);
        std::vector<std::string> v;
        for (const auto& [t, c] : out.lines) v.push_back(t);
        return v;
    }
    BuildingPerformanceInputs in;
    // Input and result at once: the shares and the worst member go in, PerformanceCase and in one
    // case ColumnShareGB come back.
    BuildingPerformanceShares s;
};

TEST_F(BuildingPerformanceTest, NoDamageAtLevelThreeIsLimitedDamage) {
    s.WorstColumnCode = 1;
    const auto l = Run();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], " BUILDING PERFORMANCE RESULTS AT DD3 GROUND MOTION LEVEL:");
    EXPECT_EQ(l[1], " Limited Damage performance achieved ò");
    EXPECT_EQ(l[2], " Beam Obvious Damage ratio=%0.0<=%20 Uninterrupted use ò");
    EXPECT_EQ(l[3], " Limited damage zone case, sufficiency check:");
    EXPECT_EQ(l[4], " Beam Damage ratio=LS=%0.0<=%20 ò");
    EXPECT_EQ(l[5], " Colums Damage Ratio=(IO+CP+CC)=%0.0=0 ò");
    EXPECT_EQ(s.PerformanceCase, 1);
    // The same call also leaves a shortened result in the plan view's state, apart from the report
    // lines.
    EXPECT_EQ(PlanView.BuildingPerformanceText, " Limited Uninterrupted use");
}

// With brittle members the beam line of limited damage asks for their
// retrofit; no empty line follows it.
TEST_F(BuildingPerformanceTest, BrittleMembersQualifyLimitedDamage) {
    s.WorstColumnCode = 1;
    s.BrittleCount = 2;
    const auto l = Run();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(s.PerformanceCase, 1);
    EXPECT_EQ(l[2], " Beam Obvious Damage ratio=%0.0<=%20 Uninterrupted use ò     (Brittle members must retrofitting)");
    EXPECT_EQ(l[3], " Limited damage zone case, sufficiency check:");
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(Run()[2], " Kiriş Belirgin Hasar oranı=%0.0<=%20 Kesintisiz kullanım ò     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)");
}

// All shares stay 0 here, so the worst column's code 3 is the only thing that can move the result
// from case 1 to case 2.
TEST_F(BuildingPerformanceTest, AWorstColumnAloneGivesControlledDamageAndNamesIt) {
    s.WorstColumnCode = 3;
    s.WorstColumnMember = 4;
    auto l = Run();
    EXPECT_EQ(s.PerformanceCase, 2);
    EXPECT_EQ(l[1], " Controlled damage performans zone, Limited Damage performance could not be achieved ñ");
    EXPECT_EQ(l.back(), " Found columns over Limited damage level  (C12)");
    // A panel: the word and the letter change.
    s = BuildingPerformanceShares{};
    s.WorstColumnCode = 3;
    // A panel is given as 50000 plus its beam table index: 50007 leads to entry 7, whose number
    // 305 is printed after the P.
    s.WorstColumnMember = 50007;
    l = Run();
    EXPECT_EQ(l.back(), " Found panels over Limited damage level  (P305)");
}

// A share of 0.15 lies between the two limits. It fails with the code group flag at 0 and passes
// the 20 % printed with the flag at 1. The second run brings s back from case 2 to case 1, so the
// case is worked out anew on each call.
TEST_F(BuildingPerformanceTest, TheBeamLimitOfLimitedDamageFollowsTheCodeGroup) {
    s.WorstColumnCode = 1;
    s.BeamShareBH = 0.15;
    Run();
    EXPECT_EQ(s.PerformanceCase, 2);
    in.SeismicCodeGroupFlag = 1;
    const auto l = Run();
    EXPECT_EQ(s.PerformanceCase, 1);
    EXPECT_EQ(l[2], " Beam Obvious Damage ratio=%15.0<=%20 Uninterrupted use ò");
}

TEST_F(BuildingPerformanceTest, CollapsePreventionAtLevelThreeHandsTheColumnSumBack) {
    s.WorstColumnCode = 1;
    s.BeamShareGB = 0.1;
    s.ColumnShareBH = 0.1;
    s.ColumnShareIH = 0.05;
    in.RetrofitProject = 1;
    const auto l = Run();
    EXPECT_EQ(s.PerformanceCase, 3);
    // ColumnShareGB went in as 0 and comes back as ColumnShareBH + ColumnShareIH = 0.1 + 0.05. The
    // long literal is that sum in double arithmetic, and the same sum is printed below as %15.0.
    EXPECT_DOUBLE_EQ(s.ColumnShareGB, 0.15000000000000002);
    EXPECT_EQ(l[2], " Column Vc ratio=%15.0>%0 ñ");
    EXPECT_EQ(l[3], " Collapse case, shall need Resistance. Limited damage performans zone ñ  ");
    EXPECT_EQ(l[6], " Beam Damage ratio=LS=%10.0<=%20 ò");
    EXPECT_EQ(l[7], " Colums Damage Ratio=(IO+CP+CC)=%15.0>%0 ñ");
}

// At level 2 the sufficiency check is the one for controlled damage, with other limits than at
// level 3. The beam share of 0.25 is judged twice: against 20 % in the case note and against 0 in
// the check.
TEST_F(BuildingPerformanceTest, CollapseAndTheControlledDamageCheckAtLevelTwo) {
    in.GroundMotionLevel = 2;
    s.WorstColumnCode = 4;
    s.BeamShareGB = 0.25;
    s.ColumnShareIH = 0.1;
    s.PlasticColumnShare = 0.35;
    const auto l = Run();
    EXPECT_EQ(s.PerformanceCase, 4);
    EXPECT_EQ(l[1], " Collaps Case Controlled Damage performance could not be achieved ñ");
    EXPECT_EQ(l[2], " Beams Collapse Prevention Damage Ratio=%25.0>%20 Collapse prevention ñ      ");
    EXPECT_EQ(l[4], " Controlled damage zone case, sufficiency check:");
    EXPECT_EQ(l[5], " Beam Damage ratio=(LS=%0.0<=%35 ò),(CC=%25>%0 ñ)");
    EXPECT_EQ(l[6], " Colums Damage Ratio=(LS=%10.0<=%20 ò),(CC=%0 ò)");
    // The plastic column share has its own limit of 30 %, which 0.35 exceeds.
    EXPECT_EQ(l[8], " Plastic Column Vc ratio=(IO+LS+CP=%35.0>%30 ñ");
}

TEST_F(BuildingPerformanceTest, LevelFourHasAnEmptyTargetLine) {
    in.GroundMotionLevel = 4;
    s.WorstColumnCode = 1;
    const auto l = Run();
    // The empty target line still takes its place, so the check's heading stays at index 3, as in
    // the undamaged case at level 3.
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[3], " Controlled damage zone case, sufficiency check:");
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(Run()[0], " DD4 YER HAREKETI DUZEYINDE, BINA PERFORMANS SONUCU:");
}

TEST(BuildingPerformanceInputs, TheDemoProjectValuesReachTheBlock) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--capacity-run", "--code", "TBDY2018"}));
    const BuildingPerformanceInputs in = BuildingPerformanceInputsOfProject();
    EXPECT_EQ(in.SeismicCodeGroupFlag, 1);
    EXPECT_EQ(in.SeismicCodeIndex, 6);
    EXPECT_EQ(in.RetrofitProject, 1);
    // Compared with the model's own value instead of a fixed number, so the test does not depend
    // on the level the demo is set to.
    EXPECT_EQ(in.GroundMotionLevel, model::Model.Setting11_6Tens);
    EXPECT_FLOAT_EQ(in.PerformanceTolerance, 0.02f);
}

// The assessment's purpose is the settings store's (no project file holds
// it; 0 when nothing is stored). On the demo's existing building at DD2,
// beams 25 % in BH miss limited damage (0.2 under TBDY2018) and hold
// controlled damage: with the purpose 1 (a storey addition) the case note
// says a storey may be added; with 0 or 2, or for a new building, it is the
// empty line alone.
TEST(BuildingPerformanceInputs, TheStoredStoreyAdditionPurposeReachesTheControlledDamageNote) {
    testing_support::TempFolder dir;
    // The settings store is pointed into the temporary folder before the project is opened and
    // before any setting is saved.
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--capacity-run", "--code", "TBDY2018"}));
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    // A null stored value means that nothing is saved for that row. The last row repeats purpose 1
    // with the existing-building flag off, to show that the purpose alone does not bring the note.
    const struct {
        const char* stored;
        bool existing;
        const char* note;
    } rows[] = {
        {nullptr, true, ""},
        {"1", true, " Controlled damage performans zone, additional story can be done."},
        {"2", true, ""},
        {"1", false, ""},
    };
    for (const auto& r : rows) {
        // Clearing the section first gives the null row an empty store, whatever was saved before.
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (r.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "AssessmentPurpose", r.stored);
        // The loop changes only the store, so the named settings and then the seismic values are
        // loaded again before the inputs are built from them.
        model::LoadNamedSettingsFromStore();
        LoadSeismicValues();
        BuildingPerformanceInputs in = BuildingPerformanceInputsOfProject();
        EXPECT_EQ(in.AssessmentPurpose, r.stored ? std::atoi(r.stored) : 0);
        ASSERT_EQ(in.RetrofitProject, 1);
        // Only the local copy of the inputs is changed; the project stays an existing building for
        // the next row.
        in.RetrofitProject = r.existing ? 1 : 0;
        in.GroundMotionLevel = 2;
        BuildingPerformanceShares s;
        // Code 1 keeps the columns from deciding the case, so the beam share of 0.25 alone leads
        // to case 2.
        s.WorstColumnCode = 1;
        s.BeamShareBH = 0.25;
        ReportLineList out;
        ReportBuildingPerformance(out, in, s);
        ASSERT_GE(out.lines.size(), 5u);
        const char* stored = r.stored ? r.stored : "none";
        EXPECT_EQ(s.PerformanceCase, 2) << stored;
        EXPECT_EQ(out.lines[1].first, " Controlled Damage performance achieved ò") << stored;
        EXPECT_EQ(out.lines[2].first, r.note) << stored << "/" << r.existing;
        // With a note, index 2 holds the note, 3 the empty line and 4 the heading. Without one,
        // index 2 is itself the empty line and the heading moves up to 3. Index 4 is the highest
        // read, hence the demand for five lines above.
        const std::size_t gap = r.note[0] ? 3 : 2;
        EXPECT_EQ(out.lines[gap].first, "") << stored;
        EXPECT_EQ(out.lines[gap + 1].first, " Controlled damage zone case, sufficiency check:") << stored;
    }
    // The reload after the deletion matters as well: without it the last row's purpose would stay
    // in memory for later tests.
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    common::Language = common::LanguageState{};
}

// The column shear tolerance is the options file's (line 31, value 7), as
// the printed reports read it; the reader keeps at most 0.02.
TEST(BuildingPerformanceInputs, TheToleranceIsTheOptionsFiles) {
    // The value 0.005 shows that the option is really read, because 0.05 ends at 0.02, the same
    // tolerance the demo gives without this option.
    for (const auto& [option, tolerance] : {std::pair<const char*, float>{"31.7=0.005", 0.005f}, {"31.7=0.05", 0.02f}}) {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--capacity-run", "--code", "TBDY2018", "--option", option}));
        EXPECT_FLOAT_EQ(BuildingPerformanceInputsOfProject().PerformanceTolerance, tolerance) << option;
    }
}

}  // namespace
}  // namespace virmon
