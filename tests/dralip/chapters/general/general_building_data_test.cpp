// The general building data chapter printed alone on the demo project:
// golden files of both outputs and languages, and the heading and counts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../print_fixture.h"
#include "general_tab_print.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/general_building_data.h"
#include "dralip/chapters/general/modelling_notes.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/general/storey_loads.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/printer_status.h"
#include "dralip/startup/program_revisions.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/strings.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;

void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGeneralGolden(actualPath, name); }

class GeneralBuildingDataTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        RegisterGeneralChapters();
        startUpInputs = AnalysisInputs;
        AnalysisInputs = AnalysisOptionInputs{};
        // Fixed texts, so that the demo generator's defaults and the program
        // files' dates may change.
        Engine.ProjectTitle = "GOLDEN TEST PROJECT";
        ProgramRevisionText = "  Rev.(5.3.2025)";
    }

    // The general tab with only the general building data box ticked (or
    // the box given), to `path` (".PRN" or ".GPR").
    void PrintChapter(const std::string& path, int box = 3) { PrintGeneralTab(path, box, fontRow); }
    int fontRow = -1;  // the printer font row; -1: the language's
    AnalysisOptionInputs startUpInputs;  // as the start-up left them
};

// The seismic values of a TBDY2018 project (the demo project is an older-code one).
void UseSpectralCode() {
    model::Options.Value[22][3] = 6;
    model::ProjectModel& m = model::Model;
    m.Setting11_6Tens = 2;
    m.Setting11_6Units = 3;
    m.Setting11_7 = 39.925f;
    m.Setting11_8 = 32.8369f;
    m.Setting11_4 = 1.052f;
    m.Setting11_5 = 0.283f;
    m.SpectralAccelerationS = 1.263f;
    m.SpectralAcceleration1 = 0.425f;
    m.BehaviourFactorX = 8;
    m.BehaviourFactorY = 6;
    m.Setting11_1 = 3;
}

TEST_F(GeneralBuildingDataTest, GoldenFilesInBothLanguagesAndOutputs) {
    struct Case {
        int english;
        const char* file;
        bool spectral;  // TBDY2018 values instead of the demo project's older code
    };
    const Case cases[] = {{0, "building_data_tr.PRN", false}, {0, "building_data_tr.GPR", false},
                          {1, "building_data_en.PRN", false}, {1, "building_data_en.GPR", false},
                          {0, "building_data_tbdy_tr.PRN", true}, {1, "building_data_tbdy_en.PRN", true},
                          {0, "building_data_tbdy_tr.GPR", true}};
    for (const Case& c : cases) {
        if (c.spectral) UseSpectralCode();
        common::Language.EnglishFlag = c.english;
        SetChapterTitles();
        Engine.PageCounter = 0;
        Engine.PageStartedFlag = 0;
        const std::string path = dir.File(std::string("out/") + c.file);
        PrintChapter(path);
        ExpectGolden(path, c.file);
    }
}

TEST_F(GeneralBuildingDataTest, GoldenFileInKilonewtons) {
    // The units the options file's force switch gives for kN (gravity 10).
    model::Options.ForceUnitFactor = 10;
    model::Options.ForceUnitText = "(kN)";
    model::Options.PressureUnitText = "(kN/m\xB2)";
    model::Options.Value[3][1] = 1;
    common::Language.EnglishFlag = 1;
    SetChapterTitles();
    const std::string path = dir.File("kn/building_data_kn_en.PRN");
    PrintChapter(path);
    ExpectGolden(path, "building_data_kn_en.PRN");
    const std::string prn = ReadFile(path);
    EXPECT_NE(prn.find("ALLOWABLE BEARING PRESSURE .........(kN/m\xB2)..: 250.0\r\n"), std::string::npos) << prn;
    EXPECT_NE(prn.find("MODULUS OF SUBGRADE REACTION........(kN/m\xB3)..: 50000.0\r\n"), std::string::npos) << prn;
}

TEST_F(GeneralBuildingDataTest, TheGraphicOutputEntersTheChapterPageInTheIndex) {
    ChapterIndexList[GeneralBuildingDataChapter].StartPage = 0;
    PrintChapter(dir.File("g/REPORT.GPR"));
    EXPECT_EQ(ChapterIndexList[GeneralBuildingDataChapter].StartPage, 1);
    EXPECT_EQ(rt::RTrim(ChapterIndexList[GeneralBuildingDataChapter].Title), std::string("YAPI GENEL BİLGİLERİ"));
}

TEST_F(GeneralBuildingDataTest, TheTextFileKeepsTheIndexPageAndHasAnEmptyLineAfterTheHeading) {
    ChapterIndexList[GeneralBuildingDataChapter].StartPage = 7;
    PrintChapter(dir.File("t/REPORT.PRN"));
    EXPECT_EQ(ChapterIndexList[GeneralBuildingDataChapter].StartPage, 7);
    const std::string prn = ReadFile(dir.File("t/REPORT.PRN"));
    EXPECT_NE(prn.find("Ver.14.1  Rev.(5.3.2025)\r\n\r\n"), std::string::npos) << prn;
}

