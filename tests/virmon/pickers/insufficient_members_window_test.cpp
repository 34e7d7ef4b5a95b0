// GERKONT, the window of the whole-building member check: the grid's cells
// and their entries, the list drawing with its marks, the legend, opening the
// member of an entry on the demo project, and the earthquake-stiffness
// reduction of the walls the diaphragm cannot hold.

#include <gtest/gtest.h>

#include "virmon/fea/fea_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/commands/hand_over.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members.h"
#include "virmon/pickers/insufficient_members_window.h"
#include "virmon/plan/plan_services.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/view3d_services.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

using VM = VerticalMemberRecord;
using VR = VerticalRebarRecord;

// ---- The grid's cells -------------------------------------------------------

TEST(InsufficientGridTest, CellsAreNumberedColumnByColumnAndHitInsideTheirRectangle) {
    const struct {
        float x, y;
        int32_t offset, count;
        int column, row;
        int32_t entry;
        const char* why;
    } cases[] = {
        {41, 11, 0, 5, 0, 1, 1, "first cell"},
        {11, 24, 0, 5, 0, 1, 1, "just inside the corner"},
        {10, 11, 0, 5, 0, 0, 0, "left edge excluded"},
        {88, 11, 0, 5, 0, 0, 0, "right edge excluded"},
        {41, 10, 0, 5, 0, 0, 0, "top edge excluded"},
        {41, 25, 0, 5, 0, 0, 0, "the row boundary belongs to neither row"},
        {41, 26, 0, 5, 0, 2, 2, "second row"},
        {41, 26, 0, 1, 0, 0, 0, "below the last entry"},
        {89, 11, 0, 50, 0, 0, 0, "between two columns"},
        {100, 11, 0, 50, 1, 1, 23, "the second column goes on after 22 rows"},
        {100, 11, 0, 22, 0, 0, 0, "a full first column only"},
        {441, 330, 0, 200, 5, 22, 132, "the last cell of a page"},
        {441, 330, 1, 200, 5, 22, 133, "entry 133 only after scrolling"},
        {41, 11, 132, 133, 0, 1, 133, "a page on"},
        {41, 11, 133, 133, 0, 0, 0, "scrolled to the end: empty"},
        {41, 11, 32767, 133, 0, 0, 0, "scrolled past the end: empty"},
        {490, 330, 0, 200, 0, 0, 0, "right of the last column"},
        {41, 345, 0, 200, 0, 0, 0, "below the last row"},
    };
    for (const auto& c : cases) {
        const InsufficientCell cell = InsufficientCellAt(c.x, c.y, c.offset, c.count);
        EXPECT_EQ(cell.Entry, c.entry) << c.why;
        if (c.entry != 0) {
            EXPECT_EQ(cell.Column, c.column) << c.why;
            EXPECT_EQ(cell.Row, c.row) << c.why;
        }
    }
}

TEST(InsufficientListTest, TheListHoldsEveryMemberBeyondThirtyThousand) {
    // The slabs, beams and columns of a large building can fail together:
    // more entries than any one member table holds.
    InsufficientList = InsufficientListState{};
    constexpr int32_t count = 45000;
    for (int32_t k = 1; k <= count; ++k) AddInsufficientEntry(k <= 30000 ? 2000000 + k : 3000000 + k, 1);
    EXPECT_EQ(InsufficientList.InsufficientCount, count);
    EXPECT_EQ(InsufficientList.InsufficientCodes[30000], 2030000);
    EXPECT_EQ(InsufficientList.InsufficientCodes[count], 3000000 + count);
    // Past the last entry is a subscript error, never a value.
    EXPECT_THROW(static_cast<void>(InsufficientList.InsufficientCodes[count + 1]), rt::VbError);
    EXPECT_THROW(static_cast<void>(InsufficientList.InsufficientFlags[0]), rt::VbError);
    ClearInsufficientList();
    EXPECT_EQ(InsufficientList.InsufficientCount, 0);
    EXPECT_THROW(static_cast<void>(InsufficientList.InsufficientCodes[1]), rt::VbError);
    InsufficientList = InsufficientListState{};
}

