// The walls on beams: face distances, levels, the beam above, colours,
// glass walls, list numbers and the DXF faces.

#include <gtest/gtest.h>

#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/beam_walls.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class BeamWalls : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        for (int s = 0; s <= 4; ++s) ViewMembers.StoreyLevels[s] = 3.0f * s;
        common::Axes.XAxisTable[2].Coefficient2 = 5;
        Scene.View3DOptions = OptBrickDrawing;
    }
    // Beam `row` of storey `storey` on the Y line 2001 from x = 0 to 5, with a wall.
    static model::BeamEntry& AddWall(int row, int storey, int wallCode, int heightCode) {
        auto& e = model::Model.BeamTable[row];
        e.Number = storey * 100 + row;
        e.Width = 30;
        e.Depth = 50;
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        e.V17 = static_cast<std::int16_t>(wallCode);
        e.V18 = static_cast<std::int16_t>(heightCode);
        model::Model.BeamCount = std::max(model::Model.BeamCount, row);
        return e;
    }
    static Blocks Build(std::int32_t& counter, std::int32_t number, RecordingGlCalls* calls = nullptr) {
        ScopedGlRecorder rec;
        BuildBeamWallList(counter, number);
        if (calls) *calls = rec.Recorder;
        return rec.Recorder.Blocks();
    }
};

TEST_F(BeamWalls, FaceDistances) {
    struct Case {
        double e, t, width;
        bool line;
        double d1, d2;
    } cases[] = {
        {0, 20, 0, false, 0.095, 0.095},
        {50, 20, 0, false, 0.045, 0.145},
        {50, 20, 30, true, 0.045, 0.145},
        {150, 20, 0, false, 0.145, 0.045},
        {150, 20, 30, true, 0.095, 0.095},
        {-50, 20, 0, false, 0.145, 0.045},
    };
    for (const Case& c : cases) {
        double d1 = 0, d2 = 0;
        BeamWallFaces(c.e, c.t, c.width, c.line, d1, d2);
        EXPECT_NEAR(d1, c.d1, 1e-12) << c.e << (c.line ? " line member" : " beam");
        EXPECT_NEAR(d2, c.d2, 1e-12) << c.e << (c.line ? " line member" : " beam");
    }
}

TEST_F(BeamWalls, AStraightWallOnAStoreyTwoBeam) {
    AddWall(1, 2, 1020, 280);  // 20 cm (the thousands are not the thickness), 2.80 m
    StartDxf();
    std::int32_t counter = 3;
    RecordingGlCalls calls;
    const Blocks b = Build(counter, 0, &calls);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(BeamSecondListId(1), 4);
    const ListRecord r = ListRecordOf(4);
    EXPECT_EQ(r.Kind, PickKind::Beam);  // picking the wall picks its beam
    EXPECT_EQ(r.Row, 1);
    EXPECT_FLOAT_EQ(r.Radius, 2.5f + 2.8f);
    EXPECT_FLOAT_EQ(r.CentreX, 2.5f);
    EXPECT_FLOAT_EQ(r.CentreY, 7.4f);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].Vertices.size(), 20u);
    // Face B: (B1, base) (B2, base) (B2, top) (B1, top); B on the -y side.
    EXPECT_NEAR(b[0].Vertices[0][2], -0.095, 1e-6);
    EXPECT_NEAR(b[0].Vertices[0][1], 6.0, 1e-6);
    EXPECT_NEAR(b[0].Vertices[2][1], 8.8, 1e-6);
    // Face A: the 1.57 turn leaves a small x offset.
    EXPECT_NEAR(b[0].Vertices[4][0], 0.0000757, 1e-6);
    EXPECT_NEAR(b[0].Vertices[4][2], 0.0949999, 1e-6);
    EXPECT_TRUE(calls.Named("Enable").empty());
    const GlColour brick = Scene.GlColourTable[GlBrickPanel];
    EXPECT_NEAR(b[0].Colours[8][0], brick.Red, 1e-6);  // the top
    EXPECT_EQ(Faces(), 5);
    EXPECT_NE(folder.Read("T.DXF").find("  8\r\nWALL"), std::string::npos);
}

