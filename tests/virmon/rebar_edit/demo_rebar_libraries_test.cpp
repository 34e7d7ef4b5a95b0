// The bar libraries of the demo (--rebar-libraries): "HASIR.LIB" and
// "ZUR.LIB" in the program folder and a bar table offering every mesh are
// read as the start-up reads them; a plain slab's screen shows the mesh list
// and the length of a support mesh; the L-shaped shear wall of
// --polygon-wall opens in the column editor with its end zones and lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/toolwindows/section_picture_input.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "virmon/startup/startup_state.h"

namespace virmon::test {
namespace {

using F = model::SlabResultRecord;

class DemoRebarLibraries : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--slab-edits", "--polygon-wall", "--rebar-libraries"}));
        const std::string base = model::Paths.ProjectBasePath;
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(base);
        ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        model::InvalidatePmxIndex();
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        model::LoadBarTables();
        model::RefreshHelperCopies();
        // As the start-up takes it from the bar table.
        SlabDesign = SlabDesignState{};
        SlabDesign.Options.MeshInUse = model::BarLibraries.MeshUseFloors != 0 ? 1 : 0;
        RebarScreen = RebarScreenState{};
        ColumnEditor = ColumnEditorState{};
    }
    void TearDown() override {
        CloseEditWindow();
        CloseTool2C();
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        SlabEdit = SlabEditState{};
        SlabDesign = SlabDesignState{};
        ColumnBars = ColumnBarState{};
        model::Model.OptionBit1 = 0;
    }
};

TEST_F(DemoRebarLibraries, LibrariesAreWrittenAndOfferedAsTheStartUpReadsThem) {
    EXPECT_TRUE(rt::FileExists(dir.File("program/HASIR.LIB")));
    EXPECT_TRUE(rt::FileExists(dir.File("program/ZUR.LIB")));
    const model::BarLibraryState& b = model::BarLibraries;
    ASSERT_EQ(b.MeshCount, 10);
    EXPECT_EQ(b.MeshLibrary[1].MeshName, "Q131/131");
    EXPECT_FLOAT_EQ(b.MeshLibrary[1].MeshSpacing1, 150);
    EXPECT_FLOAT_EQ(b.MeshLibrary[1].MeshDiameter1, 5);
    EXPECT_EQ(b.MeshLibrary[8].BarsPerPlace1, 2);   // the double-wire mesh
    EXPECT_EQ(b.MeshLibrary[9].MeshName, "TR131/257");
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(b.MeshLibrary[k].MeshUsable, 1) << k;
    EXPECT_EQ(b.MeshLibrary[11].MeshUsable, 0);
    EXPECT_EQ(b.MeshAllowed, 1);
    EXPECT_FLOAT_EQ(b.MeshUseFloors, 1);
    EXPECT_EQ(b.ZurCount, 11);
    EXPECT_EQ(b.BarGroupCount[3], 13);
    EXPECT_FLOAT_EQ(b.BarTable[3][1], 8);
    EXPECT_FLOAT_EQ(b.BarTable[3][13], 32);
}

// With the ZUR library in the program folder the stirrup menu of a column
// puts the ZUR wraps beside its sliders with the member's choice selected;
// the main-bar menu of a plain column hides them again.
TEST_F(DemoRebarLibraries, StirrupMenuShowsTheZurWrapsOfTheColumn) {
    // ZUR wraps are offered in an existing building's project only.
    model::Model.OptionBit1 = 1;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    ASSERT_TRUE(Tool2CLoaded());
    ASSERT_EQ(ColumnEditor.SectionKindNow, 1);
    Tool2C& w = Tool2CWindow();
    ASSERT_GT(w.Combo4.ListCount(), 3);
    ColumnEditor.ZurWraps = 2;
    ColumnEditor.ZurProduct = 3;
    RebarScreen.SelectedGroupItem = 2;
    AssignColumnBars();
    EXPECT_TRUE(w.Frame2.Visible());
    EXPECT_DOUBLE_EQ(w.Frame2.Left(), 730);
    EXPECT_DOUBLE_EQ(w.Frame2.Top(), 140);
    EXPECT_EQ(w.Combo3.ListIndex(), 2);
    EXPECT_EQ(w.Combo4.ListIndex(), 3);
    EXPECT_EQ(ColumnEditor.ToolEventsReady, 2);
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&w, std::string(folder) + "/column_stirrup_zur.png"));
    }
    RebarScreen.SelectedGroupItem = 1;
    AssignColumnBars();
    EXPECT_FALSE(w.Frame2.Visible());
}

