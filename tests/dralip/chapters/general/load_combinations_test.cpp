// The factors and load combinations sections: which tables print, the
// combination rows, the thermal headings and the allowable bearing rows.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/load_combinations.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

// Checks the factors and combination sections by printing them to a text file and searching the
// bytes read back. The printing code takes its input from global state, so the fixture first
// resets the model, options, code tables, analysis inputs, language and engine, and the tests then
// change single values. PrintSections runs the chapter code and returns the file's text. A test
// may change a global and print again, since the other settings stay as they were.
class LoadCombinationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
        // These follow the reset of Options, which would wipe them. They come back as the 1.50 and
        // 1.15 of the new members' row.
        model::Options.Value[2][2] = 1.5;
        model::Options.Value[2][3] = 1.15;
        model::CodeTables = model::CodeTableState{};
        AnalysisInputs = AnalysisOptionInputs{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputTextFile;
        // Ultimate strength design is the default here; with 0 neither strength table prints.
        model::Model.DesignMethod = 1;
    }
    // Runs after a failed assertion too, so no file number stays open for the next test.
    void TearDown() override { rt::CloseAll(); }

    // Replaces the combinations from row 1 on. Rows and columns count from 1, so the first value
    // of the first row lands in LoadFactorTable[1][1]. Only the count is reset: cells that a
    // shorter list does not reach keep their earlier values.
    void SetCombinations(std::initializer_list<std::initializer_list<float>> rows) {
        auto& c = model::CodeTables;
        c.CodeRowCount = 0;
        for (const auto& row : rows) {
            ++c.CodeRowCount;
            int k = 1;
            for (float v : row) c.LoadFactorTable[c.CodeRowCount][k++] = v;
        }
    }

    std::string PrintSections() {
        const std::string path = dir.File("C.PRN");
        rt::Close(OutputFileNumber);
        rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
        PrintFactorsAndCombinations();
        // Closed before reading, so that the whole output is in the file.
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    testing_support::TempFolder dir;
};

TEST_F(LoadCombinationsTest, FrameLinesAndCells) {
    EXPECT_EQ(FrameRule(FrameLine::Top, {2, 3}), "\xDA\xC4\xC4\xC2\xC4\xC4\xC4\xBF");
    EXPECT_EQ(FrameRule(FrameLine::Separator, {1}), "\xC3\xC4\xB4");
    EXPECT_EQ(FrameRule(FrameLine::Bottom, {1, 1}), "\xC0\xC4\xC1\xC4\xD9");
    // Both cells are nine characters before the border: 1 + 6 + 2 here and 2 + 6 + 1 below, with
    // the number right-aligned in the middle six. The minus sign takes one of the blanks.
    EXPECT_EQ(CombinationCell(1.4, 1, 2), "   1.40  \xA1");
    EXPECT_EQ(CombinationCell(-1, 2, 1), "   -1.00 \xA1");
}

TEST_F(LoadCombinationsTest, WhichUltimateStrengthTablePrints) {
    struct Case {
        int method, code, existing, retrofit, nonlinear;
        bool aci, factors;
        const char* secondRow;  // "" none
    };
    // Code 3 swaps the material factors for the ACI table. An existing building gets the 1.25 /
    // 1.05 row only with the retrofit flag set and no nonlinear analysis; otherwise its second row
    // is 1.00 / 1.00.
    const Case cases[] = {
        {0, 0, 0, 0, 0, false, false, ""},
        {1, 3, 0, 0, 0, true, false, ""},
        {1, 0, 0, 0, 0, false, true, ""},
        {1, 0, 1, 1, 0, false, true, "\xA1  RESISTANCE PROJECT-EXISTING MEMBERS        \xA1      1.25       \xA1     1.05       \xA1"},
        {1, 0, 1, 0, 0, false, true, "\xA1  PERFORMANCE ANALYSIS ALL MEMBERS           \xA1      1.00       \xA1     1.00       \xA1"},
        {1, 0, 1, 1, 1, false, true, "\xA1  PERFORMANCE ANALYSIS ALL MEMBERS           \xA1      1.00       \xA1     1.00       \xA1"},
    };
    model::CodeTables.PhiFactors[1] = 0.9f;
    common::Materials.CurrentSteelFactor = 1.0f;
    for (const Case& c : cases) {
        model::Model.DesignMethod = static_cast<std::int16_t>(c.method);
        model::Options.Value[22][2] = c.code;
        AnalysisInputs.ExistingBuilding = c.existing;
        AnalysisInputs.RetrofitFlag = c.retrofit;
        model::Model.Nonlinear = c.nonlinear;
        const std::string prn = PrintSections();
        EXPECT_EQ(Has(prn, "ACI 318 ULTIMATE STRENGTH DESIGN REDUCTION FACTOR"), c.aci) << prn;
        EXPECT_EQ(Has(prn, "ULTIMATE STRENGTH DESIGN MATERIAL FACTORS"), c.factors);
        if (c.aci) {
            EXPECT_TRUE(Has(prn, "\xA1   FLEXURE/AXIAL TENSION or COMPRESSION     \xA1    0.90   \xA1\r\n")) << prn;
            EXPECT_TRUE(Has(prn, "REDUCTION FACTOR    \xA1    1.00   \xA1\r\n")) << prn;
        }
        if (c.factors) {
            // The label appears only beside an existing building; otherwise 45 blanks keep the
            // cell's width.
            const std::string newRow = c.existing ? "\xA1  NEW MEMBERS                                \xA1      1.50       \xA1     1.15       \xA1"
                                                  : "\xA1" + std::string(45, ' ') + "\xA1      1.50       \xA1     1.15       \xA1";
            EXPECT_TRUE(Has(prn, newRow + "\r\n")) << prn;
            // Expected although no combinations are set, so this row does not depend on
            // CodeRowCount.
            EXPECT_TRUE(Has(prn, "\xA1" + std::string(45, ' ') + "\xA1      1.40       \xA1     1.60       \xA1\r\n")) << prn;
        }
        if (*c.secondRow) {
            EXPECT_TRUE(Has(prn, std::string(c.secondRow) + "\r\n")) << prn;
        }
    }
}

