// The mass participation control and the mode period file.

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/results/seismic_results.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

using seismic::MassParticipationReport;

class MassParticipationTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::Options.Value[22][3] = 6;
        model::Model.AnalysisMethod = 0;
        model::Model.Nonlinear = 0;
        seismic::DisplacementFactor = 1;
    }
    void Tp1(const std::string& rows) { testing_support::WriteFile(base + ".TP1", "a\r\nb\r\n//ALFA//\r\n//BPSA//\r\n" + rows); }
};

// 70% exactly holds; the file's modes give the title its note.
TEST_F(MassParticipationTest, FromTheModePeriodFile) {
    Tp1("2\r\n0.5,0.70,0.2\r\n0.3,0.1,0.8\r\n");
    const auto lines = Lines(PrintText(MassParticipationReport));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "TBDY2018-5.6.2.2 b- KUTLE KATILIM KONTROLU   (DEPREM RAPORU, BODRUMLU YAPI PERYOD KONTROLUNA BAKIN)");
    EXPECT_EQ(lines[1], "Tx=0.5s.  KKOx=%70.0 > 70 ò");
    EXPECT_EQ(lines[2], "Ty=0.3s.  KKOy=%80.0 > 70 ò");
    common::Language.EnglishFlag = 1;
    Tp1("2\r\n0.5,0.69,0.2\r\n0,0.1,0.8\r\n");
    const auto en = Lines(PrintText(MassParticipationReport));
    ASSERT_EQ(en.size(), 3u);
    EXPECT_EQ(en[0], "TBDY2018-5.6.2.2 b- MASS PARTICIPATION IN CONTROL");
    EXPECT_EQ(en[1], "Tx=0.5   MPRx=%69.0 < 70 ñ");
    EXPECT_EQ(en[2], "Ty=0.01   MPRy=%80.0 > 70 ò");  // a period of 0 read as 0.01
}

// No Y participation in the file: both directions from the modal results.
TEST_F(MassParticipationTest, FallsBackToTheModalResults) {
    Tp1("1\r\n0.5,0.9,0\r\n");
    model::SeismicResultsState& s = model::SeismicResults;
    s.ModeCount = 2;
    s.Period[1] = 0.4;
    s.PartX[1] = 75;
    s.Period[2] = 0.35;
    s.PartY[2] = 60;
    const auto lines = Lines(PrintText(MassParticipationReport));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("MODAL ANALIZ YAPI PERYODLARINA BAKIN"), std::string::npos);
    EXPECT_EQ(lines[1], "Tx=0.4s.  KKOx=%75.0 > 70 ò");
    EXPECT_EQ(lines[2], "Ty=0.35s.  KKOy=%60.0 < 70 ñ");
}

// Other codes and a modal analysis print nothing; the file is still read
// under a nonlinear analysis.
TEST_F(MassParticipationTest, WhenTheBlockApplies) {
    Tp1("1\r\n0.5,0.8,0.8\r\n");
    model::Options.Value[22][3] = 5;
    EXPECT_EQ(PrintText(MassParticipationReport), "");
    model::Options.Value[22][3] = 8;
    model::Model.AnalysisMethod = 1;
    EXPECT_EQ(PrintText(MassParticipationReport), "");
    model::Model.Nonlinear = 1;
    seismic::ModeParticipation = model::PeriodFileData{};
    EXPECT_EQ(PrintText(MassParticipationReport), "");
    EXPECT_EQ(seismic::ModeParticipation.ModeCount, 1);
}

// Nonlinear: the largest ηbi of the drift chapter's compute-only mode, with
// the cracked-section factor 0.4 kept afterwards.
TEST_F(MassParticipationTest, TorsionLineOfANonlinearAnalysis) {
    Tp1("1\r\n0.5,0.8,0.8\r\n");
    model::Model.Nonlinear = 1;
    const auto lines = Lines(PrintText(MassParticipationReport));
    ASSERT_EQ(lines.size(), 4u);
    seismic::DriftArguments a;
    a.Mode = 1;
    seismic::PrintStoreyDrift(a);
    EXPECT_EQ(lines[3], "nbi=" + common::FormatNum(a.LargestTorsion, "#0.00") + (a.LargestTorsion > 1.4 ? " > 1.4 ñ" : " < 1.4 ò"));
    EXPECT_EQ(seismic::DisplacementFactor, 0.4);
}

// More than ten records: the ten held are read, the rest left.
TEST_F(MassParticipationTest, TenModesAreHeld) {
    std::string rows = "12\r\n";
    for (int i = 1; i <= 12; ++i) rows += "0." + std::to_string(i) + ",0.0" + std::to_string(i % 10) + ",0.05\r\n";
    rows += "0.9,0.95,0.95\r\n";
    Tp1(rows);
    model::PeriodFileData modes;
    ASSERT_TRUE(model::ReadPeriodFile(base + ".TP1", modes));
    EXPECT_EQ(modes.ModeCount, 10);
    EXPECT_FLOAT_EQ(modes.Modes[10][0], 0.10f);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo's own period file under TBDY2018 with the single-mode analysis:
// its mode rows carry fractions of 1, the printed control shows the
// dominant share in percent, the share ".CQC" gives in percent.
class DemoParticipationTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 0;
        return s;
    }
};

TEST_F(DemoParticipationTest, DominantModesInPercentFromTheFractionsOfTheFile) {
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 6);
    ASSERT_EQ(model::Model.AnalysisMethod, 0);
    std::istringstream in(testing_support::ReadFile(base + ".TP1"));
    std::string line;
    for (int k = 0; k < 4; ++k) std::getline(in, line);
    std::getline(in, line);
    double tx = 0, px = 0, ty = 0, py = 0;
    for (int i = 0, n = std::stoi(line); i < n && std::getline(in, line); ++i) {
        double t = 0, x = 0, y = 0;
        std::sscanf(line.c_str(), "%lf,%lf,%lf", &t, &x, &y);
        if (x > px) px = x, tx = t;
        if (y > py) py = y, ty = t;
    }
    ASSERT_GT(px, 0.5);
    ASSERT_LT(px, 1.0);
    double cqc = 0;
    for (int m = 1; m <= model::SeismicResults.ModeCount; ++m) cqc = std::max(cqc, model::SeismicResults.PartX[m]);
    EXPECT_NEAR(cqc, 100 * px, 1e-4);
    common::Language.EnglishFlag = 1;
    const auto lines = Lines(PrintText(MassParticipationReport));
    ASSERT_EQ(lines.size(), 3u);
    const auto expected = [](const char* name, const char* label, double t, double share) {
        const float percent = 100 * static_cast<float>(share);
        return std::string(name) + common::FormatNum(static_cast<float>(t), "###0.0##") + label + common::FormatNum(percent / 100, "%###0.0") +
               (percent >= 70 ? " > 70 ò" : " < 70 ñ");
    };
    EXPECT_EQ(lines[1], expected("Tx=", "   MPRx=", tx, px));
    EXPECT_EQ(lines[2], expected("Ty=", "   MPRy=", ty, py));
}

}  // namespace
}  // namespace dralip::test
