// The soil, wall, pile, thermal and wind sections.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/general/storey_loads.h"
#include "dralip/chapters/wall_effect/soil_storey_loads.h"
#include "dralip/engine/print_state.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

// Prints the storey load sections to a temporary file and searches the text for rows that should
// or should not appear. Each test fills the globals its own section needs after SetUp has reset
// them, so a table can be checked both with and without its data. PrintStoreyLoadSections also
// writes results back to shared state, such as the base temperature and the soil load centres, and
// those are read after printing. In the expected rows \xA1 is the table's cell border, one byte
// wide.
class StoreyLoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
        // Set after the reset of Options, which would wipe it. \xB2 is the raised 2 as a single
        // byte, as in the printed file.
        model::Options.StressUnitText = "(kg/cm\xB2)";
        model::LoadUse = model::LoadUseState{};
        common::NumberText = common::NumberTextState{};
        StoreyInputs = StoreyLoadInputs{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputTextFile;
    }
    void TearDown() override { rt::CloseAll(); }

    std::string PrintSections() {
        const std::string path = dir.File("L.PRN");
        rt::Close(OutputFileNumber);
        rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
        PrintStoreyLoadSections();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }
    // Spaces count in this search, so a changed column width fails a check just as a wrong number
    // does. In the literals \x takes in all the hex digits that follow, so a digit or a letter A
    // to F must not stand directly after \xA1.
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    testing_support::TempFolder dir;
};

TEST_F(StoreyLoadsTest, TheReductionTableHasTenStoreysAndEmptyCellsForZero) {
    // Printed before LiveLoadReduction is set, which shows that the table depends on that switch.
    EXPECT_FALSE(Has(PrintSections(), "BEARING PRESSURE REDUCTION"));
    model::Model.LiveLoadReduction = 1;
    model::Model.StoreyCount = 2;
    model::LoadUse.LoadUseValues[1] = 20;
    model::LoadUse.LoadUseValues[2] = 40;
    const std::string prn = PrintSections();
    EXPECT_TRUE(Has(prn, "\xA1Story      \xA1   1 \xA1   2 \xA1   3 \xA1   4 \xA1   5 \xA1   6 \xA1   7 \xA1   8 \xA1   9 \xA1  10 \xA1\r\n")) << prn;
    // The columns run on past StoreyCount = 2, and their values of 0 print as blanks.
    EXPECT_TRUE(Has(prn, "\xA1Reduction %\xA1  20 \xA1  40 \xA1     \xA1     \xA1")) << prn;
}

TEST_F(StoreyLoadsTest, ThermalRowsFromTheBaseTemperature) {
    model::Model.Setting7_2 = 15;
    model::Model.StoreyCount = 3;
    model::Model.StoreyTable[1].V4 = 2;
    model::Model.StoreyTable[2].V4 = 2;
    model::Model.StoreyTable[3].V4 = 1;
    const std::string prn = PrintSections();
    // Readable only after printing, which stores the base in entry 0. The rows add up from it: 25
    // + 2 = 27, then 29, then 30 at storey 3.
    EXPECT_FLOAT_EQ(model::Model.StoreyTable[0].V4, 25);
    EXPECT_TRUE(Has(prn, "\xA1    1  \xA1       2  \xA1      27  \xA1\r\n")) << prn;
    EXPECT_TRUE(Has(prn, "\xA1    3  \xA1       1  \xA1      30  \xA1\r\n"));
    EXPECT_TRUE(Has(prn, "\xA1  Soil \xA1          \xA1       0  \xA1\r\n"));
    // A sum of 0 or below is itself the base.
    model::Model.StoreyTable[1].V4 = -2;
    model::Model.StoreyTable[2].V4 = 0;
    model::Model.StoreyTable[3].V4 = -1;
    // -2 + 0 - 1 = -3, returned unchanged.
    EXPECT_FLOAT_EQ(BaseTemperature(), -3);
}

