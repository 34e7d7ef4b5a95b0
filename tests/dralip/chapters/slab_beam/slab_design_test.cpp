// The slab design table: reinforcement texts of ordinary and joist slabs,
// mesh recognition, the rib shear line and the precast grouping.

#include "dralip/chapters/slab_beam/slab_design.h"

#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using D = model::SlabDesignRecord;
using slab_beam::PadText;

class SlabDesignTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        common::Language.EnglishFlag = 1;
        auto& lib = model::BarLibraries;
        lib.MeshLibrary[1] = {};
        lib.MeshLibrary[1].MeshName = "Q257";
        lib.MeshLibrary[1].BarsPerPlace1 = lib.MeshLibrary[1].BarsPerPlace2 = 2;
        lib.MeshLibrary[1].MeshDiameter1 = lib.MeshLibrary[1].MeshDiameter2 = 12;
        lib.MeshLibrary[1].MeshSpacing1 = lib.MeshLibrary[1].MeshSpacing2 = 150;
        lib.MeshLibrary[1].MeshUsable = 1;
        lib.MeshCount = 1;
    }
    static D Bars(std::initializer_list<std::pair<model::I16, int>> values) {
        D r;
        for (const auto& [field, v] : values) r.Set(field, static_cast<std::int16_t>(v));
        return r;
    }
    void Joist(long s, int direction, int ribTypeCode, int system = 0) {
        auto& e = Model.FloorTable[s];
        e.V5 = static_cast<std::int16_t>(direction);
        e.V7 = 10, e.V8 = 40, e.V13 = static_cast<std::int16_t>(ribTypeCode), e.V25 = 0, e.V30 = system;
        e.V2 = 32;
    }
};

TEST_F(SlabDesignTest, TwoWayMeshIsRecognisedAndScalesTheSpanAreas) {
    const D r = Bars({{D::XStraightCode, 2120}, {D::XStraightSpacing, 15}, {D::YStraightCode, 2120}, {D::YStraightSpacing, 15}});
    const auto t = slab_beam::OrdinarySlabTexts(r, 0.8);
    EXPECT_EQ(t.X, "2\xF8" "12/15(str)<Q257>");
    EXPECT_EQ(t.Y, "2\xF8" "12/15(str)<Q257>");
    EXPECT_DOUBLE_EQ(t.AreaRatio[1], 0.8);
    EXPECT_DOUBLE_EQ(t.AreaRatio[4], 0.8);
    EXPECT_DOUBLE_EQ(t.AreaRatio[0], 1);
    // No matching entry: no name, ratios 1.
    model::BarLibraries.MeshLibrary[1].MeshSpacing1 = 200;
    model::BarLibraries.MeshLibrary[1].MeshSpacing2 = 200;
    const auto none = slab_beam::OrdinarySlabTexts(r, 0.8);
    EXPECT_EQ(none.X, "2\xF8" "12/15(str)");
    EXPECT_DOUBLE_EQ(none.AreaRatio[1], 1);
}

// The mesh area factor takes the whole part of the bar table's mesh class
// and 1 where that class has no strength. With S420 slab steel (class 3)
// and 5000 and 6000 for classes 4 and 5: 4 and 4.6 both give
// 4200 / 5000 = 0.84; class 0 without strength, a class beyond the table
// and class 6 without strength give 1; class 0 of 2100 gives 2.
TEST_F(SlabDesignTest, MeshSteelRatioOfTheBarTablesClass) {
    // The start-up hands over the bar table's value as it stands.
    EXPECT_EQ(slab_beam::Services.MeshSteelClass, model::BarLibraries.BarFileValue3);
    auto& steel = common::Materials.SteelClassStrength;
    steel[3] = 4200, steel[4] = 5000, steel[5] = 6000, steel[6] = 0;
    struct Case {
        double meshClass, classZero, ratio;
    };
    for (const Case& c : {Case{4, 0, 0.84}, Case{4.6, 0, 0.84}, Case{0, 0, 1}, Case{0, 2100, 2}, Case{12, 0, 1}, Case{6, 0, 1}}) {
        steel[0] = static_cast<float>(c.classZero);
        EXPECT_NEAR(slab_beam::MeshSteelRatio(3, c.meshClass), c.ratio, 1e-9) << c.meshClass << " " << c.classZero;
    }
}

