// The column and panel tool window on the demo's columns: its slide in and
// out by the animation setting, the windows it covers, the hoop and
// stirrup-type lists with the cross ties they move, the ZUR product list and
// the apply of a beam-table member without a panel record.

#include <gtest/gtest.h>

#include "platform/gui/gui_events.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/toolwindows/section_picture_input.h"
#include "virmon/toolwindows/tool2c_lists.h"
#include "virmon/toolwindows/tool2c_slide.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "support/environment.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

TEST(Tool2CRules, StirrupCountCodeFollowsTheLongSideOrTheGoverningDirection) {
    struct Case {
        double b, h;
        std::int32_t direction, x, y, expected;
    };
    const Case cases[] = {
        {30, 50, 0, 2, 1, 21},  // b < h: Y + 10 X
        {50, 30, 0, 2, 1, 12},  // h < b: X + 10 Y
        {40, 40, 2, 2, 1, 21},  // square, direction 2
        {40, 40, 1, 2, 1, 12},  // square, direction 1
        {40, 40, 0, 2, 1, 99},  // square without a direction: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(StirrupCountCode(c.b, c.h, c.direction, c.x, c.y, 99), c.expected) << c.b << 'x' << c.h << ' ' << c.direction;
    // Two more hoops take four cross ties of the other direction, never below 0.
    EXPECT_EQ(CrossTiesAfterHoopChange(5, 0, 2), 1);
    EXPECT_EQ(CrossTiesAfterHoopChange(3, 0, 2), 0);
    EXPECT_EQ(CrossTiesAfterHoopChange(0, 2, 0), 4);
}

TEST(Tool2CRules, TheSlideStepsSixHundredTwipsOrJumps) {
    const std::vector<double> in = SlideInOffsets(19200, 1), out = SlideOutOffsets(19200, 1);
    ASSERT_EQ(in.size(), 33u);
    EXPECT_EQ(in.front(), 19200);
    EXPECT_EQ(in[1], 18600);
    EXPECT_EQ(in.back(), 0);
    ASSERT_EQ(out.size(), 33u);
    EXPECT_EQ(out.front(), 0);
    EXPECT_EQ(out.back(), 19200);
    EXPECT_EQ(SlideInOffsets(19200, 0), std::vector<double>{0});
    EXPECT_TRUE(SlideOutOffsets(19200, 0).empty());
}

class DemoTool2C : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::string base;

    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, Flags()));
        base = model::Paths.ProjectBasePath;
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(base);
        ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        model::OpenPanelFiles(base);
        model::InvalidatePmxIndex();
        model::RefreshHelperCopies();
        model::LoadBarTables();
        model::RefreshHelperCopies();
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        RebarScreen = RebarScreenState{};
        ColumnEditor = ColumnEditorState{};
        ToolWindows = ToolWindowState{};
        model::Settings.Tool2C_Lock = 0;  // no slide: the tests need no waits
    }
    virtual std::vector<std::string> Flags() const { return {}; }
    void TearDown() override {
        CloseTool2C();
        rt::Files.CloseAll();
        model::Settings = model::ViewerSettings{};
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        ColumnBars = ColumnBarState{};
        ToolWindows = ToolWindowState{};
    }
    // The first rectangular column of the first storey with its hoop lists shown.
    static std::int32_t OpenRectangularColumn() {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t k = 1; k <= m.ColumnCount; ++k) {
            if (m.ColumnTable[k].Number / m.ColumnDivisor != 1) continue;
            MainState.CurrentMemberKind = 3;
            MainState.CurrentMemberNumber = k;
            OpenColumnEditor(k);
            if (Tool2CLoaded() && Tool2CWindow().Frame3.Visible() && Tool2CWindow().Combo1.ListCount() > 2) return k;
            CloseTool2C();
        }
        return 0;
    }
};

