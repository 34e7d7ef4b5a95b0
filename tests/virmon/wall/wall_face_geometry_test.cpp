// Wall legs of polygon sections: the 300 x 25 leg and its fall-back, the
// thickness limit of 50, the L, T and U of the demo, the fall-back leg in a
// slot of its own, oversized outlines, and the column run's pass over the
// demo's polygon walls.

#include "virmon/wall/wall_face_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "support/demo_project.h"
#include "virmon/design/column_run.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;
using LF = model::VerticalMemberRecord;
using Pts = std::vector<std::array<double, 2>>;

void Outline(const Pts& pts) {
    auto& w = common::WorkPolygon;
    w = common::WorkPolygonState{};
    w.WorkPolygonCount = static_cast<std::int32_t>(pts.size()) + 1;
    for (std::size_t i = 0; i <= pts.size(); ++i) {
        w.WorkPolygonX[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][0]);
        w.WorkPolygonY[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][1]);
    }
}

// The demo's L, T and U walls (cm about their nodes, clockwise with y up,
// as tools/demo/demo_polygon_shapes.cpp lists them).
const Pts Shapes[3] = {
    {{0, 0}, {0, -150}, {-25, -150}, {-25, -25}, {-200, -25}, {-200, 0}},
    {{-120, 0}, {-120, 25}, {120, 25}, {120, 0}, {12.5, 0}, {12.5, -175}, {-12.5, -175}, {-12.5, 0}},
    {{0, 0}, {0, -150}, {-25, -150}, {-25, -25}, {-225, -25}, {-225, -150}, {-250, -150}, {-250, 0}},
};

// A rectangle b along x by h along y, listed clockwise.
Pts Rectangle(double b, double h) { return {{0, 0}, {0, h}, {b, h}, {b, 0}}; }

class WallFaceGeometryTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Paths = model::ProjectPaths{};
        model::ClearStartupLog();
        WallFaceLegs = WallFaceGeometryState{};
        ColumnRun.Ties.Cover = 3;
    }
    struct Legs {
        int t1, l1, t2, l2;
    };
    static Legs Governing(const Pts& pts, int mode, int sizeX = 0, int sizeY = 0) {
        Outline(pts);
        model::Model.ColumnTable[5].SizeX = static_cast<std::int16_t>(sizeX);
        model::Model.ColumnTable[5].SizeY = static_cast<std::int16_t>(sizeY);
        VM r;
        EXPECT_TRUE(WallFaceGeometry(5, mode, r));
        return {r.Get(VM::PolygonDepthX), r.Get(VM::PolygonWidthX), r.Get(VM::PolygonWidthY), r.Get(VM::PolygonDepthY)};
    }
};

TEST_F(WallFaceGeometryTest, GoverningLegsOfRectanglesAndTheThicknessLimit) {
    struct Case {
        const char* name;
        double b, h;
        int mode;
        Legs expected;
    };
    const Case cases[] = {
        // One leg along x; the y direction takes it turned.
        {"300 x 25 along x", 300, 25, 0, {25, 300, 300, 25}},
        {"25 x 300 along y", 25, 300, 0, {300, 25, 25, 300}},
        {"mode 2 reads as mode 0", 300, 25, 2, {25, 300, 300, 25}},
        {"49.4 thick forms a leg of 49", 300, 49.4, 0, {49, 300, 300, 49}},
        // No leg: the section's sizes (column table: 300 by 50).
        {"50 thick forms none", 300, 50, 0, {50, 300, 300, 50}},
        {"49.6 rounds to 50 and forms none", 300, 49.6, 0, {50, 300, 300, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Legs g = Governing(Rectangle(c.b, c.h), c.mode, 300, 50);
        EXPECT_EQ(g.t1, c.expected.t1);
        EXPECT_EQ(g.l1, c.expected.l1);
        EXPECT_EQ(g.t2, c.expected.t2);
        EXPECT_EQ(g.l2, c.expected.l2);
    }
    // The core of the 300 x 25 wall lies 1.5 cm inside its faces (cover 3).
    Outline(Rectangle(300, 25));
    VM r;
    ASSERT_TRUE(WallFaceGeometry(5, 0, r));
    EXPECT_EQ(r.Get(VM::PolygonCoreRatio), rt::CInt(297.0 * 22 * 10000 / (300 * 25)));
}

TEST_F(WallFaceGeometryTest, LegSumsAndGoverningLegsOfTheDemoShapes) {
    struct Case {
        float sumX, sumY;
        Legs governing;
    };
    // L: 200 along x and 150 along y; T: the 240 flange and the 200 web
    // (its 175 below the flange and the flange's depth); U: the 250 web and
    // two 150 flanges; all 25 thick.
    const Case cases[] = {{200 * 25, 150 * 25, {25, 200, 25, 150}},
                          {240 * 25, 200 * 25, {25, 240, 25, 200}},
                          {250 * 25, 2 * 150 * 25, {25, 250, 25, 150}}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        Outline(Shapes[s]);
        VM r;
        ASSERT_TRUE(WallFaceGeometry(5, 1, r));
        EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaX), cases[s].sumX);
        EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaY), cases[s].sumY);
        // Mode 1 writes nothing else.
        EXPECT_EQ(r.Get(VM::PolygonDepthX), 0);
        const Legs g = Governing(Shapes[s], 0);
        EXPECT_EQ(g.t1, cases[s].governing.t1);
        EXPECT_EQ(g.l1, cases[s].governing.l1);
        EXPECT_EQ(g.t2, cases[s].governing.t2);
        EXPECT_EQ(g.l2, cases[s].governing.l2);
    }
}

