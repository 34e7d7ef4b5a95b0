// Panels with doors and windows: the pieces around the openings, their
// faces and the glass panes.

#include <gtest/gtest.h>

#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/beam_solids.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/panel_openings.h"

namespace {

using namespace virmon;

class PanelOpenings : public FrameSolidsTest {
protected:
    // A 3 m high panel of storey 1 along the Y line 2001 from x = 0 to 6.
    void SetUp() override {
        FrameSolidsTest::SetUp();
        auto& e = model::Model.BeamTable[1];
        e.Number = 101;
        e.Width = 25;
        e.Depth = 300;
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        e.V15 = 1;
        model::Model.BeamCount = 1;
    }
    static void AddOpening(int k, double start, double width, double sill, double height, int row = 1) {
        auto& o = model::Model.OpeningTable[k];
        o.V1 = static_cast<std::int16_t>(row);
        o.V2 = 2;
        o.V3 = static_cast<std::int16_t>(start);
        o.V4 = static_cast<std::int16_t>(width);
        o.V5 = static_cast<std::int16_t>(sill);
        o.V6 = static_cast<std::int16_t>(height);
    }
    static std::vector<PanelPiece> Pieces(std::vector<PanelOpening> openings) {
        const BeamSolidGeometry g = BeamGeometry(1);
        return CutPanel(g, g.PanelHeight, g.PanelExtra, std::move(openings));
    }
};

TEST_F(PanelOpenings, PiecesAroundWindowsAndDoors) {
    const BeamSolidGeometry g = BeamGeometry(1);
    EXPECT_NEAR(g.PanelHeight, 3.0, 1e-6);
    EXPECT_NEAR(g.PanelExtra, 0.0, 1e-6);
    // A door at 3 m and a window at 1 m (given out of order).
    const auto p = Pieces({{300, 100, 0, 210}, {100, 100, 90, 120}});
    ASSERT_EQ(p.size(), 5u);
    const int flags[] = {0, 1, 0, 2, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)].Flag, flags[i]) << i;
    EXPECT_NEAR(p[1].StartX, 1.0, 1e-9);
    EXPECT_NEAR(p[1].EndX, 2.0, 1e-9);
    EXPECT_EQ(p[1].Bands, 2);
    EXPECT_NEAR(p[1].TopStart[1], -0.01 + 0.9, 1e-6);     // the sill
    EXPECT_NEAR(p[1].BottomStart[2], -0.01 + 2.1, 1e-6);  // the head
    EXPECT_NEAR(p[3].BottomStart[1], -0.01 + 2.1, 1e-6);  // over the door
    EXPECT_NEAR(p[3].BottomStart[0], -0.01, 1e-6);
    EXPECT_NEAR(p[4].EndX, 6.0, 1e-9);
}

TEST_F(PanelOpenings, EdgeCasesOfTheCut) {
    // An opening at the very start: no solid piece before it.
    EXPECT_EQ(Pieces({{0, 100, 90, 120}}).front().Flag, 1);
    // A window whose lintel would be too thin keeps one band.
    EXPECT_EQ(Pieces({{100, 100, 90, 207}})[1].Bands, 1);
    // A full-height opening leaves a gap without a piece.
    const auto gap = Pieces({{100, 100, 0, 400}});
    ASSERT_EQ(gap.size(), 2u);
    EXPECT_NEAR(gap[0].EndX, 1.0, 1e-9);
    EXPECT_NEAR(gap[1].StartX, 2.0, 1e-9);
    // Openings past the end, and every one after them, are left out.
    EXPECT_EQ(Pieces({{700, 50, 90, 120}, {100, 100, 90, 120}, {650, 20, 90, 120}}).size(), 3u);
}

TEST_F(PanelOpenings, EveryOpeningOfACrowdedPanelIsCut) {
    // 150 windows of 2 cm every 3 cm: more than a fixed work list would hold.
    std::vector<PanelOpening> many;
    for (int k = 0; k < 150; ++k) many.push_back({10.0 + 3 * k, 2, 90, 120});
    EXPECT_EQ(Pieces(many).size(), 2u * 150 + 1);
}

TEST_F(PanelOpenings, FacesGapsAndPanes) {
    AddOpening(1, 100, 100, 90, 120);   // a window
    AddOpening(2, 300, 100, 0, 400);    // a full-height gap
    Scene.View3DOptions = OptPaneDrawing;
    StartDxf();
    std::int32_t counter = 1;
    ScopedGlRecorder rec;
    BuildBeamPanelList(counter, 0);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    // Top and caps; each solid piece (0-1, 2-3, 4-6): top, bottom, 2 sides,
    // 2 jambs; the window: band 1 (top, bottom, 2 sides, 2 jambs), band 2
    // (bottom, 2 sides); the two faces closing the gap from 3 to 4.
    const std::size_t faces = 3 + 3 * 6 + 6 + 3 + 2;
    EXPECT_EQ(blocks[0].Vertices.size(), 4 * faces);
    EXPECT_EQ(Faces(), static_cast<int>(faces));
    // One window pane on each side, see-through.
    EXPECT_EQ(blocks[1].Vertices.size(), 8u);
    EXPECT_NEAR(blocks[1].Vertices[0][1], -0.01 + 0.9, 1e-6);
    EXPECT_NEAR(blocks[1].Vertices[2][1], -0.01 + 2.1, 1e-6);
    EXPECT_EQ(rec.Recorder.Named("Enable").size(), 2u);
    EXPECT_EQ(rec.Recorder.Named("Disable").size(), 2u);
}

