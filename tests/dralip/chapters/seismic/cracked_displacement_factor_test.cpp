// The factor on the analysis displacements of the printed seismic report on
// the demo projects of the viewer's test (tests/virmon/seismic/
// cracked_displacement_factor_test.cpp): 0.4 for the existing building on
// cracked sections and for the P-delta analysis on cracked sections under
// TDY2007, 1.0 for the plain linear analysis and under TBDY2018.

#include <ostream>
#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "model/results/tp_period_file.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

struct FactorCase {
    const char* name;
    demo::BuildingSpec spec;
    double factor;
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

demo::BuildingSpec Code(const char* code, bool existingCracked, bool pDeltaCracked) {
    demo::BuildingSpec s;
    s.seismicCode = demo::SeismicCodeByName(code);
    s.existing = s.crackedSections = existingCracked;
    s.printValues = pDeltaCracked;
    return s;
}

class CrackedDisplacementFactorPrinted : public SeismicFixture, public ::testing::WithParamInterface<FactorCase> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ModeParticipation = model::PeriodFileData{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
};

TEST_P(CrackedDisplacementFactorPrinted, TheSameFactorAsTheViewer) {
    PrintText([] { seismic::PrintSeismicReport(); });
    EXPECT_DOUBLE_EQ(seismic::DisplacementFactor, GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Demo, CrackedDisplacementFactorPrinted,
                         ::testing::Values(FactorCase{"linear", Code("TDY2007", false, false), 1.0},
                                           FactorCase{"existing_cracked", Code("TDY2007", true, false), 0.4},
                                           FactorCase{"pdelta_cracked", Code("TDY2007", false, true), 0.4},
                                           FactorCase{"pdelta_cracked_tbdy", Code("TBDY2018", false, true), 1.0}),
                         [](const ::testing::TestParamInfo<FactorCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
