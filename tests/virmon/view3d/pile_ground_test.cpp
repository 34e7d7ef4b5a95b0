// Piles and the ground with its excavation pit in the 3D view.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/ground_solid.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/outline_triangles.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/solid_faces.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

namespace {

using namespace virmon;
using model::Model;

// Builds the pile and ground lists from a few hand-made table entries and checks the drawing calls
// they make, their colours and the records kept for picking. Model, axes, Scene and the two
// foundation states are globals that the builders read, so the fixture resets them first; a test
// then fills its entries, puts a GL recorder in scope, calls the builder and reads back the
// recorder's blocks. The counter passed to a builder goes up by one when a list is made and stays
// as it was when nothing is. The outline cutter is tested alone, on plain points.
class PileGroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        Scene = Scene3DState{};
        View3D = View3DState{};
        NodeFoundations = NodeFoundationState{};
        FoundationView = FoundationViewState{};
        // Must follow the reset of Scene, which holds the colour table: the other way round the
        // reset would wipe the default colours.
        SetDefaultGlColours();
        common::Axes = decltype(common::Axes){};
        // Axis 1 keeps its cleared value, so axes 1 and 2 lie at 0 and 10 both ways. A ground
        // point names its axes by id: (1002, 2001) is the plan point (10, 0).
        common::Axes.XAxisTable[2].Coefficient2 = 10;
        common::Axes.YAxisTable[2].Coefficient2 = 10;
        common::Axes.XAxisTable[3].Coefficient2 = 5;
        common::Axes.YAxisTable[3].Coefficient2 = 5;
    }
    // Fills the table from entry 1 in outline order; a closed outline repeats its first point at
    // the end. Points beyond the end of the levels get level 0, so an empty list gives flat
    // ground. Entries after the last point are not cleared: a test that fills the table again
    // empties it first.
    static void Ground(std::initializer_list<std::pair<int, int>> points, std::initializer_list<float> levels) {
        int k = 0;
        auto lv = levels.begin();
        for (const auto& [x, y] : points) {
            model::GroundPoint& g = Model.GroundPointTable[++k];
            g.Used = 1;
            g.X = static_cast<std::int16_t>(x);
            g.Y = static_cast<std::int16_t>(y);
            g.Level = lv != levels.end() ? *lv++ : 0;
        }
    }
};

TEST_F(PileGroundTest, APileHangsFourMetresBelowItsHead) {
    model::PileEntry& p = Model.PileTable[1];
    p.PileValue = 60;
    p.V4 = 3;
    p.V5 = 4;
    p.HeadLevel = -1.5f;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    // With 0 as second argument the whole table is built and the counter moves on to the new list,
    // here from 0 to 1.
    BuildPileList(counter, 0);
    ASSERT_EQ(counter, 1);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    // Sides first, then the top cap and the bottom cap: 80 vertices are 20 sides of 4, and each
    // cap has 20.
    EXPECT_EQ(blocks[0].Vertices.size(), 80u);
    EXPECT_NEAR(blocks[0].Vertices[0][1], -1.5, 1e-6);
    EXPECT_NEAR(blocks[0].Vertices[1][1], -5.5, 1e-6);
    // 3 + 0.3 = 3.3, where 0.3 is half of 60 / 100.
    EXPECT_NEAR(blocks[0].Vertices[0][0], 3.3, 1e-6);
    EXPECT_EQ(blocks[1].Vertices.size(), 20u);
    EXPECT_LT(blocks[2].Colours[0][0], blocks[1].Colours[0][0]);  // darker bottom cap
    const ListRecord r = ListRecordOf(1);
    EXPECT_EQ(r.Kind, PickKind::Pile);
    // Half the length plus the pile's own radius: 4 / 2 + 0.3 = 2.3. The centre lies halfway down,
    // at -1.5 - 2 = -3.5.
    EXPECT_NEAR(r.Radius, 2.3, 1e-6);
    EXPECT_NEAR(r.CentreY, -3.5, 1e-6);

    Scene.HighlightBuild = 1;
    ScopedGlRecorder again;
    // For a rebuild the first argument goes in as the id of the existing list and must come back
    // unchanged; the second names the pile.
    std::int32_t id = 1;
    BuildPileList(id, 1);
    EXPECT_EQ(id, 1);
    EXPECT_NEAR(again.Recorder.Blocks()[1].Colours[0][1], 1.0, 1e-6);
}