TEST_F(BeamWalls, ThinWallsAreGlassSheets) {
    struct Case {
        int t;
        int options;
        int faces;
        double red;  // the colour's red, -1 = the brick colour
        bool blended;
    } cases[] = {
        {2, OptBrickDrawing, 2, 0.6, true},
        {1, OptBrickDrawing, 2, 0.6, true},
        {3, OptBrickDrawing, 5, -1, false},
        {2, OptBrickDrawing | OptTransparentBrick, 2, 0.5, true},
        {20, OptBrickDrawing | OptTransparentBrick, 5, 0.5, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Scene.View3DOptions = c.options;
        AddWall(1, 1, c.t, 280);
        StartDxf();
        std::int32_t counter = 1;
        RecordingGlCalls calls;
        const Blocks b = Build(counter, 0, &calls);
        ASSERT_EQ(b.size(), 1u) << c.t;
        EXPECT_EQ(b[0].Vertices.size(), 4u * static_cast<std::size_t>(c.faces)) << c.t;
        const double shade = 0.5 + 0.3 * FaceShade(0, 5, 0, 0);
        const double red = c.red < 0 ? Scene.GlColourTable[GlBrickPanel].Red : c.red;
        EXPECT_NEAR(b[0].Colours[0][0], red * shade, 1e-6) << c.t;
        // A see-through wall blends and culls its front faces.
        EXPECT_EQ(calls.Named("Enable").size(), c.blended ? 2u : 0u) << c.t;
        EXPECT_EQ(calls.Named("Disable").size(), c.blended ? 2u : 0u) << c.t;
        const auto culls = calls.Named("CullFace");
        ASSERT_EQ(culls.size(), c.blended ? 1u : 0u) << c.t;
        if (c.blended) {
            EXPECT_EQ(culls[0].Ints[0], glc::Front) << c.t;
        }
        EXPECT_EQ(Faces(), c.faces) << c.t;
        // On an entity the layer name follows group code 8.
        EXPECT_EQ(folder.Read("T.DXF").find("  8\r\nGLASS") != std::string::npos, c.t < 3) << c.t;
    }
}

TEST_F(BeamWalls, NoWallCodeNoBrickDrawingNoList) {
    AddWall(1, 1, 0, 280);
    std::int32_t counter = 1;
    EXPECT_TRUE(Build(counter, 0).empty());
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(BeamSecondListId(1), 0);
    AddWall(1, 1, 20, 280);
    Scene.View3DOptions = 0;
    EXPECT_TRUE(Build(counter, 0).empty());
    EXPECT_EQ(counter, 1);
}

TEST_F(BeamWalls, SlopedBaseAndTheBeamAbove) {
    auto& e = AddWall(1, 1, 20, 10280);
    e.StartLevel = -10;
    e.EndLevel = 20;
    std::int32_t counter = 1;
    Blocks b = Build(counter, 0);
    // No beam above: the top stays 2.80 above the sloped base.
    EXPECT_NEAR(b[0].Vertices[0][1], 2.9, 1e-6);
    EXPECT_NEAR(b[0].Vertices[1][1], 3.2, 1e-6);
    EXPECT_NEAR(b[0].Vertices[3][1], 5.7, 1e-6);
    EXPECT_NEAR(b[0].Vertices[2][1], 6.0, 1e-6);
    // A sloped beam above on storey 2 (level 6.0, offsets 0 and 30, 50 deep).
    auto& above = AddWall(2, 2, 0, 0);
    above.EndLevel = 30;
    counter = 1;
    b = Build(counter, 0);
    EXPECT_NEAR(b[0].Vertices[3][1], 5.5, 1e-6);
    EXPECT_NEAR(b[0].Vertices[2][1], 5.8, 1e-6);
    // Without the flag the beam above does not matter.
    e.V18 = 280;
    counter = 1;
    b = Build(counter, 0);
    EXPECT_NEAR(b[0].Vertices[3][1], 5.7, 1e-6);
}

TEST_F(BeamWalls, UnderABeamAboveThatRunsTheOtherWayTheTopFollowsItsEnds) {
    // The beam above (storey 2, level 6.0, 50 deep) on the same axes but
    // from x = 5 back to x = 0, its top 30 cm up at its start (x = 5) and 0
    // at its end (x = 0): the wall top is 6.0 + 0 - 0.5 = 5.5 at the wall's
    // start (x = 0) and 6.0 + 0.3 - 0.5 = 5.8 at its end (x = 5).
    AddWall(1, 1, 20, 10280);
    auto& above = AddWall(2, 2, 0, 0);
    above.StartAxis = 1002;
    above.EndAxis = 1001;
    above.StartLevel = 30;
    std::int32_t counter = 1;
    const Blocks b = Build(counter, 0);
    ASSERT_FALSE(b.empty());
    // Face B: (B1, Zs) (B2, Ze) (B2, Te) (B1, Ts).
    EXPECT_NEAR(b[0].Vertices[3][0], 0, 1e-4);
    EXPECT_NEAR(b[0].Vertices[3][1], 5.5, 1e-6);
    EXPECT_NEAR(b[0].Vertices[2][0], 5, 1e-4);
    EXPECT_NEAR(b[0].Vertices[2][1], 5.8, 1e-6);
}

TEST_F(BeamWalls, AWallOnASteelBeamStopsAtTheFacesOfItsSupports) {
    auto& e = AddWall(1, 1, 20, 280);
    rt::Open(model::BeamFileNo, folder.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    model::BeamRecord r;
    r.Set(model::BeamRecord::StartSupportInner, 0.2f);
    r.Set(model::BeamRecord::EndSupportInner, 0.3f);
    rt::Put(model::BeamFileNo, 1, r);
    struct Case {
        int profile;
        double from, to;
    } cases[] = {{0, 0, 5}, {1, 0.2, 4.7}};  // a concrete beam's wall runs over its supports
    for (const Case& c : cases) {
        e.ProfileNumber = static_cast<std::int16_t>(c.profile);
        std::int32_t counter = 1;
        const Blocks b = Build(counter, 0);
        ASSERT_EQ(b.size(), 1u) << c.profile;
        EXPECT_NEAR(b[0].Vertices[0][0], c.from, 1e-4) << c.profile;  // (B1, base)
        EXPECT_NEAR(b[0].Vertices[1][0], c.to, 1e-4) << c.profile;    // (B2, base)
        EXPECT_FLOAT_EQ(ListRecordOf(2).CentreX, static_cast<float>((c.from + c.to) / 2)) << c.profile;
    }
    rt::Close(model::BeamFileNo);
}

TEST_F(BeamWalls, FailingAndPickedWalls) {
    AddWall(1, 1, 20, 280);
    model::SaveState.InsufficientMemberList[1] = {2 * 1000000 + 101, 1};
    model::SaveState.InsufficientMemberCount = 1;
    View3D.InsufficientMode = true;
    std::int32_t counter = 1;
    Blocks b = Build(counter, 0);
    EXPECT_NEAR(b[0].Colours[8][1], 0.65, 1e-6);
    EXPECT_TRUE(ListRecordOf(2).Insufficient);
    // A rebuild flags its own list too, and a picked wall is (1.0, 0.8, 0.4).
    ListAt(2).Insufficient = false;
    Scene.HighlightBuild = 1;
    std::int32_t list = 2;
    b = Build(list, 1);
    EXPECT_EQ(list, 2);
    EXPECT_TRUE(ListRecordOf(2).Insufficient);
    EXPECT_NEAR(b[0].Colours[8][1], 0.8, 1e-6);
}

TEST_F(BeamWalls, AFullBeamBuildForgetsTheWallLists) {
    AddWall(1, 1, 20, 280);
    std::int32_t counter = 1;
    Build(counter, 0);
    ASSERT_EQ(BeamSecondListId(1), 2);
    ScopedGlRecorder rec;
    BuildBeamPanelList(counter, 0);
    EXPECT_EQ(BeamSecondListId(1), 0);
}

}  // namespace

#include "virmon/view3d/beam_wall_openings.h"

namespace {

using namespace virmon;

class BeamWallOpenings : public BeamWalls {
protected:
    static void AddOpening(int k, int type, double start, double width, double sill, double height, int kind = 1) {
        auto& o = model::Model.OpeningTable[k];
        o.V1 = 1;
        o.V2 = static_cast<std::uint8_t>(kind);
        o.V3 = static_cast<std::int16_t>(start);
        o.V4 = static_cast<std::int16_t>(width);
        o.V5 = static_cast<std::int16_t>(sill);
        o.V6 = static_cast<std::int16_t>(height);
        o.V7 = static_cast<std::int16_t>(type);
    }
    // The wall of a 5 m beam at level 3.0, 2.80 m high.
    static WallFrame Frame() {
        WallFrame w;
        w.P2x = 5, w.L = 5, w.ux = 1;
        w.oAy = 0.095, w.oBy = -0.095;
        w.Zs = w.Ze = 3.0;
        w.Ts = w.Te = 5.8;
        w.H = 2.8;
        return w;
    }
    static std::vector<WallPiece> Cut(std::vector<BeamWallOpening> o) { return CutBeamWall(Frame(), std::move(o)); }
};

TEST_F(BeamWallOpenings, AClosedOpeningIsAGreyBlockThroughThePlainBox) {
    AddWall(1, 1, 20, 280);
    AddOpening(1, 2, 100, 90, 0, 210);
    StartDxf();
    std::int32_t counter = 1;
    const auto b = Build(counter, 0);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].Vertices.size(), 4u * (5 + 5));
    // The block's top: 1.00 to 1.90, 2.10 high, 1 % proud of the faces.
    EXPECT_NEAR(b[0].Vertices[0][0], 1.0, 1e-4);
    EXPECT_NEAR(b[0].Vertices[2][0], 1.9, 1e-4);
    EXPECT_NEAR(b[0].Vertices[0][1], 5.1, 1e-6);
    EXPECT_NEAR(b[0].Vertices[0][2], 0.095 * 1.01, 1e-5);
    EXPECT_NEAR(b[0].Colours[0][0], 0.75, 1e-6);
    EXPECT_EQ(Faces(), 5);  // the box only
}

