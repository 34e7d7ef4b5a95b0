// The lines of a column block of the combined column chapter: the Ck field,
// the rows of the load table, and the reinforcement line, with nothing kept
// from the column before.

#include "dralip/chapters/combined/column_block.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/plan/member_bar_lines.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::combined {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class CompactColumnBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        model::Model = model::ProjectModel{};
        model::Options.ForceUnitFactor = 1;
        model::Options.ForceUnitText = " (t)";
        model::Options.MomentUnitText = " (tm)";
        common::NumberText.MomentUnitFactor = 1;
        common::Materials = common::MaterialState{};
        common::Materials.ConcreteClassStrength[1] = 300;
        common::Materials.SteelClassStrength[3] = 4200;
        common::Materials.CurrentConcreteClass = 1;
        common::Materials.CurrentSteelClass = 3;
        CombinedSettings = CombinedSettingValues{};
        model::Model.ColumnTable[1] = {};
        model::Model.ColumnTable[1].Number = 1001;
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 60;
    }
    // 4 bars of 16 mm a face and mesh entry 2 (Q131: 5 mm, 1 a place, at
    // 150 mm) in the web field, with `webCount` in the web count.
    static VR FourBarsOfSixteenWithMeshQ131(std::int16_t webCount) {
        model::BarLibraries.MeshLibrary[2].MeshName = "Q131      ";
        model::BarLibraries.MeshLibrary[2].MeshDiameter1 = 5;
        model::BarLibraries.MeshLibrary[2].MeshSpacing1 = 150;
        model::BarLibraries.MeshLibrary[2].BarsPerPlace1 = 1;
        VR bars;
        bars.Set(VR::MainBarCount, std::int16_t{4});
        bars.Set(VR::MainBarDiameter, std::int16_t{16});
        bars.Set(VR::WebBarCount, webCount);
        bars.Set(VR::WebBarCode, std::int16_t{10002});
        return bars;
    }
    static std::string Line2(std::int16_t ckMode, const ColumnBlockOptions& o) {
        VM col;
        col.Set(VM::OverBeamSupport, ckMode);
        return ColumnMaterialLine(0, col, o);
    }
};

TEST_F(CompactColumnBlockTest, CkFieldIsClearedForAColumnThatSetsNone) {
    ColumnBlockOptions o;
    o.ColumnOnBeamFactor = 2;
    // Mode 1: half the effect, (2 + 1) / 2 = 1.5, padded to 10 characters.
    EXPECT_EQ(Line2(1, o), "Material:E1   C30   S420" + std::string(31, ' ') + " Ck :1.5  ");
    EXPECT_EQ(Line2(2, o).substr(Line2(2, o).size() - 10), " Ck :2.0  ");
    // A later column without a mode, or with a mode this chapter does not
    // know, shows no Ck: nothing of the column before is kept.
    for (std::int16_t mode : {0, 3, -1}) EXPECT_EQ(Line2(mode, o).substr(Line2(mode, o).size() - 10), std::string(10, ' ')) << mode;
    // Vertical seismic analysis under the SDS codes: Ck = 1, no field.
    o.SdsCode = true;
    o.VerticalSeismicMode = 1;
    EXPECT_EQ(Line2(1, o).substr(Line2(1, o).size() - 10), std::string(10, ' '));
}

