// The storey force table of the seismic report on demo projects: the storey
// types of the rows (elevator above the building height), the SNIP table of modal forces without a top force or
// basement rows, and the British Code note.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "demo_report_fixture.h"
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

const std::string Heading = "    SEISMIC FORCES   ";

class StoreyForceTable : public ::testing::Test {
protected:
    void SetUp() override { common::Language.EnglishFlag = 1; }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    // The rows of the table from the top row down, and the lines after them.
    struct Table {
        std::vector<std::string> rows, after;
    };
    Table ForceTable(const std::vector<std::string>& text) {
        Table t;
        const int head = FindLine(text, Heading);
        EXPECT_GE(head, 0);
        if (head < 0) return t;
        const int first = FindLine(text, "   Ã", head) + 1;
        const int end = FindLine(text, "   Ã", first);
        for (int k = first; k < end; ++k) t.rows.push_back(text[static_cast<std::size_t>(k)]);
        for (int k = end; k < end + 6 && k < static_cast<int>(text.size()); ++k) t.after.push_back(text[static_cast<std::size_t>(k)]);
        return t;
    }
    testing_support::TempFolder dir;
};

TEST_F(StoreyForceTable, ALastStoreyAboveTheBuildingHeightIsAnElevator) {
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir));
    ASSERT_GE(Model.StoreyCount, 3);
    Model.Setting4_7 = static_cast<std::int32_t>(Model.StoreyCount - 1);  // the top storey limit
    const Table t = ForceTable(testing_report::ReportTexts(SeismicReportInputsOfProject()));
    ASSERT_EQ(t.rows.size(), static_cast<std::size_t>(SeismicResults.DiaphragmCount));
    EXPECT_NE(t.rows[0].find("¡ELEVATOR¡"), std::string::npos) << t.rows[0];
    // The storey that ends the building height is the top storey.
    EXPECT_NE(t.rows[1].find("¡ TOP STO¡"), std::string::npos) << t.rows[1];
    EXPECT_NE(t.rows.back().find("¡BASEMENT¡"), std::string::npos) << t.rows.back();
}

TEST_F(StoreyForceTable, SnipListsModalForcesWithoutTopForceOrBasementRows) {
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "SNIP"}));
    const std::vector<std::string> text = testing_report::ReportTexts(SeismicReportInputsOfProject());
    const int head = FindLine(text, Heading);
    ASSERT_GE(head, 0);
    EXPECT_EQ(text[static_cast<std::size_t>(head) + 1], "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿");
    const Table t = ForceTable(text);
    const SeismicResultsState& s = SeismicResults;
    ASSERT_FALSE(t.rows.empty());
    EXPECT_EQ(t.rows[0].substr(0, 21),
              "   ¡" + common::StoreyRowLabel(s.DiaphragmCount, 6) + "¡" + common::FieldNum(s.ModalForceX[s.DiaphragmCount], 10, 3));
    ASSERT_GE(t.after.size(), 3u);
    EXPECT_EQ(t.after[2], "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ");
}

TEST_F(StoreyForceTable, TheBritishCodeNotesItsLeastStoreyShear) {
    for (int designCode : {0, 5}) {
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir));
        Options.Value[22][2] = designCode;
        const std::vector<std::string> text = testing_report::ReportTexts(SeismicReportInputsOfProject());
        EXPECT_EQ(FindLine(text, "    BS8110 3.1.4.2 min Vi È 0.015.Wgi \x8F") >= 0, designCode == 5) << designCode;
        rt::Files.CloseAll();
    }
}

}  // namespace
}  // namespace virmon