TEST_F(DemoRebarLibraries, PlainSlabShowsTheMeshListAndTheSupportMeshLength) {
    // A plain slab with a slab across its X-right support whose bars there
    // are its own.
    MainState.CurrentMemberKind = 1;
    int k = 0;
    for (int i = 1; i <= model::Model.FloorCount && k == 0; ++i) {
        F f;
        rt::Get(model::SlabResultFileNo, i, f);
        const auto& e = model::Model.FloorTable[i];
        if (f.Get(F::EdgeNeighbourSlab(2)) <= 0 || (e.V7 > 0 && e.V8 > 0) || f.Get(F::SupportCodeX) != 0) continue;
        MainState.CurrentMemberNumber = i;
        OpenSlabRebarEditor(i);
        if (SlabEdit.XRightAddShared == 0) k = i;
    }
    ASSERT_GT(k, 0);
    ASSERT_NE(EditWindowIfLoaded(), nullptr);
    EXPECT_EQ(EditWindow().List1.ListCount(), 10);
    EXPECT_TRUE(EditWindow().List1.Visible());
    EXPECT_EQ(EditWindow().List1.List(0).substr(0, 8), "Q131/131");
    // Over a support with a slab across: a quarter of both clear spans and
    // the support's width, more than over a free edge's quarter.
    EXPECT_GT(SlabEdit.XRightAddLength, 1.0f);
    // A strip mesh on the X-right additional bars: its menu names the length.
    RebarScreen.SelectedGroupItem = 7;
    ApplyMeshChoice(8);
    EXPECT_EQ(SlabEdit.XRightAdd.Diameter, 7);  // a "TR" mesh lies turned: its second direction
    RebarScreen.SelectedGroupItem = 7;
    AssignSlabBars();
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&EditWindow(), std::string(folder) + "/slab_mesh.png"));
    }
    EXPECT_NE(RebarScreen.ChoiceNote.find(" L="), std::string::npos) << RebarScreen.ChoiceNote;
}

// The editor's critical-height flag is the record's byte 670 alone: the
// wall-height mark beside it (671) leaves it alone.
TEST_F(DemoRebarLibraries, TheCriticalHeightFlagIsTheRecordsOwnByte) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t wall = model::Model.ColumnTotal;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = wall;
    struct Case {
        std::uint8_t critical;
        std::int16_t reaches;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}, Case{0, 0}}) {
        VM rec;
        rt::Get(model::ColumnFileNo, wall, rec);
        rec.Set(VM::CriticalHeightMark, c.critical);
        rec.Set(VM::ReachesWallHeight, c.reaches);
        rt::Put(model::ColumnFileNo, wall, rec);
        OpenColumnEditor(wall);
        EXPECT_EQ(ColumnEditor.CriticalHeightFlag, c.critical) << int{c.critical} << " " << c.reaches;
        CloseTool2C();
    }
}

TEST_F(DemoRebarLibraries, LShapedWallOpensWithItsEndZonesAndLinkedLines) {
    const std::int32_t wall = model::Model.ColumnTotal;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = wall;
    model::Model.OptionBit1 = 1;  // an existing building's project: ZUR offered
    OpenColumnEditor(wall);
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&Tool2CWindow(), std::string(folder) + "/l_wall.png"));
    }
    EXPECT_EQ(ColumnEditor.SectionKindNow, 3);
    EXPECT_EQ(ColumnEditor.EditIsWall, 1);
    // Within the critical height by its record's byte 670.
    EXPECT_EQ(ColumnEditor.CriticalHeightFlag, 1);
    EXPECT_GE(SectionGeometry.SectionSides[0].ZoneGroup, 1);
    ASSERT_EQ(ColumnBars.BarLineCount(), 6);
    auto& S = SectionGeometry.SectionSides;
    for (int i = 1; i <= 6; ++i) {
        const std::int32_t side = S[i].SideOfLine;
        ASSERT_GE(side, 1) << "line " << i;
        EXPECT_EQ(S[side].SideNumber, ColumnBars.BarLines[static_cast<std::size_t>(i)].Code) << "line " << i;
    }
    // The ZUR products of the library in the product list, after "none".
    EXPECT_EQ(Tool2CWindow().Combo4.ListCount(), 12);
    // The end-vertex button puts a two-bar end group at the first corner
    // without one; on the corner zone's line of the same code it takes that
    // line's points.
    int edge = 0;
    for (int i = 1; i <= 6 && edge == 0; ++i)
        if (ColumnEditor.EdgeEndFlags[static_cast<std::size_t>(i)][1] == 0) edge = i;
    ASSERT_GE(edge, 1);
    ColumnEditor.SelectedLine = edge;
    ASSERT_TRUE(Tool2CWindow().Command[5].Enabled());
    Tool2CWindow().Command[5].OnClick();
    ASSERT_EQ(ColumnBars.BarLineCount(), 7);
    EXPECT_EQ(ColumnBars.BarLines[7].Code, edge + 100);
    EXPECT_EQ(ColumnBars.BarLines[7].Bars, 2);
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&Tool2CWindow(), std::string(folder) + "/l_wall_end_group.png"));
    }
}

