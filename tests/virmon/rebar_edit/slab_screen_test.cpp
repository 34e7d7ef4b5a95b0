// The slab edit screen: reading the slab and its neighbours, the panel's
// areas and row texts, the menus and choices of the rows, the welded-mesh
// list, and the apply that writes exactly the bar fields of the slab's
// record or, refused, leaves the file as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "record:offset" of every changed byte of a 250-byte record file.
std::set<std::string> ChangedBytes(const std::string& before, const std::string& after) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) out.insert(std::to_string(i / D::Size + 1) + ":" + std::to_string(i % D::Size));
    return out;
}

// Slabs 1..4 of 12 cm: 1 edited, 2 its X-left neighbour, 3 its Y-right
// neighbour (ribbed), 4 a ribbed slab. Slab bars 6, 8, 10, 12, 14, 16.
class SlabScreenTest : public testing::Test {
protected:
    testing_support::TempFolder dir;
    F flo[6];
    D dmx[6];

    void SetUp() override {
        model::ResetProjectModel();
        RebarScreen = RebarScreenState{};
        SlabEdit = SlabEditState{};
        SlabDesign = SlabDesignState{};
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.CurrentMemberKind = 1;
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.ConcreteClassStrength[3] = 250;
        m.BeamColumnConcreteClass = 3;
        m.ConcreteMaterialFactor = 1.5f;
        m.SteelClassStrength[3] = 4200;
        m.SteelClassStrength[4] = 5000;
        m.BeamColumnSteelClass = 3;
        model::BarLibraries = model::BarLibraryState{};
        const float bars[] = {6, 8, 10, 12, 14, 16};
        for (int k = 1; k <= 6; ++k) model::BarLibraries.BarTable[1][k] = bars[k - 1];
        model::BarLibraries.BarGroupCount[1] = 6;
        for (int j = 1; j <= 4; ++j) {
            model::FloorEntry& e = model::Model.FloorTable[j];
            e.Number = 10 + j;
            e.V2 = 12;
        }
        // Slabs 3 and 4 are ribbed: rib width and spacing, and a rib system code.
        for (int j : {3, 4}) {
            model::Model.FloorTable[j].V7 = 10;
            model::Model.FloorTable[j].V8 = 50;
            model::Model.FloorTable[j].V13 = 130;
            model::Model.FloorTable[j].V5 = 1;
        }
        model::Model.FloorCount = 4;
        // Slab 1: X span ø8/20 straight and bent, no X-left bars of its own;
        // needs 3.0 at every section.
        D& d = dmx[1];
        for (model::R32 f : {D::AsxLeft, D::AsxRight, D::AsxSpan, D::AsyLeft, D::AsyRight, D::AsySpan}) d.Set(f, 3.0f);
        for (int k = 1; k <= 6; ++k) d.Set(D::SectionCheck(k), 40.0f);
        Set(d, D::XStraightCode, 8, D::XStraightSpacing, 20);
        Set(d, D::XBentDiameter, 8, D::XBentSpacing, 20);
        Set(d, D::XRightAddCode, 8, D::XRightAddSpacing, 25);
        Set(d, D::YStraightCode, 8, D::YStraightSpacing, 20);
        Set(d, D::YBentDiameter, 8, D::YBentSpacing, 20);
        Set(d, D::YLeftAddCode, 8, D::YLeftAddSpacing, 25);
        Set(d, D::YRightAddCode, 8, D::YRightAddSpacing, 25);
        d.Set(D::XMeshIndex, std::int16_t{1});
        d.Set(D::YMeshIndex, std::int16_t{1});
        flo[1].Set(F::EdgeNeighbourSlab(1), std::int16_t{2});
        flo[1].Set(F::EdgeNeighbourSlab(4), std::int16_t{3});
        // Slab 2: bent ø8/20, montage ø6/25, X-right additional ø10/20.
        Set(dmx[2], D::XBentDiameter, 8, D::XBentSpacing, 20);
        Set(dmx[2], D::XMountDiameter, 6, D::XMountSpacing, 25);
        Set(dmx[2], D::XRightAddCode, 10, D::XRightAddSpacing, 20);
        // Slab 3 (ribbed): its Y-left additional bars would be taken by a plain slab.
        Set(dmx[3], D::YBentDiameter, 12, D::YBentSpacing, 1);
        Set(dmx[3], D::YLeftAddCode, 12, D::YLeftAddSpacing, 1);
        Write();
    }
    // The language, materials, bar tables and slab options go back to their
    // start, for the tests that follow in this program.
    void TearDown() override {
        CloseEditWindow();
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        SlabDesign = SlabDesignState{};
        SlabEdit = SlabEditState{};
    }

    static void Set(D& d, model::I16 a, int va, model::I16 b, int vb) {
        d.Set(a, static_cast<std::int16_t>(va));
        d.Set(b, static_cast<std::int16_t>(vb));
    }
    std::string Dmx() const { return dir.File("P.DMX"); }
    void Write() {
        rt::Files.CloseAll();
        rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, F::Size);
        rt::Open(model::SlabDesignFileNo, Dmx(), rt::OpenMode::Random, D::Size);
        for (int j = 1; j <= 5; ++j) {
            rt::Put(model::SlabResultFileNo, j, flo[j]);
            rt::Put(model::SlabDesignFileNo, j, dmx[j]);
        }
    }
    static D Record(int j) {
        D r;
        rt::Get(model::SlabDesignFileNo, j, r);
        return r;
    }
    // Reads slab j and lays out its panel as the screen does (no window).
    static void Open(int j) {
        MainState.CurrentMemberNumber = j;
        ReadSlabEdit(j);
        ComputeSlabAreas();
    }
};