TEST_F(DemoTool2C, ItJumpsInAndOutAndGivesTheCoveredWindowsBackOnClose) {
    ToolWindows.Tool1 = 2;
    ToolWindows.Kold = 2;
    MainState.Tool2Shown = 1.0;
    const std::int32_t k = OpenRectangularColumn();
    ASSERT_GT(k, 0);
    Tool2C& w = Tool2CWindow();
    EXPECT_EQ(w.Left(), 0);  // at the main window's left at once
    EXPECT_EQ(w.LockMove.Value(), gui::vbUnchecked);
    EXPECT_EQ(ToolWindows.Tool1, 1);
    EXPECT_EQ(ToolWindows.Kold, 1);
    // The main window's marks, which the sheet menu reads as well.
    EXPECT_EQ(MainState.Tool1HiddenBySheet, 1.0);
    EXPECT_EQ(MainState.KoldHiddenBySheet, 1.0);
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&w, std::string(shot) + "-tool2c.png");
    w.Command[1].OnClick();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.Left(), 1280 * 15 + 30);
    EXPECT_EQ(ToolWindows.Tool1, 2);
    EXPECT_EQ(ToolWindows.Kold, 2);
    EXPECT_EQ(MainState.Tool2Shown, 0);
}

// Commands 25 (a panel) and 34 (a column) hide the windows they cover and
// set those windows' re-show marks; a mark an earlier sheet left stays. The
// close button gives tool1 back to a column by its re-show mark and to a
// panel by its sheet mark (set only by the result sheets), KOLD to a column
// by its re-show mark.
TEST_F(DemoTool2C, ThePanelAndColumnEditorsMarkTheWindowsTheyCover) {
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamCount && beam == 0; ++b) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, b, r);
        if (model::Model.BeamTable[b].V15 != 0 && r.Get(model::BeamRecord::PanelRecord) > 0) beam = b;
    }
    ASSERT_GT(beam, 0);
    struct Case {
        bool panel;
        std::uint8_t tool1, kold;    // states before the command
        double leftTool1, leftKold;  // re-show marks an earlier sheet left
        std::int32_t sheetMark;      // tool1's sheet mark
        double tool1Mark, koldMark;  // re-show marks after the command
        std::uint8_t tool1After, koldAfter;  // states after the close button
    };
    const Case cases[] = {
        // A panel, tool1 not shown: a sheet hid it (sheet mark 1), it comes back.
        {true, 1, 0, 1.0, 1.0, 1, 1.0, 1.0, 2, 0},
        // The same without the sheet mark: its re-show mark alone gives
        // nothing back to a panel.
        {true, 1, 0, 1.0, 0.0, 0, 1.0, 0.0, 1, 0},
        // A panel over a shown tool1: hidden and marked; without a sheet
        // mark the panel's close leaves it hidden.
        {true, 2, 2, 0.0, 0.0, 0, 1.0, 0.0, 1, 2},
        // A column: the marks it set and those left before give both back.
        {false, 1, 2, 1.0, 0.0, 0, 1.0, 1.0, 2, 2},
        {false, 2, 1, 0.0, 1.0, 0, 1.0, 1.0, 2, 2},
        // A column over windows not shown, nothing marked: nothing comes back.
        {false, 1, 1, 0.0, 0.0, 1, 0.0, 0.0, 1, 1},
    };
    for (const Case& c : cases) {
        ToolWindows.Tool1 = c.tool1;
        ToolWindows.Kold = c.kold;
        MainState.Tool1HiddenBySheet = c.leftTool1;
        MainState.KoldHiddenBySheet = c.leftKold;
        MainState.Tool1SheetMark = c.sheetMark;
        if (c.panel) {
            MainState.CurrentMemberKind = 2;
            MainState.CurrentMemberNumber = beam;
            OpenPanelEditor(beam);
        } else {
            std::int32_t k = 1;
            MainState.CurrentMemberKind = 3;
            MainState.CurrentMemberNumber = k;
            OpenColumnEditor(k);
        }
        ASSERT_TRUE(Tool2CLoaded());
        // The window's open mark: 2 while it is open for a panel.
        EXPECT_EQ(ToolWindows.Tool2C, c.panel ? 2 : 0);
        EXPECT_EQ(MainState.Tool1HiddenBySheet, c.tool1Mark) << c.panel << int(c.tool1);
        EXPECT_EQ(MainState.KoldHiddenBySheet, c.koldMark) << c.panel << int(c.kold);
        Tool2CWindow().Command[1].OnClick();
        EXPECT_EQ(ToolWindows.Tool2C, 0);
        EXPECT_EQ(ToolWindows.Tool1, c.tool1After) << c.panel << int(c.tool1);
        EXPECT_EQ(ToolWindows.Kold, c.koldAfter) << c.panel << int(c.kold);
        CloseTool2C();
    }
    MainState.Tool1SheetMark = 0;
}

