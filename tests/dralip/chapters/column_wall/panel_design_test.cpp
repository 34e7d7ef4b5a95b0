// The panel design chapter: the web steel and slenderness worked out by hand
// and the chapter on the demo project.

#include "dralip/chapters/column_wall/panel_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;

TEST(PanelDesignValuesTest, WebSteelAndSlenderness) {
    // Vd 60 t, Vc 20 t, fyd 3650 kg/cm², a wall 300 cm long: 40000 / 3650 / 3 = 3.65 cm²/m,
    // less than the minimum 0.25 x 30 = 7.5 for a 30 cm wall, more than the 2.5 of a 10 cm one.
    EXPECT_NEAR(cw::WallWebSteel(60, 20, 3650, 30, 300), 7.5, 1e-12);
    EXPECT_NEAR(cw::WallWebSteel(60, 20, 3650, 10, 300), 40000.0 / 3650 / 3, 1e-9);
    // A shear below the concrete share takes the minimum.
    EXPECT_NEAR(cw::WallWebSteel(10, 20, 3650, 30, 300), 7.5, 1e-12);
    // No strength or length: the minimum, no division.
    EXPECT_NEAR(cw::WallWebSteel(60, 20, 0, 30, 300), 7.5, 1e-12);
    EXPECT_DOUBLE_EQ(cw::WallSlendernessFactor(0.4), 2.0);  // 3 / 1.4 capped
    EXPECT_DOUBLE_EQ(cw::WallSlendernessFactor(2.0), 1.0);
}

// The four stresses of one insufficiency case and the design method.
struct InsufficiencyCase {
    int method;
    float gqx, gqy, gqex, gqey;
    bool warned;
};

class PanelDesignTest : public SlabBeamFixture {
protected:
    void CheckInsufficiencyCases(const std::vector<InsufficiencyCase>& cases, bool aci);
};

TEST_F(PanelDesignTest, FourRowsPerPanel) {
    const std::string text = PrintText(cw::PrintPanelDesign);
    const int panels = model::ResultFiles.PanelRecordCount;
    EXPECT_EQ(Count(text, "PANEL BETONARME HESAP SONUÇLARI"), 1);
    EXPECT_EQ(Count(text, "X-( G+Q )¡"), panels);
    EXPECT_EQ(Count(text, "¡      ¡Asw="), panels);
    EXPECT_EQ(Count(text, "¡      ¡Hk ="), panels);
    for (const std::string& l : Lines(text)) {
        if (l.rfind("¡", 0) == 0) { EXPECT_EQ(l.size(), 105u) << l; }
    }
}

TEST_F(PanelDesignTest, ExistingMaterialPanelsNameTheirExistingBars) {
    // Only a member of an existing material, and only with the existing bars
    // read: the first panel of the demo is given material 1.
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, 1, r);
    const std::int32_t b = r.Get(model::VerticalMemberRecord::PanelLink);
    ASSERT_GT(b, 0);
    model::Model.BeamTable[b].MaterialNumber = 1;
    for (const int mode : {0, 1}) {
        model::ResultFiles.ExistingRebarMode = mode;
        const std::string text = PrintText(cw::PrintPanelDesign);
        ASSERT_GT(Count(text, "X-( G+Q )¡"), 1) << mode;
        EXPECT_EQ(Count(text, "Mevcut Donat"), mode) << mode;
    }
    model::ResultFiles.ExistingRebarMode = 0;
    model::Model.BeamTable[b].MaterialNumber = 0;
}

// "Ast" of a panel is worked out on the panel's own material. The demo's
// first panel (P101, Bx 470, By 30 cm) is given material 3, C30 with the
// 4200 steel (fc 300, fs 4200: k = 0.07), and X (G+Q) forces of 400 t·m and
// 200 t alone, bent across By (d = 30): ν = 200000 / (470 · 300 · 30) =
// 0.047, the lower range; P = 0.74 · 200000 / (0.07 · 30 · 300) = 234.92,
// Q = (2.86 · 4e7 / 9000 + 2.92 · (200000 / 9000)²) / 0.07 = 202186.9,
// x = √(P² + Q) − P = 272.40 cm, area 30 x = 8172.0 cm² (within 7050 and
// 14100). On the project's C25 (k = 0.084) it would be 8293.3 cm².
class PanelRequiredAreaTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelMaterials = true;
        return s;
    }
};