TEST_F(SlabScreenTest, ReadsItsGroupsAndTakesTheMissingAdditionalBarsOfAPlainNeighbour) {
    Open(1);
    const SlabEditState& s = SlabEdit;
    EXPECT_EQ(s.RibbedSlab, 0);
    EXPECT_EQ(s.XStraight.Diameter, 8);
    EXPECT_EQ(s.XStraight.MeshWires, -1);
    EXPECT_EQ(s.XRightAdd.Spacing, 25);
    // X left: slab 2's X-right group ø10/20 is taken over and stays slab 2's.
    EXPECT_EQ(s.XLeftNbNumber, 12);
    EXPECT_EQ(s.XLeftAdd.Diameter, 10);
    EXPECT_EQ(s.XLeftAdd.Spacing, 20);
    EXPECT_EQ(s.XLeftAdd.MeshWires, -1);
    EXPECT_EQ(s.XLeftAddShared, 1);
    // Its bent bars and montage count over the support.
    EXPECT_NEAR(s.XLeftNbArea, 64 / 127.3 * 5 + 36 / 127.3 * 4, 1e-4);
    EXPECT_EQ(s.XLeftNbMontage.Diameter, 6);
    // Y right: slab 3 is ribbed, so nothing of it counts.
    EXPECT_EQ(s.YRightNbNumber, 0);
    EXPECT_EQ(s.YRightNbArea, 0);
    EXPECT_EQ(s.YRightAddShared, 0);
    EXPECT_EQ(s.YRightAdd.Diameter, 8);
    // A strip mesh taken over keeps its group digit, so that the mesh is found again.
    Set(dmx[2], D::XRightAddCode, 12060, D::XRightAddSpacing, 25);  // group 1, two 6 mm wires at 25
    Write();
    Open(1);
    EXPECT_EQ(SlabEdit.XLeftAdd.MeshGroup, 1);
    EXPECT_EQ(SlabEdit.XLeftAdd.MeshWires, 2);
    EXPECT_EQ(SlabEdit.XLeftAdd.Diameter, 6);
    // No neighbours at all: no area, nothing shared.
    Open(2);
    EXPECT_EQ(SlabEdit.XLeftNbArea + SlabEdit.XRightNbArea + SlabEdit.YLeftNbArea + SlabEdit.YRightNbArea, 0);
    EXPECT_EQ(SlabEdit.XLeftAddShared + SlabEdit.XRightAddShared + SlabEdit.YLeftAddShared + SlabEdit.YRightAddShared, 0);
}

TEST_F(SlabScreenTest, PlainAdditionalCodesTakeTheGroupOfTheMeshReadBeforeThem) {
    // Read in the order X straight, X left, X right, Y straight, Y left, Y
    // right: the X straight mesh 12080 (group 1, two 8 mm wires) hands group
    // 1 to the plain X-left bars ø10; the X-right mesh 21060 (group 2, one
    // 6 mm wire) hands group 2 on to the plain Y groups after it.
    D& d = dmx[1];
    Set(d, D::XStraightCode, 12080, D::XStraightSpacing, 15);
    Set(d, D::XLeftAddCode, 10, D::XLeftAddSpacing, 20);
    Set(d, D::XRightAddCode, 21060, D::XRightAddSpacing, 15);
    Set(d, D::YLeftAddCode, 10, D::YLeftAddSpacing, 20);
    Set(d, D::YRightAddCode, 12, D::YRightAddSpacing, 20);
    flo[1].Set(F::EdgeNeighbourSlab(1), std::int16_t{0});
    Write();
    Open(1);
    const SlabEditState& s = SlabEdit;
    EXPECT_EQ(s.XStraight.MeshWires, 2);
    EXPECT_EQ(s.XLeftAdd.MeshWires, -1);
    EXPECT_EQ(s.XLeftAdd.MeshGroup, 1);
    EXPECT_EQ(s.XRightAdd.MeshGroup, 2);
    EXPECT_EQ(s.XRightAdd.Diameter, 6);
    EXPECT_EQ(s.YLeftAdd.MeshGroup, 2);
    EXPECT_EQ(s.YRightAdd.MeshGroup, 2);
    EXPECT_EQ(s.YRightAdd.Diameter, 12);
}

TEST_F(SlabScreenTest, ToppingMeshCountsItsWiresOverOneRibSpacing) {
    // Slab 4, ribs 50 cm apart. Mesh 2: one 6 mm wire every 150 mm across,
    // mesh 3: two 8 mm wires every 100 mm. Wires over a rib spacing =
    // RoundEven(50 x 10 / spacing): 500/150 = 3.33 -> 3; at 45 cm 450/100 =
    // 4.5 -> 4 (halves to even). Areas n d^2/127.3: 3 x 36/127.3 = 0.8484;
    // 4 x 2 x 64/127.3 = 4.0220.
    auto mesh = [](int row, float d, float s, int wires) {
        model::MeshEntry& m = model::BarLibraries.MeshLibrary[row];
        m.MeshDiameter2 = d, m.MeshSpacing2 = s, m.BarsPerPlace2 = static_cast<std::int16_t>(wires);
    };
    mesh(2, 6, 150, 1);
    mesh(3, 8, 100, 2);
    model::BarLibraries.MeshCount = 3;
    struct Case {
        const char* what;
        int code, kind, ribSpacing, yMesh, xMesh;
        double area;
    };
    const Case cases[] = {
        {"kind 1 takes bytes 118-119", 530, 1, 50, 2, 3, 3 * 36 / 127.3},
        {"kind 2 takes bytes 100-101", 530, 2, 45, 2, 3, 4 * 2 * 64 / 127.3},
        {"kind 1 without a mesh there", 530, 1, 50, 0, 3, 0},
        {"system hundreds of 4", 430, 1, 50, 2, 3, 0},
    };
    for (const Case& c : cases) {
        model::FloorEntry& e = model::Model.FloorTable[4];
        e.V13 = static_cast<std::int16_t>(c.code);
        e.V5 = static_cast<std::int16_t>(c.kind);
        e.V8 = static_cast<std::int16_t>(c.ribSpacing);
        dmx[4].Set(D::YMeshIndex, static_cast<std::int16_t>(c.yMesh));
        dmx[4].Set(D::XMeshIndex, static_cast<std::int16_t>(c.xMesh));
        Write();
        Open(4);
        ASSERT_EQ(SlabEdit.RibbedSlab, 1) << c.what;
        EXPECT_NEAR(SlabEdit.GridbarArea, c.area, 1e-4) << c.what;
    }
}

TEST_F(SlabScreenTest, RibbedSlabTakesItsStirrupNeedAndLargestSpacingFromTheRibDesign) {
    // Slab 4: 12 cm, ribs 10 cm wide 50 cm apart, no loads; concrete 250,
    // steel 4200 / 1.15 = 3652.2, fctd = 1.106 x sqrt(250) / 1.5 = 11.657.
    // No rib shear: the need is the least steel 30 x 11.657 x 10 / 3652.2 =
    // 0.9576 and the spacing the whole part of the option 25.3, 25.
    common::Materials.SteelMaterialFactor = 1.15f;
    common::Materials.CurrentConcreteFactor = 1.5f;
    SlabDesign.Options.RibStirrupMaxSpacing = 25.3f;
    Open(4);
    EXPECT_NEAR(SlabEdit.StirrupNeed, 30 * (1.106 * std::sqrt(250.0) / 1.5) * 10 / (4200 / 1.15), 1e-3);
    EXPECT_EQ(SlabEdit.StirrupMaxSpacing, 25);
    // A support moment of 50 t.m over the 1 m span the rib design takes for
    // a span of 0: the rib shear 50 / 1 x 10 x 50 = 25000 is far above the
    // concrete's, and the spacing is held to the thickness over the option's
    // tenths digit 3: RoundEven(12 / 3) = 4.
    flo[4].Set(F::LeftMomentX(1), 50.0f);
    Write();
    Open(4);
    EXPECT_EQ(SlabEdit.StirrupMaxSpacing, 4);
    EXPECT_GT(SlabEdit.StirrupNeed, 1.0);
}

