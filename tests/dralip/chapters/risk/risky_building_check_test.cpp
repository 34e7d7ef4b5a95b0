#include "risk_fixture.h"

#include "dralip/chapters/risk/risk_chapter_state.h"

namespace dralip::test {
namespace {

class RiskyBuildingCheckTest : public RiskFixture {};

TEST_F(RiskyBuildingCheckTest, Prints) {
    const std::string text = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    testing_support::WriteFile("/tmp/h89_risk.PRN", text);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(risk::RiskReportMode, 0);
}

}  // namespace
}  // namespace dralip::test