// Commands 34 and 25 size the editor to the usable screen: 1280 x 1024
// pixels are 19200 x 15360 twips, the full height.
TEST_F(DemoTool2C, TheColumnAndPanelEditorsTakeTheWholeScreen) {
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamCount && beam == 0; ++b) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, b, r);
        if (model::Model.BeamTable[b].V15 != 0 && r.Get(model::BeamRecord::PanelRecord) > 0) beam = b;
    }
    ASSERT_GT(beam, 0);
    for (const bool panel : {false, true}) {
        std::int32_t k = panel ? beam : 1;
        MainState.CurrentMemberKind = panel ? 2 : 3;
        MainState.CurrentMemberNumber = k;
        if (panel) OpenPanelEditor(k); else OpenColumnEditor(k);
        ASSERT_TRUE(Tool2CLoaded());
        EXPECT_EQ(Tool2CWindow().Width(), 1280 * 15.0) << panel;
        EXPECT_EQ(Tool2CWindow().Height(), 1024 * 15.0) << panel;
        CloseTool2C();
    }
}

TEST_F(DemoTool2C, TheAnimationButtonIsKeptInTheSettingsAtOnce) {
    ASSERT_GT(OpenRectangularColumn(), 0);
    Tool2C& w = Tool2CWindow();
    for (const int pressed : {1, 0}) {
        w.LockMove.SetValue(pressed == 1 ? gui::vbChecked : gui::vbUnchecked);
        EXPECT_EQ(model::Settings.Tool2C_Lock, pressed);
        EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "Tool2C_Lock", "x"), std::to_string(pressed));
    }
}

TEST_F(DemoTool2C, HoopCountsMoveTheCrossTiesAndTheStirrupTypeClearsThem) {
    const std::int32_t k = OpenRectangularColumn();
    ASSERT_GT(k, 0);
    Tool2C& w = Tool2CWindow();
    ColumnEditorState& e = ColumnEditor;
    // From no hoops across X and three Y cross ties: two hoops take four.
    e.ToolEventsReady = 0;
    w.Combo1.SetListIndex(0);
    w.KolEtrTipChk.SetValue(gui::vbUnchecked);
    e.ToolEventsReady = 2;
    e.EditHoops1 = 0;
    e.EditTieBarsY = 3;
    w.Combo1.SetListIndex(2);
    EXPECT_EQ(e.EditHoops1, 2);
    EXPECT_EQ(e.EditTieBarsY, 0);
    EXPECT_EQ(e.EditTieType, 2);
    EXPECT_EQ(e.ToolEventsReady, 2);
    const VR& r = model::WorkBuffers.Rebar[0];
    const model::ColumnEntry& c = model::Model.ColumnTable[k];
    EXPECT_EQ(r.Get(VR::TiePattern), 2);
    if (c.SizeX != c.SizeY || e.EditDirection != 0) {
        EXPECT_EQ(r.Get(VR::TieLegCode), StirrupCountCode(c.SizeX, c.SizeY, e.EditDirection, 2, e.EditHoops2, -1));
    }
    // The stirrup type: pressed type 3 without hoops; released type 2 with
    // more than three bars on a face, else no inner stirrups.
    struct Case {
        int value;
        float mainCount;
        std::int32_t type, hoops;
    };
    const Case cases[] = {{gui::vbChecked, 4, 3, 0}, {gui::vbUnchecked, 4, 2, 0}, {gui::vbUnchecked, 3, 0, 0}};
    for (const Case& t : cases) {
        e.ToolEventsReady = 0;
        w.KolEtrTipChk.SetValue(t.value == gui::vbChecked ? gui::vbUnchecked : gui::vbChecked);
        e.ToolEventsReady = 2;
        e.EditMainCount = t.mainCount;
        e.EditWebCount = 2;
        e.EditHoops1 = e.EditHoops2 = 1;
        w.KolEtrTipChk.SetValue(t.value);
        EXPECT_EQ(e.EditTieType, t.type) << t.value << ' ' << t.mainCount;
        EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::TiePattern), t.type);
        if (t.type != 2) {
            EXPECT_EQ(e.EditHoops1 + e.EditHoops2, t.hoops);
        }
        if (t.type != 2) {
            EXPECT_EQ(w.Combo1.ListIndex(), 0);
        }
        EXPECT_EQ(e.ToolEventsReady, 2);
    }
}

