// The concrete and steel materials section.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../print_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/general_building_data.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

class MaterialTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
        model::Options.StressUnitText = "(kg/cm\xB2)";
        common::Materials = common::MaterialState{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        MaterialInputs = MaterialTableInputs{};
        AnalysisInputs = AnalysisOptionInputs{};
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputTextFile;
        // Concrete class 3 of 250 kg/cm2, steel class 2 of 4200, S220 as class 1.
        model::Model.DesignMethod = 1;
        common::Materials.DesignMethod = 1;
        common::Materials.ConcreteClassStrength[3] = 250;
        common::Materials.SteelClassStrength[1] = 2200;
        common::Materials.SteelClassStrength[2] = 4200;
        auto& m = model::Model;
        m.BeamColumnConcreteClass = m.FloorConcreteClass = m.FoundationConcreteClass = 3;
        m.BeamColumnSteelClass = m.FloorSteelClass = m.FoundationSteelClass = 2;
        m.BeamColumnStirrupClass = m.FoundationStirrupClass = 2;
        common::Materials.FoundationConcreteClass = 3;
        common::Materials.FoundationSteelClass = common::Materials.FoundationStirrupClass = 2;
    }
    void TearDown() override { rt::CloseAll(); }

    std::string Print() {
        const std::string path = dir.File("M.PRN");
        rt::Close(OutputFileNumber);
        rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
        PrintMaterialTable();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }
    static int Rows(const std::string& text) {
        int n = 0;
        for (std::size_t p = text.find("\r\n\xA1"); p != std::string::npos; p = text.find("\r\n\xA1", p + 1)) ++n;
        return n - 2;  // the two head lines
    }
    // Material k: concrete strength fc (class k + 5), steel class, E, density, kind.
    void Material(int k, float fc, float steel, float e, float density = 2.5f, int kind = 0) {
        common::Materials.MaterialTable[k] = {fc, steel, e, density, kind, 0};
        common::Materials.ConcreteClassStrength[k + 5] = fc;
        model::Model.MaterialCount = std::max(model::Model.MaterialCount, k);
    }

    testing_support::TempFolder dir;
};

// 250 kg/cm2 under TS500: E = 10270 x sqrt(250) + 140000 = 302383.0, rounded
// to 302500; G = 0.4 E = 121000; four fixed rows and nothing else.
TEST_F(MaterialTableTest, FixedRowsOfAProjectWithoutFurtherMaterials) {
    EXPECT_NEAR(ConcreteModulus(250, 0), 302383.0, 0.1);
    EXPECT_EQ(RoundedModulus(250, 0), 302500);
    EXPECT_NEAR(ConcreteModulus(250, 3), 15104 * std::sqrt(250.0), 1e-6);
    EXPECT_NEAR(ConcreteModulus(250, 2), 220000.1 * std::pow(3.3, 0.3), 1e-6);
    const std::string prn = Print();
    EXPECT_EQ(Rows(prn), 4) << prn;
    const std::string row = "\xA1   C25  \xA1   302500 \xA1   121000 \xA1      250       \xA1      4200 \xA1      4200 \xA1     2.50    \xA1\r\n";
    EXPECT_NE(prn.find("\xA1Slab/Ribbed      E1 " + row), std::string::npos) << prn;
    EXPECT_NE(prn.find("\xA1" "Beam\\Column      E1 " + row), std::string::npos) << prn;
    // Every line of the table is 108 characters wide.
    for (const char* start : {"\xDA", "\xC3", "\xC0"}) {
        const std::size_t p = prn.find(std::string("\r\n") + start);
        ASSERT_NE(p, std::string::npos);
        EXPECT_EQ(prn.find("\r\n", p + 2) - (p + 2), 108u) << start;
    }
}

