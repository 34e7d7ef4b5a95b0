// The column design chapter: the required section area, the reinforcement
// and check texts worked out by hand, and the chapter on the demo project.

#include "dralip/chapters/column_wall/column_design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/required_section.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "model/results/result_files.h"
#include "common/helpers/number_text_state.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

// 40 x 40 cm, fc = 250 and fs = 4200 kg/cm² (k = 0.084), M = 10 t·m, N = 100 t:
// ν = 0.25, x = √(2.92e6 / (40 · 250 · 0.276)) ≈ 32.5 cm, area ≈ 1301 cm².
TEST(RequiredSectionTest, HandWorkedCasesAndBounds) {
    const cw::SectionMaterial m{250, 4200};
    double area = 0;
    ASSERT_TRUE(cw::SectionAreaForForces(area, 40, 40, m, 10, 100, 40, true));
    EXPECT_NEAR(area, 40 * std::sqrt(2.92e6 / (40 * 250 * 0.276)), 0.05);
    EXPECT_NEAR(area, 1301, 1);
    // Tension and negative moments count by their size.
    double negative = 0;
    cw::SectionAreaForForces(negative, 40, 40, m, -10, -100, 40, true);
    EXPECT_DOUBLE_EQ(negative, area);
    // No forces: half the section; a large moment: the whole section.
    double none = 0;
    cw::SectionAreaForForces(none, 40, 40, m, 0, 0, 40, true);
    EXPECT_DOUBLE_EQ(none, 800);
    double large = 0;
    cw::SectionAreaForForces(large, 40, 40, m, 200, 100, 40, true);
    EXPECT_DOUBLE_EQ(large, 1600);
    // Without the computation: the gross area whatever the forces.
    double gross = 0;
    cw::SectionAreaForForces(gross, 30, 50, m, 10, 100, 50, false);
    EXPECT_DOUBLE_EQ(gross, 1500);
    // ν exactly 0.2 (80 t on 40 x 40 at fc 250) falls into the middle range.
    double middle = 0;
    cw::SectionAreaForForces(middle, 40, 40, m, 10, 80, 40, true);
    EXPECT_NEAR(middle, 40 * std::sqrt(2.92e6 / (40 * 250 * 0.276)), 0.05);
}

// The three ranges of the axial load ratio on a 40 x 40 cm section, fc = 250,
// fs = 4200 (k = 0.084), d = 40, worked out by hand:
//  - N = 20 t, M = 3 t·m: ν = 0.05; P = 14800 / 840 = 17.62,
//    Q = (286 · 0.3 + 2.92 · 2²) / 0.084 = 1160.5, x = √(310.4 + 1160.5) − 17.62
//    = 20.73 cm, area 829.3 cm²;
//  - the same with M = 1 t·m: x = 10.49 cm, x d = 419 below b h / 2: 800;
//  - the same with M = 10 t·m: x = 44.46 cm, x d = 1778 above b h: 1600;
//  - N = 160 t, M = 10 t·m: ν = 0.4; P = 20320 / 4040 = 5.03,
//    Q = (292 + 0.62 · 16²) / 0.404 = 1115.6, x = √(25.3 + 1115.6) − 5.03
//    = 28.75 cm, area 1149.9 cm²;
//  - N = 121 t, M = 10 t·m: ν = 0.3025 just above 0.3, the upper range:
//    x = 27.21 cm, area 1088.5 cm² (the middle range would give 1301).
TEST(RequiredSectionTest, AxialLoadRatioRanges) {
    const struct {
        double moment, axial, area;
    } cases[] = {{3, 20, 829.33}, {1, 20, 800}, {10, 20, 1600}, {10, 160, 1149.92}, {10, 121, 1088.45}};
    for (const auto& c : cases) {
        double area = 0;
        ASSERT_TRUE(cw::SectionAreaForForces(area, 40, 40, {250, 4200}, c.moment, c.axial, 40, true));
        EXPECT_NEAR(area, c.area, 0.05) << c.moment << " t·m, " << c.axial << " t";
    }
}

