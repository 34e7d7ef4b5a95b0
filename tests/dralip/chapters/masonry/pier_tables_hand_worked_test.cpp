// The pier-based masonry analysis on the demo's buildings, row values
// worked by hand from the walls' sizes and loads: the storey forces of a
// masonry building, the mixed building's storey shear split, a pier's shear
// stress and shear capacity rows, and the storey risk table with its
// verdict.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_checks.h"
#include "dralip/chapters/masonry/pier_existing_checks.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/engine/page_header.h"
#include "dralip/office_export/risk_form_state.h"
#include "masonry_fixture.h"
#include "model/project/project_model.h"
#include "model/passes/member_preparation.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;



class PierTablesTest : public MasonryFixture {
protected:
    // The masonry sequence, printed in English under seismic code `code`.
    std::string Report(int code) {
        common::Materials.SeismicCodeIndex = code;
        common::Language.EnglishFlag = 1;
        return PrintText([] {
            PrintPageHeader(0);
            mr::RunMasonryReport(2, 10);
        });
    }
};

// The demo's masonry building under TDY2007: three rows of Wg = 235.69 t,
// Wq = 24 t, n = 0.30, so Wi = 235.69 + 0.3 x 24 = 242.89 t and
// W = 728.66 t at the levels 3, 6 and 9 m (sum Wi Hi = 242.89 x 18 =
// 4372.0 tm). Vt = 728.66 x 0.4 x 1.0 x 2.5 / 2 = 364.33 t, Ft = 0.0075 x 3 x
// 364.33 = 8.2 t printed only; the storey forces share the whole Vt by
// Wi Hi: 364.33 x 1/6 = 60.72, x 2/6 = 121.44, x 3/6 = 182.17 t, adding up to
// Vt. Storey 2's shear is 121.44 + 182.17 = 303.61 t.
TEST_F(PierTablesTest, StoreyForcesShareTheWholeBaseShear) {
    const char* const forces = "SEISMIC FORCES";
    ExpectRowParts(Report(5), {{forces, "Vt=", "Vt=W·Ao·I·S/R=728.66·0.4·1.0·2.5/2=364.33"}, {forces, "Ft=", "Ft=0.0075·N·Vt=8.2/8.2"},
                               {forces, "¡    1 ¡", "¡      728.66¡    60.72¡    60.72¡"}, {forces, "¡    2 ¡", "¡     1457.32¡   121.44¡   121.44¡"},
                               {forces, "¡    3 ¡", "¡     2185.99¡   182.17¡   182.17¡"}, {forces, "ä=", "ä=    728.66      4371.97    364.33    364.33"},
                               {forces, " 2. story", "Vx=303.61,   Vy=303.61 (t)"}});
}

// The walls of the top storey made to stand on no member below (the two
// head words of their records, bytes 4 and 8, set to 0): their piers' shares
// of the top storey's shear come off the storey below. Storey 3's piers
// share its 182.17 t whole in each direction (the torsion terms add up to 0
// about the rigidity centre), so storey 2 keeps 303.61 - 182.17 = 121.44 t
// in X and in Y; storey 3 keeps its own 182.17 t and storey 1, below no
// such wall, its 364.33 t.
TEST_F(PierTablesTest, TopStoreyWallsOnNoMemberBelowLowerTheStoreyBelow) {
    using VM = model::VerticalMemberRecord;
    int walls = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t line = r.Get(VM::PanelLink);
        if (line < 1 || Model.BeamTable[line].Number / Model.BeamDivisor != 3) continue;
        ASSERT_GT(r.Get(VM::BottomStorey), 0);
        r.Set(VM::MemberBelow, std::int16_t{0});
        r.Set(VM::BottomStorey, std::int16_t{0});
        rt::Put(model::PanelFileNo, p, r);
        ++walls;
    }
    ASSERT_GT(walls, 0);
    const char* const forces = "SEISMIC FORCES";
    ExpectRowParts(Report(5), {{forces, " 1. story", "Vx=364.33,   Vy=364.33 (t)"}, {forces, " 2. story", "Vx=121.44,   Vy=121.44 (t)"},
                               {forces, " 3. story", "Vx=182.17,   Vy=182.17 (t)"}});
}

