// The column lists: levels, isolator passes and band, colours, list
// numbers and bounds, the storey filter and the DXF faces.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/column_solids.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

Blocks BuildAll(std::int32_t& counter) {
    ScopedGlRecorder rec;
    BuildColumnList(counter, 0);
    return rec.Recorder.Blocks();
}

Blocks Rebuild(std::int32_t list, std::int32_t row) {
    ScopedGlRecorder rec;
    BuildColumnList(list, row);
    return rec.Recorder.Blocks();
}

using ColumnSolids = FrameSolidsTest;

// The head and the foot are the levels the column keeps (the model's and
// the 3D view's preparation fill them), whatever the storey levels (3 and
// 6 m for storey 2): a head at 5.5 stays at 5.5, and a foot stored at the
// head's level stays there rather than dropping to the storey below (3 m).
TEST_F(ColumnSolids, TheHeadAndTheFootAreTheColumnsOwnLevels) {
    const struct {
        float top, foot;
    } rows[] = {{5.5f, 3.0f}, {6.0f, 6.0f}, {5.0f, 5.2f}};
    for (const auto& c : rows) {
        AddColumn(1, 2, 2);
        model::Model.ColumnTable[1].V22 = c.top;
        model::Model.ColumnTable[1].V23 = c.foot;
        std::int32_t counter = 1;
        const Blocks b = BuildAll(counter);
        ASSERT_EQ(b.size(), 3u) << c.top << " " << c.foot;
        for (const auto& v : b[1].Vertices) EXPECT_FLOAT_EQ(v[1], c.top) << c.top << " " << c.foot;
        for (const auto& v : b[2].Vertices) EXPECT_FLOAT_EQ(v[1], c.foot) << c.top << " " << c.foot;
    }
}

TEST_F(ColumnSolids, OneColumnTakesListTwoWithItsPickRecordAndBounds) {
    AddColumn(1, 1, 2);
    std::int32_t counter = 1;
    const Blocks b = BuildAll(counter);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(KeptListId(MemberListIds.Column, 1), 2);
    const ListRecord r = ListRecordOf(2);
    EXPECT_EQ(r.Kind, PickKind::Column);
    EXPECT_EQ(r.Row, 1);
    EXPECT_FLOAT_EQ(r.Radius, 80 / 200.0f + 1.5f);
    EXPECT_FLOAT_EQ(r.CentreX, 6);
    EXPECT_FLOAT_EQ(r.CentreZ, 0);
    EXPECT_FLOAT_EQ(r.CentreY, 1.5f);
    // Four shaded sides, a top and a bottom face.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].Mode, glc::Quads);
    EXPECT_EQ(b[0].Vertices.size(), 16u);
    EXPECT_EQ(b[1].Mode, glc::Polygon);
    EXPECT_EQ(b[1].Vertices.size(), 4u);
    // The 40 cm section grown by 0.5 cm each side.
    for (const auto& v : b[1].Vertices) {
        EXPECT_NEAR(std::abs(v[0] - 6), 0.205, 1e-5);
        EXPECT_NEAR(std::abs(v[2]), 0.205, 1e-5);
        EXPECT_FLOAT_EQ(v[1], 3);
    }
    for (const auto& v : b[2].Vertices) EXPECT_FLOAT_EQ(v[1], 0);
    // The bottom in 0.4 of the column colour.
    const GlColour col = Scene.GlColourTable[GlColumn];
    EXPECT_NEAR(b[2].Colours[0][0], 0.4 * col.Red, 1e-6);
}

