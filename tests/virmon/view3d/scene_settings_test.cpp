// Colours and options in the settings store, scene extents, the list table
// and the pick dispatch.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/pick_dispatch.h"
#include "virmon/view3d/pick_labels.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/view_driver.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

// Each test starts from fresh scene, view, model, sheet-call and main-window globals and an empty
// settings folder, so no test depends on what an earlier one stored or drew.
class SceneSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the rest, because the colour tests read and write stored settings, which must
        // land in this test's own temporary folder.
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        Scene = Scene3DState{};
        View3D = View3DState{};
        ViewMembers = ViewMemberTables{};
        model::ResetProjectModel();
        ResultSheetCalls = ResultSheetCallState{};
        MainState = MainWindowState{};
    }
    testing_support::TempFolder folder;
};

TEST_F(SceneSettingsTest, ColoursDefaultWithoutAStore) {
    LoadGlColours();
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlGrid].Red, 0.05f);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlSlab].Green, 0.45f);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlBackGround].Green, 0.95f);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlBrickTie].Blue, 0.7f);
    // The option value used when nothing is stored; it differs from the 47 that the default set
    // saves further down.
    EXPECT_EQ(Scene.View3DOptions, 2175);
}

TEST_F(SceneSettingsTest, StoredColoursZeroBackgroundAndCommas) {
    const char* app = model::SettingsApp;
    // All three stored components are 0, which counts as no background at all: the load puts 0.3,
    // 0.6, 0.7 in their place.
    for (const char* k : {"BackGround_R", "BackGround_G", "BackGround_B"}) rt::SaveSetting(app, "Color", k, "0");
    // A decimal comma has to read like a point; stopping at the comma would give 0.
    rt::SaveSetting(app, "Color", "Slab_G", "0,45");
    rt::SaveSetting(app, "Color", "OutViewOptions", "35");
    LoadGlColours();
    const GlColour& back = Scene.GlColourTable[GlBackGround];
    EXPECT_FLOAT_EQ(back.Red, 0.3f);
    EXPECT_FLOAT_EQ(back.Green, 0.6f);
    EXPECT_FLOAT_EQ(back.Blue, 0.7f);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlSlab].Green, 0.45f);
    EXPECT_EQ(Scene.View3DOptions, 35);
    // One component above 0 is enough for the stored background to count, so red now stays 0
    // instead of becoming 0.3.
    rt::SaveSetting(app, "Color", "BackGround_B", "0.1");
    LoadGlColours();
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlBackGround].Red, 0);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[GlBackGround].Blue, 0.1f);
}

TEST_F(SceneSettingsTest, DefaultSetSavesTheLightGridWithoutLeadingZeros) {
    SetDefaultGlColours();
    SaveGlColours();
    const char* app = model::SettingsApp;
    // Numbers are stored as text without the zero before the point, and whole values without a
    // point, so the comparison is with exact strings.
    EXPECT_EQ(rt::GetSetting(app, "Color", "Grid_R"), ".75");
    EXPECT_EQ(rt::GetSetting(app, "Color", "Grid_G"), ".9");
    EXPECT_EQ(rt::GetSetting(app, "Color", "Column_R"), "1");
    EXPECT_EQ(rt::GetSetting(app, "Color", "Isolator_R"), "0");
    EXPECT_EQ(rt::GetSetting(app, "Color", "OutViewOptions"), "47");
}

TEST_F(SceneSettingsTest, SetGlColourNeverGivesBlack) {
    ScopedGlRecorder rec;
    SetGlColour(0, 0, 0);
    // Blue alone is not black, yet green is still lifted to 0.3 while blue keeps its 1.
    SetGlColour(0, 0, 1);
    const auto calls = rec.Recorder.Named("Color");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(static_cast<float>(calls[0].Reals[0]), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(calls[1].Reals[1]), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(calls[1].Reals[2]), 1.0f);
}