TEST_F(PanelRequiredAreaTest, AstOnThePanelsOwnMaterial) {
    ASSERT_FLOAT_EQ(model::Model.MaterialTable[3].MaterialConcreteStrength, 300.0f);
    ASSERT_EQ(model::Options.Value[12][13], 1.0);
    model::ResultFiles.ExistingRebarMode = 0;
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, 1, r);
    const std::int32_t b = r.Get(model::VerticalMemberRecord::PanelLink);
    ASSERT_GT(b, 0);
    model::Model.BeamTable[b].MaterialNumber = 3;
    model::VerticalRebarRecord x;
    rt::Get(model::PanelRebarFileNo, 1, x);
    using VR = model::VerticalRebarRecord;
    for (int k = 1; k <= 3; ++k)
        for (const auto f : {VR::CaseMajorMomentX(k), VR::CaseMajorMomentY(k), VR::CaseAxialForceX(k), VR::CaseAxialForceY(k)}) x.Set(f, 0.0f);
    x.Set(VR::BetaX, 1.0f);
    x.Set(VR::BetaY, 1.0f);
    x.Set(VR::CaseMajorMomentX(1), 400.0f);
    x.Set(VR::CaseAxialForceX(1), 200.0f);
    rt::Put(model::PanelRebarFileNo, 1, x);
    const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("¡P101  ¡Bx=470  By=30", 0) != 0) ++at;
    ASSERT_LT(at, lines.size());
    // The panel's block, up to its separator.
    std::string ast;
    for (std::size_t i = at; i < lines.size() && i < at + 5 && ast.empty(); ++i)
        if (const std::size_t p = lines[i].find("Ast="); p != std::string::npos) ast = lines[i].substr(p + 4, 10);
    ASSERT_FALSE(ast.empty());
    EXPECT_NEAR(std::stod(ast), 8172.0, 0.05) << ast;
}

// The slenderness row of a wall panel from its ".SWL" Hw/Lw: the demo's
// panels of storey 1 have 2.5 (above 2: no row), of storey 2 1.5 (k = 3 /
// 2.5 = 1.20) and of storey 3 0.4 (3 / 1.4 = 2.14, capped at 2.00). The
// reference is TDY 2007-2.5.2.3 under code index 5, else TBDY2018-4.3.4.9.
// A storey not above the X basement level + 0.5 m prints none: with the
// basement level at 5.6 m, storey 2 (6.0 m, not above 6.1) loses its rows.
class PanelSlendernessTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slenderWalls = true;
        return s;
    }
};

TEST_F(PanelSlendernessTest, RowByStoreyRatioAndCode) {
    ASSERT_FLOAT_EQ(model::Model.StoreyTable[2].Level, 6.0f);
    ASSERT_FLOAT_EQ(model::Model.StoreyTable[3].Level, 9.0f);
    const std::string tail = "     ¡          ¡       ¡       ¡       ¡";
    const std::string row2 = "¡      ¡Hw/Lw = 1.50 > 3/(1+Hw/Lw)=¡ 1.20" + tail, row3 = "¡      ¡Hw/Lw = 0.40 > 3/(1+Hw/Lw)=¡ 2.00" + tail;
    const struct {
        int code;
        float basement;
        const char* reference;
        bool second;
    } cases[] = {{0, 0, "TBDY2018-4.3.4.9", true}, {5, 0, "TDY 2007-2.5.2.3", true}, {0, 5.6f, "TBDY2018-4.3.4.9", false}};
    const float basement = model::Model.SeismicLoadLevel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        model::Options.Value[22][3] = c.code;
        model::Model.SeismicLoadLevel = c.basement;
        const std::string text = PrintText(cw::PrintPanelDesign);
        model::Model.SeismicLoadLevel = basement;
        model::Options.Value[22][3] = 0;
        const int storey2 = Count(text, "¡P2"), storey3 = Count(text, "¡P3");
        ASSERT_GT(storey2, 0);
        ASSERT_GT(storey3, 0);
        const std::string full3 = slab_beam::PadText(row3 + c.reference, 104) + "¡";
        EXPECT_EQ(Count(text, full3), storey3);
        EXPECT_EQ(Count(text, row2 + c.reference), c.second ? storey2 : 0);
        EXPECT_EQ(Count(text, "Hw/Lw = 2.50"), 0);
    }
}