TEST_F(ColumnSolids, FootAndHeadLevels) {
    struct Case {
        const char* what;
        int storey;
        float storedBottom, foundation;
        int columnBelow;
        int options;
        double top, bottom;
    } cases[] = {
        {"a storey-1 column reaches the foundation", 1, 0.0f, -1.0f, 0, 0, 3.0, -1.0},
        {"3.5 above the foundation is too far on storey 2", 2, 3.5f, 0.0f, 0, 0, 6.0, 3.5},
        {"a column with one below is never extended", 1, 0.0f, -1.0f, 1, 0, 3.0, 0.0},
        {"the column top face view lifts the head", 1, 0.0f, 1000.0f, 0, OptColumnTopFace, 3.02, 0.0},
    };
    for (const Case& c : cases) {
        SetUp();
        AddColumn(1, c.storey, 1);
        model::Model.ColumnTable[1].V23 = c.storedBottom;
        NodeFoundations.NodeFoundationLevel[1] = c.foundation;
        ViewMembers.ColumnBelow.assign(2, 0);
        ViewMembers.ColumnBelow[1] = static_cast<std::int16_t>(c.columnBelow);
        Scene.View3DOptions = c.options;
        std::int32_t counter = 1;
        const Blocks b = BuildAll(counter);
        ASSERT_FALSE(b.empty()) << c.what;
        EXPECT_FLOAT_EQ(b[0].Vertices[0][1], static_cast<float>(c.top)) << c.what;
        EXPECT_FLOAT_EQ(b[0].Vertices[1][1], static_cast<float>(c.bottom)) << c.what;
    }
}

TEST_F(ColumnSolids, IsolatorSplitsTheColumnAroundItsBand) {
    // Code 150, storey 1, bottom 0.0 over a foundation at -1.0 (already
    // taken as the bottom): two passes and the band from 0.0 to 0.3.
    IsolatorSplit s = SplitAroundIsolator(3.0, -1.0, 0.0, -1.0, 150, 3.0);
    EXPECT_EQ(s.Passes, 2);
    EXPECT_DOUBLE_EQ(s.Bottom, 0.3);
    EXPECT_DOUBLE_EQ(s.Top2, 0.0);
    EXPECT_DOUBLE_EQ(s.Bottom2, -1.0);
    EXPECT_DOUBLE_EQ(s.BandBottom, 0.0);
    EXPECT_DOUBLE_EQ(s.BandTop, 0.3);
    // The foundation well below: one pass above a band at the foot.
    s = SplitAroundIsolator(3.0, 0.0, 0.0, -1.0, 150, 3.0);
    EXPECT_EQ(s.Passes, 1);
    EXPECT_DOUBLE_EQ(s.Bottom, 0.3);
    EXPECT_DOUBLE_EQ(s.BandBottom, 0.0);
    // Code 250 with the head at 3.0.
    s = SplitAroundIsolator(3.0, 0.0, 0.0, 1000, 250, 3.0);
    EXPECT_EQ(s.Passes, 2);
    EXPECT_DOUBLE_EQ(s.Top, 2.0);
    EXPECT_DOUBLE_EQ(s.Bottom2, 2.3);
    EXPECT_DOUBLE_EQ(s.BandBottom, 2.0);
    EXPECT_DOUBLE_EQ(s.BandTop, 2.3);
    // Code 350: the band hangs half the storey's level below the head.
    s = SplitAroundIsolator(6.0, 3.0, 3.0, 1000, 350, 6.0);
    EXPECT_DOUBLE_EQ(s.Bottom2, 3.0);
    EXPECT_DOUBLE_EQ(s.Top, 2.7);
    // An undefined position draws one pass and no band.
    for (int code : {50, -150, 450}) {
        s = SplitAroundIsolator(3.0, 0.0, 0.0, 1000, code, 3.0);
        EXPECT_EQ(s.Passes, 1) << code;
        EXPECT_FALSE(s.Band) << code;
        EXPECT_DOUBLE_EQ(s.Top, 3.0) << code;
    }
}

TEST_F(ColumnSolids, AnIsolatedColumnDrawsTwoPassesBandAndSixPlatesAndWritesThemAll) {
    AddColumn(1, 1, 1);
    model::Model.ColumnTable[1].V20 = 250;
    StartDxf();
    std::int32_t counter = 1;
    const Blocks b = BuildAll(counter);
    // Pass 1 (sides, top, bottom), pass 2 (the same), band sides, plates.
    ASSERT_EQ(b.size(), 8u);
    EXPECT_FLOAT_EQ(b[0].Vertices[0][1], 2.0f);
    EXPECT_FLOAT_EQ(b[3].Vertices[0][1], 3.0f);
    EXPECT_FLOAT_EQ(b[3].Vertices[1][1], 2.3f);
    EXPECT_EQ(b[6].Vertices.size(), 16u);
    ASSERT_EQ(b[7].Vertices.size(), 24u);
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(b[7].Vertices[static_cast<std::size_t>(4 * j)][1], 2.0 + 0.06 * j, 1e-6);
    const GlColour iso = Scene.GlColourTable[GlIsolator];
    EXPECT_NEAR(b[7].Colours[0][0], iso.Red + 0.3, 1e-6);
    // Each pass four sides and two ends, four band sides and six plates.
    EXPECT_EQ(Faces(), 2 * 6 + 4 + 6);
}