// A foundation material of its own adds a row labelled with its number in
// characters 19 and 20; the number 10 keeps its first digit.
TEST_F(MaterialTableTest, FoundationMaterialRowTakesItsNumber) {
    for (const auto& [material, label] : {std::pair{1, "E2"}, std::pair{9, "E1"}}) {
        Material(material, 300, 2, 320000);
        model::Model.SingleFootingTable[1].V1 = 101;
        model::Model.SingleFootingTable[1].V12 = static_cast<std::uint8_t>(material);
        EXPECT_EQ(FirstFoundationMaterial(), material);
        const std::string prn = Print();
        EXPECT_NE(prn.find(std::string("\xA1" "Foundation       ") + label + " \xA1   C30  \xA1   320000 "), std::string::npos) << prn;
    }
    // The first unused record ends a table.
    model::Model.SingleFootingTable[1].V1 = 0;
    EXPECT_EQ(FirstFoundationMaterial(), 0);
}

// Masonry rows: the kind texts, fem and the allowable stress; the long kind
// text covers the steel cells from character 71 on.
TEST_F(MaterialTableTest, MasonryRowsShowTheirWallKind) {
    Material(1, 20, 6, 20000, 1.8f);
    Material(2, 20, 6, 20000, 1.8f);
    MaterialInputs.MasonryKind[1] = 2;
    MaterialInputs.MasonryStress[1] = 8;
    MaterialInputs.MasonryKind[2] = 1;
    const std::string one = MaterialRow(1), two = MaterialRow(2);
    EXPECT_EQ(one.size(), 108u) << one;
    EXPECT_EQ(one.substr(0, 30), "\xA1Masonary wall    E2 \xA1  Brick ");
    EXPECT_EQ(one.substr(51, 19), " \xA1" "fem=20.0,\xD4o=8.00\xA1");
    EXPECT_EQ(one.substr(70, 12), "Full Brick \xA1");
    EXPECT_EQ(two.substr(70, 24), "Vertical perforated br \xA1");
    EXPECT_EQ(two.substr(93), "\xA1     1.80    \xA1");
}

// Further materials: the class text, the modulus as given, a timber row, the
// stirrup steel of its own, and the custom steel mark.
TEST_F(MaterialTableTest, FurtherMaterialsAndTheCustomSteel) {
    Material(1, 300, 1, 310000);
    common::Materials.MaterialTable[1].StirrupClass = 2;
    Material(2, 100, 5, 100000, 0.6f, 5);
    common::Materials.SteelClassStrength[5] = 5000;
    MaterialInputs.CustomSteel1 = MaterialInputs.CustomSteel2 = 1;
    const std::string concrete = MaterialRow(1), timber = MaterialRow(2);
    EXPECT_EQ(concrete, "\xA1Slab\\Beam\\Column E2 \xA1   C30  \xA1   310000 \xA1   124000 \xA1      300       \xA1      2200 \xA1      4200 \xA1     2.50    \xA1");
    EXPECT_EQ(timber.substr(0, 30), "\xA1Slab\\Beam\\Column E3 \xA1  Timber");
    EXPECT_EQ(timber.substr(71, 9), "  CTP5000");
}

// An existing building with the retrofit flag takes Ec = 5000 x sqrt(fc /
// 10.1971) x 10.1971 = 5000 x sqrt(fc x 10.1971) for a material whose E lies
// more than Ec / 10 away. fc = 200: sqrt(2039.42) = 45.1599, Ec = 225799.7
// (G = 0.4 Ec = 90319.9); E = 200000 is 25800 away (> 22580) and becomes Ec,
// E = 220000 is 5800 away and stays; a masonry material (steel class 6)
// keeps its own.
TEST_F(MaterialTableTest, ExistingMaterialsTakeEcOnlyUnderTheRetrofitFlag) {
    MaterialInputs.ShearModulusRatio = 0.4f;
    Material(1, 200, 2, 200000);
    Material(2, 200, 2, 220000);
    Material(3, 200, 6, 200000);
    struct Case {
        int existing, retrofit;
        const char* first;  // the E and G cells of material 1
    };
    for (const Case& c : {Case{1, 1, "\xA1   225800 \xA1    90320 \xA1"}, Case{1, 0, "\xA1   200000 \xA1    80000 \xA1"},
                          Case{0, 1, "\xA1   200000 \xA1    80000 \xA1"}}) {
        SCOPED_TRACE(c.existing * 10 + c.retrofit);
        AnalysisInputs.ExistingBuilding = c.existing;
        AnalysisInputs.RetrofitFlag = c.retrofit;
        EXPECT_EQ(MaterialRow(1).substr(30, 23), c.first);
        EXPECT_EQ(MaterialRow(2).substr(30, 23), "\xA1   220000 \xA1    88000 \xA1");
        EXPECT_EQ(MaterialRow(3).substr(30, 23), "\xA1   200000 \xA1    80000 \xA1");
    }
}

