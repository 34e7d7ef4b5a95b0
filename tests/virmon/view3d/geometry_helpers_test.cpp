// Point to segment distance, face shading, rotated rectangles, polygon caps,
// convex splitting, working axes and stroke text.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/stroke_font.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"
#include "virmon/view3d/point_segment.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace {

using namespace virmon;

// The segment runs from (0, 0) to (10, 0), so the perpendicular distance is |py|. The code tells
// where the foot falls: 2 well inside, 1 at or close to an end, 0 beyond. Close to an end the
// result is still the perpendicular distance: (10.05, 1) gives exactly 1, not the 1.00125 to the
// end point. Beyond it, (12, 1) gives the root of 2 x 2 + 1 x 1.
TEST(PointToSegment, Cases) {
    const struct {
        double px, py;
        double result;
        std::int32_t code;
        double perpendicular;
    } cases[] = {
        {5, 3, 3, 2, 3},                        // foot strictly inside
        {10.05, 1, 1, 1, 1},                    // just past the end, within 0.1
        {12, 1, std::sqrt(5.0), 0, 1},          // beyond: distance to the near end
        {0.005, 0, 0, 1, 0},                    // on an end
    };
    for (const auto& c : cases) {
        // Both outputs start at -1, which no case expects, so a call that leaves one unwritten
        // fails.
        std::int32_t code = -1;
        double perp = -1;
        EXPECT_NEAR(PointToSegment(0, 0, 10, 0, c.px, c.py, code, perp), c.result, 1e-9) << c.px;
        EXPECT_EQ(code, c.code) << c.px;
        EXPECT_NEAR(perp, c.perpendicular, 1e-9) << c.px;
    }
    // A segment of no length has no direction: the result is the fixed 1000, the code is cleared
    // to 0, and the perpendicular keeps what the caller had in it, here 42.
    std::int32_t code = 5;
    double perp = 42;
    EXPECT_EQ(PointToSegment(3, 3, 3, 3, 1, 1, code, perp), 1000);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(perp, 42);
}

// The drawing helpers take their input from globals, so each test starts from fresh view, scene
// and work polygon states and sets only what it needs.
class ShadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        View3D = View3DState{};
        Scene = Scene3DState{};
        common::WorkPolygon = common::WorkPolygonState{};
    }
};

// The arguments go x1, x2, y1, y2. The shade grows evenly with the angle between face and light,
// from 0 to 1 at 90 degrees, so 45 degrees gives 45 / 90 = 0.5 and not the sine, 0.707.
TEST_F(ShadingTest, FaceShadeAgainstTheLight) {
    View3D.LightAngle = 0;
    EXPECT_NEAR(FaceShade(0, 10, 0, 0), 0, 1e-12);    // along the light
    EXPECT_NEAR(FaceShade(0, 0, 0, 10), 1, 1e-12);    // square to it (dx = 0 counts as 90)
    EXPECT_NEAR(FaceShade(0, 10, 0, 10), 0.5, 1e-12); // 45 degrees
    View3D.LightAngle = 30;
    // Swapping the two ends turns the direction by 180 degrees and must not change the shade.
    EXPECT_NEAR(FaceShade(0, 10, 0, 7), FaceShade(10, 0, 7, 0), 1e-12);
}

TEST_F(ShadingTest, RotatedRectangleCorners) {
    common::WorkPolygon.WorkPolygonCount = 9;
    // The centre (2, 3) is in metres and the four extents in centimetres: 50 gives 0.5, hence x
    // from 1.5 to 2.5. The fifth point repeats the first to close the outline.
    RotatedRectCorners(1, 0, 2, 3, 50, 50, 50, 50);
    const float x[] = {1.5f, 2.5f, 2.5f, 1.5f, 1.5f}, y[] = {2.5f, 2.5f, 3.5f, 3.5f, 2.5f};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[i], x[i - 1]) << i;
        EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonY[i], y[i - 1]) << i;
    }
    // Only the points are written; the count set beforehand stays, so a caller has to set it
    // itself.
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 9);
}

