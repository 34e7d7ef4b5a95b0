// The edge-wall, colour-change and construction-stage windows, the quantity
// table sent to a spreadsheet, the report lists, the status handlers, the
// macro menu's ZUR row and the workshop viewer's arguments.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <chrono>
#include <memory>
#include <thread>

#include <sys/stat.h>

#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/office/workbook.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "model/settings/viewer_settings.h"
#include "virmon/commands/hand_over.h"
#include "virmon/view3d/view3d_window.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/colour_window.h"
#include "virmon/mainwindow/edge_wall_window.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/member_finder.h"
#include "platform/gui/snapshot.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/quantity_export.h"
#include "virmon/mainwindow/quantity_sheet.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/mainwindow/status_handlers.h"
#include "virmon/mainwindow/top_bar_pages.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/fea/fea_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/startup/viewer_startup.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class SmallWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        testing_support::SetEnvironment("ZOV_TEST", "1");
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        FrameWindow = FrameWindowState{};
        PlanView = PlanViewState{};
        PlanMembers = PlanMemberValueState{};
        common::MemberLabels = common::MemberLabelState{};
        common::Language.EnglishFlag = 0;
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProjectBasePath = dir.File("DEMO");
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        w.reset();
        rt::Files.CloseAll();
        CloseViewerRun();
    }
    // A random file of `count` empty records.
    void OpenRecords(int number, const char* ext, int length, int count) {
        const std::string path = ResultPath(Paths.ProjectBasePath, ext);
        std::ofstream(path, std::ios::binary) << std::string(static_cast<size_t>(length * count), '\0');
        rt::Open(number, path, rt::OpenMode::Random, length);
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

// ---- Edge wall window ----

TEST_F(SmallWindowsTest, ThePressedEdgesGiveTheirCodesInButtonOrder) {
    const struct {
        bool pressed[4];
        int32_t a, b;
    } cases[] = {{{false, false, false, true}, 24, 0},
                 {{false, false, true, true}, 13, 24},
                 {{true, true, true, false}, 11, 13},
                 {{false, false, false, false}, 0, 0}};
    for (const auto& c : cases) {
        int32_t a = -1, b = -1;
        EdgeCodesOfButtons(c.pressed, a, b);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(SmallWindowsTest, TheEdgeCodesGoToTheColumnOrToThePanelRecordAndNeverBelowRecordOne) {
    OpenRecords(ColumnFileNo, ".COL", VerticalMemberRecordLength, 3);
    OpenRecords(BeamFileNo, ".BEA", BeamRecordLength, 2);
    OpenRecords(PanelFileNo, ".SWL", VerticalMemberRecordLength, 2);
    Model.ColumnTotal = Model.ColumnCount = 3;
    Model.BeamTotal = Model.BeamCount = 2;
    BeamRecord beam;
    beam.Set(BeamRecord::PanelRecord, int16_t{2});
    rt::Put(BeamFileNo, 1, beam);

    ASSERT_TRUE(WriteEdgeWallCodes(3, 2, 13, 24));
    VerticalMemberRecord v;
    rt::Get(ColumnFileNo, 2, v);
    EXPECT_EQ(v.Get(VerticalMemberRecord::EdgeWallByte), 13);
    EXPECT_EQ(v.Get(VerticalMemberRecord::EdgeWallCode2), 24);
    EXPECT_EQ(PlanMembers.Columns[2].EdgeMark, 13);

    // A panel of the beam table: its ".SWL" record, not ".COL".
    ASSERT_TRUE(WriteEdgeWallCodes(2, 1, 22, 0));
    rt::Get(PanelFileNo, 2, v);
    EXPECT_EQ(v.Get(VerticalMemberRecord::EdgeWallByte), 22);
    rt::Get(ColumnFileNo, 1, v);
    EXPECT_EQ(v.Get(VerticalMemberRecord::EdgeWallByte), 0);
    EXPECT_EQ(PlanMembers.Beams[1].EdgeWallMark, 22);

    // No member, or a beam that names no panel record: nothing is written.
    const auto sizeOf = [](const char* ext) { return rt::FileLen(ResultPath(Paths.ProjectBasePath, ext)); };
    const auto swl = sizeOf(".SWL"), col = sizeOf(".COL");
    EXPECT_FALSE(WriteEdgeWallCodes(3, 0, 11, 0));
    EXPECT_FALSE(WriteEdgeWallCodes(2, 2, 11, 0));
    EXPECT_FALSE(WriteEdgeWallCodes(2, 0, 11, 0));
    EXPECT_EQ(sizeOf(".SWL"), swl);
    EXPECT_EQ(sizeOf(".COL"), col);
    rt::Get(PanelFileNo, 1, v);
    EXPECT_EQ(v.Get(VerticalMemberRecord::EdgeWallByte), 0);
}

TEST_F(SmallWindowsTest, AClickedWallOpensTheWindowPresetFromItsRecordAndOkStoresTheChoice) {
    OpenRecords(ColumnFileNo, ".COL", VerticalMemberRecordLength, 1);
    Model.ColumnTotal = Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 105;
    VerticalMemberRecord v;
    v.Set(VerticalMemberRecord::EdgeWallByte, uint8_t{12});  // right
    rt::Put(ColumnFileNo, 1, v);
    common::MemberLabels.EdgeWallMode = 1;
    PlanView.PlanPickMode = 1;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    int button = 1, shift = 0;
    float x = 10, y = 10;
    w->SCR.OnMouseDown(button, shift, x, y);
    EdgeWallWindow* e = CurrentEdgeWallWindow();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(MainEvents.EdgeWallWindowOpen, 1);
    EXPECT_EQ(e->ZovForm1.Caption(), "S105");
    EXPECT_EQ(e->Button1[1].Value(), 1);
    EXPECT_FALSE(e->Button1[3].Enabled());  // the opposite edge
    e->Button1[1].SetValue(0);
    e->Button1[2].SetValue(1);
    e->StoreChoice();
    rt::Get(ColumnFileNo, 1, v);
    EXPECT_EQ(v.Get(VerticalMemberRecord::EdgeWallByte), 13);
    EXPECT_EQ(v.Get(VerticalMemberRecord::EdgeWallCode2), 0);
    // Leaving the mode unloads it.
    common::SetEdgeWallMode(1);
    EXPECT_EQ(CurrentEdgeWallWindow(), nullptr);
    EXPECT_EQ(MainEvents.EdgeWallWindowOpen, 0);
}

// The edge wall window stands at the right edge of the screen counted from
// the main window's left (1280 x 15 + 1500 - its width), at the tool
// windows' top (1530); over an open and shown 3D view it takes the view's
// left and holds the view until it closes.
TEST_F(SmallWindowsTest, TheEdgeWallWindowStandsAtTheScreensRightEdgeOrOverTheShown3DView) {
    ASSERT_EQ(gui::TwipsPerPixelX(), 15);
    OpenRecords(ColumnFileNo, ".COL", VerticalMemberRecordLength, 1);
    Model.ColumnTotal = Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 105;
    w->Move(1500, 300);
    MainState.ScreenWidthPx = 1280;
    MainState.PlanScreenTop = 1530;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    View3D = View3DState{};
    OpenEdgeWallWindow(*w);
    EdgeWallWindow* e = CurrentEdgeWallWindow();
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->Left(), 1280 * 15 + 1500 - e->Width());
    EXPECT_DOUBLE_EQ(e->Top(), 1530);
    CloseEdgeWallWindow();
    View3D.View3DOpened = 1;
    View3D.Visible = true;
    View3D.Enabled = true;
    View3D.Left = 9000;
    OpenEdgeWallWindow(*w);
    e = CurrentEdgeWallWindow();
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->Left(), 9000);
    EXPECT_DOUBLE_EQ(e->Top(), 1530);
    EXPECT_FALSE(View3D.Enabled);
    CloseEdgeWallWindow();
    EXPECT_TRUE(View3D.Enabled);
    View3D = View3DState{};
}

TEST_F(SmallWindowsTest, TheEdgeWallModeSwitchesTheFramesTheTimerAndTheStoreyList) {
    common::SetEdgeWallMode(0);
    EXPECT_EQ(common::MemberLabels.EdgeWallMode, 1);
    EXPECT_TRUE(w->ButtonPressed(93));
    EXPECT_FALSE(w->Frame[0].Visible());
    EXPECT_TRUE(w->Frame[2].Visible());
    EXPECT_EQ(w->Timer2.Interval(), 500);
    EXPECT_FALSE(w->ListKAT.Enabled());
    common::SetEdgeWallMode(1);
    EXPECT_EQ(common::MemberLabels.EdgeWallMode, 0);
    EXPECT_FALSE(w->ButtonPressed(93));
    EXPECT_TRUE(w->Frame[0].Visible());
    EXPECT_EQ(w->Timer2.Interval(), 100);
    EXPECT_TRUE(w->ListKAT.Enabled());
}

// ---- Quantity table ----

TEST_F(SmallWindowsTest, TheQuantityTableGoesCellByCellAsValuesAndTextNeverAsFormulas) {
    const std::string ksf = Paths.ProjectBasePath + ".KSF";
    {
        std::ofstream out(ksf, std::ios::binary);
        out << "QUANTITY TAKE-OFF\r\n";
        out << "\xDA\xC4\xC4\xC4\xBF\r\n";                       // frame lines are skipped
        out << "\xA1 CONCRETE \xA1 12.5 \xA1\r\n";               // starts with a bar
        out << "   TOTAL \xA1 =SUM(A1:A9) \xA1\xA1x\xA1 7 \xA1\r\n";  // text first, an empty and a short field
        out << "\xC0\xC4\xC4\xD9\r\n";
    }
    office::Workbook book;
    ASSERT_EQ(FillQuantitySheet(ksf, book), 3);
    ASSERT_NE(book.CellAt(1, 1), nullptr);
    EXPECT_EQ(book.CellAt(1, 1)->text, "QUANTITY TAKE-OFF");
    EXPECT_EQ(book.CellAt(2, 1)->text, " CONCRETE ");   // fields are not trimmed
    ASSERT_NE(book.CellAt(2, 2), nullptr);
    EXPECT_TRUE(book.CellAt(2, 2)->isNumber);
    EXPECT_EQ(book.CellAt(3, 1)->text, "TOTAL ");        // the text before the bar, left-trimmed
    EXPECT_FALSE(book.CellAt(3, 2)->isNumber);
    EXPECT_EQ(book.CellAt(3, 2)->text, " =SUM(A1:A9) ");
    EXPECT_EQ(book.CellAt(3, 3), nullptr);               // empty field: a column, no cell
    EXPECT_EQ(book.CellAt(3, 4), nullptr);               // one character: no cell
    EXPECT_TRUE(book.CellAt(3, 5)->isNumber);

    // The file as a spreadsheet program reads it.
    MainWindow()->Command[85].SetEnabled(true);
    ExportQuantitiesToSpreadsheet(*w);
    const std::string xlsx = Paths.ProjectBasePath + "_KSF.xlsx";
    ASSERT_TRUE(rt::FileExists(xlsx));
    std::string python;
    for (const char* p : {"/usr/bin/python3", "python3"})
        if (python.empty() && std::system((std::string(p) + " -c 'import openpyxl' 2>/dev/null").c_str()) == 0) python = p;
    if (python.empty()) GTEST_SKIP() << "no openpyxl";
    const std::string script = dir.File("read.py");
    std::ofstream(script) << "import sys, openpyxl\n"
                             "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                             "c = ws.cell(3, 2)\n"
                             "assert c.data_type != 'f', c.data_type\n"
                             "assert c.value == ' =SUM(A1:A9) ', repr(c.value)\n"
                             "assert ws.cell(2, 2).value == 12.5\n"
                             "assert ws.cell(1, 1).value == 'QUANTITY TAKE-OFF'\n";
    EXPECT_EQ(std::system((python + " '" + script + "' '" + xlsx + "'").c_str()), 0);
    EXPECT_TRUE(w->Command[85].Enabled());
}

TEST_F(SmallWindowsTest, AReportOfFrameLinesOnlyWritesNoRowAndDisablesTheButton) {
    const std::string ksf = Paths.ProjectBasePath + ".KSF";
    std::ofstream(ksf, std::ios::binary) << "\xDA\xC4\xBF\r\n\xC3\xC4\xB4\r\n";
    w->Command[85].SetEnabled(true);
    ExportQuantitiesToSpreadsheet(*w);
    EXPECT_FALSE(w->Command[85].Enabled());
    EXPECT_FALSE(rt::FileExists(Paths.ProjectBasePath + "_KSF.xlsx"));
}

// ---- Colour change window ----

TEST_F(SmallWindowsTest, RecolouringSwapsTwoColoursInOnePassAndNewColoursArePaletteColours) {
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    image.setPixel(2, 0, qRgb(255, 128, 128));  // light red stays
    const int32_t existing[2] = {0x000000, 0xFFFFFF}, replacement[2] = {0xFFFFFF, 0x000000};
    RecolourImage(image, existing, replacement, 1);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 0), qRgb(255, 128, 128));
    EXPECT_EQ(NearestPaletteColour(0x0000FF), 0x0000FF);  // red
    EXPECT_EQ(NearestPaletteColour(0x123456), 0xFFFFFF);
    EXPECT_EQ(PaletteColour(12), 0x0000FF);
}

