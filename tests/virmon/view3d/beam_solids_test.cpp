// The beam, panel and slab-beam lists: half widths, levels, colours, list
// numbers, haunches and the DXF faces.

#include <gtest/gtest.h>

#include <cmath>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/view3d/beam_solids.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class BeamSolids : public FrameSolidsTest {
protected:
    static Blocks Build(std::int32_t& counter, std::int32_t row, int* faces = nullptr) {
        ScopedGlRecorder rec;
        BuildBeamPanelList(counter, row);
        if (faces) *faces = static_cast<int>(rec.Recorder.Named("Vertex").size() / 4);
        return rec.Recorder.Blocks();
    }
};

TEST_F(BeamSolids, HalfWidthsFollowTheEccentricity) {
    struct Case {
        double e, a, b;
    } cases[] = {{0, 0.15, 0.15}, {100, 0.20, 0.10}, {-100, 0.10, 0.20}};
    for (const Case& c : cases) {
        double a = 0, b = 0;
        BeamHalfWidths(30, c.e, a, b);
        EXPECT_NEAR(a, c.a, 1e-12) << c.e;
        EXPECT_NEAR(b, c.b, 1e-12) << c.e;
    }
}

TEST_F(BeamSolids, ABeamIsABoxUnderItsStoreyLevelWithItsList) {
    AddBeam(1, 2);
    std::int32_t counter = 5;
    int faces = 0;
    const Blocks b = Build(counter, 0, &faces);
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(KeptListId(MemberListIds.Beam, 1), 6);
    const ListRecord r = ListRecordOf(6);
    EXPECT_EQ(r.Kind, PickKind::Beam);
    EXPECT_EQ(r.Row, 1);
    EXPECT_FLOAT_EQ(r.CentreX, 3);
    EXPECT_FLOAT_EQ(r.Radius, 3 + 0.6f);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(faces, 6);  // top, bottom, two sides, two caps
    // The top 0.01 under the storey level, the bottom 0.6 below it; the
    // beam top face view puts the top on the level.
    EXPECT_FLOAT_EQ(b[0].Vertices[0][1], 5.99f);
    EXPECT_FLOAT_EQ(b[0].Vertices[4][1], 5.39f);
    EXPECT_NEAR(std::abs(b[0].Vertices[0][2]), 0.15, 1e-6);
    Scene.View3DOptions = OptBeamTopFace;
    counter = 1;
    EXPECT_FLOAT_EQ(Build(counter, 0)[0].Vertices[0][1], 6.0f);
}

TEST_F(BeamSolids, AnEmptyTableAndHiddenStoreysTakeNoListNumber) {
    std::int32_t counter = 4;
    EXPECT_TRUE(Build(counter, 0).empty());
    EXPECT_EQ(counter, 4);
    for (int r = 1; r <= 3; ++r) AddBeam(r, r);
    View3D.StoreyLimitedView = 1;
    Scene.BuildStorey = 2;
    Build(counter, 0);
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(KeptListId(MemberListIds.Beam, 3), 0);
    std::int32_t list = 40;
    EXPECT_TRUE(Build(list, 3).empty());
    EXPECT_EQ(list, 40);
}

