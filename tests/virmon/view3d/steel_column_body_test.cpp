// The steel section of steel columns: its sweep along the axis, its turn,
// its end cuts, the top-plane normal, highlight and labels.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/steel_profiles.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/steel_column_body.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class SteelColumnBody : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        OneSteelProfile("HEA200", 200, 100, 6, 8);
        AddColumn(1, 1, 1);
        model::Model.ColumnTable[1].ProfileNumber = 1;
        model::Model.NodeTable[1].Kind = 0;  // steel alone
    }
    static Blocks Build(std::int32_t& counter, std::int32_t number, RecordingGlCalls* calls = nullptr) {
        ScopedGlRecorder rec;
        BuildColumnList(counter, number);
        if (calls) *calls = rec.Recorder;
        return rec.Recorder.Blocks();
    }
    // Plan extents of the top ring (the first sides block's even vertices).
    static void Extents(const RecordingGlCalls::Block& sides, double& dx, double& dy) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (std::size_t i = 0; i < sides.Vertices.size(); i += 4) {
            x0 = std::min(x0, sides.Vertices[i][0]), x1 = std::max(x1, sides.Vertices[i][0]);
            y0 = std::min(y0, sides.Vertices[i][2]), y1 = std::max(y1, sides.Vertices[i][2]);
        }
        dx = x1 - x0, dy = y1 - y0;
    }
};

TEST_F(SteelColumnBody, TheProfileIsSweptFromFootToHeadAndTurnsWithTheNode) {
    std::int32_t counter = 1;
    Blocks b = Build(counter, 0);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].Mode, glc::Quads);
    // Tops at 3.0, bottoms at 0.0 (no top lift for steel).
    EXPECT_FLOAT_EQ(b[0].Vertices[0][1], 3.0f);
    EXPECT_FLOAT_EQ(b[0].Vertices[3][1], 0.0f);
    double ax = 0, ay = 0, bx = 0, by = 0;
    Extents(b[0], ax, ay);
    model::Model.NodeTable[1].Angle = 90;
    counter = 1;
    b = Build(counter, 0);
    Extents(b[0], bx, by);
    EXPECT_NEAR(ax, by, 1e-4);
    EXPECT_NEAR(ay, bx, 1e-4);
    EXPECT_GT(std::max(ax, ay), 0.19);
}

TEST_F(SteelColumnBody, TrimsTopPlaneAndLeaningFoot) {
    auto& c = model::Model.ColumnTable[1];
    c.V24 = 0.1f;
    c.V25 = 0.2f;
    c.V28 = -2;  // not of unit length, but longer: kept
    std::int32_t counter = 1;
    Blocks b = Build(counter, 0);
    EXPECT_NEAR(b[0].Vertices[0][1], 2.9, 1e-5);
    EXPECT_NEAR(b[0].Vertices[3][1], 0.2, 1e-5);
    EXPECT_FLOAT_EQ(c.V28, -2.0f);
    // The storey-limited view runs the steel down to the bottom level.
    View3D.StoreyLimitedView = 1;
    counter = 1;
    b = Build(counter, 0);
    EXPECT_NEAR(b[0].Vertices[3][1], 0.0, 1e-5);
    View3D.StoreyLimitedView = 0;
    // A leaning column: the foot 0.5 m off along x, the cuts still level.
    model::PreparedMembers.Columns[1].LowestOfNode = -1;
    model::Model.NodeTable[1].V9 = 500;
    c.V24 = c.V25 = 0;
    counter = 1;
    b = Build(counter, 0);
    EXPECT_NEAR(b[0].Vertices[3][0] - b[0].Vertices[0][0], 0.5, 1e-4);
    EXPECT_NEAR(b[0].Vertices[2][1], 0.0, 1e-5);
}

TEST_F(SteelColumnBody, HighlightLinesAndLabels) {
    std::int32_t counter = 1;
    RecordingGlCalls calls;
    Blocks b = Build(counter, 0, &calls);
    // Sides, end faces, the top ring and corner lines, and the labels.
    std::size_t lines = 0;
    for (const auto& block : b) lines += block.Mode == glc::Lines;
    EXPECT_GE(lines, 3u);
    const double l0 = b[0].Colours[0][0];
    EXPECT_NEAR(b[0].Colours[0][2], 0.8 * l0, 1e-6);
    Scene.HighlightBuild = 1;
    std::int32_t list = 2;
    b = Build(list, 1);
    EXPECT_NEAR(b[0].Colours[0][1], 2 * b[0].Colours[0][0], 1e-6);  // (0.5, 1.0, 0.5)
}

TEST(SteelLabelPoints, FacesAlongTheAxisOrTheExtremes) {
    using common::Vec2;
    // A rectangle 20 x 10 cm, counter-clockwise from (-10, -5).
    std::vector<Vec2> box{{}, {-10, -5}, {10, -5}, {10, 5}, {-10, 5}, {-10, -5}};
    int iMax = 0, iMin = 0;
    SteelLabelPoints(box, 4, iMax, iMin);
    EXPECT_EQ(iMax, 4);  // (-10, 5) -> (-10, -5) runs down
    EXPECT_EQ(iMin, 2);
    // An octagon has no face along the axis: its extremes across it.
    std::vector<Vec2> oct{{}};
    for (int k = 0; k <= 8; ++k)
        oct.push_back(Vec2{static_cast<float>(10 * std::cos(k * 0.785398 + 0.3)),
                           static_cast<float>(10 * std::sin(k * 0.785398 + 0.3))});
    SteelLabelPoints(oct, 8, iMax, iMin);
    EXPECT_GT(oct[static_cast<std::size_t>(iMax)].x, 9);
    EXPECT_LT(oct[static_cast<std::size_t>(iMin)].x, -9);
}

}  // namespace
