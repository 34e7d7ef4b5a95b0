// Floor slabs in the 3D view: which slabs get lists, their faces, light,
// transparency, openings and pick spheres.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/libraries/profile_lists.h"
#include "model/results/result_files.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/slab_geometry.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

namespace {

using namespace virmon;
using model::Model;

class SlabSolidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        SlabOutline = SlabOutlineState{};
        Scene = Scene3DState{};
        View3D = View3DState{};
        SetDefaultGlColours();
        Scene.View3DOptions = OptFloorDrawing;
        Model.SlabDivisor = 100;
        for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = 3.0f * s;
        common::Axes = decltype(common::Axes){};
        common::Axes.XAxisTable[2].Coefficient2 = 6;
        common::Axes.YAxisTable[2].Coefficient2 = 4;
        Slab(1, 201);
    }
    static model::FloorEntry& Slab(int row, int number) {
        model::FloorEntry& f = Model.FloorTable[row];
        f.Number = number;
        f.V2 = 20;
        f.V9 = 1001;
        f.V10 = 1002;
        f.V11 = 2001;
        f.V12 = 2002;
        return f;
    }
    static std::size_t Quads(const RecordingGlCalls& rec) {
        std::size_t n = 0;
        for (const auto& b : rec.Blocks()) n += b.Vertices.size() / 4;
        return n;
    }
};

TEST_F(SlabSolidsTest, WithoutFloorDrawingNoListIsMade) {
    Scene.View3DOptions = 0;
    ScopedGlRecorder rec;
    std::int32_t counter = 3;
    BuildSlabList(counter, 0);
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(rec.Recorder.Calls.empty());
}

TEST_F(SlabSolidsTest, APlainSlabIsAPlateBelowItsLevelAndTheLoopStopsAtAnEmptyEntry) {
    Slab(3, 203);  // after the empty entry 2: not drawn
    ScopedGlRecorder rec;
    std::int32_t counter = 1;
    BuildSlabList(counter, 0);
    ASSERT_EQ(counter, 2);
    EXPECT_EQ(Quads(rec.Recorder), 6u);
    const auto v = rec.Recorder.Blocks()[0].Vertices;
    EXPECT_NEAR(v[0][1], 6.01, 1e-5);  // top lifted by the clear top-face option
    EXPECT_NEAR(v[4][1], 5.8, 1e-5);   // bottom: the level less the thickness
    EXPECT_EQ(ListRecordOf(2).Kind, PickKind::Slab);
    EXPECT_EQ(ListRecordOf(2).Row, 1);
    EXPECT_TRUE(rec.Recorder.Named("Enable").empty());  // 20 cm: opaque
}