TEST_F(WallFaceGeometryTest, FallBackLegNeverReplacesTheOtherDirectionsLeg) {
    // A U whose 60 cm web forms no leg: two flanges along y, 150 and 200
    // long; the second governs y. The x direction takes the first flange
    // turned; y keeps the 200 flange.
    const Pts u = {{0, 0}, {0, 150}, {25, 150}, {25, 60}, {225, 60}, {225, 200}, {250, 200}, {250, 0}};
    const Legs g = Governing(u, 0);
    EXPECT_EQ(g.t1, 150);
    EXPECT_EQ(g.l1, 25);
    EXPECT_EQ(g.t2, 25);
    EXPECT_EQ(g.l2, 200);
    ASSERT_EQ(WallFaceLegs.Legs.size(), 2u);
}

TEST_F(WallFaceGeometryTest, OversizedOutlineLeavesTheRecordWithALogLine) {
    Pts many;
    for (int k = 0; k < 101; ++k) many.push_back({static_cast<double>(k), k % 2 == 0 ? 0.0 : 1.0});
    Outline(many);
    VM r;
    r.Set(VM::PolygonCoreRatio, std::int16_t{1234});
    EXPECT_FALSE(WallFaceGeometry(5, 0, r));
    EXPECT_EQ(r.Get(VM::PolygonCoreRatio), 1234);
    ASSERT_EQ(model::PendingStartupLog().size(), 1u);
    EXPECT_NE(model::PendingStartupLog()[0].find("COLUMN 5"), std::string::npos);
}


// A 300 x 25 strip along x whose two long faces are both split at x = 150:
// faces 2 and 6 (the left halves) and faces 3 and 5 (the right halves) make
// two pairs 25 apart. Both centre lines run at y = 12.5 and cross the end
// faces at (0, 12.5) and (300, 12.5), so the second pair's leg has the same
// ends as the first's (summed distance 0 < 10) and is counted once: one leg
// 25 thick and 300 long, sum 300·25 = 7500 along x; the 300 apart ends form
// none.
TEST_F(WallFaceGeometryTest, ALegFoundTwiceIsCountedOnce) {
    Outline({{0, 0}, {0, 25}, {150, 25}, {300, 25}, {300, 0}, {150, 0}});
    VM r;
    ASSERT_TRUE(WallFaceGeometry(5, 1, r));
    EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaX), 7500);
    EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaY), 0);
    ASSERT_EQ(WallFaceLegs.Legs.size(), 1u);
    EXPECT_EQ(WallFaceLegs.Legs[0].Length, 300);
}

// A C with a lip: a 300 high spine x 0..25, arms 200 long at y 0..25 and
// 275..300, and a lip x 175..200 hanging from the top arm down to y = 150;
// listed clockwise from (200, 25) so that the bottom arm's faces come first.
// The lip's centre line x = 187.5 crosses four edges, at y = 0 (face 2),
// 300 (face 4), 150 (the lip's end, face 6) and 25 (face 10). Sorted along
// the lip's face direction (0, -1) they project to -300, -150, -25, 0; the
// lip face's midpoint (200, 225) projects to -225, enclosed by the first
// pair: span 300 - 150 = 150, the lip's length (its faces 150 and 125 long).
// The legs: bottom arm 200 and top arm 200 along x (sum 2·200·25 = 10000),
// spine 300 and lip 150 along y (sum (300 + 150)·25 = 11250); the governing
// legs 25 x 200 along x and 25 x 300 along y.
TEST_F(WallFaceGeometryTest, ACentreLineCrossingFourEdgesTakesThePairAboutItsFace) {
    const Pts c = {{200, 25}, {200, 0}, {0, 0}, {0, 300}, {200, 300}, {200, 150}, {175, 150}, {175, 275}, {25, 275}, {25, 25}};
    Outline(c);
    VM r;
    ASSERT_TRUE(WallFaceGeometry(5, 1, r));
    EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaX), 10000);
    EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaY), 11250);
    ASSERT_EQ(WallFaceLegs.Legs.size(), 4u);
    EXPECT_EQ(WallFaceLegs.Legs[3].Length, 150);
    const Legs g = Governing(c, 0);
    EXPECT_EQ(g.t1, 25);
    EXPECT_EQ(g.l1, 200);
    EXPECT_EQ(g.t2, 25);
    EXPECT_EQ(g.l2, 300);
}

