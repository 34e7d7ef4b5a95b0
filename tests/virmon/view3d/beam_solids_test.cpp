// The beam, panel and slab-beam lists: half widths, levels, colours, list
// numbers, haunches and the DXF faces.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/beam_solids.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class BeamSolids : public FrameSolidsTest {
protected:
    // Beam `row` of storey `storey` along the X line 2001 from axis 1001 to 1002.
    static model::BeamEntry& AddBeam(int row, int storey) {
        auto& e = model::Model.BeamTable[row];
        e.Number = storey * 100 + row;
        e.Width = 30;
        e.Depth = 60;
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        model::Model.BeamCount = std::max(model::Model.BeamCount, row);
        return e;
    }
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