TEST_F(DemoTool2C, AZurProductTakesAWrapAndNoneTakesItAway) {
    model::BarLibraries.ZurCount = 2;
    // ZUR is offered in an existing building's project (value 1 of the
    // packed analysis setting) that does not block it (value 2).
    model::Model.OptionBit1 = 1;
    model::Model.OptionBit2 = 0;
    ASSERT_GT(OpenRectangularColumn(), 0);
    Tool2C& w = Tool2CWindow();
    ASSERT_EQ(w.Combo4.ListCount(), 3);
    ASSERT_EQ(w.Combo3.ListCount(), 11);
    w.Combo3.SetListIndex(0);
    w.Combo4.SetListIndex(1);
    EXPECT_EQ(w.Combo3.ListIndex(), 1);
    EXPECT_EQ(ColumnEditor.ZurWraps, 1);
    EXPECT_EQ(ColumnEditor.ZurProduct, 1);
    w.Combo3.SetListIndex(4);
    w.Combo4.SetListIndex(2);
    EXPECT_EQ(w.Combo3.ListIndex(), 4);  // wraps kept
    EXPECT_EQ(ColumnEditor.ZurWraps, 4);
    w.Combo4.SetListIndex(0);
    EXPECT_EQ(w.Combo3.ListIndex(), 0);
    EXPECT_EQ(ColumnEditor.ZurWraps, 0);
    EXPECT_EQ(ColumnEditor.ZurProduct, 0);
    model::Model.OptionBit1 = 0;
}

TEST_F(DemoTool2C, ApplyForABeamTableMemberWithoutAPanelWritesNothing) {
    ASSERT_GT(OpenRectangularColumn(), 0);
    rt::Files.CloseAll();
    const std::string smx = testing_support::ReadFile(base + ".SMX"), swx = testing_support::ReadFile(base + ".SWX");
    model::OpenBeamAndColumnFiles(base);
    model::OpenDesignFiles(base);
    model::OpenPanelFiles(base);
    ColumnEditor.CurrentMemberKind = 2;
    ColumnEditor.PanelRecordNumber = 0;
    Tool2CWindow().Command[0].OnClick();
    EXPECT_FALSE(Tool2CWindow().Visible());
    rt::Files.CloseAll();
    EXPECT_EQ(testing_support::ReadFile(base + ".SMX"), smx);
    EXPECT_EQ(testing_support::ReadFile(base + ".SWX"), swx);
}