// A zero size or strength does not divide: no area.
TEST(RequiredSectionTest, ZeroSizeOrStrengthGivesNoArea) {
    double area = 7;
    EXPECT_FALSE(cw::SectionAreaForForces(area, 0, 40, {250, 4200}, 10, 100, 40, true));
    EXPECT_FALSE(cw::SectionAreaForForces(area, 40, 40, {0, 4200}, 10, 100, 40, true));
    EXPECT_FALSE(cw::SectionAreaForForces(area, 40, 40, {250, 0}, 10, 100, 40, true));
    EXPECT_FALSE(cw::SectionAreaForForces(area, 40, 40, {250, 4200}, 10, 100, 0, true));
    EXPECT_DOUBLE_EQ(area, 7);
}

TEST(ColumnDesignTextsTest, TiesPunchingAndSplitCells) {
    common::Language = common::LanguageState{};
    const std::string phi(1, static_cast<char>(248));
    EXPECT_EQ(cw::TieText(1, 0, 8, 10, 20, 23), "4" + phi + "8/10/20");
    EXPECT_EQ(cw::TieText(1, 1, 8, 10, 20, 23), phi + "8/[10]/20");
    EXPECT_EQ(cw::TieText(2, 0, 8, 10, 0, 23), phi + "8/10");  // no legs on a circle
    EXPECT_EQ(cw::TieText(1, 0, 8, 15, 0, 10), phi + "8/15");  // last digit 0: no legs
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(cw::PunchingStirrupText(1008, 2045), "10" + phi + "8/10 (punch stir.)");  // 2 x (4 + 1)
    EXPECT_EQ(cw::PunchingStirrupText(8, 2045), "");
    std::array<std::string, 4> cells{"", "Ast", "", ""};
    const std::string both = "  !!!! INCREASE SIZE  !!!!, ENLARGE SLENDER COLUMN";
    ASSERT_EQ(both.size(), 50u);
    cw::SplitCellText(both, cells);
    EXPECT_EQ(cells[1], both.substr(0, 23));
    EXPECT_EQ(cells[2], both.substr(23, 23));
    EXPECT_EQ(cells[3], "LUMN");
    std::array<std::string, 4> two{};
    cw::SplitCellText(std::string(30, 'x'), two);
    EXPECT_EQ(two[2].size(), 23u);
    EXPECT_EQ(two[3].size(), 7u);
    common::Language = common::LanguageState{};
}

TEST(ColumnDesignTextsTest, ColumnOnBeamCell) {
    EXPECT_EQ(cw::ColumnOnBeamCell(2, 1.5, false), "Ck =1.5   ");
    EXPECT_EQ(cw::ColumnOnBeamCell(1, 1.5, false), "Ck =1.25  ");
    EXPECT_EQ(cw::ColumnOnBeamCell(2, 1.5, true), std::string(10, ' '));
    EXPECT_EQ(cw::ColumnOnBeamCell(0, 1.5, false), std::string(10, ' '));
    EXPECT_EQ(cw::ColumnOnBeamCell(2, 1.0, false), std::string(10, ' '));
}

class ColumnDesignTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        cw::ColumnWallSettings = cw::ColumnWallSettingValues{};
    }
};

// The four cases of a 40 x 40 cm section of the demo's concrete (fc = 250,
// fs = 4200 kg/cm²), from one record: X (G+Q) 3 t·m with 20 t, X (G+Q+E)
// 0.5 t·m with 160 t, Y (G+Q) none, Y (G+Q+E) 5 t·m with 121 t. By hand (the
// cases of AxialLoadRatioRanges): 829.3, 651.4, 143 and 828.1 cm², so 829.3;
// the X magnifier 2 raises the first case to 6 t·m, x = 32.30 cm: 1292.2;
// the Y magnifier 2 the last to 10 t·m: 1088.5.
TEST_F(ColumnDesignTest, RequiredAreaTakesTheLargestOfTheFourMagnifiedCases) {
    model::Options.Value[12][13] = 1;
    const cw::SectionMaterial m = cw::ColumnSectionMaterial(0);
    ASSERT_NEAR(m.Fc, 250, 0.01);
    ASSERT_NEAR(m.Fs, 4200, 0.01);
    VerticalRebarRecord x;
    x.Set(VerticalRebarRecord::CaseMajorMomentX(1), 3.0f);
    x.Set(VerticalRebarRecord::CaseAxialForceX(1), 20.0f);
    x.Set(VerticalRebarRecord::CaseMajorMomentX(2), 0.5f);
    x.Set(VerticalRebarRecord::CaseAxialForceX(2), 160.0f);
    x.Set(VerticalRebarRecord::CaseMajorMomentY(2), 5.0f);
    x.Set(VerticalRebarRecord::CaseAxialForceY(2), 121.0f);
    const struct {
        double betaX, betaY, area;
    } cases[] = {{1, 1, 829.33}, {2, 1, 1292.17}, {1, 2, 1088.45}};
    for (const auto& c : cases) {
        const auto area = cw::RequiredSectionArea(40, 40, 0, x, c.betaX, c.betaY);
        ASSERT_TRUE(area.has_value());
        EXPECT_NEAR(*area, c.area, 0.05) << c.betaX << " " << c.betaY;
    }
    // Without the option: the gross area whatever the forces.
    model::Options.Value[12][13] = 0;
    EXPECT_DOUBLE_EQ(cw::RequiredSectionArea(40, 40, 0, x, 2, 2).value_or(0), 1600);
}