TEST_F(GeneralBuildingDataTest, ATurkishTitleIsPrintedUnchangedAfterTheConvertedLabel) {
    // The English printer font turns the label's Turkish letters into plain
    // letters; the title keeps its own.
    Engine.ProjectTitle = std::string("ŞİŞLİ BLOK");
    model::Model.StoreyCount = 0;
    model::Model.XAxisCount = -2;
    fontRow = 1;
    PrintChapter(dir.File("c/REPORT.PRN"));
    const std::string prn = ReadFile(dir.File("c/REPORT.PRN"));
    EXPECT_NE(prn.find("...: " + std::string("ŞİŞLİ BLOK") + "\r\n"), std::string::npos) << prn;
    EXPECT_NE(prn.find("KAT ADEDI....................................: 0\r\n"), std::string::npos) << prn;
    EXPECT_NE(prn.find("PROJE ISMI....."), std::string::npos) << prn;
    EXPECT_NE(prn.find("X yonu aks sayisi......"), std::string::npos) << prn;
    EXPECT_NE(prn.find("....:-2\r\n"), std::string::npos) << prn;
}

TEST_F(GeneralBuildingDataTest, ModellingNotesAfterTheHeadingInBothLanguages) {
    testing_support::WriteFile(program + "/ZOV4.TXT", "TEST HEADING\r\n");
    testing_support::WriteFile(program + "/ZOV4$.TXT", "TEST HEADING\r\n");
    for (int english = 0; english <= 1; ++english) {
        common::Language.EnglishFlag = english;
        Engine.PageCounter = 0;
        Engine.PageStartedFlag = 0;
        const std::string file = english ? "modelling_notes_en.GPR" : "modelling_notes_tr.GPR";
        PrintChapter(dir.File("notes/" + std::string(file)), 0);
        ExpectGolden(dir.File("notes/" + std::string(file)), file);
    }
    const std::string gpr = ReadFile(dir.File("notes/modelling_notes_en.GPR"));
    // Pictures 16, 17 and 29; the caption 90 mm below the line after the first picture.
    EXPECT_NE(gpr.find(",0,0,0,-3,0,4,16\r\n"), std::string::npos);
    EXPECT_NE(gpr.find(",0,0,0,-3,0,4,17\r\n"), std::string::npos);
    EXPECT_NE(gpr.find(",0,0,0,-3,0,4,29\r\n"), std::string::npos);
    EXPECT_NE(gpr.find("600,2030,0,0,0,-3,0,4,29\r\n"), std::string::npos);
    EXPECT_NE(gpr.find("700,2630,0,0,8,1\r\nVARYING RIGID REGION"), std::string::npos);
}

TEST_F(GeneralBuildingDataTest, ModellingNotesInATextFileHaveNoPicturesAndBlankEnglishLines) {
    common::Language.EnglishFlag = 1;
    Engine.OutputMode = OutputTextFile;
    const std::string path = dir.File("notes.PRN");
    rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
    PrintModellingNotes();
    rt::Close(OutputFileNumber);
    const std::string prn = ReadFile(path);
    EXPECT_NE(prn.find("optionally.      \r\n" + std::string(31, ' ') + "\r\n\r\nSHEAR DEFORMATIONS"), std::string::npos) << prn;
    EXPECT_NE(prn.find("rigid regions.                     \r\n" + std::string(88, ' ') + "\r\n"), std::string::npos) << prn;
    EXPECT_EQ(prn.find("VARYING RIGID REGION"), std::string::npos);
}

// The demo's geotechnical variant gives wall materials B1..B3, pile
// materials P1 and P2 and two piles: the wall and pile tables print their
// five rows, the rows without a material empty.
class GeotechnicalBuildingDataTest : public GeneralBuildingDataTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.geotechnical = true;
        return s;
    }
};

TEST_F(GeotechnicalBuildingDataTest, WallAndPileMaterialsOfTheProject) {
    struct Case {
        int english;
        const char* file;
    };
    for (const Case& c : {Case{1, "building_data_geotech_en.PRN"}, Case{0, "building_data_geotech_tr.GPR"}}) {
        common::Language.EnglishFlag = c.english;
        SetChapterTitles();
        Engine.PageCounter = 0;
        Engine.PageStartedFlag = 0;
        const std::string path = dir.File(std::string("geo/") + c.file);
        PrintChapter(path);
        ExpectGolden(path, c.file);
    }
    const std::string prn = ReadFile(dir.File("geo/building_data_geotech_en.PRN"));
    EXPECT_NE(prn.find(" WALL MATERIAL DATA"), std::string::npos) << prn;
    EXPECT_NE(prn.find("\xA1    B1     \xA1    20000 \xA1    1.80  \xA1    0.15  \xA1\r\n"), std::string::npos) << prn;
    EXPECT_NE(prn.find("\xA1    B5     \xA1          \xA1    0.00  \xA1    0.00  \xA1\r\n"), std::string::npos) << prn;
    EXPECT_NE(prn.find(" PILE MATERIAL DATA"), std::string::npos);
    EXPECT_NE(prn.find("\xA1    P2     \xA1   300000 \xA1    0.55  \xA1\r\n"), std::string::npos) << prn;
    EXPECT_EQ(StoreyInputs.PileCount, 2);
}