// The web steel of the demo's first panel, P101 on the front X line (an axis
// of the second family): Bx = the 5.00 m axis length less the beam record's
// start and end offsets of 15 cm = 470 cm, By = its 30 cm width, so
// t = 30, Lw = 470 and the X shears count. Its ".SWL" shears are set to G
// 100, Q 20 and the X earthquake +50 / -150 t: VE is the second (|-150| >=
// 50), Vd = max(|1.4 100 + 1.6 20| = 172, 120 + 150 = 270) = 270 t. On C25
// (fck 250, γc 1.5) fctd = 1.106 √250 / 1.5 = 11.658 kg/cm², Vc = 0.65
// 11.658 14100 / 1000 = 106.85 t; with S420 web steel fyd = 4200 / 1.15 =
// 3652.2, Asw = (270 - 106.85) 1000 / 3652.2 / 4.70 = 9.50 cm²/m, above
// 0.25 t = 7.5. Hk: the storey-1 panel has no panel below, its reference
// (3.00 m less its beam depth) lies above both end columns' foot (0 m) and
// becomes their mean, 0: Hk = 3.000 m; the storey-2 panel measures from the
// panel below's top, 3.00 m: Hk = 6.00 - 3.00 = 3.000 m.
TEST_F(PanelDesignTest, WebSteelAndHeightOfTheFirstPanel) {
    const model::ProjectModel& m = model::Model;
    std::int32_t first = 0;
    model::VerticalMemberRecord r;
    for (std::int32_t j = 1; j <= model::ResultFiles.PanelRecordCount && first == 0; ++j) {
        rt::Get(model::PanelFileNo, j, r);
        const std::int32_t b = r.Get(model::VerticalMemberRecord::PanelLink);
        if (b > 0 && m.BeamTable[b].Number == m.BeamDivisor + 1) first = j;
    }
    ASSERT_GT(first, 0);
    const float v[13] = {0, 100, 20, 0, 0, 0, 0, 0, 0, 50, -150, 0, 0};
    for (int k = 1; k <= 12; ++k) r.Set(model::VerticalMemberRecord::ShearX, k, v[k]);
    rt::Put(model::PanelFileNo, first, r);
    const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("¡P101  ¡Bx=470  By=30 ", 0) != 0) ++at;
    ASSERT_LT(at + 3, lines.size());
    EXPECT_EQ(lines[at + 2].rfind("¡      ¡Hk = 3.000 m      Y-( G+Q )¡", 0), 0u) << lines[at + 2];
    EXPECT_EQ(lines[at + 3].rfind("¡      ¡Asw=  9.50 cm²/m  Y-(G+Q+E)¡", 0), 0u) << lines[at + 3];
    std::size_t second = 0;
    while (second < lines.size() && lines[second].rfind("¡P201  ¡", 0) != 0) ++second;
    ASSERT_LT(second + 2, lines.size());
    EXPECT_EQ(lines[second + 2].rfind("¡      ¡Hk = 3.000 m      Y-( G+Q )¡", 0), 0u) << lines[second + 2];
}

// Where the cells of a panel row lie: the stress, ratio and area fields and
// the text cell of 22 characters before the closing bar.
constexpr std::size_t StressAt = 58, RatioAt = 66, AreaAt = 74, TextAt = 82;

// The ".SWL" record of the panel on this beam entry, 0 none.
std::int32_t PanelOnBeam(std::int32_t beam) {
    model::VerticalMemberRecord r;
    for (std::int32_t j = 1; j <= model::ResultFiles.PanelRecordCount; ++j) {
        rt::Get(model::PanelFileNo, j, r);
        if (r.Get(model::VerticalMemberRecord::PanelLink) == beam) return j;
    }
    return 0;
}

// The beam entry of the demo's first panel, P101.
std::int32_t FirstPanelBeam() {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t b = 1; b <= decltype(m.BeamTable)::Upper; ++b)
        if (m.BeamTable[b].Number == m.BeamDivisor + 1 && PanelOnBeam(b) > 0) return b;
    return 0;
}

// The first of the printed rows of the panel on this beam entry.
std::size_t PanelBlock(const std::vector<std::string>& lines, std::int32_t beam) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const std::string start = "¡P" + slab_beam::PadText(cw::MemberLabel(e.Number, model::Model.BeamDivisor), 5) + "¡Bx=";
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(start, 0) != 0) ++at;
    return at;
}

std::string TextCell(const std::string& text) { return slab_beam::PadText(text, 22) + "¡"; }