// A 2 x 1 bay frame: X axes at 0, 6 and 12, Y axes at 0 and 5; storeys at 3 m.
void FillFrame(int storeys) {
    Model.StoreyCount = static_cast<std::int16_t>(storeys);
    // Entry 0 is the base, so the table needs one entry more than there are storeys; with four
    // storeys the top level is 12 m.
    for (int s = 0; s <= storeys; ++s) Model.StoreyTable[s].Level = 3.0f * s;
    for (int i = 0; i < 3; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = 6.0f * i;
    for (int j = 0; j < 2; ++j) common::Axes.YAxisTable[j + 1].Coefficient2 = 5.0f * j;
    Model.ColumnDivisor = Model.BeamDivisor = Model.SlabDivisor = 100;
    int node = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            ++node;
            // Axis ids are 1000 plus the X row and 2000 plus the Y row: node 5 (i = 1, j = 1) gets
            // 1002 and 2002, which is x = 6, y = 5.
            Model.NodeTable[node].XAxisId = 1001 + i;
            Model.NodeTable[node].YAxisId = 2001 + j;
        }
    int row = 0;
    for (int s = 1; s <= storeys; ++s)
        for (int k = 1; k <= 6; ++k) Model.ColumnTable[++row].Number = s * 100 + k;
    Model.ColumnCount = Model.ColumnTotal = row;
}

TEST_F(SceneSettingsTest, AnEmptyProjectGetsTheDefaultExtents) {
    UpdateSceneExtents();
    EXPECT_EQ(Scene.SceneXMin, 0);
    EXPECT_EQ(Scene.SceneXMax, 20);
    EXPECT_EQ(Scene.SceneYMax, 20);
    // The offset is minus the middle of the extents: -(0 + 20) / 2 = -10.
    EXPECT_EQ(Scene.SceneOffset[0], -10);
    EXPECT_EQ(Scene.SceneOffset[2], -10);
}

TEST_F(SceneSettingsTest, StoreyLimitedViewCentresOnTheStoreysInView) {
    FillFrame(4);
    Model.CurrentStorey = 3;
    UpdateSceneExtents();
    EXPECT_EQ(Scene.SceneXMax, 12);
    EXPECT_EQ(Scene.SceneYMax, 5);
    // Storey 4 lies at 12 m, so the vertical offset is -12 / 2.
    EXPECT_DOUBLE_EQ(Scene.SceneOffset[1], -6);  // half the top storey's level
    View3D.StoreyLimitedView = 1;
    Scene.View3DOptions = OptOnlySelectedStorey;
    UpdateSceneExtents();
    EXPECT_DOUBLE_EQ(Scene.SceneOffset[1], -9);  // the full level of storey 3
    Scene.View3DOptions = 0;
    UpdateSceneExtents();
    // Without the single-storey option the view runs from the base up to current storey 3, at 9 m,
    // and is centred at half of that.
    EXPECT_DOUBLE_EQ(Scene.SceneOffset[1], -4.5);
    Model.CurrentStorey = 0;
    UpdateSceneExtents();
    // A current storey of 0 is the base, which has no members of its own here; the build storey is
    // never taken below 1 in this case.
    EXPECT_EQ(Scene.BuildStorey, 1);
}

TEST_F(SceneSettingsTest, AStoreyAtLevelZeroIsRaisedInTheViewOnlyNotInTheModel) {
    FillFrame(3);
    Model.StoreyTable[2].Level = 0;
    Model.CurrentStorey = 2;
    UpdateSceneExtents();
    // Storey 1 lies at 3 m and the raise adds 3 m to the level below, which gives 6.
    EXPECT_FLOAT_EQ(ViewMembers.StoreyLevels[2], 6);
    EXPECT_EQ(Model.StoreyTable[2].Level, 0);  // drawing never changes the model
}

TEST_F(SceneSettingsTest, ListTableGrowsPastAHundredThousandLists) {
    RecordList(250000, PickKind::Column, 7, 1, 2, 3, 4);
    // List numbers index the table directly, so number 250000 needs 250001 entries.
    ASSERT_GE(Scene.Lists.size(), 250001u);
    const ListRecord r = ListRecordOf(250000);
    EXPECT_EQ(r.Kind, PickKind::Column);
    EXPECT_EQ(r.Row, 7);
    // A number past the end of the table reads as an empty record instead of failing.
    EXPECT_EQ(ListRecordOf(300000).Kind, PickKind::None);
}

