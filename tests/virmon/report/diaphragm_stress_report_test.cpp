// The diaphragm stress report: the tension, compression and shear lines and
// their branches, the crop of the finite-element picture, and the graphic
// report file of two reports against its golden copy (reviewed by hand).

#include "virmon/report/diaphragm_stress_report.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "support/temp_folder.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/report/graphic_report_file.h"
#include "virmon/view3d/fea_view_services.h"
#include "support/environment.h"

namespace {

namespace fs = std::filesystem;

virmon::DiaphragmMaterials Materials() {
    virmon::DiaphragmMaterials m;
    m.Fctd = 10;
    m.Fyd = 4000;
    m.MinRatio = 0.002;
    m.Fcd = 100;
    return m;
}

virmon::DiaphragmForces Forces(float gmin, float gmax, double dmin, double dmax) {
    virmon::DiaphragmForces f;
    f.Gmin = gmin;
    f.Gmax = gmax;
    f.GminThickness = dmin;
    f.GmaxThickness = dmax;
    return f;
}

TEST(DiaphragmStress, MaterialsOfTheProjectClasses) {
    common::Materials = common::MaterialState{};
    common::Materials.ConcreteClassStrength[3] = 250;
    common::Materials.SteelClassStrength[3] = 4200;
    common::Materials.CurrentConcreteFactor = 1.5f;
    common::Materials.SteelMaterialFactor = 1.15f;
    const virmon::DiaphragmMaterials m = virmon::DiaphragmMaterialsOf(3, 3);
    EXPECT_NEAR(m.Fctd, 1.106 * std::sqrt(250.0) / 1.5, 1e-4);
    EXPECT_NEAR(m.Fyd, 4200 / 1.15, 1e-2);
    EXPECT_NEAR(m.MinRatio, 0.8 * m.Fctd / m.Fyd, 1e-9);
    EXPECT_NEAR(m.Fcd, 250 / 1.5, 1e-4);
    common::Materials = common::MaterialState{};
}

TEST(DiaphragmStress, TensionAndCompressionBranches) {
    common::Language = common::LanguageState{};
    // A thin slab of unknown thickness counts 10 cm; fc+ below fctd passes at once.
    std::vector<std::string> l = virmon::DiaphragmNormalLines(Forces(-5, 0.5f, 0, 0), Materials());
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "minï = 0.8·fctd/fyd=0.002");
    EXPECT_EQ(l[2], "fc+=+5.000 / D = +0.500 kg/cm² < 10.000 kg/cm² ò");
    EXPECT_EQ(l[3], "fc-=-50.000 / D = -5.000 kg/cm² < 0.85·fcd=85.000 kg/cm² ò");
    // fc+ equal to fctd takes the limit with the steel: 10 x 0.002 x 4000 + 10 = 90.
    l = virmon::DiaphragmNormalLines(Forces(-85, 10, 0, 10), Materials());
    EXPECT_EQ(l[2], "fc+=+100.000 / D = +10.000 kg/cm² < minï · D · fyd + fctd = 0.002·10·4000+10.000 = 90.000 kg/cm² ò");
    // A compression of exactly 0.85 fcd does not hold.
    EXPECT_EQ(l[3], "fc-=-850.000 / D = -85.000 kg/cm² > 0.85·fcd=85.000 kg/cm² ñ");
    l = virmon::DiaphragmNormalLines(Forces(0, 100, 0, 10), Materials());
    const std::string end = "= 90.000 kg/cm² ñ";
    EXPECT_EQ(l[2].substr(l[2].size() - end.size()), end);
    EXPECT_NE(l[2].find(" > minï"), std::string::npos);
}