// The vertical and horizontal texts of P101 with end bars of 4 x 14 mm,
// ties of 8 mm at 20 cm and the web of each case, a mesh taken from the
// demo's mesh library (spacings in mm, printed in cm). Each text is cut to
// the 22 characters of its cell:
//  - 2 web bars of 10: "2×4ø14+2×2ø10 (vertical)", 24 characters, is
//    not longer than 24 and keeps its direction word;
//  - 12 web bars: "2×4ø14+2×12ø10 (vertical)", 25 characters, loses
//    "(vertical)" and keeps the blank before it;
//  - mesh 8, "Q377/377d", two 6 mm wires a place (kind 2: "d") at 150 mm
//    both ways: "2×4ø14+2×ø6d/15 (vertical)<Q377/377d>" loses its word,
//    the horizontal text is "ø6/15 (horizontal)<Q377/377d>";
//  - in Turkish mesh 2, "Q188/188", single 6 mm wires at 150 mm:
//    "2×4ø14+2×ø6/15 (düşey)<Q188/188>" loses "(düşey)",
//    "ø6/15 (yatay)<Q188/188>";
//  - no web bars: "2×4ø14+".
class PanelMeshTextTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarLibraries = true;
        return s;
    }
};

TEST_F(PanelMeshTextTest, BarsMeshesAndTheDirectionWord) {
    ASSERT_GE(model::BarLibraries.MeshCount, 8);
    ASSERT_EQ(model::BarLibraries.MeshLibrary[8].MeshName, "Q377/377d");
    ASSERT_FLOAT_EQ(model::BarLibraries.MeshLibrary[8].MeshSpacing1, 150.0f);
    const std::int32_t beam = FirstPanelBeam();
    ASSERT_GT(beam, 0);
    const std::int32_t panel = PanelOnBeam(beam);
    const std::string phi(1, static_cast<char>(248));
    const struct {
        int english, webBars, webCode;
        std::string vertical, horizontal;
    } cases[] = {
        {1, 2, 10, "2×4" + phi + "14+2×2" + phi + "10 (vertica", phi + "8/20 (horizontal)"},
        {1, 12, 10, "2×4" + phi + "14+2×12" + phi + "10 ", phi + "8/20 (horizontal)"},
        {1, 2, 10008, "2×4" + phi + "14+2×" + phi + "6d/15 <Q377/", phi + "6/15 (horizontal)<Q37"},
        {0, 2, 10002, "2×4" + phi + "14+2×" + phi + "6/15 <Q188/1", phi + "6/15 (yatay)<Q188/188"},
        {1, 0, 10, "2×4" + phi + "14+", phi + "8/20 (horizontal)"},
    };
    using VR = model::VerticalRebarRecord;
    VR x;
    rt::Get(model::PanelRebarFileNo, panel, x);
    x.Set(VR::MainBarCount, std::int16_t{4});
    x.Set(VR::MainBarDiameter, std::int16_t{14});
    x.Set(VR::TieDiameter, std::int16_t{8});
    x.Set(VR::TieSpacing, std::int16_t{20});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.webCode + 100 * c.webBars);
        x.Set(VR::WebBarCount, static_cast<std::int16_t>(c.webBars));
        x.Set(VR::WebBarCode, static_cast<std::int16_t>(c.webCode));
        rt::Put(model::PanelRebarFileNo, panel, x);
        common::Language.EnglishFlag = c.english;
        const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
        common::Language.EnglishFlag = 0;
        const std::size_t at = PanelBlock(lines, beam);
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at].substr(TextAt), TextCell(c.vertical));
        EXPECT_EQ(lines[at + 1].substr(TextAt), TextCell(c.horizontal));
    }
}

// The window of the panel walls demo: 100 cm long in the Y panel of the
// first storey, a panel of the first axis family 30 cm thick on a 4.00 m
// axis less the beam record's offsets of 15 cm at each end, so Bx 30 and
// By 370 cm. Its section is 30 x 370 - 30 x 100 = 8100 cm² (11100 without
// the window). Steel areas of 8.1, 16.2, 24.3 and 40.5 cm² give the ratios
// 0.0010, 0.0020, 0.0030 and 0.0050 (8.1 / 11100 would be 0.0007). With the
// Y shears G 100, Q 20 and the Y earthquake +50 / -150 t, Vd = 270 t (as for
// P101); on C25 fctd = 11.658 kg/cm², Vc = 0.65 11.658 8100 / 1000 =
// 61.38 t and with fyd = 3652.2 kg/cm², Lw = 370 cm:
// Asw = (270 - 61.38) 1000 / 3652.2 / 3.70 = 15.44 cm²/m (13.76 without
// the window), above 0.25 t = 7.5.
class PanelWallsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = true;
        return s;
    }
};

