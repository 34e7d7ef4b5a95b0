// The demo program's project through the 3D builders: its steel beam, its
// jacketed masonry panel with a tie band and its panel on an isolator are
// drawn as such.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/libraries/profile_lists.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/beam_solids.h"
#include "virmon/view3d/beam_walls.h"
#include "common/helpers/axis_geometry.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "support/demo_project.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class DemoSpecialSolids : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
        Scene.View3DOptions = OptBeamTopFace;
    }
    void TearDown() override {
        rt::CloseAll();
    }
    // The one beam row the predicate picks.
    template <typename P>
    static int Row(P pick) {
        int found = 0;
        for (int k = 1; k <= model::Model.BeamCount; ++k)
            if (pick(model::Model.BeamTable[k])) {
                EXPECT_EQ(found, 0) << k;
                found = k;
            }
        return found;
    }
    static Blocks Build(int row) {
        ScopedGlRecorder rec;
        std::int32_t counter = 10;
        BuildBeamPanelList(counter, row);
        return rec.Recorder.Blocks();
    }
    static void Range(const RecordingGlCalls::Block& b, int axis, double& lo, double& hi) {
        lo = 1e9, hi = -1e9;
        for (const auto& v : b.Vertices) lo = std::min(lo, v[axis]), hi = std::max(hi, v[axis]);
    }
};

TEST_F(DemoSpecialSolids, TheSteelBeamIsItsProfileBetweenTheColumnFaces) {
    const int row = Row([](const model::BeamEntry& e) { return e.ProfileNumber > 0; });
    ASSERT_GT(row, 0);
    const auto& e = model::Model.BeamTable[row];
    ASSERT_EQ(common::SteelProfiles.SteelProfileTable[e.ProfileNumber].ProfileDepth, 300);
    const Blocks b = Build(row);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].Mode, glc::Quads);
    // In the steel colour (yellow: green as red, blue 0.65 of it).
    EXPECT_NEAR(b[0].Colours[0][1] / b[0].Colours[0][0], 1.0, 1e-6);
    EXPECT_NEAR(b[0].Colours[0][2] / b[0].Colours[0][0], 0.65, 1e-5);
    // 300 mm deep under the top storey's level.
    double lo = 0, hi = 0;
    Range(b[0], 1, lo, hi);
    const double level = ViewMembers.StoreyLevels[model::Model.StoreyCount];
    EXPECT_NEAR(hi, level, 1e-4);
    EXPECT_NEAR(hi - lo, 0.3, 1e-4);
    // Along X from the start column's face (plus the cope's move) to the end
    // column's face: no steel inside the columns.
    Range(b[0], 0, lo, hi);
    EXPECT_GE(lo, e.V35 - 1e-4);
    EXPECT_LE(hi, 5.0 - e.V36 + 1e-4);
    EXPECT_GT(hi - lo, 4.0);
}

// A wall put on the demo's steel beam stands between the faces of the
// beam's supports: the support widths of its result record.
TEST_F(DemoSpecialSolids, AWallOnTheSteelBeamStopsAtItsSupportsFaces) {
    const int row = Row([](const model::BeamEntry& e) { return e.ProfileNumber > 0; });
    ASSERT_GT(row, 0);
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::BeamRecord record;
    rt::Get(model::BeamFileNo, row, record);
    const double ts = record.Get(model::BeamRecord::StartSupportInner);
    const double te = record.Get(model::BeamRecord::EndSupportInner);
    ASSERT_GT(ts, 0);
    ASSERT_GT(te, 0);
    auto& e = model::Model.BeamTable[row];
    e.V17 = 20;   // a 20 cm wall,
    e.V18 = 280;  // 2.80 m high
    Scene.View3DOptions |= OptBrickDrawing;
    ScopedGlRecorder rec;
    std::int32_t list = 10;
    BuildBeamWallList(list, row);
    const Blocks b = rec.Recorder.Blocks();
    ASSERT_FALSE(b.empty());
    double lo = 0, hi = 0;
    Range(b[0], 0, lo, hi);  // the beam runs along X
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), x2 = common::AxisCrossX(e.LineAxis, e.EndAxis);
    EXPECT_NEAR(lo, std::min(x1, x2) + ts, 1e-3);
    EXPECT_NEAR(hi, std::max(x1, x2) - te, 1e-3);
}