TEST_F(SmallWindowsTest, TheColourWindowChangesTheSheetOnlyOnOk) {
    MainState.CurrentSheet = 1;
    gui::PictureBox& sheet = w->EKR[1];
    sheet.Move(0, 0, 20, 20);
    sheet.Surface().Resize(20, 20);
    sheet.SetBackColor(gui::RGB(0, 0, 0));
    sheet.Surface().Cls();
    MainEvents.SheetColourCount = 0;
    MainEvents.SheetColourList[1] = 0x000000;  // existing black
    MainEvents.SheetColourList[2] = 0x000000;
    ShowColourWindow();
    ColourWindow* c = CurrentColourWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(w->Enabled());
    EXPECT_TRUE(c->RENK1[0].Visible());
    EXPECT_FALSE(c->RENK1[1].Visible());
    c->PickSwatch(9);  // blue
    EXPECT_EQ(c->RENK2[0].BackColor(), static_cast<gui::Color>(0xFF0000));
    EXPECT_EQ(sheet.Surface().Image().pixel(5, 5), qRgb(0, 0, 0));
    c->Apply();
    EXPECT_EQ(sheet.Surface().Image().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(MainEvents.SheetColourList[1], 0xFF0000);  // the next change starts from blue
    EXPECT_TRUE(w->Enabled());
    CloseColourWindow();
}

// ---- Construction stage window ----

TEST_F(SmallWindowsTest, TheStagesEndAtTheStoreysOfEachStep) {
    EXPECT_EQ(StageStoreys(7, 2), (std::vector<int32_t>{2, 4, 6, 7}));
    EXPECT_EQ(StageStoreys(6, 2), (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(StageStoreys(3, 1), (std::vector<int32_t>{1, 2, 3}));
}

// The window lists the stages of the project's own step: the construction
// stage value of the project text (header value 9.1) read through the
// project reader, its tenth cut to a whole number and kept within 1 to 10.
// A 7-storey demo:
//   5   -> Int(0.5) = 0 -> 1 : 1 2 3 4 5 6 7
//   25  -> Int(2.5) = 2      : n = 3, e = 2 4 6 8 -> 2 4 6 7
//   35  -> Int(3.5) = 3      : n = 2, e = 3 6 9   -> 3 6 7
//   150 -> 15 -> 10          : n = 0, e = 10      -> 7
TEST_F(SmallWindowsTest, TheStageListTakesTheStepOfTheProjectsConstructionStageValue) {
    const struct {
        const char* header;
        std::vector<std::string> items;
    } cases[] = {
        {"9.1=5", {" 1", " 2", " 3", " 4", " 5", " 6", " 7"}},
        {"9.1=25", {" 2", " 4", " 6", " 7"}},
        {"9.1=35", {" 3", " 6", " 7"}},
        {"9.1=150", {" 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        testing_support::TempFolder project;
        ASSERT_TRUE(testing_support::OpenDemoProject(project, {"--storeys", "7", "--header", c.header}));
        ASSERT_EQ(Model.StoreyCount, 7);
        ShowStageWindow();
        StageWindow* s = CurrentStageWindow();
        ASSERT_NE(s, nullptr);
        std::vector<std::string> items;
        for (int i = 0; i < s->ListKAT.ListCount(); ++i) items.push_back(s->ListKAT.List(i));
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(MainEvents.ConstructionStageStorey, std::stoi(c.items.front()));
        CloseStageWindow();
    }
}

// A picked stage b names the storey up to which the drawings show the
// building; with diaphragm entries it becomes the last entry i whose storey
// b reaches: storeys 1, 2, 3 and b = 2 give 2; storeys 1, 1, 2 and b = 1 give
// 2, b = 3 gives 3. The frame diagram is drawn in mode 1, the displaced
// shape of the stage in mode 2.
TEST_F(SmallWindowsTest, APickedStageTakesTheLastDiaphragmItReachesAndDrawsItsMode) {
    Model.StoreyCount = 3;
    Model.Setting9_1Step = 1;
    MainState.CombinationCode = 16;
    ShowStageWindow();
    StageWindow* s = CurrentStageWindow();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ListKAT.ListCount(), 3);
    struct Case {
        int d1, d2, d3, item, stage;
    };
    const Case cases[] = {{1, 2, 3, 1, 2}, {1, 1, 2, 0, 2}, {1, 1, 2, 2, 3}, {2, 3, 3, 0, 1}};
    SeismicResults.DiaphragmCount = 3;
    for (const Case& c : cases) {
        SeismicResults.DiaphragmStorey[1] = c.d1;
        SeismicResults.DiaphragmStorey[2] = c.d2;
        SeismicResults.DiaphragmStorey[3] = c.d3;
        s->ListKAT.SetListIndex(-1);
        s->ListKAT.SetListIndex(c.item);
        EXPECT_EQ(MainEvents.ConstructionStageStorey, c.stage) << c.d1 << c.d2 << c.d3 << " item " << c.item;
    }
    // Mode 1 draws the frame diagram, mode 2 the stage's displaced shape.
    MainState.CurrentSheet = 3;
    for (int mode : {1, 2}) {
        MainState.SequenceStopped = static_cast<uint8_t>(mode);
        MainState.FrameDrawingOn = 0;
        w->EKR[3].SetVisible(false);
        s->ListKAT.SetListIndex(-1);
        s->ListKAT.SetListIndex(1);
        EXPECT_EQ(MainState.FrameDrawingOn, mode == 1 ? 1 : 0) << mode;
        EXPECT_EQ(w->EKR[3].Visible(), mode == 2) << mode;
    }
    SeismicResults.DiaphragmCount = 0;
    MainState.CurrentSheet = 0;
    CloseStageWindow();
}

TEST_F(SmallWindowsTest, TheStageAnimationWaitsForAFrameAndStartsOverAfterTheLastStage) {
    Model.StoreyCount = 3;
    Model.Setting9_1Step = 1;
    MainState.CombinationCode = 16;
    ShowStageWindow();
    StageWindow* s = CurrentStageWindow();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ListKAT.ListCount(), 3);
    EXPECT_EQ(MainState.SequenceStopped, 1);
    s->TimerTick();  // no frame chosen yet
    EXPECT_EQ(s->ListKAT.ListIndex(), 0);
    // A frame drawn for an axis typed in the name box, not picked on the
    // plan: the frame diagram's stages step too.
    FrameWindow.Kept.Direction = 2;
    FrameWindow.Kept.Axis = 4;
    s->TimerTick();
    EXPECT_EQ(s->ListKAT.ListIndex(), 1);
    FrameWindow.Kept.Axis = 0;
    s->TimerTick();
    EXPECT_EQ(s->ListKAT.ListIndex(), 1);
    s->ListKAT.SetListIndex(0);
    MainState.SequenceStopped = 2;  // the displaced shape: cycles at once
    for (int expected : {1, 2, 0}) {
        s->TimerTick();
        EXPECT_EQ(s->ListKAT.ListIndex(), expected);
    }
    s->Check1.SetValue(gui::vbChecked);
    EXPECT_TRUE(s->Timer1.Enabled());
    CloseStageWindow();
    EXPECT_EQ(MainState.CombinationCode, 1);
    EXPECT_EQ(MainState.SequenceStopped, 0);
    // With the combination picker open, closing the stage window chooses the
    // dead load there and shows the stage option unchosen.
    ShowCombinationPicker();
    CombinationWindow* k = CurrentCombinationWindow();
    ASSERT_NE(k, nullptr);
    k->Option[16].SetForeColor(gui::RGB(255, 0, 0));
    ShowStageWindow();
    MainState.CombinationCode = 16;
    CloseStageWindow();
    EXPECT_EQ(k->Option[16].ForeColor(), gui::RGB(0, 0, 192));
    EXPECT_TRUE(k->Option[1].Value());
    EXPECT_EQ(MainState.CombinationCode, 1);
    CloseCombinationWindow();
}

// ---- Report lists ----

TEST_F(SmallWindowsTest, AWheelNotchScrollsTheReportListFourLines) {
    const struct {
        int delta;
        int16_t lines;
    } cases[] = {{120, -4}, {-120, 4}, {45, -2}, {15, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(ReportListWheelLines(c.delta), c.lines) << c.delta;
}

TEST_F(SmallWindowsTest, TheStoreyViewSwitchAndTheHeldReportList) {
    // The switch keeps its colour under the mouse: both colours change.
    StoreyViewSwitchClick(*w);
    EXPECT_EQ(MainEvents.AllStoreyView, 0);
    EXPECT_EQ(w->KatLabel.Caption(), "SABIT  KAT");
    EXPECT_EQ(w->KatLabel.BackColor(), gui::RGB(192, 255, 255));
    EXPECT_EQ(w->KatLabel.BackOver(), gui::RGB(192, 255, 255));
    StoreyViewSwitchClick(*w);
    EXPECT_EQ(w->KatLabel.Caption(), "GENEL  KAT");
    EXPECT_EQ(w->KatLabel.BackColor(), gui::RGB(166, 207, 240));
    EXPECT_EQ(w->KatLabel.BackOver(), gui::RGB(166, 207, 240));
    w->ZovList1.SetVisible(true);
    MainEvents.ReportListHeld = 1;  // the quantity take-off is shown
    ReportListMouseUp(*w, 2);
    EXPECT_TRUE(w->ZovList1.Visible());
    MainEvents.ReportListHeld = 0;
    ReportListMouseUp(*w, 2);
    EXPECT_FALSE(w->ZovList1.Visible());
}

TEST_F(SmallWindowsTest, TheFoundationEntryChangesNothingWhileTheTopBarShowsPageThree) {
    Model.StoreyCount = 2;
    Model.CurrentStorey = 2;
    for (const char* item : {"F", "1", "2"}) w->ListKAT.AddItem(item);
    w->ZovTopBar1.OnTabPageChange = nullptr;  // the page alone, without its hand-over
    w->ZovTopBar1.SetTabPage(3);
    PlanView.StoreyListGuard = 1;
    w->ListKAT.SetListIndex(0);
    PlanView.StoreyListGuard = 0;
    StoreyListClick(*w);
    EXPECT_EQ(Model.CurrentStorey, 2);
    w->ZovTopBar1.SetTabPage(1);
    StoreyListClick(*w);
    EXPECT_EQ(Model.CurrentStorey, -1);
    EXPECT_TRUE(w->Frame[10].Visible());
}

// ---- Status handlers ----

TEST_F(SmallWindowsTest, TheDuctilityClassTogglesOnlyWhereTheCodeAndTheFactorsAllowBoth) {
    Model.ZoneCoefficient = 0.4f;
    const struct {
        int code;
        float rx, ry;
        bool toggles;
    } cases[] = {{1, 8, 4, true}, {1, 8, 7, false}, {2, 8, 5, true}, {0, 8, 4, false}, {6, 8, 4, false}};
    for (const auto& c : cases) {
        Options.Value[22][3] = c.code;
        Model.BehaviourFactorX = c.rx;
        Model.BehaviourFactorY = c.ry;
        EXPECT_EQ(DuctilityClassMayToggle(), c.toggles) << c.code << " " << c.rx << "/" << c.ry;
    }
    // 8 and 7 toggle when the members keep their own factors (option 24.4) and
    // the columns' factors lie on both sides of 6; the polygon column after
    // the plain ones counts too.
    Options.Value[22][3] = 1;
    Model.BehaviourFactorX = 8;
    Model.BehaviourFactorY = 7;
    Model.ColumnCount = 1;
    Model.ColumnTotal = 2;
    Model.ColumnTable[1].BehaviourFactor = 4;
    Model.ColumnTable[2].BehaviourFactor = 8;
    Options.Value[24][4] = 0;
    EXPECT_FALSE(DuctilityClassMayToggle()) << "every member takes the project's factors";
    Options.Value[24][4] = 1;
    EXPECT_TRUE(DuctilityClassMayToggle());
    Model.HighDuctility = 0;
    DuctilityPanelClick(*w, 4);
    EXPECT_EQ(Model.HighDuctility, 1);
    EXPECT_EQ(w->StatusBar1.Panels(4).Text(), "YUKSEK SUNEK YAPI");
    Model.ZoneCoefficient = 0;
    DuctilityPanelClick(*w, 4);
    EXPECT_EQ(Model.HighDuctility, 1);
}

// A change of the class is written to record 1 of ".KMX" as the class + 1
// (1 normal, 2 high); a click that leaves the class writes nothing.
TEST_F(SmallWindowsTest, AChangedDuctilityClassIsWrittenToTheFirstBeamRebarRecord) {
    OpenRecords(BeamRebarFileNo, ".KMX", 300, 1);
    Model.BeamCount = Model.BeamTotal = 1;
    Model.ZoneCoefficient = 0.4f;
    Options.Value[22][3] = 1;  // TDY97, limit 6
    Model.BehaviourFactorX = 8;
    Model.BehaviourFactorY = 4;  // one above 6: every click toggles
    Model.HighDuctility = 0;
    const auto field = [] {
        BeamRebarRecord r;
        rt::Get(BeamRebarFileNo, 1, r);
        return r.Get(BeamRebarRecord::DuctilitySelection);
    };
    DuctilityPanelClick(*w, 4);
    EXPECT_EQ(Model.HighDuctility, 1);
    EXPECT_EQ(field(), 2);
    DuctilityPanelClick(*w, 4);
    EXPECT_EQ(Model.HighDuctility, 0);
    EXPECT_EQ(field(), 1);
    // 8 and 7 without members' own factors: no change, no write.
    Model.BehaviourFactorY = 7;
    Options.Value[24][4] = 0;
    BeamRebarRecord r;
    r.Set(BeamRebarRecord::DuctilitySelection, 0);
    rt::Put(BeamRebarFileNo, 1, r);
    DuctilityPanelClick(*w, 4);
    EXPECT_EQ(Model.HighDuctility, 0);
    EXPECT_EQ(field(), 0);
    EXPECT_EQ(w->StatusBar1.Panels(4).Text(), "NORMAL SUNEK YAPI");  // the text is written all the same
}

TEST_F(SmallWindowsTest, TheBackColourLabelSwitchesTheSheetsBetweenBlackAndWhite) {
    SheetColourLabelClick(*w);
    EXPECT_EQ(common::ResultSurfaces.LightBackground, 1);
    EXPECT_EQ(w->EKR[3].BackColor(), gui::RGB(255, 255, 255));
    SheetColourLabelClick(*w);
    EXPECT_EQ(common::ResultSurfaces.LightBackground, 0);
    EXPECT_EQ(w->EKR[3].BackColor(), gui::RGB(0, 0, 0));
}

TEST_F(SmallWindowsTest, ClickingThePressedStressButtonReleasesItAndKeepsTheComponent) {
    w->StresD[1].SetValue(1);
    StressButtonClick(*w, 1);
    EXPECT_EQ(MainEvents.StressComponent, 1);
    w->StresD[2].SetValue(1);
    StressButtonClick(*w, 2);
    EXPECT_EQ(w->StresD[1].Value(), 0);
    w->StresD[2].SetValue(0);
    StressButtonClick(*w, 2);
    EXPECT_EQ(MainEvents.StressComponent, 2);
}

// ---- Macro menu ----

// The whole-building ductility row runs its check except under TDY75 (code
// 0) and SNIP (code 4): the check puts its two progress labels at (40, 30)
// and (40, 50).
TEST_F(SmallWindowsTest, TheDuctilityRowDoesNothingUnderTDY75AndSNIP) {
    const struct {
        int code;
        bool runs;
    } cases[] = {{0, false}, {4, false}, {1, true}, {2, true}, {6, true}};
    for (const auto& c : cases) {
        Options.Value[22][3] = c.code;
        w->Label1.Move(0, 0);
        w->PopMenu1.Clear();
        w->PopMenu1.AddItem("Tum yapida yuksek sunek kontrolu");
        MainState.PopMenuCodes[1] = 4;
        MacroMenuChoice(*w, 1);
        EXPECT_EQ(w->Label1.Left(), c.runs ? 40 : 0) << c.code;
        EXPECT_TRUE(w->Enabled()) << c.code;
    }
}

TEST_F(SmallWindowsTest, DeletingTheZurWrapsAsksFirstAndKeepsABackup) {
    OpenRecords(VerticalRebarFileNo, ".SMX", VerticalRebarRecordLength, 2);
    Model.ColumnCount = Model.ColumnTotal = 2;
    VerticalRebarRecord r;
    r.Set(VerticalRebarRecord::ZurProduct, uint8_t{3});
    r.Set(VerticalRebarRecord::ZurLayers, uint8_t{2});
    rt::Put(VerticalRebarFileNo, 2, r);
    ASSERT_TRUE(AnyColumnHasZur());
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbNo);
        EXPECT_FALSE(DeleteZurWraps());
    }
    EXPECT_TRUE(AnyColumnHasZur());
    EXPECT_FALSE(rt::FileExists(ResultPath(Paths.ProjectBasePath, ".SMX") + ".BAK"));
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbYes);
        EXPECT_TRUE(DeleteZurWraps());
    }
    EXPECT_FALSE(AnyColumnHasZur());
    EXPECT_TRUE(rt::FileExists(ResultPath(Paths.ProjectBasePath, ".SMX") + ".BAK"));
    EXPECT_EQ(ProjectStem("A.B.ZO4"), "A");
    // The web-ratio row applies the ratio it shows.
    for (int modern : {0, 1}) {
        common::Language.SpectrumCodeFlag = modern;
        w->PopMenu1.Clear();
        w->PopMenu1.AddItem(WebRatioRowText());
        MainState.PopMenuCodes[1] = 12;
        MacroMenuChoice(*w, 1);
        EXPECT_NE(WebRatioRowText().find(modern ? "0.002 " : "0.0015 "), std::string::npos);
        EXPECT_FLOAT_EQ(static_cast<float>(MemberBars.Options.WebSteelRatio), modern ? 0.002f : 0.0015f);
        EXPECT_EQ(MainEvents.WebRatioState, 2);
        // Bit values 2 and 4 in the flag word of ".SMX" record 1.
        VerticalRebarRecord first;
        rt::Get(VerticalRebarFileNo, 1, first);
        EXPECT_EQ(first.Get(VerticalRebarRecord::BuildingValue) & 6, 6);
    }
    common::Language.SpectrumCodeFlag = 0;
    EXPECT_EQ(ProjectStem("PLAIN"), "PLAIN");
}

TEST_F(SmallWindowsTest, TheZurWrapOfAPolygonColumnIsFoundAndDeleted) {
    // One plain column and the polygon column the reader appends after it.
    OpenRecords(VerticalRebarFileNo, ".SMX", VerticalRebarRecordLength, 2);
    Model.ColumnCount = 1;
    Model.ColumnTotal = 2;
    VerticalRebarRecord r;
    r.Set(VerticalRebarRecord::ZurProduct, uint8_t{3});
    r.Set(VerticalRebarRecord::ZurLayers, uint8_t{2});
    rt::Put(VerticalRebarFileNo, 2, r);
    PlanMembers.Columns[2].Wrapped = 1;
    ASSERT_TRUE(AnyColumnHasZur());
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbYes);
        EXPECT_TRUE(DeleteZurWraps());
    }
    EXPECT_FALSE(AnyColumnHasZur());
    rt::Get(VerticalRebarFileNo, 2, r);
    EXPECT_EQ(r.Get(VerticalRebarRecord::ZurProduct), 0);
    EXPECT_EQ(PlanMembers.Columns[2].Wrapped, 0);
}