TEST_F(SlabDesignTest, OneDirectionMeshAndPlainDiameters) {
    const auto one = slab_beam::OrdinarySlabTexts(Bars({{D::XStraightCode, 2120}, {D::XStraightSpacing, 15}}), 0.8);
    EXPECT_EQ(one.X, "2\xF8" "12/15(str)<Q257>");
    EXPECT_DOUBLE_EQ(one.AreaRatio[4], 0.8);
    const auto plain = slab_beam::OrdinarySlabTexts(Bars({{D::XStraightCode, 12}, {D::XStraightSpacing, 15}}), 0.8);
    EXPECT_EQ(plain.X, "\xF8" "12/15(str)");
    EXPECT_DOUBLE_EQ(plain.AreaRatio[1], 1);
    const auto hundred = slab_beam::OrdinarySlabTexts(Bars({{D::XStraightCode, 100}, {D::XStraightSpacing, 15}}), 0.8);
    EXPECT_EQ(hundred.X, "\xF8" "10/15(str)");
}

TEST_F(SlabDesignTest, BarGroupsInOrderWithTheirLabels) {
    const D r = Bars({{D::XStraightCode, 10}, {D::XStraightSpacing, 20}, {D::XBentDiameter, 10}, {D::XBentSpacing, 40},
                      {D::XLeftAddCode, 2120}, {D::XLeftAddSpacing, 20}, {D::YMountDiameter, 8}, {D::YMountSpacing, 30}});
    auto t = slab_beam::OrdinarySlabTexts(r, 1);
    EXPECT_EQ(t.X, "\xF8" "10/20(str)+\xF8" "10/40(bend)+2\xF8" "12/20(lft add)");
    EXPECT_EQ(t.Y, "\xF8" "8/30(Mon.)");
    common::Language.EnglishFlag = 0;
    t = slab_beam::OrdinarySlabTexts(r, 1);
    EXPECT_EQ(t.X, "\xF8" "10/20(d\xFCz)+\xF8" "10/40(pil)+2\xF8" "12/20(sol ila)");
    EXPECT_TRUE(slab_beam::OrdinarySlabTexts(D{}, 1).X.empty());
}

TEST_F(SlabDesignTest, JoistBarsPerRibAcrossTheRibsBySpacing) {
    Joist(1, 1, 520);
    D r = Bars({{D::XStraightCode, 12}, {D::XStraightSpacing, 2}, {D::XBentDiameter, 12}, {D::XBentSpacing, 1}, {D::YStraightCode, 8},
                {D::YStraightSpacing, 20}});
    const auto t = slab_beam::JoistSlabTexts(1, r, 2);
    EXPECT_EQ(t.X, "2\xF8" "12(str)+1\xF8" "12(bend)");
    EXPECT_EQ(t.Y, "\xF8" "8/20(str)");
}

// An LGP+ joist slab (rib type 5, system 0: no top distribution): the
// straight bars across the ribs are written decoded, with the mesh of the
// record when the code packs a count. X code 2120 (2 bars of 12 mm) and 3
// per rib with mesh 1 give 2ø12/3(str)<Q257> (the stored code would have
// read ø2120/3(str)); Y code 1100 (1 bar of 10 mm) at 20 gives
// ø10/20(düz)<Q257>; a plain diameter 8 names no mesh.
TEST_F(SlabDesignTest, LgpPlusStraightBarsWithTheirMesh) {
    struct Case {
        int direction, english, code, spacing, mesh;
        const char* x;
        const char* y;
    };
    for (const Case& c : {Case{2, 1, 2120, 3, 1, "2\xF8" "12/3(str)<Q257>", ""}, Case{2, 0, 2120, 3, 1, "2\xF8" "12/3(d\xFCz)<Q257>", ""},
                          Case{2, 1, 2120, 3, 0, "2\xF8" "12/3(str)", ""}, Case{1, 0, 1100, 20, 1, "", "\xF8" "10/20(d\xFCz)<Q257>"},
                          Case{1, 1, 8, 20, 1, "", "\xF8" "8/20(str)"}}) {
        common::Language.EnglishFlag = c.english;
        Joist(1, c.direction, 520);
        const bool x = c.direction == 2;
        D r = Bars({{x ? D::XStraightCode : D::YStraightCode, c.code}, {x ? D::XStraightSpacing : D::YStraightSpacing, c.spacing},
                    {x ? D::XMeshIndex : D::YMeshIndex, c.mesh}});
        const auto t = slab_beam::JoistSlabTexts(1, r, 2);
        EXPECT_EQ(t.X, c.x) << c.direction << " " << c.code;
        EXPECT_EQ(t.Y, c.y) << c.direction << " " << c.code;
    }
}

