// The printed force formula takes the squared-height switch from the value
// that follows the seismic code index in the project's options (the demo's
// "--option 22.4=..." variants), read at start-up.

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class SquaredHeightTest : public SeismicFixture, public ::testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "22.4=" + std::to_string(GetParam());
        return s;
    }
};

TEST_P(SquaredHeightTest, TheFormulaShowsTheSwitchOfTheOptions) {
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Options.Value[22][4], GetParam());
    EXPECT_EQ(seismic::ReportInputs.HeightSquaredFlag, GetParam());
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    const std::string text = PrintText([&] { seismic::PrintSeismicForceFormula(v); });
    const std::string sq = GetParam() != 0 ? "²" : "";
    EXPECT_NE(text.find("                                                 Wi.Hi" + sq + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("                                                äWi.Hi" + sq + "\r\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Switch, SquaredHeightTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace dralip::test
