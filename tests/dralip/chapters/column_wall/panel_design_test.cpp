// The panel design chapter: the web steel and slenderness worked out by hand
// and the chapter on the demo project.

#include "dralip/chapters/column_wall/panel_design.h"

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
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

class PanelDesignTest : public SlabBeamFixture {};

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

}  // namespace
}  // namespace dralip::test
