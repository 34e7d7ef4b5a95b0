// The spectrum section may set the project's spectrum type to 2 (the code
// table stands for a type outside 2..12), and the code table keeps its
// defaults (the corner periods, Ca, R) in the model; the sections after it in
// the same report take them. Under TDY75 with a modal analysis a type of 2
// prints "-" for R in the storey mass table, where a type of 0 prints R.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "common/helpers/number_text.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using testing_report::OpenDemoForReport;

int RowsWithR(const ReportLineList& out, const std::string& cell) {
    int n = 0;
    for (const auto& line : out.lines)
        if (line.first.find(cell) != std::string::npos) ++n;
    return n;
}

TEST(SpectrumTypeInRun, TheMassTableTakesTheTypeTheSpectrumSectionSet) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(OpenDemoForReport(dir, {}));
    SeismicReportInputs in = SeismicReportInputsOfProject();
    in.SeismicCode = 0;
    in.AnalysisKind = 1;
    in.SpectrumType = 0;
    in.SpectrumFileName.clear();
    ASSERT_NE(in.A, 0);
    model::Options.Value[7][2] = 0;
    ReportLineList out;
    WriteSeismicReport(out, in, 0);
    EXPECT_DOUBLE_EQ(model::Options.Value[7][2], 2);
    // the R cell of every storey row: "-" centred in nine places
    EXPECT_GT(RowsWithR(out, "¡    -    ¡"), 0);
    model::Options.Value[7][2] = 0;
}

// UBC97 with no Ca of its own: the spectrum table takes Ca 0.4 and keeps it;
// the base shear's lower bound of the same report is 0.11 * 0.4 * I * W
// (before the table it would have been 0.11 * 0 * I * W = 0).
TEST(SpectrumTypeInRun, TheBaseShearTakesTheCaTheSpectrumTableKept) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(OpenDemoForReport(dir, {}));
    model::Model.ZoneCoefficientCa = 0;
    model::Options.Value[7][2] = 3;
    SeismicReportInputs in = SeismicReportInputsOfProject();
    in.SeismicCode = 3;
    in.SeismicCodeValue = 3;
    in.NewCodeFlag = 0;
    in.SpectrumFileName.clear();
    ASSERT_NE(in.A, 0);
    ReportLineList out;
    WriteSeismicReport(out, in, 0);
    EXPECT_FLOAT_EQ(model::Model.ZoneCoefficientCa, 0.4f);
    ASSERT_GT(ReportRun.WxAbove, 0);
    const std::string head = "    Vtx=W.Cv.I/(R.T)> (0,11. Ca.I.W)   ";
    const std::string bound = common::FieldNum(in.ForceUnit * 0.11 * 0.4 * in.I * ReportRun.WxAbove, 9, 2);
    bool found = false;
    for (const auto& line : out.lines)
        if (line.first.rfind(head, 0) == 0) {
            found = true;
            EXPECT_EQ(line.first.substr(line.first.size() - bound.size()), bound) << line.first;
        }
    EXPECT_TRUE(found);
    model::Options.Value[7][2] = 0;
}

}  // namespace
}  // namespace virmon
