// The factor on the analysis displacements of the drift sections, taken by
// the viewer's seismic report from the demo project as zovdemo writes it:
// the cracked-section analysis of an existing building and the P-delta
// analysis on cracked sections both give 0.4 under TDY2007, nothing 1.0,
// and the codes of the 2018 family always 1.0. The printed report finds the
// same on the same projects (tests/dralip/chapters/seismic/
// cracked_displacement_factor_test.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "engineering/seismic/cracked_displacement_factor.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

struct FactorCase {
    const char* name;
    std::vector<std::string> flags;
    double factor;
};

TEST(CrackedDisplacementFactorOnDemo, TheViewerTakesEveryFormOfTheCrackedAnalysis) {
    const FactorCase cases[] = {
        {"linear analysis", {"--code", "TDY2007"}, 1.0},
        // Existing building (retrofit 1) with the cracked-section option 1: 1 x 1 > 0.
        {"existing building on cracked sections", {"--code", "TDY2007", "--existing", "--cracked-sections"}, 0.4},
        // P-delta analysis (variant 1) with its cracked-section switch 1: 1 x 1 > 0.
        {"P-delta on cracked sections", {"--code", "TDY2007", "--print-values"}, 0.4},
        // Under TBDY2018 the factor is 1.0 whatever the analysis.
        {"P-delta on cracked sections, TBDY2018", {"--code", "TBDY2018", "--print-values"}, 1.0},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.name);
        common::Language.EnglishFlag = 1;
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, c.flags));
        const SeismicReportInputs in = SeismicReportInputsOfProject();
        testing_report::ReportTexts(in);
        EXPECT_DOUBLE_EQ(ReportRun.DisplacementFactor, c.factor);
        rt::Files.CloseAll();
        SeismicValues = SeismicValueState{};
    }
    common::Language = common::LanguageState{};
}

// The rule itself, term by term.
TEST(CrackedDisplacementFactor, EachTermAloneAndTheNewCodes) {
    using engineering::CrackedDisplacementInputs;
    struct Row {
        CrackedDisplacementInputs in;
        double factor;
    };
    const Row rows[] = {
        {{0, 0, 0, 0, 0, 0}, 1.0},
        {{1, 0, 0, 0, 0, 0}, 1.0},  // the option without an existing building: 1 x 0
        {{1, 1, 0, 0, 0, 0}, 0.4},
        {{0, 0, 1, 0, 0, 0}, 1.0},  // the switch without the P-delta analysis: 1 x 0
        {{0, 0, 1, 1, 0, 0}, 0.4},
        {{0, 0, 0, 0, 1, 0}, 0.4},
        {{1, 1, 1, 1, 1, 1}, 1.0},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(engineering::CrackedDisplacementFactor(r.in), r.factor);
}

}  // namespace
}  // namespace virmon