TEST_F(BeamSolids, ColoursOfSlabBeamsPanelsFailingAndPickedMembers) {
    AddBeam(1, 1);
    AddBeam(2, 1).V15 = 1;                        // a panel
    AddBeam(3, 1).V15 = 1;
    model::Model.BeamTable[3].MaterialNumber = 1;  // of masonry
    model::Model.MaterialTable[1].SteelClass = 6;
    AddBeam(4, 1);                                 // a slab beam past the frame beams
    model::Model.BeamCount = 3;
    model::SaveState.InsufficientMemberList[1] = {2 * 1000000 + 101, 1};
    model::SaveState.InsufficientMemberCount = 1;
    Scene.View3DOptions = OptBeamTopFace;
    auto top = [](const Blocks& b) { return b[0].Colours[0]; };
    auto expectColour = [](const std::array<double, 4>& c, double r, double g, double b, const char* what) {
        EXPECT_NEAR(c[0], r, 1e-6) << what;
        EXPECT_NEAR(c[1], g, 1e-6) << what;
        EXPECT_NEAR(c[2], b, 1e-6) << what;
    };
    const GlColour beam = Scene.GlColourTable[GlBeam], slab = Scene.GlColourTable[GlSlab];
    const GlColour panel = Scene.GlColourTable[GlPanel], brick = Scene.GlColourTable[GlBrickPanel];
    std::int32_t counter = 1;
    Build(counter, 0);
    ASSERT_EQ(counter, 5);
    expectColour(top(Build(counter = 2, 1)), beam.Red, beam.Green, beam.Blue, "beam, switch off");
    EXPECT_FALSE(ListRecordOf(2).Insufficient);
    expectColour(top(Build(counter = 3, 2)), panel.Red, panel.Green, panel.Blue, "panel");
    expectColour(top(Build(counter = 4, 3)), brick.Red, brick.Green, brick.Blue, "masonry panel");
    expectColour(top(Build(counter = 5, 4)), (beam.Red + slab.Red) / 2, (beam.Green + slab.Green) / 2,
                 (beam.Blue + slab.Blue) / 2, "slab beam");
    Scene.HighlightBuild = 1;
    expectColour(top(Build(counter = 5, 4)), 0.5, 1.0, 0.5, "slab beam picked");
    Scene.HighlightBuild = 0;
    View3D.InsufficientMode = true;
    counter = 1;
    const Blocks all = Build(counter, 0);
    expectColour(all[0].Colours[0], 0.9, 0.6, 0.9, "failing beam");
    EXPECT_TRUE(ListRecordOf(2).Insufficient);
    EXPECT_FALSE(ListRecordOf(3).Insufficient);
}

TEST_F(BeamSolids, SlabBeamBottomsLieLowerAndPanelBottomsLevel) {
    AddBeam(1, 1).StartLevel = -20;  // a panel whose start is 20 cm lower
    model::Model.BeamTable[1].V15 = 1;
    AddBeam(2, 1);
    model::Model.BeamCount = 1;
    const BeamSolidGeometry p = BeamGeometry(1);
    EXPECT_NEAR(p.BottomStart, p.BottomEnd, 1e-9);
    EXPECT_NEAR(p.BottomEnd, 2.99 - 0.2 - 0.6, 1e-6);
    const BeamSolidGeometry s = BeamGeometry(2);
    EXPECT_NEAR(s.BottomStart, 2.99 - 0.6 - 0.01, 1e-6);
}

TEST_F(BeamSolids, Haunches) {
    struct Case {
        const char* what;
        int depth, start, end;
        int faces;
        double reach;  // plan x of the start haunch's far point, 0 none
    } cases[] = {
        {"a haunch depth without lengths", 20, 0, 0, 6, 0},
        {"a start haunch of 50 cm and the 0.2 allowance", 20, 50, 0, 9, 0.7},
        {"a haunch longer than the beam reaches its far end", 20, 900, 0, 9, 6.0},
        {"both ends", 20, 50, 50, 12, 0.7},
    };
    for (const Case& c : cases) {
        SetUp();
        auto& e = AddBeam(1, 1);
        e.V9 = static_cast<std::int16_t>(c.depth);
        e.V10 = static_cast<std::int16_t>(c.start);
        e.V11 = static_cast<std::int16_t>(c.end);
        StartDxf();
        std::int32_t counter = 1;
        int faces = 0;
        const Blocks b = Build(counter, 0, &faces);
        EXPECT_EQ(faces, c.faces) << c.what;
        EXPECT_EQ(Faces(), c.faces) << c.what;  // one 3DFACE per drawn face
        // The start cap reaches down by the haunch depth when it has one.
        const double capBottom = b[0].Vertices[17][1];
        EXPECT_NEAR(capBottom, 2.39 - (c.start >= 1 ? 0.2 : 0.0), 1e-5) << c.what;
        if (c.reach > 0) {
            // The side offsets turn by 1.57 and 4.712, a little off the square.
            EXPECT_NEAR(b[0].Vertices[26][0], c.reach, 1e-4) << c.what;
        }
    }
}

