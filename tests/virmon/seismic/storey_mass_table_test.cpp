// The storey mass and rigidity centre table of the seismic report on demo
// projects: the behaviour factor of rows whose members carry their own, the
// squared-height switch of the options, the D column of the new codes, the
// SNIP heads and formula, and when the table is written at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "demo_report_fixture.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using namespace ::model;
using testing_report::FindLine;

const std::string Heading = "    STORY MASS and RIGIDITY CENTER";

class StoreyMassTable : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the files are closed while the temporary
    // folder still exists. The language and the seismic values are globals and would otherwise
    // carry over into the next test.
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    // Opens the demo and writes its report in one go, leaving the files open: a test that calls it
    // again closes them first. The check is an EXPECT because gtest's ASSERT macros need a void
    // function, so a failed open still runs on into the report.
    std::vector<std::string> Report(std::vector<std::string> extra) {
        common::Language.EnglishFlag = 1;
        EXPECT_TRUE(testing_report::OpenDemoForReport(dir, std::move(extra)));
        return testing_report::ReportTexts(SeismicReportInputsOfProject());
    }
    testing_support::TempFolder dir;
};

// The R field of a row of the table (the sixth field).
std::string RField(const std::string& row) {
    std::size_t at = 0;
    // Each pass steps just past the next separator; the first one stands before field 1, so six
    // passes end at the start of field 6. The row needs six separators: a missed find gives npos,
    // and npos + 1 wraps to 0, restarting at the row's beginning. The + 1 also counts on a
    // one-byte separator.
    for (int k = 0; k < 6; ++k) at = row.find("¡", at) + 1;
    return row.substr(at, 9);
}

TEST_F(StoreyMassTable, TheSquaredHeightSwitchOfTheOptionsMarksTheFormula) {
    for (const char* value : {"0", "1"}) {
        const auto text = Report({"--option", std::string("22.4=") + value});
        const int head = FindLine(text, Heading);
        ASSERT_GE(head, 0) << value;
        const int formula = FindLine(text, "    EQUIVALENT SEISMIC FORMULA", head);
        // Being past the heading also keeps the index formula - 1 below from going negative.
        ASSERT_GT(formula, head) << value;
        const std::string sq = value[0] == '1' ? "²" : "";
        // The fraction spans three lines, numerator above the formula's line and denominator
        // below. Whole lines are compared, so a stray ² at value 0 fails as surely as a missing
        // one at 1.
        EXPECT_EQ(text[static_cast<std::size_t>(formula) - 1], "                                                 Wi·Hi" + sq);
        EXPECT_EQ(text[static_cast<std::size_t>(formula) + 1], "                                                äWi·Hi" + sq);
        rt::Files.CloseAll();
    }
}

TEST_F(StoreyMassTable, RowsWhoseMembersCarryTheirOwnFactorShowIt) {
    const auto text = Report({"--member-factors"});
    ASSERT_GT(Options.MemberBehaviourMode(), 0);
    const int head = FindLine(text, Heading);
    ASSERT_GE(head, 0);
    const SeismicResultsState& s = SeismicResults;
    const int top = s.DiaphragmCount;
    // With a single row, the top and the lowest row would be the same line.
    ASSERT_GE(top, 2);
    // Rows are listed from the top down, after five head lines.
    const std::string topRow = text[static_cast<std::size_t>(head) + 5];
    // Row d stands at head + 5 + top - d; with top = 4 the rows fill head + 5 to head + 8, row 1
    // last.
    const std::string lower = text[static_cast<std::size_t>(head) + 5 + top - 1];
    EXPECT_EQ(RField(topRow), common::CenterText(common::FormatNum(DiaphragmBlocks.DiaphragmR[top], "#0.##"), 9));
    EXPECT_EQ(RField(lower), common::CenterText(common::FormatNum(DiaphragmBlocks.DiaphragmR[1], "#0.##"), 9));
    // Differing factors make the two checks above meaningful: one factor printed in all rows could
    // not satisfy both.
    EXPECT_NE(DiaphragmBlocks.DiaphragmR[top], DiaphragmBlocks.DiaphragmR[1]);
}

TEST_F(StoreyMassTable, CodesChangeTheHeadsAndTheFormula) {
    {
        const auto text = Report({"--code", "TBDY2018"});
        const int head = FindLine(text, Heading);
        ASSERT_GE(head, 0);
        EXPECT_NE(text[static_cast<std::size_t>(head) + 2].find("¡    R    ¡    D    ¡   Xg  ¡"), std::string::npos);
        EXPECT_NE(text[static_cast<std::size_t>(head) + 3].find("¡  Rx/Ry  ¡  Dx/Dy  ¡"), std::string::npos);
        rt::Files.CloseAll();
    }
    {
        const auto text = Report({"--code", "SNIP"});
        const int head = FindLine(text, Heading);
        ASSERT_GE(head, 0);
        EXPECT_NE(text[static_cast<std::size_t>(head) + 2].find("   ä Mt   ¡"), std::string::npos);
        EXPECT_GE(FindLine(text, std::string(84, ' ') + "Mt =", head), 0);
        EXPECT_GE(FindLine(text, "    So=Ar.K1.K2.Ko.Kw.ß·Mt", head), 0);
        // Under SNIP its own formula replaces the equivalent one, and -1 is FindLine's result for
        // no match.
        EXPECT_EQ(FindLine(text, "    EQUIVALENT SEISMIC FORMULA", head), -1);
    }
}

TEST_F(StoreyMassTable, WithoutAZoneOnlyTheBritishCodeWritesIt) {
    for (int designCode : {0, 5}) {
        common::Language.EnglishFlag = 1;
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir));
        // Both values are changed after the project is opened and before the report inputs are
        // taken from it, which is why this test does not use Report().
        Model.ZoneCoefficient = 0;
        Options.Value[22][2] = designCode;
        const auto text = testing_report::ReportTexts(SeismicReportInputsOfProject());
        EXPECT_EQ(FindLine(text, Heading) >= 0, designCode == 5) << designCode;
        // The force table comes and goes with the mass table: neither at design code 0, both at 5.
        EXPECT_EQ(FindLine(text, "    SEISMIC FORCES") >= 0, designCode == 5) << designCode;
        rt::Files.CloseAll();
    }
}

}  // namespace
}  // namespace virmon