// An emptied list starts at its first page: a list scrolled a page on and
// then filled again by the next whole-building check shows its first cells.
TEST(InsufficientListTest, AnEmptiedListIsScrolledBackToItsStart) {
    InsufficientList = InsufficientListState{};
    for (int32_t k = 1; k <= 200; ++k) AddInsufficientEntry(2000000 + k, 1);
    InsufficientList.ListScrollOffset = 132;
    ClearInsufficientList();
    EXPECT_EQ(InsufficientList.ListScrollOffset, 0);
    for (int32_t k = 1; k <= 3; ++k) AddInsufficientEntry(3000000 + k, 1);
    EXPECT_EQ(InsufficientCellAt(41, 11, InsufficientList.ListScrollOffset, InsufficientList.InsufficientCount).Entry, 1);
    InsufficientList = InsufficientListState{};
}

// ---- The window over a main window ------------------------------------------

class InsufficientWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        MainState.PlanScreenLeft = 645;
        MainState.PlanScreenTop = 1575;
        InsufficientList = InsufficientListState{};
        ResultSheetCalls = ResultSheetCallState{};
        common::Language = common::LanguageState{};
        Settings = ViewerSettings{};
        Options = OptionsState{};
        Options.Value[22][3] = 6;  // TBDY2018
        ResetProjectModel();
        ResultFiles = ResultFileState{};
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        CloseInsufficientWindow();
        w.reset();
        CloseViewerRun();
        rt::Files.CloseAll();
        InsufficientList = InsufficientListState{};
        common::Language = common::LanguageState{};
        Settings = ViewerSettings{};
    }
    // Opens the window over the list and records what its grid draws from then on.
    InsufficientMembersWindow& Open() {
        OpenInsufficientMembersWindow();
        InsufficientMembersWindow* g = OpenInsufficientWindow();
        EXPECT_NE(g, nullptr);
        g->PCR.Surface().AttachRecorder(&rec);
        return *g;
    }
    std::vector<gui::DrawRecord> Marks() const { return rec.OfKind(gui::DrawKind::FilledBox); }

    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
    gui::DrawRecorder rec;
};

// An open finite-element window waits while the list is open, as the 3D
// view does, and is given back at the close; a window not shown is left.
TEST_F(InsufficientWindowTest, TheFiniteElementWindowWaitsWhileTheListIsOpen) {
    AddInsufficientEntry(2001001, 1);
    Fea3D& fea = FeaWindowForm();
    for (const int shown : {1, 0}) {
        fea.SetEnabled(true);
        ToolWindows.Fea3DShown = shown;
        InsufficientMembersWindow& g = Open();
        EXPECT_EQ(fea.Enabled(), shown == 0) << shown;
        g.Unload();
        EXPECT_EQ(fea.Enabled(), true) << shown;
    }
    ToolWindows.Fea3DShown = 0;
}

TEST_F(InsufficientWindowTest, TheOpenerShowsTheListOverTheDisabledMainWindowAndTheCloseGivesItBack) {
    for (int k = 1; k <= 133; ++k) AddInsufficientEntry(2000000 + 1000 + k, 1);
    InsufficientList.ListScrollOffset = 40;  // left from an earlier look
    View3D = View3DState{};
    View3D.View3DOpened = 1;
    InsufficientMembersWindow& g = Open();
    EXPECT_FALSE(View3D.Enabled);  // the 3D view waits too
    EXPECT_EQ(InsufficientList.ListScrollOffset, 0);
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(w->Enabled());
    EXPECT_TRUE(w->ButtonPressed(9));
    EXPECT_DOUBLE_EQ(g.Left(), 645);
    EXPECT_DOUBLE_EQ(g.Top(), 1575);
    EXPECT_NEAR(g.Height(), 6975, 15);
    EXPECT_FALSE(g.Label1[4].Visible());
    EXPECT_TRUE(g.Vscroll1.Visible());  // more than one page
    EXPECT_EQ(g.Vscroll1.Max(), 133);
    EXPECT_FALSE(g.Command1.Visible());  // no wall files, nothing to reduce

    g.Unload();
    EXPECT_TRUE(View3D.Enabled);
    View3D = View3DState{};
    EXPECT_TRUE(w->Enabled());
    EXPECT_FALSE(w->ButtonPressed(9));
    EXPECT_EQ(OpenInsufficientWindow(), nullptr);

    // A retrofit project checked with the existing bars: the taller window with its note.
    ResultFiles.ExistingRebarMode = 1;
    InsufficientList = InsufficientListState{};
    AddInsufficientEntry(3001001, 8);
    InsufficientMembersWindow& r = Open();
    EXPECT_NEAR(r.Height(), 7245, 15);
    EXPECT_TRUE(r.Label1[4].Visible());
    EXPECT_FALSE(r.Vscroll1.Visible());  // one page
}

