// The seismic report chapter: the whole chapter on the demo under three
// codes against hand-reviewed golden files, the storey force sums and the
// base shear rules worked by hand, the row types, the irregularity gate and
// verdicts.


#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "model/results/tp_period_file.h"
#include "model/project/working_folder.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_paths.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "dralip/startup/project_values.h"
#include "platform/rt/settings.h"
#include "seismic_fixture.h"
#include "support/processor_time.h"

namespace dralip::test {
namespace {

using seismic::ReportValues;
using seismic::SeismicReportRun;

class SeismicReportTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::ModeParticipation = model::PeriodFileData{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
    std::string Report() { return PrintText([] { seismic::PrintSeismicReport(); }); }
};

TEST_F(SeismicReportTest, WholeReportOnTheDemoMatchesTheReviewedFiles) {
    struct Case {
        int code, variant, method, english;
        const char* file;
    };
    for (const Case& c : {Case{6, 5, 1, 1, "report_tbdy_modal.PRN"}, Case{5, 5, 0, 0, "report_tdy2007_equivalent_tr.PRN"},
                          Case{3, 3, 1, 1, "report_ubc97_modal.PRN"}, Case{8, 5, 2, 1, "report_ibc_time_history.PRN"}}) {
        common::Language.EnglishFlag = c.english;
        SetCode(c.code, c.variant, c.method);
        ExpectGolden(Report(), c.file);
    }
    // A nonlinear run without pushover steps, with the irregularity
    // section (retrofit state bit 2) and a seismic column load.
    SetCode(6, 5, 1);
    model::Model.Nonlinear = 1;
    seismic::ReportInputs.RetrofitStateFlags = 2;
    const long divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    long free = 1;
    while (model::Model.ExternalLoadTable[free].Number != 0) ++free;
    model::Model.ExternalLoadTable[free] = {static_cast<std::int32_t>(2 * divisor + 1), 0, 3, 2.5f, 0, 1.5f, 0, 3};
    ExpectGolden(Report(), "report_tbdy_nonlinear.PRN");
    model::Model.Nonlinear = 0;
    model::Model.ExternalLoadTable[free] = {};
    seismic::ReportInputs.RetrofitStateFlags = 0;
    common::Language.EnglishFlag = 1;
    SetCode(6, 5, 1);
    ExpectGolden(PrintGraphic([] { seismic::PrintSeismicReport(); }), "report_tbdy_modal.GPR");
}

TEST_F(SeismicReportTest, ReportOrderAndGates) {
    SetCode(6, 5, 1);
    const std::string tbdy = Report();
    const std::size_t mass = tbdy.find("STORY MASS and RIGIDITY CENTER");
    const std::size_t forces = tbdy.find("SEISMIC FORCES");
    const std::size_t wind = tbdy.find("Wind forces");
    const std::size_t disp = tbdy.find("Story Seismic displacement");
    ASSERT_NE(mass, std::string::npos);
    EXPECT_LT(mass, forces);
    EXPECT_LT(forces, wind);
    EXPECT_LT(wind, disp);
    // The structural-system checks follow the displacements and give the
    // base shears that open the irregularity section.
    const std::size_t checks = tbdy.find("SHEARWALLS BASE MOMENT CHECK");
    ASSERT_NE(checks, std::string::npos);
    EXPECT_LT(disp, checks);
    EXPECT_LT(checks, tbdy.find("IRREGULARITY CHECK UNDER SEISMIC ACTION"));
    // With the retrofit state bit 2 set it prints whatever the shears.
    seismic::ReportInputs.RetrofitStateFlags = 2;
    const std::string irregular = Report();
    EXPECT_NE(irregular.find("IRREGULARITY CHECK UNDER SEISMIC ACTION"), std::string::npos);
    EXPECT_NE(irregular.find("TBDY 3.6.2.1 A1 torsional irregularity:"), std::string::npos);
    // No zone coefficient: heading, mass table, formula, wind and
    // displacements only.
    model::Model.ZoneCoefficient = 0;
    const std::string none = Report();
    EXPECT_EQ(none.find("SEISMIC FORCES"), std::string::npos);
    EXPECT_NE(none.find("Wind forces"), std::string::npos);
    EXPECT_EQ(none.find("Seismic amplitude"), std::string::npos);
    EXPECT_EQ(none.find("IRREGULARITY"), std::string::npos);
}

TEST_F(SeismicReportTest, EurocodeAndSnipEndAfterTheDriftTables) {
    seismic::ReportInputs.RetrofitStateFlags = 2;
    SetCode(2, 0, 1);
    const std::string ec = Report();
    EXPECT_NE(ec.find("EUROCODE 1998-4.2.3.3 IRREGULARITIES"), std::string::npos);
    EXPECT_EQ(ec.find("torsional irregularity:"), std::string::npos);
    SetCode(0, 0, 0);
    EXPECT_EQ(Report().find("IRREGULARITY"), std::string::npos);
}

TEST_F(SeismicReportTest, DisplacementFactorByAnalysis) {
    SetCode(5, 5, 0);
    seismic::ReportInputs.CrackedPDeltaFlag = 1;
    model::Model.AnalysisVariant = 1;
    Report();
    EXPECT_DOUBLE_EQ(seismic::DisplacementFactor, 0.4);
    SetCode(6, 5, 0);
    Report();
    EXPECT_DOUBLE_EQ(seismic::DisplacementFactor, 1.0);
}

// The building height of the tall-building base shear rule is the one the
// analysis wrote in its period file, not the storey levels' height above
// the base.
TEST_F(SeismicReportTest, PeriodFileHeightReplacesTheStoreyHeight) {
    SetCode(6, 5, 1);
    model::PeriodFileData periods;
    ASSERT_TRUE(model::ReadPeriodFile(model::PeriodFilePath(model::Paths.ProjectBasePath, false), periods));
    ASSERT_GT(periods.Hn, 0);
    model::Model.SeismicLoadLevel = 3;  // the storey height above the base is then 3 m less
    const ReportValues v = seismic::ReportValuesOfProject();
    SeismicReportRun run;
    PrintText([&] { seismic::PrintSeismicHeading(v, run); });
    EXPECT_FLOAT_EQ(seismic::PerformanceTargets.BuildingHeight, static_cast<float>(periods.Hn));
}

// Three rows: a basement row at 0 m (X and Y base level 0), rows at 3 and
// 6 m. Weights Wg 100, 80, 60 t, Wq 20 t each, n = 0.3; code forces 5, 10,
// 20 t (X), half of them in Y; modal and design forces alike.
class StoreyForcesByHand : public SeismicReportTest {
protected:
    void SetUp() override {
        SeismicReportTest::SetUp();
        SetCode(6, 5, 1);
        model::Model.StoreyCount = 3;
        model::Model.StoreyTable[1].Level = 0;
        model::Model.StoreyTable[2].Level = 3;
        model::Model.StoreyTable[3].Level = 6;
        model::Model.SeismicLoadLevel = 0;
        model::Model.Setting7_6 = 0;
        model::Model.Setting4_7 = 0;
        model::Model.LiveLoadFactor = 0.3f;
        model::Options.ForceUnitFactor = 1;
        auto& s = model::SeismicResults;
        s = model::SeismicResultsState{};
        s.DiaphragmCount = 3;
        const double g[] = {0, 100, 80, 60}, fx[] = {0, 5, 10, 20};
        for (long r = 1; r <= 3; ++r) {
            s.DiaphragmStorey[r] = static_cast<int>(r);
            s.DiaphragmLevel[r] = 3.0 * static_cast<double>(r - 1);
            // Each row's links: the row above (0 at the top), the row below.
            s.DiaphragmLinkB[r] = r < 3 ? static_cast<int>(r + 1) : 0;
            s.DiaphragmLinkA[r] = static_cast<int>(r - 1);
            s.WeightG[r] = g[r];
            s.WeightQ[r] = 20;
            s.ModalForceX[r] = s.CodeForceX[r] = s.DesignForceX[r] = fx[r];
            s.ModalForceY[r] = s.CodeForceY[r] = s.DesignForceY[r] = fx[r] / 2;
        }
    }
};

TEST_F(StoreyForcesByHand, SumsBasementAndNormalRows) {
    const ReportValues v = seismic::ReportValuesOfProject();
    SeismicReportRun run;
    const std::string text = PrintText([&] { seismic::PrintStoreyForcesTable(v, run); });
    // W = 106 + 86 + 66 = 258 t; the basement row weighs 106 t.
    EXPECT_NEAR(run.WeightX, 152, 1e-5);
    EXPECT_NEAR(run.WeightY, 152, 1e-5);
    EXPECT_DOUBLE_EQ(run.CodeX, 30);
    EXPECT_DOUBLE_EQ(run.CodeY, 15);
    EXPECT_NE(text.find("   ¡   ä  ¡    35.000 ¡    35.000 ¡    35.000 ¡ TOTAL  ¡    17.500 ¡    17.500 ¡    17.500 ¡ TOTAL  ¡"), std::string::npos);
    EXPECT_NE(text.find("   ¡      ¡     5.000 ¡     5.000 ¡     5.000 ¡BASEMENT¡     2.500 ¡     2.500 ¡     2.500 ¡BASEMENT¡"), std::string::npos);
    EXPECT_NE(text.find("   ¡      ¡    30.000 ¡    30.000 ¡    30.000 ¡ NORMAL ¡    15.000 ¡    15.000 ¡    15.000 ¡ NORMAL ¡"), std::string::npos);
    EXPECT_NE(text.find("Seismic top force  Ftx=    0.00  Fty=     0.00  (t)    Hmax<25m condition"), std::string::npos);
}

// Per-block behaviour factors: a row with its members' own R shows it in
// the mass table, a row without keeps the building's R, and without the
// option every row shows the building's R.
TEST_F(StoreyForcesByHand, MassTableTakesTheRowsOwnRWithPerBlockFactors) {
    model::Model.BehaviourFactorX = 8;
    model::Model.BehaviourFactorY = 8;
    auto& blocks = model::DiaphragmBlocks;
    const model::DiaphragmBlockState kept = blocks;
    blocks.DiaphragmR[1] = 5;
    blocks.DiaphragmR[2] = 6;
    blocks.DiaphragmR[3] = 0;
    auto rColumns = [&] {
        const ReportValues v = seismic::ReportValuesOfProject();
        SeismicReportRun run;
        const std::string text = PrintText([&] { seismic::PrintStoreyMassTable(v, run); });
        // The R column follows the n column (0.30) of each row, top row first.
        std::string found;
        const std::string n = "  0.30¡";
        for (std::size_t at = text.find(n); at != std::string::npos; at = text.find(n, at + 1))
            found += text.substr(at + n.size(), 9) + "|";
        if (found.empty()) ADD_FAILURE() << text;
        return found;
    };
    seismic::ReportInputs.BlockROption = 1;
    EXPECT_EQ(rColumns(), "    8    |    6    |    5    |");
    seismic::ReportInputs.BlockROption = 0;
    EXPECT_EQ(rColumns(), "    8    |    8    |    8    |");
    blocks = kept;
}

TEST_F(StoreyForcesByHand, RowTypes) {
    ReportValues v = seismic::ReportValuesOfProject();
    EXPECT_EQ(seismic::StoreyRowType(v, 1, 0), "BASEMENT");
    EXPECT_EQ(seismic::StoreyRowType(v, 2, 0), " NORMAL ");
    EXPECT_EQ(seismic::StoreyRowType(v, 3, 0), " TOP STO");
    v.TopStoreyForHeight = 2;  // storey 3 is a penthouse above the height
    EXPECT_EQ(seismic::StoreyRowType(v, 3, 0), "ELEVATOR");
    v.IsolatorStorey = 1;
    EXPECT_EQ(seismic::StoreyRowType(v, 1, 0), "BASEMENT");
    v.IsolatorCount = 4;
    EXPECT_EQ(seismic::StoreyRowType(v, 1, 0), "ISOLATOR");
    // A row without a row above it (the top of a lower block) is a top
    // row even below the storey that ends the building height; on the base
    // it stays a basement row.
    v.TopStoreyForHeight = 0;
    model::SeismicResults.DiaphragmLinkB[2] = 0;
    EXPECT_EQ(seismic::StoreyRowType(v, 2, 0), " TOP STO");
    model::SeismicResults.DiaphragmLinkB[1] = 0;
    EXPECT_EQ(seismic::StoreyRowType(v, 1, 0), "ISOLATOR");
    v.IsolatorCount = 0;
    EXPECT_EQ(seismic::StoreyRowType(v, 1, 0), "BASEMENT");
}

// SNIP: the modal formula lines, no top-force line, the narrow layout with
// the modal forces (1, 2, 4 t in X, half of them in Y, beside code forces of
// 5, 10, 20 t), the TOTAL row of the modal sums 7 and 3.5 closed at once by
// the bottom border, and no BASEMENT or NORMAL row although storey 1 lies
// on the base.
TEST_F(StoreyForcesByHand, SnipTakesTheModalForcesWithoutBasementRows) {
    SetCode(4, 5, 1);
    auto& s = model::SeismicResults;
    for (long r = 1; r <= 3; ++r) {
        s.ModalForceX[r] = static_cast<double>(1L << (r - 1));
        s.ModalForceY[r] = s.ModalForceX[r] / 2;
    }
    const ReportValues v = seismic::ReportValuesOfProject();
    ASSERT_EQ(v.Code, 4);
    SeismicReportRun run;
    const std::string text = PrintText([&] {
        seismic::PrintSeismicForceFormula(v);
        seismic::PrintStoreyForcesTable(v, run);
    });
    EXPECT_NE(text.find("    So=Ar.K1.K2.Ko.Kw.ß·Mt"), std::string::npos) << text;
    EXPECT_EQ(text.find("EQUIVALENT SEISMIC FORMULA"), std::string::npos);
    EXPECT_EQ(text.find("Seismic top force"), std::string::npos);
    EXPECT_NE(text.find("     4.000 ¡ TOP STO¡     2.000 ¡ TOP STO¡"), std::string::npos) << text;
    const std::string total = "   ¡   ä  ¡     7.000 ¡ TOTAL  ¡     3.500 ¡ TOTAL  ¡";
    const std::vector<std::string> lines = Lines(text);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(total) == std::string::npos) ++at;
    ASSERT_LT(at + 1, lines.size()) << text;
    EXPECT_NE(lines[at + 1].find("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ"), std::string::npos) << lines[at + 1];
    // The rows keep their types; no sum row follows the TOTAL row.
    EXPECT_NE(text.find("BASEMENT¡"), std::string::npos);
    EXPECT_EQ(text.find("   ¡      ¡"), std::string::npos) << text;
}

// The height up to which no top force is added: the named setting
// "TopForceHeightLimit" (table value 25 m), raised to 25 m under TDY97 at
// start-up. A stored 20 prints "Hmax<20m" under TDY2007 and "Hmax<25m" under
// TDY97; a stored 30 stays 30 under TDY97.
TEST_F(StoreyForcesByHand, TopForceHeightLimitIsRaisedUnderTdy97) {
    const struct {
        const char* stored;
        int code;
        const char* shown;
    } cases[] = {{"20", 5, "    Hmax<20m condition"}, {"20", 1, "    Hmax<25m condition"}, {"30", 1, "    Hmax<30m condition"}};
    for (const auto& c : cases) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "TopForceHeightLimit", c.stored);
        model::LoadNamedSettingsFromStore();
        SetCode(c.code, 5, 1);
        LoadSeismicChapterValues();
        const ReportValues v = seismic::ReportValuesOfProject();
        SeismicReportRun run;
        const std::string text = PrintText([&] { seismic::PrintStoreyForcesTable(v, run); });
        EXPECT_NE(text.find(c.shown), std::string::npos) << c.stored << " " << c.code << "\n" << text;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "TopForceHeightLimit");
    model::LoadNamedSettingsFromStore();
}