TEST_F(SlabScreenTest, MeshListGivesAPlainSlabTheLengthsOfItsAdditionalBars) {
    // Slab 1 spans 4 x 5 m, its X-left neighbour slab 2 3 m in X, its
    // Y-right neighbour slab 3 6 m in Y; no support widths. A bar reaches a
    // quarter of each clear span: X left 4/4 + 3/4 = 1.75, X right 1.0,
    // Y left 1.25, Y right 5/4 + 6/4 = 2.75.
    SlabDesign.Options.MeshInUse = 1;
    model::MeshEntry& m = model::BarLibraries.MeshLibrary[1];
    m.MeshName = "Q221";
    m.MeshDiameter1 = m.MeshDiameter2 = 6.5f;
    m.MeshSpacing1 = m.MeshSpacing2 = 150;
    m.BarsPerPlace1 = m.BarsPerPlace2 = 1;
    m.MeshUsable = 1;
    model::BarLibraries.MeshCount = 1;
    flo[1].Set(F::SpanX, 4.0f);
    flo[1].Set(F::SpanY, 5.0f);
    flo[2].Set(F::SpanX, 3.0f);
    flo[3].Set(F::SpanY, 6.0f);
    Write();
    ShowEditWindow(-1);
    ModifySlab(1);
    const SlabEditState& s = SlabEdit;
    EXPECT_NEAR(s.XLeftAddLength, 1.75, 1e-6);
    EXPECT_NEAR(s.XRightAddLength, 1.0, 1e-6);
    EXPECT_NEAR(s.YLeftAddLength, 1.25, 1e-6);
    EXPECT_NEAR(s.YRightAddLength, 2.75, 1e-6);
    // A ribbed slab takes no lengths.
    ModifySlab(4);
    EXPECT_EQ(SlabEdit.XLeftAddLength, 0);
}