TEST_F(BeamSolids, HaunchesTakeTheSupportReachOfTheResultRecord) {
    auto& e = AddBeam(1, 1);
    e.V9 = 20;
    e.V10 = 50;
    rt::Open(model::BeamFileNo, folder.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    model::BeamRecord r;
    r.Set(model::BeamRecord::StartSupportInner, 0.35f);
    rt::Put(model::BeamFileNo, 1, r);
    std::int32_t counter = 1;
    const Blocks b = Build(counter, 0);
    rt::Close(model::BeamFileNo);
    EXPECT_NEAR(b[0].Vertices[26][0], 0.85, 1e-4);  // 50 cm and the 0.35 m reach
}

TEST_F(BeamSolids, TheTransparentFloorGivesTheTopTheSlabColourUnlessTopFacesAreShown) {
    AddBeam(1, 1);
    Scene.View3DOptions = OptFloorDrawing | OptTransparentFloor;
    std::int32_t counter = 1;
    const GlColour slab = Scene.GlColourTable[GlSlab], beam = Scene.GlColourTable[GlBeam];
    EXPECT_NEAR(Build(counter, 0)[0].Colours[0][0], slab.Red, 1e-6);
    Scene.View3DOptions |= OptBeamTopFace;
    counter = 1;
    EXPECT_NEAR(Build(counter, 0)[0].Colours[0][0], beam.Red, 1e-6);
}

}  // namespace

namespace {

using namespace virmon;

TEST_F(BeamSolids, ACurvedBeamIsSixteenSegmentsBentToTheSideOfItsSign) {
    double apex[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        SetUp();
        AddBeam(1, 1).V16 = static_cast<std::int16_t>(k == 0 ? 1000 : -1000);  // a 1 m bulge
        std::int32_t counter = 1;
        int faces = 0;
        ScopedGlRecorder rec;
        BuildBeamPanelList(counter, 0);
        faces = static_cast<int>(rec.Recorder.Named("Vertex").size() / 4);
        EXPECT_EQ(faces, 16 + 32 + 2);
        const auto b = rec.Recorder.Blocks();
        ASSERT_EQ(b.size(), 1u);
        // The top's mid segment lies about 1 m off the chord.
        const auto& v = b[0].Vertices[4 * 8];
        apex[k] = v[2];
        EXPECT_NEAR(std::abs(v[2]), 1.0, 0.2);
        // Side walls between 0.5 and 0.8 of the colour, caps between 0.45 and 0.75.
        const GlColour beam = Scene.GlColourTable[GlBeam];
        for (std::size_t i = 4 * 16; i < 4 * 48; i += 4) {
            EXPECT_GE(b[0].Colours[i][0], 0.5 * beam.Red - 1e-6);
            EXPECT_LE(b[0].Colours[i][0], 0.8 * beam.Red + 1e-6);
        }
        for (std::size_t i = 4 * 48; i < 4 * 50; i += 4) {
            EXPECT_GE(b[0].Colours[i][0], 0.45 * beam.Red - 1e-6);
            EXPECT_LE(b[0].Colours[i][0], 0.75 * beam.Red + 1e-6);
        }
    }
    EXPECT_LT(apex[0] * apex[1], 0);
}

}  // namespace