TEST_F(LoadCombinationsTest, DesignCombinationRowsAndTheThermalHeading) {
    SetCombinations({{1.4f, 1.6f, 0, 0, 0, 0}, {1, 1, 0, 1, 0, 0}, {0.9f, 0, 0, -1, 0, 0}});
    std::string prn = PrintSections();
    EXPECT_TRUE(Has(prn, " DESING LOAD COMBINATION\r\n"));
    EXPECT_TRUE(Has(prn, "\xA1   1.40  \xA1   1.60  \xA1   0.00  \xA1   0.00  \xA1   0.00  \xA1   0.00  \xA1\r\n")) << prn;
    EXPECT_TRUE(Has(prn, "\xA1   0.90  \xA1   0.00  \xA1   0.00  \xA1  -1.00  \xA1   0.00  \xA1   0.00  \xA1\r\n"));
    EXPECT_TRUE(Has(prn, "\xA1   Cg    \xA1   Cq    \xA1   Cs    \xA1  \xB1 Ce   \xA1"));
    EXPECT_TRUE(Has(prn, "CODE:\r\n"));
    EXPECT_FALSE(Has(prn, "Vertical Seismic Combination"));
    model::Model.Setting7_2 = 15;
    prn = PrintSections();
    // The design table changes only its second heading; the bearing table both.
    EXPECT_TRUE(Has(prn, "\xA1   Cg    \xA1   Cq    \xA1   T c\xB0  \xA1"));
    // Soil can now come only from the design table and Therm only from the bearing table. The
    // literal is split after \xA1 because the D and e of "Dead" would be read as further hex
    // digits.
    EXPECT_TRUE(Has(prn, "\xA1" "Dead load\xA1" "Live load\xA1  Soil   \xA1"));
    EXPECT_TRUE(Has(prn, "\xA1" "Dead load\xA1" "Live load\xA1  Therm  \xA1"));
}

TEST_F(LoadCombinationsTest, BearingRowsFollowTheSoilStressOption) {
    // The bearing factors are 1 / (1 + increase): 1 / 1.5 = 0.67 for the seismic row, with column
    // five zero, and 1 / 1.3 = 0.77 for the row with column four zero.
    model::Options.Value[15][2] = 0.3;
    AnalysisInputs.SeismicBearingIncrease = 0.5;
    std::string prn = PrintSections();
    EXPECT_FALSE(Has(prn, "DESING LOAD COMBINATION"));  // no combinations
    EXPECT_TRUE(Has(prn, " LOAD COMBINATION FOR BEARING    Gz < Gzem\r\n")) << prn;
    EXPECT_TRUE(Has(prn, " SOIL STRESS OPTION:ALLOWABLE BEARING PRESSURE\r\n"));
    EXPECT_TRUE(Has(prn, "\xA1   0.67  \xA1   0.67  \xA1   0.67  \xA1   0.67  \xA1   0.00  \xA1   0.67  \xA1\r\n")) << prn;
    EXPECT_TRUE(Has(prn, "\xA1   0.77  \xA1   0.77  \xA1   0.77  \xA1   0.00  \xA1   0.77  \xA1   0.77  \xA1\r\n")) << prn;
    model::Model.SoilStressKind = 1;
    prn = PrintSections();
    EXPECT_TRUE(Has(prn, "    qo < qt\r\n"));
    // No combinations: the frame and headings with no rows.
    EXPECT_TRUE(Has(prn, "\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4\r\n\xC0")) << prn;
    SetCombinations({{1.4f, 1.6f, 0, 0, 0, 0}});
    prn = PrintSections();
    // Four blanks before the number and one after mark a bearing row; design rows have three and
    // two, so they cannot match.
    EXPECT_TRUE(Has(prn, "\xA1    1.40 \xA1    1.60 \xA1")) << prn;
}

TEST_F(LoadCombinationsTest, TheSectionsStartANewPageNearTheBottom) {
    SetCombinations({{1.4f, 1.6f, 0, 0, 0, 0}});
    Engine.OutputMode = OutputTextFile;
    Engine.UsablePageHeight = 285;
    // 285 - 190 leaves 95 mm. Without a page change LineY would go on from 190, so a final value
    // under 150 shows that a new page began.
    Engine.LineY = 190;  // less than 100 mm above the bottom
    const std::string prn = PrintSections();
    EXPECT_LT(Engine.LineY, 150);
    EXPECT_TRUE(Has(prn, "DESING LOAD COMBINATION"));
}

}  // namespace
}  // namespace dralip::test