TEST_F(SmallWindowsTest, TheZurRowIsAddedOnceWhenAColumnCarriesZur) {
    OpenRecords(VerticalRebarFileNo, ".SMX", VerticalRebarRecordLength, 1);
    Model.ColumnCount = Model.ColumnTotal = 1;
    w->PopMenu1.AddItem("Genel Deprem Raporu");
    MainState.PopMenuCodes[1] = 1;
    MacroMenuRollOut(*w);
    EXPECT_EQ(w->PopMenu1.ListCount(), 1);
    EXPECT_EQ(MainState.TopMenuOpen, 1);
    MacroMenuChoice(*w, 0);
    VerticalRebarRecord r;
    r.Set(VerticalRebarRecord::ZurProduct, uint8_t{1});
    r.Set(VerticalRebarRecord::ZurLayers, uint8_t{1});
    rt::Put(VerticalRebarFileNo, 1, r);
    MacroMenuRollOut(*w);
    MainState.TopMenuOpen = 0;
    MacroMenuRollOut(*w);
    EXPECT_EQ(w->PopMenu1.ListCount(), 2);
    EXPECT_EQ(MainState.PopMenuCodes[2], 11);
    EXPECT_EQ(w->TopMenu.Height(), w->PopMenu1.Height() + 23);
}