// Apply on a column whose edit fails the checks and whose class byte is 0:
// nothing is written, the window closes and no result sheet opens. The same
// column with enough main bars opens its sheet.
TEST_F(DemoTool2C, ARefusedApplyClosesTheWindowWithoutTheSheet) {
    const std::int32_t k = OpenRectangularColumn();
    ASSERT_GT(k, 0);
    ASSERT_EQ(model::Model.ColumnTable[k].MaterialNumber, 0);
    rt::Files.CloseAll();
    const std::string smx = testing_support::ReadFile(base + ".SMX");
    model::OpenBeamAndColumnFiles(base);
    model::OpenDesignFiles(base);
    model::OpenPanelFiles(base);
    ColumnEditor.EditMainRequired = ColumnEditor.EditMainProvided + 10;  // short of main bars
    ResultSheetCalls = ResultSheetCallState{};
    Tool2CWindow().Command[0].OnClick();
    EXPECT_FALSE(Tool2CWindow().Visible());
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    rt::Files.CloseAll();
    EXPECT_EQ(testing_support::ReadFile(base + ".SMX"), smx);
    model::OpenBeamAndColumnFiles(base);
    model::OpenDesignFiles(base);
    model::OpenPanelFiles(base);
    ASSERT_EQ(OpenRectangularColumn(), k);
    ColumnEditor.EditMainRequired = 0;
    ColumnEditor.EditWebRequired = 0;
    ColumnEditor.EditTieRequired = 0;
    ColumnEditor.EditTieRuleFailed = 0;
    Tool2CWindow().Command[0].OnClick();
    EXPECT_FALSE(Tool2CWindow().Visible());
    EXPECT_EQ(ResultSheetCalls.LastSheet, "column");
    EXPECT_EQ(ResultSheetCalls.LastArgument, k);
}

