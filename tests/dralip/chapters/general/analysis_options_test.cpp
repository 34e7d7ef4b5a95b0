// The loads, soil and analysis options sections: method texts, the mean
// bearing-pressure reduction, units, and the cracked-section lines.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/engine/print_state.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

// Checks the analysis options section in two ways: the text and reduction functions are called
// directly, and the whole section is printed to a temporary file and searched for expected bytes.
// The model, options, load and engine states are globals, so each test starts from defaults with
// English text and text file output. A test then changes only the values it is about and prints
// again, and whatever one print leaves in those globals is still there for the next.
class AnalysisOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
        model::Options.PressureUnitText = " (t/m²)";
        model::ResultFiles.FeaResultsFlag = 0;
        model::LoadUse = model::LoadUseState{};
        AnalysisInputs = AnalysisOptionInputs{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputTextFile;
    }
    // Runs before the dir member is destroyed, so no file in the folder is still open by then.
    void TearDown() override { rt::CloseAll(); }

    // Can be called repeatedly in one test: opening for output empties A.PRN, so the returned text
    // is that of the latest print only. The second close comes before the read so that everything
    // written is in the file.
    std::string PrintSection() {
        const std::string path = dir.File("A.PRN");
        rt::Close(OutputFileNumber);
        rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
        PrintAnalysisOptions();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    testing_support::TempFolder dir;
};

TEST_F(AnalysisOptionsTest, MethodTexts) {
    EXPECT_EQ(StaticMethodText(0, 0, 1.0f, 0.5f), "FEA3D LINEAR ANALYSIS / Unit mesh width 0.5m");
    EXPECT_EQ(StaticMethodText(1, 1, 0, 0), "FRAME3D LINEAR ANALYSIS + P-DELTA (SECOND ORDER) + CRACK SECTION ");
    EXPECT_EQ(StaticMethodText(2, 0, 0, 0), "FRAME3D NONLINEAR ANALYSIS + P-DELTA (SECOND ORDER)");
    EXPECT_EQ(SeismicCodeText(8), "IBC 2015 CODE");
    // A code number without a text gives an empty string.
    EXPECT_EQ(SeismicCodeText(10), "");
    EXPECT_EQ(DesignMethodText(1, 0, 0, 2), "ULTIMATE  DESIGN    TS500-1984 (Seismic check analysis)");
    EXPECT_EQ(DesignMethodText(1, 0, 1, 2), "ULTIMATE  DESIGN    TS500-2000");
    EXPECT_EQ(DesignMethodText(0, 3, 0, 0), "WORKING STRESS DESIGN      ACI 318");
    EXPECT_EQ(SeismicMethodText(1, 1), "MULTIMOD NONLINEER MODAL ANALYSIS");
    EXPECT_EQ(SeismicMethodText(2, 0), "TIME HISTORY ANAYSIS");
}

TEST_F(AnalysisOptionsTest, MeanBearingReductionOverTheStoreys) {
    auto& r = model::LoadUse.LoadUseValues;
    r[1] = 0;
    r[2] = 10;
    r[3] = 20;
    // The entries are percentages taken off storey by storey: 0, 10 and 20 leave 1, 0.9 and 0.8, a
    // mean of 0.9.
    EXPECT_NEAR(MeanBearingReduction(3, 1.0), (1 + 0.9 + 0.8) / 3, 1e-6);
    // Storeys 4 to 9 count in full, so the twelve factors sum to 2.7 + 6 + 1.5 = 10.2 and the mean
    // is 0.85.
    for (int i = 4; i <= 9; ++i) r[i] = 0;
    r[10] = 50;
    // Storeys 11 and 12 take the tenth percentage.
    EXPECT_NEAR(MeanBearingReduction(12, 1.0), (12 - 0.1 - 0.2 - 3 * 0.5) / 12, 1e-6);
    // Without storeys there is nothing to average, and the result is 1.
    EXPECT_EQ(MeanBearingReduction(0, 1.0), 1.0);
}

