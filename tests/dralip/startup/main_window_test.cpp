// The printing program's main window on a demo project: start-up, plan,
// selection dialog, hand-back to the viewer and the normal way out.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/fea_page_estimates.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/output_index_window.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/printer_window.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/startup/run_and_wait.h"
#include "dralip/startup/zov_main.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;

// Writes a small shell script that takes the place of a real program in these tests. The mode 0755
// is what lets it be started like an installed one.
void Script(const std::string& path, const std::string& body) {
    testing_support::WriteFile(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
}

// Counts exact colour matches, so a pixel blended at an edge is left out. The plan checks
// therefore ask for a lower bound and not for an exact number.
int Pixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Builds a program folder and a demo project in a temporary folder but leaves the window
// unstarted. A test can thus still put files beside the project, or change options and settings,
// before it calls Start().
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = dir.File("settings");
        // Has to precede the SaveSetting below, so that the settings of a test go to its own
        // folder.
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.c_str());
        program = dir.File("program");
        data = dir.File("data");
        ASSERT_TRUE(demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok);
        const demo::DemoResult r = demo::WriteDemoProject(data, demo::BuildingSpec{}, "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        base = r.basePath;
        // The language state is global, and some tests here switch it to English; without the
        // reset the Turkish captions expected elsewhere would depend on the order of the tests.
        common::Language = common::LanguageState{};
        rt::SaveSetting(model::SettingsApp, "DRALIP", "PageBotSpc", "4");
    }
    void TearDown() override {
        // The pointer is still null when SetUp failed before Start() could run, and a test that
        // ended the program may have left the window unloaded.
        if (window && window->Loaded()) window->Unload();
        window.reset();
        // The file table outlives the window, so numbers left open would be carried into the next
        // test.
        rt::CloseAll();
    }
    // A failed ASSERT returns from this helper alone, not from the test that called it. A test
    // that must not go on after a failed start has to ask HasFatalFailure() itself.
    void Start() {
        window = std::make_unique<ZovMain>(program);
        window->Show();
        ASSERT_EQ(window->Outcome(), StartOutcome::Started);
    }
    // Declared first and so destroyed last: the folder is still there while the window is being
    // destroyed.
    testing_support::TempFolder dir;
    std::string settings, program, data, base;
    std::unique_ptr<ZovMain> window;
};

TEST_F(MainWindowTest, StartsOnTheDemoProjectWithThePlanAndTheSelectionDialog) {
    // Must exist before Start(), as it is there to catch a question asked during the start-up;
    // none is expected.
    gui::DialogResponder responder;
    Start();
    EXPECT_TRUE(responder.Asked().empty());
    EXPECT_EQ(Engine.ProjectName, "DEMO.ZO4");
    EXPECT_EQ(Engine.ProjectTitle, model::Model.ProjectTitle);
    EXPECT_EQ(Engine.PageBottomSpace, 4);
    EXPECT_EQ(Engine.PageCounter, 0);
    EXPECT_EQ(Engine.OutputBasePath, base);
    EXPECT_EQ(print::ProgramPrinter().PdfFile(), base + ".pdf");
    EXPECT_GT(Pixels(window->SCR.Surface().Image(), qRgb(137, 156, 171)), 100);  // beams
    EXPECT_GT(Pixels(window->SCR.Surface().Image(), qRgb(157, 166, 111)), 50);   // columns
    EXPECT_GT(Pixels(window->SCR.Surface().Image(), qRgb(20, 99, 156)), 1000);   // slabs
    EXPECT_TRUE(window->Button[0].Value());
    PRNSEC& d = SelectionDialog();
    EXPECT_TRUE(d.Visible());
    // One row comes before the storeys, so the row index equals the storey number: row 1 is storey
    // 1.
    EXPECT_EQ(d.List1.ListCount(), model::Model.StoreyCount + 1);
    EXPECT_EQ(d.List1.List(1), " 1. KAT ELEMANLARI");
    // The graphic page file is the preselected output.
    EXPECT_TRUE(d.Option2[2].Value());
    // Releasing the toggle unloads the dialog.
    window->PressButton(0, false);
    EXPECT_FALSE(d.Loaded());
}

TEST_F(MainWindowTest, DialogTabsAndBoxesFollowTheirRules) {
    Start();
    PRNSEC& d = SelectionDialog();
    // Tab 2 does not offer this output: it disables the option and moves the choice to Option2[2].
    // Going back to tab 0 enables the option again but does not bring the earlier choice back.
    d.Option2[1].SetValue(true);
    d.SetTab(2);
    EXPECT_FALSE(d.Option2[1].Enabled());
    EXPECT_TRUE(d.Option2[2].Value());
    d.SetTab(0);
    EXPECT_TRUE(d.Option2[1].Enabled());
    EXPECT_TRUE(d.Option2[2].Value());
    d.Check2[17].SetValue(gui::vbChecked);
    d.Check2[24].SetValue(gui::vbChecked);
    // Check2[24] depends on Check2[17]: clearing the latter clears the former with it.
    d.Check2[17].SetValue(gui::vbUnchecked);
    EXPECT_EQ(d.Check2[24].Value(), 0);
    d.Check3[0].SetValue(gui::vbChecked);
    // Check3[3] brings up the first beam number label only while Check3[0] is clear, so the label
    // appears when that box is unticked.
    d.Check3[3].SetValue(gui::vbChecked);
    EXPECT_FALSE(d.Label6.Visible());
    d.Check3[0].SetValue(gui::vbUnchecked);
    EXPECT_TRUE(d.Label6.Visible());
    EXPECT_EQ(d.Label6.Caption(), "ILK KIRIS NUMARASI");
    // The first click on the storey label ticks all storeys.
    d.List1.SetSelected(1, false);
    // Row 1 was cleared just before, so its tick can come only from this click, which must also
    // reach the engine's storey flags.
    d.Label4.RaiseClick();
    EXPECT_TRUE(d.List1.Selected(1));
    EXPECT_NE(Engine.StoreyPrintFlags[1], 0);
}