// The axial-load limit of the demo's first column, 30 x 30 cm of its
// concrete: the section carries 900 x 250 / 1000 = 225 t. With factors 1.4
// and 1.6, the live load whole (r = 1):
//  - G 60, Q 10, E 20: Nd = 100, Nreq = 100 / 0.6 = 166.67, Ne = 90,
//    90 / 0.5 = 180: Nreq 180, the section holds;
//  - G 100, Q 10, E 20: Nd = 156, 156 / 0.6 = 260: the check fails;
//  - G 80, Q 5, E 60: Nd = 120, 200; Ne = 145, 145 / 0.5 = 290: fails in a
//    seismic zone, holds outside one (200 < 225);
//  - the same under TBDY2018 (k = 0.40): 145 / 0.4 = 362.5, fails.
TEST_F(ColumnDesignTest, AxialLoadLimitMarksTheDuctilityArea) {
    ASSERT_EQ(model::Model.ColumnTable[1].SizeX, 30);
    ASSERT_EQ(model::Model.ColumnTable[1].SizeY, 30);
    const struct {
        float g, q, e;
        int zone, code;
        double required;
        bool failed;
    } cases[] = {{60, 10, 20, 1, 0, 180, false},
                 {100, 10, 20, 1, 0, 260, true},
                 {80, 5, 60, 1, 0, 290, true},
                 {80, 5, 60, 0, 0, 200, false},
                 {80, 5, 60, 1, 6, 362.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.g);
        cw::ColumnWallSettings.SeismicZone = c.zone;
        model::Options.Value[22][3] = c.code;
        VerticalMemberRecord m;
        m.Set(VerticalMemberRecord::AxialForce, 1, c.g);
        m.Set(VerticalMemberRecord::AxialForce, 2, c.q);
        m.Set(VerticalMemberRecord::AxialForce, 11, -c.e);
        EXPECT_NEAR(cw::RequiredAxialCapacity(m, 1), c.required, 0.005);
        VerticalRebarRecord x;
        common::SetElementMaterial(0);
        ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 250.0f);
        const cw::ColumnDesignTexts t = cw::ColumnDesignCells(1, 1, m, x);
        std::string cells;
        for (const std::string& s : t.Cells) cells += s;
        EXPECT_EQ(cells.find("SUNEKLILIK ALANI KONTROLU YETERSIZ") != std::string::npos, c.failed) << cells;
    }
    model::Options.Value[22][3] = 0;
}