TEST_F(PanelWallsTest, TheWindowLowersTheSectionOfItsPanel) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (long k = 1; k <= decltype(m.OpeningTable)::Upper && m.OpeningTable[k].V1 != 0 && beam == 0; ++k)
        if (m.OpeningTable[k].V2 == 2) {
            beam = m.OpeningTable[k].V1;
            ASSERT_EQ(m.OpeningTable[k].V4, 100);
        }
    ASSERT_GT(beam, 0) << "the demo's window";
    ASSERT_EQ(m.BeamTable[beam].Width, 30);
    ASSERT_EQ(m.BeamTable[beam].MaterialNumber, 0);
    const std::int32_t panel = PanelOnBeam(beam);
    ASSERT_GT(panel, 0);
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, panel, r);
    const float v[13] = {0, 100, 20, 0, 0, 0, 0, 0, 0, 0, 0, 50, -150};
    for (int k = 1; k <= 12; ++k) r.Set(model::VerticalMemberRecord::ShearY, k, v[k]), r.Set(model::VerticalMemberRecord::ShearX, k, 0.0f);
    rt::Put(model::PanelFileNo, panel, r);
    using VR = model::VerticalRebarRecord;
    VR x;
    rt::Get(model::PanelRebarFileNo, panel, x);
    x.Set(VR::CaseSteelAreaX(1), 8.1f);
    x.Set(VR::CaseSteelAreaX(2), 16.2f);
    x.Set(VR::CaseSteelAreaY(1), 24.3f);
    x.Set(VR::CaseSteelAreaY(2), 40.5f);
    rt::Put(model::PanelRebarFileNo, panel, x);
    const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
    const std::size_t at = PanelBlock(lines, beam);
    ASSERT_LT(at + 3, lines.size());
    EXPECT_EQ(lines[at].substr(7, 19), "¡Bx=30  By=370     ");
    const char* ratios[4] = {" 0.0010", " 0.0020", " 0.0030", " 0.0050"};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(lines[at + k].substr(RatioAt, 7), ratios[k]) << k;
    EXPECT_EQ(lines[at + 3].rfind("¡      ¡Asw= 15.44 cm²/m  Y-(G+Q+E)¡", 0), 0u) << lines[at + 3];
    // A window longer than the panel leaves the section its floor of
    // 0.1 cm²: the first ratio 8.1 / 0.1 = 81, and with Vc = 0.65 11.658 0.1
    // / 1000 = 0.0008 t, Asw = 269999.2 / 3652.2 / 3.70 = 19.98 cm²/m.
    for (long k = 1; k <= decltype(m.OpeningTable)::Upper && m.OpeningTable[k].V1 != 0; ++k)
        if (m.OpeningTable[k].V1 == beam) model::Model.OpeningTable[k].V4 = 1000;
    const std::vector<std::string> longer = Lines(PrintText(cw::PrintPanelDesign));
    const std::size_t l = PanelBlock(longer, beam);
    ASSERT_LT(l + 3, longer.size());
    EXPECT_EQ(longer[l].substr(RatioAt, 7), "81.0000");
    EXPECT_EQ(longer[l + 3].rfind("¡      ¡Asw= 19.98 cm²/m  Y-(G+Q+E)¡", 0), 0u) << longer[l + 3];
}


// P101's block on the demo, printed in English with each case's four stresses
// written to its ".SWX" record and the case's design method; `aci` the
// project's concrete code (ACI 318) as its options file gives it.
void PanelDesignTest::CheckInsufficiencyCases(const std::vector<InsufficiencyCase>& cases, bool aci) {
    ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[common::Materials.BeamColumnConcreteClass], 250.0f);
    ASSERT_EQ(model::Options.StressUnitFactor, 1.0);
    ASSERT_EQ(common::Materials.DesignCodeIndex == 3, aci);
    const std::int32_t beam = FirstPanelBeam();
    ASSERT_GT(beam, 0);
    const std::int32_t panel = PanelOnBeam(beam);
    const std::string phi(1, static_cast<char>(248)), warning = "!! INCREASE SIZE  !!";
    using VR = model::VerticalRebarRecord;
    VR x;
    rt::Get(model::PanelRebarFileNo, panel, x);
    ASSERT_EQ(x.Get(VR::TieDiameter), 8);
    ASSERT_EQ(x.Get(VR::TieSpacing), 20);
    ASSERT_EQ(x.Get(VR::WebBarCode), 10);
    const int method = model::Model.DesignMethod;
    int n = 0;
    for (const InsufficiencyCase& c : cases) {
        SCOPED_TRACE(++n);
        x.Set(VR::CaseConcreteValueX(1), c.gqx);
        x.Set(VR::CaseConcreteValueY(1), c.gqy);
        x.Set(VR::CaseConcreteValueX(2), c.gqex);
        x.Set(VR::CaseConcreteValueY(2), c.gqey);
        rt::Put(model::PanelRebarFileNo, panel, x);
        model::Model.DesignMethod = c.method;
        common::Language.EnglishFlag = 1;
        const std::string text = PrintText(cw::PrintPanelDesign);
        common::Language.EnglishFlag = 0;
        model::Model.DesignMethod = method;
        const std::vector<std::string> lines = Lines(text);
        const std::size_t at = PanelBlock(lines, beam);
        ASSERT_LT(at + 3, lines.size());
        if (c.method == 1) {
            EXPECT_EQ(lines[at + 3].substr(TextAt), TextCell(c.warned ? warning : ""));
            EXPECT_EQ(lines[at + 1].substr(TextAt), TextCell(phi + "8/20 (horizontal)"));
        } else {
            EXPECT_EQ(lines[at + 1].substr(TextAt), TextCell(phi + "8/20 (horizontal)" + (c.warned ? warning : "")));
        }
        if (aci) {
            for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(lines[at + k].substr(StressAt, 7), "  250.0") << k;
        }
        EXPECT_EQ(Count(text, "¡  fc'  ¡"), aci ? 1 : 0);
    }
}

