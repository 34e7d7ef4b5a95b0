// The P-delta note of the drift limit line of the viewer's seismic report:
// under TDY2007, with the cracked-section displacement factor below 0.5,
// the (otherwise empty) limit line carries the note; not at 0.5 or above,
// and not under the other codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

const std::string Note = "  PDELTA ANALYSIS WITH CRACK SECTION. STORY DISPLACEMENTS IS MULTIPLYING WITH 0.4";

bool HasLine(const ReportLineList& out, const std::string& text) {
    for (const auto& line : out.lines)
        if (line.first == text) return true;
    return false;
}

TEST(PdeltaNote, TheLimitLineOfTdy2007CarriesTheNoteBelowAHalf) {
    common::Language.EnglishFlag = 1;
    const struct {
        int code;
        double factor;
        bool note;
    } cases[] = {{5, 0.4, true}, {5, 0.49, true}, {5, 0.5, false}, {5, 1.0, false}, {3, 0.4, false}, {2, 0.4, false}, {1, 0.4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.factor));
        SeismicReportInputs in;
        in.SeismicCode = c.code;
        in.Rx = in.Ry = 4;
        ReportRun = SeismicReportRun{};
        ReportRun.DisplacementFactor = c.factor;
        ReportLineList out;
        ReportDriftLimits(out, in);
        // Codes 2, 3 and 5 have an empty limit line: the note is the whole line.
        EXPECT_EQ(HasLine(out, Note), c.note);
    }
    ReportRun = SeismicReportRun{};
    common::Language = common::LanguageState{};
}

// The demo under TDY2007 after a nonlinear analysis: the report frame takes
// the factor 0.4 and the irregularity part shows the note.
TEST(PdeltaNote, TheNonlinearDemoUnderTdy2007ShowsTheNote) {
    common::Language.EnglishFlag = 1;
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TDY2007", "--nonlinear"}));
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    ASSERT_NE(in.Nonlinear, 0);
    const std::vector<std::string> text = testing_report::ReportTexts(in);
    EXPECT_DOUBLE_EQ(ReportRun.DisplacementFactor, 0.4);
    EXPECT_GE(testing_report::FindLine(text, Note), 0);
    rt::Files.CloseAll();
    ReportRun = SeismicReportRun{};
    SeismicValues = SeismicValueState{};
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