TEST_F(SlabScreenTest, RibWebBarsShowFromTheWebBarDepthOn) {
    // The 12 cm ribbed slab 4 with two 10 mm web bars per rib (2 x 100 /
    // 127.3 = 1.57): no web row under the 60 cm of the setting; a stored 12
    // shows it.
    const testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    Set(dmx[4], D::WebBarCount, 2, D::WebBarDiameter, 10);
    Write();
    LoadSlabFoundationValues();
    Open(4);
    EXPECT_EQ(SlabRowText(22), "");
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamWebBarDepthLimit", "12");
    model::LoadNamedSettingsFromStore();
    LoadSlabFoundationValues();
    Open(4);
    EXPECT_EQ(SlabRowText(22), "Web       :2\xF8" "10^As=1.57");
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST_F(SlabScreenTest, RibbedSlabReadsStirrupsByRibLayoutAndTheToppingCode) {
    D& d = dmx[4];
    Set(d, D::StirrupDiameterX, 6, D::StirrupSpacingX, 20);
    Set(d, D::StirrupDiameterY, 8, D::StirrupSpacingY, 25);
    Set(d, D::WebBarCount, 2, D::WebBarDiameter, 10);
    d.Set(D::TransferByte3, std::uint8_t{8});
    d.Set(D::TransferValue, std::int16_t{30});
    struct Case {
        int layout, topping;
        float stirrupD, stirrupS, tempD;
        int mesh;
    } cases[] = {{1, 8620, 6, 20, 8, 620}, {2, 10, 8, 25, 10, 0}};
    for (const Case& c : cases) {
        model::Model.FloorTable[4].V5 = static_cast<std::int16_t>(c.layout);
        d.Set(D::TopBarCode, static_cast<std::int16_t>(c.topping));
        d.Set(D::TopBarSpacing, std::int16_t{25});
        Write();
        Open(4);
        const SlabEditState& s = SlabEdit;
        EXPECT_EQ(s.RibbedSlab, 1);
        EXPECT_EQ(s.RibLayout, c.layout);
        EXPECT_EQ(s.Stirrups.Diameter, c.stirrupD) << c.layout;
        EXPECT_EQ(s.Stirrups.Spacing, c.stirrupS) << c.layout;
        EXPECT_EQ(s.TemperatureBars.Diameter, c.tempD) << c.topping;
        EXPECT_EQ(s.TemperatureMesh, c.mesh) << c.topping;
        EXPECT_EQ(s.RibWebBars.Spacing, 2);
        EXPECT_EQ(s.RibWebBars.Diameter, 10);
        EXPECT_EQ(s.WallTieBars.Diameter, 8);
        EXPECT_EQ(s.WallTieBars.Spacing, 30);
        // The additional groups of a ribbed slab count per rib.
        EXPECT_EQ(s.XLeftAdd.Ribbed, 1);
    }
}

TEST_F(SlabScreenTest, EdgeCodesRelabelAndCopyTheAdditionalRows) {
    flo[1].Set(F::SupportCodeX, std::uint8_t{3});
    flo[1].Set(F::SupportCodeY, std::uint8_t{4});
    Write();
    Open(1);
    const SlabEditState& s = SlabEdit;
    EXPECT_EQ(s.SlabRowLabels[1], "Right add.:");
    EXPECT_EQ(s.SlabRowLabels[7], "Right add.:");
    EXPECT_EQ(s.SlabRowLabels[10], "left add. :");
    EXPECT_EQ(s.SlabRowLabels[16], "left add. :");
    // X: both supports show the right group; Y: both the left group.
    EXPECT_EQ(s.XLeftAdd.Diameter, 8);
    EXPECT_EQ(s.XLeftAdd.Spacing, 25);
    EXPECT_FLOAT_EQ(s.XLeftAddArea, s.XRightAddArea);
    EXPECT_EQ(SlabRowText(1).substr(0, 11), "Right add.:");
    EXPECT_NE(SlabRowText(1).find("\xF8" "8/25"), std::string::npos);
    // The menus follow: row 1 serves the X-right group.
    const SlabRowMenu m = SlabMenuOf(1, EditorMenu{});
    EXPECT_EQ(m.Menu.Title, "X-ASSIGN RHT ADD.");
    EditorChoices c = SlabBarChoices(m.Menu, 0, 1);
    std::string note;
    ASSERT_TRUE(ApplySlabChoice(1, 3, c, note));  // larger diameter
    EXPECT_EQ(SlabEdit.XRightAdd.Diameter, 10);
    // Y edge code 4: row 16 changes the Y-left group.
    const SlabRowMenu y = SlabMenuOf(16, EditorMenu{});
    EXPECT_EQ(y.Menu.Title, "Y-ASSIGN LFT ADD. BAR ");
    c = SlabBarChoices(y.Menu, 0, 1);
    ASSERT_TRUE(ApplySlabChoice(16, 4, c, note));  // larger spacing
    EXPECT_EQ(SlabEdit.YLeftAdd.Spacing, 26);
}

TEST_F(SlabScreenTest, MeshGroupsCountTheirWiresAndRaiseTheirNeed) {
    SlabDesign.Options.MeshSteelClass = 4;
    Set(dmx[1], D::XStraightCode, 2080, D::XStraightSpacing, 15);  // two 8 mm wires at 15 cm
    Set(dmx[1], D::YStraightCode, 1080, D::YStraightSpacing, 15);
    Write();
    Open(1);
    const SlabEditState& s = SlabEdit;
    EXPECT_EQ(s.XStraight.MeshWires, 2);
    EXPECT_EQ(s.XStraight.Diameter, 8);
    EXPECT_NEAR(s.XStraightArea, 2 * 64 / 127.3 * 100 / 15, 1e-4);
    EXPECT_NEAR(s.YStraightArea, 64 / 127.3 * 100 / 15, 1e-4);
    EXPECT_FLOAT_EQ(s.MeshSteelFactor, 4200.0f / 5000.0f);
    EXPECT_FLOAT_EQ(s.XSpanNeed, 3.0f * s.MeshSteelFactor);
    EXPECT_FLOAT_EQ(s.XLeftNeed, 3.0f);  // plain bars: the need as stored
    EXPECT_NE(SlabRowText(4).find("\xF8" "8d/15"), std::string::npos);
    EXPECT_EQ(SlabRowText(13).find("d/"), std::string::npos);  // row 13 never shows "d"
    // A group without spacing has no area.
    SlabEdit.XBent.Spacing = 0;
    ComputeSlabAreas();
    EXPECT_EQ(SlabEdit.XBentArea, 0);
}

TEST_F(SlabScreenTest, AStraightMeshTheLibraryLacksTurnsToBarsWhenItsRowIsPicked) {
    SlabDesign.Options.MeshInUse = 1;
    Set(dmx[1], D::XStraightCode, 1080, D::XStraightSpacing, 15);
    Set(dmx[1], D::YStraightCode, 1080, D::YStraightSpacing, 15);
    Write();
    Open(1);
    SlabMenuOf(4, EditorMenu{});
    EXPECT_EQ(SlabEdit.XStraight.MeshWires, -1);
    EXPECT_EQ(SlabEdit.YStraight.MeshWires, -1);
    // With the mesh in the library it stays a mesh and the menu names it.
    Open(1);
    common::MeshEntry& e = common::RebarRules.MeshLibrary[1];
    e.MeshName = "Q257";
    e.BarsPerPlace1 = e.BarsPerPlace2 = 1;
    e.MeshDiameter1 = e.MeshDiameter2 = 8;
    e.MeshSpacing1 = e.MeshSpacing2 = 150;
    e.MeshUsable = 1;
    common::RebarRules.MeshCount = 1;
    model::BarLibraries.MeshLibrary[1].MeshName = "Q257";
    model::BarLibraries.MeshCount = 1;
    const SlabRowMenu m = SlabMenuOf(13, EditorMenu{});
    EXPECT_EQ(m.MeshName, "<Q257>");
    EXPECT_EQ(SlabEdit.XStraight.MeshWires, 1);
}

TEST_F(SlabScreenTest, CandidatesStayWithinTheirLimits) {
    Open(1);
    struct Case {
        float d, s, maxSpacing;
        int perRib, step;
        float d1, d3, s1, s3;
    } cases[] = {
        {8, 20, 36, 0, 1, 6, 10, 19, 21},
        {6, 0, 36, 0, 1, 0, 8, 0, 1},        // the first diameter: none smaller; spacing not below 0
        {16, 36, 36, 0, 1, 14, 16, 35, 36},  // the last diameter; the largest spacing holds
        {9, 20, 36, 0, 1, 0, 8, 19, 21},     // not in the table: as the first row
        {0, 20, 36, 0, 1, 0, 6, 19, 21},     // no diameter: the first one offered
        {12, 36, 36, 1, 1, 10, 14, 35, 37},  // per rib: a count, no cap
        {10, 2, 36, 1, 2, 8, 12, 0, 4},      // the web bars step by two
    };
    for (const Case& c : cases) {
        EditorMenu m;
        m.Diameter = c.d;
        m.Count = c.s;
        m.MaxSpacing = c.maxSpacing;
        const EditorChoices ch = SlabBarChoices(m, c.perRib, c.step);
        EXPECT_EQ(ch.Diameters[1], c.d1) << c.d << "/" << c.s;
        EXPECT_EQ(ch.Diameters[3], c.d3) << c.d << "/" << c.s;
        EXPECT_EQ(ch.Counts[1], c.s1) << c.d << "/" << c.s;
        EXPECT_EQ(ch.Counts[3], c.s3) << c.d << "/" << c.s;
    }
}

TEST_F(SlabScreenTest, ChoicesChangeTheRowsGroup) {
    Open(1);
    std::string note;
    // X bent spacing smaller: the X straight spacing follows on a plain slab.
    EditorChoices c = SlabBarChoices(SlabMenuOf(2, EditorMenu{}).Menu, 0, 1);
    ASSERT_TRUE(ApplySlabChoice(2, 2, c, note));
    EXPECT_EQ(SlabEdit.XBent.Spacing, 19);
    EXPECT_EQ(SlabEdit.XStraight.Spacing, 19);
    // Y straight larger diameter: the bent bars keep theirs, the spacing stays shared.
    c = SlabBarChoices(SlabMenuOf(13, EditorMenu{}).Menu, 0, 1);
    ASSERT_TRUE(ApplySlabChoice(13, 3, c, note));
    EXPECT_EQ(SlabEdit.YStraight.Diameter, 10);
    EXPECT_EQ(SlabEdit.YBent.Diameter, 8);
    // The shared X-left group changes nothing and names its slab.
    const SlabBarGroup before = SlabEdit.XLeftAdd;
    c = SlabBarChoices(SlabMenuOf(1, EditorMenu{}).Menu, 0, 1);
    EXPECT_FALSE(ApplySlabChoice(1, 3, c, note));
    EXPECT_EQ(note, "S 12 Slab");
    EXPECT_EQ(SlabEdit.XLeftAdd.Diameter, before.Diameter);
    // A neighbour row: the note only.
    EXPECT_FALSE(ApplySlabChoice(3, 1, c, note));
    EXPECT_EQ(note, "S 12 Slab");
    EXPECT_FALSE(ApplySlabChoice(18, 1, c, note));
    EXPECT_TRUE(note.empty());
}

TEST_F(SlabScreenTest, RibWebBarsStepByTwoAndStraightChoicesDropTheMesh) {
    Set(dmx[4], D::WebBarCount, 4, D::WebBarDiameter, 10);
    Set(dmx[4], D::XStraightCode, 1080, D::XStraightSpacing, 2);
    Write();
    Open(4);
    std::string note;
    struct Case {
        int cell;
        float count, diameter;
    } cases[] = {{1, 2, 10}, {2, 4, 8}, {3, 6, 10}, {4, 4, 12}};
    for (const Case& k : cases) {
        SlabEdit.RibWebBars.Spacing = 4;
        SlabEdit.RibWebBars.Diameter = 10;
        EditorChoices c = SlabBarChoices(SlabMenuOf(22, EditorMenu{}).Menu, 1, 2);
        ASSERT_TRUE(ApplySlabChoice(22, k.cell, c, note));
        EXPECT_EQ(SlabEdit.RibWebBars.Spacing, k.count) << k.cell;
        EXPECT_EQ(SlabEdit.RibWebBars.Diameter, k.diameter) << k.cell;
    }
    // Per rib on the straight row: cell 3 is one bar more; the mesh wires go.
    SlabEdit.XStraight.MeshWires = 1;
    SlabEdit.YStraight.MeshWires = 1;
    EditorChoices c = SlabBarChoices(SlabMenuOf(4, EditorMenu{}).Menu, 1, 1);
    ASSERT_TRUE(ApplySlabChoice(4, 3, c, note));
    EXPECT_EQ(SlabEdit.XStraight.Spacing, 3);
    EXPECT_EQ(SlabEdit.XStraight.Diameter, 8);
    EXPECT_EQ(SlabEdit.XStraight.MeshWires, -1);
    EXPECT_EQ(SlabEdit.YStraight.MeshWires, -1);
}

TEST_F(SlabScreenTest, ApplyWritesTheBarFieldsAndTheCheckValues) {
    const std::string before = Bytes(Dmx());
    Open(1);
    std::string note;
    EditorChoices c = SlabBarChoices(SlabMenuOf(4, EditorMenu{}).Menu, 0, 1);
    ASSERT_TRUE(ApplySlabChoice(4, 3, c, note));  // X straight ø10/20
    c = SlabBarChoices(SlabMenuOf(15, EditorMenu{}).Menu, 0, 1);
    ASSERT_TRUE(ApplySlabChoice(15, 3, c, note));  // Y montage from nothing: the first diameter, ø6/0
    c = SlabBarChoices(SlabMenuOf(15, EditorMenu{}).Menu, 0, 1);
    ASSERT_TRUE(ApplySlabChoice(15, 4, c, note));  // then a larger spacing: ø6/1
    std::int32_t result = 1;
    SaveSlabBars(result);
    ASSERT_EQ(result, 0);
    const D r = Record(1);
    const float fc = common::ConcreteStrength(3);
    const float fd = fc / common::MaterialFactor(1);
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(k)), fd) << k;
    EXPECT_EQ(r.Get(D::XStraightCode), 10);
    EXPECT_EQ(r.Get(D::YMountDiameter), 6);
    EXPECT_EQ(r.Get(D::YMountSpacing), 1);
    // The X-left group belongs to slab 2 and is not written into slab 1.
    EXPECT_EQ(r.Get(D::XLeftAddCode), 0);
    // Golden set of changed bytes (reviewed): the six check values, the X
    // straight code's low byte, the Y montage pair; nothing in any other record.
    std::set<std::string> expected;
    for (int i = 72; i < 96; ++i) expected.insert("1:" + std::to_string(i));
    std::set<std::string> got = ChangedBytes(before, Bytes(Dmx()));
    for (const char* f : {"1:96", "1:144", "1:146"}) {
        EXPECT_TRUE(got.count(f)) << f;
        got.erase(f);
    }
    // Check values: every byte may differ, none outside them.
    for (const std::string& g : got) EXPECT_TRUE(expected.count(g)) << g;
    EXPECT_EQ(Bytes(Dmx()).size(), before.size());
}

