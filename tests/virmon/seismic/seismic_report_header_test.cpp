// Lines of the seismic report's header: the building height Hn over the
// higher rigid base, the system name of a class-0 project by its subtype,
// the basement storeys' modal minimum ratio line and the performance-target
// heading of a building without targets.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {
namespace {

using namespace ::model;

class ReportHeaderLines : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        // TBDY2018, DD2, three storeys of 3 m.
        in.SeismicCode = 6;
        in.SeismicCodeValue = 6;
        in.NewCodeFlag = 1;
        in.Level = 2;
        in.Sds[2] = 1.0f;
        in.Rx = in.Ry = 8;
        in.D = 3;
        in.I = in.UseImportance = 1;
        in.StoreyCount = 3;
        for (int k = 1; k <= 3; ++k) in.StoreyLevel[k] = 3.0f * static_cast<float>(k);
    }
    void TearDown() override {
        rt::DeleteSetting(SettingsApp, NamedSettingsSection);
        LoadNamedSettingsFromStore();
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    std::string Line(const std::string& start) const {
        ReportLineList out;
        ReportHeader(out, in);
        for (const auto& [t, c] : out.lines)
            if (t.rfind(start, 0) == 0) return t;
        return "(none)";
    }
    SeismicReportInputs in;
};

// Hn = level of the top storey - the higher rigid base: 9 - max(0.5, 3) = 6;
// with the X base the higher one 9 - 1.5 = 7.5; the top storey counted for
// the height 2 gives 6 - 3 = 3.
TEST_F(ReportHeaderLines, HeightOverTheHigherRigidBase) {
    const std::string bhc = "    BUILDING HEIGHT CLASS                   BHC   : ";
    struct Case {
        float baseX, baseY;
        int top;
        const char* hn;
    } cases[] = {{0.5f, 3, 0, "   Hn=6.0m"}, {1.5f, 0, 0, "   Hn=7.5m"}, {0, 3, 2, "   Hn=3.0m"}};
    for (const Case& c : cases) {
        in.RigidBaseX = c.baseX;
        in.RigidBaseY = c.baseY;
        in.TopStoreyLimit = c.top;
        const std::string line = Line(bhc);
        EXPECT_NE(line.find(c.hn), std::string::npos) << line;
    }
}

// Class 0 is named by the subtype: 1 the class 2 (A12), 3 the class 4 (A14);
// other subtypes name nothing. The subtype comes from the named setting.
TEST_F(ReportHeaderLines, SystemNameOfAClassZeroProjectByItsSubtype) {
    const std::string r = "    STRUCTURAL BEHAVIOUR FACTOR              R    :";
    struct Case {
        const char* stored;
        const char* text;
    } cases[] = {{"1", "COMPLETE HD. R.C. WALLS WITH HOLES STRUCTURE - A12"},
                 {"3", "HD. FRAMED AND WALLED WITH HOLES STRUCTURE - A14"}};
    for (const Case& c : cases) {
        rt::SaveSetting(SettingsApp, NamedSettingsSection, "StructuralSystemSubtype", c.stored);
        LoadNamedSettingsFromStore();
        const SeismicReportInputs project = SeismicReportInputsOfProject();
        in.StructuralSystem = 0;
        in.StructuralSystemSubtype = project.StructuralSystemSubtype;
        const std::string line = Line(r);
        EXPECT_NE(line.find(c.text), std::string::npos) << c.stored << ": " << line;
    }
    in.StructuralSystemSubtype = 2;
    EXPECT_EQ(Line(r), r + " 8.00    ");  // four blanks and no name
}

// TDY2007 with a basement (0.1 + 0.15 > 0.2): the modal minimum ratio of the
// basement storeys, 0.8 stored, is shown as " 0.8" after the heading; at
// its default 0 the line is left out.
TEST_F(ReportHeaderLines, BasementModalMinimumRatioLine) {
    const std::string ratio = "    Modal Analysis min. seicmic load ratio  ß     : 0.8";
    in.SeismicCode = 5;
    in.SeismicCodeValue = 5;
    in.NewCodeFlag = 0;
    in.RigidBaseX = 0.1f;
    in.RigidBaseY = 0.15f;
    rt::SaveSetting(SettingsApp, NamedSettingsSection, "BasementModalMinimumRatio", "0.8");
    LoadNamedSettingsFromStore();
    in.BasementModalMinimumRatio = SeismicReportInputsOfProject().BasementModalMinimumRatio;
    ReportLineList out;
    ReportHeader(out, in);
    std::size_t k = 0;
    while (k < out.lines.size() && out.lines[k].first.rfind("    BASEMENT STORY SEISMIC OPTIONS", 0) != 0) ++k;
    ASSERT_LT(k + 1, out.lines.size());
    EXPECT_EQ(common::ReplaceCharPairs(out.lines[k + 1].first), common::ReplaceCharPairs(ratio));
    in.BasementModalMinimumRatio = 0;
    EXPECT_EQ(Line("    Modal Analysis min. seicmic"), "(none)");
}

// An existing masonry building has no targets (line count 0): the heading
// line 0 is still written, padded to 46 characters and ":".
TEST_F(ReportHeaderLines, PerformanceTargetHeadingWithoutTargets) {
    in.ExistingBuilding = 1;
    in.MasonryKind = 2;
    EXPECT_EQ(Line("    PERFORMANCE TARGETS"), "    PERFORMANCE TARGETS" + std::string(27, ' ') + ":");
}

// The nonlinear block follows the performance steps of the history (the
// lines with flag 0), not its target steps (flag 2): with a performance step
// in both directions and no target step the block is printed; with target
// steps alone (and fewer than three steps, so no fallback) the warning is.
TEST_F(ReportHeaderLines, NonlinearBlockByThePerformanceSteps) {
    struct Case {
        int performanceX, performanceY, targetX, targetY;
        bool warning;
    } cases[] = {
        {1, 1, 0, 0, false},  // flag 0 only
        {0, 0, 1, 1, true},   // flag 2 only
        {1, 0, 1, 1, true},   // Y without a performance step
    };
    in.Nonlinear = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.performanceX * 1000 + k.performanceY * 100 + k.targetX * 10 + k.targetY);
        SeismicResults = SeismicResultsState{};
        for (PushoverList* list : {&SeismicResults.PushoverX, &SeismicResults.PushoverY}) {
            list->Count = 1;
            list->Steps[1].C2 = 10;
            list->Steps[1].C3 = 0.01;
        }
        SeismicResults.PushoverX.PerformanceStep = k.performanceX;
        SeismicResults.PushoverY.PerformanceStep = k.performanceY;
        SeismicResults.PushoverX.TargetStep = k.targetX;
        SeismicResults.PushoverY.TargetStep = k.targetY;
        ReportLineList out;
        ReportHeader(out, in);
        bool warning = false, block = false;
        for (const auto& [t, c] : out.lines) {
            if (t == "    be of essential target performance") warning = true;
            if (t.find("PERFORMANCE LEVEL ANALYTICAL METHOD") != std::string::npos) block = true;
        }
        EXPECT_EQ(warning, k.warning);
        EXPECT_EQ(block, !k.warning);
    }
}

}  // namespace
}  // namespace virmon