TEST_F(BeamWallOpenings, TheBlockOfASeeThroughWallIsOpaque) {
    AddWall(1, 1, 2, 280);
    AddOpening(1, 2, 100, 90, 0, 210);
    std::int32_t counter = 1;
    RecordingGlCalls calls;
    Build(counter, 0, &calls);
    // The see-through wall culls and blends; around the block it does neither.
    std::vector<std::string> order;
    for (const GlCall& c : calls.Calls)
        if (c.Name == "Enable" || c.Name == "Disable")
            order.push_back(c.Name + (c.Ints[0] == glc::Blend ? " blend" : c.Ints[0] == glc::CullFace ? " cull" : " other"));
    EXPECT_EQ(order, (std::vector<std::string>{"Enable cull", "Enable blend", "Disable blend", "Disable cull",
                                               "Enable cull", "Enable blend", "Disable blend", "Disable cull"}));
}

TEST_F(BeamWallOpenings, AWindowCutsTheWallIntoThreeSegmentsWithPanes) {
    const auto p = Cut({{100, 120, 90, 120}});
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].EndX, 1.0, 1e-9);
    EXPECT_EQ(p[1].Parts, 2);
    EXPECT_EQ(p[1].Glass, 1);
    EXPECT_NEAR(p[1].TopStart[1], 3.9, 1e-9);
    EXPECT_NEAR(p[1].BaseStart[2], 5.1, 1e-9);
    EXPECT_NEAR(p[1].TopEnd[2], 5.8, 1e-9);
    EXPECT_NEAR(p[2].StartX, 2.2, 1e-9);
    EXPECT_NEAR(p[2].EndX, 5.0, 1e-9);

    AddWall(1, 1, 20, 280);
    AddOpening(1, 0, 100, 120, 90, 120);
    Scene.View3DOptions = OptBrickDrawing | OptPaneDrawing;
    StartDxf();
    std::int32_t counter = 1;
    RecordingGlCalls calls;
    const auto b = Build(counter, 0, &calls);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1].Vertices.size(), 8u);  // one pane on each face
    EXPECT_NEAR(b[1].Vertices[0][1], 3.9, 1e-6);
    EXPECT_NEAR(b[1].Vertices[2][1], 5.1, 1e-6);
    const int faces = Faces();
    EXPECT_EQ(faces, static_cast<int>(b[0].Vertices.size() / 4) + 2);
    EXPECT_NE(folder.Read("T.DXF").find("  8\r\nGLASS"), std::string::npos);
}