namespace {

using namespace virmon;

// A masonry panel of storey 1 on the X line 2001 from axis 1001 to 1002,
// 20 cm thick and 3 m high.
class PanelSolids : public FrameSolidsTest {
protected:
    static model::BeamEntry& AddMasonryPanel() {
        auto& e = AddBeam(1, 1, 20, 300);
        e.V15 = 1;
        e.MaterialNumber = 1;
        model::Model.MaterialTable[1].SteelClass = 6;
        return e;
    }
    static std::vector<RecordingGlCalls::Block> Build() {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildBeamPanelList(counter, 0);
        return rec.Recorder.Blocks();
    }
    static double MaxLevel(const RecordingGlCalls::Block& b, std::size_t face) {
        double m = -1e9;
        for (std::size_t i = 4 * face; i < 4 * face + 4; ++i) m = std::max(m, b.Vertices[i][1]);
        return m;
    }
    static double MinLevel(const RecordingGlCalls::Block& b, std::size_t face) {
        double m = 1e9;
        for (std::size_t i = 4 * face; i < 4 * face + 4; ++i) m = std::min(m, b.Vertices[i][1]);
        return m;
    }
};

TEST_F(PanelSolids, AJacketWidensAMasonryPanelFaceByFace) {
    struct Case {
        std::int32_t code;
        int line;
        double a, b;
        int side2, side1;
    } cases[] = {
        {-305, 2001, 0.15, 0.13, 5, 3},  // faces exchanged by the sign
        {305, 2001, 0.13, 0.15, 3, 5},
        {-305, 1001, 0.15, 0.13, 3, 5},  // and back again on the first axis family
        {0, 2001, 0.10, 0.10, 0, 0},
    };
    for (const Case& c : cases) {
        auto& e = AddMasonryPanel();
        e.V25 = c.code;
        e.LineAxis = static_cast<std::int16_t>(c.line);
        e.StartAxis = c.line == 2001 ? 1001 : 2001;
        e.EndAxis = c.line == 2001 ? 1002 : 2002;
        const BeamSolidGeometry g = BeamGeometry(1);
        EXPECT_NEAR(g.HalfA, c.a, 1e-9) << c.code << " " << c.line;
        EXPECT_NEAR(g.HalfB, c.b, 1e-9) << c.code << " " << c.line;
        EXPECT_EQ(g.JacketSide2, c.side2) << c.code << " " << c.line;
        EXPECT_EQ(g.JacketSide1, c.side1) << c.code << " " << c.line;
    }
    // A jacket code on a panel that is not masonry changes nothing.
    model::Model.MaterialTable[1].SteelClass = 3;
    EXPECT_NEAR(BeamGeometry(1).HalfA, 0.10, 1e-9);
}

TEST_F(PanelSolids, TheTieBandStopsTheBareSideAndItsStripsStandOnIt) {
    auto& e = AddMasonryPanel();
    e.V9 = 20;   // tie band 0.2 m
    e.V25 = 5;   // a 5 cm jacket on side 1 only
    Scene.View3DOptions = OptBeamTopFace;
    StartDxf();
    const auto b = Build();
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].Vertices.size(), 40u);  // top, bottom, 2 sides, 2 caps, 4 tie strips
    const double top = 3.0;
    const GlColour tie = Scene.GlColourTable[GlBrickTie];
    EXPECT_NEAR(b[0].Colours[0][0], tie.Red, 1e-6);  // the top in the tie colour
    EXPECT_NEAR(MaxLevel(b[0], 2), top - 0.2, 1e-5);   // bare side 2 under the band
    EXPECT_NEAR(MaxLevel(b[0], 3), top, 1e-5);         // jacketed side 1 to the top
    EXPECT_NEAR(b[0].Colours[12][1] / b[0].Colours[12][0], 1.0 / 0.9, 1e-5);  // in the jacket colour
    EXPECT_NEAR(MaxLevel(b[0], 4), top - 0.2, 1e-5);   // caps under the band
    // Side-2 strip spans the band; the side-1 strip (inside the jacket) has no height.
    EXPECT_NEAR(MinLevel(b[0], 6), top - 0.2, 1e-5);
    EXPECT_NEAR(MinLevel(b[0], 7), top, 1e-5);
    // One DXF face per drawn face, the copies spanning the band.
    EXPECT_EQ(Faces(), 10);
}

TEST_F(PanelSolids, AnIsolatedPanelIsDrawnAboveAndBelowItsGapWithRingAndPlates) {
    struct Case {
        int code;
        double gapTop, gapBottom;
    } cases[] = {{10000, 0.3, 0.0}, {20500, 3.0 - 0.7, 3.0 - 1.0}, {30000, 3.0 - 1.5, 3.0 - 1.8}};
    for (const Case& c : cases) {
        auto& e = AddMasonryPanel();
        e.MaterialNumber = 0;
        model::Model.MaterialTable[0].SteelClass = 3;
        e.V47 = static_cast<std::int16_t>(c.code);
        model::Model.StoreyCount = 1;
        ViewMembers.StoreyLevels[1] = 3.0f;
        Scene.View3DOptions = OptBeamTopFace;
        const auto b = Build();
        ASSERT_EQ(b.size(), 4u) << c.code;  // two passes, the ring, the plates
        EXPECT_NEAR(MinLevel(b[0], 1), c.gapTop, 1e-5) << c.code;          // part above the gap
        EXPECT_NEAR(MaxLevel(b[1], 0), c.gapBottom + 0.01, 1e-5) << c.code;  // part below it
        EXPECT_NEAR(MinLevel(b[1], 1), 0.0, 1e-5) << c.code;
        ASSERT_EQ(b[2].Vertices.size(), 16u);
        EXPECT_NEAR(b[2].Vertices[0][1], c.gapTop, 1e-5);
        EXPECT_NEAR(b[2].Vertices[1][1], c.gapBottom, 1e-5);
        // The ring lies 0.03 inside the 0.2 m outline: 0.14 wide.
        EXPECT_NEAR(std::abs(b[2].Vertices[0][2] - b[2].Vertices[4][2]) +
                        std::abs(b[2].Vertices[4][2] - b[2].Vertices[8][2]),
                    0.14, 1e-5);
        ASSERT_EQ(b[3].Vertices.size(), 24u);  // six plates
        EXPECT_NEAR(b[3].Vertices[20][1], c.gapTop - 0.3, 1e-5);
        const GlColour iso = Scene.GlColourTable[GlIsolator];
        EXPECT_NEAR(b[3].Colours[0][0], iso.Red + 0.3, 1e-5);
    }
    // Codes of no position digit 1 to 3 draw one pass and no layer.
    model::Model.BeamTable[1].V47 = 500;
    EXPECT_EQ(Build().size(), 1u);
}