TEST_F(DemoSpecialSolids, TheMasonryPanelHasItsJacketsAndTieBand) {
    const int row = Row([](const model::BeamEntry& e) { return e.V25 != 0; });
    ASSERT_GT(row, 0);
    const BeamSolidGeometry g = BeamGeometry(row);
    EXPECT_EQ(g.JacketSum, 8);                 // 3 + 5 cm on 20 cm of brick
    EXPECT_NEAR(g.HalfA + g.HalfB, 0.28, 1e-9);
    EXPECT_NEAR(g.TieBand, 0.2, 1e-9);
    const Blocks b = Build(row);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].Vertices.size(), 40u);     // top, bottom, 2 sides, 2 caps, 4 tie strips
    const GlColour tie = Scene.GlColourTable[GlBrickTie];
    EXPECT_NEAR(b[0].Colours[0][0], tie.Red, 1e-6);  // the top in the tie colour
    // The panel spans its storey.
    double lo = 0, hi = 0;
    Range(b[0], 1, lo, hi);
    const int storey = model::Model.BeamTable[row].Number / model::Model.BeamDivisor;
    EXPECT_NEAR(hi, ViewMembers.StoreyLevels[storey], 1e-4);
    EXPECT_NEAR(lo, ViewMembers.StoreyLevels[storey - 1], 1e-4);
}

TEST_F(DemoSpecialSolids, AWindowInTheMasonryPanelKeepsTheJacketsAndTheTieColourOnTheLastPiece) {
    const int row = Row([](const model::BeamEntry& e) { return e.V25 != 0; });
    ASSERT_GT(row, 0);
    int k = 1;
    while (model::Model.OpeningTable[k].V1 > 0) ++k;
    auto& o = model::Model.OpeningTable[k];
    o.V1 = static_cast<std::int16_t>(row);
    o.V2 = 2;
    o.V3 = 100, o.V4 = 100, o.V5 = 90, o.V6 = 120;  // a window 1 m from the start
    const Blocks b = Build(row);
    ASSERT_FALSE(b.empty());
    // Quads of the colour `pick` accepts; `flat` keeps only those with an
    // area in plan (tops, not the walls' faces and strips).
    auto quads = [&](auto pick, bool flat = false) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < b[0].Vertices.size(); i += 4) {
            const auto &p = b[0].Vertices[i], &q = b[0].Vertices[i + 1], &r = b[0].Vertices[i + 2];
            const double area = (q[0] - p[0]) * (r[2] - p[2]) - (q[2] - p[2]) * (r[0] - p[0]);
            if (pick(b[0].Colours[i]) && (!flat || std::abs(area) > 1e-6)) ++n;
        }
        return n;
    };
    // Both sides jacketed: the sides of the solid pieces and of the
    // window's two bands in the jacket colour.
    EXPECT_EQ(quads([](const auto& c) { return std::abs(c[1] / c[0] - 1.0 / 0.9) < 1e-5 && std::abs(c[2] / c[0] - 1.0) < 1e-5; }),
              8u);
    // Of the pieces' tops only the last one's in the tie colour at 0.6.
    const GlColour tie = Scene.GlColourTable[GlBrickTie];
    EXPECT_EQ(quads(
                  [&](const auto& c) {
                      return std::abs(c[0] - 0.6 * tie.Red) < 1e-5 && std::abs(c[1] - 0.6 * tie.Green) < 1e-5 &&
                             std::abs(c[2] - 0.6 * tie.Blue) < 1e-5;
                  },
                  true),
              1u);
}

TEST_F(DemoSpecialSolids, TheIsolatedPanelStandsOnItsIsolatorLayer) {
    const int row = Row([](const model::BeamEntry& e) { return e.V47 != 0; });
    ASSERT_GT(row, 0);
    const BeamSolidGeometry g = BeamGeometry(row);
    EXPECT_EQ(g.IsolatorKind, 1);
    EXPECT_EQ(g.IsolatorType, 1);
    const Blocks b = Build(row);
    ASSERT_EQ(b.size(), 4u);  // the part above the gap, the part below it, the ring, the plates
    const int storey = model::Model.BeamTable[row].Number / model::Model.BeamDivisor;
    const double foot = ViewMembers.StoreyLevels[storey - 1];
    EXPECT_NEAR(b[2].Vertices[0][1], foot + 0.3, 1e-4);  // the ring from the gap top
    EXPECT_NEAR(b[2].Vertices[1][1], foot, 1e-4);        // down to the foot
    ASSERT_EQ(b[3].Vertices.size(), 24u);                // six plates
    const GlColour iso = Scene.GlColourTable[GlIsolator];
    EXPECT_NEAR(b[3].Colours[0][0], iso.Red + 0.3, 1e-5);
}

}  // namespace