TEST_F(SmallWindowsTest, TheStoreyPickSlidesTheOldPlanOffOnlyWhenTheSettingAsks) {
    // The start-up's value, from its named setting: no slide.
    EXPECT_EQ(model::NamedSettingWhole("SlideOnStoreyChange"), 0);
    Model.StoreyCount = 2;
    for (const char* e : {"TEMEL", "1", "2"}) w->ListKAT.AddItem(e);
    w->SCR.Move(0, 0, 6000, 4500);
    for (int slide : {0, 1}) {
        MainEvents.SlideOnStoreyChange = slide;
        w->Timer4.SetEnabled(false);
        w->SCRimg.SetVisible(false);
        PlanView.StoreyListGuard = 1;
        w->ListKAT.SetListIndex(2 - slide);
        PlanView.StoreyListGuard = 0;
        StoreyListClick(*w);
        EXPECT_EQ(Model.CurrentStorey, 2 - slide);
        EXPECT_EQ(w->Timer4.Enabled(), slide == 1) << slide;
        EXPECT_EQ(w->SCRimg.Visible(), slide == 1) << slide;
    }
    w->Timer4.SetEnabled(false);
}

// The right click on the report list puts away the list, its button and
// its storey box (whose tag empties); with the plan in sight and no sheet in
// use the docked 3D view comes back, shown, enabled and redrawn. The plain
// list brings the docked view back only while the plan is hidden too.
TEST_F(SmallWindowsTest, ClosingAReportListPutsAwayItsBoxAndBringsBackTheDocked3DView) {
    const struct {
        bool planVisible;
        int sheet;
        bool viewBack;
    } cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.planVisible << " " << c.sheet);
        w->SCR.SetVisible(c.planVisible);
        MainState.CurrentSheet = c.sheet;
        w->ZovList1.SetVisible(true);
        w->ZovListButton.SetVisible(true);
        w->ComboKat.SetVisible(true);
        w->ComboKat.SetTag("3");
        PlanView.ToolDockState = 1;
        HideView3D();
        View3D.Enabled = false;
        const int32_t redraws = View3D.RedrawRequests;
        ReportListMouseUp(*w, gui::vbRightButton);
        EXPECT_FALSE(w->ZovList1.Visible());
        EXPECT_FALSE(w->ZovListButton.Visible());
        EXPECT_FALSE(w->ComboKat.Visible());
        EXPECT_EQ(w->ComboKat.Tag(), "");
        EXPECT_EQ(View3D.Visible, c.viewBack);
        EXPECT_EQ(View3D.Enabled, c.viewBack);
        EXPECT_EQ(View3D.RedrawRequests > redraws, c.viewBack);
    }
    // The plain list: the docked view comes back when neither the list nor
    // the plan is in sight.
    for (bool planVisible : {true, false}) {
        w->SCR.SetVisible(planVisible);
        w->List1.SetVisible(true);
        HideView3D();
        PlainListMouseUp(*w, gui::vbRightButton);
        EXPECT_FALSE(w->List1.Visible());
        EXPECT_EQ(View3D.Visible, !planVisible) << planVisible;
    }
    // Closed before another view: the storey box goes with the list.
    w->ZovList1.SetVisible(true);
    w->ComboKat.SetVisible(true);
    w->ComboKat.SetTag("2");
    CloseReportLists(*w);
    EXPECT_FALSE(w->ComboKat.Visible());
    EXPECT_EQ(w->ComboKat.Tag(), "");
    CloseView3D();
    PlanView.ToolDockState = 0;
}