// The jacketed pier W108 of wall P104 (25 x 225 cm, Bc = 15 cm; Ng =
// 18.08 t, Nq = 4.52 t, n = 1 in a new building), of the brick (fem = 12,
// its cracking stress tau_o = 1.2 of its row, mu = 0.5), fctd = 1.106
// sqrt(250) / 1.5 = 11.658:
//   Ab = 5625 cm2, Ac = 15 x 225 = 3375 cm2; sigma = 22600 / 5625 = 4.018;
//   tau_em = 1.2 + 0.5 x 4.018 = 3.2089; Vr = (3.2089 x 5625 + 11.658 x
//   3375) / 1000 = 18.050 + 39.346 = 57.40 t; the combined tau_em =
//   57396 / 9000 = 6.377.
// Its shear Ve = 61.98 t exceeds Vr: minBc = (61.98 - 57.40) 1000 /
// (11.658 x 225) + 15 + 1 = 1.75 + 16 = 17.75, 18 in the stress table; the
// capacity table's ((Ve - Vr) + fctd Bc Lw / 1000) 1000 / fctd / Lw + 1 =
// (4.58 + 39.35) / 2.623 + 1 = 17.75, 18 as well.
// The plain pier W101 of wall P101 (25 x 500, Ng = 28.125 t, Nq = 7.03125
// t): Ab = 12500, sigma = 35156.25 / 12500 = 2.8125, tau_em = 1.2 + 1.40625
// = 2.606, Vr = 2.60625 x 12.5 = 32.58 t.
TEST_F(PierTablesTest, PierStressAndCapacityRows) {
    const std::string text = Report(5);
    EXPECT_NE(text.find("fctd=11.66"), std::string::npos);
    const char* const stress = "MASONRY WALL SHEAR STRESS CHECK";
    const char* const capacity = "MASONRY WALLS SHEAR CAPACITY CHECK";
    const char* const w108 = "¡P104   W108  ¡15+25×225   ¡";
    const char* const w101 = "¡P101   W101  ¡   25×500   ¡";
    ExpectRowParts(text, {{stress, w108, "¡  18.08¡   4.52¡"}, {stress, w108, "¡>  4.018¡  1.200¡  6.377¡"},
                          {stress, w108, "¡ ñ  BcÈ18¡"}, {stress, w101, "¡  1.200¡  2.606¡"},
                          {capacity, w108, "¡   270 ¡"}, {capacity, w108, "¡    57.40  ¡ ñ    BcÈ18 ¡"},
                          {capacity, w101, "¡    32.58  ¡"}});
}