// The insufficiency warning of P101 on C25, whose table value is 250
// kg/cm²: the G+Q stresses count by their size, the G+Q+E stresses with
// their sign, so -250 in G+Q+E is not insufficient and 249.9 is below the
// value. The warning stands in row 4 (limit states) or after the horizontal
// text in row 2 (allowable stresses, "ø8/20 (horizontal)" cut with it to
// the cell's 22 characters).
TEST_F(PanelDesignTest, InsufficientSectionWarningAndAciStresses) {
    CheckInsufficiencyCases({{1, 250, 0, 0, 0, true}, {1, -250, 0, 0, 0, true}, {1, 0, -250, 0, 0, true}, {1, 0, 0, -250, -250, false},
                             {1, 0, 0, 0, 250, true}, {1, 0, 0, 250, 0, true}, {1, 249.9f, 0, 0, 0, false}, {0, 250, 0, 0, 0, true},
                             {0, 0, 0, 0, 0, false}},
                            false);
}

// The demo as an ACI 318 project: its options file gives the concrete code
// index 3 (option 22.2).
class AciPanelDesignTest : public PanelDesignTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.optionValues = "22.2=3";
        return spec;
    }
};

// Under ACI 318 every stress cell shows 250.0, and the warning is decided on
// the stored stresses before that: 12.5 warns of nothing, 250 warns.
TEST_F(AciPanelDesignTest, InsufficientSectionWarningAndAciStresses) {
    CheckInsufficiencyCases({{1, 12.5f, 0, 0, 0, false}, {1, 250, 0, 0, 0, true}}, true);
}

// The soil row of a basement wall from its ".BEA" span moment and ".KMX"
// span values: P101 (an axis of the second family: "Y") with the moment
// 5 t·m, stress -12.5 kg/cm², ratio 0.0021 and area 6.3 cm², and its G+Q
// axial force 123.456 t. Under ACI 318 the stress is the class value 250;
// a zero moment prints no row.
TEST_F(PanelDesignTest, SoilRowOfABasementWall) {
    const std::int32_t beam = FirstPanelBeam();
    ASSERT_GT(beam, 0);
    ASSERT_GE(model::Model.BeamTable[beam].LineAxis, 2001);
    const std::int32_t panel = PanelOnBeam(beam);
    using VR = model::VerticalRebarRecord;
    VR x;
    rt::Get(model::PanelRebarFileNo, panel, x);
    x.Set(VR::CaseAxialForceX(1), 123.456f);
    rt::Put(model::PanelRebarFileNo, panel, x);
    model::BeamRebarRecord bars;
    rt::Get(model::BeamRebarFileNo, beam, bars);
    bars.Set(model::BeamRebarRecord::ConcreteStressSpan, -12.5f);
    bars.Set(model::BeamRebarRecord::AsCompSpan, 0.0021f);
    bars.Set(model::BeamRebarRecord::AsSpan, 6.3f);
    rt::Put(model::BeamRebarFileNo, beam, bars);
    const auto row = [](const std::string& stress) {
        return slab_beam::PadText("¡      ¡" + std::string(18, ' ') + "Y-(Soil) ¡   123.456¡      5.00¡" + stress + "¡ 0.0021¡   6.30¡", 104) + "¡";
    };
    const struct {
        float moment;
        int aci;
        std::string line;
    } cases[] = {{5, 0, row("   12.5")}, {5, 1, row("  250.0")}, {0, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aci + 10 * c.moment);
        model::BeamRecord b;
        rt::Get(model::BeamFileNo, beam, b);
        b.Set(model::BeamRecord::SpanMoment, c.moment);
        rt::Put(model::BeamFileNo, beam, b);
        common::Materials.DesignCodeIndex = c.aci ? 3 : 0;
        common::Language.EnglishFlag = 1;
        const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
        common::Language.EnglishFlag = 0;
        common::Materials.DesignCodeIndex = 0;
        const std::size_t at = PanelBlock(lines, beam);
        ASSERT_LT(at + 4, lines.size());
        if (c.line.empty()) {
            EXPECT_EQ(lines[at + 4].find("-(Soil)"), std::string::npos) << lines[at + 4];
        } else {
            EXPECT_EQ(lines[at + 4], c.line);
        }
    }
}

