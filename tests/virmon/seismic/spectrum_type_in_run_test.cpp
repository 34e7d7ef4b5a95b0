// The spectrum section may set the project's spectrum type to 2 (the code
// table stands for a type outside 2..12); the sections after it in the same
// report take the new type. Under TDY75 with a modal analysis a type of 2
// prints "-" for R in the storey mass table, where a type of 0 prints R.

#include <gtest/gtest.h>

#include <string>

#include "demo_report_fixture.h"
#include "model/settings/options_file.h"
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

}  // namespace
}  // namespace virmon