TEST_F(SceneSettingsTest, PickedMembersDecodeByKindWhateverTheirRow) {
    // A slab in row 12000 and a beam in row 30000: with pick ids by range the
    // slab would have read as a beam and the beam as a column.
    Model.FloorTable[12000].Number = 512;
    Model.BeamTable[30000].Number = 4321;
    Model.BeamCount = 30000;
    RecordList(2, PickKind::Slab, 12000, 1, 0, 0, 0);
    RecordList(3, PickKind::Beam, 30000, 1, 0, 0, 0);
    RecordList(4, PickKind::Ground, 1, 1, 0, 0, 0);
    EXPECT_EQ(MemberPickLabel(ListRecordOf(2).Kind, 12000, 0, true), "D512");
    EXPECT_EQ(MemberPickLabel(ListRecordOf(3).Kind, 30000, 0, true), "K4321");
    // The ground has a list record like any member but no name, so its label stays empty.
    EXPECT_EQ(MemberPickLabel(ListRecordOf(4).Kind, 1, 0, true), "");
}

// Builds a buffer in the OpenGL selection layout, four words a hit: name count, nearest depth,
// farthest depth, list number. The list of the second hit is therefore word 7. The zero padding
// gives the buffer a fixed size of 1024.
std::vector<std::uint32_t> Hits(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> depthAndList) {
    std::vector<std::uint32_t> b;
    for (const auto& h : depthAndList) b.insert(b.end(), {1u, h.first, h.first, h.second});
    b.resize(1024, 0);
    return b;
}

TEST_F(SceneSettingsTest, DispatchKeepsTheNearestHitAsUnsignedDepth) {
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[2].Number = 102;
    Model.ColumnTable[3].Number = 103;
    RecordList(2, PickKind::Column, 1, 1, 0, 0, 0);
    RecordList(3, PickKind::Column, 2, 1, 0, 0, 0);
    RecordList(4, PickKind::Column, 3, 1, 0, 0, 0);
    // Lists 3 and 4 tie at depth 500 and the earlier hit wins. The dispatch then reduces the hits
    // to one and moves the winner to the front, so its list is read from word 3.
    auto buffer = Hits({{900, 2}, {500, 3}, {500, 4}});
    // An open value of 0 is a hover, 1 a click.
    std::int32_t hits = 3, open = 0;
    DispatchPickResult(hits, buffer, open);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(buffer[3], 3u);
    EXPECT_EQ(View3D.PickLabel, "S102");
    EXPECT_TRUE(View3D.PickLabelVisible);
    EXPECT_EQ(View3D.PickOpenFlag, 1);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);  // hover only names the member
    // Read as a signed number, 0x90000000 would be negative and seem the nearest; unsigned, list 4
    // is nearer.
    buffer = Hits({{0x90000000u, 2}, {0x10000000u, 4}});
    hits = 2;
    DispatchPickResult(hits, buffer, open);
    EXPECT_EQ(buffer[3], 4u);
}

TEST_F(SceneSettingsTest, ClickOpensTheSheetOfTheMember) {
    Model.ColumnCount = 40;
    Model.PolygonColumnTable[2].Number = 205;
    RecordList(2, PickKind::PolygonColumn, 2, 1, 0, 0, 0);
    auto buffer = Hits({{10, 2}});
    std::int32_t hits = 1, open = 1;
    DispatchPickResult(hits, buffer, open);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "column");
    // Polygon columns are numbered after the ordinary columns: 40 columns plus row 2 give 42.
    EXPECT_EQ(ResultSheetCalls.LastArgument, 42);
    EXPECT_EQ(MainState.CurrentMemberKind, 3);
    EXPECT_EQ(MainState.CurrentMemberNumber, 42);
    // A foundation without a record leaves no current member.
    model::ResultFiles.FoundationRecordCount = 0;
    // The stored label is padded with blanks, which the shown label must drop.
    Model.SingleFootingTable[1].Label = "F1   ";
    RecordList(3, PickKind::SingleFooting, 1, 1, 0, 0, 0);
    buffer = Hits({{10, 3}});
    hits = 1;
    DispatchPickResult(hits, buffer, open);
    EXPECT_EQ(View3D.PickLabel, "F1");
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    EXPECT_EQ(MainState.CurrentMemberNumber, 0);
    // No hit hides the label and keeps the current member.
    MainState.CurrentMemberKind = 2;
    // The buffer still holds the earlier hit, so the hit count alone has to decide that nothing
    // was picked.
    hits = 0;
    DispatchPickResult(hits, buffer, open);
    EXPECT_FALSE(View3D.PickLabelVisible);
    EXPECT_EQ(MainState.CurrentMemberKind, 2);
}