// A masonry panel in a table with a reinforced one: the masonry demo's
// panels are all of masonry, so the first is given the project's concrete.
// Every other panel prints "non R/C  " with no horizontal text, no steel
// (0.00 and the ratio 0.0000) and, in row 4, its tensile strength fbt from
// the third X stress, 1.5 kg/cm² here: "fbt= 1.50" and the stress unit.
class PanelMasonryTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.masonry = true;
        return s;
    }
};

TEST_F(PanelMasonryTest, MasonryPanelsShowTheirTensileStrength) {
    model::ProjectModel& m = model::Model;
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 2);
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, 1, r);
    const std::int32_t first = r.Get(model::VerticalMemberRecord::PanelLink);
    rt::Get(model::PanelFileNo, 2, r);
    const std::int32_t second = r.Get(model::VerticalMemberRecord::PanelLink);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const int masonry = m.BeamTable[second].MaterialNumber;
    ASSERT_EQ(static_cast<int>(m.MaterialTable[masonry].SteelClass), 6);
    EXPECT_EQ(PrintText(cw::PrintPanelDesign).find("¡Panel ¡"), std::string::npos);
    m.BeamTable[first].MaterialNumber = 0;
    using VR = model::VerticalRebarRecord;
    VR x;
    rt::Get(model::PanelRebarFileNo, 2, x);
    x.Set(VR::CaseConcreteValueX(3), 1.5f);
    for (int k = 1; k <= 2; ++k) x.Set(VR::CaseSteelAreaX(k), 5.0f), x.Set(VR::CaseSteelAreaY(k), 5.0f);
    rt::Put(model::PanelRebarFileNo, 2, x);
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
    common::Language.EnglishFlag = 0;
    const std::size_t at = PanelBlock(lines, second);
    ASSERT_LT(at + 3, lines.size());
    EXPECT_EQ(lines[at].substr(TextAt), TextCell("non R/C  "));
    EXPECT_EQ(lines[at + 1].substr(TextAt), TextCell(""));
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[at + k].substr(RatioAt, 7), " 0.0000") << k;
        EXPECT_EQ(lines[at + k].substr(AreaAt, 7), "   0.00") << k;
    }
    EXPECT_EQ(lines[at + 3].rfind("¡      ¡fbt= 1.50" + model::Options.StressUnitText + " Y-(G+Q+E)¡", 0), 0u) << lines[at + 3];
    // The reinforced panel keeps its web steel row.
    const std::size_t own = PanelBlock(lines, first);
    ASSERT_LT(own + 3, lines.size());
    EXPECT_EQ(lines[own + 3].rfind("¡      ¡Asw=", 0), 0u) << lines[own + 3];
}

// The timber materials of the panel materials demo (kind 5): the wall set
// of the timber steel class 10 is a material that is not reinforced
// concrete, so its wall prints "non R/C  ", no horizontal text and no
// steel. On the project's timber of steel class 1 the same wall keeps the
// timber text "WOOD WALL", still with no horizontal text and no steel.
class PanelMaterialsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelMaterials = true;
        return s;
    }
};