TEST_F(SlabScreenTest, RefusedAppliesKeepTheBarsAsStored) {
    // A section short of its need (X straight ø6 at 20: span 1.41 + 2.51 < 4.0):
    // the six check values are written, fc for the X span and fd for the
    // others; every bar field keeps what was stored.
    const auto onlyChecksMoved = [&](const std::string& was, int shortSection) {
        // The apply has set the slab's materials: fc and fd as it took them.
        const float fc = common::ConcreteStrength(3);
        const float fd = fc / common::MaterialFactor(1);
        ASSERT_NE(fc, fd);
        for (const std::string& g : ChangedBytes(was, Bytes(Dmx()))) {
            const int offset = std::stoi(g.substr(g.find(':') + 1));
            EXPECT_TRUE(g.rfind("1:", 0) == 0 && offset >= 72 && offset < 96) << g;
        }
        const D r = Record(1);
        for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(k)), k == shortSection ? fc : fd) << k;
    };
    dmx[1].Set(D::AsxSpan, 4.0f);
    Write();
    std::string before = Bytes(Dmx());
    Open(1);
    SlabEdit.XStraight.Diameter = 6;
    std::int32_t result = 0;
    SaveSlabBars(result);
    EXPECT_EQ(result, 1);
    onlyChecksMoved(before, 3);
    EXPECT_EQ(Record(1).Get(D::XStraightCode), dmx[1].Get(D::XStraightCode));
    // A stored check value above the concrete strength.
    dmx[1].Set(D::AsxSpan, 3.0f);
    dmx[1].Set(D::SectionCheck(5), 260.0f);
    Write();
    before = Bytes(Dmx());
    Open(1);
    result = 0;
    SaveSlabBars(result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Bytes(Dmx()), before);
    // Between 0.995 of the need and the need: still short for the apply.
    dmx[1].Set(D::SectionCheck(5), 40.0f);
    dmx[1].Set(D::AsxSpan, 5.0f);
    Write();
    before = Bytes(Dmx());
    Open(1);
    SlabEdit.XStraight.Diameter = 8;
    SlabEdit.XStraight.Spacing = 20;
    SlabEdit.XBent.Spacing = 20;
    ComputeSlabAreas();
    const float provided = SlabEdit.XBentArea + SlabEdit.XStraightArea;  // 5.027
    dmx[1].Set(D::AsxSpan, provided / 0.997f);
    Write();
    before = Bytes(Dmx());
    Open(1);
    result = 0;
    SaveSlabBars(result);
    EXPECT_EQ(result, 1);
    onlyChecksMoved(before, 3);
}