// On the demo wall's section picture: the end bar of line 1 is grabbed,
// dragged half way towards the line's start and dropped on the next move;
// the line keeps its direction and gets shorter. A wheel notch then zooms
// about the pointer.
TEST_F(DemoRebarLibraries, LShapedWallLineEndIsDraggedAndTheSectionZoomed) {
    const std::int32_t wall = model::Model.ColumnTotal;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = wall;
    OpenColumnEditor(wall);
    Tool2C& w = Tool2CWindow();
    ColumnEditor.SelectedLine = 1;
    SectionPicture = SectionPictureState{};
    const ColumnBarLine before = ColumnBars.BarLines[1];
    const auto px = [](double x, double y) {
        return std::pair<float, float>{static_cast<float>(ColumnEditor.SectionView[1] + x * ColumnEditor.SectionView[3]),
                                       static_cast<float>(ColumnEditor.SectionView[2] + y * ColumnEditor.SectionView[3])};
    };
    auto [x, y] = px(before.X2, before.Y2);
    int button = 0, shift = 0;
    w.SCR.OnMouseMove(button, shift, x, y);
    ASSERT_EQ(SectionPicture.DragState, 1);
    ASSERT_EQ(SectionPicture.GrabbedEnd, 2);
    EXPECT_TRUE(w.Shape1.Visible());
    button = 1;
    w.SCR.OnMouseDown(button, shift, x, y);
    EXPECT_EQ(SectionPicture.DragState, 2);
    auto [mx, my] = px((before.X1 + before.X2) / 2, (before.Y1 + before.Y2) / 2);
    w.SCR.OnMouseMove(button, shift, mx, my);
    button = 0;
    float fx = 5, fy = 5;
    w.SCR.OnMouseMove(button, shift, fx, fy);
    const ColumnBarLine& after = ColumnBars.BarLines[1];
    EXPECT_NEAR(after.X1, before.X1, 1e-3);
    EXPECT_NEAR(after.Y1, before.Y1, 1e-3);
    const double full = std::hypot(before.X2 - before.X1, before.Y2 - before.Y1);
    EXPECT_NEAR(std::hypot(after.X2 - after.X1, after.Y2 - after.Y1), full / 2, 0.5);
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&w, std::string(folder) + "/l_wall_dragged.png"));
    }
    const float scale = ColumnEditor.SectionView[3];
    w.SCR.OnMouseMove(button, shift, mx, my);
    // The model point under the pointer stays there.
    const double ux = (mx - ColumnEditor.SectionView[1]) / scale, uy = (my - ColumnEditor.SectionView[2]) / scale;
    int delta = -120;
    w.SCR.OnMouseWheel(delta, shift, mx, my);
    EXPECT_FLOAT_EQ(ColumnEditor.SectionView[3], std::min(scale * 1.5f, 50.0f));
    const auto [zx, zy] = px(ux, uy);
    EXPECT_NEAR(zx, mx, 1);
    EXPECT_NEAR(zy, my, 1);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The new-end-zone button of the L-shaped wall, which has its end zones
// already: disabled, except when the program runs from the development
// folder.
TEST_F(DemoRebarLibraries, NewEndZoneButtonOfAZonedWallOnlyInTheDevelopmentFolder) {
    const std::int32_t wall = model::Model.ColumnTotal;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = wall;
    for (const std::int32_t dev : {0, 1}) {
        Startup.DevFolderFlag = dev;
        OpenColumnEditor(wall);
        ASSERT_EQ(ColumnEditor.SectionKindNow, 3);
        ASSERT_GE(SectionGeometry.SectionSides[0].ZoneGroup, 1);
        EXPECT_EQ(Tool2CWindow().Command[2].Enabled(), dev == 1) << dev;
        CloseTool2C();
    }
    Startup.DevFolderFlag = 0;
}

}  // namespace
}  // namespace virmon::test
