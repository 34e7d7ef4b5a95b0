// Slabs with curved edges, shells and the pick sphere: the levels of a
// curved slab's underside, the outline's start corner, the top faces of the
// outline in the DXF export, the circle test of domes and cones, the rise
// of a shell and the largest pick sphere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/libraries/profile_lists.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "support/temp_folder.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/slab_geometry.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

namespace {

using namespace virmon;
using model::Model;
using Blocks = std::vector<RecordingGlCalls::Block>;

// Slab 201 of storey 2 (level 6.0, 20 cm thick) on the axes x = 0, x = 6,
// y = 0 and y = 4: P1 (0, 0), P2 (6, 0), P3 (6, 4), P4 (0, 4).
class SlabOutlineSolids : public ::testing::Test {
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
        model::FloorEntry& f = Model.FloorTable[1];
        f.Number = 201;
        f.V2 = 20;
        f.V9 = 1001;
        f.V10 = 1002;
        f.V11 = 2001;
        f.V12 = 2002;
    }
    static Blocks Build() {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSlabList(counter, 0);
        return rec.Recorder.Blocks();
    }
    // Corners on a circle of radius 5 about the origin, every edge bowed out
    // by its sagitta 5 - sqrt(25 - 12.5) = 1.4645 m.
    static void CircularOutline() {
        const float c = 3.5355339f;
        common::Axes.XAxisTable[1].Coefficient2 = -c;
        common::Axes.XAxisTable[2].Coefficient2 = c;
        common::Axes.YAxisTable[1].Coefficient2 = -c;
        common::Axes.YAxisTable[2].Coefficient2 = c;
        model::FloorEntry& f = Model.FloorTable[1];
        f.V17 = f.V18 = f.V19 = f.V20 = 1464;
    }
    void StartDxf() {
        model::Options.DxfTextStyle = "STANDARD";
        model::Options.DxfFontFile = "";
        ASSERT_TRUE(AUTOCAD(folder.File("T.DXF")));
        Scene.DxfExportOn = 1;
    }
    int Faces() {
        EndDxfExport();
        Scene.DxfExportOn = 0;
        const std::string text = folder.Read("T.DXF");
        int n = 0;
        for (std::size_t at = text.find("3DFACE"); at != std::string::npos; at = text.find("3DFACE", at + 1)) ++n;
        return n;
    }
    testing_support::TempFolder folder;
};

TEST_F(SlabOutlineSolids, ACurvedSlabsUndersideLiesTheThicknessBelowItsStoredLevel) {
    // Stored level 6.0, 20 cm: the underside at 6.0 - 0.2 = 5.8 whichever
    // way the top is moved (6.01 with the beam top face view clear, 5.99
    // with it set).
    Model.FloorTable[1].V17 = 1500;
    struct Case {
        int options;
        double top;
    } cases[] = {{OptFloorDrawing, 6.01}, {OptFloorDrawing | OptBeamTopFace, 5.99}};
    for (const Case& c : cases) {
        Scene.View3DOptions = c.options;
        const Blocks b = Build();
        ASSERT_EQ(b.size(), 2u) << c.options;
        const auto& faces = b[0].Vertices;  // top triangles, then the bottom ones
        const std::size_t half = faces.size() / 2;
        for (std::size_t j = 0; j < half; ++j) EXPECT_NEAR(faces[j][1], c.top, 1e-5) << c.options;
        for (std::size_t j = half; j < faces.size(); ++j) EXPECT_NEAR(faces[j][1], 5.8, 1e-5) << c.options;
        // Each side: (top, bottom, bottom, top).
        const auto& sides = b[1].Vertices;
        for (std::size_t j = 0; j < sides.size(); j += 4) {
            EXPECT_NEAR(sides[j][1], c.top, 1e-5) << c.options;
            EXPECT_NEAR(sides[j + 1][1], 5.8, 1e-5) << c.options;
            EXPECT_NEAR(sides[j + 2][1], 5.8, 1e-5) << c.options;
        }
    }
}

TEST_F(SlabOutlineSolids, TheOutlineStartsAtTheFirstCornerBetweenTwoLongStraightEdges) {
    struct Case {
        const char* what;
        std::int16_t b1, b2, b3, b4;
        float yFar;  // the level of the axis y = 4 moved
        double x, y; // where the first side face starts
    } cases[] = {
        // P2 touches the curved edge P1-P2; P3 lies between P2-P3 and P3-P4.
        {"one curved edge", 1500, 0, 0, 0, 4, 6, 4},
        // P2 and P3 touch curved edges; P4 lies between P3-P4 and P4-P1.
        {"curved P1-P2 and P2-P3", 800, 800, 0, 0, 4, 0, 4},
        // Every corner touches a curved edge: unturned.
        {"all curved", 500, 500, 500, 500, 4, 0, 0},
        // Edges P2-P3 and P4-P1 of 0.1 m (a 32-bit 0.1 is no longer than
        // 0.1): no corner qualifies.
        {"short edges", 1500, 0, 0, 0, 0.1f, 0, 0},
    };
    for (const Case& c : cases) {
        model::FloorEntry& f = Model.FloorTable[1];
        f.V17 = c.b1, f.V18 = c.b2, f.V19 = c.b3, f.V20 = c.b4;
        common::Axes.YAxisTable[2].Coefficient2 = c.yFar;
        const Blocks b = Build();
        ASSERT_EQ(b.size(), 2u) << c.what;
        ASSERT_EQ(b[1].Mode, glc::Quads) << c.what;
        EXPECT_NEAR(b[1].Vertices[0][0], c.x, 1e-5) << c.what;
        EXPECT_NEAR(b[1].Vertices[0][2], c.y, 1e-5) << c.what;
    }
}