TEST_F(SlabScreenTest, DomeChecksItsTwoSpanSectionsOnly) {
    model::Model.FloorTable[1].V5 = 3;
    dmx[1].Set(D::AsxLeft, 99.0f);  // a support need a dome does not check
    dmx[1].Set(D::AsxSpan, 2.0f);   // the straight bars alone (ø8/20: 2.51) suffice
    dmx[1].Set(D::AsySpan, 2.0f);
    Write();
    Open(1);
    std::int32_t result = 1;
    SaveSlabBars(result);
    ASSERT_EQ(result, 0);
    const D r = Record(1);
    const float fd = common::ConcreteStrength(3) / common::MaterialFactor(1);
    EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(1)), fd);
    EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(4)), fd);
    for (int k : {2, 3, 5, 6}) EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(k)), 40.0f) << k;
}

TEST_F(SlabScreenTest, RibbedApplyWritesTheRibFieldsAndClearsEmptiedTransferFlags) {
    D& d = dmx[4];
    for (model::R32 f : {D::AsxLeft, D::AsxRight, D::AsxSpan, D::AsyLeft, D::AsyRight, D::AsySpan}) d.Set(f, 0.0f);
    Set(d, D::XLeftAddCode, 10, D::XLeftAddSpacing, 1);
    Set(d, D::XRightAddCode, 10, D::XRightAddSpacing, 1);
    d.Set(D::TransferFlags, std::uint8_t{0x10 | 0x04});
    d.Set(D::TransferByte2, std::uint8_t{1});
    d.Set(D::TransferByte3, std::uint8_t{8});
    d.Set(D::TransferValue, std::int16_t{30});
    Write();
    Open(4);
    SlabEditState& s = SlabEdit;
    s.XLeftAdd.Diameter = 0;  // emptied: its transfer flag goes
    s.TemperatureBars = {8, 25};
    s.TemperatureMesh = 5;
    s.WallTieBars.Spacing = 0;  // no ties: the tie byte goes
    s.RibWebBars = {12, 2};
    s.Stirrups = {8, 20};
    std::int32_t result = 1;
    SaveSlabBars(result);
    ASSERT_EQ(result, 0);
    const D r = Record(4);
    EXPECT_EQ(r.Get(D::XLeftAddCode), 0);
    EXPECT_EQ(r.Get(D::TransferFlags), 0x04);
    EXPECT_EQ(r.Get(D::TopBarCode), 8005);
    EXPECT_EQ(r.Get(D::TopBarSpacing), 25);
    EXPECT_EQ(r.Get(D::TransferByte2), 0);
    EXPECT_EQ(r.Get(D::TransferValue), 0);
    EXPECT_EQ(r.Get(D::WebBarDiameter), 12);
    EXPECT_EQ(r.Get(D::WebBarCount), 2);
    EXPECT_EQ(r.Get(D::StirrupDiameterX), 8);
    EXPECT_EQ(r.Get(D::StirrupSpacingX), 20);
    // Packed fields: the tie spacing at 167-168 and the web bars right after it.
    const std::string bytes = Bytes(Dmx()).substr(3 * D::Size, D::Size);
    EXPECT_EQ(static_cast<unsigned char>(bytes[169]), 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[171]), 12);
}

TEST_F(SlabScreenTest, PlainApplyKeepsTheLayoutCodesInLineWithTheBars) {
    Open(1);
    // Slab 1 stores layout 1 in X and Y; remove every bent and additional bar of X.
    dmx[1].Set(D::AsxLeft, 0.0f);
    dmx[1].Set(D::AsxRight, 0.0f);
    dmx[1].Set(D::XLeftAddCode, std::int16_t{0});
    Write();
    Open(1);
    SlabEdit.XBent = {};
    SlabEdit.XRightAdd = {};
    SlabEdit.XLeftAdd = {};
    SlabEdit.XLeftAddShared = 0;
    SlabEdit.XStraight.Diameter = 12;
    std::int32_t result = 1;
    SaveSlabBars(result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Record(1).Get(D::XMeshIndex), 2);
    EXPECT_EQ(Record(1).Get(D::YMeshIndex), 1);
}

TEST_F(SlabScreenTest, ScreenOpensWithCaptionRowsAndFirstMenu) {
    ShowEditWindow(-1);
    struct Case {
        int slab, kind;
        const char* caption;
        int selected, panelItems;
    } cases[] = {
        {1, 0, "S11 MODIFY SLAB REINFORCEMENT", 4, 18},
        {1, 3, "S11 MODIFY SLAB REINFORCEMENT MODIFY DOME REINFORCEMENT", 4, 18},
        {4, 1, "S14 MODIFY RIBBED REINFORCEMENT", 4, 20},
        {4, 2, "S14 MODIFY RIBBED REINFORCEMENT", 13, 20},
    };
    for (const Case& c : cases) {
        model::Model.FloorTable[c.slab].V5 = static_cast<std::int16_t>(c.kind);
        ModifySlab(c.slab);
        EXPECT_EQ(EditWindow().Caption(), c.caption);
        EXPECT_EQ(RebarScreen.SelectedGroupItem, c.selected) << c.caption;
        EXPECT_EQ(RebarScreen.PanelItemCount, c.panelItems) << c.caption;
        EXPECT_GT(RebarScreen.RebarItemCount, c.panelItems) << c.caption;
        EXPECT_EQ(RebarScreen.ToolListActive, -1);
        EXPECT_EQ(EditWindow().Xspace1.Visible(), SlabEdit.RibbedSlab == 0) << c.caption;
        // Apply and cancel stand right of the choice panel.
        EXPECT_EQ(std::lround(gui::TwipsToPixels(EditWindow().Command[0].Left())), 770);
        EXPECT_EQ(std::lround(gui::TwipsToPixels(EditWindow().Command[0].Top())), 20);
        EXPECT_EQ(std::lround(gui::TwipsToPixels(EditWindow().Command[1].Top())), 60);
    }
    // The slider offers the row's spacings from 10 up to its largest (3h = 36 for the X straight bars with bent bars).
    model::Model.FloorTable[1].V5 = 0;
    ModifySlab(1);
    EXPECT_EQ(EditWindow().Xspace1.Min(), 10);
    EXPECT_EQ(EditWindow().Xspace1.Max(), 36);
    EXPECT_EQ(EditWindow().Xspace1.Value(), 20);
    // A dome keeps only its two span rows within reach.
    model::Model.FloorTable[1].V5 = 3;
    ModifySlab(1);
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(RebarScreen.RebarItemList[k].Left < MainState.ScreenWidthPx, k == 4 || k == 13) << k;
    EXPECT_EQ(RebarScreen.ChoiceTitle, "HORIZONTAL REBAR");
}