TEST_F(InsufficientWindowTest, APageShowsItsEntriesColumnByColumnAndScrollingMovesIt) {
    for (int k = 1; k <= 133; ++k) AddInsufficientEntry(3000000 + 1000 + k, 1);
    InsufficientMembersWindow& g = Open();
    // The opener drew before the recorder was attached: draw again.
    ListInsufficientSections();
    std::vector<gui::DrawRecord> texts = rec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(texts.size(), 132u);
    EXPECT_EQ(texts[0].text, "S1001");
    EXPECT_EQ(texts[0].coords[0], 40);
    EXPECT_EQ(texts[0].coords[1], 10);
    EXPECT_EQ(texts[22].text, "S1023");  // second column, first row
    EXPECT_EQ(texts[22].coords[0], 120);
    EXPECT_EQ(texts[131].text, "S1132");
    EXPECT_EQ(texts[0].font, "Comic Sans MS");

    rec.Clear();
    g.Hover = InsufficientCell{0, 1, 1};
    g.Vscroll1.SetValue(1);
    g.ScrollChanged();
    EXPECT_EQ(InsufficientList.ListScrollOffset, 1);
    EXPECT_EQ(g.Hover.Entry, 0);
    texts = rec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(texts.size(), 132u);
    EXPECT_EQ(texts[0].text, "S1002");
    EXPECT_EQ(texts[131].text, "S1133");
    EXPECT_EQ(texts[131].coords[0], 440);
    EXPECT_EQ(texts[131].coords[1], 325);

    rec.Clear();
    g.Vscroll1.SetValue(133);
    g.ScrollChanged();
    EXPECT_EQ(rec.Count(gui::DrawKind::Text), 0u);  // past the last entry: an empty grid
    EXPECT_EQ(rec.Count(gui::DrawKind::Cls), 1u);
}

TEST_F(InsufficientWindowTest, MarksTakeTheLegendColoursAndTheirPlacesByKindAndFlags) {
    Model.SingleFootingTable[12].Label = "F12  ";
    Model.ContinuousFootingTable[3].Label = "S3   ";
    AddInsufficientEntry(1000205, 1 + 64 + 128);  // slab: section, deflection, thickness
    AddInsufficientEntry(2012, 16 + 32);          // single footing 12
    AddInsufficientEntry(3005, 16);               // tie beam: no name
    AddInsufficientEntry(1003, 64);               // continuous footing 3: its height
    AddInsufficientEntry(4002001, 64 + 8);        // wall panel: force transfer and shear
    AddInsufficientEntry(3001004, 1 + 2 + 8 + 128 + 256);
    InsufficientMembersWindow& g = Open();
    ListInsufficientSections();
    const auto texts = rec.Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "D205");
    EXPECT_EQ(texts[1], "F12");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts[3], "S3");
    EXPECT_EQ(texts[4], "P2001");

    // (x, y) of each mark and its colour, in drawing order.
    auto C = [&g](int k) { return g.Shape1[k].FillColor(); };
    const struct {
        double x, y;
        gui::Color colour;
    } expected[] = {
        {31, 15, C(0)}, {26, 15, C(6)}, {21, 15, C(9)},   // slab row 1: thickness left of deflection
        {26, 30, C(4)}, {21, 30, C(5)},                   // single footing
        {26, 45, C(4)},                                   // tie beam
        {32, 60, C(9)},                                   // continuous footing height
        {16, 75, C(3)}, {26, 75, C(8)},                   // panel
        {31, 90, C(0)}, {26, 90, C(1)}, {16, 90, C(3)}, {31, 90, C(0)}, {21, 90, C(7)},  // column
    };
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), std::size(expected)) << rec.Dump();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].coords[0], expected[i].x) << i;
        EXPECT_EQ(marks[i].coords[1], expected[i].y) << i;
        EXPECT_EQ(marks[i].coords[2], expected[i].x + 4) << i;
        EXPECT_EQ(marks[i].coords[3], expected[i].y + 6) << i;
        EXPECT_EQ(marks[i].colour, expected[i].colour) << i;
    }
    // The ninth flag's mark carries a black outline.
    const auto boxes = rec.OfKind(gui::DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].coords[0], 31);
    EXPECT_EQ(boxes[0].coords[1], 90);
    EXPECT_EQ(boxes[0].colour, gui::RGB(0, 0, 0));
    if (const char* png = std::getenv("ZOV_INSUFFICIENT_SNAPSHOT")) {
        for (int k = 1; k <= 60; ++k) AddInsufficientEntry(2000000 + 3000 + k, static_cast<int16_t>(k % 2 == 0 ? 1 : 8 + 64));
        ListInsufficientSections();
        g.GridMouseMove(100, 26);
        EXPECT_TRUE(gui::WriteSnapshot(&g, png));
    }
}

