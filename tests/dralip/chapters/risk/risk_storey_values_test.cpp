// The building's column bar sums and the storey sums of the risky-building
// check on the risky-building demo: each column counts its own bars, and a
// column without section area counts with its strength and no stress.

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

namespace dralip::test {
namespace {

// A column without section area (S301 made 0 cm wide in memory; the
// program folder's code takes the 2013 rules, which print the storey table): it still
// counts, with its strength, and has no stress to add. Storey 3 of the demo
// by hand (n = 0.3): twelve columns 30 x 30 of fc 160 and the panels P301
// (9.375 t on 15900 cm²) and P310 (7.5 t on 12900 cm²); ΣN of the columns
// 98.5125 t, of which S301's 4.48125 + 0.3 = 4.78125 t drops out of the
// stresses: Σσ = (98.5125 − 4.78125)·1000/900 + 0.589623 + 0.581395 =
// 105.316852; count 14, Σfc = 2240; mean 7.522632, share 7.522632/160 =
// 0.047. The printed storey row holds them, and no number of the chapter
// is infinite or undefined.
class RiskStoreyValuesWithoutSection : public RiskFixture {};

TEST_F(RiskStoreyValuesWithoutSection, TheMemberCountsWithItsStrengthAndNoStress) {
    model::ProjectModel& m = model::Model;
    model::ColumnEntry& corner = m.ColumnTable[25];
    ASSERT_EQ(corner.Number, 301);
    ASSERT_EQ(corner.SizeX, 30);
    corner.SizeX = 0;
    const std::string text = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    EXPECT_EQ(risk::Risk.StoreyStats[3], 14);
    EXPECT_NEAR(risk::Risk.StoreyStats[103], 105.316852 / 14, 1e-6);  // the sum turned into the mean
    EXPECT_NEAR(risk::Risk.StoreyStats[203], 2240, 1e-9);
    const std::size_t table = text.find("KAT KESME KUVVET");
    ASSERT_NE(table, std::string::npos);
    const std::size_t row = text.find("\xA1   3 \xA1", table);
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(text.substr(row + 7, 32), " 7.523 = 0.047\xD7" "fcm >> V/Vk=0.350");
    for (const char* word : {" inf", "-inf", " nan", "-nan", "(inf", "(nan"}) EXPECT_EQ(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace dralip::test