TEST_F(SceneSettingsTest, SceneAssemblyOfAnEmptyProjectLeavesOneList) {
    ScopedGlRecorder rec;
    // Starts at an arbitrary value to show that the build sets the counter itself instead of
    // counting on.
    std::int32_t counter = 99;
    BuildScene(counter);
    EXPECT_EQ(counter, 1);
    View3D.LightAngle = 90;
    BuildScene(counter);
    EXPECT_NEAR(Scene.LightDirection[0], 0, 1e-4);
    EXPECT_FLOAT_EQ(Scene.LightDirection[1], 600);
    EXPECT_FLOAT_EQ(Scene.LightDirection[2], 300);
}

}  // namespace

namespace {

TEST(CoveringFrames, EachCoveringGetsItsPlaneAxesInTheViewOnly) {
    model::ResetProjectModel();
    virmon::ViewMembers = virmon::ViewMemberTables{};
    auto& m = model::Model;
    // Only row 1 gets corners; row 2 stays all zero and serves as the covering whose corners
    // coincide.
    m.SteelShellCount = 2;
    auto& c = m.SteelShellTable[1];
    c.V33 = 1, c.V34 = 1, c.LevelValue = 3;  // corner 1
    c.V36 = 5, c.V37 = 1, c.V38 = 3;         // corner 2, 4 m along x
    c.V39 = 1, c.V40 = 3, c.V41 = 5;         // corner 3, rising along y
    virmon::PrepareCoveringFrames();
    // Frames share the row numbers of the table, which start at 1, so two coverings need three
    // entries.
    ASSERT_EQ(virmon::ViewMembers.CoveringFrames.size(), 3u);
    const auto& f = virmon::ViewMembers.CoveringFrames[1];
    EXPECT_NEAR(f.U.x, 1, 1e-6);
    // From corner 1 to corner 3 is (0, 2, 2); divided by its length, the square root of 8, both y
    // and z become the square root of 0.5.
    EXPECT_NEAR(f.V.y, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(f.V.z, std::sqrt(0.5), 1e-6);
    // n = v x u: square to both, pointing down and back.
    EXPECT_NEAR(f.N.x, 0, 1e-6);
    // With v = (0, 0.707, 0.707) and u = (1, 0, 0), v x u is (0, 0.707, -0.707); the opposite
    // order would flip both signs.
    EXPECT_NEAR(f.N.y, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(f.N.z, -std::sqrt(0.5), 1e-6);
    // Coinciding corners keep zero vectors; the model is not written.
    const auto& g = virmon::ViewMembers.CoveringFrames[2];
    EXPECT_EQ(g.U.x, 0);
    EXPECT_EQ(g.N.x + g.N.y + g.N.z, 0);
    EXPECT_EQ(m.SteelShellTable[1].V42, 0.0f);
}

}  // namespace

namespace {

TEST(SlabEdgeValues, TheRefreshReadsEachSlabsSupportValuesOnce) {
    testing_support::TempFolder dir;
    model::ResetProjectModel();
    virmon::ViewMembers = virmon::ViewMemberTables{};
    model::Model.FloorCount = 2;
    rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, 200);
    model::SlabResultRecord r;
    r.Set(model::SlabResultRecord::EdgeValue(1), 0.5f);
    r.Set(model::SlabResultRecord::EdgeValue(4), 0.25f);
    // Only record 2 is written, so the values of slab 1 must come out as 0.
    rt::Put(model::SlabResultFileNo, 2, r);
    virmon::RefreshViewMemberTables();
    // The values are checked after the file is closed: they have to be held in the view tables,
    // not read again on use.
    rt::Close(model::SlabResultFileNo);
    ASSERT_EQ(virmon::ViewMembers.SlabEdgeValues.size(), 3u);
    EXPECT_EQ(virmon::ViewMembers.SlabEdgeValues[1][0], 0.0f);
    EXPECT_EQ(virmon::ViewMembers.SlabEdgeValues[2][0], 0.5f);
    // Edge values count from 1 in the record but from 0 in the view table, so edge 4 is found at
    // index 3.
    EXPECT_EQ(virmon::ViewMembers.SlabEdgeValues[2][3], 0.25f);
}

}  // namespace
