// Brick walls in the 3D view: faces, glass and band walls, eccentricity,
// and the pieces and panes of windows and doors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "support/temp_folder.h"
#include "tests/virmon/view3d/ezdxf_report.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/wall_solids.h"

namespace {

using namespace virmon;
using model::Model;

class WallSolidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        Scene = Scene3DState{};
        View3D = View3DState{};
        ViewMembers = ViewMemberTables{};
        SetDefaultGlColours();
        Scene.View3DOptions = OptBrickDrawing;
        for (int s = 0; s <= 3; ++s) ViewMembers.StoreyLevels[s] = 3.0f * s;
        common::Axes = decltype(common::Axes){};
        common::Axes.XAxisTable[2].Coefficient2 = 6;
        common::Axes.XAxisTable[3].Coefficient2 = 5;
        common::Axes.YAxisTable[2].Coefficient2 = 4;
        model::WallEntry& w = Model.WallTable[1];
        w.V1 = 1;      // storey 1: level 3
        w.V4 = 20;     // thickness
        w.V5 = 280;    // height
        w.V6 = 2001;   // along y = 0
        w.V7 = 1001;   // from x = 0
        w.V8 = 1003;   // to x = 5
    }
    static std::size_t Quads(const RecordingGlCalls& rec) {
        std::size_t n = 0;
        for (const auto& b : rec.Blocks())
            if (b.Mode == glc::Quads) n += b.Vertices.size() / 4;
        return n;
    }
    static RecordingGlCalls::Block FirstQuads(const RecordingGlCalls& rec) { return rec.Blocks().at(0); }
};

TEST_F(WallSolidsTest, WithoutBrickDrawingNoListIsMade) {
    Scene.View3DOptions = 0;
    ScopedGlRecorder rec;
    std::int32_t counter = 2;
    BuildWallList(counter, 0);
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(rec.Recorder.Calls.empty());
}

TEST_F(WallSolidsTest, GlassWallsHaveOnlyTheirLongFaces) {
    struct Case {
        std::uint8_t thickness;
        std::size_t quads;
        bool blended;
    } cases[] = {{0, 2, true}, {2, 2, true}, {3, 6, false}};
    for (const Case& c : cases) {
        Model.WallTable[1].V4 = c.thickness;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildWallList(counter, 0);
        EXPECT_EQ(Quads(rec.Recorder), c.quads) << int(c.thickness);
        EXPECT_EQ(!rec.Recorder.Named("Enable").empty(), c.blended) << int(c.thickness);
        if (c.blended) {
            EXPECT_NEAR(FirstQuads(rec.Recorder).Colours[0][2], 1.0 * (0.5 + 0.3 * 1), 0.31);
        }
    }
}

TEST_F(WallSolidsTest, ThePlainWallIsABoxOnItsStoreyLevel) {
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildWallList(counter, 0);
    ASSERT_EQ(counter, 1);
    double lo = 1e9, hi = -1e9;
    for (const auto& v : FirstQuads(rec.Recorder).Vertices) lo = std::min(lo, v[1]), hi = std::max(hi, v[1]);
    EXPECT_NEAR(lo, 3.0, 1e-5);
    EXPECT_NEAR(hi, 5.8, 1e-5);
    const ListRecord r = ListRecordOf(1);
    EXPECT_EQ(r.Kind, PickKind::Wall);
    EXPECT_NEAR(r.Radius, 2.5 + 2.8, 1e-5);
}

TEST_F(WallSolidsTest, EccentricityPlacesTheFacesByAxisFamily) {
    Model.WallTable[1].V9 = 50;  // mm
    auto faces = [this] {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildWallList(counter, 0);
        double lo = 1e9, hi = -1e9;
        for (const auto& v : FirstQuads(rec.Recorder).Vertices) lo = std::min(lo, v[2]), hi = std::max(hi, v[2]);
        return std::pair<double, double>{lo, hi};
    };
    // Along a Y axis (family 2) running in +x: face A at +y (alpha + 90 degrees).
    auto [lo, hi] = faces();
    EXPECT_NEAR(hi, 0.05, 1e-3);
    EXPECT_NEAR(lo, -0.15, 1e-3);
    // The same wall on an X axis (family 1) running in +y: A on the -x side takes d2.
    model::WallEntry& w = Model.WallTable[1];
    w.V6 = 1001;
    w.V7 = 2001;
    w.V8 = 2002;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildWallList(counter, 0);
    double xl = 1e9, xh = -1e9;
    for (const auto& v : FirstQuads(rec.Recorder).Vertices) xl = std::min(xl, v[0]), xh = std::max(xh, v[0]);
    EXPECT_NEAR(xl, -0.15, 1e-3);
    EXPECT_NEAR(xh, 0.05, 1e-3);
}