// The shared storey soil loads: each floor entry of a storey takes its share
// of the storey's thrusts, and entry k the eccentricities given for storey k.
TEST_F(StoreyLoadsTest, SoilLoadsShareOutOverTheFloorEntriesOfAStorey) {
    model::Model.StoreyCount = 2;
    model::Model.SoilLoadsPresent = 1;
    model::Model.SoilLoadDefault = 0;
    // The order is a thrust with its ey, then the other thrust with its ex, as in the printed
    // columns.
    model::Model.SoilLoadTable[1] = {10, 0.5f, 4, 0.25f};
    model::Model.SoilLoadTable[2] = {0, 0.8f, 0, 0.4f};
    // Storey 1 has two floor entries, storey 2 one without thrust.
    common::NumberText.SeismicStoreyCount = 3;
    // The index is the floor entry and the value its storey. Storey 1 appears twice, so each of
    // its entries takes half the thrust.
    common::NumberText.SeismicRowStorey[1] = 1;
    common::NumberText.SeismicRowStorey[2] = 1;
    common::NumberText.SeismicRowStorey[3] = 2;
    std::string prn = PrintSections();
    EXPECT_TRUE(Has(prn, " SOIL STORY LOADS                (t,m)\r\n")) << prn;
    // Entry 1: 10 / 2 = 5 and 4 / 2 = 2, with storey 1's ey 0.5 and ex 0.25.
    EXPECT_TRUE(Has(prn, "\xA1  1 (1)   \xA1     5.00 \xA1    0.50 \xA1     2.00 \xA1    0.25 \xA1\r\n")) << prn;
    // Entry 2, also on storey 1: the same shares, with storey 2's ey 0.8 and ex 0.4.
    EXPECT_TRUE(Has(prn, "\xA1  1 (2)   \xA1     5.00 \xA1    0.80 \xA1     2.00 \xA1    0.40 \xA1\r\n")) << prn;
    // Storey 2 has no thrust, so its entry gets no row, although its eccentricities were used for
    // entry 2.
    EXPECT_FALSE(Has(prn, "\xA1  2 (3)"));
    // Printing also leaves the centres in SoilStoreyLoads, indexed by floor entry.
    EXPECT_FLOAT_EQ(wall_effect::SoilStoreyLoads.SoilLoadCentreY[2], 0.8f);
    // Forces are scaled but lengths are not: 5.00 t becomes 5 x 9.81 = 49.05 kN, and the heading
    // changes its unit too.
    model::Options.ForceUnitFactor = 9.81f;
    prn = PrintSections();
    EXPECT_TRUE(Has(prn, "(kN,m)\r\n"));
    EXPECT_TRUE(Has(prn, "\xA1    49.05 \xA1"));
    // Soil loads only from basement panels: no table.
    model::Model.SoilLoadTable[1] = {};
    // SoilLoadsPresent is still 1; with both storeys' thrusts at 0, the flag alone does not bring
    // the table.
    EXPECT_FALSE(Has(PrintSections(), "SOIL STORY LOADS"));
}

TEST_F(StoreyLoadsTest, WindZonesStopAtTheFirstZeroHeight) {
    // Wind1 is printed as suction and Wind2 as pressure, the reverse of the printed order.
    model::Model.Wind1 = 0.4;
    model::Model.Wind2 = 0.8;
    model::Model.WindX[1] = 12;
    model::Model.WindY[1] = 0.05f;
    model::Model.WindX[2] = 20;
    model::Model.WindY[2] = 0.08f;
    // Zone 3 keeps its height of 0, so the list ends there and zone 4 is left out despite its 30.
    model::Model.WindX[4] = 30;
    const std::string prn = PrintSections();
    EXPECT_TRUE(Has(prn, " WIND LOAD PRESSURE COEFFICIENT   : 0.8\r\n WIND LOAD SUCTION  COEFFICIENT   : 0.4\r\n")) << prn;
    EXPECT_TRUE(Has(prn, "\xA1     1. zone       \xA1   12.00 \xA1    0.05  \xA1 \r\n")) << prn;
    EXPECT_TRUE(Has(prn, "\xA1     2. zone       \xA1   20.00 \xA1"));
    EXPECT_FALSE(Has(prn, "4. zone"));
}

TEST_F(StoreyLoadsTest, WallAndPileTablesOnlyWithTheirData) {
    std::string prn = PrintSections();
    EXPECT_FALSE(Has(prn, "WALL MATERIAL DATA"));
    EXPECT_FALSE(Has(prn, "PILE MATERIAL DATA"));
    // This option turns on the wall table and a nonzero PileCount the pile table; the first print
    // had neither.
    StoreyInputs.MasonryWallOption = 1;
    StoreyInputs.PileCount = 4;
    StoreyInputs.WallMaterials[2] = {};
    StoreyInputs.WallMaterials[2][1] = 30000;
    StoreyInputs.WallMaterials[2][2] = 1.5f;
    StoreyInputs.PileMaterials[5][1] = 250000;
    StoreyInputs.PileMaterials[5][2] = 0.5f;
    model::Options.StressUnitFactor = 0.1f;
    model::Options.StressUnitText = " (N/mm\xB2)";
    prn = PrintSections();
    EXPECT_TRUE(Has(prn, "\xA1     no    \xA1  (N/mm\xB2) \xA1  (N/mm\xB2) \xA1  (N/mm\xB2) \xA1\r\n")) << prn;
    // E with the unit factor; fbd as stored.
    EXPECT_TRUE(Has(prn, "\xA1    B2     \xA1     3000 \xA1    1.50  \xA1")) << prn;
    // 250000 x 0.1 = 25000. Row P5 appears with a PileCount of 4, so the count does not limit the
    // material numbers shown.
    EXPECT_TRUE(Has(prn, "\xA1    P5     \xA1    25000 \xA1    0.50  \xA1\r\n")) << prn;
}

}  // namespace
}  // namespace dralip::test
