// The walls on beams: face distances, levels, the beam above, colours,
// glass walls, list numbers and the DXF faces.

#include <gtest/gtest.h>

#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/beam_walls.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"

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
        BuildBeamSecondList(counter, number);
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
        EXPECT_EQ(calls.Named("Enable").size(), c.blended ? 1u : 0u) << c.t;
        EXPECT_EQ(calls.Named("Disable").size(), c.blended ? 1u : 0u) << c.t;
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
