// The seismic force correction factor of a EUROCODE report on the demo
// project of six storeys, its height storey written into the project text
// and read back by the viewer's start-up: 0.85 while that storey is below 3
// (0, not set, and 2), 1.00 for storey 5. The printed report gives the same
// values on the same projects (tests/dralip/chapters/seismic/
// force_correction_factor_test.cpp).

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {
namespace {

using namespace ::model;

class ForceCorrectionOnTheDemo : public ::testing::Test {
protected:
    void SetUp() override { common::Language.EnglishFlag = 1; }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(ForceCorrectionOnTheDemo, TheHeightStoreyOfTheProjectText) {
    const std::string label = "    Seismic force correction factor";
    struct Case {
        const char* header;
        int storey;
        const char* value;
    } cases[] = {{"4.7=0", 0, " 0.85"}, {"4.7=2", 2, " 0.85"}, {"4.7=5", 5, " 1.00"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "EUROCODE", "--storeys", "6", "--header", c.header}));
        ASSERT_EQ(Model.StoreyCount, 6);
        ASSERT_EQ(Model.Setting4_7, c.storey);
        const std::vector<std::string> text = testing_report::ReportTexts(SeismicReportInputsOfProject());
        const int at = testing_report::FindLine(text, label);
        ASSERT_GE(at, 0) << c.header;
        const std::string& line = text[static_cast<std::size_t>(at)];
        EXPECT_EQ(line.substr(line.rfind(':') + 1), c.value) << c.header;
        rt::Files.CloseAll();
    }
}

}  // namespace
}  // namespace virmon