// The column run's first pass over the demo's polygon walls, read from its
// project text and ".COL": each wall's leg sums written back, the core ratio
// cleared.
TEST(WallFaceGeometryDemoTest, ColumnRunPassWritesTheLegSums) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "2", "--polygon-shapes"}));
    rt::Files.CloseAll();
    model::ResultFiles = model::ResultFileState{};
    ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
    ASSERT_EQ(model::Model.PolygonColumnCount, 3);
    const std::int32_t first = model::Model.ColumnCount + 1;
    VM before;
    rt::Get(model::ColumnFileNo, first - 1, before);
    PreparePolygonWallLegs();
    const float sums[3][2] = {{200 * 25, 150 * 25}, {240 * 25, 200 * 25}, {250 * 25, 2 * 150 * 25}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        VM r;
        rt::Get(model::ColumnFileNo, first + s, r);
        EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaX), sums[s][0]);
        EXPECT_FLOAT_EQ(r.Get(LF::PolygonLegAreaY), sums[s][1]);
        EXPECT_EQ(r.Get(VM::PolygonCoreRatio), 0);
    }
    // A plain column is not touched.
    VM after;
    rt::Get(model::ColumnFileNo, first - 1, after);
    EXPECT_EQ(std::memcmp(after.data(), before.data(), VM::Size), 0);
    rt::Files.CloseAll();
}

// With the polygon confinement rules switched on (bit 16 of the engineer's
// confinement shape mask in the settings store) the column run's pass
// writes the core ratio and the governing legs of the demo's L-shaped
// polygon column (a column, not a wall): legs 60 long and 30 thick along x
// and along y (the faces 30 apart; the outer faces 60 apart form none);
// gross area 60·30 + 30·30 = 2700. The outline (15, 15), (-45, 15),
// (-45, -15), ... runs counter-clockwise, so the core outline lies d0 =
// cover - 1.5 outside every face: the L (30 + 2 d0)(60 + 2 d0) + (30 + 2 d0)·30,
// ratio core·10000 / 2700 (33·93 = 3069, 11367 with a cover of 3). Without
// the bit the pass writes the leg sums only.
TEST(WallFaceGeometryDemoTest, ThePolygonConfinementBitWritesTheGoverningLegs) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "2", "--polygon-columns"}));
    const auto pass = [&](const char* mask) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnConfinementShapeMask", mask);
        model::LoadNamedSettingsFromStore();
        rt::Files.CloseAll();
        model::ResultFiles = model::ResultFileState{};
        EXPECT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        LoadColumnDesignValues();
        // The L's record as a column's: no wall direction.
        VM r;
        rt::Get(model::ColumnFileNo, model::Model.ColumnCount + 1, r);
        r.Set(VM::WallDirection, std::int16_t{0});
        rt::Put(model::ColumnFileNo, model::Model.ColumnCount + 1, r);
        PreparePolygonWallLegs();
        rt::Get(model::ColumnFileNo, model::Model.ColumnCount + 1, r);
        return r;
    };
    ASSERT_EQ(model::Model.PolygonColumnCount, 1);
    const VM off = pass("0");
    EXPECT_EQ(off.Get(VM::PolygonDepthX), 0);
    EXPECT_FLOAT_EQ(off.Get(LF::PolygonLegAreaX), 60 * 30);
    const VM on = pass("16");
    const double d0 = ColumnRun.Ties.Cover - 1.5;
    EXPECT_EQ(on.Get(VM::PolygonDepthX), 30);
    EXPECT_EQ(on.Get(VM::PolygonWidthX), 60);
    EXPECT_EQ(on.Get(VM::PolygonWidthY), 30);
    EXPECT_EQ(on.Get(VM::PolygonDepthY), 60);
    const double core = (30 + 2 * d0) * (60 + 2 * d0) + (30 + 2 * d0) * 30;
    EXPECT_EQ(on.Get(VM::PolygonCoreRatio), static_cast<int>(std::lround(core * 10000 / 2700)));
    rt::Files.CloseAll();
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

}  // namespace
}  // namespace virmon
