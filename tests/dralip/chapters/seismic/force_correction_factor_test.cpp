// The seismic force correction factor of the printed EUROCODE report on the
// demo projects of the viewer's test (tests/virmon/seismic/
// force_correction_factor_test.cpp): six storeys, the height storey written
// into the project text; 0 and 2 (below 3) give 0.85, 5 gives 1.00.

#include <ostream>
#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "model/project/project_model.h"
#include "model/results/tp_period_file.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

// The value is matched as exact text, so it carries the blank that follows the colon in the
// printed line.
struct LambdaCase {
    const char* name;
    int storey;
    const char* value;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in its
// messages.
void PrintTo(const LambdaCase& c, std::ostream* os) { *os << c.name; }

class ForceCorrectionPrinted : public SeismicFixture, public ::testing::WithParamInterface<LambdaCase> {
protected:
    // The case's storey reaches the project as header text: storey_5 gives "4.7=5", which the test
    // expects back in Setting4_7.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = demo::SeismicCodeByName("EUROCODE");
        s.storeys = 6;
        s.headerValues = "4.7=" + std::to_string(GetParam().storey);
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // tested here to stop the rest.
        if (HasFatalFailure()) return;
        seismic::ModeParticipation = model::PeriodFileData{};
        // The label searched for is English, so the language flag must be set before the report is
        // printed.
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        // ReportInputs outlives the test, so it is reset here to keep this case's inputs from
        // later tests.
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
};

TEST_P(ForceCorrectionPrinted, TheSameFactorAsTheViewer) {
    // Both preconditions are fatal: with another storey count or height storey the factor would
    // belong to a different case.
    ASSERT_EQ(model::Model.StoreyCount, 6);
    ASSERT_EQ(model::Model.Setting4_7, GetParam().storey);
    const std::string label = "    Seismic force correction factor";
    std::string found;
    // The loop does not stop at a match, so the last line with the label decides. Without a match,
    // found stays empty and the comparison fails.
    for (const std::string& line : Lines(PrintText([] { seismic::PrintSeismicReport(); }))) {
        const std::size_t at = line.find(label);
        if (at != std::string::npos) found = line.substr(line.rfind(':') + 1);
    }
    EXPECT_EQ(found, GetParam().value);
}

// The lambda turns each case's name into part of the test name, so names must be unique and
// limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Demo, ForceCorrectionPrinted,
                         ::testing::Values(LambdaCase{"not_set", 0, " 0.85"}, LambdaCase{"storey_2", 2, " 0.85"},
                                           LambdaCase{"storey_5", 5, " 1.00"}),
                         [](const ::testing::TestParamInfo<LambdaCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
