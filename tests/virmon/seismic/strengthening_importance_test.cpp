// The strengthening design of an existing building under TBDY 2018 on the
// demo: the project gives I = 1.5, the spectrum takes 1.0. The report shows
// the spectrum's I with the clause that sets it beside the use class of the
// project's, and its seismic joint factor divides by it, as the printed
// chapter does (tests/dralip/chapters/seismic/strengthening_importance_test.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using testing_report::FindLine;
using testing_report::OpenDemoForReport;
using testing_report::ReportTexts;

// j = 0.5 (the setting's default), R = 8: alpha = 0.5 x 8 / 1.0 = 4.000
// (2.667 with the project's 1.5).
TEST(StrengtheningImportance, TheReportShowsAndDividesByTheSpectrumsImportance) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(OpenDemoForReport(dir, {"--existing", "--code", "TBDY2018", "--header", "1.6=1.5"}));
    ASSERT_FLOAT_EQ(model::Model.ImportanceFactor, 1.5f);
    ASSERT_FLOAT_EQ(model::Model.EffectiveImportance, 1.0f);
    ASSERT_FLOAT_EQ(model::Model.BehaviourFactorX, 8.0f);
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    EXPECT_FLOAT_EQ(in.I, 1.0f);
    EXPECT_FLOAT_EQ(in.UseImportance, 1.5f);
    const std::vector<std::string> text = ReportTexts(in);
    const int factor = FindLine(text, "    à= 0.5 (R/I)=");
    ASSERT_GE(factor, 0);
    EXPECT_EQ(text[static_cast<std::size_t>(factor)], "    à= 0.5 (R/I)= 4.000");
    bool clause = false;
    for (const std::string& line : text)
        if (line.find("   I = 1.0  TBDY 2018 15.4.2") != std::string::npos) clause = true;
    EXPECT_TRUE(clause);
}

}  // namespace
}  // namespace virmon