TEST_F(WallSolidsTest, BandWallsAreStripedAndTallHeightsWrap) {
    struct Case {
        std::int16_t height;
        int bands;
    } cases[] = {{100, 7}, {45, 5}, {75, 5}};
    for (const Case& c : cases) {
        Model.WallTable[1].V2 = 4;
        Model.WallTable[1].V5 = c.height;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildWallList(counter, 0);
        const std::size_t solid = static_cast<std::size_t>((c.bands + 1) / 2);
        EXPECT_EQ(Quads(rec.Recorder), 2 + 1 + 3 * solid + 2) << c.height;
    }
    Model.WallTable[1].V2 = 0;
    Model.WallTable[1].V5 = 10250;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildWallList(counter, 0);
    EXPECT_NEAR(FirstQuads(rec.Recorder).Vertices[0][1], 3 + 2.5, 1e-5);
}

model::OpeningEntry& Opening(int row, int start, int width, int sill, int height) {
    model::OpeningEntry& o = Model.OpeningTable[row];
    o.V1 = 1;
    o.V2 = 0;
    o.V3 = static_cast<std::int16_t>(start);
    o.V4 = static_cast<std::int16_t>(width);
    o.V5 = static_cast<std::int16_t>(sill);
    o.V6 = static_cast<std::int16_t>(height);
    return o;
}

TEST_F(WallSolidsTest, AWindowCutsTheWallIntoThreePiecesWithPanes) {
    Opening(1, 100, 120, 90, 120);
    const auto pieces = CutWall(1, 0, 0, 5, 0, 3, 5.8, 280);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(pieces[0].EndX, 1.0, 1e-9);
    EXPECT_EQ(pieces[1].Parts, 2);
    EXPECT_EQ(pieces[1].Glass, 1);
    EXPECT_NEAR(pieces[1].Top[1], 3.9, 1e-9);
    EXPECT_NEAR(pieces[1].Base[2], 5.1, 1e-9);
    EXPECT_NEAR(pieces[1].EndX, 2.2, 1e-9);
    EXPECT_NEAR(pieces[2].EndX, 5.0, 1e-9);

    Scene.View3DOptions = OptBrickDrawing | OptPaneDrawing;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildWallList(counter, 0);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_EQ(blocks[1].Vertices.size(), 8u);  // a pane on each face
    EXPECT_NEAR(blocks[1].Vertices[0][1], 3.9, 1e-5);
    EXPECT_NEAR(blocks[1].Vertices[2][1], 5.1, 1e-5);
}

TEST_F(WallSolidsTest, DoorsSillsAndOpeningsPastTheEnd) {
    struct Case {
        int start, width, sill, height;
        std::size_t pieces;
        int glassOfSecond;
    } cases[] = {
        {100, 90, 0, 210, 3, 2},   // a door
        {100, 90, 5, 210, 3, 2},   // a 5 cm sill counts as a door
        {100, 90, 6, 210, 3, 1},   // 6 cm: a window
        {100, 90, 280, 50, 2, 0},  // above the wall top: cuts nothing
        {600, 90, 0, 210, 1, 0},   // past the wall's end: ignored
        {450, 90, 0, 210, 2, 2},   // reaching past the end: cut back, no closing piece
    };
    for (const Case& c : cases) {
        Model.OpeningTable = decltype(Model.OpeningTable){};
        Opening(1, c.start, c.width, c.sill, c.height);
        const auto pieces = CutWall(1, 0, 0, 5, 0, 3, 5.8, 280);
        ASSERT_EQ(pieces.size(), c.pieces) << c.start << " " << c.sill;
        if (c.pieces >= 2) {
            EXPECT_EQ(pieces[1].Glass, c.glassOfSecond) << c.sill;
        }
        EXPECT_NEAR(pieces.back().EndX, 5.0, 1e-9) << c.start;
    }
}