TEST(DiaphragmStress, ShearTakesTheLargerForceAndItsSlab) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    // |Gmin| equal to Gmax: Gmin's element (20 cm) counts. 0.65 fctd = 6.5 > 2.5.
    std::vector<std::string> l = virmon::DiaphragmShearLines(Forces(-5, 5, 20, 10), Materials());
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "Diaphragm shear stress control");
    EXPECT_EQ(l[2], "fct=50.000 / D = +2.500 kg/cm² < 0.65 · fctd = 6.500 kg/cm² ò");
    // Above 0.65 fctd: the limit fyd x minRatio + 0.65 fctd = 14.5.
    l = virmon::DiaphragmShearLines(Forces(-1, 20, 20, 10), Materials());
    EXPECT_EQ(l[2], "fct=200.000 / D = +20.000 kg/cm² > 0.65 ·fctd + minï · fyd = 6.500+0.002·4000=14.500 kg/cm ñ");
    EXPECT_EQ(virmon::DiaphragmSectionTitle(3, "V"), " 3. STORY IRREGULARITY CHECK-V");
    common::Language = common::LanguageState{};
}

TEST(DiaphragmStress, CropKeepsTheDrawingWithItsMargin) {
    gui::Picture view(200, 150);
    view.SetScaleMode(gui::vbPixels);
    view.SetBackColor(gui::Color{0xFFF2CC});
    view.Cls();
    view.Line(50, 40, 120, 90, gui::RGB(255, 0, 0), gui::BoxMode::Filled);
    gui::Picture out(1, 1);
    ASSERT_TRUE(virmon::CropFeaPicture(view, false, out));
    EXPECT_NEAR(out.PixelWidth(), 70 + 20, 2);
    EXPECT_NEAR(out.PixelHeight(), 50 + 20, 2);
    EXPECT_EQ(out.GetPixel(2, 2), gui::RGB(255, 255, 255));  // the background turned white
    EXPECT_EQ(out.GetPixel(out.PixelWidth() / 2, out.PixelHeight() / 2), gui::RGB(255, 0, 0));
    // With a legend the box reaches 35 pixels further down.
    gui::Picture withLegend(1, 1);
    ASSERT_TRUE(virmon::CropFeaPicture(view, true, withLegend));
    EXPECT_EQ(withLegend.PixelHeight(), out.PixelHeight() + 35);
    // Less than 10 pixels drawn: nothing is cropped and the picture stays.
    view.Cls();
    view.Line(50, 40, 55, 90, gui::RGB(255, 0, 0), gui::BoxMode::Filled);
    EXPECT_FALSE(virmon::CropFeaPicture(view, false, out));
    EXPECT_NEAR(out.PixelWidth(), 90, 2);
}