TEST_F(SlabDesignTest, JoistTopBarsAndTheRibShearLine) {
    Joist(1, 1, 210);
    Model.FloorTable[1].V2 = 32;
    slab_beam::Services.JoistRibShear = [](int, double& vd, double& vc, double& vw, double& asw) {
        vd = 2500, vc = 1800, vw = 700, asw = 1.2;
    };
    D r = Bars({{D::XStraightCode, 12}, {D::XStraightSpacing, 2}, {D::TopBarCode, 8}, {D::TopBarSpacing, 25}, {D::TopMoment, 125},
                {D::StirrupDiameterX, 8}, {D::StirrupSpacingX, 20}});
    const auto t = slab_beam::JoistSlabTexts(1, r, 2);
    slab_beam::Services.JoistRibShear = nullptr;
    EXPECT_EQ(t.X, "2\xF8" "12(str)");
    EXPECT_EQ(t.Y, "\xF8" "8/25(ust dag.)  Md=12.5 tcm");
    EXPECT_EQ(t.Third, "\xA1Vd\xA1Vc\xA1Vw\xA1    2.50\xA1   1.80\xA1    0.70\xA1       \xA1    Asw=\xA1   1.20\xA1" "cm\xB2/m  " +
                           PadText("\xF8" "8/20(Stir.)", 38) + "\xA1");
    EXPECT_EQ(t.Third.size(), 107u);
    // A rib deeper than the web bar limit gets web bars in the buffer only.
    Model.FloorTable[1].V2 = 65;
    D deep = Bars({{D::StirrupDiameterX, 8}, {D::StirrupSpacingX, 20}});
    const auto w = slab_beam::JoistSlabTexts(1, deep, 2);
    EXPECT_NE(w.Third.find("\xF8" "8/20(Stir.) + 4\xF8" "10(web)"), std::string::npos) << w.Third;
    EXPECT_EQ(deep.Get(D::WebBarCount), 4);
}

TEST_F(SlabDesignTest, TopMeshCodeNamesTheMesh) {
    Joist(1, 2, 210);
    D r = Bars({{D::TopBarCode, 8001}, {D::TopBarSpacing, 15}});
    const auto t = slab_beam::JoistSlabTexts(1, r, 2);
    EXPECT_NE(t.X.find("\xF8" "8/15  <Q257>  (ust dag.)"), std::string::npos) << t.X;
}

TEST_F(SlabDesignTest, PrecastGroupsByKeyAndNoneBeyondTheTable) {
    slab_beam::PrecastGrouping g;
    model::SlabResultRecord r;
    r.Set(model::SlabResultRecord::SpanX, 5.0f);
    Model.FloorTable[1].V4 = 0.2f;
    Model.FloorTable[2].V4 = 0.2f;
    Model.FloorTable[3].V4 = 0.3f;
    for (const long s : {1, 2, 3}) Model.FloorTable[s].V5 = 1, Model.FloorTable[s].V13 = 5;
    g.Add(1, 2, 4, r);
    g.Add(2, 2, 4, r);
    g.Add(3, 2, 4, r);
    ASSERT_EQ(g.Groups.size(), 2u);
    EXPECT_EQ(g.SlabGroup[1], 1);
    EXPECT_EQ(g.SlabGroup[2], 1);
    EXPECT_EQ(g.SlabGroup[3], 2);
    // A full group table takes no further group and the run goes on.
    g.Groups.resize(slab_beam::PrecastGrouping::MaxGroups, {9, 9, 9, 9, 9, 9});
    Model.FloorTable[4].V4 = 0.7f;
    g.Add(4, 2, 4, r);
    EXPECT_EQ(g.Groups.size(), static_cast<std::size_t>(slab_beam::PrecastGrouping::MaxGroups));
    EXPECT_EQ(g.SlabGroup[4], 0);
    g.Add(20000, 2, 4, r);   // past the slab table
}