TEST_F(PileGroundTest, AFailingPileIsRedOrangeAndOnlyAFullBuildMarksItsList) {
    model::PileEntry& p = Model.PileTable[1];
    p.PileValue = 60;
    p.V2 = 1;  // failed its capacity check
    p.HeadLevel = -1.5f;
    struct Case {
        bool view;
        std::int32_t number;
        int highlight;
        float red, green;
        bool marked;
    } cases[] = {
        {false, 0, 0, 0.5f, 0.5f, false},  // the mark shows only in the insufficient-members view
        {true, 0, 0, 1.0f, 0.5f, true},
        {true, 1, 0, 1.0f, 0.5f, false},  // a rebuild leaves the list's mark alone
        {true, 1, 1, 1.0f, 1.0f, false},  // the highlight wins
    };
    for (const Case& c : cases) {
        View3D.InsufficientMode = c.view;
        Scene.HighlightBuild = c.highlight;
        // The list's record outlives a case. Without this the mark set by the second case would
        // still stand in the third, which expects that a rebuild sets none.
        ListAt(1).Insufficient = false;
        ScopedGlRecorder rec;
        // A full build counts up from 0 to list 1; a rebuild is handed 1 itself, so both end in
        // the same record.
        std::int32_t counter = c.number == 0 ? 0 : 1;
        BuildPileList(counter, c.number);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_EQ(blocks.size(), 3u);
        EXPECT_FLOAT_EQ(blocks[1].Colours[0][0], c.red) << c.view << c.number;  // the unshaded top cap
        EXPECT_FLOAT_EQ(blocks[1].Colours[0][1], c.green) << c.view << c.number;
        EXPECT_EQ(ListRecordOf(1).Insufficient, c.marked) << c.view << c.number;
    }
}

TEST_F(PileGroundTest, AnEmptyPileTableMakesNoList) {
    ScopedGlRecorder rec;
    // Starts at 4 rather than 0, so that a builder setting the counter back to zero would be
    // noticed too.
    std::int32_t counter = 4;
    BuildPileList(counter, 0);
    EXPECT_EQ(counter, 4);
}

TEST_F(PileGroundTest, TheGroundNeedsSoilDrawingAndAClosedOutline) {
    Ground({{1001, 2001}, {1002, 2001}, {1001, 2002}, {1001, 2001}}, {});
    std::int32_t counter = 2;
    {
        ScopedGlRecorder rec;
        BuildGroundList(counter);
        EXPECT_EQ(counter, 2);  // soil drawing off
    }
    Scene.View3DOptions = OptSoilDrawing;
    {
        ScopedGlRecorder rec;
        BuildGroundList(counter);
        EXPECT_EQ(counter, 3);  // three corners and the closing point
        EXPECT_EQ(ListRecordOf(3).Kind, PickKind::Ground);
    }
    // The count of points ends at the first unused entry, so the outline now ends at its third
    // corner, away from its first point. The counter stays at the 3 of the build before.
    Model.GroundPointTable[4].Used = 0;  // not closed: three entries
    ScopedGlRecorder rec;
    BuildGroundList(counter);
    EXPECT_EQ(counter, 3);
}