// Which ".SMX" field each numeric cell of a column's six rows shows. Column
// S101 (30 x 30 cm, Ac = 900 cm²) is given X forces N 11, 12, 13 t, minor
// moments 1.1, 1.2, 1.3 and major 2.1, 2.2, 2.3 t·m for G+Q, G+Q+E and the
// third combination, Y forces N 88 (never printed: both G+Q rows show the X
// one), 22, 23 t, minor 3.1, 3.2, 3.3 and major 4.1, 4.2, 4.3 t·m; stresses
// -31.5 and -32.5 (X), 41.5 and -42.5 (Y) for G+Q and G+Q+E, with 99 in the
// third slots; steel 4.5 and 9 cm² (X), 1.8 and 2.7 (Y), 77 in the third.
// The G+Q stress prints by its size, the others signed; the third rows take
// the G+Q+E stress and steel; ratios 4.5 / 900 = 0.0050, 0.0100, 0.0020 and
// 0.0030. In kN (force and moment factors 10) N has two decimals and the
// moments one.
TEST_F(ColumnDesignTest, NumericCellsShowTheirRecordFields) {
    using R = VerticalRebarRecord;
    R x;
    rt::Get(model::VerticalRebarFileNo, 1, x);
    const float nx[3] = {11, 12, 13}, ny[3] = {88, 22, 23}, sx[3] = {-31.5f, -32.5f, 99}, sy[3] = {41.5f, -42.5f, 99}, ax[3] = {4.5f, 9, 77},
                ay[3] = {1.8f, 2.7f, 77};
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        x.Set(R::CaseAxialForceX(k), nx[i]), x.Set(R::CaseAxialForceY(k), ny[i]);
        x.Set(R::CaseMinorMomentX(k), 1.0f + 0.1f * k), x.Set(R::CaseMajorMomentX(k), 2.0f + 0.1f * k);
        x.Set(R::CaseMinorMomentY(k), 3.0f + 0.1f * k), x.Set(R::CaseMajorMomentY(k), 4.0f + 0.1f * k);
        x.Set(R::CaseConcreteValueX(k), sx[i]), x.Set(R::CaseConcreteValueY(k), sy[i]);
        x.Set(R::CaseSteelAreaX(k), ax[i]), x.Set(R::CaseSteelAreaY(k), ay[i]);
    }
    rt::Put(model::VerticalRebarFileNo, 1, x);
    const struct {
        float factor;
        const char* rows[6];
    } cases[] = {{1,
                  {"   11.000¡     1.10¡     2.10¡   31.5¡ 0.0050¡   4.50¡", "   12.000¡     1.20¡     2.20¡  -32.5¡ 0.0100¡   9.00¡",
                   "   11.000¡     3.10¡     4.10¡   41.5¡ 0.0020¡   1.80¡", "   22.000¡     3.20¡     4.20¡  -42.5¡ 0.0030¡   2.70¡",
                   "   13.000¡     1.30¡     2.30¡  -32.5¡ 0.0100¡   9.00¡", "   23.000¡     3.30¡     4.30¡  -42.5¡ 0.0030¡   2.70¡"}},
                 {10,
                  {"   110.00¡     11.0¡     21.0¡   31.5¡ 0.0050¡   4.50¡", "   120.00¡     12.0¡     22.0¡  -32.5¡ 0.0100¡   9.00¡",
                   "   110.00¡     31.0¡     41.0¡   41.5¡ 0.0020¡   1.80¡", "   220.00¡     32.0¡     42.0¡  -42.5¡ 0.0030¡   2.70¡",
                   "   130.00¡     13.0¡     23.0¡  -32.5¡ 0.0100¡   9.00¡", "   230.00¡     33.0¡     43.0¡  -42.5¡ 0.0030¡   2.70¡"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        model::Options.ForceUnitFactor = c.factor;
        common::NumberText.MomentUnitFactor = c.factor;
        const std::vector<std::string> lines = Lines(PrintText(cw::PrintColumnDesign));
        model::Options.ForceUnitFactor = 1;
        common::NumberText.MomentUnitFactor = 1;
        std::size_t at = 0;
        while (at < lines.size() && lines[at].rfind("¡S101 ", 0) != 0) ++at;
        ASSERT_LT(at + 5, lines.size());
        for (std::size_t row = 0; row < 6; ++row) EXPECT_EQ(lines[at + row].substr(29, 54), c.rows[row]) << lines[at + row];
    }
}

// The check cells of demo column 1 from its ".SMX" flags (bit value 2 the
// confined column, 8 shear safety, 1 punching, 4 strong column): the failed
// checks in the order 2, 8, 1, 4 joined by "+", then " KONTROLU YETERSIZ",
// cut into pieces of 23 characters (two pieces: cells 5 and 6; three: cells
// 4, 5 and 6). By hand: 8 + 1 give "KESME GUVENLIGI+ZIMBALAMA KONTROLU
// YETERSIZ" (43 characters); 2 + 4 "KUSATILMIS KOLON+GUCLU KOLON KONTROLU
// YETERSIZ" (46); all four 72 characters. Cell 4 holds the required area
// of the 30 x 30 section (no forces: 900 / 2 = 450 cm²) unless the text
// takes it.
TEST_F(ColumnDesignTest, FailedChecksInTheirOrderAcrossTheCells) {
    const std::string ast = "Ast=  450.000 cm²";
    const struct {
        std::int16_t flags;
        std::array<std::string, 3> cells;  // cells 4, 5 and 6
    } cases[] = {{0, {ast, "", ""}},
                 {9, {ast, "KESME GUVENLIGI+ZIMBALA", "MA KONTROLU YETERSIZ"}},
                 {6, {ast, "KUSATILMIS KOLON+GUCLU ", "KOLON KONTROLU YETERSIZ"}},
                 {15, {"KUSATILMIS KOLON+KESME ", "GUVENLIGI+ZIMBALAMA+GUC", "LU KOLON KONTROLU YETERSIZ"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        VerticalMemberRecord m;
        VerticalRebarRecord x;
        x.Set(VerticalRebarRecord::CheckFlags, c.flags);
        common::SetElementMaterial(0);
        const cw::ColumnDesignTexts t = cw::ColumnDesignCells(1, 1, m, x);
        EXPECT_EQ(t.Cells[1], c.cells[0]);
        EXPECT_EQ(t.Cells[2], c.cells[1]);
        EXPECT_EQ(t.Cells[3].rfind("äAs/Ac=", 0) == 0 ? std::string() : t.Cells[3], c.cells[2]);
    }
}

// The strong-column factors go to cell 3 when the project's strong-column
// check failed (Cx 1.25, Cy 0.5 as "Cx:1.25 Cy:0.5"), and the punching
// stirrups (code 1008, zone 2045: 2 x (45 / 10 + 1) = 10 of 8 mm at 10 cm)
// then take the first empty cell, cell 5 (cell 4 holds the required area). A member of masonry (steel class
// 6) prints "donatısız", no tie text, and "fbt=" with its third X stress;
// under ACI 318 the stresses of the record copy become the concrete's 250.
TEST_F(ColumnDesignTest, StrongColumnPunchingMasonryAndAci) {
    const std::string phi(1, static_cast<char>(248));
    const std::int32_t failed = model::ResultFiles.StrongColumnFailed;
    model::ResultFiles.StrongColumnFailed = 1;
    VerticalMemberRecord m;
    m.Set(VerticalMemberRecord::StrongColumnCheck1, 1.25f);
    m.Set(VerticalMemberRecord::StrongColumnCheck2, 0.5f);
    VerticalRebarRecord x;
    x.Set(VerticalRebarRecord::ShearAllowOrPunching, 1.0f);
    x.Set(VerticalRebarRecord::PunchTieCode, std::int16_t{1008});
    x.Set(VerticalRebarRecord::PunchTieZone, std::int16_t{2045});
    common::SetElementMaterial(0);
    cw::ColumnDesignTexts t = cw::ColumnDesignCells(1, 1, m, x);
    model::ResultFiles.StrongColumnFailed = failed;
    EXPECT_EQ(t.Cells[0], "Cx:1.25 Cy:0.5");
    EXPECT_EQ(t.Cells[1].rfind("Ast=", 0), 0u) << t.Cells[1];
    EXPECT_EQ(t.Cells[2].rfind("10" + phi + "8/10", 0), 0u) << t.Cells[2];

    VerticalRebarRecord masonry;
    masonry.Set(VerticalRebarRecord::CaseConcreteValueX(3), 1.5f);
    common::SetElementMaterial(0);
    common::Materials.CurrentSteelClass = 6;
    t = cw::ColumnDesignCells(1, 1, VerticalMemberRecord{}, masonry);
    EXPECT_EQ(t.BarText, "donatısız");
    EXPECT_EQ(t.TieText, "");
    EXPECT_EQ(t.Cells[0], "fbt= 1.50" + model::Options.StressUnitText);

    VerticalRebarRecord aci;
    common::SetElementMaterial(0);
    common::Materials.DesignCodeIndex = 3;
    cw::ColumnDesignCells(1, 1, VerticalMemberRecord{}, aci);
    common::Materials.DesignCodeIndex = 0;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(aci.Get(VerticalRebarRecord::CaseConcreteValueX(k)), 250.0f) << k;
        EXPECT_FLOAT_EQ(aci.Get(VerticalRebarRecord::CaseConcreteValueY(k)), 250.0f) << k;
    }
}

// 4 bars of 16 per face and 2 web bars of 14: the web marker stays in a
// short text; a long one loses it. Stresses at fc set the insufficient flag.
TEST_F(ColumnDesignTest, BarTextWebMarkerAndSectionCheck) {
    common::Language.EnglishFlag = 1;
    const std::string phi(1, static_cast<char>(248));
    VerticalMemberRecord m;
    VerticalRebarRecord x;
    x.Set(VerticalRebarRecord::MainBarCount, std::int16_t{4});
    x.Set(VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
    x.Set(VerticalRebarRecord::WebBarCount, std::int16_t{2});
    x.Set(VerticalRebarRecord::WebBarCode, std::int16_t{14});
    common::SetElementMaterial(0);
    cw::ColumnDesignTexts t = cw::ColumnDesignCells(1, 1, m, x);
    EXPECT_EQ(t.BarText, "2×4" + phi + "16+2×2" + phi + "14 (web)  ");
    // Each bar group's area a single, summed as singles.
    EXPECT_NEAR(t.ProvidedSteelArea,
                static_cast<float>(static_cast<float>(2 * 4 * 256 / 127.3) + static_cast<float>(2 * 2 * 196 / 127.3)), 1e-9);
    EXPECT_EQ(t.Cells[3].rfind("äAs/Ac=", 0), 0u);
    x.Set(VerticalRebarRecord::MainBarCount, std::int16_t{104});
    x.Set(VerticalRebarRecord::WebBarCount, std::int16_t{102});
    t = cw::ColumnDesignCells(1, 1, m, x);
    EXPECT_EQ(t.BarText, "2×104" + phi + "16+2×102" + phi + "14");  // the marker and its blanks go
    const float fc = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    x.Set(VerticalRebarRecord::CaseConcreteValueX(2), fc);
    t = cw::ColumnDesignCells(1, 1, m, x);
    EXPECT_EQ(t.Cells[2], "  !!!! INCREASE SIZE  !");
    EXPECT_EQ(t.Cells[3], "!!!");
}

// A polygon column whose outline is empty has no section area: its steel
// ratio prints "-" and the axial-load check does not divide.
TEST_F(ColumnDesignTest, PolygonWithoutOutlineShowsADash) {
    VerticalMemberRecord m;
    VerticalRebarRecord x;
    model::Model.PolygonColumnTable[1].OutlineTag = 0;
    common::SetElementMaterial(0);
    const cw::ColumnDesignTexts t = cw::ColumnDesignCells(1, 3, m, x);
    EXPECT_EQ(t.SectionArea, 0);
    EXPECT_EQ(t.Cells[3], "äAs/Ac=-");
    // A mesh beyond the library names no mesh.
    x.Set(VerticalRebarRecord::WebBarCode, std::int16_t{10999});
    x.Set(VerticalRebarRecord::WebBarCount, std::int16_t{2});
    const cw::ColumnDesignTexts u = cw::ColumnDesignCells(1, 1, m, x);
    EXPECT_EQ(u.BarText.find('<'), std::string::npos);
}

TEST_F(ColumnDesignTest, SixRowsPerColumnAndTheLegend) {
    const std::string text = PrintText(cw::PrintColumnDesign);
    EXPECT_EQ(Count(text, "KOLON BETONARME HESAP SONUÇLARI"), 1);
    EXPECT_EQ(Count(text, " X-( G+Q )¡"), model::Model.ColumnCount);
    EXPECT_EQ(Count(text, " Y-(G+Q-E)¡"), model::Model.ColumnCount);
    EXPECT_EQ(Count(text, "Hk=3.0m"), model::Model.ColumnCount);
    EXPECT_EQ(Count(text, " A4    : (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)"), 1);
    for (const std::string& l : Lines(text))
        if (l.rfind("¡", 0) == 0 || l.rfind("Ã", 0) == 0) { EXPECT_EQ(l.size(), 107u) << l; }
}

TEST_F(ColumnDesignTest, OrthogonalEarthquakeMarksTheSixthRow) {
    EXPECT_EQ(Count(PrintText(cw::PrintColumnDesign), "¡ A4 ò ¡"), 0);
    model::Model.ColumnTable[1].OrthogonalFlag = 1;
    const std::string text = PrintText(cw::PrintColumnDesign);
    EXPECT_EQ(Count(text, "¡ A4 ò ¡"), 1);
    for (const std::string& l : Lines(text))
        if (l.rfind("¡ A4 ò ¡", 0) == 0) { EXPECT_NE(l.find(" Y-(G+Q-E)¡"), std::string::npos) << l; }
    model::Model.ColumnTable[1].OrthogonalFlag = 0;
}

TEST_F(ColumnDesignTest, AllowableStressesRetrofitAndPDelta) {
    model::Model.DesignMethod = 0;
    slab_beam::Services.RetrofitProject = 1;
    model::Model.ColumnTable[1].MaterialNumber = 1;  // an existing column: left out
    std::string text = PrintText(cw::PrintColumnDesign);
    EXPECT_EQ(Count(text, "GUCLENDIRME YAPISINDA, SADECE YENI (E1)"), 1);
    EXPECT_EQ(Count(text, "     X    ¡"), model::Model.ColumnCount - 1);
    EXPECT_EQ(Count(text, "¡   max M ¡  Gb   ¡"), 1);
    slab_beam::Services.RetrofitProject = 0;
    model::Model.ColumnTable[1].MaterialNumber = 0;
    model::Model.DesignMethod = 1;
    cw::ColumnWallSettings.PDeltaOption = 1;
    text = PrintText(cw::PrintColumnDesign);
    EXPECT_EQ(Count(text, "¡P-Delta   "), model::Model.ColumnCount);
    EXPECT_EQ(Count(text, "¡Analiz    "), model::Model.ColumnCount);
}

// The chapter is printed only when some column is of reinforced concrete
// (steel class below 6, or 9). On the masonry demo every wall panel is of
// masonry: with every column given the masonry material the chapter is
// empty; column 1 back on the project material but standing at the end of a
// masonry panel (its record linked to the first wall) still does not count;
// unlinked it does.
class ColumnCensusTest : public ColumnDesignTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.masonry = true;
        return s;
    }
};

TEST_F(ColumnCensusTest, MasonryColumnsAndMasonryPanelEndsDoNotCount) {
    model::ProjectModel& m = model::Model;
    int masonry = 0;
    for (int k = 1; k <= m.MaterialCount && masonry == 0; ++k)
        if (static_cast<int>(m.MaterialTable[k].SteelClass) == 6) masonry = k;
    ASSERT_GT(masonry, 0);
    ASSERT_TRUE(rt::Files.IsOpen(model::PanelFileNo));
    EXPECT_TRUE(cw::HasReinforcedColumns());
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) m.ColumnTable[c].MaterialNumber = static_cast<std::uint8_t>(masonry);
    EXPECT_FALSE(cw::HasReinforcedColumns());
    EXPECT_EQ(PrintText(cw::PrintColumnDesign), "");
    VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, 1, r);
    const std::int16_t link = r.Get(VerticalMemberRecord::PanelLink);
    m.ColumnTable[1].MaterialNumber = 0;
    r.Set(VerticalMemberRecord::PanelLink, std::int16_t{1});
    rt::Put(model::ColumnFileNo, 1, r);
    EXPECT_FALSE(cw::HasReinforcedColumns());
    r.Set(VerticalMemberRecord::PanelLink, std::int16_t{0});
    rt::Put(model::ColumnFileNo, 1, r);
    EXPECT_TRUE(cw::HasReinforcedColumns());
    EXPECT_GT(Count(PrintText(cw::PrintColumnDesign), "¡S1"), 0);
    r.Set(VerticalMemberRecord::PanelLink, link);
    rt::Put(model::ColumnFileNo, 1, r);
}