TEST_F(PanelSolids, AReducedPanelIsLeftOutOverIsolatorsAndTintedOtherwise) {
    auto& e = AddMasonryPanel();
    e.MaterialNumber = 0;
    model::Model.MaterialTable[0].SteelClass = 3;
    e.V30 = 1;
    Scene.View3DOptions = OptBeamTopFace;
    auto b = Build();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].Colours[0][0], 0.5, 1e-6);
    EXPECT_NEAR(b[0].Colours[0][1], 0.6, 1e-6);
    // Two columns of storey 1 stand on isolators.
    AddColumn(1, 1, 1);
    AddColumn(2, 1, 2);
    for (int c = 1; c <= 2; ++c) model::Model.ColumnTable[c].V20 = 105, model::Model.ColumnTable[c].V21 = 1;
    EXPECT_EQ(IsolationStorey(), 1);
    EXPECT_TRUE(Build().empty());
}

TEST_F(PanelSolids, TheIsolationStoreyCountsThePolygonColumnsAppendedAfterThePlainOnes) {
    // One plain column of storey 1 and two polygon columns of storey 2, the
    // copies the reader appends after the plain columns, stand on isolators.
    AddColumn(1, 1, 1);
    AddColumn(2, 2, 2);
    AddColumn(3, 2, 3);
    model::Model.ColumnCount = 1;
    for (int c = 1; c <= 3; ++c) model::Model.ColumnTable[c].V20 = 105, model::Model.ColumnTable[c].V21 = 1;
    EXPECT_EQ(IsolationStorey(), 2);
}

}  // namespace