TEST_F(AnalysisOptionsTest, TheUltimateSoilStressHasNoIncreaseLinesAndKnScalesTheSubgradeModulus) {
    model::Model.StoreyCount = 3;
    model::Model.SoilStress = 20;
    model::Model.SubgradeModulus = 1000;
    // Both soil values are multiplied by this factor: 20 x 9.81 = 196.2 and 1000 x 9.81 = 9810.
    model::Options.ForceUnitFactor = 9.81f;
    model::Options.PressureUnitText = "(kN/m²)";
    std::string prn = PrintSection();
    EXPECT_TRUE(Has(prn, "ALLOWABLE BEARING PRESSURE ........."
                         "(kN/m\xB2)..: 196.2\r\n")) << prn;
    // The moment unit switch left at t.m keeps the unit text of t.
    EXPECT_TRUE(Has(prn, "MODULUS OF SUBGRADE REACTION........ (t/m\xB3)..: 9810.0\r\n")) << prn;
    EXPECT_TRUE(Has(prn, "Bearing capacity of seismic increasing"));
    // Kind 1 changes the label and drops the increase lines, while the printed value stays 196.2.
    model::Model.SoilStressKind = 1;
    prn = PrintSection();
    EXPECT_TRUE(Has(prn, "SOIL ULTIMATE DESIGN STRESS.........(kN/m\xB2)..: 196.2\r\n")) << prn;
    EXPECT_FALSE(Has(prn, "Bearing capacity of seismic increasing"));
    EXPECT_FALSE(Has(prn, "Bearing pressure increasing for wind load"));
    // The density is not scaled by the force factor.
    EXPECT_TRUE(Has(prn, "CONCRETE DENSITY.....................(t/m\xB3)..: 2.5\r\n")) << prn;
}

TEST_F(AnalysisOptionsTest, CrackedSectionLines) {
    AnalysisInputs.BeamRigidityFactor = 0.4f;
    AnalysisInputs.ColumnRigidityFactor = 0.7f;
    std::string prn = PrintSection();
    // With no bit set in option 29.5 both factors are printed on one line, without a leading zero.
    EXPECT_TRUE(Has(prn, "Crack section option.........................: Igb=.4,  Igc=.7\r\n")) << prn;
    model::Options.Value[29][5] = 1;
    // The literal is split before "fc" because both letters are hex digits and would otherwise be
    // read as part of the \xB7 escape.
    EXPECT_TRUE(Has(PrintSection(), "Igb= 0.4,   Igc=Ic\xB7(0.8+4\xB7Nd/(Ac\xB7" "fc))/3,   0.4<Igc<0.8\r\n"));
    model::Options.Value[29][5] = 5;  // bit 4: the table
    model::Model.Setting9_8 = 1;
    prn = PrintSection();
    EXPECT_TRUE(Has(prn, "\xDA" + std::string(26, '\xC4') + "\xC2")) << prn;
    EXPECT_TRUE(Has(prn, "\xA1    Frame column          \xA1      0.70      \xA1     1.00       \xA1"));
    EXPECT_TRUE(Has(prn, std::string(16, '\xC4') + "\xD9\r\n"));
    // The table takes the place of the one-line form.
    EXPECT_FALSE(Has(prn, "Crack section option"));
    EXPECT_TRUE(Has(prn, "FOR BUCKLING. TS500 7.6.1\r\n")) << prn;
}

TEST_F(AnalysisOptionsTest, VerticalSeismicAnalysisSetsTheColumnOnBeamFactorToOne) {
    // The sign is not printed: -1.5 appears as 1.50.
    model::Options.Value[2][5] = -1.5;
    model::Options.Value[22][3] = 6;
    std::string prn = PrintSection();
    EXPECT_TRUE(Has(prn, "Column on beam resultant magnification factor: 1.50\r\n")) << prn;
    AnalysisInputs.VerticalSeismicOption = 2;
    prn = PrintSection();
    EXPECT_TRUE(Has(prn, "Column on beam resultant magnification factor: Vertical seismic analysis done\r\n")) << prn;
    // Printing writes to the option itself, so the -1.5 is gone after this print.
    EXPECT_EQ(model::Options.Value[2][5], 1.0);
    // Under an older code the factor is printed.
    model::Options.Value[22][3] = 5;
    // Set again because the previous print left 1.0 here; the vertical option is still 2, so only
    // the code number makes the difference.
    model::Options.Value[2][5] = 1.25;
    EXPECT_TRUE(Has(PrintSection(), "magnification factor: 1.25\r\n"));
}

}  // namespace
}  // namespace dralip::test