TEST_F(BeamWallOpenings, SillsHeadsAndOpeningsOutsideTheWall) {
    EXPECT_EQ(Cut({{100, 100, 5, 200}})[1].Glass, 2);  // a 5 cm sill is a door
    const auto six = Cut({{100, 100, 6, 200}});
    EXPECT_EQ(six[1].Glass, 1);
    EXPECT_NEAR(six[1].TopStart[1] - six[1].BaseStart[1], 0.06, 1e-9);
    // A head within 5 cm of the top over a higher sill: part 2 of no height.
    const auto high = Cut({{100, 100, 90, 187}});
    EXPECT_NEAR(high[1].TopStart[2] - high[1].BaseStart[2], 0.0, 1e-9);
    // A sill at the wall top cuts nothing: the segment before runs on.
    const auto over = Cut({{100, 100, 280, 50}});
    ASSERT_EQ(over.size(), 2u);
    EXPECT_NEAR(over[0].EndX, 2.0, 1e-9);
    // Past the end: ignored with all after it; across the end: cut back.
    EXPECT_EQ(Cut({{600, 50, 90, 120}, {100, 100, 90, 120}}).size(), 3u);
    const auto across = Cut({{450, 100, 90, 120}});
    ASSERT_EQ(across.size(), 2u);
    EXPECT_NEAR(across[1].EndX, 5.0, 1e-9);
    // Full-height openings over the whole length leave nothing.
    EXPECT_TRUE(Cut({{0, 500, 0, 300}}).empty());
}