TEST_F(SlabScreenTest, MeshListPicksLayMeshesOnTheSelectedRow) {
    SlabDesign.Options.MeshInUse = 1;
    auto add = [](int row, const char* name, float d1, float s1, float d2, float s2, int usable) {
        model::MeshEntry& m = model::BarLibraries.MeshLibrary[row];
        m.MeshName = name;
        m.MeshDiameter1 = d1, m.MeshSpacing1 = s1, m.BarsPerPlace1 = 1;
        m.MeshDiameter2 = d2, m.MeshSpacing2 = s2, m.BarsPerPlace2 = 1;
        m.MeshUsable = static_cast<std::int16_t>(usable);
        common::MeshEntry& c = common::RebarRules.MeshLibrary[row];
        c.MeshName = name;
        c.MeshDiameter1 = d1, c.MeshSpacing1 = s1, c.BarsPerPlace1 = 1;
        c.MeshDiameter2 = d2, c.MeshSpacing2 = s2, c.BarsPerPlace2 = 1;
        c.MeshUsable = static_cast<std::int16_t>(usable);
    };
    add(1, "Q131", 5, 150, 5, 150, 0);  // not offered
    add(2, "Q221", 6.5f, 150, 6.5f, 150, 1);
    add(3, "R188", 6, 150, 5, 250, 1);
    model::BarLibraries.MeshCount = common::RebarRules.MeshCount = 3;
    ShowEditWindow(-1);
    ModifySlab(1);
    RebarEditWindow& w = EditWindow();
    ASSERT_EQ(w.List1.ListCount(), 2);
    EXPECT_EQ(w.List1.List(0).substr(0, 4), "Q221");
    EXPECT_TRUE(w.List1.Visible());
    EXPECT_EQ(std::lround(gui::TwipsToPixels(w.List1.Left())), 550);
    // Row 4 picked; the list's R188 lays its wires on X and Y straight, the bent bars go.
    RebarScreen.SelectedGroupItem = 4;
    AssignSlabBars();
    EditWindowListClick(1);
    EXPECT_EQ(SlabEdit.XStraight.Diameter, 6);
    EXPECT_EQ(SlabEdit.XStraight.Spacing, 15);
    EXPECT_EQ(SlabEdit.XStraight.MeshWires, 1);
    EXPECT_EQ(SlabEdit.YStraight.Diameter, 5);
    EXPECT_EQ(SlabEdit.XBent.Spacing, 0);
    EXPECT_EQ(SlabEdit.MeshNameText, "<R188>");
    EXPECT_EQ(w.List1.ListIndex(), 1);
    // The mesh is written as packed codes of one wire.
    std::int32_t result = 1;
    SlabEdit.Design.Set(D::AsxSpan, 0.0f);
    dmx[1].Set(D::AsxSpan, 0.0f);
    dmx[1].Set(D::AsySpan, 0.0f);
    dmx[1].Set(D::AsxLeft, 0.0f);
    dmx[1].Set(D::AsxRight, 0.0f);
    dmx[1].Set(D::AsyLeft, 0.0f);
    dmx[1].Set(D::AsyRight, 0.0f);
    rt::Put(model::SlabDesignFileNo, 1, dmx[1]);
    SlabEdit.Design = dmx[1];
    SaveSlabBars(result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Record(1).Get(D::XStraightCode), 1060);
    EXPECT_EQ(Record(1).Get(D::YStraightCode), 1050);
    EXPECT_EQ(Record(1).Get(D::XBentSpacing), 0);
    // A pick on the shared X-left row leaves it and names slab 2.
    RebarScreen.SelectedGroupItem = 1;
    AssignSlabBars();
    EditWindowListClick(0);
    EXPECT_EQ(SlabEdit.XLeftAdd.Diameter, 10);
    EXPECT_EQ(RebarScreen.ChoiceNote, "S 12 Slab");
    // Reopened, the list keeps its rows and moves right for a ribbed slab.
    ModifySlab(4);
    EXPECT_EQ(w.List1.ListCount(), 2);
    EXPECT_EQ(std::lround(gui::TwipsToPixels(w.List1.Left())), 850);
}