// The report language chosen in the dialog changes the texts; the member
// letters keep the language the program started in.
TEST_F(MainWindowTest, ReportLanguageLeavesTheMemberLettersOfTheStartUp) {
    Start();
    PRNSEC& d = SelectionDialog();
    ASSERT_EQ(common::Language.EnglishFlag, 0);
    d.Option3[1].RaiseClick();
    EXPECT_EQ(common::Language.EnglishFlag, 1);
    EXPECT_EQ(common::LangText("Kiriş", "Beam"), "Beam");
    // The texts are English by now, yet the letters still follow the flag of the start-up, which
    // was 0.
    EXPECT_EQ(common::ElementLetter("K"), "K");
    EXPECT_EQ(common::ElementLetter("D"), "D");
    d.Option3[0].RaiseClick();
    EXPECT_EQ(common::ElementLetter("S"), "S");
}

TEST_F(MainWindowTest, TheSecondTabHandsBackToTheViewer) {
    Start();
    // The script takes the viewer's place in the program folder and writes down the arguments it
    // was started with.
    Script(program + "/virmon", "echo \"$@\" > '" + dir.File("virmon.args") + "'");
    window->ZovTopBar1.TabPageChange(2);
    EXPECT_FALSE(window->Visible());
    // The viewer was started with the hand-back argument (it may still be starting).
    for (int i = 0; i < 100 && testing_support::ReadFile(dir.File("virmon.args")).empty(); ++i) gui::WaitMs(100);
    // The wait above lasts at most 100 x 100 ms, about ten seconds. The newline is echo's own, so
    // 64 was the whole argument list.
    EXPECT_EQ(testing_support::ReadFile(dir.File("virmon.args")), "64\n");
    // The normal way out: index written, page bottom space kept.
    EXPECT_TRUE(fs::exists(base + ".IDX"));
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "DRALIP", "PageBotSpc", ""), "4");
}

TEST_F(MainWindowTest, WithoutTheViewerTheProgramStays) {
    Start();
    gui::DialogResponder responder;
    // No script was put in the viewer's place here, so the start fails and one message box comes
    // up, which needs an answer.
    responder.AnswerMsgBox(gui::vbOK);
    window->ZovTopBar1.TabPageChange(2);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(responder.Asked().size(), 1u);
}