// Over a drawn tool button the window's pointer is the hand, and back on
// the arrow where nothing is hit.
TEST_F(DemoTool2C, ThePointerIsTheHandOverADrawnButton) {
    ASSERT_GT(OpenRectangularColumn(), 0);
    const RebarScreenState& s = RebarScreen;
    ASSERT_GE(s.RebarItemCount, 1);
    const auto& b = s.RebarItemList[1];
    gui::testing::Move(&Tool2CWindow(), QPoint((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2));
    EXPECT_EQ(s.HotItem, 1);
    EXPECT_EQ(Tool2CWindow().MousePointer(), gui::vbCustom);
    gui::testing::Move(&Tool2CWindow(), QPoint(1, 1));
    EXPECT_EQ(s.HotItem, 0);
    EXPECT_EQ(s.HotCell, 0);
    EXPECT_EQ(Tool2CWindow().MousePointer(), gui::vbDefault);
}

// The picture keeps the pointer's last place while the editor still fills
// the window; nothing else of the picture acts then.
TEST_F(DemoTool2C, ThePointersPlaceIsKeptWhileTheWindowFills) {
    ASSERT_GT(OpenRectangularColumn(), 0);
    ColumnEditor.ToolEventsReady = 0;
    SectionPicture = SectionPictureState{};
    int button = 0, shift = 0;
    float x = 37, y = 41;
    Tool2CWindow().SCR.OnMouseMove(button, shift, x, y);
    EXPECT_DOUBLE_EQ(SectionPicture.LastX, 37);
    EXPECT_DOUBLE_EQ(SectionPicture.LastY, 41);
    EXPECT_FALSE(SectionPicture.LabelShown);
    ColumnEditor.ToolEventsReady = 2;
}

// The demo's polygon columns on the section picture: hovering a group's
// end bar names its diameter and offers the move, a click selects its group,
// the right button then opens the group menu with the end-group item, and
// an edge away from the bars is named by its number.
class DemoPolygonTool2C : public DemoTool2C {
protected:
    std::vector<std::string> Flags() const override { return {"--polygon-columns"}; }
};

TEST_F(DemoPolygonTool2C, HoverClickAndMenuOnAPolygonSection) {
    const model::ProjectModel& m = model::Model;
    std::int32_t k = 1;
    // Polygon columns follow the plain ones in the column table.
    for (; k <= m.ColumnTotal; ++k) {
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = k;
        OpenColumnEditor(k);
        if (ColumnEditor.SectionKindNow == 3 && ColumnBars.BarCount() > 2) break;
        CloseTool2C();
    }
    ASSERT_LE(k, m.ColumnTotal) << "no polygon column";
    const ColumnEditorState& e = ColumnEditor;
    const SectionPictureState& s = SectionPicture;
    const auto pixel = [&](const ColumnBar& b) {
        return std::pair<double, double>{b.X * e.SectionView[3] + e.SectionView[1], b.Y * e.SectionView[3] + e.SectionView[2]};
    };
    // An end bar of a group other than the selected one.
    std::int32_t bar = 0;
    for (std::int32_t i = 1; i <= ColumnBars.BarCount() && bar == 0; ++i) {
        const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        if (b.EndMark == 1 && b.Group != e.SelectedLine) bar = i;
    }
    ASSERT_GT(bar, 0);
    const ColumnBar b = ColumnBars.Bars[static_cast<std::size_t>(bar)];
    const auto [x, y] = pixel(b);
    SectionMouseMove(0, x, y);
    EXPECT_TRUE(s.LabelShown);
    EXPECT_NE(s.LabelText.find("Move / Menu"), std::string::npos) << s.LabelText;
    EXPECT_EQ(s.LabelText.substr(0, 2), std::string(" ") + static_cast<char>(248));
    EXPECT_TRUE(s.MarkerShown);
    EXPECT_EQ(s.BarUnderMouse, bar);
    EXPECT_EQ(s.HotGroup, b.Group);
    SectionMouseDown(1, x, y, Tool2CWindow().SCR.ScaleHeight());
    EXPECT_EQ(e.SelectedLine, b.Group);
    // Over the selected group's end bar the end can be grabbed.
    SectionMouseMove(0, x, y);
    EXPECT_EQ(s.DragState, 1);
    SectionMouseDown(2, x, y, Tool2CWindow().SCR.ScaleHeight());
    ASSERT_TRUE(s.MenuShown);
    ASSERT_GE(s.MenuTexts.size(), 5u);
    EXPECT_EQ(s.MenuActions[4], 5);
    EXPECT_LE(s.MenuTop + 20.0 * static_cast<double>(s.MenuTexts.size()), Tool2CWindow().SCR.ScaleHeight());
    // Halfway along the first outline edge, far from every bar: the edge's number.
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_GE(w.WorkPolygonCount, 4);
    const std::int32_t n = w.WorkPolygonCount;
    const double ex = (w.WorkPolygonX[n - 1] + w.WorkPolygonX[1]) / 2 * e.SectionView[3] + e.SectionView[1];
    const double ey = (w.WorkPolygonY[n - 1] + w.WorkPolygonY[1]) / 2 * e.SectionView[3] + e.SectionView[2];
    SectionMouseMove(0, ex, ey);
    if (s.BarUnderMouse == 0) {
        EXPECT_EQ(s.LabelText, "1. kenar ");
        EXPECT_EQ(s.HotGroup, 1);
    }
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) {
        ShowSectionPictureState();
        gui::WriteSnapshot(&Tool2CWindow(), std::string(shot) + "-polygon.png");
    }
    // The group menu shows as a drawn list of 18-pixel items (n x 18 + 2
    // high); the fifth runs from y = 4 x 18 + 1 = 73 to 90, and a left press
    // on it picks entry 5, which closes the menu.
    SectionMouseMove(0, x, y);
    SectionMouseDown(2, x, y, Tool2CWindow().SCR.ScaleHeight());
    ASSERT_TRUE(s.MenuShown);
    ShowSectionPictureState();
    common::PopMenu& menu = Tool2CWindow().PopMenu1;
    ASSERT_TRUE(menu.Visible());
    ASSERT_EQ(menu.ListCount(), static_cast<std::int32_t>(s.MenuTexts.size()));
    EXPECT_EQ(menu.Item(1), s.MenuTexts.front());
    EXPECT_EQ(menu.PixelHeight(), 18 * menu.ListCount() + 2);
    menu.MouseMoveAt(0, 0, 40, 81);
    EXPECT_EQ(menu.Hovered(), 5);
    menu.MouseDownAt(1, 0, 40, 81);
    EXPECT_FALSE(s.MenuShown);
    EXPECT_FALSE(menu.Visible());
}

}  // namespace
}  // namespace virmon
