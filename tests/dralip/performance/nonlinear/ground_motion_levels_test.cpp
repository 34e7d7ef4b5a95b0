// The printed nonlinear report at each ground-motion level and for each
// code family the report tells apart, through the printing program's
// start-up on the demo's assessed building (zovdemo --nonlinear-members=
// light-damage [--code NAME] [--ground-motion-level N]): the data block's
// level, probability and spectral pair (the new codes) or spectrum
// multiplier (the older codes), the performance point of each push
// direction and the building's decision with the texts of its level and
// family, against reviewed copies.

#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/nonlinear/nonlinear_performance_report.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;

// The lightly damaged building (variant 3) decides life safety at every
// level, the slightly damaged one (variant 4) immediate occupancy, the
// heavily damaged one (variant 1) collapse. Under the older codes
// (the project's own, code -1) the level is the design spectrum multiplier's.
struct LevelCase {
    int variant, level, code = 6;
};

class NonlinearReportAtLevel : public SlabBeamFixture, public testing::WithParamInterface<LevelCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = s.capacityCurves = s.rebarLibraries = true;
        s.columnVariety = s.panelEndColumns = s.zurWraps = s.pushoverPoint = s.panelSurvey = true;
        s.nonlinearMembers = GetParam().variant;
        s.seismicCode = GetParam().code;
        s.groundMotionLevel = GetParam().level;
        return s;
    }
    std::string Report() {
        return PrintText([] { PrintNonlinearPerformanceReport(); });
    }
    std::string Stem() const {
        const int v = GetParam().variant;
        const char* stem = v == 1 ? "nonlinear_members_dd" : v == 4 ? "nonlinear_slight_damage_dd" : GetParam().code == 6 ? "nonlinear_level_dd" : "nonlinear_level_older_dd";
        return stem + std::to_string(GetParam().level);
    }
    void Against(const std::string& text, const std::string& name) {
        testing_support::WriteFile(dir.File(name), text);
        ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
    }
};

TEST_P(NonlinearReportAtLevel, AgainstTheReviewedFile) {
    ASSERT_EQ(model::Model.Setting11_6Tens, GetParam().level);
    common::Language.EnglishFlag = 1;
    // The heavily damaged building with the plain-bar strain increase, as
    // its reviewed report at DD2.
    if (GetParam().variant == 1) engineering::HingeSectionInputs.PlainBarStrainIncrease = 1;
    const std::string text = Report();
    Against(text, Stem() + "_en.PRN");
    // Under the older codes the verdict weighs the multiplier the data block
    // prints: below 1 at DD3 the retrofit may be needed.
    if (GetParam().code != 6) {
        const bool below = GetParam().level == 3;
        EXPECT_EQ(text.find(" Life Safety case, can need Resistance.") != std::string::npos, below);
        EXPECT_EQ(text.find(" Life Safety case, Retrofit is sufficient.") != std::string::npos, !below);
    }
    // The decided level is stored whatever the ground-motion level.
    model::VerticalRebarRecord first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(model::VerticalRebarRecord::BuildingValue), GetParam().variant == 1 ? 304 : GetParam().variant == 4 ? 301 : 302);
}

INSTANTIATE_TEST_SUITE_P(Levels, NonlinearReportAtLevel,
                         testing::Values(LevelCase{3, 1}, LevelCase{3, 2}, LevelCase{3, 3}, LevelCase{3, 4}, LevelCase{1, 3},
                                         LevelCase{3, 1, -1}, LevelCase{3, 3, -1}, LevelCase{4, 3}),
                         [](const testing::TestParamInfo<LevelCase>& i) {
                             const int v = i.param.variant;
                             return std::string(v == 1 ? "MembersDD" : v == 4 ? "SlightDamageDD" : i.param.code == 6 ? "LightDamageDD" : "OlderCodesDD") +
                                    std::to_string(i.param.level);
                         });

// DD3, the level with texts of its own, in Turkish and as a graphic page
// file.
class NonlinearReportAtDd3 : public NonlinearReportAtLevel {};