// The English texts for the tests without the demo project.
struct EnglishTexts {
    EnglishTexts() { common::Language.EnglishFlag = 1; }
    ~EnglishTexts() { common::Language = common::LanguageState{}; }
};

TEST(MinimumBaseShear, EveryCodeRuleByHand) {
    const EnglishTexts english;
    ReportValues v;
    v.A0 = 0.4f, v.I = 1.0f, v.Rx = 8, v.Ry = 4, v.Ca = 0.44;
    v.Sds[2] = 1.0f;
    SeismicReportRun run;
    run.CodeX = 120, run.CodeY = 110, run.WeightX = 1000, run.WeightY = 900;
    run.EquivalentPeriodX = 0.5f, run.EquivalentPeriodY = 0.8f;
    struct Case {
        int code, variant, heightClass;
        float eta, hn;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, 1, 0, {"    Vtx=W.A(t)/Ra(t)> 0,10. Ao.I.W        120.00  >     40.00", "    Vty=W.A(t)/Ra(t)> 0,10. Ao.I.W        110.00  >     36.00"}},
        // Cv = 0.4: 1000·0.4/(8·0.5) = 100, 900·0.4/(4·0.8) = 112.5.
        {3, 3, 0, 1, 0,
         {"    Vtx=W.Cv.I/(R.T)> (0,11. Ca.I.W)      100.00  >     48.40", "    Vtx=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)      100.00  <    137.50",
          "    Vty=W.Cv.I/(R.T)> (0,11. Ca.I.W)      112.50  >     43.56", "    Vty=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)      112.50  <    247.50"}},
        {5, 5, 0, 1, 0,
         {"    Vtx=    120.00 >  0.04.I.Sds.W =     40.00    TBDY2018 4.7.1.1  ", "    Vty=    110.00 >  0.04.I.Sds.W =     36.00    TBDY2018 4.7.1.1  "}},
        {9, 0, 0, 1, 0,
         {"    Vtx=    120.00 >  0.04.I.Sds.W =     40.00    ASCE7-16  12.8.1.1  ", "    Vty=    110.00 >  0.04.I.Sds.W =     36.00    ASCE7-16  12.8.1.1  "}},
        // A tall building of Hn 130 m: ηn = 2.05 - 1.3 = 0.75.
        {6, 5, 1, 0.75f, 130,
         {"    Vtx=    120.00 >  0.04.àn.Sds.W =     30.00105m < Hnn=130.0 <= 155m àn =0.75    TBDY2018 13.4.3.4  ",
          "    Vty=    110.00 >  0.04.àn.Sds.W =     27.00105m < Hnn=130.0 <= 155m àn =0.75    TBDY2018 13.4.3.4  "}},
        {0, 6, 0, 1, 0, {"    Vtx=W.A/R> 0,12. A.I.W        120.00  >     48.00", "    Vty=W.A/R> 0,12. A.I.W        110.00  >     43.20"}},
        {0, 2, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        v.Code = c.code, v.CodeVariant = c.variant;
        v.SpectrumCodeFlag = (c.code == 6 || c.code == 8 || c.code == 9) ? 1 : 0;
        run.BuildingHeightClass = c.heightClass;
        EXPECT_EQ(seismic::MinimumBaseShearLines(v, run, 1.0f, c.eta, c.hn), c.lines) << c.code << " " << c.variant;
    }
    // Unset equivalent periods under the UBC97 rule print "-" instead of dividing.
    v.Code = 3, v.CodeVariant = 3, v.SpectrumCodeFlag = 0;
    run.EquivalentPeriodX = 0;
    const auto lines = seismic::MinimumBaseShearLines(v, run, 1.0f, 1, 0);
    EXPECT_EQ(lines[0], "    Vtx=W.Cv.I/(R.T)> (0,11. Ca.I.W)           -  >     48.40");
}

