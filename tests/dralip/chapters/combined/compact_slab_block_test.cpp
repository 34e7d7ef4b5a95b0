// The combined slab chapter's pieces: the point-in-outline test of the
// slab sketch, the slab outline, and the block lines (the rib shear values
// of one slab are never shown for the next).

#include "dralip/chapters/combined/compact_slabs.h"

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/slab_sketch.h"
#include "dralip/chapters/combined/slab_statics_lines.h"
#include "dralip/chapters/general/material_table.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::combined {
namespace {

void Quad(std::initializer_list<std::pair<float, float>> points) {
    int k = 1;
    for (const auto& [x, y] : points) {
        common::WorkPolygon.WorkPolygonX[k] = x;
        common::WorkPolygon.WorkPolygonY[k] = y;
        ++k;
    }
    common::WorkPolygon.WorkPolygonX[5] = common::WorkPolygon.WorkPolygonX[1];
    common::WorkPolygon.WorkPolygonY[5] = common::WorkPolygon.WorkPolygonY[1];
    common::WorkPolygon.WorkPolygonCount = 4;
}

TEST(SlabOutlineTest, PointInOutline) {
    Quad({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    struct Case {
        double x, y;
        int inside;
    } cases[] = {{2, 1.5, 1}, {0, 1, 1}, {4, 3, 1}, {2, 0, 1}, {4.01, 1, 0}, {-1, -1, 0}, {2, 3.2, 0}};
    for (const Case& c : cases) EXPECT_EQ(PointInOutline(c.x, c.y), c.inside) << c.x << "," << c.y;
    // A skew quadrilateral: inside its box but outside the outline.
    Quad({{0, 0}, {4, 1}, {4, 3}, {0, 2}});
    EXPECT_EQ(PointInOutline(2, 0.2), 0);
    EXPECT_EQ(PointInOutline(2, 1), 1);
    EXPECT_EQ(PointInOutline(3.9, 2.9), 1);
}

// The sketch takes the walls of its storey and its openings from one index
// built per chapter, not from a scan of the tables per slab.
TEST(SlabSketchIndexTest, WallsByStoreyAndOpeningsBySlab) {
    model::Model = model::ProjectModel{};
    model::Model.WallTable[1].V1 = 1, model::Model.WallTable[1].V6 = 1001;
    model::Model.WallTable[2].V1 = 2, model::Model.WallTable[2].V6 = 1002;
    model::Model.WallTable[3].V1 = 1, model::Model.WallTable[3].V6 = 2001;
    model::Model.WallTable[5].V1 = 1, model::Model.WallTable[5].V6 = 2002;  // after the end of the table
    model::Model.OpeningTable[1] = {7, 4, 0, 0, 100, 100, 0};
    model::Model.OpeningTable[2] = {7, 1, 0, 0, 100, 100, 0};  // a wall opening of beam 7
    model::Model.OpeningTable[3] = {9, 4, 0, 0, 100, 100, 0};
    const SlabSketchIndex index = BuildSlabSketchIndex();
    EXPECT_EQ(index.WallsByStorey[1], (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(index.WallsByStorey[2], (std::vector<std::int32_t>{2}));
    EXPECT_EQ(index.OpeningsBySlab[7], (std::vector<std::int32_t>{1}));
    EXPECT_EQ(index.OpeningsBySlab[9], (std::vector<std::int32_t>{3}));
}

class CompactSlabBlockTest : public ::testing::Test {
protected:
    static std::string Padded(const std::string& text) { return (text + std::string(43, ' ')).substr(0, 43); }
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        model::Model = model::ProjectModel{};
        common::Materials = common::MaterialState{};
        model::Options.Value[22][2] = 0;
        slab_beam::Services.JoistRibShear = nullptr;
    }
    void TearDown() override { slab_beam::Services.JoistRibShear = nullptr; }
};

TEST_F(CompactSlabBlockTest, RibShearOfOneSlabIsNotShownForTheNext) {
    model::FloorEntry& joist = model::Model.FloorTable[1];
    joist.Number = 101, joist.V2 = 32, joist.V7 = 10, joist.V8 = 50, joist.V13 = 105;  // ribbed, rib kind 1
    model::FloorEntry& other = model::Model.FloorTable[2];
    other = joist;
    other.Number = 102;
    // The rib shear of slab 1 leaves Vw; slab 2's check leaves it as it is
    // (its shear is carried by the concrete).
    slab_beam::Services.JoistRibShear = [](int slab, double& vd, double& vc, double& vw, double& asw) {
        vd = 2000, vc = 3000, asw = 1.2;
        if (slab == 1) vd = 5000, vw = 2000;
    };
    model::SlabResultRecord f;
    model::SlabDesignRecord d;
    const ColumnBlock first = SlabBlock(1, f, d);
    EXPECT_EQ(first.Lines[8].Text.substr(0, 43), Padded("Vd=5.0  Vc=3.0  Vw=2.0  Asw=1.2cm²/m"));
    const ColumnBlock second = SlabBlock(2, f, d);
    EXPECT_EQ(second.Lines[8].Text.substr(0, 43), Padded("Vd=2.0  Vc=3.0  Vw=0.0  Asw=1.2cm²/m"));
    // A solid slab has 43 blanks before the deflection.
    model::Model.FloorTable[2].V8 = 0;
    EXPECT_EQ(SlabBlock(2, f, d).Lines[8].Text.substr(0, 45), std::string(43, ' ') + "f=");
}

TEST_F(CompactSlabBlockTest, BlockLinesOfASolidSlab) {
    model::FloorEntry& s = model::Model.FloorTable[1];
    s.Number = 101, s.V2 = 15, s.V3 = 0.5f, s.V4 = 0.2f, s.V5 = 1;
    model::SlabResultRecord f;
    model::SlabDesignRecord d;
    f.Set(model::SlabResultRecord::LoadShareX, 0.75f);
    f.Set(model::SlabResultRecord::Deflection, 0.004f);
    f.Set(model::SlabResultRecord::DeflectionLimit, 0.004f);
    model::Options.PressureUnitFactor = 1;
    const ColumnBlock b = SlabBlock(1, f, d);
    ASSERT_EQ(b.Lines.size(), 15u);
    EXPECT_EQ(b.Lines[0].Text, "D= 15 cm  lev:  0 cm  SLAB TYPE   =  X-1wSLAB ");
    // The thickness is printed as stored, a half centimetre too.
    s.V2 = 12.5f;
    EXPECT_EQ(SlabBlock(1, f, d).Lines[0].Text.substr(0, 11), "D= 12.5 cm ");
    s.V2 = 15;
    // TS500 for a slab outside the slab table (no slabs here): 5.
    EXPECT_EQ(b.Lines[1].Text, "Dmin=5.0cm  (TS500)    E1");
    EXPECT_EQ(b.Lines[3].Text, std::string(13, ' ') + "   0.500   0.200   0.375   0.125   0.150   0.050");
    // f equal to fmax prints "<".
    EXPECT_EQ(b.Lines[8].Text.substr(43), "f=4.0mm<fmax=4.0mm");
    for (int bold : {2, 4, 9, 13, 14}) EXPECT_TRUE(b.Lines[static_cast<std::size_t>(bold)].Bold) << bold;
    EXPECT_EQ(b.Lines[13].Text, "REBAR : <x dir.> ");
}

// A timber slab (its material of kind 5): the type text says so and lines 12
// to 15 stay empty, the block keeping its 15 lines.
TEST_F(CompactSlabBlockTest, TimberSlabEmptiesTheDesignLines) {
    using D = model::SlabDesignRecord;
    model::FloorEntry& s = model::Model.FloorTable[1];
    s.Number = 101, s.V2 = 15, s.V5 = 0, s.V24 = 2;
    model::Model.MaterialTable[2].V5 = 5;
    model::SlabResultRecord f;
    model::SlabDesignRecord d;
    d.Set(D::XStraightCode, std::int16_t{8}), d.Set(D::XStraightSpacing, std::int16_t{20});
    common::Language.EnglishFlag = 1;
    const ColumnBlock b = SlabBlock(1, f, d);
    ASSERT_EQ(b.Lines.size(), 15u);
    EXPECT_NE(b.Lines[0].Text.find("SLAB TYPE   = TIMBER FLOOR"), std::string::npos) << b.Lines[0].Text;
    for (int line = 12; line <= 15; ++line) EXPECT_EQ(b.Lines[static_cast<std::size_t>(line - 1)].Text, "") << line;
    EXPECT_NE(b.Lines[10].Text, "");
}

// The rebar lines of a solid slab word the bent and additional bars in the
// chapter's own way, in both languages.
TEST_F(CompactSlabBlockTest, SolidSlabBarLabels) {
    using D = model::SlabDesignRecord;
    model::FloorEntry& s = model::Model.FloorTable[1];
    s.Number = 101, s.V2 = 15, s.V5 = 0;
    model::SlabResultRecord f;
    model::SlabDesignRecord d;
    d.Set(D::XBentDiameter, std::int16_t{8}), d.Set(D::XBentSpacing, std::int16_t{30});
    d.Set(D::XLeftAddCode, std::int16_t{10}), d.Set(D::XLeftAddSpacing, std::int16_t{20});
    d.Set(D::XRightAddCode, std::int16_t{12}), d.Set(D::XRightAddSpacing, std::int16_t{25});
    const std::string phi = "\xF8";
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(SlabBlock(1, f, d).Lines[13].Text,
              "REBAR : <x dir.> " + phi + "8/30(bent)+" + phi + "10/20(lft add) +" + phi + "12/25(rgt add.)");
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(SlabBlock(1, f, d).Lines[13].Text.substr(17),
              phi + "8/30(pil.)+" + phi + "10/20(sol ila.)+" + phi + "12/25(sa\xF0 ila.)");
    common::Language.EnglishFlag = 1;
}

// The stirrup, web and top distribution texts follow the rib design's joist
// test: a lightweight panel slab of kind 0 (rib kind 6, no catalogue) has them.
TEST_F(CompactSlabBlockTest, RebarLinesOfALightweightPanelSlab) {
    using D = model::SlabDesignRecord;
    model::FloorEntry& s = model::Model.FloorTable[1];
    s.Number = 101, s.V2 = 30, s.V5 = 1, s.V7 = 10, s.V8 = 50, s.V13 = 605, s.V25 = 0;
    model::SlabResultRecord f;
    model::SlabDesignRecord d;
    d.Set(D::XStraightCode, std::int16_t{12}), d.Set(D::XStraightSpacing, std::int16_t{2});
    d.Set(D::StirrupDiameterX, std::int16_t{8}), d.Set(D::StirrupSpacingX, std::int16_t{20});
    d.Set(D::TopBarCode, std::int16_t{8}), d.Set(D::TopBarSpacing, std::int16_t{25});
    common::Language.EnglishFlag = 1;
    const ColumnBlock b = SlabBlock(1, f, d);
    const std::string both = b.Lines[13].Text + "|" + b.Lines[14].Text;
    EXPECT_NE(both.find("(Stir.)"), std::string::npos) << both;
    EXPECT_NE(both.find("(ust dag.)"), std::string::npos) << both;
}

// The working classes of a slab: the project's slab classes, the panel pair
// for a rib code of 501 and up (the current classes stay the slab classes),
// and the slab's own material. The section warning follows the class used.
TEST_F(CompactSlabBlockTest, WorkingClassesOfTheSlab) {
    common::Materials.DesignMethod = 1;
    common::Materials.ConcreteClassStrength[1] = 200, common::Materials.ConcreteClassStrength[2] = 300;
    common::Materials.ConcreteClassStrength[3] = 400, common::Materials.ConcreteClassStrength[7] = 500;
    common::Materials.BeamColumnConcreteClass = 1;
    model::Model.FloorConcreteClass = 2, model::Model.FloorSteelClass = 1;
    MaterialInputs.PlateConcreteClass = 3, MaterialInputs.PlateSteelClass = 1;
    model::FloorEntry& s = model::Model.FloorTable[1];
    s.Number = 101, s.V2 = 15;
    const std::string warning = "!!!!   INCREASE SIZE    !!!!";
    struct Case {
        int ribCode, material;
        float stress;
        bool warned;
    } cases[] = {{0, 0, 250, false}, {0, 0, 300, true}, {505, 0, 350, false}, {505, 0, 400, true}, {505, 2, 450, false}, {500, 0, 350, true}};
    for (const Case& c : cases) {
        s.V13 = static_cast<std::int16_t>(c.ribCode);
        s.V24 = static_cast<std::uint8_t>(c.material);
        model::SlabResultRecord f;
        model::SlabDesignRecord d;
        d.Set(model::SlabDesignRecord::SectionCheck(1), c.stress);
        const ColumnBlock b = SlabBlock(1, f, d);
        const std::string& l12 = b.Lines[11].Text;
        EXPECT_EQ(l12.size() >= warning.size() && l12.compare(l12.size() - warning.size(), warning.size(), warning) == 0, c.warned)
            << c.ribCode << " " << c.material << " " << c.stress;
        if (c.material == 0) {
            EXPECT_EQ(common::Materials.CurrentConcreteClass, 2) << c.ribCode;
        }
    }
    MaterialInputs = MaterialTableInputs{};
}

// The static moment lines: only the first X member in range, W = 4 m: e = 3;
// its strip data a = 3, b = 1 give the share 0.75, c1 = 0.2: kL = 0.6;
// the left moment difference 10 - 4 = 6 gives 6 x 0.6 / 3 = 1.20 t·m/m.
TEST_F(CompactSlabBlockTest, StaticsLinesOfASlabOnALineMember) {
    model::Model.BeamCount = 5;
    model::Model.BeamTable[7].Number = 1107;
    model::FloorEntry& s = model::Model.FloorTable[1];
    s.Number = 101, s.V2 = 12, s.V3 = 0.5f, s.V4 = 0.2f;
    model::Options.PressureUnitFactor = 1;
    model::Options.PressureUnitText = " (t/m²)";
    common::NumberText.MomentUnitFactor = 1;
    model::SlabResultRecord f;
    f.Set(model::SlabResultRecord::EdgeSupportMember(3), 7);
    f.Set(model::SlabResultRecord::SpanY, 4.0f);
    f.Set(model::SlabResultRecord::Deflection, 0.012f);
    f.Set(model::SlabResultRecord::DeflectionLimit, 0.02f);
    const auto reader = [](std::int32_t m) {
        StaticsMemberRecords r;
        if (m == 7) {
            r.Strip.Set(model::BmcRecord::StripDataFlag, std::int16_t{1});
            r.Strip.Set(model::BmcRecord::ShareWeight1, 3.0f);
            r.Strip.Set(model::BmcRecord::ShareWeight2, 1.0f);
            r.Strip.Set(model::BmcRecord::ColumnStripRatioLeft, 0.2f);
            r.Rebar.Set(model::BeamRebarRecord::MaxMomentTopLeft, -10.0f);
            r.Rebar.Set(model::BeamRebarRecord::CorrectedMomentTopLeft, -4.0f);
        }
        return r;
    };
    const std::vector<std::string> l = SlabStaticsLines(1, f, reader);
    ASSERT_EQ(l.size(), 9u);
    // No axes: the least thickness of a slab whose axes enclose no area, 5.
    EXPECT_EQ(l[0], "D= 12 cm > Dmin=5cm ò  lev:  0 cm  g= 0.500 (t/m²)    q= 0.200 (t/m²)     fmax=12.0<20.0mm ò");
    EXPECT_EQ(l[1], "X STATIC MOMENTS  :    M1107 " + std::string(15, ' ') + std::string(6, ' ') + "         Mx");
    // Two 25-character terms (the absent second member with zeros) and the sum in 10.
    EXPECT_EQ(l[2], "Lft Mx: 0.60×6.00/3.00=1.20 +    0.00×0.00/3.00=0.00  >>  1.200     ");
    // No Y member: the lines keep their labels.
    EXPECT_EQ(l[5], "Y STATIC MOMENTS  :    " + std::string(15, ' ') + "         My");
    EXPECT_EQ(l[6], "Up  My: ");
}

}  // namespace
}  // namespace dralip::combined