// A click on the report list over a beam's detail picture (sheet 2) goes
// back to the beam's sheet: sheet 0, the picture away, frames 3 and 5 back
// and frame 11 away, the column tool back in its shown state. Over a
// shear-wall panel's sheet the click does nothing.
TEST_F(SmallWindowsTest, AClickOnTheReportListOverABeamDetailGoesBackToTheBeamSheet) {
    Model.BeamTotal = Model.BeamCount = 2;
    Model.BeamTable[2].V15 = 1;  // a shear-wall panel
    for (int32_t beam : {1, 2}) {
        SCOPED_TRACE(beam);
        PlanView.PlanPickMode = 1;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = beam;
        MainState.CurrentSheet = 2;
        w->EKR[2].SetVisible(true);
        w->Frame[3].SetVisible(false);
        w->Frame[5].SetVisible(false);
        w->Frame[11].SetVisible(true);
        ToolWindows.Kold = 1;  // hidden by the sheet
        ReportListMouseUp(*w, gui::vbLeftButton);
        const bool back = beam == 1;
        EXPECT_EQ(MainState.CurrentSheet, back ? 0 : 2);
        EXPECT_EQ(w->EKR[2].Visible(), !back);
        EXPECT_EQ(w->Frame[3].Visible(), back);
        EXPECT_EQ(w->Frame[5].Visible(), back);
        EXPECT_EQ(w->Frame[11].Visible(), !back);
        EXPECT_EQ(ToolWindows.Kold, 1);  // only a tool in its shown state comes back
    }
    // The column tool in its shown state comes back with the beam's sheet.
    MainState.CurrentMemberNumber = 1;
    MainState.CurrentSheet = 2;
    ToolWindows.Kold = 2;
    ReportListMouseUp(*w, gui::vbLeftButton);
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_EQ(ToolWindows.Kold, 2);
}