TEST_F(ColumnSolids, ACircularColumnWritesItsSidesOnly) {
    AddColumn(1, 1, 1);
    model::Model.NodeTable[1].Kind = 2;
    StartDxf();
    std::int32_t counter = 1;
    const Blocks b = BuildAll(counter);
    EXPECT_EQ(b[0].Vertices.size(), 4u * 36);
    EXPECT_EQ(Faces(), 36);
}

TEST_F(ColumnSolids, NothingIsWrittenWithTheExportOff) {
    AddColumn(1, 1, 1);
    ASSERT_TRUE(AUTOCAD(folder.File("T.DXF")));
    std::int32_t counter = 1;
    BuildAll(counter);
    EXPECT_EQ(Faces(), 0);
}

TEST_F(ColumnSolids, InsufficientZurAndHighlightColours) {
    AddColumn(1, 1, 1);
    AddColumn(2, 1, 2);
    model::Model.ColumnTable[2].PerformanceCode = 101;
    model::SaveState.InsufficientMemberList[1] = {3 * 1000000 + 101, 1};
    model::SaveState.InsufficientMemberCount = 1;
    View3D.InsufficientMode = true;
    Scene.HighlightBuild = 1;  // never in a full build
    std::int32_t counter = 1;
    const Blocks b = BuildAll(counter);
    ASSERT_EQ(b.size(), 6u);
    const GlColour col = Scene.GlColourTable[GlColumn];
    // The failing column: warning sides, flagged list; no highlight factor.
    const double shade = b[0].Colours[0][1] / 0.5;  // green 0.5 x shade
    EXPECT_NEAR(b[0].Colours[0][0], shade, 1e-6);
    EXPECT_GE(shade, 0.5 - 1e-9);
    EXPECT_LE(shade, 0.8 + 1e-9);
    EXPECT_TRUE(ListRecordOf(2).Insufficient);
    EXPECT_FALSE(ListRecordOf(3).Insufficient);
    // The wrapped column: blue-grey sides, its top in the column colour.
    EXPECT_NEAR(b[3].Colours[0][1] / b[3].Colours[0][2], 0.6 / 0.7, 1e-5);
    EXPECT_NEAR(b[4].Colours[0][0], col.Red, 1e-6);
    EXPECT_NEAR(b[4].Colours[0][1], col.Green, 1e-6);

    // A rebuild highlighted: 1.5 x the top colour, no flag written.
    ListAt(2).Insufficient = false;
    std::int32_t list = 2;
    const Blocks h = Rebuild(list, 2);
    EXPECT_EQ(list, 2);
    EXPECT_NEAR(h[1].Colours[0][0], std::min(1.5 * col.Red, 1.5 * col.Red), 1e-6);
    EXPECT_NEAR(h[1].Colours[0][1], 1.5 * col.Green, 1e-6);
    const Blocks f = Rebuild(2, 1);
    EXPECT_FALSE(ListRecordOf(2).Insufficient);
    EXPECT_EQ(KeptListId(MemberListIds.Column, 1), 2);
}

TEST_F(ColumnSolids, AnInclinedColumnShiftsItsFootButNotItsBounds) {
    AddColumn(1, 1, 1);
    model::Model.NodeTable[1].V9 = 500;
    model::PreparedMembers.Columns[1].LowestOfNode = -1;
    std::int32_t counter = 1;
    const Blocks b = BuildAll(counter);
    // Side 1: (P1, top), (P1 + D, bottom).
    EXPECT_NEAR(b[0].Vertices[1][0] - b[0].Vertices[0][0], 0.5, 1e-6);
    EXPECT_NEAR(b[2].Vertices[0][0] - b[1].Vertices[0][0], 0.5, 1e-6);
    EXPECT_FLOAT_EQ(ListRecordOf(2).CentreX, 0);
}