TEST(DiaphragmStress, TwoReportsAppendToTheGraphicReportFile) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());  // no firm name kept
    common::Language = common::LanguageState{};
    common::Materials = common::MaterialState{};
    common::Materials.ConcreteClassStrength[3] = 250;
    common::Materials.SteelClassStrength[3] = 4200;
    common::Materials.CurrentConcreteFactor = 1.5f;
    common::Materials.SteelMaterialFactor = 1.15f;
    common::Materials.BeamColumnConcreteClass = 3;
    common::Materials.BeamColumnSteelClass = 3;
    model::ResetProjectModel();
    model::Model.ProjectTitle = "DEMO BUILDING";
    model::Model.CurrentStorey = 2;
    model::Paths = model::ProjectPaths{};
    model::Paths.ProjectName = "DEMO.ZO4";
    model::Paths.ProjectBasePath = dir.File("DEMO");
    virmon::GraphicReport = virmon::GraphicReportState{};
    virmon::GraphicReport.DateText = "18-12-2026";
    for (const char* ext : {".EAR", ".ZO4"}) {
        testing_support::WriteFile(model::Paths.ProjectBasePath + ext, "x");
        fs::last_write_time(model::Paths.ProjectBasePath + ext, fs::file_time_type{} + std::chrono::hours(24 * 365 * 56 + 1000));
    }
    // No finite-element model is read: nothing is drawn and the report prints
    // the extremes the last drawing left, set here by hand.
    virmon::FeaDisplay = virmon::FeaDisplayState{};
    virmon::FeaDisplay.FeaGmin = -30;
    virmon::FeaDisplay.FeaGmax = 12;
    virmon::FeaDisplay.DiaphragmForceMode = 0;
    virmon::DiaphragmStressReport();
    EXPECT_EQ(virmon::GraphicReport.ReportFlag, 0);
    EXPECT_EQ(virmon::FeaDisplay.DiaphragmForceMode, 0);  // the displayed component comes back
    EXPECT_EQ(virmon::GraphicReport.PageNumber, 1);
    // A second report continues the page and picture numbers.
    model::Model.CurrentStorey = 3;
    virmon::FeaDisplay.FeaGmax = 300;
    virmon::DiaphragmStressReport();
    EXPECT_EQ(virmon::GraphicReport.PageNumber, 2);
    const std::string actual = testing_support::ReadFile(model::Paths.ProjectBasePath + "_A23.GPR");
    EXPECT_NE(actual.find(" 3. KAT DUZENSIZLIK KONTROLU-V\r\n"), std::string::npos);
    EXPECT_NE(actual.find("//GifPicture//#6\r\n"), std::string::npos);
    const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/report/diaphragm_stress_A23.GPR";
    if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(golden, actual);
    EXPECT_EQ(actual, testing_support::ReadFile(golden));
    common::Materials = common::MaterialState{};
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// The pages are headed with the firm name the printing program keeps (its
// dialog's firm box, in the settings store), in the header and the footer.
TEST(DiaphragmStress, ThePagesCarryTheFirmNameOfThePrintingProgram) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    rt::SaveSetting(model::SettingsApp, "DRALIP", "FirmName", "ZOV ENGINEERING");
    common::Language = common::LanguageState{};
    common::Materials = common::MaterialState{};
    model::ResetProjectModel();
    model::Paths = model::ProjectPaths{};
    model::Paths.ProjectName = "DEMO.ZO4";
    model::Paths.ProjectBasePath = dir.File("DEMO");
    virmon::GraphicReport = virmon::GraphicReportState{};
    virmon::FeaViewCalls = virmon::FeaViewCallState{};
    virmon::DiaphragmStressReport();
    const std::string text = testing_support::ReadFile(model::Paths.ProjectBasePath + "_A23.GPR");
    EXPECT_NE(text.find("F\xDDRMA : ZOV ENGINEERING\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nZOV ENGINEERING\r\n"), std::string::npos) << text;
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST(DiaphragmStress, FileThatCannotBeWrittenEndsTheReportWithAMessage) {
    testing_support::TempFolder dir;
    common::Language = common::LanguageState{};
    common::Materials = common::MaterialState{};
    common::Materials.ConcreteClassStrength[3] = 250;
    common::Materials.SteelClassStrength[3] = 4200;
    common::Materials.BeamColumnConcreteClass = 3;
    common::Materials.BeamColumnSteelClass = 3;
    model::ResetProjectModel();
    model::Model.CurrentStorey = 2;
    model::Paths = model::ProjectPaths{};
    model::Paths.ProjectName = "DEMO.ZO4";
    model::Paths.ProjectBasePath = dir.File("missing/DEMO");  // a folder that is not there
    virmon::GraphicReport = virmon::GraphicReportState{};
    virmon::FeaDisplay = virmon::FeaDisplayState{};
    virmon::FeaDisplay.FeaGmin = -30;
    virmon::FeaDisplay.FeaGmax = 12;
    virmon::FeaDisplay.DiaphragmForceMode = 0;
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    virmon::DiaphragmStressReport();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].prompt.find("_A23.GPR"), std::string::npos);
    EXPECT_EQ(virmon::GraphicReport.ReportFlag, 0);
    EXPECT_EQ(virmon::FeaDisplay.DiaphragmForceMode, 0);
    EXPECT_FALSE(fs::exists(dir.File("missing")));
    common::Materials = common::MaterialState{};
}

}  // namespace
