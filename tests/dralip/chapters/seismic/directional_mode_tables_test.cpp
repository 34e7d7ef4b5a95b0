// The mode shape tables of a modal analysis without ".CQC": the demo's
// ".VEK" gives two modes in each direction, and the report works out their
// mass shares over the rows above the reference level, prints the X, Y and
// torsion shapes, the shares with their sum, the check of the effective
// weight and the verdicts, in t and in kN.

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class DirectionalModeTablesTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.directionalModes = true;
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        SetCode(6, 5, 1);
        seismic::ReportInputs.RequiredMassRatio = 0.9f;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
    std::string Tables() {
        return PrintText([] { seismic::PrintDirectionalModeTables(seismic::ReportValuesOfProject()); });
    }
};

// Three rows (storeys 1 to 3 at 3, 6 and 9 m), the basement level 3 m and
// two modes per direction: i = 3 - 2 = 1, z = min(3, level of storey 1 = 3)
// = 3, so rows 2 and 3 (above 3.2 m) are taken, each of weight w = Wg + n·Wq
// (the demo's two upper storeys weigh alike). Over those rows:
//   X1 (1, 1):     L = 2w,    M = 2w,      L²/M = 2w,             100 %
//   X2 (1, -0.88): L = 0.12w, M = 1.7744w, L²/M = 0.0081154w,     0.41 %
//   Y1 (1, -0.5) and Y2 (-0.5, 1): L = 0.5w, M = 1.25w, L²/M = 0.2w, 10 % each
// TX = round(100.41) = 100 and TY = 20, neither above 100: one pass.
// ΣM = 2w; EX = 2.0081154w ≥ 0.9·2w (enough), EY = 0.4w < 1.8w (not
// enough, and 2 modes < 3 rows: "increase no.of modes"). The X sum 100.41
// prints as 100.0.
TEST_F(DirectionalModeTablesTest, SharesChecksAndVerdictsByHand) {
    const model::SeismicResultsState& s = model::SeismicResults;
    ASSERT_EQ(s.HasModalFile, 0);
    ASSERT_EQ(s.ModesPerDirection, 2);
    ASSERT_EQ(s.DiaphragmCount, 3);
    const double w = model::StoreyLiveLoadFactor(s.DiaphragmStorey[2]) * s.WeightQ[2] + s.WeightG[2];
    ASSERT_DOUBLE_EQ(w, model::StoreyLiveLoadFactor(s.DiaphragmStorey[3]) * s.WeightQ[3] + s.WeightG[3]);
    const double ex = (2 + 0.0144 / 1.7744) * w, ey = 0.4 * w, required = 0.9 * 2 * w;

    // The force unit of the options: t, or kN with its factor.
    struct Case {
        float unit;
        const char* unitText;
    };
    for (const Case& c : {Case{1, " (t)"}, Case{9.81f, "(kN)"}}) {
        model::Options.ForceUnitFactor = c.unit;
        model::Options.ForceUnitText = c.unitText;
        const double unit = c.unit;
        const std::string text = Tables();
        EXPECT_NE(text.find("     X DIR. MODAL ANALYSIS DISPLACEMENT VECTORS "), std::string::npos);
        EXPECT_NE(text.find("   ¡ Sto¡   1.mod ¡   2.mod ¡"), std::string::npos);
        // Row 1 is the basement row: half of the upper rows' values.
        EXPECT_NE(text.find("   ¡  1 ¡  0.5000 ¡  0.5000 ¡ "), std::string::npos);
        EXPECT_NE(text.find("   ¡  3 ¡  1.0000 ¡ -0.8800 ¡ "), std::string::npos);
        EXPECT_NE(text.find("   ¡  3 ¡ -0.5000 ¡  1.0000 ¡ "), std::string::npos);
        EXPECT_NE(text.find("   ¡ M %¡ 100.00  ¡   0.41  ¡=100.0"), std::string::npos) << text;
        EXPECT_NE(text.find("   ¡ M %¡  10.00  ¡  10.00  ¡= 20.0"), std::string::npos);
        EXPECT_NE(text.find("    äMxr=ä[ä(m.â)²/Mr]= " + FieldNum(ex * unit, 10, 2) + " >  0.90 × äm= " + FieldNum(required * unit, 10, 2) + " " +
                            c.unitText),
                  std::string::npos)
            << c.unitText;
        EXPECT_NE(text.find("    äMyr=ä[ä(m.â)²/Mr]= " + FieldNum(ey * unit, 10, 2) + " <  0.90 × äm= " + FieldNum(required * unit, 10, 2) + " " +
                            c.unitText),
                  std::string::npos);
        EXPECT_NE(text.find("\n    mode number  OK.            "), std::string::npos);
        EXPECT_NE(text.find("\n    Insufficient mode number increase no.of modes"), std::string::npos);
        // The torsion table: the rows turn by ±0.001 × row, and no share line.
        EXPECT_NE(text.find("   TORSIONAL MODAL ANALYSIS DISPLACEMENT VECTORS"), std::string::npos);
        EXPECT_NE(text.find("   ¡  3 ¡  0.0030 ¡ -0.0030 ¡ "), std::string::npos);
        EXPECT_EQ(Count(text, "   ¡ M %¡"), 2);
    }
}

}  // namespace
}  // namespace dralip::test