// A storey picked while the 3D view shows the building up to the current
// storey rebuilds its scene for the new storey; the slide of the old plan
// waits while the finite-element view is active.
TEST_F(SmallWindowsTest, AStoreyPickRebuildsAStoreyLimited3DSceneAndSlidesOnlyOutsideTheFiniteElementView) {
    Model.StoreyCount = 2;
    for (const char* e : {"TEMEL", "1", "2"}) w->ListKAT.AddItem(e);
    w->SCR.Move(0, 0, 6000, 4500);
    const struct {
        int32_t limited;
        int32_t feaState;
        int storey;
        int32_t builtFor;  // the scene's storey after the pick (7: not rebuilt)
        bool slide;
    } cases[] = {{1, 0, 2, 2, true}, {0, 0, 1, 7, true}, {1, 100, 1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limited << " " << c.feaState);
        View3D.StoreyLimitedView = c.limited;
        FeaDisplay.FeaMainViewState = c.feaState;
        Scene.BuildStorey = 7;
        MainEvents.SlideOnStoreyChange = 1;
        w->Timer4.SetEnabled(false);
        w->SCRimg.SetVisible(false);
        PlanView.StoreyListGuard = 1;
        w->ListKAT.SetListIndex(c.storey);
        PlanView.StoreyListGuard = 0;
        StoreyListClick(*w);
        EXPECT_EQ(Model.CurrentStorey, c.storey);
        EXPECT_EQ(Scene.BuildStorey, c.builtFor);
        EXPECT_EQ(w->Timer4.Enabled(), c.slide);
    }
    w->Timer4.SetEnabled(false);
    View3D.StoreyLimitedView = 0;
    FeaViews = FeaViewStateValues{};
    FeaDisplay.FeaMainViewState = 0;
}