TEST_F(PileGroundTest, ASquarePitGrowsByOneMetreAtTheBottomAndTwoAtTheTop) {
    Scene.View3DOptions = OptSoilDrawing | OptBeamTopFace;  // not the architectural look
    FoundationView.ExcavationLevel = -3;
    // The same square in both turning directions: the pit has to grow outwards whichever way the
    // outline was entered.
    for (bool clockwise : {false, true}) {
        Model.GroundPointTable = decltype(Model.GroundPointTable){};
        if (clockwise)
            Ground({{1001, 2001}, {1001, 2002}, {1002, 2002}, {1002, 2001}, {1001, 2001}}, {});
        else
            Ground({{1001, 2001}, {1002, 2001}, {1002, 2002}, {1001, 2002}, {1001, 2001}}, {});
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildGroundList(counter);
        // The starting values lie far outside the drawing, so if no block matches the filters
        // below, the checks after the loop fail instead of passing unseen.
        double bottomMin = 1e9, bottomMax = -1e9, topMin = 1e9, outerMin = 1e9;
        for (const auto& b : rec.Recorder.Blocks()) {
            if (b.Mode == glc::Triangles) {
                for (const auto& v : b.Vertices) {
                    bottomMin = std::min(bottomMin, v[0]);
                    bottomMax = std::max(bottomMax, v[0]);
                    // The pit level -3 less 0.01.
                    EXPECT_NEAR(v[1], -3.01, 1e-5);
                }
            } else if (b.Colours[0][2] == 0 && b.Colours[0][1] > 0.2) {  // ground strip
                // Vertices 0 and 1 of a strip are its edge at the pit, 2 and 3 its outer edge. The
                // strip is 4 m wide here: -2 - 4 = -6.
                topMin = std::min({topMin, b.Vertices[0][0], b.Vertices[1][0]});
                outerMin = std::min({outerMin, b.Vertices[2][0], b.Vertices[3][0]});
                EXPECT_NEAR(b.Colours[0][0], 0.045, 1e-6);
                EXPECT_NEAR(b.Colours[0][1], 0.27, 1e-6);
            }
        }
        EXPECT_NEAR(bottomMin, -1, 1e-5) << clockwise;
        EXPECT_NEAR(bottomMax, 11, 1e-5) << clockwise;
        EXPECT_NEAR(topMin, -2, 1e-5) << clockwise;
        EXPECT_NEAR(outerMin, -6, 1e-5) << clockwise;
    }
}

TEST_F(PileGroundTest, TheSeamClosesAGroundStepBetweenTheEnds) {
    Scene.View3DOptions = OptSoilDrawing | OptBeamTopFace;
    for (float last : {0.5f, 0.08f}) {
        Model.GroundPointTable = decltype(Model.GroundPointTable){};
        // The fifth point lies on the first in plan but has its own level, so the ground steps
        // there by 0.5 or 0.08; only a step above 0.1 gets the seam, known by its red of 0.03.
        Ground({{1001, 2001}, {1002, 2001}, {1002, 2002}, {1001, 2002}, {1001, 2001}}, {0, 0, 0, 0, last});
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildGroundList(counter);
        bool seam = false;
        for (const auto& b : rec.Recorder.Blocks())
            if (!b.Colours.empty() && std::fabs(b.Colours[0][0] - 0.03) < 1e-6 && b.Colours[0][2] == 0) seam = true;
        EXPECT_EQ(seam, last > 0.1f) << last;
    }
}

TEST_F(PileGroundTest, AConcavePitBottomIsCutIntoTrianglesInsideIt) {
    // An L: every triangle's centre lies inside the L.
    const std::vector<PlanVertex> l = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    for (bool reversed : {false, true}) {
        std::vector<PlanVertex> o = l;
        if (reversed) std::reverse(o.begin(), o.end());
        // The triangles are index triples into the outline as it was passed, so the corners are
        // read from o and not from l. Six corners give 6 - 2 = 4 triangles.
        const auto tris = TriangulateOutline(o);
        ASSERT_EQ(tris.size(), 4u);
        double area = 0;
        for (const auto& t : tris) {
            const PlanVertex &a = o[t[0]], &b = o[t[1]], &c = o[t[2]];
            // Half the cross product of two edges; its sign turns with the direction of the
            // outline, hence the absolute value.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            const double cx = (a.x + b.x + c.x) / 3, cy = (a.y + b.y + c.y) / 3;
            // The notch of the L is the part where x and y are both above 4.
            EXPECT_FALSE(cx > 4 && cy > 4) << cx << " " << cy;
        }
        // 10 x 4 for the lower arm and 4 x 6 for the rest make 64. Together with the centre test
        // this catches gaps and overlaps.
        EXPECT_NEAR(area, 64, 1e-9);
    }
}