TEST(IrregularityVerdicts, EdgesOfTheRules) {
    const EnglishTexts english;
    ReportValues v;
    v.Code = 6, v.CodeVariant = 5, v.A0 = 0.4f, v.Rx = 8, v.D = 3;
    v.Eccentricity = 0.05, v.EccentricityLimit = 0.05f;
    seismic::DriftVerdictInputs in;
    in.LimitX = in.LimitY = 0.008f;
    in.ThetaLimit = 0.1f;
    struct Case {
        int method;
        double eta;
        std::string torsion;
    };
    for (const Case& c : {Case{0, 1.2, "    nbi=1.2 <1.2    Seism. ecc.= % 5 used and code requirement OK ò"},
                          Case{0, 2.0, "    1.2< nbi=2 <2     Seism. ecc.= % 13.8 to be used & solved again. ñ"},
                          Case{0, 1.5, "    1.2< nbi=1.5 <2     Seism. ecc.= % 7.8 to be used & solved again. ñ"},
                          Case{1, 1.5, "    1.2< nbi=1.5 <2 repeat modal analysis using ß=0.9 >>   ñ"}}) {
        v.AnalysisMethod = c.method;
        in.EtaMax = c.eta;
        EXPECT_EQ(seismic::IrregularityVerdicts(v, in).Torsion, c.torsion) << c.eta;
    }
    // θ 0.10004 rounds to 0.1 and passes a limit of 0.1.
    in.ThetaX = 0.10004;
    auto lines = seismic::IrregularityVerdicts(v, in);
    ASSERT_EQ(lines.Theta.size(), 1u);
    EXPECT_EQ(lines.Theta[0], "    TBDY 4.36 requirement OK          max éi=0.1 < 0.100 ò");
    in.ThetaX = 0.1001;
    lines = seismic::IrregularityVerdicts(v, in);
    ASSERT_EQ(lines.Theta.size(), 4u);
    // βx = 0.88 + (0.5·8/3)·0.1001 = 1.0135.
    EXPECT_EQ(lines.Theta[2], "    ßãx = 0.88+(Ch·R/D)·éãmax = 1.013,    ßãy = 0.88+(Ch·R/D)·éãmax = 1.000");
    // A drift equal to its limit passes; the verdict follows the flags.
    in.MaxDriftX = 0.008, in.DriftFlags = 0;
    EXPECT_EQ(seismic::IrregularityVerdicts(v, in).Drift,
              "    TBDY 4.9.1.3 requirement OK  Xmax(di/hi)= 0.008<0.008 ò Ymax(di/hi)= 0<0.008 ò");
    // Stiffness at A0 0.2 and H 40 m exactly.
    in.StiffnessFlags = 3;
    v.AnalysisMethod = 0, v.A0 = 0.2f;
    EXPECT_EQ(seismic::IrregularityVerdicts(v, in).Stiffness, "    TBDY 3.6.2.1 B2 type irregularity found, only response seismic code");
    v.CodeVariant = 3;
    EXPECT_TRUE(seismic::IrregularityVerdicts(v, in).Drift.empty());
}