TEST_F(SmallWindowsTest, TheSeismicReportRowPutsAwayTheDocked3DView) {
    w->PopMenu1.AddItem("Genel Deprem Raporu");
    MainState.PopMenuCodes[1] = 1;
    for (int docked : {0, 1}) {
        PlanView.ToolDockState = docked;
        View3D.Visible = true;
        MacroMenuChoice(*w, 1);
        EXPECT_EQ(View3D.Visible, docked == 0) << docked;
        EXPECT_TRUE(w->Enabled());
    }
    PlanView.ToolDockState = 0;
    View3D.Visible = false;
}

// ---- Workshop viewer ----

TEST_F(SmallWindowsTest, TheWorkshopViewerGetsAnArgumentListWithItsArea) {
    const WorkshopArea a = WorkshopAreaOf(0, 0, 1500, 9000, 1280);
    EXPECT_EQ(a.X, 44);
    EXPECT_EQ(a.Y, 98);
    EXPECT_EQ(a.W, 1236);
    EXPECT_EQ(a.H, 606);
    const std::vector<std::string> args = WorkshopArguments("/data/my \"odd\" project.ZO4", a);
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "/data/my \"odd\" project.ZO4");  // one argument, as it is
    EXPECT_EQ(args[1], " 44");
    // Missing program: said so, the windows come back at the next watch.
    Paths.ProgramFolder = dir.File("program");
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    WorkshopClick(*w, true);
    EXPECT_EQ(answers.Pending(), 0);
    EXPECT_FALSE(WorkshopRunning());
    WorkshopClick(*w, false);
    EXPECT_EQ(MainEvents.WorkshopWindow, 0);
}

// The area of the main window as it stands, Left and Top in twips, the plan
// picture at (50, 80) pixels, 800 x 600, the screen 1280 pixels wide, 15
// twips a pixel; the tool windows' top of the start-up is the plan's top on
// the screen plus 30: 80 x 15 + 300 + 30 = 1530 twips.
//   x = (1500 + 660) / 15 = 144
//   y = (1530 - 35) / 15 = 99.67 -> 100
//   w = (1280 x 15 - 660) / 15 = 1236
//   h = (600 x 15 + 300 + 90) / 15 = 626
// and the opening writes the main window's handle for the workshop viewer.
TEST_F(SmallWindowsTest, TheWorkshopViewersAreaIsTheMainWindowsAndItsHandleIsWrittenForIt) {
    ASSERT_EQ(gui::TwipsPerPixelX(), 15);
    w->Move(1500, 300);
    ASSERT_EQ(w->Left(), 1500);
    ASSERT_EQ(w->Top(), 300);
    w->SCR.Move(50, 80, 800, 600);
    MainState.ScreenWidthPx = 1280;
    MainState.PlanScreenTop = 80 * 15 + 300 + 30;
    const WorkshopArea a = WorkshopAreaOfMainWindow(*w);
    EXPECT_EQ(a.X, 144);
    EXPECT_EQ(a.Y, 100);
    EXPECT_EQ(a.W, 1236);
    EXPECT_EQ(a.H, 626);
    rt::SaveSetting(SettingsApp, "VIRMON", "Virmon_hwnd", "0");
    Paths.ProgramFolder = dir.File("program");
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);  // no workshop program here
    WorkshopClick(*w, true);
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "Virmon_hwnd", ""),
              std::to_string(static_cast<unsigned long long>(w->winId())));
    WorkshopClick(*w, false);
}