TEST_F(MainWindowTest, AProgramEndingWithCode1EndsThePrintingProgramTheNormalWay) {
    Start();
    Script(program + "/tool1", "exit 1");
    Script(program + "/tool0", "exit 0");
    // Code 0 is tried first because the window must still be open for it; code 1 then closes it.
    EXPECT_EQ(RunAndWait(program + "/tool0"), 0);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(RunAndWait(program + "/tool1"), 1);
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(fs::exists(base + ".IDX"));
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST_F(MainWindowTest, AStoreyPictureFileTooShortForAPictureIsDeleted) {
    // A first line of 5 characters (below 11): nothing shown, the file deleted.
    testing_support::WriteFile(base + ".SGL", "SHORT\r\nmore\r\n");
    // The picture file is read during the start-up, so it has to be written before this call.
    Start();
    PRNSEC& d = SelectionDialog();
    EXPECT_FALSE(d.Check5.Enabled());
    EXPECT_FALSE(d.CIZ3D.Visible());
    EXPECT_FALSE(fs::exists(base + ".SGL"));
}

TEST_F(MainWindowTest, TheDialogStandsThirtyTwipsBelowThePlansTop) {
    // The plan's top is in pixels: 15 twips a pixel, then 30 twips.
    Start();
    // With the plan at pixel 40, for example, the dialog would stand 40 * 15 + 30 = 630 twips
    // below the window's top.
    EXPECT_EQ(SelectionHostWindow.Top, window->Top() + window->SCR.Top() * 15 + 30);
    EXPECT_EQ(SelectionHostWindow.Left, window->Left() + 690);
}

TEST_F(MainWindowTest, TheBuildingPictureComesFromTheStoreyPictureFile) {
    QImage image(60, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) image.setPixel(x, y, qRgb((x * 9) % 256, (y * 17) % 256, 90));
    // The encoded picture forms the first line of the file, the line whose length decides whether
    // the file is kept or deleted.
    testing_support::WriteFile(base + ".SGL", PictureToText(image) + "\r\n");
    Start();
    PRNSEC& d = SelectionDialog();
    EXPECT_TRUE(d.Check5.Enabled());
    EXPECT_EQ(Pages.GifPicture[0].size(), QSize(60, 30));
    EXPECT_TRUE(std::filesystem::exists(base + ".SGL"));
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST_F(MainWindowTest, FiniteElementTabShowsItsPageEstimates) {
    // Global counts from which the dialog forms its captions; they are set before the start and
    // reset at the end so that later tests do not see them.
    FeaModelCounts = FeaCounts{800, 100, 500, 12, {1, 2}};
    Start();
    PRNSEC& d = SelectionDialog();
    EXPECT_EQ(d.Label11[0].Caption(), " 800 Nokta");
    const std::string constraint = d.Label11[8].Caption();
    d.Option6[0].SetValue(true);
    // Option6[0] must recompute this caption. The test asks just for a change, not for a
    // particular estimate.
    EXPECT_NE(d.Label11[8].Caption(), constraint);
    FeaModelCounts.reset();
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST_F(MainWindowTest, PrinterStatusWindowChoosesThePrinterFont) {
    Start();
    window->PressButton(1, true);
    PRNTYP& w = PrinterWindow();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Label1.Caption(), "doPDF");
    EXPECT_EQ(w.Label3.Caption(), "SIZE  : 200x287  mm");
    gui::DialogResponder responder;
    gui::FontSpec mono;
    mono.name = "DejaVu Sans Mono";
    responder.AnswerFont(mono);
    w.Command1.RaiseClick();
    EXPECT_EQ(Engine.PrinterFontName, "DejaVu Sans Mono");
    // Choosing the printer marks it changed until the next status check.
    responder.AnswerPrinter(PdfDeviceName);
    w.Command2.RaiseClick();
    EXPECT_EQ(Engine.PrinterChanged, 1);
    int b = 0, s = 0;
    float x = 1, y = 1;
    // A mouse move over the plan runs the printer status check, which clears the mark.
    window->SCR.OnMouseMove(b, s, x, y);
    EXPECT_EQ(Engine.PrinterChanged, 0);
    // TearDown unloads the main window; this one is a window of its own.
    w.Unload();
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST_F(MainWindowTest, OutputIndexWindowListsThePrintedChaptersAndHandsOverToTheEditor) {
    Start();
    // No print job runs here: two entries given a start page by hand are enough to make the two
    // rows of the list.
    ChapterIndexList[HeadingChapter].StartPage = 1;
    ChapterIndexList[TotalPagesEntry].StartPage = 4;
    window->PressButton(3, true);
    IndForm& w = OutputIndexWindow();
    ASSERT_TRUE(w.Visible());
    ASSERT_EQ(w.List1.ListCount(), 2);
    EXPECT_EQ(w.List1.List(0).substr(0, 12), "Sayfa 1    -");
    EXPECT_EQ(w.List1.List(1), "Toplam sayfa :  4");
    {
        // Without a print file the editor button does nothing.
        gui::DialogResponder quiet;
        w.Button1.RaiseClick();
        EXPECT_TRUE(quiet.Asked().empty());
    }
    // With one, the editor is started on the chapter index (here it is not
    // installed: the user is told so) and the index is written.
    testing_support::WriteFile(base + ".GPR", "0,0,0\r\n");
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    w.Button1.RaiseClick();
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(Engine.IndexReloadPending, 1);
    EXPECT_TRUE(std::filesystem::exists(base + ".IDX"));
    window->PressButton(3, false);
    EXPECT_FALSE(w.Loaded());
}

// An options value out of its range: the start-up tells the engineer once,
// the default stands in, and the project's options file keeps its text.
TEST_F(MainWindowTest, AnOptionOutOfRangeIsToldOnceAtTheStart) {
    // Sets option 2.4 to 4, above its range of 1 to 3.
    demo::ReplaceOptionValues(base + ".OPS", {{2, 4, "4"}});
    // Read after the replacement, so the comparison at the end shows that the start-up did not
    // write its default 1 over the 4.
    const std::string before = testing_support::ReadFile(base + ".OPS");
    // Makes the start-up speak English, which the title and the prompt compared below rely on.
    rt::SaveSetting(model::SettingsApp, "Settings", "ZOVlanguage", "1");
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    Start();
    if (HasFatalFailure()) return;
    int told = 0;
    for (const gui::DialogQuestion& q : responder.Asked()) {
        // Other questions of the start-up are passed over, so the count covers this message alone.
        if (q.kind != gui::DialogKind::MsgBox || q.title != "DEFAULT VALUES") continue;
        ++told;
        EXPECT_NE(q.prompt.find("Option 2.4 (beams' largest steel ratio rule, 1 - 3) is out of range: 4; 1 is used in its place."),
                  std::string::npos)
            << q.prompt;
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(model::Options.Value[2][4], 1);
    EXPECT_EQ(testing_support::ReadFile(base + ".OPS"), before);
}

}  // namespace
}  // namespace dralip::test