TEST_F(SlabDesignTest, TableRowsWarningAndBaseSlabMesh) {
    for (long s = 1; s <= Model.FloorCount; ++s) {
        D r;
        r.Set(D::MxLeft, 1.25f);
        r.Set(D::AsxLeft, 2.5f);
        r.Set(D::XStraightCode, std::int16_t{10});
        r.Set(D::XStraightSpacing, std::int16_t{20});
        if (s == 2) r.Set(D::SectionCheck(3), 1.0e6f);
        rt::Put(model::SlabDesignFileNo, s, r);
    }
    std::string prn = PrintText([] { slab_beam::PrintSlabDesign(); });
    EXPECT_NE(prn.find("    1.25\xA1   2.50\xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find(" \xF8" "10/20(str)"), std::string::npos) << prn;
    EXPECT_EQ(Count(prn, "!! INCREASE SIZE  !!"), 1) << prn;
    for (const std::string& l : Lines(prn)) {
        if (!l.empty() && l[0] == '\xA1') {
            EXPECT_EQ(l.size(), 107u) << l;
        }
    }
    // A base slab: the base slab text and the named mesh; a setting
    // beyond the loaded meshes names none.
    const std::int32_t number = Model.FloorTable[1].Number;
    Model.FloorTable[1].Number = 1;
    Engine.StoreyPrintFlags[0] = -1;
    rt::SaveSetting(model::SettingsApp, "ZOVKAL", "BaseSlabRebar", "1");
    prn = PrintText([] { slab_beam::PrintSlabDesign(); });
    EXPECT_NE(prn.find(" Base floor slab"), std::string::npos) << prn;
    EXPECT_NE(prn.find(" Q257                                        \xA1"), std::string::npos) << prn;
    rt::SaveSetting(model::SettingsApp, "ZOVKAL", "BaseSlabRebar", "24");
    prn = PrintText([] { slab_beam::PrintSlabDesign(); });
    EXPECT_EQ(prn.find("Q257"), std::string::npos) << prn;
    Model.FloorTable[1].Number = number;
}

TEST_F(SlabDesignTest, ClassesOfTheSlabThePlatePairAndItsOwnMaterial) {
    auto& e = Model.FloorTable[1];
    e.V24 = 0;
    Model.FloorConcreteClass = 2, Model.FloorSteelClass = 3;
    MaterialInputs.PlateConcreteClass = 4, MaterialInputs.PlateSteelClass = 5;
    struct Case {
        int ribTypeCode;
        std::int32_t concrete, steel;
    };
    for (const Case& c : {Case{120, 2, 3}, Case{500, 2, 3}, Case{520, 4, 5}}) {
        e.V13 = static_cast<std::int16_t>(c.ribTypeCode);
        std::int32_t concrete = 0, steel = 0;
        slab_beam::SlabMaterialClasses(1, concrete, steel);
        EXPECT_EQ(concrete, c.concrete) << c.ribTypeCode;
        EXPECT_EQ(steel, c.steel) << c.ribTypeCode;
        // The current classes are the project's slab classes.
        EXPECT_EQ(common::Materials.CurrentConcreteClass, 2) << c.ribTypeCode;
        EXPECT_EQ(common::Materials.CurrentSteelClass, 3) << c.ribTypeCode;
    }
    // No plate classes given: the slab classes.
    MaterialInputs.PlateConcreteClass = MaterialInputs.PlateSteelClass = 0;
    std::int32_t concrete = 0, steel = 0;
    slab_beam::SlabMaterialClasses(1, concrete, steel);
    EXPECT_EQ(concrete, 2);
    EXPECT_EQ(steel, 3);
    // The slab's own material wins.
    e.V24 = 1;
    slab_beam::SlabMaterialClasses(1, concrete, steel);
    EXPECT_EQ(concrete, 6);
    EXPECT_EQ(common::Materials.CurrentConcreteClass, 6);
    e.V24 = 0;
}

TEST_F(SlabDesignTest, CatalogueSystemBeyondTheLibraryPrintsAsARow) {
    model::LoadUse.SlabSystemLibraries[1].Kind = 1;
    Model.FloorTable[1].V25 = 2, Model.FloorTable[1].V30 = 2501;   // system 25
    Model.FloorTable[2].V25 = 2, Model.FloorTable[2].V30 = 101;    // a precast panel
    const std::string prn = PrintText([] { slab_beam::PrintSlabDesign(); });
    const auto label = [](long s) { return "S" + (common::ElementName(Model.FloorTable[s].Number, Model.SlabDivisor) + "      ").substr(0, 5) + " X"; };
    EXPECT_NE(prn.find(label(1)), std::string::npos) << prn;
    EXPECT_EQ(prn.find(label(2)), std::string::npos) << prn;
    // One group, printed by the precast panel chapter on a page of its own.
    std::size_t groups = 0;
    for (std::size_t p = prn.find("PANELTON : "); p != std::string::npos; p = prn.find("PANELTON : ", p + 1)) ++groups;
    EXPECT_EQ(groups, 1u);
}

}  // namespace
}  // namespace dralip::test