// The architectural look (no top-face view, the column colour (0.9, 0.6,
// 0.4)): the square 0..10 with its ground at 0 and the pit at -3 gets
// vertical pit walls (the top ring, like the bottom ring, 1 m out: -1..11),
// a ground strip 20 m wider (out to -1 - 20 = -21) and the paved strip from
// the outline to the pit: four flat strips, q = 0, v = 0.9, colour (0.45,
// 0.63, 0.63), and the closing one from point 5 to point 1, no length on
// the top ring, q = 1, v = 0.7, colour (0.35, 0.49, 0.49). A top-face view
// or another column colour leaves the look: no paved strip.
TEST_F(PileGroundTest, TheArchitecturalLookHasVerticalPitWallsAWideStripAndAPavedStrip) {
    FoundationView.ExcavationLevel = -3;
    Ground({{1001, 2001}, {1002, 2001}, {1002, 2002}, {1001, 2002}, {1001, 2001}}, {});
    struct Case {
        const char* what;
        std::uint32_t options;
        GlColour column;
        bool look;
    };
    // Each later case changes one thing from the first; the last moves blue by just 0.01, which is
    // enough to leave the look.
    for (const Case c : {Case{"architectural", OptSoilDrawing, GlColour{0.9f, 0.6f, 0.4f}, true},
                         Case{"beam top faces", OptSoilDrawing | OptBeamTopFace, GlColour{0.9f, 0.6f, 0.4f}, false},
                         Case{"column top faces", OptSoilDrawing | OptColumnTopFace, GlColour{0.9f, 0.6f, 0.4f}, false},
                         Case{"another column colour", OptSoilDrawing, GlColour{0.9f, 0.6f, 0.41f}, false}}) {
        SCOPED_TRACE(c.what);
        Scene.View3DOptions = c.options;
        Scene.GlColourTable[GlColumn] = c.column;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildGroundList(counter);
        double topMin = 1e9, outerMin = 1e9;
        std::vector<std::array<double, 3>> paved;
        for (const auto& b : rec.Recorder.Blocks()) {
            if (b.Mode != glc::Quads || b.Colours.empty()) continue;
            const auto& k = b.Colours[0];
            // The seam also has no blue, so its red of 0.03 is ruled out here; a paved strip is
            // known by equal green and blue.
            if (k[2] == 0 && k[1] > 0.2 && std::fabs(k[0] - 0.03) > 1e-6) {  // ground strip
                topMin = std::min({topMin, b.Vertices[0][0], b.Vertices[1][0]});
                outerMin = std::min({outerMin, b.Vertices[2][0], b.Vertices[3][0]});
            } else if (k[1] > 0 && k[1] == k[2]) {
                paved.push_back({k[0], k[1], k[2]});
                // From the outline (0..10) to the pit's top ring (-1..11), at the ground.
                for (const auto& v : b.Vertices) {
                    EXPECT_GE(v[0], -1 - 1e-5);
                    EXPECT_LE(v[0], 11 + 1e-5);
                    EXPECT_NEAR(v[1], 0, 1e-6);
                }
            }
        }
        EXPECT_NEAR(topMin, c.look ? -1 : -2, 1e-5);
        EXPECT_NEAR(outerMin, c.look ? -21 : -6, 1e-5);
        // Stops the test before the indexing below can run past the end of the strips. That
        // indexing relies on the drawing order, with the closing strip last.
        ASSERT_EQ(paved.size(), c.look ? 5u : 0u);
        if (!c.look) continue;
        for (std::size_t m = 0; m < 4; ++m) {
            EXPECT_NEAR(paved[m][0], 0.45, 1e-6);
            EXPECT_NEAR(paved[m][1], 0.63, 1e-6);
        }
        EXPECT_NEAR(paved[4][0], 0.35, 1e-6);
        EXPECT_NEAR(paved[4][2], 0.49, 1e-6);
    }
}

}  // namespace