// Openings sorted by start the exchange way: a door (start 20, width 30),
// then in the table a door A (start 100, width 50) and a window B (start
// 100, width 120, sill 90, height 120). Keys 100, 100, 20 give the order
// 20 (the third), B, A: solid 0-0.2, door 0.2-0.5, solid 0.5-1.0, window
// 1.0-2.2 (reached 2.2), door A 1.0-1.5 (reached back to 1.5), and the
// closing solid from 1.5 to 5.0.
TEST_F(WallSolidsTest, EqualStartsAreCutInTheExchangeOrder) {
    Opening(1, 100, 50, 0, 210);
    Opening(2, 100, 120, 90, 120);
    Opening(3, 20, 30, 0, 210);
    const auto pieces = CutWall(1, 0, 0, 5, 0, 3, 5.8, 280);
    ASSERT_EQ(pieces.size(), 6u);
    const double starts[] = {0, 0.2, 0.5, 1.0, 1.0, 1.5}, ends[] = {0.2, 0.5, 1.0, 2.2, 1.5, 5.0};
    const int glass[] = {0, 2, 0, 1, 2, 0};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(pieces[k].StartX, starts[k], 1e-9) << k;
        EXPECT_NEAR(pieces[k].EndX, ends[k], 1e-9) << k;
        EXPECT_EQ(pieces[k].Glass, glass[k]) << k;
    }
}

// The wall colours: the brick panel slot as a rule, the top face (the first
// face of a wall of 3 cm or more) set unshaded; a glass wall (below 3 cm)
// (0.6, 0.8, 1.0), its first face the long face B shaded by s, so in the
// proportions 0.6 : 0.8 : 1.0; "TRANSPARENT BRICK" (0.5, 0.5, 0.3) for every
// wall, blended; a highlighted rebuild (1.0, 0.8, 0.4).
TEST_F(WallSolidsTest, TheColoursOfBrickGlassTransparentAndHighlightedWalls) {
    struct Case {
        const char* what;
        std::uint8_t thickness;
        std::uint32_t options;
        int highlight;
        std::int32_t number;
        GlColour colour;
        bool shaded, blended;
    };
    const GlColour brick = Scene.GlColourTable[GlBrickPanel];
    for (const Case c : {Case{"brick", 20, 0, 0, 0, brick, false, false},
                         Case{"glass", 2, 0, 0, 0, GlColour{0.6f, 0.8f, 1.0f}, true, true},
                         Case{"transparent brick", 20, OptTransparentBrick, 0, 0, GlColour{0.5f, 0.5f, 0.3f}, false, true},
                         Case{"transparent glass", 2, OptTransparentBrick, 0, 0, GlColour{0.5f, 0.5f, 0.3f}, true, true},
                         Case{"highlighted", 20, 0, 1, 1, GlColour{1.0f, 0.8f, 0.4f}, false, false},
                         Case{"highlight in a full build", 20, 0, 1, 0, brick, false, false}}) {
        SCOPED_TRACE(c.what);
        Model.WallTable[1].V4 = c.thickness;
        Scene.View3DOptions = OptBrickDrawing | c.options;
        Scene.HighlightBuild = c.highlight;
        ScopedGlRecorder rec;
        std::int32_t counter = c.number > 0 ? 1 : 0;
        BuildWallList(counter, c.number);
        const auto k = FirstQuads(rec.Recorder).Colours.at(0);
        if (c.shaded) {
            ASSERT_GT(k[0], 0);
            const double s = k[0] / c.colour.Red;
            EXPECT_GT(s, 0.5 - 1e-9);
            EXPECT_LT(s, 0.8 + 1e-9);
            EXPECT_NEAR(k[1], s * c.colour.Green, 1e-6);
            EXPECT_NEAR(k[2], s * c.colour.Blue, 1e-6);
        } else {
            EXPECT_NEAR(k[0], c.colour.Red, 1e-6);
            EXPECT_NEAR(k[1], c.colour.Green, 1e-6);
            EXPECT_NEAR(k[2], c.colour.Blue, 1e-6);
        }
        EXPECT_EQ(!rec.Recorder.Named("Enable").empty(), c.blended);
    }
}

// The DXF of three walls, read back by ezdxf: a 20 cm wall writes its six
// faces on "WALL"; a 2 cm glass wall its two long faces on "GLASS"; a band
// wall (kind 4) its six faces, the long ones whole, on "WALL": 14 faces.
TEST_F(WallSolidsTest, TheWallFacesReadCleanInEzdxf) {
    Model.WallTable[2] = Model.WallTable[1];
    Model.WallTable[2].V4 = 2;
    Model.WallTable[2].V6 = 2002;  // along y = 4
    Model.WallTable[3] = Model.WallTable[1];
    Model.WallTable[3].V2 = 4;
    Model.WallTable[3].V1 = 2;
    testing_support::TempFolder folder;
    const std::string path = folder.File("WALLS.DXF");
    ASSERT_TRUE(AUTOCAD(path));
    Scene.DxfExportOn = 1;
    {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildWallList(counter, 0);
        EXPECT_EQ(counter, 3);
    }
    ASSERT_TRUE(EndDxfExport());
    const std::string report = ezdxf_report::Report(path);
    EXPECT_NE(report.find("errors 0 faces 14 layers GLASS,WALL"), std::string::npos) << report;
}