// The wall-effect action ends with a docked 3D view built again (a new
// driver) while the view's rebuild option is on, and left as it is when off.
TEST_F(SmallWindowsTest, TheWallEffectActionBuildsTheDocked3DViewAgain) {
    ShowView3D();
    PlanView.ToolDockState = 1;
    ASSERT_NE(View3DWindow(), nullptr);
    for (const char* rebuild : {"1", "0"}) {
        rt::SaveSetting(SettingsApp, model::NamedSettingsSection, "View3DRebuildAfterChecks", rebuild);
        model::LoadNamedSettingsFromStore();
        ShowView3D();
        const CXXX* before = View3DWindow()->Driver();
        MainEvents.ListButtonAction = 0;
        gui::DialogResponder answers;
        for (int k = 0; k < 4; ++k) answers.AnswerMsgBox(gui::vbOK);
        ReportListButtonClick(*w);
        EXPECT_EQ(View3DWindow()->Driver() != before, rebuild[0] == '1') << rebuild;
    }
    rt::DeleteSetting(SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    CloseView3D();
    PlanView.ToolDockState = 0;
}

// The main window's resize shows a docked 3D view again.
TEST_F(SmallWindowsTest, TheResizeOfTheMainWindowShowsTheDocked3DViewAgain) {
    ShowView3D();
    for (int docked : {0, 1}) {
        PlanView.ToolDockState = docked;
        HideView3D();
        MainWindowResized(*w);
        EXPECT_EQ(View3D.Visible, docked == 1) << docked;
        EXPECT_EQ(View3DWindow()->Visible(), docked == 1) << docked;
    }
    CloseView3D();
    PlanView.ToolDockState = 0;
}

// ---- Top bar pages ----

// A program of the package in the test's program folder that writes the
// arguments it was given, one a line, to `seen`.
void WriteRecordingProgram(const std::string& folder, const std::string& name, const std::string& seen) {
    ::mkdir(folder.c_str(), 0755);  // kept when it is there
    const std::string program = folder + "/" + name;
    // Written beside and renamed: a copy started before runs on undisturbed.
    const std::string written = program + ".new";
    {
        std::ofstream out(written);
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << seen << ".part'\nmv '" << seen << ".part' '" << seen
            << "'\n";
    }
    chmod(written.c_str(), 0755);
    std::rename(written.c_str(), program.c_str());
}

// What the program wrote: its argument count, then its arguments; empty
// when it did not run within 5 s.
std::vector<std::string> ArgumentsSeen(const std::string& seen) {
    std::vector<std::string> lines;
    for (int i = 0; i < 100 && !rt::FileExists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(seen);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(SmallWindowsTest, PageOneShowsTheViewersFramesAndPageThreeStartsTheDxfProgramWithoutFiniteElementResults) {
    w->Frame[15].SetVisible(true);
    w->Frame[0].SetVisible(false);
    w->Frame[1].SetVisible(false);
    TopBarPageChange(*w, 1);
    EXPECT_FALSE(w->Frame[15].Visible());
    EXPECT_TRUE(w->Frame[0].Visible());
    EXPECT_TRUE(w->Frame[1].Visible());
    // Page 3 without finite-element results: "BREVIX.EXE 2", the bar back on page 1.
    Paths.ProgramFolder = dir.File("program");
    const std::string seen = dir.File("brevix.txt");
    WriteRecordingProgram(Paths.ProgramFolder, "BREVIX.EXE", seen);
    ResultFiles.FeaResultsFlag = 0;
    // Setting the bar's page raises its page change, as a click does: the
    // program starts once.
    w->ZovTopBar1.SetTabPage(3);
    EXPECT_EQ(ArgumentsSeen(seen), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(w->ZovTopBar1.TabPage(), 1);
    // With them: the stress buttons' frame in place of frame 0, frames 0
    // and 1 away, nothing started. The program now records into a file of
    // its own, so that a late write of a start above cannot be taken for one.
    const std::string seenAfter = dir.File("brevix-after.txt");
    WriteRecordingProgram(Paths.ProgramFolder, "BREVIX.EXE", seenAfter);
    ResultFiles.FeaResultsFlag = 1;
    FeaDisplay.FeaMainViewState = 100;  // the finite-element view already active
    w->Frame[0].Move(7, 40);
    w->Frame[15].SetVisible(false);
    TopBarPageChange(*w, 3);
    EXPECT_FALSE(w->Frame[0].Visible());
    EXPECT_FALSE(w->Frame[1].Visible());
    EXPECT_TRUE(w->Frame[15].Visible());
    EXPECT_EQ(w->Frame[15].Left(), 7);
    EXPECT_EQ(w->Frame[15].Top(), 40);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(rt::FileExists(seenAfter));
    FeaViews = FeaViewStateValues{};
    FeaDisplay.FeaMainViewState = 0;
    ResultFiles.FeaResultsFlag = 0;
}

// Pages 2, 4 and 5 hand the project over and end the viewer: page 2 passes
// "1" on an existing-building project and "2" on any other; page 4 starts
// the foundation program without arguments, page 5 the project input with
// "1"; pages 4 and 5 wait a second before the viewer ends.
TEST_F(SmallWindowsTest, PagesTwoFourAndFiveHandTheProjectOverWithTheirArguments) {
    // The demo project read as the start-up reads it, saved by each hand-over.
    testing_support::TempFolder project;
    ASSERT_TRUE(testing_support::OpenDemoProject(project));
    Paths.ProgramFolder = dir.File("program");
    const struct {
        int page;
        int existing;
        const char* program;
        std::vector<std::string> arguments;
        bool waits;
    } cases[] = {
        {2, 1, "GOSKAR.EXE", {"1", "1"}, false},
        {2, 0, "GOSKAR.EXE", {"1", "2"}, false},
        {4, 0, "SURNAK.EXE", {"0"}, true},
        {5, 0, "ZOVSCR.EXE", {"1", "1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.existing);
        const std::string seen = dir.File("seen" + std::to_string(c.page) + std::to_string(c.existing) + ".txt");
        WriteRecordingProgram(Paths.ProgramFolder, c.program, seen);
        // Its result files open (the hand-over's save closes them).
        ResultFiles = ResultFileState{};
        ResultFileContext context{Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(OpenResultFileSet(context), ResultLengthStatus::Ok);
        Model.OptionBit1 = c.existing;
        int ended = 0;
        HandOvers.EndViewer = [&ended] { ++ended; };
        const auto start = std::chrono::steady_clock::now();
        TopBarPageChange(*w, c.page);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(ArgumentsSeen(seen), c.arguments);
        if (c.waits) {
            EXPECT_GE(took, 0.99);
        }
        rt::Kill(Paths.ProgramFolder + "/" + c.program);
    }
    HandOvers.EndViewer = nullptr;
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The small windows on the demo project's screen: with ZOV_SMALL_WINDOWS_SNAPSHOT
// set to a folder, each is written there as a PNG to be looked at.
TEST_F(SmallWindowsTest, TheSmallWindowsShowTheirControls) {
    Model.StoreyCount = 5;
    Model.Setting9_1Step = 2;
    MainState.CombinationCode = 16;
    ShowStageWindow();
    ASSERT_NE(CurrentStageWindow(), nullptr);
    EXPECT_EQ(CurrentStageWindow()->ListKAT.ListCount(), 3);
    MainEvents.SheetColourCount = 2;
    for (int r = 0; r <= 2; ++r) MainEvents.SheetColourList[r * 3 + 1] = MainEvents.SheetColourList[r * 3 + 2] = PaletteColour(9 + r);
    ShowColourWindow();
    ASSERT_NE(CurrentColourWindow(), nullptr);
    Model.ColumnTotal = Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 105;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    OpenEdgeWallWindow(*w);
    ASSERT_NE(CurrentEdgeWallWindow(), nullptr);
    if (const char* folder = std::getenv("ZOV_SMALL_WINDOWS_SNAPSHOT")) {
        const std::string f(folder);
        EXPECT_TRUE(gui::WriteSnapshot(CurrentStageWindow(), f + "/stage.png"));
        EXPECT_TRUE(gui::WriteSnapshot(CurrentColourWindow(), f + "/colour.png"));
        EXPECT_TRUE(gui::WriteSnapshot(CurrentEdgeWallWindow(), f + "/edgewall.png"));
        Model.CurrentStorey = 1;
        w->Show();
        ShowMemberFinder(*w, 200, 200);
        EXPECT_TRUE(gui::WriteSnapshot(w.get(), f + "/finder.png"));
    }
    CloseColourWindow();
    CloseStageWindow();
    CloseEdgeWallWindow();
}

}  // namespace
}  // namespace virmon