// The neighbour rows 3, 9, 12 and 18 with slab 2 across each support in
// turn. Slab 2's bent bars ø8 have no spacing, so its montage ø6/25 shows
// with its whole share 36/127.3 x 100/25 = 1.131; with bent bars at 20 those
// show, with bent and montage shares 64/127.3 x 5 + 1.131 = 3.645. A ribbed
// neighbour of a ribbed slab shows its bent bars per rib: slab 3's one ø12,
// 144/127.3 = 1.131.
TEST_F(SlabScreenTest, NeighbourRowsShowTheMontageOfANeighbourWithoutBentBars) {
    const struct {
        int side, row, bentSpacing;
        const char* text;
    } cases[] = {
        {1, 3, 0, "next bent.:\xF8" "6/25^As=  1.13"},  {2, 9, 0, "next bent.:\xF8" "6/25^As=  1.13"},
        {3, 12, 0, "next bent.:\xF8" "6/25^As=  1.13"}, {4, 18, 0, "next bent.:\xF8" "6/25^As=  1.13"},
        {1, 3, 20, "next bent.:\xF8" "8/20^As=  3.64"}, {4, 18, 20, "next bent.:\xF8" "8/20^As=  3.64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        for (int k = 1; k <= 4; ++k) flo[1].Set(F::EdgeNeighbourSlab(k), static_cast<std::int16_t>(k == c.side ? 2 : 0));
        Set(dmx[2], D::XBentDiameter, 8, D::XBentSpacing, c.bentSpacing);
        Set(dmx[2], D::YBentDiameter, 8, D::YBentSpacing, c.bentSpacing);
        Set(dmx[2], D::XMountDiameter, 6, D::XMountSpacing, 25);
        Set(dmx[2], D::YMountDiameter, 6, D::YMountSpacing, 25);
        Write();
        Open(1);
        EXPECT_EQ(SlabRowText(c.row), c.text);
    }
    flo[4].Set(F::EdgeNeighbourSlab(4), std::int16_t{3});
    Write();
    Open(4);
    EXPECT_EQ(SlabRowText(18), "next bent.:1\xF8" "12^As=  1.13");
}

// The stirrup and temperature rows of the ribbed slab 4. Stirrups ø6/20:
// 36/127.3 x 100/20 = 1.414 against the least rib steel 30 x 11.657 x 10 /
// 3652.2 = 0.958 (no rib shear). Temperature bars ø8/20: 64/127.3 x 5 =
// 2.514. A temperature diameter that is not whole (6.4) prints whole, its
// area stays that of 6.4: 40.96/127.3 x 5 = 1.609.
TEST_F(SlabScreenTest, StirrupAndTemperatureRowsPrintTheirAreasWithTwoDecimals) {
    common::Materials.SteelMaterialFactor = 1.15f;
    common::Materials.CurrentConcreteFactor = 1.5f;
    Set(dmx[4], D::StirrupDiameterX, 6, D::StirrupSpacingX, 20);
    Set(dmx[4], D::TopBarCode, 8, D::TopBarSpacing, 20);
    Write();
    Open(4);
    EXPECT_EQ(SlabRowText(19), "Stirrup :\xF8" "6/20^As=1.41 > 0.96");
    EXPECT_EQ(SlabRowText(20), "Tempara.:\xF8" "8/20^As=2.51");
    SlabEdit.TemperatureBars.Diameter = 6.4f;
    ComputeSlabAreas();
    EXPECT_EQ(SlabRowText(20), "Tempara.:\xF8" "6/20^As=1.61");
}

// The notes the panel writes on tool2: the rib direction at (220, 212) and
// the topping mesh below the span box, in dark blue, and the shear-wall
// transfer groups in the order Y left, X right, Y right, X left, in green,
// at (20, 250) on a slab ribbed in X, else at (20, 287). The topping mesh:
// one 6 mm wire every 150 mm, RoundEven(500/150) = 3 wires over the 50 cm
// rib spacing, 3 x 36/127.3 = 0.848, "0.85"; the X line stands at 3, the Y
// line at 3 when the ribs run in Y, so the note is at 3 + 105 either way.
TEST_F(SlabScreenTest, PanelNotesNameTheRibsTheToppingMeshAndTheTransferBars) {
    model::MeshEntry& m = model::BarLibraries.MeshLibrary[2];
    m.MeshDiameter2 = 6, m.MeshSpacing2 = 150, m.BarsPerPlace2 = 1;
    model::BarLibraries.MeshCount = 2;
    const gui::Color blue = gui::RGB(0, 0, 128), green = gui::RGB(0, 128, 0);
    struct Note {
        std::string text;
        double x, y;
        gui::Color colour;
    };
    const struct {
        int slab, layout, flags;
        std::vector<Note> notes;
    } cases[] = {
        {4, 1, 0x14,
         {{"X dir. RIBBED", 220, 212, blue},
          {"As=0.85 Gridbar", 197, 108, blue},
          {"X dir. right add, X dir. left add, are Sherwall transfer rebar", 20, 250, green}}},
        {4, 2, 0x0A,
         {{"Y dir. RIBBED", 220, 212, blue},
          {"As=0.85 Gridbar", 197, 108, blue},
          {"Y dir. left add, Y dir. right add, are Sherwall transfer rebar", 20, 287, green}}},
        {1, 0, 0x1E,
         {{"Y dir. left add, X dir. right add, Y dir. right add, X dir. left add, are Sherwall transfer rebar", 20,
           287, green}}},
        {1, 0, 0, {}},
    };
    ShowEditWindow(-1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout * 100 + c.flags);
        model::Model.FloorTable[4].V5 = static_cast<std::int16_t>(c.layout);
        model::Model.FloorTable[4].V13 = 530;
        dmx[c.slab].Set(D::YMeshIndex, std::int16_t{2});
        dmx[c.slab].Set(D::XMeshIndex, std::int16_t{2});
        dmx[c.slab].Set(D::TransferFlags, static_cast<std::uint8_t>(c.flags));
        Write();
        ModifySlab(c.slab);
        gui::DrawRecorder rec;
        EditWindow().Surface().AttachRecorder(&rec);
        DrawSlabRebarPanel();
        EditWindow().Surface().AttachRecorder(nullptr);
        // The notes are the texts drawn outside the boxes' rows.
        std::vector<gui::DrawRecord> notes;
        for (const gui::DrawRecord& t : rec.OfKind(gui::DrawKind::Text))
            if (t.text.find("RIBBED") != std::string::npos || t.text.find("Gridbar") != std::string::npos ||
                t.text.find("transfer") != std::string::npos)
                notes.push_back(t);
        ASSERT_EQ(notes.size(), c.notes.size()) << rec.Dump();
        for (std::size_t k = 0; k < notes.size(); ++k) {
            EXPECT_EQ(notes[k].text, c.notes[k].text);
            EXPECT_EQ(notes[k].coords[0], c.notes[k].x) << notes[k].text;
            EXPECT_EQ(notes[k].coords[1], c.notes[k].y) << notes[k].text;
            EXPECT_EQ(notes[k].colour, c.notes[k].colour) << notes[k].text;
        }
    }
}

// Ribs in Y: the Y boxes take the line of the X boxes (top 3), the X boxes
// go out of sight (top -497); ribs in X send the Y boxes out of sight
// (-350) and leave the X boxes at 3.
TEST_F(SlabScreenTest, RibsInYBringTheYBoxesUpWhereTheXBoxesStand) {
    ShowEditWindow(-1);
    model::Model.FloorTable[4].V5 = 0;
    ModifySlab(4);
    const RebarItem xRow = RebarScreen.RebarItemList[4], yRow = RebarScreen.RebarItemList[13];
    EXPECT_EQ(xRow.Left, yRow.Left);
    EXPECT_GT(yRow.Top, xRow.Top);
    model::Model.FloorTable[4].V5 = 2;
    ModifySlab(4);
    EXPECT_EQ(RebarScreen.RebarItemList[13].Left, xRow.Left);
    EXPECT_EQ(RebarScreen.RebarItemList[13].Top, xRow.Top);
    EXPECT_EQ(RebarScreen.RebarItemList[4].Top, xRow.Top - 500);
    model::Model.FloorTable[4].V5 = 1;
    ModifySlab(4);
    EXPECT_EQ(RebarScreen.RebarItemList[4].Top, xRow.Top);
    EXPECT_EQ(RebarScreen.RebarItemList[13].Top, yRow.Top - 500);
}

TEST_F(SlabScreenTest, ClicksOnTool2ReachTheSlabRows) {
    ShowEditWindow(-1);
    ModifySlab(1);
    // Pick row 2 (X bent) on its box, then the smaller-spacing choice.
    const RebarItem row2 = RebarScreen.RebarItemList[2];
    EditWindowMouseDown((row2.Left + row2.Right) / 2.0, (row2.Top + row2.Bottom) / 2.0);
    EXPECT_EQ(RebarScreen.SelectedGroupItem, 2);
    EXPECT_EQ(RebarScreen.ChoiceTitle, "X-ASSIGN BENT BAR");
    const RebarItem choice = RebarScreen.RebarItemList[RebarScreen.PanelItemCount + 2];
    EditWindowMouseDown((choice.Left + choice.Right) / 2.0, (choice.Top + choice.Bottom) / 2.0);
    EXPECT_EQ(SlabEdit.XBent.Spacing, 19);
    EXPECT_EQ(SlabEdit.XStraight.Spacing, 19);
    EXPECT_EQ(RebarScreen.SelectedGroupItem, 2);
    // The slider sets the spacing of the row.
    EditWindowSliderChange(17);
    EXPECT_EQ(SlabEdit.XBent.Spacing, 17);
    // Discard reads the stored bars again.
    EditWindowDiscard();
    EXPECT_EQ(SlabEdit.XBent.Spacing, 20);
}

}  // namespace
}  // namespace virmon