// The demo's L-shaped polygon wall with a welded-mesh web: legs of 300 and
// 200 cm, 25 cm thick (a section of 300 x 25 + 175 x 25 = 11875 cm²), its
// six bar lines all of 14 mm (10 + 6 + 5 + 9 + 4 + 4 = 38 bars), ties of
// 8 mm at 20 cm with a second spacing of 10 cm, and mesh 8 of the library,
// "Q377/377d": two 6 mm wires a place (kind 2, "d") at 150 mm both ways.
// The bar text is the outline's bars by diameter and the mesh: "38ø14" +
// "+<Q377/377d>". The tie text is the mesh's horizontal wires in brackets,
// 150 mm / 10 = 15 cm, and the ties: "[ø6d/15]+ø8", then "/10" and the word.
class PolygonMeshWebDesignTest : public ColumnDesignTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = s.polygonWall = s.polygonMeshWeb = s.rebarLibraries = true;
        return s;
    }
};

TEST_F(PolygonMeshWebDesignTest, BarAndTieTextsOfTheMeshWeb) {
    const model::ProjectModel& pm = model::Model;
    std::int32_t wall = 0;
    VerticalMemberRecord m;
    for (std::int32_t c = pm.ColumnCount + 1; c <= pm.ColumnTotal && wall == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, m);
        if (m.Get(VerticalMemberRecord::WallDirection) != 0) wall = c;
    }
    ASSERT_GT(wall, 0) << "the demo's polygon wall";
    VerticalRebarRecord x;
    rt::Get(model::VerticalRebarFileNo, wall, x);
    ASSERT_EQ(x.Get(VerticalRebarRecord::WebBarCode), 10008);
    ASSERT_EQ(x.Get(VerticalRebarRecord::TieDiameter), 8);
    ASSERT_EQ(x.Get(VerticalRebarRecord::TieSpacingConfined), 10);
    const std::int32_t number = pm.ColumnTable[wall].Number;
    const std::int32_t p = number - number / pm.ColumnDivisor * pm.ColumnDivisor;
    ASSERT_EQ(pm.NodeTable[p].Kind, 3);
    const std::string phi(1, static_cast<char>(248));
    for (const int english : {1, 0}) {
        SCOPED_TRACE(english);
        common::Language.EnglishFlag = english;
        common::SetElementMaterial(pm.ColumnTable[wall].MaterialNumber);
        VerticalRebarRecord copy = x;
        const cw::ColumnDesignTexts t = cw::ColumnDesignCells(wall, 3, m, copy);
        common::Language.EnglishFlag = 0;
        EXPECT_NEAR(t.SectionArea, 11875.0, 0.01);
        EXPECT_EQ(t.BarText, "38" + phi + "14+<Q377/377d>");
        EXPECT_EQ(t.TieText, "[" + phi + "6d/15]+" + phi + "8/10" + (english ? "(tie)" : "(etriye)"));
    }
}