namespace {

// A continuous beam of two spans (rows 1 and 2, one member number). A sheet
// that finds span 2 failing rebuilds its list: its faces and its mark come
// from the state the sheet hands in, whatever the insufficient list (by
// member number) holds yet; span 1 keeps its list. A span found sound
// shows its own colour and no mark though the list still names the member.
// A picking rebuild afterwards keeps the state the check left on the row.
TEST_F(BeamSolids, ASpanRebuiltAfterItsCheckTakesColourAndMarkFromItsState) {
    BeamSheet = BeamSheetState{};
    AddBeam(1, 1);
    AddBeam(2, 1).Number = model::Model.BeamTable[1].Number;
    Scene.View3DOptions = OptBeamTopFace;
    View3D.InsufficientMode = true;
    View3D.View3DOpened = 1;
    std::int32_t counter = 1;
    {
        ScopedGlRecorder rec;
        BuildBeamPanelList(counter, 0);
    }
    ASSERT_EQ(counter, 3);
    const GlColour beam = Scene.GlColourTable[GlBeam];
    auto rebuilt = [](std::int32_t row, bool flagged) {
        ScopedGlRecorder rec;
        RefreshBeamInView(row, flagged);
        const Blocks b = rec.Recorder.Blocks();
        return b.empty() ? std::array<double, 4>{-1, -1, -1, -1} : b[0].Colours[0];
    };
    std::array<double, 4> c = rebuilt(2, true);
    EXPECT_NEAR(c[0], 0.9, 1e-6);
    EXPECT_NEAR(c[1], 0.6, 1e-6);
    EXPECT_NEAR(c[2], 0.9, 1e-6);
    EXPECT_TRUE(ListRecordOf(3).Insufficient);
    EXPECT_FALSE(ListRecordOf(2).Insufficient);

    model::SaveState.InsufficientMemberList[1] = {2 * 1000000 + model::Model.BeamTable[1].Number, 1};
    model::SaveState.InsufficientMemberCount = 1;
    c = rebuilt(1, false);
    EXPECT_NEAR(c[0], beam.Red, 1e-6);
    EXPECT_NEAR(c[1], beam.Green, 1e-6);
    EXPECT_NEAR(c[2], beam.Blue, 1e-6);
    EXPECT_FALSE(ListRecordOf(2).Insufficient);

    std::int32_t list = 2;
    {
        ScopedGlRecorder rec;
        BuildBeamPanelList(list, 1);
    }
    EXPECT_FALSE(ListRecordOf(2).Insufficient);
    View3D.View3DOpened = 0;
}

// A continuous beam of two spans (rows 1 and 2, one member number) that the
// insufficient list names: both spans start insufficient, (0.9, 0.6, 0.9)
// and marked. A check then finds span 2 sound. The next whole build and a
// picking rebuild of span 2 draw it in the beam colour without a mark,
// while span 1 stays insufficient. Without the list, a check failing span 1
// alone marks span 1 alone.
TEST_F(BeamSolids, OnlyTheFailingSpanOfAChainIsShownInsufficient) {
    struct Case {
        bool listed;
        std::int32_t checked;
        bool found;
    } cases[] = {{true, 2, false}, {false, 1, true}};
    for (const Case& k : cases) {
        SetUp();
        BeamSheet = BeamSheetState{};
        AddBeam(1, 1);
        AddBeam(2, 1).Number = model::Model.BeamTable[1].Number;
        model::SaveState.InsufficientMemberCount = 0;
        if (k.listed) {
            model::SaveState.InsufficientMemberList[1] = {2 * 1000000 + model::Model.BeamTable[1].Number, 1};
            model::SaveState.InsufficientMemberCount = 1;
        }
        Scene.View3DOptions = OptBeamTopFace;
        View3D.InsufficientMode = true;
        View3D.View3DOpened = 1;
        const GlColour beam = Scene.GlColourTable[GlBeam];
        // The colours of the lists built, by list id (rows 1, 2: lists 2, 3).
        auto build = [](std::int32_t& counter, std::int32_t row) {
            ScopedGlRecorder rec;
            BuildBeamPanelList(counter, row);
            std::vector<std::array<double, 4>> colours;
            for (const auto& b : rec.Recorder.Blocks()) colours.push_back(b.Colours[0]);
            return colours;
        };
        std::int32_t counter = 1;
        build(counter, 0);
        ASSERT_EQ(counter, 3);
        EXPECT_EQ(ListRecordOf(2).Insufficient, k.listed);
        EXPECT_EQ(ListRecordOf(3).Insufficient, k.listed);

        // The sheet keeps the check's finding for the row and rebuilds it.
        BeamStateFlagsOf(k.checked) = k.found ? 1 : 0;
        {
            ScopedGlRecorder rec;
            RefreshBeamInView(k.checked, k.found);
        }
        counter = 1;
        const auto all = build(counter, 0);
        std::int32_t first = 2;
        const std::size_t span1 = build(first, 1).size();  // span 1's blocks come first
        ASSERT_GT(all.size(), span1);
        const std::array<double, 4> colours[2] = {all[0], all[span1]};
        const std::array<double, 4> purple{0.9, 0.6, 0.9, 0};
        const std::array<double, 4> plain{beam.Red, beam.Green, beam.Blue, 0};
        const bool failing[2] = {k.listed ? true : k.checked == 1, k.listed ? k.checked != 2 : k.checked == 2};
        for (int s = 0; s < 2; ++s) {
            const auto& want = failing[s] ? purple : plain;
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(colours[s][static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)], 1e-6) << s;
            EXPECT_EQ(ListRecordOf(2 + s).Insufficient, failing[s]) << s;
        }
        // A picking rebuild of span 2 keeps its state.
        std::int32_t list = 3;
        build(list, 2);
        EXPECT_EQ(ListRecordOf(3).Insufficient, failing[1]);
        View3D.View3DOpened = 0;
    }
}

}  // namespace