TEST_F(CompactColumnBlockTest, LoadTableRows) {
    VM col;
    col.Set(VM::AxialForce, 1, 30.0f);
    struct Case {
        const char* name;
        ColumnBlockOptions o;
        std::vector<std::string> labels;  // block lines 3.. by their first 12 characters
    };
    ColumnBlockOptions plain, modal, soilModal;
    modal.SeismicCode = 6, modal.VerticalSeismicMode = 2, modal.Sds = 0.75;
    soilModal = modal;
    soilModal.SoilLoads = true;
    const Case cases[] = {
        {"plain", plain, {"COMBINATION ", "1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)", "5.(Q+Q+o+Q)", "6.(o+Q+Q+o)",
                          "7.(o+o+Q+Q)", "X-Seismic+%5", "X-Seismic-%5", "Y-Seismic+%5", "Y-Seismic-%5", "X-Wind      ", "Y-Wind      ",
                          "", "", ""}},
        {"modal row on line 16", modal, {"COMBINATION ", "1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)", "5.(Q+Q+o+Q)",
                                         "6.(o+Q+Q+o)", "7.(o+o+Q+Q)", "X-Seismic+%5", "X-Seismic-%5", "Y-Seismic+%5", "Y-Seismic-%5",
                                         "Z-Seismic   ", "Z-Modal     ", "X-Wind      ", "Y-Wind      ", ""}},
        {"soil row leaves the modal row out", soilModal,
         {"COMBINATION ", "1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)", "5.(Q+Q+o+Q)", "6.(o+Q+Q+o)", "7.(o+o+Q+Q)",
          "Soil        ", "X-Seismic+%5", "X-Seismic-%5", "Y-Seismic+%5", "Y-Seismic-%5", "Z-Seismic   ", "X-Wind      ", "Y-Wind      ", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnBlock block;
        block.Add("line 1");
        block.Add("line 2");
        AddColumnLoadTable(block, col, 0, c.o);
        ASSERT_EQ(block.Lines.size(), 2 + c.labels.size());
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(block.Lines[i + 2].Text.substr(0, c.labels[i].size()), c.labels[i]) << "line " << i + 3;
        EXPECT_TRUE(block.Lines[2].Bold);
        // The combination rows: an 11-character label and an 11-character N.
        EXPECT_EQ(block.Lines[3].Text.substr(0, 22), "1.(G+G+G+G)      30.00");
    }
    // The vertical seismic row: 2/3 x 0.75 x 30 t = 15.00.
    ColumnBlock block;
    block.Add("1");
    block.Add("2");
    AddColumnLoadTable(block, col, 0, modal);
    EXPECT_EQ(block.Lines[14].Text.substr(0, 22), "Z-Seismic        15.00");
}

TEST_F(CompactColumnBlockTest, ReinforcementLineAndAreas) {
    VR bars;
    bars.Set(VR::MainBarCount, std::int16_t{4});
    bars.Set(VR::MainBarDiameter, std::int16_t{16});
    bars.Set(VR::WebBarCount, std::int16_t{2});
    bars.Set(VR::WebBarCode, std::int16_t{12});
    bars.Set(VR::TieDiameter, std::int16_t{8});
    bars.Set(VR::TieSpacing, std::int16_t{10});
    bars.Set(VR::TieLegCode, std::int16_t{11});
    const ColumnBars areas = ColumnBarTexts(1, 1, bars);
    // Each bar group's area a single, summed as singles.
    EXPECT_NEAR(areas.SteelArea,
                static_cast<float>(static_cast<float>(2 * 4 * 256 / 127.3) + static_cast<float>(2 * 2 * 144 / 127.3)), 1e-9);
    EXPECT_DOUBLE_EQ(areas.SectionArea, 2400);
    const ColumnBlockOptions o;
    EXPECT_EQ(ColumnReinforcementLine(1, 1, 0, bars, areas, 300, "", o), "REINF  :2×4ø16+2×2ø12 (web)   + 3ø8/10(tie)      ");
    // A wall-type member: no tie count, the spacing in brackets; a second spacing after it.
    bars.Set(VR::TieSpacingConfined, std::int16_t{20});
    EXPECT_EQ(ColumnReinforcementLine(1, 1, 1, bars, areas, 300, "!", o), "REINF  :2×4ø16+2×2ø12 (web)   + ø8/[10]/20(tie)      !");
    // A circle: no count, Ac with 3.14.
    model::Model.ColumnTable[1].SizeX = 50;
    const ColumnBars circle = ColumnBarTexts(1, 2, bars);
    EXPECT_DOUBLE_EQ(circle.SectionArea, 1962.5);
    EXPECT_EQ(circle.Text, "4ø16");
    // Punching stirrups: 1012 and 2060 give 2 x (1 + 6) = 14 of 12 mm at 10 cm.
    bars.Set(VR::ShearAllowOrPunching, 1.0f);
    bars.Set(VR::PunchTieCode, std::int16_t{1012});
    bars.Set(VR::PunchTieZone, std::int16_t{2060});
    EXPECT_EQ(ColumnBarTexts(1, 2, bars).Text, "4ø16, 14ø12/10 (punch stir.)");
}

// A section without area has no ratios: "-" in their places, no division.
TEST_F(CompactColumnBlockTest, ZeroSectionAreaPrintsDashes) {
    ColumnBlock block;
    for (int i = 0; i < 19; ++i) block.Add("");
    VM col;
    VR bars;
    ColumnBars areas;
    areas.SteelArea = 10;
    areas.SectionArea = 0;
    AddColumnDesignRows(block, 1, 1, col, bars, areas, ColumnBlockOptions{});
    ASSERT_EQ(block.Lines.size(), 26u);
    EXPECT_EQ(block.Lines[24].Text.substr(0, 23), "As/Ac       :         -");
    EXPECT_NE(block.Lines[24].Text.find(" äAs/Ac=  -"), std::string::npos);
}

// The checks of the design rows: the size and slenderness warning handed to
// the reinforcement line, and the check warning cut into the side notes.
TEST_F(CompactColumnBlockTest, DesignChecksAndTheirWarnings) {
    column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    column_wall::ColumnWallSettings.SeismicZone = 1;
    model::Options.Value[22][3] = 6;  // SDS code: the axial limit 0.40
    model::Options.StressUnitFactor = 1;
    model::Options.StressUnitText = "(kg/cm²)";
    common::Materials.DesignMethod = 1;
    struct Case {
        const char* name;
        int size;              // square section, cm
        float stressXE;        // X-(G+Q+E) concrete stress
        float betaX;
        std::int16_t flags;    // check flags of the design record
        const char* warning;   // for the reinforcement line
        std::array<const char*, 4> notes;  // notes 1 to 3 and 6
    } cases[] = {
        {"stress at fc exactly", 40, 300, 1, 0, "  !!!! INCREASE SIZE  !!!!", {"", "", "", " äAs/Ac=0.0050 "}},
        {"slender by the magnifier", 40, 100, 10, 0, "ENLARGE SLENDER COLUMN", {"", "", "", " äAs/Ac=0.0050 "}},
        {"both", 40, 301, 12, 0, "  !!!! INCREASE SIZE  !!!!, ENLARGE SLENDER COLUMN", {"", "", "", " äAs/Ac=0.0050 "}},
        // Nd = 1.4 x 100 + 1.6 x 20 = 172, Ne = 50 + 100 + 20 = 170:
        // Nr = max(172 / 0.6, 170 / 0.40) = 425 t; 35 x 35 x 300 = 367.5 t.
        {"ductility area", 35, 100, 1, 0, "", {"Ductility area Check not OK.) ", "   ", "", " äAs/Ac=0.0065 "}},
        // 78 characters: three notes of 30, 30 and 18 (33 above: 30 and 3).
        {"four failed checks", 40, 100, 1, 15, "",
         {"(beam-column connection+Shear ", "safety+Punching+Strong column ", "Check not OK.)    ", " äAs/Ac=0.0050 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(c.size);
        model::Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(c.size);
        VM col;
        col.Set(VM::AxialForce, 1, 100.0f);
        col.Set(VM::AxialForce, 2, 20.0f);
        col.Set(VM::AxialForce, 10, -50.0f);
        VR bars;
        bars.Set(VR::BetaX, c.betaX);
        bars.Set(VR::BetaY, 1.0f);
        bars.Set(VR::CaseConcreteValueX(2), c.stressXE);
        bars.Set(VR::CheckFlags, c.flags);
        ColumnBars areas;
        areas.SectionArea = static_cast<double>(c.size) * c.size;
        areas.SteelArea = 8;
        ColumnBlock block;
        for (int i = 0; i < 19; ++i) block.Add("");
        EXPECT_EQ(AddColumnDesignRows(block, 1, 1, col, bars, areas, ColumnBlockOptions{}), c.warning);
        EXPECT_EQ(block.Notes[1], c.notes[0]);
        EXPECT_EQ(block.Notes[2], c.notes[1]);
        EXPECT_EQ(block.Notes[3], c.notes[2]);
        EXPECT_EQ(block.Notes[6], c.notes[3]);
        ASSERT_EQ(block.Lines.size(), 26u);
        EXPECT_TRUE(block.Lines[19].Bold);
        EXPECT_EQ(block.Lines[19].Text.substr(0, 16), "DESIGN    :     ");
        EXPECT_EQ(block.Lines[25].Text.substr(0, 13), "As     (cm²):");
    }
    // Under ACI 318 the six stresses print as fc, after the size check ran
    // on the design stresses.
    model::Options.Value[22][2] = 3;
    VM col;
    VR bars;
    bars.Set(VR::CaseConcreteValueX(2), 320.0f);
    ColumnBars areas;
    areas.SectionArea = 1600;
    ColumnBlock block;
    EXPECT_EQ(AddColumnDesignRows(block, 1, 1, col, bars, areas, ColumnBlockOptions{}), "  !!!! INCREASE SIZE  !!!!");
    std::string fc = "fc' (kg/cm²):";
    for (int i = 0; i < 6; ++i) fc += "   300.000";
    EXPECT_EQ(block.Lines[4].Text.substr(0, fc.size()), fc);
    model::Options.Value[22][2] = 0;
    model::Options.Value[22][3] = 0;
}

// The side notes of the live-load ratio, the A4 mark and the critical
// wall height, and the steel-section rows.
TEST_F(CompactColumnBlockTest, SideNotesAndSteelSectionRows) {
    model::Options.StressUnitFactor = 1;
    model::Options.StressUnitText = "(kg/cm²)";
    model::Model.ColumnTable[1].OrthogonalFlag = 1;
    VM col;
    col.Set(VM::LiveLoadPermille, std::int16_t{750});
    col.Set(VM::CriticalHeightMark, std::uint8_t{1});
    VR bars;
    ColumnBars areas;
    areas.SectionArea = 2400;
    ColumnBlockOptions o;
    o.LiveLoadReductionCz = 0.5;
    o.LiveLoadReductionOptions = 1;
    ColumnBlock block;
    AddColumnDesignRows(block, 1, 1, col, bars, areas, o);
    EXPECT_EQ(block.Notes[7], " Cqa=0.750 A4ò   Hcrò");
    EXPECT_EQ(block.Lines[6].Text.substr(block.Lines[6].Text.size() - 21), block.Notes[7]);
    // Bit value 1 clear: no Cqa note, the ratio 1.
    o.LiveLoadReductionOptions = 0;
    ColumnBlock second;
    AddColumnDesignRows(second, 1, 1, col, bars, areas, o);
    EXPECT_EQ(second.Notes[7], " A4ò   Hcrò");
    // A steel section (class 7): the allowed stress after the stress row,
    // the fbt row and an empty last row.
    common::Materials.CurrentSteelClass = 7;
    bars.Set(VR::ShearAllowOrPunching, 1400.0f);
    ColumnBlock steel;
    AddColumnDesignRows(steel, 1, 1, col, bars, areas, o);
    ASSERT_EQ(steel.Lines.size(), 7u);
    EXPECT_EQ(steel.Lines[4].Text.substr(0, 4), "Gb  ");
    // fck / 1.15 in five characters.
    EXPECT_NE(steel.Lines[4].Text.find("   Gbd= 260.8(kg/cm²)"), std::string::npos);
    EXPECT_EQ(steel.Lines[5].Text.substr(0, 13), "fbt (kg/cm²):");
    EXPECT_NE(steel.Lines[5].Text.find("                    Ôbd=Ôo+µ·å=1400.(kg/cm²)"), std::string::npos);
    EXPECT_EQ(steel.Lines[6].Text, "");
}

TEST_F(CompactColumnBlockTest, MeshWebOfAPolygonTakesNoPrefixOfTheColumnBefore) {
    VR bars = FourBarsOfSixteenWithMeshQ131(2);
    // A rectangle first: its mesh web with "2×".
    EXPECT_EQ(ColumnBarTexts(1, 1, bars).Text, "2×4ø16+2×ø5/15 (web)   <Q131>");
    // Then a polygon column: its mesh has no "2×"; without the bar file no
    // area is left from a member read before.
    model::Model.ColumnCount = 1;
    MemberBars.OutlineArea = 999;
    const ColumnBars polygon = ColumnBarTexts(2, 3, bars);
    EXPECT_EQ(polygon.Text, "+<Q131>");
    EXPECT_EQ(polygon.SectionArea, 0);
}

// A mesh web counts in As by its own bar count value and first diameter,
// whatever the web count: with nw 0 no web text, but As still takes the mesh.
TEST_F(CompactColumnBlockTest, MeshWebWithoutWebCountStillCountsInTheSteelArea) {
    VR bars = FourBarsOfSixteenWithMeshQ131(0);
    const ColumnBars areas = ColumnBarTexts(1, 1, bars);
    EXPECT_EQ(areas.Text, "2×4ø16");
    // 2 x 4 x 16²/127.3 + 2 x 1 x 5²/127.3 = 16.0880 + 0.3928 = 16.4808 cm²
    // on 40 x 60 = 2400 cm².
    EXPECT_NEAR(areas.SteelArea, 16.4808, 1e-4);
    EXPECT_DOUBLE_EQ(areas.SectionArea, 2400);
    // A plain web with nw 0 adds nothing: 16.0880 cm².
    bars.Set(VR::WebBarCode, std::int16_t{12});
    EXPECT_NEAR(ColumnBarTexts(1, 1, bars).SteelArea, 16.0880, 1e-4);
}

// A steel section (class 8) whose checks take a raised fc: in a
// strengthening design (bit 0 of the option word set, bit 1 clear) a column
// paired with a related column of the project's material (index 0) has fc
// raised to 0.9 times the project concrete's first strength. The line reads
// "Steel Material" when that fc passes 2000, whatever its own class gives.
TEST_F(CompactColumnBlockTest, SteelMaterialFollowsTheRaisedStrengthOfTheChecks) {
    struct Case {
        const char* name;
        std::int32_t riskyRules;   // bit 1 of the option word
        std::int32_t relatedMaterial;
        float projectConcrete;     // first strength of material 0
        double fc;                 // of the checks
        const char* line;
    } cases[] = {
        // max(1800, 0.9 x 2300 = 2070) = 2070 > 2000.
        {"raise passes 2000", 0, 0, 2300, 2070, "Steel Material      "},
        // max(1800, 0.9 x 2200 = 1980) = 1980: not above 2000.
        {"raise stays below 2000", 0, 0, 2200, 1980, "2×4ø16 + 3ø8/10(tie)      "},
        // Bit 1 set (the risky-building rules): no strengthening design, 1800.
        {"no strengthening design", 1, 0, 2300, 1800, "2×4ø16 + 3ø8/10(tie)      "},
        // The related column has a material of its own: 1800.
        {"related column of its own material", 0, 1, 2300, 1800, "2×4ø16 + 3ø8/10(tie)      "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Model.OptionBit1 = 1;
        model::Model.OptionBit2 = c.riskyRules;
        model::Model.ColumnTable[2] = {};
        model::Model.ColumnTable[2].MaterialNumber = c.relatedMaterial;
        common::Materials.ConcreteClassStrength[1] = 1800;
        common::Materials.CurrentSteelClass = 8;
        common::Materials.MaterialTable[0].MaterialConcreteStrength = c.projectConcrete;
        VM col;
        col.Set(VM::LinkedMember, std::int16_t{2});
        EXPECT_DOUBLE_EQ(ColumnCheckStrength(col), c.fc);
        VR bars;
        bars.Set(VR::MainBarCount, std::int16_t{4});
        bars.Set(VR::MainBarDiameter, std::int16_t{16});
        bars.Set(VR::TieDiameter, std::int16_t{8});
        bars.Set(VR::TieSpacing, std::int16_t{10});
        bars.Set(VR::TieLegCode, std::int16_t{11});
        const ColumnBars areas = ColumnBarTexts(1, 1, bars);
        EXPECT_EQ(ColumnReinforcementLine(1, 1, 0, bars, areas, ColumnCheckStrength(col), "", ColumnBlockOptions{}), c.line);
    }
}

}  // namespace
}  // namespace dralip::combined
