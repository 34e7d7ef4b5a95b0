// tool2: which screen's routines its clicks, buttons, list and slider
// reach, strict hit tests, the grid cell it hands to the click routine,
// and what an apply or a discard leaves open.

#include "virmon/rebar_edit/continuous_footing_edit.h"
#include "virmon/rebar_options/edit_window.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/command_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "model/libraries/libraries.h"
#include "model/results/result_files.h"
#include "model/results/stair_mesh_file.h"
#include "virmon/rebar_options/edit_window_routes.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {
namespace {

class EditWindowTest : public testing::Test {
protected:
    void SetUp() override {
        RebarScreen = RebarScreenState{};
        MainState = MainWindowState{};
        Commands = CommandStateValues{};
        ToolWindows = ToolWindowState{};
        ResultSheetCalls = ResultSheetCallState{};
        model::WorkBuffers.Beam[0] = model::BeamRecord{};
        model::Model.BeamCount = 5;
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 900;
        Items();
    }
    // Two group items and two panel items.
    static void Items() {
        for (int k = 1; k <= 4; ++k) {
            RebarItem& it = RebarScreen.RebarItemList[k];
            it = RebarItem{10, 10 + 30 * k, 100, 30 + 30 * k, "x"};
        }
        RebarScreen.RebarItemCount = 4;
        RebarScreen.PanelItemCount = 2;
    }
    void TearDown() override {
        CloseEditWindow();
        model::Model.BeamCount = 0;
        model::Model.BeamTable[1].MaterialNumber = 0;
    }
    void Kind(int kind, int member = 1, bool panel = false) {
        MainState.CurrentMemberKind = kind;
        MainState.CurrentMemberNumber = member;
        model::WorkBuffers.Beam[0].Set(model::BeamRecord::PanelRecord, static_cast<std::int16_t>(panel ? 3 : 0));
    }
};

TEST_F(EditWindowTest, ScreensByMemberKind) {
    struct Case {
        int kind, member;
        bool panel;
        RebarScreenKind screen;
        const char* assign;
        const char* click;
    } cases[] = {
        {2, 1, true, RebarScreenKind::PanelBeam, "AssignColumnBars", "ColumnEditorClick"},
    };
    for (const Case& c : cases) {
        Items();
        Kind(c.kind, c.member, c.panel);
        EXPECT_EQ(CurrentRebarScreen(), c.screen) << c.kind;
        // The wall panel editor's own routines.
        EXPECT_EQ(RoutesOf(c.screen).Assign, &AssignColumnBars);
        EXPECT_EQ(RoutesOf(c.screen).Click, &ColumnEditorClick);
    }
    // The footing and raft screens: group item 1 opens the panel of their first line.
    struct Built {
        int kind;
        RebarScreenKind screen;
        const char* title;
    } built[] = {
        {1, RebarScreenKind::Slab, "X - SOL ILAVE  TERCIHI"},
        {7, RebarScreenKind::ContinuousFooting, "MONTAJ DONATI TERCIHI"},
        {8, RebarScreenKind::SingleFooting, "X YONU ALT DONATI TERCIHI"},
        {9, RebarScreenKind::TieBeam, "UST DONATI TERCIHI"},
        {10, RebarScreenKind::Raft, "X - SOL ILAVE  TERCIHI"},
    };
    for (const Built& b : built) {
        SetUp();
        Kind(b.kind);
        EXPECT_EQ(CurrentRebarScreen(), b.screen) << b.kind;
        EditWindowMouseDown(50, 55);  // group item 1
        EXPECT_EQ(RebarScreen.SelectedGroupItem, 1);
        EXPECT_EQ(RebarScreen.ChoiceTitle, b.title) << b.kind;
    }
    Kind(3);
    EXPECT_EQ(CurrentRebarScreen(), RebarScreenKind::None);
    // A plain beam goes to the beam screen's own routines: the group item
    // opens its bar choice.
    Items();
    Kind(2);
    EXPECT_EQ(CurrentRebarScreen(), RebarScreenKind::Beam);
    EditWindowMouseDown(50, 55);
    EXPECT_EQ(RebarScreen.ChoiceTitle, "MONTAJ DONATI TERCIHI");
}

// After a slab apply the slab's plan goes beside its sheet only on a wide
// enough main window and while no finite-element picture takes its place.
TEST_F(EditWindowTest, SlabPlanStandsBesideTheSheetWithoutFiniteElementPictures) {
    struct Case {
        int width;
        std::int16_t stairGroup;
        float feaResults;
        bool plan;
    } cases[] = {{1280, 0, 0, true}, {790, 0, 0, false}, {791, 0, 0, true}, {1280, 2, 0, false}, {1280, 0, 1, false}};
    for (const Case c : cases) {
        MainState.ScreenWidthPx = c.width;
        model::StairMesh.SlabStairGroup.assign(3, 0);
        model::StairMesh.SlabStairGroup[1] = c.stairGroup;
        model::ResultFiles.FeaResultsFlag = c.feaResults;
        EXPECT_EQ(SlabPlanBesideSheet(1), c.plan) << c.width << " " << c.stairGroup << " " << c.feaResults;
    }
    model::StairMesh.SlabStairGroup.clear();
    model::ResultFiles.FeaResultsFlag = 0;
}

TEST_F(EditWindowTest, TheBorderOfAnItemHitsNothing) {
    Kind(1);
    RebarScreen.HotItem = RebarScreen.HotCell = -1;
    RebarScreen.SelectedGroupItem = 0;
    EditWindowMouseDown(10, 55);
    EditWindowMouseDown(50, 40);
    EXPECT_EQ(RebarScreen.HotItem, -1);
    EXPECT_EQ(RebarScreen.HotCell, -1);
    EXPECT_EQ(RebarScreen.SelectedGroupItem, 0);
}

TEST_F(EditWindowTest, AGridClickHandsTheCellToTheClickRoutine) {
    Kind(7);
    RebarScreenState& s = RebarScreen;
    s.ChoiceGridRows = 2;
    s.ChoiceGridCellCount = 4;
    s.ChoiceGridValues[1] = 3, s.ChoiceGridValues[2] = 4;
    s.ChoiceGridDiameters[1] = 14, s.ChoiceGridDiameters[2] = 16;
    for (int k = 1; k <= 4; ++k) s.ChoiceGridCell[k] = GridCell{300 + 40 * k, 20, 337 + 40 * k, 37};
    EditWindowMouseDown(300 + 40 * 3 + 10, 30);  // cell 3: column 2, row 1
    EXPECT_EQ(s.ChoiceCounts[2], 3);
    EXPECT_EQ(s.ChoiceDiameters[2], 16);
    // The continuous footing's click routine took the cell into its line (no line picked: the straight bars).
    EXPECT_EQ(ContinuousFootingEdit.Straight.Count, 3);
    EXPECT_EQ(ContinuousFootingEdit.Straight.Diameter, 16);
}

TEST_F(EditWindowTest, ApplyKeepsARefusedBeamOpenUnlessItHasItsOwnMaterial) {
    // A beam whose montage falls short of its least area is refused.
    Kind(2);
    model::Model.BeamTable[1].Width = 30;
    model::Model.BeamTable[1].Depth = 50;
    BeamEdit = BeamEditState{};
    BeamEdit.Beam = 1;
    BeamEdit.MinMontageArea = 5;
    EditWindowApply();
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    // With its own material class the beam goes on to its sheet.
    model::Model.BeamTable[1].MaterialNumber = 2;
    EditWindowApply();
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    // A slab beam without needs passes: the sheet follows.
    model::Model.BeamTable[1].MaterialNumber = 0;
    ResultSheetCalls = ResultSheetCallState{};
    Kind(2, 6);
    BeamEdit = BeamEditState{};
    EditWindowApply();
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
}

TEST_F(EditWindowTest, AfterABeamApplyTool2StaysOpenOnTallScreensOnly) {
    Kind(2);
    model::Model.BeamTable[1].Width = 30;
    model::Model.BeamTable[1].Depth = 50;
    for (int height : {1000, 999}) {
        MainState.ScreenHeightPx = static_cast<std::int16_t>(height);
        ShowEditWindow(-1);
        BeamEdit = BeamEditState{};
        BeamEdit.Beam = 1;  // nothing needed: the apply passes
        EditWindowApply();
        EXPECT_EQ(EditWindowIfLoaded() != nullptr, height >= 1000) << height;
        EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    }
}

TEST_F(EditWindowTest, DiscardReloadsSlabsAndFootingsButNotBeams) {
    // The slab, footing and raft screens are drawn again: their bar lines registered.
    struct Case {
        int kind;
        std::int32_t lines;
    } cases[] = {{1, 18}, {7, 17}, {8, 4}, {9, 4}, {10, 16}};
    for (const Case& c : cases) {
        Kind(c.kind);
        RebarScreen.PanelItemCount = 0;
        EditWindowDiscard();
        EXPECT_EQ(RebarScreen.PanelItemCount, c.lines) << c.kind;
    }
    Kind(2);
    EditWindowDiscard();
}

TEST_F(EditWindowTest, MeshListActsOnlyWhileActive) {
    // Kind 1: the slab screen lays the picked mesh on its selected row (X straight bars).
    model::BarLibraries = model::BarLibraryState{};
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshName = "R188";
    mesh.MeshDiameter1 = 6, mesh.MeshSpacing1 = 150, mesh.BarsPerPlace1 = 1;
    mesh.MeshDiameter2 = 5, mesh.MeshSpacing2 = 250, mesh.BarsPerPlace2 = 1;
    model::BarLibraries.MeshCount = 1;
    ShowEditWindow(-1);
    EditWindow().List1.AddItem("Q131");
    EditWindow().List1.AddItem("R188");
    SlabEdit = SlabEditState{};
    Kind(1);
    RebarScreen.SelectedGroupItem = 4;
    EditWindowListClick(1);
    EXPECT_EQ(SlabEdit.XStraight.Diameter, 0);
    RebarScreen.ToolListActive = -1;
    EditWindowListClick(-1);
    EXPECT_EQ(SlabEdit.XStraight.Diameter, 0);
    EditWindowListClick(1);
    EXPECT_EQ(SlabEdit.XStraight.Diameter, 6);
    EXPECT_EQ(SlabEdit.YStraight.Diameter, 5);
    // Kind 2 goes to the wall panel editor's own MeshListClick.
    Kind(2);
    EditWindowListClick(1);
}

TEST_F(EditWindowTest, SliderTakesTheSpacingForSlabsOnly) {
    Kind(2);
    EditWindowSliderChange(17);
    Kind(1);
    SlabEdit = SlabEditState{};
    SlabEdit.XStraight = {8, 20};
    RebarScreen.SelectedGroupItem = 4;
    RebarScreen.ChoiceDiameters[2] = 8;
    RebarScreen.HotItem = 3;
    EditWindowSliderChange(17);
    EXPECT_EQ(RebarScreen.ChoiceCounts[2], 17);
    EXPECT_EQ(RebarScreen.HotItem, 0);
    EXPECT_EQ(RebarScreen.HotCell, 2);  // the hovered choice cell the change leaves
    // The slab screen's click routine took the spacing into the selected row's bars.
    EXPECT_EQ(SlabEdit.XStraight.Spacing, 17);
    EXPECT_EQ(SlabEdit.XStraight.Diameter, 8);
}

TEST_F(EditWindowTest, ShownWindowMarksTheEditAndUnloadClearsIt) {
    ShowEditWindow(100);
    EXPECT_EQ(ToolWindows.Tool2, 2);
    EXPECT_EQ(MainState.Tool2Shown, 1.0);
    EXPECT_EQ(Commands.Tool2EditMode, 2);
    ClearEditWindow("CAPTION");
    EXPECT_EQ(EditWindow().Caption(), "CAPTION");
    const RebarWindow w = EditWindowScreen();
    ASSERT_NE(w.Surface, nullptr);
    EXPECT_EQ(w.ListRight, -1);
    EditWindow().Unload();
    EXPECT_EQ(ToolWindows.Tool2, 0);
    EXPECT_EQ(MainState.Tool2Shown, 0);
    EXPECT_EQ(RebarScreen.RebarToolMode, 0);
}

}  // namespace
}  // namespace virmon