// The storey sums of the capacity table, with the first storey's only
// masonry pier the plain W101 of wall P101 along X (every other line made
// concrete): Vr = 2.60625 x 12500 / 1000 = 32.578125 t (above; with the
// row value as the single 1.2000000477 it is 32.5781256). With its
// shares (Vx, Vy) set, storey 1 takes sum 1 = Vr, sum 3 = Vx and sum 4 = Vy
// whatever the pier's direction, sum 5 = Vx (signed) only when |Vx| is
// above Vr in single precision, and nothing in sums 2 and 6:
// - (40, 3): sum 5 = 40;
// - (-40, 3): |-40| > 32.58, sum 5 = -40, sum 3 = -40;
// - (20, 50): its X share holds, sum 5 = 0; the large Y share of an X pier
//   goes to sum 4 only;
// - (32.5781262, 0): above Vr, "ñ", but the same single value as Vr
//   (32.578125, whose neighbours lie 3.8e-6 away): sum 5 = 0.
TEST_F(PierTablesTest, StoreySumsOfThePierCapacityTable) {
    common::Materials.SeismicCodeIndex = 5;
    common::Language.EnglishFlag = 1;
    PrintText([] {
        mr::PrepareMasonryStoreyWalls();
        mr::PrintMasonryWallAssessment(2);
    });
    std::int32_t w101 = 0;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j) {
        const mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[j];
        const std::string name = common::ElementName(Model.BeamTable[p.BeamNo].Number, Model.BeamDivisor);
        if (name == "101") {
            ASSERT_EQ(w101, 0) << "one pier";
            w101 = j;
        } else if (p.PierStorey == 1) {
            Model.BeamTable[p.BeamNo].MaterialNumber = 0;
        }
    }
    ASSERT_GT(w101, 0);
    const struct {
        double vx, vy;
        double sum3, sum4, sum5;
        const char* mark;
    } cases[] = {
        {40, 3, 40, 3, 40, "ñ"},
        {-40, 3, -40, 3, -40, "ò"},
        {20, 50, 20, 50, 0, "ñ"},
        {32.5781262, 0, 32.5781262, 0, 0, "ñ"},
    };
    for (const auto& c : cases) {
        for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j) mr::Masonry.PierStiffnessTable[j][5] = mr::Masonry.PierStiffnessTable[j][6] = 0;
        mr::Masonry.PierStiffnessTable[w101][5] = c.vx;
        mr::Masonry.PierStiffnessTable[w101][6] = c.vy;
        const std::string text = PrintText([] { mr::PrintPierShearCapacityTable(2); });
        const auto& sums = mr::Masonry.StoreyShearSums[1];
        EXPECT_NEAR(sums[1], 32.578125, 1e-6) << c.vx;
        EXPECT_EQ(sums[2], 0) << c.vx;
        EXPECT_NEAR(sums[3], c.sum3, 1e-6) << c.vx;
        EXPECT_NEAR(sums[4], c.sum4, 1e-6) << c.vx;
        EXPECT_NEAR(sums[5], c.sum5, 1e-6) << c.vx;
        EXPECT_EQ(sums[6], 0) << c.vx;
        const std::string row = LineAfter(text, "MASONRY WALLS SHEAR CAPACITY CHECK", "P101");
        EXPECT_NE(row.find(std::string("    32.58  ¡ ") + c.mark), std::string::npos) << row;
    }
    // Excluded, the pier has no capacity: Vr 0 and the mark "-", the status
    // 0 in the model and in its line's record; its shear (40, 3) still
    // counts: sum 1 = 0, sum 3 = 40, sum 5 = 40 (|40| > 0).
    mr::Masonry.MasonryPiers[w101].PierExcluded = 1;
    mr::Masonry.PierStiffnessTable[w101][5] = 40;
    mr::Masonry.PierStiffnessTable[w101][6] = 3;
    const std::string text = PrintText([] { mr::PrintPierShearCapacityTable(2); });
    const std::string row = LineAfter(text, "MASONRY WALLS SHEAR CAPACITY CHECK", "P101");
    EXPECT_NE(row.find("     0.00  ¡ -"), std::string::npos) << row;
    const std::int32_t line = mr::Masonry.MasonryPiers[w101].BeamNo;
    EXPECT_EQ(Model.BeamTable[line].PerformanceMark, 0);
    model::BeamRecord bea;
    rt::Get(model::BeamFileNo, line, bea);
    EXPECT_EQ(bea.Get(model::BeamRecord::MemberPerformance), 0);
    const auto& sums = mr::Masonry.StoreyShearSums[1];
    EXPECT_EQ(sums[1], 0);
    EXPECT_NEAR(sums[3], 40, 1e-9);
    EXPECT_NEAR(sums[5], 40, 1e-9);
}

// The mixed building's split: the analysis's storey shears of row 1 set to
// 10 t (concrete, X), 20 t (concrete, Y), 6 t (masonry, X) and 8 t (masonry,
// Y), both behaviour factors R. Under TDY2007 Ra = 2 and R = 4: VcX = 10 x
// 4 / 2 = 20, VmX = 12, VeX = 32; VcY = 40, VmY = 16, VeY = 56. Under ASCE7
// the printed assessment takes Ra = R (3.5): the shears are the analysis's
// own, VeX = 16, VeY = 28.
class MixedSplitTest : public PierTablesTest {
protected:
    std::string Kind() const override { return "mixed"; }
    // The analysis's storey shears of row 1 (by component, row).
    static void AnalysisShearsOfRowOne() {
        auto& sums = model::BuildingClass.StoreyShearSums;
        sums[1][1] = 10, sums[2][1] = 20, sums[3][1] = 6, sums[4][1] = 8;
    }
};