TEST_F(PanelMaterialsTest, TimberWallTexts) {
    model::ProjectModel& m = model::Model;
    int wallTimber = 0, barTimber = 0;
    for (int k = 1; k <= m.MaterialCount; ++k)
        if (m.MaterialTable[k].V5 == 5) {
            if (static_cast<int>(m.MaterialTable[k].SteelClass) == 10) wallTimber = k;
            else barTimber = k;
        }
    ASSERT_GT(wallTimber, 0);
    ASSERT_GT(barTimber, 0);
    ASSERT_LT(static_cast<int>(m.MaterialTable[barTimber].SteelClass), 6);
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= decltype(m.BeamTable)::Upper && beam == 0; ++b)
        if (m.BeamTable[b].MaterialNumber == wallTimber && PanelOnBeam(b) > 0) beam = b;
    ASSERT_GT(beam, 0);
    using VR = model::VerticalRebarRecord;
    VR x;
    rt::Get(model::PanelRebarFileNo, PanelOnBeam(beam), x);
    ASSERT_GT(x.Get(VR::CaseSteelAreaX(1)), 0.0f);
    for (const int material : {wallTimber, barTimber}) {
        SCOPED_TRACE(material);
        m.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(material);
        common::Language.EnglishFlag = 1;
        const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
        common::Language.EnglishFlag = 0;
        const std::size_t at = PanelBlock(lines, beam);
        ASSERT_LT(at + 3, lines.size());
        EXPECT_EQ(lines[at].substr(TextAt), TextCell(material == wallTimber ? "non R/C  " : "WOOD WALL"));
        EXPECT_EQ(lines[at + 1].substr(TextAt), TextCell(""));
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(lines[at + k].substr(AreaAt, 7), "   0.00") << k;
    }
    m.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(wallTimber);
}

// The panel design branches demo: the fifth panel from the end is of the
// project's own timber (material 2: kind 5, steel class 1, below the
// classes 6 to 10 that print "non R/C  "), so its vertical text is
// "WOOD WALL", with no horizontal text and no steel. The ".SWX" record of
// panel 1 holds -262.5 kg/cm² as its G+Q stress across X: its size is not
// below the C25 table value 250, so the panel is warned ("!! INCREASE SIZE
// !!" in row 4 under limit states). Panel 2 holds -300 as its G+Q+E stress
// across X: a G+Q+E stress counts with its sign, -300 < 250, and its other
// stresses are the demo's own (below 250), so it is not warned.
class PanelDesignBranchesTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelMaterials = s.panelDesignBranches = true;
        return s;
    }
};

TEST_F(PanelDesignBranchesTest, TimberWallAndStoredInsufficientStresses) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.MaterialTable[2].V5, 5);
    ASSERT_EQ(static_cast<int>(m.MaterialTable[2].SteelClass), 1);
    ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[common::Materials.BeamColumnConcreteClass], 250.0f);
    ASSERT_EQ(model::Model.DesignMethod, 1);
    std::int32_t timber = 0;
    for (std::int32_t b = 1; b <= decltype(m.BeamTable)::Upper && timber == 0; ++b)
        if (m.BeamTable[b].MaterialNumber == 2 && PanelOnBeam(b) > 0) timber = b;
    ASSERT_GT(timber, 0);
    model::VerticalMemberRecord r1, r2;
    rt::Get(model::PanelFileNo, 1, r1);
    rt::Get(model::PanelFileNo, 2, r2);
    const std::int32_t first = r1.Get(model::VerticalMemberRecord::PanelLink), second = r2.Get(model::VerticalMemberRecord::PanelLink);
    using VR = model::VerticalRebarRecord;
    VR x1, x2;
    rt::Get(model::PanelRebarFileNo, 1, x1);
    rt::Get(model::PanelRebarFileNo, 2, x2);
    EXPECT_FLOAT_EQ(x1.Get(VR::CaseConcreteValueX(1)), -262.5f);
    EXPECT_FLOAT_EQ(x2.Get(VR::CaseConcreteValueX(2)), -300.0f);
    for (const model::R32 f : {VR::CaseConcreteValueX(1), VR::CaseConcreteValueY(1), VR::CaseConcreteValueY(2)})
        EXPECT_LT(std::fabs(x2.Get(f)), 250.0f);
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText(cw::PrintPanelDesign));
    common::Language.EnglishFlag = 0;
    const std::size_t at = PanelBlock(lines, timber);
    ASSERT_LT(at + 3, lines.size());
    EXPECT_EQ(lines[at].substr(TextAt), TextCell("WOOD WALL"));
    EXPECT_EQ(lines[at + 1].substr(TextAt), TextCell(""));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(lines[at + k].substr(AreaAt, 7), "   0.00") << k;
    const std::size_t one = PanelBlock(lines, first), two = PanelBlock(lines, second);
    ASSERT_LT(one + 3, lines.size());
    ASSERT_LT(two + 3, lines.size());
    EXPECT_EQ(lines[one + 3].substr(TextAt), TextCell("!! INCREASE SIZE  !!"));
    EXPECT_EQ(lines[two + 3].substr(TextAt), TextCell(""));
}

}  // namespace
}  // namespace dralip::test