// The quantity demo's 25 x 150 wall along h (a rectangle, node kind 1) of the
// first storey: 8 bars of 14 mm in each end zone and 2 web bars a face given
// as the welded mesh 8 of the demo library, "Q377/377d". A rectangle's texts
// carry the two faces: "2×" + "8ø14", then "+" + "2×" + "<Q377/377d>"; the
// mesh's count and first diameter (2 and 6 mm) are not written for a mesh.
class RectangleMeshWebDesignTest : public ColumnDesignTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.quantityMembers = s.rebarLibraries = true;
        return s;
    }
};

TEST_F(RectangleMeshWebDesignTest, BarTextOfTheMeshWebTakesBothFaces) {
    const model::ProjectModel& pm = model::Model;
    std::int32_t wall = 0;
    VerticalRebarRecord x;
    for (std::int32_t c = 1; c <= pm.ColumnCount && wall == 0; ++c) {
        rt::Get(model::VerticalRebarFileNo, c, x);
        if (x.Get(VerticalRebarRecord::WebBarCode) == 10008 && pm.ColumnTable[c].SizeX == 25 && pm.ColumnTable[c].SizeY == 150) wall = c;
    }
    ASSERT_GT(wall, 0) << "the quantity demo's wall along h";
    ASSERT_EQ(x.Get(VerticalRebarRecord::MainBarCount), 8);
    ASSERT_EQ(x.Get(VerticalRebarRecord::MainBarDiameter), 14);
    ASSERT_EQ(x.Get(VerticalRebarRecord::WebBarCount), 2);
    const std::int32_t number = pm.ColumnTable[wall].Number;
    const std::int32_t p = number - number / pm.ColumnDivisor * pm.ColumnDivisor;
    ASSERT_EQ(pm.NodeTable[p].Kind, 1);
    VerticalMemberRecord m;
    rt::Get(model::ColumnFileNo, wall, m);
    const std::string phi(1, static_cast<char>(248)), two = "2" + std::string(1, static_cast<char>(0xD7));
    for (const int english : {1, 0}) {
        SCOPED_TRACE(english);
        common::Language.EnglishFlag = english;
        common::SetElementMaterial(pm.ColumnTable[wall].MaterialNumber);
        VerticalRebarRecord copy = x;
        const cw::ColumnDesignTexts t = cw::ColumnDesignCells(wall, 1, m, copy);
        common::Language.EnglishFlag = 0;
        EXPECT_NEAR(t.SectionArea, 3750.0, 0.01);
        EXPECT_EQ(t.BarText, two + "8" + phi + "14+" + two + "<Q377/377d>");
    }
}

}  // namespace
}  // namespace dralip::test