TEST_F(InsufficientWindowTest, AnEmptyListSaysAllSectionsAreSufficientAndNothingLightsUp) {
    common::Language.EnglishFlag = 1;
    InsufficientMembersWindow& g = Open();
    ListInsufficientSections();
    ASSERT_EQ(rec.Texts().size(), 1u);
    EXPECT_EQ(rec.Texts()[0], "ALL MEMBER SECTIONS OK..");
    const auto t = rec.OfKind(gui::DrawKind::Text)[0];
    EXPECT_EQ(t.coords[0], 180);
    EXPECT_EQ(t.coords[1], 70);
    EXPECT_EQ(g.ZovForm1.Caption(), "INSUFFICIENT MEMBER LIST");
    EXPECT_EQ(g.Label1[0].Caption(), "INCREASE SIZE");
    rec.Clear();
    g.GridMouseMove(41, 11);
    EXPECT_EQ(g.Hover.Entry, 0);
    g.GridMouseDown(gui::vbLeftButton, 41, 11);  // a click without a cell does nothing
    EXPECT_EQ(rec.Records().size(), 0u);
    EXPECT_NE(OpenInsufficientWindow(), nullptr);
}

TEST_F(InsufficientWindowTest, TheTransferRowNeedsTheNewSeismicCodesAndTheSlabHeightRowTheTs500Codes) {
    for (int code = 0; code <= 9; ++code) {
        Options.Value[22][3] = code;
        Options.Value[22][2] = code <= 1 ? code : 3;
        InsufficientMembersWindow& g = Open();
        EXPECT_EQ(g.Shape1[8].Visible(), code >= 6) << code;
        EXPECT_EQ(g.Label1[7].Visible(), code >= 6) << code;
        EXPECT_EQ(g.Shape1[9].Visible(), code <= 1) << code;
        EXPECT_EQ(g.Label1[10].Visible(), code <= 1) << code;
        CloseInsufficientWindow();
    }
}

TEST_F(InsufficientWindowTest, PointingRaisesACellAndTheRightButtonCloses) {
    for (int k = 1; k <= 30; ++k) AddInsufficientEntry(2000000 + 1000 + k, 1);
    InsufficientMembersWindow& g = Open();
    g.GridMouseMove(100, 26);  // column 2, row 2: entry 24
    EXPECT_EQ(g.Hover.Entry, 24);
    auto lines = rec.OfKind(gui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].colour, gui::RGB(255, 255, 255));  // raised: light top and left
    EXPECT_EQ(lines[0].coords[0], 90);
    EXPECT_EQ(lines[0].coords[1], 25);
    EXPECT_EQ(lines[3].colour, gui::QBColor(8));
    rec.Clear();
    g.GridMouseMove(441, 330);  // no entry there
    EXPECT_EQ(g.Hover.Entry, 0);
    ASSERT_EQ(rec.OfKind(gui::DrawKind::Box).size(), 1u);  // the old frame erased
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);

    MainState.CurrentMemberKind = 2;
    g.GridMouseUp(gui::vbLeftButton);
    EXPECT_NE(OpenInsufficientWindow(), nullptr);
    g.GridMouseUp(gui::vbRightButton);
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    EXPECT_EQ(OpenInsufficientWindow(), nullptr);
    EXPECT_TRUE(w->Enabled());
}

TEST_F(InsufficientWindowTest, AutoZoomIsStoredForTheNextStart) {
    Settings.GerAutoZoom = 1;
    InsufficientMembersWindow& g = Open();
    EXPECT_EQ(g.Check1.Value(), gui::vbChecked);
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "GerAutoZoom", "x"), "x");  // the load writes nothing
    g.Check1.SetValue(gui::vbUnchecked);
    EXPECT_EQ(Settings.GerAutoZoom, 0);
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "GerAutoZoom", "x"), "0");
    g.Check1.SetValue(gui::vbChecked);
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "GerAutoZoom", "x"), "1");
    Settings = ViewerSettings{};
    Paths.ProgramFolder = testing_support::ProgramFolderWithoutProject(dir);  // the read takes the isolator library
    ReadRegistrySettings(1280);  // the start-up's read
    EXPECT_EQ(Settings.GerAutoZoom, 1);
}

}  // namespace
}  // namespace virmon