// Any ultimate-strength design flag other than 0 takes the characteristic
// heads, 0 the allowable ones.
TEST_F(MaterialTableTest, TheHeadsFollowTheUltimateStrengthFlag) {
    for (const auto& [method, ultimate] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}}) {
        model::Model.DesignMethod = static_cast<std::int16_t>(method);
        const std::string prn = Print();
        EXPECT_EQ(prn.find("\xA1 Char. Concrete \xA1  Char. yield stress   \xA1") != std::string::npos, ultimate) << method;
        EXPECT_EQ(prn.find("\xA1" "Concrete allow.\xA1Reinf. allowable stress\xA1") != std::string::npos, !ultimate) << method;
    }
}

// The mats end at the first entry without its first axis (value 2), not at
// one without a thickness (value 1).
TEST_F(MaterialTableTest, TheMatsEndAtTheFirstEntryWithoutItsFirstAxis) {
    auto& mats = model::Model.SlabFoundationTable;
    struct Case {
        std::int16_t thickness, axis;
        int found;
    };
    for (const Case& c : {Case{0, 1001, 2}, Case{60, 0, 0}, Case{60, 1001, 2}}) {
        mats[1] = {};
        mats[1].V1 = c.thickness;
        mats[1].V2 = c.axis;
        mats[1].V16 = 2;
        EXPECT_EQ(FirstFoundationMaterial(), c.found) << c.thickness << " " << c.axis;
    }
}

// With N/mm2 the moduli and strengths are divided by g; the density stays.
TEST_F(MaterialTableTest, NewtonUnitsDivideTheStresses) {
    model::Options.StressUnitFactor = static_cast<float>(1 / 9.81);
    model::Options.StressUnitText = " (N/mm\xB2)";
    const std::string prn = Print();
    EXPECT_NE(prn.find("\xA1   C25  \xA1    30836 \xA1    12334 \xA1       25       \xA1       428 \xA1       428 \xA1     2.50    \xA1"), std::string::npos)
        << prn;
}

// Frame stirrups of another class show under the stirrup column.
TEST_F(MaterialTableTest, FrameStirrupClassOfItsOwn) {
    model::Model.BeamColumnStirrupClass = 1;
    const std::string prn = Print();
    EXPECT_NE(prn.find("Beam\\Column      E1 \xA1   C25  \xA1   302500 \xA1   121000 \xA1      250       \xA1      4200 \xA1      2200 \xA1"), std::string::npos)
        << prn;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

class MaterialTablePdfTest : public PrintFixture {};

// The general building data chapter of the demo on a PDF page, read back by
// poppler: the masonry and timber rows of the demo's materials.
TEST_F(MaterialTablePdfTest, TheTableReadsBackFromThePdf) {
    RegisterGeneralChapters();
    for (int k = 0; k <= 10; ++k) Choices.Check1[k] = 0;
    Choices.Check1[3] = 1;
    const std::string pdf = dir.File("GENERAL.pdf");
    ASSERT_EQ(PrintToPdf(0, pdf), JobStart::Done);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    EXPECT_NE(text.find("BETON ve \xC3\x87" "EL\xC4\xB0K MALZEME B\xC4\xB0LG\xC4\xB0LER\xC4\xB0"), std::string::npos) << text;
    EXPECT_NE(text.find("302500"), std::string::npos) << text;
    EXPECT_NE(text.find("fem=20.0"), std::string::npos) << text;
    EXPECT_NE(text.find("100000"), std::string::npos) << text;
}

}  // namespace
}  // namespace dralip::test