TEST_F(MixedSplitTest, StoreyShearSplitByRAndRa) {
    const struct {
        const char* heading;  // with Ra
        const char* row;      // VeX, VcX, VmX, VeY, VcY, VmY of row 1
        float r;
        int code;
    } cases[] = {{"SEISMIC FORCES   (Ra=2)", "¡    32.00¡    20.00¡    12.00¡    56.00¡    40.00¡    16.00¡", 4, 5},
                 {"SEISMIC FORCES   (Ra=3.5)", "¡    16.00¡    10.00¡     6.00¡    28.00¡    20.00¡     8.00¡", 3.5f, 9}};
    for (const auto& c : cases) {
        Model.BehaviourFactorX = Model.BehaviourFactorY = c.r;
        AnalysisShearsOfRowOne();
        ExpectRowParts(Report(c.code), {{c.heading, "¡   1 ¡", c.row}});
    }
}

// The masonry storey shear of row 1 goes whole to its piers: the torsion
// terms add up to 0 about the rigidity centre, so the piers' Vx add up to
// VmX = 12 t (TDY2007, R = 4, Ra = 2). The mixed building's masonry walls
// run along X only: no Y stiffness, every pier's Vy is 0.
TEST_F(MixedSplitTest, MasonryShearOfARowGoesWholeToItsPiers) {
    common::Materials.SeismicCodeIndex = 5;
    Model.BehaviourFactorX = Model.BehaviourFactorY = 4;
    AnalysisShearsOfRowOne();
    PrintText([] {
        mr::PrepareMasonryStoreyWalls();
        mr::PrintMasonryOpeningNotes();
        mr::PrintPierRigidityCentre();
        mr::Masonry.Ra = 2;
        mr::PrintMixedBuildingShearSplit();
    });
    double vx = 0, vy = 0;
    int piers = 0;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j) {
        if (mr::Masonry.MasonryPiers[j].PierStorey != 1) continue;
        vx += mr::Masonry.PierStiffnessTable[j][5];
        vy += mr::Masonry.PierStiffnessTable[j][6];
        ++piers;
    }
    ASSERT_GT(piers, 0);
    EXPECT_NEAR(vx, 12, 1e-9);
    EXPECT_NEAR(vy, 0, 1e-12);
}

// The storey risk table of an existing building (TBDY2018, the elastic
// analysis rules), from the storey sums: failing shear in X of 100 t of
// storey shear in each direction. A ratio of exactly 0.35 marks its storey
// risky (">%35") while the building, whose largest ratio it is, is not
// ("<%35"); two storeys at the largest 0.50 give the critical storey to the
// upper one only when it has more piers failing the slenderness limit.
class StoreyRiskTableTest : public MasonryFixture {
protected:
    std::string Kind() const override { return "masonry,risky"; }
};

