// The building's column bar sums of the risky-building check on the
// risky-building demo: each column counts its own bars.

#include "dralip/chapters/risk/risk_chapter_state.h"
#include "model/project/project_model.h"
#include "risk_fixture.h"

namespace dralip::test {
namespace {

class RiskStoreyValuesTest : public RiskFixture {};

// Every column of the demo is an existing one of material 1. The survey
// found two 12 mm bars per face in each but the last one, S312, whose
// record was not kept: that column keeps the bars of its own ".SMX" record,
// three 14 mm bars per face (9 cm² of least steel in 30 x 30). By hand:
//   surveyed: 0.0157 x 2 x 12² = 4.5216 cm², 35 columns: 158.256 cm²
//   S312:     0.0157 x 3 x 14² = 9.2316 cm²
//   sum of bars 167.4876 cm²; sections 35 x 30 x 30 + 150 x 25 (the
//   wall-like S201) = 35250 cm²; ratio 0.004751, printed 0.0048.
// Before, S312 took the bars of the column counted before it (4.5216 cm²:
// 162.7776 cm², ratio 0.0046).
TEST_F(RiskStoreyValuesTest, EachColumnCountsItsOwnBars) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, 36);
    ASSERT_EQ(m.ColumnTable[36].Number, 312);
    const std::string text = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    EXPECT_NEAR(risk::Risk.ColumnAreaSum, 35250.0, 0.01);
    EXPECT_NEAR(risk::Risk.ColumnBarAreaSum, 167.4876, 1e-3);
    const std::size_t line = text.find("Kolon ortalama");
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(text.substr(text.find('=', line), 7), "=0.0048");
}

}  // namespace
}  // namespace dralip::test