TEST_F(SlabOutlineSolids, DomesConesAndDeckSlabsWriteTheTopFacesOfTheirOutline) {
    // A dome over four edges bowed out: the outline's top faces (the corner
    // face and 16 per edge: 1 + 4 x 16 = 65), then its rings (32 rings of
    // the 64 outline segments); a cone the same.
    CircularOutline();
    for (std::int16_t shell : {3, 4}) {
        Model.FloorTable[1].V5 = shell;
        StartDxf();
        const Blocks b = Build();
        ASSERT_EQ(b.at(0).Mode, glc::Quads) << shell;
        EXPECT_EQ(Faces(), 65 + 32 * 64) << shell;
    }
    // A flat slab with one curved edge: 1 + 16 top faces and its 19 sides.
    SetUp();
    Model.FloorTable[1].V17 = 1500;
    StartDxf();
    Build();
    EXPECT_EQ(Faces(), 17 + 19);
    // A deck slab of straight edges: its one corner face, nothing of the deck.
    SetUp();
    model::DeckPlates = model::DeckPlateList{};
    model::DeckPlateRecord& d = model::DeckPlates.DeckPlateTable[1];
    d.Value38 = 50;
    d.Value30 = 200;
    d.Value34 = 100;
    Model.FloorTable[1].V25 = 10;
    Model.FloorTable[1].V2 = 12;
    Model.FloorTable[1].V15 = 3;
    StartDxf();
    Build();
    EXPECT_EQ(Faces(), 1);
}

TEST_F(SlabOutlineSolids, AnEdgeBowedIntoTheSlabIsOffTheDomesCircle) {
    // Edge P1-P2 bowed in by the sagitta (-1464 mm): 1464 - 1464.5 would
    // pass, -1464 - 1464.5 does not: the flat curved drawing.
    CircularOutline();
    Model.FloorTable[1].V5 = 3;
    Model.FloorTable[1].V17 = -1464;
    EXPECT_EQ(Build().at(0).Mode, glc::Triangles);
}

TEST_F(SlabOutlineSolids, TheRiseOfAShell) {
    // Circle radius Rp = 5, corner levels 6.01 (the top moved up 0.01).
    CircularOutline();
    struct Case {
        std::int16_t shell, rise;
        double lowest, highest;
    } cases[] = {
        {4, -50, 6.01 - 0.5 * 5, 6.01},            // a cone falls to its centre by 0.5 x 5
        {4, 0, 6.01, 6.01 + 0.6 * 5},              // none: 60 %
        {3, -50, 6.01, 6.01 + 0.6 * 5 / std::sqrt(0.84)},  // a dome has no circle below 0: 60 %
    };
    for (const Case& c : cases) {
        Model.FloorTable[1].V5 = c.shell;
        Model.FloorTable[1].V8 = c.rise;
        const Blocks b = Build();
        ASSERT_EQ(b.at(0).Mode, glc::Quads) << c.shell << " " << c.rise;
        double lo = 1e9, hi = -1e9;
        for (const auto& v : b[0].Vertices) lo = std::min(lo, v[1]), hi = std::max(hi, v[1]);
        EXPECT_NEAR(lo, c.lowest, 2e-3) << c.shell << " " << c.rise;
        EXPECT_NEAR(hi, c.highest, 2e-3) << c.shell << " " << c.rise;
    }
}

TEST_F(SlabOutlineSolids, ThePickSphereReachesTheFarthestCornerButNotBeyond100m) {
    struct Case {
        float xFar, yFar;
        double radius;
    } cases[] = {
        {6, 4, std::hypot(3.0, 2.0)},  // 3.606
        {300, 10, 100},                // hypot(150, 5) = 150.08, capped
    };
    for (const Case& c : cases) {
        common::Axes.XAxisTable[2].Coefficient2 = c.xFar;
        common::Axes.YAxisTable[2].Coefficient2 = c.yFar;
        Build();
        EXPECT_NEAR(ListRecordOf(1).Radius, c.radius, 1e-4) << c.xFar;
    }
}

}  // namespace