TEST_F(SlabSolidsTest, ThePickSphereReachesEveryCorner) {
    common::Axes.XAxisTable[2].Coefficient1 = 0.5f;  // a trapezoid: x = 6 + y / 2
    std::int32_t counter = 0;
    ScopedGlRecorder rec;
    BuildSlabList(counter, 0);
    const ListRecord r = ListRecordOf(1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_LE(std::hypot(SlabOutline.SlabPointX[k] - r.CentreX, SlabOutline.SlabPointY[k] - r.CentreZ), r.Radius + 1e-5)
            << k;
}

TEST_F(SlabSolidsTest, ThinSlabsAndTheTransparentFloorAreBlended) {
    struct Case {
        std::int16_t thickness;
        std::int32_t options;
        bool blended;
    } cases[] = {{4, OptFloorDrawing, true}, {5, OptFloorDrawing, false},
                 {5, OptFloorDrawing | OptTransparentFloor, true}};
    for (const Case& c : cases) {
        Model.FloorTable[1].V2 = c.thickness;
        Scene.View3DOptions = c.options;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        EXPECT_EQ(!rec.Recorder.Named("Enable").empty(), c.blended) << c.thickness << " " << c.options;
    }
}

TEST_F(SlabSolidsTest, StoreyZeroSlabsAreGhostsInTheFirstStoreyView) {
    Model.FloorTable[1].Number = 1;  // storey 0
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    Model.CurrentStorey = 1;
    Scene.BuildStorey = 1;
    {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        ASSERT_EQ(counter, 1);
        const auto colours = rec.Recorder.Blocks()[0].Colours;
        EXPECT_NEAR(colours[0][0], 0.4 * 0.5, 1e-6);  // brightness 0.4 of the storey-0 colour
        EXPECT_FALSE(rec.Recorder.Named("Enable").empty());
    }
    Model.CurrentStorey = 2;
    Scene.BuildStorey = 2;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSlabList(counter, 0);
    EXPECT_EQ(counter, 0);
}

TEST_F(SlabSolidsTest, ATurnedOpeningLiesOnTheSlopedTopPlane) {
    // A slab rising 1 m across its 6 m in x.
    model::FloorEntry& f = Model.FloorTable[1];
    f.V15 = 3;
    f.V16 = 100;
    model::OpeningEntry& o = Model.OpeningTable[1];
    o.V1 = 1;    // slab 1
    o.V2 = 4;    // a slab opening
    o.V3 = 200;  // 2 m from P1 in x
    o.V4 = 150;  // length
    o.V5 = 100;
    o.V6 = 50;
    o.V7 = 900;  // 90 degrees: the length along y
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSlabList(counter, 0);
    const auto v = rec.Recorder.Blocks()[0].Vertices;
    ASSERT_EQ(v.size(), 28u);
    const auto& q0 = v[24];
    const auto& q1 = v[25];
    EXPECT_NEAR(q1[0] - q0[0], 0, 1e-4);
    EXPECT_NEAR(q1[2] - q0[2], 1.5, 1e-4);
    // On the top plane through the corners, 0.02 above it.
    const auto& s = SlabOutline;
    const double ux = s.SlabPointX[2] - s.SlabPointX[1], uz = s.SlabPointZ[2] - s.SlabPointZ[1];
    const double expected = s.SlabPointZ[1] + (ux != 0 ? uz / ux * (q0[0] - s.SlabPointX[1]) : 0) + 0.01 + 0.02;
    EXPECT_NEAR(q0[1], expected, 1e-4);
    EXPECT_NE(s.SlabPointZ[1], s.SlabPointZ[2]);
}

TEST_F(SlabSolidsTest, ARebuildKeepsTheCounterAndThePickCode) {
    std::int32_t counter = 0;
    {
        ScopedGlRecorder rec;
        BuildSlabList(counter, 0);
    }
    ListAt(1).Row = 1;
    Scene.HighlightBuild = 1;
    ScopedGlRecorder rec;
    std::int32_t id = 1;
    BuildSlabList(id, 1);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(rec.Recorder.Named("NewList").at(0).Ints[0], 1);
    const GlColour c = Scene.GlColourTable[GlSlab];
    EXPECT_NEAR(rec.Recorder.Blocks()[0].Colours[0][2], 1.5 * c.Blue, 1e-5);
}

TEST_F(SlabSolidsTest, VaultsSpringFromTheEdgesTheirTypeNames) {
    // 6 m along x (edges P1-P2 and P3-P4), 4 m along y; default rise 60 %.
    struct Case {
        std::int16_t shellType;
        double halfSpan;
        bool acrossX;
        std::size_t segments;
    } cases[] = {{5, 3.0, true, 30}, {6, 2.0, false, 20}};
    for (const Case& c : cases) {
        Model.FloorTable[1].V5 = c.shellType;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        const auto b = rec.Recorder.Blocks().at(0);
        EXPECT_EQ(b.Vertices.size(), 8 * 4 * c.segments) << c.shellType;
        double lo = 1e9, hi = -1e9, top = -1e9;
        for (const auto& v : b.Vertices) {
            const double across = c.acrossX ? v[0] : v[2];
            lo = std::min(lo, across);
            hi = std::max(hi, across);
            top = std::max(top, v[1]);
        }
        EXPECT_NEAR(hi - lo, 2 * c.halfSpan, 1e-4) << c.shellType;
        // Crown: the slab level plus the rise H = 0.6 R, R = a / sqrt(1 - 0.16).
        EXPECT_NEAR(top, 6 + 0.6 * c.halfSpan / std::sqrt(0.84), 1e-4) << c.shellType;
    }
}

TEST_F(SlabSolidsTest, ANarrowVaultHasAtLeastEightSegments) {
    common::Axes.XAxisTable[2].Coefficient2 = 1.4f;  // a = 0.7 m
    Model.FloorTable[1].V5 = 5;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSlabList(counter, 0);
    EXPECT_EQ(rec.Recorder.Blocks().at(0).Vertices.size(), 8u * 4 * 8);
}

TEST_F(SlabSolidsTest, TheDirectionCodeLightsTheTopLikeItsEdge) {
    // Codes above 9 are angles: 90 degrees is edge 1, 180 edge 3, 270 edge 2, 0 edge 4.
    auto topRed = [](std::int16_t code) {
        Model.FloorTable[1].V15 = code;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        return rec.Recorder.Blocks().at(0).Colours.at(0)[0];
    };
    const std::pair<std::int16_t, std::int16_t> same[] = {{910, 1}, {1810, 3}, {2710, 2}, {10, 4}};
    for (const auto& [angle, edge] : same) EXPECT_DOUBLE_EQ(topRed(angle), topRed(edge)) << angle;
    EXPECT_NE(topRed(1), topRed(0));
    EXPECT_NE(topRed(1), topRed(4));
}

double ShoelaceArea(const std::vector<std::array<double, 3>>& v, std::size_t from, std::size_t count) {
    double a = 0;
    for (std::size_t t = from; t < from + count; t += 3) {
        const auto &p = v[t], &q = v[t + 1], &r = v[t + 2];
        a += std::fabs((q[0] - p[0]) * (r[2] - p[2]) - (q[2] - p[2]) * (r[0] - p[0])) / 2;
    }
    return a;
}

TEST_F(SlabSolidsTest, ACurvedEdgeBowedInOrOutFillsExactlyTheOutline) {
    // Edge P1-P2 (y = 0, 6 m) bowed 1.5 m out of the slab (+), and into it (-):
    // the concave outline is filled only inside.
    for (std::int16_t bulge : {1500, -1500}) {
        Model.FloorTable[1].V17 = bulge;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_EQ(blocks.size(), 2u);
        ASSERT_EQ(blocks[0].Mode, glc::Triangles);
        const std::size_t topCount = blocks[0].Vertices.size() / 2;
        EXPECT_EQ(topCount, 3u * 17);  // 19 outline points
        // The segment of a 6 m chord with a 1.5 m sagitta: r = 3.75 m.
        const double r = 3.75, half = std::asin(3 / r);
        const double segment = r * r * (2 * half - std::sin(2 * half)) / 2;
        const double curvedArea = ShoelaceArea(blocks[0].Vertices, 0, topCount);
        // Polygon of 16 chords: slightly less than the true segment.
        const double expected = 24 + (bulge > 0 ? segment : -segment);
        EXPECT_NEAR(curvedArea, expected, 0.05) << bulge;
        EXPECT_EQ(blocks[1].Vertices.size(), 4u * 19);  // the sides
    }
}

TEST_F(SlabSolidsTest, DomesAndConesStandOnACircularOutline) {
    // Corners on a circle of radius 5 about the origin, every edge bowed out
    // by its sagitta 5 - sqrt(25 - 12.5) = 1.4645 m.
    const float c = 3.5355339f;
    common::Axes.XAxisTable[1].Coefficient2 = -c;
    common::Axes.XAxisTable[2].Coefficient2 = c;
    common::Axes.YAxisTable[1].Coefficient2 = -c;
    common::Axes.YAxisTable[2].Coefficient2 = c;
    model::FloorEntry& f = Model.FloorTable[1];
    f.V17 = f.V18 = f.V19 = f.V20 = 1464;
    struct Case {
        std::int16_t shellType;
        double crownAbove;
    } cases[] = {{3, 0.6 * 5 / std::sqrt(0.84)}, {4, 0.6 * 5}};
    for (const Case& k : cases) {
        f.V5 = k.shellType;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        const auto b = rec.Recorder.Blocks().at(0);
        ASSERT_EQ(b.Mode, glc::Quads) << k.shellType;
        EXPECT_EQ(b.Vertices.size(), 4u * 32 * 64) << k.shellType;
        double top = -1e9;
        for (const auto& v : b.Vertices) top = std::max(top, v[1]);
        EXPECT_NEAR(top, 6.01 + k.crownAbove, 2e-3) << k.shellType;
    }
    // Bulges 12 mm off the circle: the flat curved drawing.
    f.V5 = 3;
    f.V17 = 1476;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSlabList(counter, 0);
    EXPECT_EQ(rec.Recorder.Blocks().at(0).Mode, glc::Triangles);
}

TEST_F(SlabSolidsTest, AStairSlabIsARunOfStepsCountedFromItsDropAndRun) {
    // Kind 1 rising 1.6 m to the left (P1, P4) over its width in x.
    model::FloorEntry& f = Model.FloorTable[1];
    f.V25 = 1;
    f.V15 = 3;
    f.V16 = 160;
    struct Case {
        float run;
        int steps;
    } cases[] = {{2.5f, 9}, {2.0f, 7}};
    for (const Case& c : cases) {
        common::Axes.XAxisTable[2].Coefficient2 = c.run;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_EQ(blocks.size(), 2u) << c.run;
        EXPECT_EQ(blocks[0].Vertices.size(), 4u * (5 * c.steps + 1)) << c.run;
        EXPECT_EQ(blocks[1].Mode, glc::Lines);
        EXPECT_EQ(blocks[1].Vertices.size(), 2u * c.steps) << c.run;
        // Treads are level: the second quad of each step.
        const auto& v = blocks[0].Vertices;
        for (int j = 0; j < c.steps; ++j) {
            const std::size_t q = static_cast<std::size_t>(j) * 20 + 4;
            EXPECT_NEAR(v[q][1], v[q + 1][1], 1e-6) << j;
        }
    }
}

TEST_F(SlabSolidsTest, ARiserFromTheStairValue) {
    model::FloorEntry& f = Model.FloorTable[1];
    f.V25 = 1;
    f.V15 = 3;
    f.V16 = 180;
    f.V2 = 30;
    f.V13 = 312;  // riser (30 - 12) / 100 = 0.18
    f.V7 = f.V8 = 1;
    f.V5 = 2;     // matching the direction
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSlabList(counter, 0);
    EXPECT_EQ(rec.Recorder.Blocks().at(0).Vertices.size(), 4u * (5 * 10 + 1));
}

TEST_F(SlabSolidsTest, ACornerStairFlightHasTreadsRisersAndEdgeLines) {
    common::Axes.XAxisTable[2].Coefficient2 = 4;  // 4 x 4 m
    model::FloorEntry& f = Model.FloorTable[1];
    f.V25 = 3;
    f.V15 = 5;     // around corner 1
    f.V27 = 1200;  // flight width and flags: 1.2 m wide
    f.V16 = 90;    // five risers
    {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        ASSERT_EQ(SlabOutline.StairStepCount, 5);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_FALSE(blocks.empty());
        EXPECT_EQ(blocks[0].Mode, glc::Triangles);  // the treads
        EXPECT_EQ(blocks[1].Vertices.size(), 4u * 6);  // risers 0..5
        std::size_t lines = 0;
        for (const auto& b : blocks) lines += b.Mode == glc::Lines ? 1 : 0;
        EXPECT_EQ(lines, 5u);
        // Every tread vertex lies at a tread level of the table (+ the offset 0.01 of the clear top-face option).
        for (const auto& v : blocks[0].Vertices) {
            bool onLevel = false;
            for (int s = 0; s < 5; ++s) onLevel |= std::fabs(v[1] - (SlabOutline.StairStepTable[s].Level - 0.01)) < 1e-5;
            EXPECT_TRUE(onLevel) << v[1];
        }
    }
    Scene.View3DOptions = OptFloorDrawing | OptTransparentFloor;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSlabList(counter, 0);
    const auto blocks = rec.Recorder.Blocks();
    const GlColour c = Scene.GlColourTable[GlSlab];
    EXPECT_NEAR(blocks[0].Colours[0][2], 0.6 * c.Blue, 1e-6);
    for (const auto& b : blocks) EXPECT_NE(b.Mode, glc::Lines);
    // Each soffit keeps the colour of the side face drawn before it.
    for (std::size_t k = 3; k < blocks.size(); ++k)
        if (blocks[k].Mode == glc::Triangles && blocks[k - 1].Mode == glc::Quads && !blocks[k - 1].Colours.empty()) {
            EXPECT_EQ(blocks[k].Colours[0], blocks[k - 1].Colours.back()) << k;
        }
}

class DeckSlabTest : public SlabSolidsTest {
protected:
    void SetUp() override {
        SlabSolidsTest::SetUp();
        model::DeckPlates = model::DeckPlateList{};
        model::DeckPlateRecord& d = model::DeckPlates.DeckPlateTable[1];
        d.Value38 = 50;   // depth
        d.Value30 = 200;  // upper flat
        d.Value34 = 100;  // lower flat
        model::FloorEntry& f = Model.FloorTable[1];
        f.V25 = 10;
        f.V2 = 12;
        f.V15 = 3;  // ribs along the edge P3-P4's axis (y = 4): along x
    }
    static std::vector<RecordingGlCalls::Block> Build() {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        return rec.Recorder.Blocks();
    }
};

TEST_F(DeckSlabTest, StripsConcreteAndTopOfAnOpaqueDeck) {
    const auto blocks = Build();
    std::size_t strips = 0, concrete = 0, tops = 0;
    for (const auto& b : blocks) {
        if (b.Mode == glc::Polygon) ++tops;
        if (b.Mode == glc::Quads && b.Vertices.size() == 4) ++strips;
        if (b.Mode == glc::Quads && b.Vertices.size() == 24) ++concrete;
    }
    EXPECT_EQ(tops, 1u);
    // 4 m across the ribs, a repetition 0.4 m wide: about ten repetitions of four strips.
    EXPECT_GE(strips, 36u);
    EXPECT_LE(strips, 44u);
    EXPECT_GE(concrete, 9u);
    // The strips lie in the slab's lower part: between its bottom and the deck depth above it.
    for (const auto& b : blocks)
        if (b.Mode == glc::Quads && b.Vertices.size() == 4)
            for (const auto& v : b.Vertices) {
                EXPECT_GE(v[1], 6 - 0.12 + 0.005 - 1e-4);
                EXPECT_LE(v[1], 6 - 0.12 + 0.005 + 0.05 + 1e-4);
            }
}

TEST_F(DeckSlabTest, ATransparentDeckShowsOnlyItsStripsAtFullShade) {
    Scene.View3DOptions = OptFloorDrawing | OptTransparentFloor;
    const auto blocks = Build();
    const GlColour c = Scene.GlColourTable[GlSlab];
    ASSERT_FALSE(blocks.empty());
    for (const auto& b : blocks) {
        EXPECT_EQ(b.Mode, glc::Quads);
        EXPECT_EQ(b.Vertices.size(), 4u);
    }
    EXPECT_NEAR(blocks[0].Colours[0][2], c.Blue, 1e-6);  // weight 1, shade 1
}

TEST_F(DeckSlabTest, DeckPlateZeroUsesTheFirstCatalogueEntry) {
    Model.FloorTable[1].V29 = 1;
    const auto one = Build();
    Model.FloorTable[1].V29 = 0;
    const auto zero = Build();
    ASSERT_EQ(one.size(), zero.size());
    EXPECT_EQ(one[0].Vertices, zero[0].Vertices);
}

// Where the strips lie on the 6 x 4 m deck (P1 (0, 0), P2 (6, 0), P3 (6, 4),
// P4 (0, 4); top at 6, t = 0.12, deck bottom 6 - 0.12 + 0.005 = 5.885; D 0.05,
// B 0.2, T 0.1).
//  - span 1, ribs along x, r = (1, 0): s0 = z x r = (0, 1); the first line
//    through the middle of P1-P2 (3, 0) crosses at y 0 and 4, so the deck
//    steps along +y from the outline point nearest (3, -1000), at y = 0.
//  - span 2 (no rib codes): the plan's angle 0 + 90, r = (cos 90, -sin 90) =
//    (0, -1): s0 = (1, 0); the first line through the middle of P1-P4 (0, 2)
//    crosses at x 0 and 6, so it steps along +x from x = 0.
// Strip 1 runs from 0.01 to 0.01 + B = 0.21, both edges D up (5.935);
// strip 2 from 0.21 to 0.21 + (B - T) / 2 = 0.26, its far edge on the deck
// bottom (5.885). Each edge spans the outline across the ribs (6 m for
// span 1, 4 m for span 2).
TEST_F(DeckSlabTest, TheFirstStripsStepFromTheOutlinePointNearestTheFirstLinesStart) {
    struct Case {
        std::int16_t span, ribCode;
        int along;      // vertex component of the stepping: 2 plan y, 0 plan x
        double length;  // of an edge along the ribs
    };
    for (const Case k : {Case{1, 3, 2, 6}, Case{2, 0, 0, 4}}) {
        SCOPED_TRACE(testing::Message() << "span " << k.span);
        model::FloorEntry& f = Model.FloorTable[1];
        f.V5 = k.span;
        f.V15 = k.ribCode;
        std::vector<RecordingGlCalls::Block> strips;
        for (const auto& b : Build())
            if (b.Mode == glc::Quads && b.Vertices.size() == 4) strips.push_back(b);
        ASSERT_GE(strips.size(), 2u);
        const auto& one = strips[0].Vertices;
        const auto& two = strips[1].Vertices;
        // (previous a, previous b, new b, new a)
        EXPECT_NEAR(one[0][k.along], 0.01, 1e-5);
        EXPECT_NEAR(one[1][k.along], 0.01, 1e-5);
        EXPECT_NEAR(one[2][k.along], 0.21, 1e-5);
        EXPECT_NEAR(one[3][k.along], 0.21, 1e-5);
        EXPECT_NEAR(two[0][k.along], 0.21, 1e-5);
        EXPECT_NEAR(two[2][k.along], 0.26, 1e-5);
        EXPECT_NEAR(two[3][k.along], 0.26, 1e-5);
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(one[j][1], 5.935, 1e-5) << j;
        EXPECT_NEAR(two[0][1], 5.935, 1e-5);
        EXPECT_NEAR(two[2][1], 5.885, 1e-5);
        EXPECT_NEAR(two[3][1], 5.885, 1e-5);
        const int across = k.along == 2 ? 0 : 2;
        EXPECT_NEAR(std::fabs(one[1][across] - one[0][across]), k.length, 1e-4);
    }
}

// The ribs follow the plan's span direction of the slab. A trapezoid, 6 m
// along x between x = 0 and x = 6, from y = 0 up to y = 4 + 0.2 x: corners
// A (0, 0), B (6, 0), C (6, 5.2), D (0, 4), square at A and B only.
//  - no rib codes: the line from the middle of D-A (0, 2) to the middle of
//    B-C (6, 2.6), slope 0.1, read clockwise 174.29 degrees, -5.71 in
//    -90..90: ribs along (cos, -sin) = (0.995, 0.0995), slope 0.1; span 2
//    adds 90: 84.29, ribs along (0.0995, -0.995);
//  - rib codes and a beam along A-B: two square corners A, B pick edge 1
//    (A-B, on axis 2001, y = 0): span 1 ribs along it, (1, 0); for span 2 a
//    second-family copy is turned square: (0, 1).
TEST_F(DeckSlabTest, RibsFollowThePlansSpanDirectionAndItsEdge) {
    common::Axes.YAxisTable[2].Coefficient1 = 0.2f;  // y = 0.2 x + 4
    struct Case {
        std::int16_t span;
        bool edge;
        double rx, ry;  // the rib direction (either sense)
    };
    const double c = std::cos(std::atan(0.1)), s = std::sin(std::atan(0.1));
    for (const Case k : {Case{1, false, c, s}, Case{2, false, s, -c}, Case{1, true, 1, 0}, Case{2, true, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "span " << k.span << (k.edge ? " edge" : " angle"));
        model::FloorEntry& f = Model.FloorTable[1];
        f.V5 = k.span;
        f.V15 = 0;
        f.V7 = k.edge ? 12 : 0;
        f.V8 = k.edge ? 50 : 0;
        model::ResultFiles.FloorResults[1].EdgeSupportMember[2] = k.edge ? 7 : 0;  // the beam along A-B
        f.V35 = 3;  // a cached direction beam position the edge rules would clear
        std::size_t strips = 0;
        for (const auto& b : Build()) {
            if (b.Mode != glc::Quads || b.Vertices.size() != 4) continue;
            // Its first two corners are one edge of the strip: along the ribs.
            const double dx = b.Vertices[1][0] - b.Vertices[0][0], dy = b.Vertices[1][2] - b.Vertices[0][2];
            const double l = std::hypot(dx, dy);
            if (l < 0.5) continue;
            ++strips;
            EXPECT_NEAR((dx * k.ry - dy * k.rx) / l, 0, 1e-4);
        }
        EXPECT_GT(strips, 20u);
        // Drawing leaves the slab's cached direction beam as it was.
        EXPECT_EQ(f.V35, 3);
    }
}

}  // namespace