TEST_P(NonlinearReportAtDd3, TurkishAndGraphicPages) {
    common::Language.EnglishFlag = 0;
    Against(Report(), Stem() + "_tr.PRN");
    common::Language.EnglishFlag = 1;
    Against(PrintGraphic([] { PrintNonlinearPerformanceReport(); }), Stem() + "_en.GPR");
}

INSTANTIATE_TEST_SUITE_P(Levels, NonlinearReportAtDd3, testing::Values(LevelCase{3, 3}),
                         [](const testing::TestParamInfo<LevelCase>&) { return std::string("LightDamageDD3"); });

// The code families the report tells apart, each through the demo's
// options file: the older codes (the 1997 and 2007 rules) with the design
// spectrum multiplier, the connection shear line and the 30 % beam limit;
// the new codes (the 2018 rules, IBC2015, ASCE7) with the ground-motion
// level, their own method text, the 35 % beam limit and the both-ends
// share without its zone 1; the structural system lines under the 2018
// rules alone. The method of the older codes is the pushover performance
// method's (0: "TDY2007 CODE").
struct FamilyCase {
    int code;
    const char* method;
    const char* golden;  // the reviewed report, "" where another test holds it
};

class NonlinearReportOfCode : public SlabBeamFixture, public testing::WithParamInterface<FamilyCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = s.capacityCurves = s.rebarLibraries = true;
        s.columnVariety = s.panelEndColumns = s.zurWraps = s.pushoverPoint = s.panelSurvey = true;
        s.nonlinearMembers = 3;
        s.seismicCode = GetParam().code;
        return s;
    }
};

TEST_P(NonlinearReportOfCode, FamilyLinesAndDecision) {
    const int code = GetParam().code;
    ASSERT_EQ(model::Options.SeismicCodeIndex(), code);
    const bool newCodes = code == 6 || code == 8 || code == 9;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintNonlinearPerformanceReport(); });
    const auto has = [&](const std::string& t) { return text.find(t) != std::string::npos; };
    // The demo's analysis method 0: a single-mode nonlinear analysis.
    EXPECT_TRUE(has(std::string("PERFORMANCE LEVEL ANALYTICAL METHOD                    : ") + GetParam().method +
                    " - Single mode nonlineer earthquake analysis\r\n"));
    EXPECT_EQ(has("BEAM-COLUMN CONNECTION SHEAR CHECK"), code < 6);
    EXPECT_EQ(has("SEISMIC GROUND MOVEMENT LEVEL                          : DD2   10% of the probability"), newCodes);
    EXPECT_EQ(has("DESIGN SPECTRUM MULTIPLIER                             : 1.0 (50 years probabilty of exceedance %10"), !newCodes);
    EXPECT_EQ(has("SHEARWALLS BASE MOMENT CHECK"), code == 6);
    EXPECT_EQ(has(" BUILDING PERFORMANCE RESULTS AT DD2 GROUND MOTION LEVEL:"), newCodes);
    EXPECT_TRUE(has(newCodes ? " Beam Damage ratio=(LS=%0.0<=%35 ò),(CC=%0 ò)" : " Beam Damage ratio=(LS=%0.0<=%30 ò),(CC=%0 ò)"));
    EXPECT_TRUE(has(code >= 6 ? " Plastic Column Vc ratio=    (LS+CP=%0.0<=%30 ò" : " Plastic Column Vc ratio=    (IO+LS+CP=%0.0<=%30 ò"));
    EXPECT_TRUE(has(newCodes ? " Found columns over Controlled damage level  (C304)" : " Found columns over Limited damage level  (C304)"));
    model::VerticalRebarRecord first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(model::VerticalRebarRecord::BuildingValue), 302);
    if (*GetParam().golden == '\0') return;
    const std::string name = std::string("nonlinear_family_") + GetParam().golden + "_en.PRN";
    testing_support::WriteFile(dir.File(name), text);
    ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
}

INSTANTIATE_TEST_SUITE_P(Families, NonlinearReportOfCode,
                         testing::Values(FamilyCase{1, "TDY2007 CODE", ""}, FamilyCase{5, "TDY2007 CODE", "tdy2007"},
                                         FamilyCase{6, "TBDY2018 CODE", ""}, FamilyCase{8, "IBC2015 CODE", "ibc2015"},
                                         FamilyCase{9, "ASCE7 CODE", "asce7"}),
                         [](const testing::TestParamInfo<FamilyCase>& i) { return "Code" + std::to_string(i.param.code); });