TEST_F(SeismicReportTest, LargestRowCountPrintsQuickly) {
    auto& s = model::SeismicResults;
    s.DiaphragmCount = model::MaxDiaphragmRows;
    for (long r = 1; r <= s.DiaphragmCount; ++r) {
        s.DiaphragmStorey[r] = static_cast<int>(1 + r % 99);
        s.DiaphragmLevel[r] = 0.01 * static_cast<double>(r);
        s.WeightG[r] = 10;
        s.CodeForceX[r] = s.DesignForceX[r] = 1;
    }
    seismic::ReportInputs.RetrofitStateFlags = 2;
    SetCode(6, 5, 1);
    std::string text;
    const double seconds = testing_support::FastestProcessorSeconds(2, [&] { text = Report(); });
    EXPECT_LT(seconds, 3.0 * testing_support::SlowBuildFactor);
    EXPECT_NE(text.find("1111"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The irregularity section printed to a PDF: its page carries the storey
// drift picture at its size.
TEST_F(SeismicReportTest, DriftPictureOnThePdfPage) {
    SetCode(6, 5, 1);
    seismic::ReportInputs.RetrofitStateFlags = 2;
    const std::string pdf = dir.File("REPORT.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    int page = 0;
    for (int p = 1; p <= 30 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null").find("IRREGULARITY CHECK") !=
            std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string images = CommandOutput("pdfimages -list -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' 2>/dev/null");
    EXPECT_NE(images.find("573   167"), std::string::npos) << images;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using seismic::WeakStoreyRow;

TEST(WeakStorey, CoefficientsExplanationsAndNote) {
    const EnglishTexts english;
    ReportValues v;
    v.StoreyLevel[1] = 3, v.StoreyLevel[2] = 6, v.StoreyLevel[3] = 9;
    v.Rx = v.Ry = 8;
    // Storey 1: 0.7 of storey 2 in X; storey 2: 0.5 of storey 3 in Y.
    std::vector<WeakStoreyRow> rows(4);
    rows[1].Aw = 1.4, rows[1].Agy = 0.6;
    rows[2].Aw = 2.0, rows[2].Agy = 0;
    rows[3].Aw = 2.0, rows[3].Agy = 2.0;
    auto w = seismic::WeakStoreyCoefficients(v, rows);
    EXPECT_NEAR(w.Rows[1].NciX, 0.7, 1e-12);
    EXPECT_NEAR(w.Rows[1].NciY, 1.0, 1e-12);
    EXPECT_NEAR(w.Rows[2].NciY, 0.5, 1e-12);
    EXPECT_EQ(w.Rows[1].Explanation, " < .8 Irregular ñ");
    EXPECT_EQ(w.Rows[2].Explanation, " < .6 Irregular; Modify to make regular");
    EXPECT_EQ(w.Rows[3].Explanation, "    top sto ò");
    EXPECT_NEAR(w.Smallest, 0.5, 1e-12);
    // A base above storey 1 makes it a basement row that takes no part in m.
    v.BaseLevelX = v.BaseLevelY = 3;
    w = seismic::WeakStoreyCoefficients(v, rows);
    EXPECT_EQ(w.Rows[1].Explanation, "    basement   ò");
    // The note: m = 0.7, R = Ry = 8 gives 7; with the four-fifths rule 5.6.
    EXPECT_EQ(seismic::WeakStoreyNote(v, 0.7, 0, 0, 0), (std::vector<std::string>{"    nci < .8 Irregular.; R=1.25 x nci x R= 7 to be solve  ñ"}));
    EXPECT_EQ(seismic::WeakStoreyNote(v, 0.7, 0, 0, 1), (std::vector<std::string>{"    nci < .8 Irregular.; R=1.25 x nci x R= 5.6 to be solve  ñ"}));
    EXPECT_TRUE(seismic::WeakStoreyNote(v, 0.6, 0, 0, 0).empty());
    EXPECT_TRUE(seismic::WeakStoreyNote(v, 0.8, 0, 0, 0).empty());
    // A single storey is the top storey.
    std::vector<WeakStoreyRow> one(2);
    one[1].Aw = 1;
    ReportValues low;
    low.StoreyLevel[1] = 3;
    const auto single = seismic::WeakStoreyCoefficients(low, one);
    EXPECT_EQ(single.Rows[1].Explanation, "    top sto ò");
    EXPECT_DOUBLE_EQ(single.Smallest, 1);
}

TEST_F(SeismicReportTest, WeakStoreyTableOnTheDemoAndTheCutExplanation) {
    SetCode(6, 5, 1);
    seismic::ReportInputs.RetrofitStateFlags = 2;
    const std::string text = Report();
    EXPECT_NE(text.find("B1-Vertical irregularity check"), std::string::npos);
    EXPECT_NE(text.find("    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay :"), std::string::npos);
    ExpectGolden(text, "report_tbdy_irregularity.PRN");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST(SpectrumRows, FileValuesAsShown) {
    ReportValues v;
    v.A0 = 0.4f, v.I = 1.0f, v.CodeVariant = 1;
    bool defined = true;
    // Velocities under an acceleration table: value × 6.283 / T / 100, then
    // 9.81·A·I under the codes before TBDY2018; A is 4·A0 under the 1975 rule.
    EXPECT_NEAR(seismic::ShownSpectrumValue(v, 0, 1, 50, 0.5, defined), 50 * 6.283 / 0.5 / 100 * 9.81 * 0.4, 1e-5);
    v.CodeVariant = 0;
    EXPECT_NEAR(seismic::ShownSpectrumValue(v, 1, 1, 0.25, 0.5, defined), 0.25 * 9.81 * 1.6, 1e-6);
    // Accelerations under the velocity table.
    EXPECT_NEAR(seismic::ShownSpectrumValue(v, 1, 0, 0.25, 0.5, defined), 0.25 * 0.5 * 100 / 6.283 * 9.81 * 1.6, 1e-6);
    v.Code = 6;
    EXPECT_NEAR(seismic::ShownSpectrumValue(v, 1, 9, 0.8, 0.5, defined), 0.8, 1e-6);
    // A velocity at period 0 has no acceleration: no value, no division.
    seismic::ShownSpectrumValue(v, 0, 1, 50, 0, defined);
    EXPECT_FALSE(defined);
}

TEST_F(SeismicReportTest, SpectrumFileOverTheTableIsCutAtItsEnd) {
    SetCode(5, 5, 1);
    model::Options.Value[7][2] = 1;
    std::string file = "1 250\n";
    for (int k = 1; k <= 250; ++k) file += "0.5 " + std::to_string(0.01 * k) + "\n";
    testing_support::WriteFile(program + "/BIG.SPC", file);
    model::Model.SpectrumFileName = "BIG.SPC";
    const std::string text = Report();
    EXPECT_NE(text.find("   ¡      2.00   ¡"), std::string::npos);
    EXPECT_EQ(text.find("   ¡      2.01   ¡"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// Directional mass ratios without modal results: two rows of 10 t, one X
// mode shape (1, 2): L = 30, M = 50, ratio 100·900/(50·20) = 90 %. Rows
// without weight give no ratio instead of dividing by ΣM = 0.
TEST(DirectionalMass, RatiosByHandAndNoWeight) {
    model::SeismicResults = model::SeismicResultsState{};
    auto& s = model::SeismicResults;
    s.DiaphragmCount = 2;
    for (long r = 1; r <= 2; ++r) s.DiaphragmLevel[r] = 3.0 * static_cast<double>(r), s.WeightG[r] = 10;
    for (int d = 0; d < 2; ++d) {
        s.Directions[d].Count = 1;
        s.Directions[d].Shapes.assign(2, std::vector<double>(3, 0.0));
        s.Directions[d].Shapes[1][1] = 1;
        s.Directions[d].Shapes[1][2] = 2;
    }
    ReportValues v;
    v.Rows = 2;
    v.StoreyLevel[1] = 3, v.StoreyLevel[2] = 6;
    auto m = seismic::DirectionalMassRatios(v);
    EXPECT_NEAR(m.Rx[1], 90, 1e-9);
    EXPECT_NEAR(m.Ex, 18, 1e-9);
    EXPECT_NEAR(m.Total, 20, 1e-9);
    s.WeightG[1] = s.WeightG[2] = 0;
    m = seismic::DirectionalMassRatios(v);
    EXPECT_DOUBLE_EQ(m.Rx[1], 0);
    EXPECT_DOUBLE_EQ(m.Total, 0);
    model::SeismicResults = model::SeismicResultsState{};
}

// Each row's live weight takes the participation factor of its own storey:
// n = 0.3 and 0.6 on two rows of Wg 10, Wq 10 give weights 13 and 16, so
// L = 13 + 2 x 16 = 45, M = 13 + 4 x 16 = 77 and the X ratio
// 100 x 45^2 / (77 x 29) = 90.69 %.
TEST(DirectionalMass, EachRowTakesItsStoreysLiveLoadFactor) {
    model::SeismicResults = model::SeismicResultsState{};
    const auto keptStoreys = model::Model.StoreyTable;
    auto& s = model::SeismicResults;
    s.DiaphragmCount = 2;
    for (long r = 1; r <= 2; ++r) {
        s.DiaphragmLevel[r] = 3.0 * static_cast<double>(r);
        s.DiaphragmStorey[r] = static_cast<int>(r);
        s.WeightG[r] = 10;
        s.WeightQ[r] = 10;
    }
    model::Model.StoreyTable[1].LiveLoadFactor = 0.3f;
    model::Model.StoreyTable[2].LiveLoadFactor = 0.6f;
    for (int d = 0; d < 2; ++d) {
        s.Directions[d].Count = 1;
        s.Directions[d].Shapes.assign(2, std::vector<double>(3, 0.0));
        s.Directions[d].Shapes[1][1] = 1;
        s.Directions[d].Shapes[1][2] = 2;
    }
    ReportValues v;
    v.Rows = 2;
    v.LiveLoadFactor = 0.3f;  // the project's factor is not the storeys'
    v.StoreyLevel[1] = 3, v.StoreyLevel[2] = 6;
    const auto m = seismic::DirectionalMassRatios(v);
    EXPECT_NEAR(m.Total, 29, 1e-5);
    EXPECT_NEAR(m.Ex, 45.0 * 45.0 / 77.0, 1e-4);
    EXPECT_NEAR(m.Rx[1], 100 * 45.0 * 45.0 / (77.0 * 29.0), 1e-4);
    model::Model.StoreyTable = keptStoreys;
    model::SeismicResults = model::SeismicResultsState{};
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST(FirstPeriodCheck, RulesByHand) {
    struct Case {
        int code, variant, flag, rule;
        float a0;
        double t, t1, used;
        const char* text;
    };
    // used -1: the design period is left as it was.
    const Case cases[] = {
        {5, 5, 0, 1, 0.4f, 1.8, 1.2, 1.56, "    T1x=Ctx . Hn =  1.200 s. > 1.0,  Tx=  1.800 s. < 1.3 x   1.200 s. >> Tx1=  1.560 s. "},
        {5, 5, 0, 1, 0.4f, 1.8, 0.8, -1, "    T1x=Ctx . Hn =  0.800 s. < 1.0,  Tx=  1.800 s. "},
        {6, 5, 1, 1, 0.4f, 1.0, 0.6, 0.84, "    T1x=Ctx . Hn =  0.600 s., Tx=  1.000 s. > 1.4 x 0.6 s. >> Tx1=0.84 s. "},
        {3, 3, 0, 1, 0.15f, 1.0, 0.6, 0.78, "    T1x=Ctx . Hn =  0.600 s., Tx=  1.000 s. > 1.3 x 0.6 s. >> Tx1=0.78 s. "},
        {3, 3, 0, 1, 0.2f, 1.0, 0.6, 0.84, "    T1x=Ctx . Hn =  0.600 s., Tx=  1.000 s. > 1.4 x 0.6 s. >> Tx1=0.84 s. "},
        {6, 6, 1, 2, 0.4f, 1.0, 0.6, 0.75, "    T1x=0.07 . Hn =  0.600 s., Tx=  1.000 s. < 1.25 x 0.6 s. >> Tx1=0.75 s. "},
        {6, 5, 1, 2, 0.4f, 0.5, 0.6, 0.5, "    T1x=0.07 . Hn =  0.600 s., Tx=  0.500 s. < 1 x 0.6 s. >> Tx1=0.5 s. "},
        {5, 5, 0, 3, 0.4f, 2.0, 1.5, 1.5, "    T1x = 0.1 N =  1.500 s. < Tx=  2.000 s. >> Tx1=  1.500 s. "},
        {5, 5, 0, 3, 0.4f, 1.2, 1.5, 1.2, "    T1x = 0.1 N =  1.500 s. > Tx=  1.200 s. "},
    };
    for (const Case& c : cases) {
        ReportValues v;
        v.Code = c.code, v.CodeVariant = c.variant, v.SpectrumCodeFlag = c.flag, v.A0 = c.a0;
        const seismic::PeriodCheckLine l = seismic::FirstPeriodCheckLine(v, c.rule, false, c.t, c.t1);
        EXPECT_NEAR(l.Used, c.used, 1e-9) << c.text;
        EXPECT_EQ(l.Text, c.text);
    }
}

// The two-stage note of the heading follows the start-up's two-stage flag,
// under the codes of the design spectrum only.
TEST_F(SeismicReportTest, TwoStageNoteWithTheStartUpFlag) {
    const std::string note = "    Two stage earthquake analysis                 : TBDY 4.3.4.4- The 1st stage seismic analysis";
    const std::string second = std::string(52, ' ') + "was carried out by taking the two joints of the columns.";
    SetCode(6, 5, 1);
    EXPECT_EQ(Report().find("Two stage earthquake analysis"), std::string::npos);
    StartFlags.TwoStageSeismicFlags[2] = 1;
    seismic::ChapterInputs.StructureSystemClass = 2;
    const std::string text = Report();
    EXPECT_NE(text.find(note + "\r\n" + second), std::string::npos);
    SetCode(3, 3, 1);
    EXPECT_EQ(Report().find("Two stage earthquake analysis"), std::string::npos);
    StartFlags.TwoStageSeismicFlags[2] = 0;
    seismic::ChapterInputs.StructureSystemClass = 0;
}

}  // namespace
}  // namespace dralip::test