TEST_F(StoreyRiskTableTest, RatiosVerdictAndCriticalStorey) {
    common::Materials.SeismicCodeIndex = 6;
    common::Language.EnglishFlag = 1;
    mr::PrepareMasonryStoreyWalls();
    PrintText([] { mr::PrintMasonryOpeningNotes(); });
    const struct {
        double fail[4];
        float slender2, slender3;  // failing piers (columns 1 + 2) of storeys 2 and 3
        int critical;
        const char* rowCell;
        const char* verdict;
        const char* word;
        const char* exceeded;
        const char* risky;
    } cases[] = {
        {{0, 35, 20, 10}, 0, 0, 1, "ñ Risky story %35>%35", "(%35.0<%35)  Risky building not including  ò", "No Risky building", "", "1"},
        {{0, 20, 50, 50}, 1, 3, 3, "ñ Risky story %50>%35", "(%50.0>%35)  Risky building including.   ñ", "Risky building",
         "(%50>%35)  limit value is exceeded", "2"},
        {{0, 20, 50, 50}, 1, 1, 2, "ò Without risk %20<%35", "(%50.0>%35)  Risky building including.   ñ", "Risky building",
         "(%50>%35)  limit value is exceeded", "2"},
    };
    for (const auto& c : cases) {
        for (int st = 1; st <= 3; ++st) {
            auto& s = mr::Masonry.StoreyShearSums[st];
            s[1] = 150, s[2] = 150, s[3] = 100, s[4] = 100, s[5] = c.fail[st], s[6] = 0;
        }
        auto& form = office_export::FormInputs.MasonryAssessment;
        form[2][1] = c.slender2, form[2][2] = 0, form[3][1] = c.slender3, form[3][2] = 0;
        form[1][1] = form[1][2] = 0;
        office_export::RiskFormFields[30] = "";
        mr::Masonry.SelectedCriticalStorey = 0;
        const std::string text = PrintText([] { mr::PrintMasonryStoreyRiskTable(2); });
        EXPECT_NE(text.find(c.rowCell), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Masonry building performance:") + c.verdict), std::string::npos) << text;
        EXPECT_EQ(mr::Masonry.SelectedCriticalStorey, c.critical) << text;
        EXPECT_EQ(form[0][0], static_cast<float>(c.critical));
        EXPECT_EQ(office_export::RiskFormFields[24], c.word);
        EXPECT_EQ(office_export::RiskFormFields[30], c.exceeded);
        EXPECT_EQ(office_export::RiskFormFields[55], c.risky);
    }
}


// The same table in the mixed building (the elastic analysis rules,
// TBDY2018): failing X shear 20, 50 and 50 t over 100 t of storey shear, so
// the ratios 0.20, 0.50 and 0.50. A storey that carries masonry shear
// (StoreyForceSums components 3 + 4 above 0) shows only "  %" and the ratio
// with one decimal, and still counts as risky from 0.35 (field 55 "2").
// A storey with no concrete shear (components 1 + 2 exactly 0) takes the
// risky mark (component 0 = 1) once the largest ratio so far is above 0.35:
// not storey 1 (0.20), storeys 2 and 3 (0.50). The critical storey is 2
// (the earlier on equal counts); when it carries concrete shear it takes no
// mark and the verdict reads "Karma structure result will be determined",
// the form's word and limit text staying as the ratio gives them.
class MixedStoreyRiskTableTest : public MasonryFixture {
protected:
    std::string Kind() const override { return "mixed,risky"; }
};

TEST_F(MixedStoreyRiskTableTest, MasonryStoreysOfAMixedBuilding) {
    common::Materials.SeismicCodeIndex = 6;
    common::Language.EnglishFlag = 1;
    mr::PrepareMasonryStoreyWalls();
    PrintText([] { mr::PrintMasonryOpeningNotes(); });
    ASSERT_EQ(mr::BuildingKindFlags() & 1, 1);
    const struct {
        float concrete2;  // component 1 of storey 2
        float mark2;
        const char* verdict;
    } cases[] = {
        {0, 1, "(%50.0>%35)  Risky building including.   ñ"},
        {10, 0, "Karma structure result will be determined"},
    };
    for (const auto& c : cases) {
        risk::StoreyForceSums.Clear();
        for (int st = 1; st <= 3; ++st) {
            auto& sums = mr::Masonry.StoreyShearSums[st];
            sums[1] = 150, sums[2] = 150, sums[3] = 100, sums[4] = 100, sums[5] = st == 1 ? 20 : 50, sums[6] = 0;
            risk::StoreyForceSums(3, st) = 5;
        }
        risk::StoreyForceSums(1, 2) = c.concrete2;
        auto& form = office_export::FormInputs.MasonryAssessment;
        for (int st = 1; st <= 3; ++st) form[st][1] = form[st][2] = 0;
        office_export::RiskFormFields[30] = "";
        mr::Masonry.SelectedCriticalStorey = 0;
        const std::string text = PrintText([] { mr::PrintMasonryStoreyRiskTable(2); });
        const char* const table = "MASONRY WALL STORY SHEAR CAPACITY CHECK";
        ExpectRowParts(text, {{table, "¡   1 ¡", "¡  %20.0                      ¡"}, {table, "¡   2 ¡", "¡  %50.0                      ¡"},
                              {table, "¡   3 ¡", "¡  %50.0                      ¡"}});
        EXPECT_NE(text.find(std::string("Masonry building performance:") + c.verdict), std::string::npos) << text;
        EXPECT_EQ(office_export::RiskFormFields[55], "2");
        EXPECT_EQ(office_export::RiskFormFields[24], "Risky building");
        EXPECT_EQ(office_export::RiskFormFields[30], "(%50>%35)  limit value is exceeded");
        EXPECT_EQ(mr::Masonry.SelectedCriticalStorey, 2);
        EXPECT_EQ(risk::StoreyForceSums(0, 1), 0);
        EXPECT_EQ(risk::StoreyForceSums(0, 2), c.mark2);
        EXPECT_EQ(risk::StoreyForceSums(0, 3), 1);
        EXPECT_FLOAT_EQ(risk::StoreyForceSums(7, 2), 0.5f);
    }
}

}  // namespace
}  // namespace dralip::test