// The older codes' probability by the design spectrum multiplier at the
// bounds of its three texts (2 % above 1.4, 50 % below 0.6, else 10 %), and
// the verdict of the same multiplier (below 1 the retrofit may be needed).
class NonlinearReportMultiplier : public NonlinearReportOfCode {};

TEST_P(NonlinearReportMultiplier, ProbabilityAndVerdictAtTheBounds) {
    const struct {
        float importance;
        const char* value;
        const char* verdict;
    } cases[] = {{1.4f, "1.4 (50 years probabilty of exceedance %10\r\n", " Life Safety case, Retrofit is sufficient."},
                 {1.41f, "1.41 (50 years probabilty of exceedance %2\r\n", " Life Safety case, Retrofit is sufficient."},
                 {0.6f, "0.6 (50 years probabilty of exceedance %10\r\n", " Life Safety case, can need Resistance."},
                 {0.59f, "0.59 (50 years probabilty of exceedance %50\r\n", " Life Safety case, can need Resistance."}};
    common::Language.EnglishFlag = 1;
    ASSERT_FLOAT_EQ(model::Model.Setting2_7, 1.0f);
    for (const auto& c : cases) {
        model::Model.ImportanceFactor = c.importance;
        const std::string text = PrintText([] { PrintNonlinearPerformanceReport(); });
        EXPECT_NE(text.find(std::string("DESIGN SPECTRUM MULTIPLIER                             : ") + c.value), std::string::npos)
            << c.importance;
        EXPECT_NE(text.find(std::string(c.verdict) + "\r\n"), std::string::npos) << c.importance;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, NonlinearReportMultiplier, testing::Values(FamilyCase{5, "TDY2007 CODE", ""}),
                         [](const testing::TestParamInfo<FamilyCase>&) { return std::string("Code5"); });

// The structural system lines of the 2018 rules leave their storey drift
// points behind; a project of IBC2015 printed next in the same run, whose
// report has no such lines, gets none of them: its torsion ratio in the mass
// participation block (nbi) is the fresh project's, the report equals its
// reviewed copy.
class NonlinearReportAfterAnotherProject : public NonlinearReportOfCode {};

TEST_P(NonlinearReportAfterAnotherProject, NothingOfTheEarlierProjectsDriftPoints) {
    const std::string otherProgram = dir.File("other/program"), otherData = dir.File("other/data");
    rt::CloseAll();
    ASSERT_TRUE(demo::WriteProgramFolder(otherProgram, otherData, demo::DefaultDataSource()).ok);
    demo::BuildingSpec other = Spec();
    other.seismicCode = 6;
    ASSERT_TRUE(demo::WriteDemoProject(otherData, other, "DEMO.ZO4", otherProgram + "/ZOVCARD.OPS").ok);
    const auto start = [](const std::string& programFolder) {
        ClearChapterRegistry();
        rt::CloseAll();
        const StartResult s = StartPrinter(programFolder);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
        Engine.PrintDateText = "17-12-2026";
        Engine.FirmName = "ZOV TEST";
        SetDefaultChoices();
        Engine.UsablePageHeight = 285;
        common::Language.EnglishFlag = 1;
    };
    start(otherProgram);
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 6);
    ASSERT_NE(PrintText([] { PrintNonlinearPerformanceReport(); }).find("SHEARWALLS BASE MOMENT CHECK"), std::string::npos);
    start(program);
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 8);
    const std::string text = PrintText([] { PrintNonlinearPerformanceReport(); });
    const std::string name = "nonlinear_family_ibc2015_en.PRN";
    testing_support::WriteFile(dir.File(name), text);
    ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
}

INSTANTIATE_TEST_SUITE_P(Families, NonlinearReportAfterAnotherProject, testing::Values(FamilyCase{8, "IBC2015 CODE", "ibc2015"}),
                         [](const testing::TestParamInfo<FamilyCase>&) { return std::string("Code8"); });

}  // namespace
}  // namespace dralip::test