TEST(CountTextTest, ACountHasOneBlankOrTheMinusBeforeIt) {
    EXPECT_EQ(CountText(0), " 0");
    EXPECT_EQ(CountText(12), " 12");
    EXPECT_EQ(CountText(-3), "-3");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo's variant of the other branches: an existing building's
// strengthening design, the soil ultimate design stress, a P-delta analysis
// on cracked sections with the multiplier table, the custom steel as frame
// stirrups, a footing of the third material, a full-brick masonry material,
// the thermal load case and two wind zones.
class BranchesBuildingDataTest : public GeneralBuildingDataTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.generalDataBranches = true;
        return s;
    }
    // The chapter's values as the start-up read them from the project, and
    // the storey diaphragms that end the chapter, as the program has them.
    void SetUp() override {
        GeneralBuildingDataTest::SetUp();
        AnalysisInputs = startUpInputs;
        seismic::RegisterSeismicChapters();
    }
};

TEST_F(BranchesBuildingDataTest, GoldenFilesOfTheOtherBranches) {
    struct Case {
        int english;
        const char* file;
    };
    for (const Case& c : {Case{1, "building_data_branches_en.PRN"}, Case{0, "building_data_branches_tr.PRN"}}) {
        common::Language.EnglishFlag = c.english;
        SetChapterTitles();
        Engine.PageCounter = 0;
        Engine.PageStartedFlag = 0;
        const std::string path = dir.File(std::string("branches/") + c.file);
        PrintChapter(path);
        ExpectGolden(path, c.file);
    }
    const std::string prn = ReadFile(dir.File("branches/building_data_branches_en.PRN"));
    for (const char* part : {"FRAME3D LINEAR ANALYSIS + P-DELTA (SECOND ORDER) + CRACK SECTION \r\n",
                             "MODAL ANALYSIS WITH MOD SUPERPOSITION\r\n", "ANAL. CONSIDERING SUPP SETLMT & ROTATION\r\n",
                             "Semi rigid behavior       \r\n", "Rigid connection\r\n",
                             " CRACK SECTION EFFECTIVE CROSS SECTIONAL RIGIDITY MULTIPLIERS\r\n",
                             "DON'T USE MOMENT MAGNIFICITION METHOD FOR BUCKLING. TS500 7.6.1\r\n",
                             "SOIL ULTIMATE DESIGN STRESS......... (t/m\xB2)..: 40.0\r\n", " LOAD COMBINATION FOR BEARING    qo < qt\r\n",
                             "\xA1  NEW MEMBERS                                \xA1    ", "\xA1  RESISTANCE PROJECT-EXISTING MEMBERS        \xA1      1.25",
                             " STORY TERMAL LOAD DATA", " WIND LOAD PRESSURE COEFFICIENT   : 0.8\r\n"})
        EXPECT_NE(prn.find(part), std::string::npos) << part << "\n" << prn;
    // The demo's building status word 3: the existing-building bit and the
    // retrofit bit, so the timber material (fc 100, E 100000) takes
    // Ec = 5000 x sqrt(100 x 10.1971) = 159664.5, more than Ec / 10 from its
    // E, with G = 0.4 Ec = 63865.8.
    EXPECT_EQ(AnalysisInputs.ExistingBuilding, 1);
    EXPECT_EQ(AnalysisInputs.RetrofitFlag, 1);
    EXPECT_NE(prn.find("\xA1Slab\\Beam\\Column E3 \xA1  Timber\xA1   159664 \xA1    63866 \xA1"), std::string::npos) << prn;
    // No increase ratios under the ultimate design stress.
    EXPECT_EQ(prn.find("Bearing capacity of seismic increasing"), std::string::npos);
    // Thermal rows: the base 30 - 5 = 25, then 27, 29 and 30.
    EXPECT_NE(prn.find("\xA1    1  \xA1       2  \xA1      27  \xA1\r\n\xA1    2  \xA1       2  \xA1      29  \xA1\r\n\xA1    3  \xA1       1  \xA1      30  \xA1"),
              std::string::npos);
    EXPECT_FLOAT_EQ(model::Model.StoreyTable[0].V4, 25);
    // The chapter ends with the storey diaphragms, after the column axis data.
    EXPECT_LT(prn.find("1.STORY COLUMNS AXIS DATA"), prn.find("STORY DIAPHRAGMS"));
}

}  // namespace
}  // namespace dralip::test