TEST_F(PanelOpenings, NoPanesWithoutPaneDrawingOrUnderTransparentBrick) {
    AddOpening(1, 100, 100, 0, 210);
    for (int options : {0, OptPaneDrawing | OptTransparentBrick}) {
        Scene.View3DOptions = options;
        std::int32_t counter = 1;
        ScopedGlRecorder rec;
        BuildBeamPanelList(counter, 0);
        EXPECT_EQ(rec.Recorder.Blocks().size(), 1u) << options;
        EXPECT_TRUE(rec.Recorder.Named("Enable").empty()) << options;
    }
}

}  // namespace

namespace {

using namespace virmon;

// Quads of the first block drawn in exactly the colour given.
std::size_t QuadsIn(const RecordingGlCalls::Block& b, const GlColour& c) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < b.Vertices.size(); i += 4)
        if (std::abs(b.Colours[i][0] - c.Red) < 1e-6 && std::abs(b.Colours[i][1] - c.Green) < 1e-6 &&
            std::abs(b.Colours[i][2] - c.Blue) < 1e-6)
            ++n;
    return n;
}

TEST_F(PanelOpenings, ACurvedPanelCutsItsOpeningsAlongTheArcWithoutPanes) {
    model::Model.BeamTable[1].V16 = 1500;  // a 1.5 m bulge
    Scene.View3DOptions = OptPaneDrawing;
    const GlColour panel = Scene.GlColourTable[GlPanel];
    struct Case {
        double sill;
        bool sillTops;  // quads in the plain colour beyond the 46 top quads
    } cases[] = {{90, true}, {5, false}};
    for (const Case& c : cases) {
        model::Model.OpeningTable[1] = {};
        AddOpening(1, 100, 10, c.sill, 120);  // narrow: one segment on each side
        std::int32_t counter = 1;
        ScopedGlRecorder rec;
        BuildBeamPanelList(counter, 0);
        const auto b = rec.Recorder.Blocks();
        ASSERT_EQ(b.size(), 1u) << c.sill;  // no panes on a curved panel
        EXPECT_TRUE(rec.Recorder.Named("Enable").empty());
        // The sill tops of the segments the opening touches, on both sides;
        // a sill of 0.1 m or less has none.
        const std::size_t plain = QuadsIn(b[0], panel);
        if (c.sillTops) {
            EXPECT_GE(plain, 46u + 2) << c.sill;
            EXPECT_EQ((plain - 46) % 2, 0u) << c.sill;
        } else {
            EXPECT_EQ(plain, 46u) << c.sill;
        }
        EXPECT_GT(b[0].Vertices.size(), 4u * (46 * 3 + 2)) << c.sill;
    }
}


// Colours of a masonry panel's pieces: a jacketed side in the jacket colour,
// the bare side in the panel's; under a tie band only the last piece's top
// takes the tie colour at 0.6.
TEST_F(PanelOpenings, MasonryPiecesTakeTheJacketAndTieColours) {
    auto& e = model::Model.BeamTable[1];
    e.MaterialNumber = 1;
    model::Model.MaterialTable[1].SteelClass = 6;
    e.V25 = 5;  // a 5 cm jacket on side 1 only
    AddOpening(1, 100, 100, 90, 120);
    struct Case {
        int tieBand;
        std::size_t tieTops;
    } cases[] = {{20, 1}, {0, 0}};
    for (const Case& c : cases) {
        e.V9 = static_cast<std::int16_t>(c.tieBand);
        std::int32_t counter = 1;
        ScopedGlRecorder rec;
        BuildBeamPanelList(counter, 0);
        const auto b = rec.Recorder.Blocks();
        ASSERT_FALSE(b.empty());
        const Rgb tie = ColourSlot(GlBrickTie) * 0.6;
        EXPECT_EQ(QuadsIn(b[0], GlColour{static_cast<float>(tie.r), static_cast<float>(tie.g),
                                         static_cast<float>(tie.b)}),
                  c.tieTops)
            << c.tieBand;
        // Side 1 of the three pieces (the window's two bands) in the jacket
        // colour (0.9, 1.0, 0.9) times a shade; side 2 in the panel colour.
        std::size_t jacketed = 0;
        for (std::size_t i = 0; i < b[0].Vertices.size(); i += 4)
            if (std::abs(b[0].Colours[i][1] / b[0].Colours[i][0] - 1.0 / 0.9) < 1e-5 &&
                std::abs(b[0].Colours[i][2] / b[0].Colours[i][0] - 1.0) < 1e-5)
                ++jacketed;
        EXPECT_EQ(jacketed, 4u) << c.tieBand;
    }
}

}  // namespace