TEST_F(ColumnSolids, StoreyFilterSkipsWithoutTakingListNumbers) {
    for (int s = 1; s <= 4; ++s) AddColumn(s, s, 1);
    for (int s = 1; s <= 4; ++s) model::PreparedMembers.Columns[s].BottomStorey = static_cast<std::int16_t>(s - 1);
    View3D.StoreyLimitedView = 1;
    Scene.BuildStorey = 3;
    Scene.OnlySelectedStorey = 0;
    std::int32_t counter = 1;
    BuildAll(counter);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(KeptListId(MemberListIds.Column, 4), 0);
    // A rebuild of a hidden column leaves its old list alone.
    std::int32_t list = 9;
    EXPECT_TRUE(Rebuild(list, 4).empty());
    Scene.OnlySelectedStorey = 1;
    counter = 1;
    BuildAll(counter);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(ListRecordOf(2).Row, 3);
}

TEST_F(ColumnSolids, ASteelColumnShowsOnlyItsEncasementAndIsNeverInTheWarningColour) {
    AddColumn(1, 1, 1);
    AddColumn(2, 1, 2);
    for (int r = 1; r <= 2; ++r) model::Model.ColumnTable[r].ProfileNumber = 1;
    model::Model.ColumnTable[2].V24 = 0.2f;
    model::Model.NodeTable[1].Kind = 0;
    model::SaveState.InsufficientMemberList[1] = {3 * 1000000 + 102, 1};
    model::SaveState.InsufficientMemberCount = 1;
    View3D.InsufficientMode = true;
    Scene.View3DOptions = OptColumnTopFace;
    std::int32_t counter = 1;
    ScopedGlRecorder rec;
    BuildColumnList(counter, 0);
    const Blocks b = rec.Recorder.Blocks();
    EXPECT_EQ(counter, 3);
    // Node 1 has no concrete section: its steel only; node 2 its steel and a
    // blended encasement whose head stops 0.19 below the column's, without
    // the top lift.
    ASSERT_GE(b.size(), 3u);
    const auto& enc = b[b.size() - 3];
    EXPECT_EQ(enc.Mode, glc::Quads);
    EXPECT_FLOAT_EQ(enc.Vertices[0][1], 2.81f);
    const double shade = enc.Colours[0][0] / 0.8;
    EXPECT_NEAR(enc.Colours[0][1], 0.6 * shade, 1e-6);
    // The steel sides in the steel colour, never the warning colour.
    EXPECT_NEAR(b[0].Colours[0][2] / b[0].Colours[0][0], 0.8, 1e-6);
    EXPECT_TRUE(ListRecordOf(3).Insufficient);
    EXPECT_EQ(rec.Recorder.Named("Enable").size(), 1u);
    EXPECT_EQ(rec.Recorder.Named("Disable").size(), 1u);
}

TEST_F(ColumnSolids, AConcreteColumnOnAPositionWithoutSectionGetsItsOwnRectangle) {
    AddColumn(1, 1, 1);
    model::Model.ColumnTable[1].SizeX = 60;
    model::Model.NodeTable[1].Kind = 0;
    // A stale outline from an earlier drawing must not be used.
    common::WorkPolygon.WorkPolygonCount = 3;
    std::int32_t counter = 1;
    const Blocks b = BuildAll(counter);
    ASSERT_EQ(b.size(), 3u);
    ASSERT_EQ(b[1].Vertices.size(), 4u);
    double xmax = -1;
    for (const auto& v : b[1].Vertices) xmax = std::max(xmax, v[0]);
    EXPECT_NEAR(xmax, 0.305, 1e-5);
}

TEST_F(ColumnSolids, TheListOpensAtTheSceneOffsetAndCloses) {
    AddColumn(1, 1, 1);
    Scene.SceneOffset = {-3.0, -1.5, -2.5};
    std::int32_t counter = 1;
    ScopedGlRecorder rec;
    BuildColumnList(counter, 0);
    const auto& calls = rec.Recorder.Calls;
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].Name, "NewList");
    EXPECT_EQ(calls[0].Ints[0], 2);
    EXPECT_EQ(calls[1].Name, "PushMatrix");
    EXPECT_EQ(calls[2].Name, "Translate");
    EXPECT_DOUBLE_EQ(calls[2].Reals[0], -3.0);
    EXPECT_EQ(calls[calls.size() - 2].Name, "PopMatrix");
    EXPECT_EQ(calls.back().Name, "EndList");
}

}  // namespace