TEST_F(BeamWallOpenings, OtherTypesAndKindsAreIgnoredAndAnOpenWallDrawsNothing) {
    AddWall(1, 1, 20, 280);
    AddOpening(1, 3, 100, 100, 90, 120);     // type 3
    AddOpening(2, 0, 100, 100, 90, 120, 2);  // a panel opening
    std::int32_t counter = 1;
    EXPECT_EQ(Build(counter, 0)[0].Vertices.size(), 20u);  // the plain box
    AddOpening(3, 0, 0, 500, 0, 300);
    counter = 1;
    for (const auto& block : Build(counter, 0)) EXPECT_TRUE(block.Vertices.empty());
    EXPECT_EQ(counter, 2);  // the list is still taken
}

TEST_F(BeamWallOpenings, EveryCutOpeningOfALongWallIsKept) {
    // 60 windows need 121 segments: more than a fixed table of 50.
    std::vector<BeamWallOpening> many;
    for (int k = 0; k < 60; ++k) many.push_back({5.0 + 8 * k, 4, 90, 120});
    EXPECT_EQ(Cut(many).size(), 121u);
}

}  // namespace

#include "virmon/view3d/curved_beam_walls.h"

namespace {

using namespace virmon;

TEST(CurvedBeamWallSegments, StateOfASegmentAgainstTheOpenings) {
    const std::vector<BeamWallOpening> o{{120, 108, 90, 120}};
    const BeamWallOpening* m = nullptr;
    EXPECT_EQ(SegmentOpeningState(0.0, 1.0, o, &m), 0);
    EXPECT_EQ(SegmentOpeningState(1.0, 1.5, o, &m), 1);
    EXPECT_EQ(m, &o[0]);
    EXPECT_EQ(SegmentOpeningState(1.5, 2.0, o, &m), 2);
    EXPECT_EQ(SegmentOpeningState(2.0, 2.5, o, &m), 3);
    EXPECT_EQ(SegmentOpeningState(2.5, 3.0, o, &m), 0);
    // Wholly inside one segment: it starts there.
    EXPECT_EQ(SegmentOpeningState(1.0, 3.0, o, &m), 1);
}

class CurvedBeamWalls : public BeamWallOpenings {};

TEST_F(CurvedBeamWalls, SixteenSegmentsOr46WithCutOpenings) {
    AddWall(1, 1, 20, 280).V16 = 500;  // a 0.5 m bulge
    StartDxf();
    std::int32_t counter = 1;
    auto b = Build(counter, 0);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Vertices.size(), 4u * (16 * 3 + 2));
    EXPECT_EQ(Faces(), 16 * 3 + 2);
    // A window with a 5 cm sill reaching the wall top: no sill and no head
    // pieces where it is; the band has 46 segments.
    AddOpening(1, 0, 100, 90, 5, 275);
    counter = 1;
    b = Build(counter, 0);
    const std::size_t quads = b[0].Vertices.size() / 4;
    EXPECT_LT(quads, 46u * 3 + 2);
    EXPECT_GT(quads, 46u * 3 + 2 - 2 * 46);
}