// Fills the work polygon from index 1, in centimetres. Points left from a longer outline stay
// behind the new count.
void SetPolygon(std::initializer_list<std::pair<float, float>> pts) {
    int i = 0;
    for (const auto& p : pts) {
        ++i;
        common::WorkPolygon.WorkPolygonX[i] = p.first;
        common::WorkPolygon.WorkPolygonY[i] = p.second;
    }
    common::WorkPolygon.WorkPolygonCount = i;
}

TEST_F(ShadingTest, AnLShapeIsCappedInTwoPiecesARectangleInOne) {
    SetPolygon({{0, 0}, {0, 200}, {100, 200}, {100, 100}, {200, 100}, {200, 0}});
    {
        ScopedGlRecorder rec;
        // The caps go at heights 3 and 0, the top pieces recorded before the bottom ones. Height
        // is the middle coordinate of a vertex, so the plan's y is found in v[2].
        DrawPolygonCaps(1, 0.5, 0.5, 0.5, 0, 0, 3, 0, 0, 0);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_EQ(blocks.size(), 4u);  // two top pieces, two bottom pieces
        // Each piece is convex: a quadrilateral sharing the diagonal (1, 1)-(0, 0) in metres.
        for (const auto& b : blocks) {
            EXPECT_EQ(b.Vertices.size(), 4u);
            bool hasOrigin = false, hasCorner = false;
            for (const auto& v : b.Vertices) {
                hasOrigin |= v[0] == 0 && v[2] == 0;
                hasCorner |= v[0] == 1 && v[2] == 1;
            }
            EXPECT_TRUE(hasOrigin && hasCorner);
        }
        EXPECT_EQ(blocks[0].Vertices[0][1], 3);
        EXPECT_EQ(blocks[2].Vertices[0][1], 0);
    }
    // The same square in both windings: either way it must count as convex and give one top and
    // one bottom cap.
    for (bool reversed : {false, true}) {
        if (reversed)
            SetPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        else
            SetPolygon({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
        ScopedGlRecorder rec;
        DrawPolygonCaps(1, 0.5, 0.5, 0.5, 0, 0, 3, 0, 0, 0);
        EXPECT_EQ(rec.Recorder.Blocks().size(), 2u) << reversed;
    }
}

TEST_F(ShadingTest, CapColoursUnderATransparentFloor) {
    Scene.GlColourTable[GlSlab] = GlColour{0.1f, 0.2f, 0.3f};
    Scene.View3DOptions = OptFloorDrawing | OptTransparentFloor;
    SetPolygon({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    ScopedGlRecorder rec;
    DrawPolygonCaps(0.5, 1, 0, 0.8, 0, 0, 3, 0, 0, 0);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(blocks[0].Colours[0][0], 0.05, 1e-6);   // slab colour times the shade
    EXPECT_NEAR(blocks[0].Colours[0][2], 0.15, 1e-6);
    EXPECT_NEAR(blocks[1].Colours[0][0], 0.4, 1e-6);    // bottom: 0.4 of the given colour
    EXPECT_NEAR(blocks[1].Colours[0][1], 0, 1e-6);      // a given 0 stays 0 there
}

TEST(SplitConvexPieces, ConvexOutlineIsOnePiece) {
    // Corners are counted from 1, so element 0 is a filler and four corners need five elements.
    std::vector<common::Vec2> pts = {{}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const ConvexPieces p = SplitConvexPieces(4, pts);
    EXPECT_EQ(p.PieceCount, 1);
    EXPECT_EQ(p.Starts[1], 1);
    for (int i = 1; i <= 4; ++i) {
        // Next links the slots of a piece into a ring, the last leading back to the first.
        EXPECT_EQ(p.PointIndex[i], i);
        EXPECT_EQ(p.Next[i], i == 4 ? 1 : i + 1);
    }
}

TEST(SplitConvexPieces, LShapeIsTwoPiecesJoinedAtTheReflexCorner) {
    for (bool clockwise : {true}) {
        std::vector<common::Vec2> pts = {{}, {0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
        const ConvexPieces p = SplitConvexPieces(6, pts);
        ASSERT_EQ(p.PieceCount, 2) << clockwise;
        // Walk each piece: together they use all six points, each piece has four.
        int total = 0;
        for (int k = 1; k <= 2; ++k) {
            // The limit on n ends the walk if the links never return to the start.
            int slot = p.Starts[k], n = 0;
            do {
                ++n;
                slot = p.Next[slot];
            } while (slot != p.Starts[k] && n < 10);
            EXPECT_EQ(n, 4);
            total += n;
        }
        // The cut's two end points belong to both pieces, so 6 corners become 6 + 2 = 8 slots.
        EXPECT_EQ(total, 8);
        // The two new slots carry the diagonal's points: the reflex corner (1, 1) and (0, 0).
        const int reflex = clockwise ? 4 : 3, opposite = clockwise ? 1 : 6;
        EXPECT_TRUE((p.PointIndex[7] == reflex && p.PointIndex[8] == opposite) ||
                    (p.PointIndex[7] == opposite && p.PointIndex[8] == reflex));
    }
}

// The slot is both input and output: 2000 is added for a line kept as y = c1 x + c2, 1000 for x =
// c1 y + c2. Dividing by the larger extent keeps the slope within 1 and lets upright lines be
// stored: (0, 0)-(1, 10) becomes x = 0.1 y.
TEST(LineThroughPoints, ChoosesTheFamilyByTheLargerExtent) {
    common::Axes = common::AxisState{};
    std::int32_t slot = 970;
    LineThroughPoints(slot, 0, 0, 10, 1);
    EXPECT_EQ(slot, 2970);
    EXPECT_FLOAT_EQ(common::Axes.YAxisTable[970].Coefficient1, 0.1f);
    EXPECT_FLOAT_EQ(common::Axes.YAxisTable[970].Coefficient2, 0);
    slot = 971;
    LineThroughPoints(slot, 0, 0, 1, 10);
    EXPECT_EQ(slot, 1971);
    EXPECT_FLOAT_EQ(common::Axes.XAxisTable[971].Coefficient1, 0.1f);
}

TEST(Draw3DStrokeText, GlyphsAdvanceAndMissingOnesActAsSpaces) {
    // After the reset only "A" and the space get strokes, so "~" is a character without a glyph.
    common::StrokeFont = common::StrokeFontState{};
    // "A": a pen move up (no line) then a line right; space: a move right.
    common::StrokeFont.StrokeFontRecords[1] = {-65, 0, 100};
    // The sign of the first number tells a drawn stroke from a pen move; the other two are the
    // step across and up.
    common::StrokeFont.StrokeFontRecords[2] = {65, 100, 0};
    common::StrokeFont.GlyphFirst['A'] = 1;
    common::StrokeFont.GlyphLast['A'] = 2;
    common::StrokeFont.StrokeFontRecords[3] = {-32, 200, 0};
    common::StrokeFont.GlyphFirst[' '] = 3;
    common::StrokeFont.GlyphLast[' '] = 3;
    ScopedGlRecorder rec;
    Draw3DStrokeText("A~A", common::Vec3{0, 0, 0}, common::Vec3{0, 1, 0}, 0, 0, 0, 100000, "Z");
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].Vertices.size(), 4u);  // two segments, one per "A"
    // The second "A" starts after the first (0.88 x 100 + 0.88 x 200 for the space).
    const double firstStart = blocks[0].Vertices[0][0], secondStart = blocks[0].Vertices[2][0];
    EXPECT_NEAR(std::fabs(secondStart - firstStart), 0.88 * 300, 1e-3);
    // The text stands in the plane 0.001 along the direction.
    EXPECT_NEAR(blocks[0].Vertices[0][1], 0.001, 1e-6);
    EXPECT_FLOAT_EQ(static_cast<float>(rec.Recorder.Named("LineWidth")[0].Reals[0]), 1.8f);
}

}  // namespace