// The panes of a window go to the DXF on "GLASS" although the wall's own
// faces go on "WALL": a 20 cm wall with one window (start 100, width 120,
// sill 90, height 120) writes one pane on each face, two 3DFACEs on "GLASS",
// and every face of its pieces on "WALL".
TEST_F(WallSolidsTest, ThePanesGoToTheGlassLayer) {
    Opening(1, 100, 120, 90, 120);
    Scene.View3DOptions = OptBrickDrawing | OptPaneDrawing;
    testing_support::TempFolder folder;
    const std::string path = folder.File("PANES.DXF");
    ASSERT_TRUE(AUTOCAD(path));
    Scene.DxfExportOn = 1;
    std::size_t pieceFaces = 0;
    {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildWallList(counter, 0);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_EQ(blocks.size(), 2u);
        pieceFaces = blocks[0].Vertices.size() / 4;
        ASSERT_EQ(blocks[1].Vertices.size(), 8u);
    }
    ASSERT_TRUE(EndDxfExport());
    // The layer (group 8) of every 3DFACE entity.
    std::ifstream in(path);
    std::string code, value;
    bool inFace = false;
    std::size_t glass = 0, wall = 0, other = 0;
    while (std::getline(in, code) && std::getline(in, value)) {
        auto trim = [](std::string t) {
            t.erase(0, t.find_first_not_of(" \r"));
            t.erase(t.find_last_not_of(" \r") + 1);
            return t;
        };
        code = trim(code);
        value = trim(value);
        if (code == "0") inFace = value == "3DFACE";
        if (inFace && code == "8") {
            if (value == "GLASS") ++glass;
            else if (value == "WALL") ++wall;
            else ++other;
        }
    }
    EXPECT_EQ(glass, 2u);
    EXPECT_EQ(wall, pieceFaces);
    EXPECT_GT(wall, 0u);
    EXPECT_EQ(other, 0u);
    const std::string report = ezdxf_report::Report(path);
    EXPECT_NE(report.find("errors 0 faces " + std::to_string(pieceFaces + 2) + " layers GLASS,WALL"), std::string::npos)
        << report;
}

// The faces of the pieces, one quad block, 280 cm wall 5 m long at level 3.
//  - a door (start 100, width 90, sill 0, height 210): solid 0-1.0 (top,
//    underside, faces B and A, the first end, two reveals of no height: 7),
//    the door piece 1.0-1.9 above 5.1 (top, underside, B, A and its jambs
//    from 3 to 5.1 at x 1.0 and 1.9: 6), solid 1.9-5.0 (with the last end:
//    7): 20 quads, the door's start jamb the 12th;
//  - a full-height gap (height 280) 0.9 m wide: solid 0-1.0 (7) and solid
//    1.9-5.0 (7 and the two gap faces, the previous piece's end at x 1.0
//    and this one's start at x 1.9, from 3 to 5.8): 16 quads.
TEST_F(WallSolidsTest, ThePiecesFacesWithJambsEndsAndGapFaces) {
    struct Case {
        int height;
        std::size_t quads;
        std::size_t face;  // the quad checked
        double x, lo, hi;
    };
    for (const Case c : {Case{210, 20, 11, 1.0, 3.0, 5.1}, Case{280, 16, 14, 1.0, 3.0, 5.8},
                         Case{280, 16, 15, 1.9, 3.0, 5.8}}) {
        SCOPED_TRACE(testing::Message() << c.height << " face " << c.face);
        Model.OpeningTable = decltype(Model.OpeningTable){};
        Opening(1, 100, 90, 0, c.height);
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildWallList(counter, 0);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_EQ(blocks.size(), 1u);
        ASSERT_EQ(blocks[0].Vertices.size(), 4 * c.quads);
        double lo = 1e9, hi = -1e9;
        for (std::size_t v = 4 * c.face; v < 4 * c.face + 4; ++v) {
            // The faces lie off the axis by 10 cm at 1.57 and 4.712: 0.1 cos 1.57 = 8e-5 along it.
            EXPECT_NEAR(blocks[0].Vertices[v][0], c.x, 1e-4);
            lo = std::min(lo, blocks[0].Vertices[v][1]);
            hi = std::max(hi, blocks[0].Vertices[v][1]);
        }
        EXPECT_NEAR(lo, c.lo, 1e-5);
        EXPECT_NEAR(hi, c.hi, 1e-5);
    }
}

}  // namespace