TEST_F(CurvedBeamWalls, TwoOpeningsOnOneSegmentAreTakenByStartWhateverTheTableOrder) {
    // A 5 m chord with a 0.5 m bulge: radius (2.5² + 0.5²) / (2 · 0.5) = 6.5 m,
    // arc 2 · 6.5 · asin(2.5 / 6.5) = 5.132 m, q = 1.0265; 46 segments of
    // 0.1116 m, segment 19 from 2.008 to 2.120 m.
    // Window A: start 100, width 100 -> 103 + 103 cm, ends at 2.06 m in segment 19.
    // Window B: start 202 -> 207 cm, starts at 2.07 m in the same segment.
    // By start A comes first there: the segment ends A (its end jamb, 3.90 to
    // 5.10) and B's start jamb is not drawn; B's end jamb (3.30 to 4.30) is.
    const BeamWallOpening A{100, 100, 90, 120}, B{202, 80, 30, 100};
    struct Case {
        const char* order;
        BeamWallOpening first, second;
    } cases[] = {{"A then B", A, B}, {"B then A", B, A}};
    for (const Case& c : cases) {
        AddWall(1, 1, 20, 280).V16 = 500;
        AddOpening(1, 0, c.first.Start, c.first.Width, c.first.Sill, c.first.Height);
        AddOpening(2, 0, c.second.Start, c.second.Width, c.second.Sill, c.second.Height);
        std::int32_t counter = 1;
        const auto b = Build(counter, 0);
        ASSERT_EQ(b.size(), 1u) << c.order;
        // A jamb has two corners at the opening's sill and two at its top.
        auto jambs = [&](double sill, double top) {
            int n = 0;
            for (std::size_t i = 0; i + 3 < b[0].Vertices.size(); i += 4) {
                int lo = 0, hi = 0;
                for (std::size_t k = i; k < i + 4; ++k) {
                    if (std::abs(b[0].Vertices[k][1] - sill) < 1e-5) ++lo;
                    if (std::abs(b[0].Vertices[k][1] - top) < 1e-5) ++hi;
                }
                if (lo == 2 && hi == 2) ++n;
            }
            return n;
        };
        EXPECT_EQ(jambs(3.9, 5.1), 2) << c.order;  // A: start and end
        EXPECT_EQ(jambs(3.3, 4.3), 1) << c.order;  // B: end only
    }
}

TEST_F(CurvedBeamWalls, ClosedOpeningsAddGreyPiecesToTheFullBand) {
    AddWall(1, 1, 20, 280).V16 = -500;
    AddOpening(1, 2, 100, 90, 0, 210);
    std::int32_t counter = 1;
    const auto b = Build(counter, 0);
    ASSERT_EQ(b.size(), 1u);
    std::size_t grey = 0;
    for (std::size_t i = 0; i < b[0].Vertices.size(); i += 4)
        if (std::abs(b[0].Colours[i][0] - b[0].Colours[i][2]) < 1e-9 && b[0].Colours[i][0] <= 0.75 + 1e-9) ++grey;
    EXPECT_GE(grey, 3u * 2 + 2);  // top and sides over at least two segments, two jambs
    EXPECT_EQ(b[0].Vertices.size() / 4 - grey, 16u * 3 + 2);
}

}  // namespace
