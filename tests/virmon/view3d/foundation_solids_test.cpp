// Continuous footings, tie beams, single footings and mats in the 3D view:
// where their faces lie, their pick spheres, colours and DXF faces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"
#include "model/geometry/column_outline.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "support/temp_folder.h"
#include "tests/virmon/view3d/ezdxf_report.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/footing_solids.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/mat_corner_levels.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/solid_faces.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

namespace {

using namespace virmon;
using model::Model;

struct Extent {
    double xMin = 1e9, xMax = -1e9, levelMin = 1e9, levelMax = -1e9, yMin = 1e9, yMax = -1e9;
};

// Extent of every vertex recorded (x, level, y as sent).
Extent ExtentOf(const RecordingGlCalls& rec, std::uint32_t mode = glc::Quads) {
    Extent e;
    for (const auto& b : rec.Blocks()) {
        if (b.Mode != mode) continue;
        for (const auto& v : b.Vertices) {
            e.xMin = std::min(e.xMin, v[0]);
            e.xMax = std::max(e.xMax, v[0]);
            e.levelMin = std::min(e.levelMin, v[1]);
            e.levelMax = std::max(e.levelMax, v[1]);
            e.yMin = std::min(e.yMin, v[2]);
            e.yMax = std::max(e.yMax, v[2]);
        }
    }
    return e;
}

std::size_t QuadCount(const RecordingGlCalls& rec) {
    std::size_t n = 0;
    for (const auto& b : rec.Blocks())
        if (b.Mode == glc::Quads) n += b.Vertices.size() / 4;
    return n;
}

class FoundationSolidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        Scene = Scene3DState{};
        View3D = View3DState{};
        FoundationView = FoundationViewState{};
        MatCorners = MatCornerLevelTable{};
        SetDefaultGlColours();
        common::Axes = decltype(common::Axes){};
        // X axes x = 0, 6, 10; Y axes y = 0, 6, 5, 8.
        const float xs[] = {0, 6, 10}, ys[] = {0, 6, 5, 8};
        for (int i = 0; i < 3; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = xs[i];
        for (int i = 0; i < 4; ++i) common::Axes.YAxisTable[i + 1].Coefficient2 = ys[i];
    }
    // Counts the 3DFACE entities and their layers that `build` writes.
    std::string DxfOf(const std::function<void()>& build) {
        testing_support::TempFolder folder;
        const std::string path = folder.File("F.DXF");
        EXPECT_TRUE(AUTOCAD(path));
        Scene.DxfExportOn = 1;
        build();
        EXPECT_TRUE(EndDxfExport());
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
};

// The parts of a width on the lower and upper side of a member's axis for an
// eccentricity e (mm): the axis lies e / 10 cm inside the upper face for
// e > 0, inside the lower face for e < 0, in the middle for 0.
TEST_F(FoundationSolidsTest, WidthSplitPutsTheAxisInsideTheNamedFace) {
    struct Case {
        double width, ecc, lower, upper;
    } cases[] = {{60, 150, 45, 15}, {60, -150, 15, 45}, {60, 0, 30, 30}, {30, -100, 10, 20}};
    for (const Case& c : cases) {
        double l = 0, u = 0;
        model::SplitFaces(c.ecc, c.width, l, u);
        EXPECT_DOUBLE_EQ(l, c.lower) << c.ecc;
        EXPECT_DOUBLE_EQ(u, c.upper) << c.ecc;
    }
}

TEST_F(FoundationSolidsTest, AnEmptyTableMakesNoListButResetsTheExcavation) {
    FoundationView.ExcavationLevel = -4;
    ScopedGlRecorder rec;
    std::int32_t counter = 7;
    BuildContinuousFootingList(counter, 0);
    EXPECT_EQ(counter, 7);
    EXPECT_TRUE(rec.Recorder.Named("NewList").empty());
    EXPECT_EQ(FoundationView.ExcavationLevel, 0);
}

// A footing on the X axis x = 0 from y = 0 to y = 6.
model::ContinuousFootingEntry& Strip(std::int16_t startAxis, std::int16_t endAxis) {
    model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[1];
    f.V2 = 80;    // depth
    f.V3 = 40;    // beam width
    f.V4 = 120;   // flange width
    f.V5 = 1001;
    f.V6 = startAxis;
    f.V7 = endAxis;
    f.V8 = 50;
    f.V9 = 30;
    f.V11 = -1.5f;
    return f;
}

TEST_F(FoundationSolidsTest, AStripReachesItsExtensionsAndIsPickedByItsSpan) {
    Strip(2001, 2002);
    ScopedGlRecorder rec;
    std::int32_t counter = 1;
    BuildContinuousFootingList(counter, 0);
    ASSERT_EQ(counter, 2);
    const Extent e = ExtentOf(rec.Recorder);
    EXPECT_NEAR(e.yMin, -0.5, 1e-5);
    EXPECT_NEAR(e.yMax, 6.3, 1e-5);
    EXPECT_NEAR(e.xMin, -0.6, 1e-5);  // the centred flange
    EXPECT_NEAR(e.xMax, 0.6, 1e-5);
    EXPECT_NEAR(e.levelMin, -1.5, 1e-6);
    EXPECT_NEAR(e.levelMax, -0.7, 1e-6);
    const ListRecord r = ListRecordOf(2);
    EXPECT_EQ(r.Kind, PickKind::ContinuousFooting);
    EXPECT_EQ(r.Row, 1);
    EXPECT_NEAR(r.Radius, 3.8, 1e-5);
    EXPECT_NEAR(r.CentreZ, 3, 1e-6);
    EXPECT_NEAR(FoundationView.ExcavationLevel, -1.5, 1e-6);
    EXPECT_EQ(QuadCount(rec.Recorder), 12u);
}

// A strip is marked (and drawn in the warning colour) by its section result
// (the second check value), not by its status bits (the first, whose bit 4 only says the
// strip lies too shallow).
TEST_F(FoundationSolidsTest, AStripIsMarkedByItsSectionResultNotByItsStatusBits) {
    Strip(2001, 2002);
    View3D.InsufficientMode = true;
    struct Case {
        std::int16_t status, section;
        bool marked;
    };
    for (const Case c : {Case{0, 1, true}, Case{4, 0, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.status) + " " + std::to_string(c.section));
        Model.ContinuousFootingTable[1].V15 = c.status;
        Model.ContinuousFootingTable[1].V16 = c.section;
        ListAt(2) = ListRecord{};
        ScopedGlRecorder rec;
        std::int32_t counter = 1;
        BuildContinuousFootingList(counter, 0);
        EXPECT_EQ(ListRecordOf(2).Insufficient, c.marked);
    }
    View3D.InsufficientMode = false;
}

TEST_F(FoundationSolidsTest, AStripNamedFromItsFarEndStillRunsBetweenItsCrossings) {
    Strip(2002, 2001);  // start at y = 6, end at y = 0
    ScopedGlRecorder rec;
    std::int32_t counter = 1;
    BuildContinuousFootingList(counter, 0);
    const Extent e = ExtentOf(rec.Recorder);
    EXPECT_NEAR(e.yMax, 6.5, 1e-5);
    EXPECT_NEAR(e.yMin, -0.3, 1e-5);
}

TEST_F(FoundationSolidsTest, FlangeAlignmentAndThePeripheralBeam) {
    model::ContinuousFootingEntry& f = Strip(2001, 2002);
    f.V1 = 1;  // flush with the beam's upper face
    f.V8 = f.V9 = 0;
    f.V12 = 25;
    f.V13 = 0;  // no height: no peripheral beam
    {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildContinuousFootingList(counter, 0);
        const Extent e = ExtentOf(rec.Recorder);
        EXPECT_NEAR(e.xMin, -1.0, 1e-5);  // 100 cm on the lower side
        EXPECT_NEAR(e.xMax, 0.2, 1e-5);
        EXPECT_EQ(QuadCount(rec.Recorder), 12u);
    }
    f.V13 = 30;
    const std::string dxf = DxfOf([] {
        std::int32_t counter = 0;
        BuildContinuousFootingList(counter, 0);
    });
    EXPECT_EQ(Count(dxf, "3DFACE"), 17);
    EXPECT_EQ(Count(dxf, "\r\nFND-BEAM\r\n"), 17 + 1);  // the faces and the layer table
}

TEST_F(FoundationSolidsTest, TranslucentStoreyOneKeepsThePeripheralBeamsOwnColour) {
    model::ContinuousFootingEntry& f = Strip(2001, 2002);
    f.V12 = 25;
    f.V13 = 30;
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    Model.CurrentStorey = 1;
    Scene.HighlightBuild = 1;
    ScopedGlRecorder rec;
    std::int32_t id = 5;
    BuildContinuousFootingList(id, 1);
    EXPECT_EQ(id, 5);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(blocks[0].Colours[4][0], 0.4 * 0.55, 1e-6);  // flange bottom
    EXPECT_NEAR(blocks[0].Colours[blocks[0].Colours.size() - 20][1], 0.65, 1e-6);  // rim top in the highlight
    EXPECT_EQ(rec.Recorder.Named("CullFace").at(0).Ints[0], glc::Front);
}

TEST_F(FoundationSolidsTest, ATieBeamIsABoxBetweenItsCrossings) {
    model::TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = 30;
    t.V2 = 50;
    t.V3 = 1001;
    t.V4 = 2001;
    t.V5 = 2003;  // 5 m
    t.V7 = -0.8f;
    ScopedGlRecorder rec;
    std::int32_t counter = 3;
    BuildTieBeamList(counter, 0);
    ASSERT_EQ(counter, 4);
    const Extent e = ExtentOf(rec.Recorder);
    EXPECT_NEAR(e.xMax - e.xMin, 0.3, 1e-6);
    EXPECT_NEAR(e.yMax - e.yMin, 5.0, 1e-6);
    EXPECT_NEAR(e.levelMax - e.levelMin, 0.5, 1e-6);
    EXPECT_NEAR(ListRecordOf(4).Radius, 3.0, 1e-6);
    EXPECT_EQ(ListRecordOf(4).Kind, PickKind::TieBeam);
    // Unscaled top, sides from 0.6.
    const auto blocks = rec.Recorder.Blocks();
    const GlColour c = Scene.GlColourTable[GlTieBeam];
    EXPECT_NEAR(blocks[0].Colours[0][1], c.Green, 1e-6);

    Scene.HighlightBuild = 1;
    ScopedGlRecorder again;
    BuildTieBeamList(counter, 1);
    EXPECT_NEAR(again.Recorder.Blocks()[0].Colours[0][2], 1.0, 1e-6);
    EXPECT_NEAR(again.Recorder.Blocks()[0].Colours[0][1], 0.65, 1e-6);
}

// A tie beam in the translucent first-storey look: (0.55, 0.55, 0.5) also
// when it is rebuilt highlighted, its top unscaled, front faces culled and
// blending on until the list ends.
TEST_F(FoundationSolidsTest, ATranslucentTieBeamTakesTheGreyOverItsHighlight) {
    model::TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = 30;
    t.V2 = 50;
    t.V3 = 1001;
    t.V4 = 2001;
    t.V5 = 2003;
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    Model.CurrentStorey = 1;
    Scene.HighlightBuild = 1;
    ScopedGlRecorder rec;
    std::int32_t id = 5;
    BuildTieBeamList(id, 1);
    EXPECT_EQ(id, 5);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(blocks[0].Colours[0][0], 0.55, 1e-6);  // top
    EXPECT_NEAR(blocks[0].Colours[0][2], 0.5, 1e-6);
    EXPECT_NEAR(blocks[0].Colours[4][1], 0.4 * 0.55, 1e-6);  // bottom
    EXPECT_EQ(rec.Recorder.Named("CullFace").at(0).Ints[0], glc::Front);
    EXPECT_EQ(rec.Recorder.Named("Disable").size(), 2u);
}

// Signed plan area of the first quad sent (its vertices as x, level, y).
double TopQuadPlanArea(const RecordingGlCalls& rec) {
    const auto v = rec.Blocks().at(0).Vertices;
    double a = 0;
    for (int k = 0; k < 4; ++k) a += v[k][0] * v[(k + 1) % 4][2] - v[(k + 1) % 4][0] * v[k][2];
    return a / 2;
}

// A tie beam whose end crossing lies behind its start is the same box turned
// half round, not mirrored: its corners keep the forward winding (the
// translucent look culls its front faces like every other member's), and
// the 10 cm lower part of a 30 cm beam with offset -100 stays on the side of
// smaller x (first family) or smaller y (second family).
// Forward first family, th = 0: corners (-0.1, 0) (0.2, 0) (0.2, 5) (-0.1, 5),
// area +0.3 * 5 = +1.5; second family on y = 0 from x 0 to 6: corners
// (0, -0.1) (6, -0.1) (6, 0.2) (0, 0.2), area +0.3 * 6 = +1.8.
TEST_F(FoundationSolidsTest, AReversedTieBeamKeepsTheForwardWinding) {
    struct Case {
        std::int16_t axis, start, end;
        double area, acrossMin, acrossMax;  // across: x for the first family, y for the second
    } cases[] = {{1001, 2001, 2003, 1.5, -0.1, 0.2},
                 {1001, 2003, 2001, 1.5, -0.1, 0.2},
                 {2001, 1001, 1002, 1.8, -0.1, 0.2},
                 {2001, 1002, 1001, 1.8, -0.1, 0.2}};
    for (const Case& c : cases) {
        Model.TieBeamTable[1] = model::TieBeamEntry{};
        model::TieBeamEntry& t = Model.TieBeamTable[1];
        t.V1 = 30;
        t.V2 = 50;
        t.V3 = c.axis;
        t.V4 = c.start;
        t.V5 = c.end;
        t.V6 = -100;
        View3D.StoreyLimitedView = 1;
        Scene.OnlySelectedStorey = 1;
        Model.CurrentStorey = 1;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildTieBeamList(counter, 0);
        EXPECT_NEAR(TopQuadPlanArea(rec.Recorder), c.area, 1e-5) << c.axis << " " << c.start << " " << c.end;
        const Extent e = ExtentOf(rec.Recorder);
        EXPECT_NEAR(c.axis <= 2000 ? e.xMin : e.yMin, c.acrossMin, 1e-6) << c.start;
        EXPECT_NEAR(c.axis <= 2000 ? e.xMax : e.yMax, c.acrossMax, 1e-6) << c.start;
        EXPECT_EQ(rec.Recorder.Named("CullFace").at(0).Ints[0], glc::Front);
    }
}

// A mat 10 x 8 m (x 0..10 by the X axes 1 and 3, y 0..8 by the Y axes 1 and 4).
void Mat() {
    model::SlabFoundationEntry& m = Model.SlabFoundationTable[1];
    m.V1 = 60;
    m.V2 = 1001;
    m.V3 = 1003;
    m.V4 = 2001;
    m.V5 = 2004;
    m.V6 = -2.0f;
}

TEST_F(FoundationSolidsTest, APlainMatIsABoxWhosePickSphereEnclosesIt) {
    Mat();
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildMatFoundationList(counter, 0);
    EXPECT_EQ(QuadCount(rec.Recorder), 6u);
    EXPECT_TRUE(rec.Recorder.Named("Begin").size() == 1);  // no step lines
    const ListRecord r = ListRecordOf(1);
    EXPECT_EQ(r.Kind, PickKind::Mat);
    EXPECT_GE(r.Radius, std::hypot(5.0, 4.0));  // half the diagonal at least
    EXPECT_LT(r.Radius, 6.5);
}

TEST_F(FoundationSolidsTest, AStepDownWidensTheEdgeAndAddsStepFacesAndALine) {
    Mat();
    ResolveMatCornerLevels();
    MatCorners.Levels[1][2] = -3.0f;  // edge 3 (corner 3 to 4, x = 10) one metre down
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildMatFoundationList(counter, 0);
    const Extent e = ExtentOf(rec.Recorder);
    EXPECT_NEAR(e.xMax, 10.6, 1e-5);
    EXPECT_NEAR(e.xMin, 0, 1e-5);
    EXPECT_NEAR(e.levelMin, -3.0, 1e-6);
    EXPECT_EQ(QuadCount(rec.Recorder), 9u);
    // Both corners of edge 3 move out: C3 (10, 8) and C4 (10, 0) to x 10.6.
    const auto top = rec.Recorder.Blocks()[0].Vertices;
    EXPECT_NEAR(top[2][0], 10.6, 1e-5);
    EXPECT_NEAR(top[2][2], 8, 1e-5);
    EXPECT_NEAR(top[3][0], 10.6, 1e-5);
    EXPECT_NEAR(top[3][2], 0, 1e-5);
    const Extent line = ExtentOf(rec.Recorder, glc::Lines);
    EXPECT_NEAR(line.levelMin, -3.01, 1e-5);  // full build: at the edge level
    EXPECT_NEAR(line.xMin, 10, 1e-5);         // along the axis edge
    EXPECT_NEAR(line.xMax, 10, 1e-5);

    ScopedGlRecorder rebuild;
    std::int32_t id = 1;
    BuildMatFoundationList(id, 1);
    EXPECT_NEAR(ExtentOf(rebuild.Recorder, glc::Lines).levelMin, -2.01, 1e-5);  // at the bottom level

    const std::string dxf = DxfOf([] {
        std::int32_t c = 0;
        BuildMatFoundationList(c, 0);
    });
    EXPECT_EQ(Count(dxf, "3DFACE"), 9);
}

// Edge 3 (x = 10) above the bottom of the 60 cm mat (bottom -2.0, top -1.4).
// 0.4 above: no widening (0.4 <= 0.6), side 3 spans the mat's own height
// -2.0 .. -1.4, three step faces still follow, and the step line runs along
// the drawn edge x = 10 at the bottom level - 0.01 = -2.01 (the edge level
// is not below the bottom, so a full build keeps the bottom too).
// 0.8 above: C3 and C4 move out to x 10.6, side 3 runs -2.0 .. -1.2 (the
// edge level over the top), and the step line runs at x 10.6 at -2.01.
// Quads: top, bottom, sides 1 and 2, side 3 (vertices 16..19: C3 hi, C3 lo,
// C4 lo, C4 hi), three step faces, side 4.
TEST_F(FoundationSolidsTest, AStepUpRaisesTheSideAndWidensOnlyBeyondTheThickness) {
    struct Case {
        float level;
        double x, hi;
    } cases[] = {{-1.6f, 10.0, -1.4}, {-1.2f, 10.6, -1.2}};
    for (const Case& c : cases) {
        for (const std::int32_t number : {0, 1}) {
            Model.SlabFoundationTable[1] = model::SlabFoundationEntry{};
            Mat();
            ResolveMatCornerLevels();
            MatCorners.Levels[1][2] = c.level;
            ScopedGlRecorder rec;
            std::int32_t counter = number;
            BuildMatFoundationList(counter, number);
            EXPECT_EQ(QuadCount(rec.Recorder), 9u) << c.level;
            const auto v = rec.Recorder.Blocks().at(0).Vertices;
            ASSERT_GE(v.size(), 20u);
            EXPECT_NEAR(v[16][0], c.x, 1e-5) << c.level;
            EXPECT_NEAR(v[16][2], 8, 1e-5) << c.level;
            EXPECT_NEAR(v[16][1], c.hi, 1e-5) << c.level;
            EXPECT_NEAR(v[17][1], -2.0, 1e-5) << c.level;
            EXPECT_NEAR(v[18][0], c.x, 1e-5) << c.level;
            EXPECT_NEAR(v[18][2], 0, 1e-5) << c.level;
            EXPECT_NEAR(v[18][1], -2.0, 1e-5) << c.level;
            EXPECT_NEAR(v[19][1], c.hi, 1e-5) << c.level;
            const Extent e = ExtentOf(rec.Recorder);
            EXPECT_NEAR(e.xMax, c.x, 1e-5) << c.level;
            EXPECT_NEAR(e.levelMax, c.hi, 1e-5) << c.level;
            const Extent line = ExtentOf(rec.Recorder, glc::Lines);
            EXPECT_NEAR(line.levelMin, -2.01, 1e-5) << c.level << " " << number;
            EXPECT_NEAR(line.levelMax, -2.01, 1e-5) << c.level << " " << number;
            EXPECT_NEAR(line.xMin, c.x, 1e-5) << c.level;
            EXPECT_NEAR(line.xMax, c.x, 1e-5) << c.level;
            EXPECT_NEAR(line.yMin, 0, 1e-5) << c.level;
            EXPECT_NEAR(line.yMax, 8, 1e-5) << c.level;
        }
    }
}

// A rebuilt highlighted mat is drawn in (0.5, 0.5, 1.0), a full build keeps
// the mat colour; in the translucent first-storey look it is (0.55, 0.55,
// 0.5) over the highlight and culls its back faces, the only foundation that
// does.
TEST_F(FoundationSolidsTest, AMatsHighlightAndItsTranslucentLookCullingBackFaces) {
    Mat();
    Scene.HighlightBuild = 1;
    {
        ScopedGlRecorder rec;
        std::int32_t id = 1;
        BuildMatFoundationList(id, 1);
        const auto colours = rec.Recorder.Blocks().at(0).Colours;
        EXPECT_NEAR(colours[0][0], 0.5, 1e-6);
        EXPECT_NEAR(colours[0][1], 0.5, 1e-6);
        EXPECT_NEAR(colours[0][2], 1.0, 1e-6);
        EXPECT_NEAR(colours[4][2], 0.4, 1e-6);  // bottom 0.4 C
        EXPECT_TRUE(rec.Recorder.Named("CullFace").empty());
    }
    {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildMatFoundationList(counter, 0);
        const GlColour c = Scene.GlColourTable[GlSlabFnd];
        EXPECT_NEAR(rec.Recorder.Blocks().at(0).Colours[0][2], c.Blue, 1e-6);
    }
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    Model.CurrentStorey = 1;
    {
        ScopedGlRecorder rec;
        std::int32_t id = 1;
        BuildMatFoundationList(id, 1);
        const auto colours = rec.Recorder.Blocks().at(0).Colours;
        EXPECT_NEAR(colours[0][0], 0.55, 1e-6);
        EXPECT_NEAR(colours[0][2], 0.5, 1e-6);
        EXPECT_NEAR(colours[4][1], 0.4 * 0.55, 1e-6);
        ASSERT_EQ(rec.Recorder.Named("CullFace").size(), 1u);
        EXPECT_EQ(rec.Recorder.Named("CullFace").at(0).Ints[0], glc::Back);
        EXPECT_EQ(rec.Recorder.Named("Disable").size(), 2u);
    }
}

TEST_F(FoundationSolidsTest, TwoStepsAtARightCornerMoveItDiagonally) {
    Mat();
    ResolveMatCornerLevels();
    MatCorners.Levels[1][0] = -3.0f;  // edge 1 (x = 0)
    MatCorners.Levels[1][1] = -3.0f;  // edge 2 (y = 8)
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildMatFoundationList(counter, 0);
    const auto top = rec.Recorder.Blocks()[0].Vertices;
    // Corner 2 (0, 8) moves by 0.6 both ways: 0.6 * sqrt 2 along the diagonal.
    EXPECT_NEAR(top[1][0], -0.6, 1e-5);
    EXPECT_NEAR(top[1][2], 8.6, 1e-5);
}

TEST_F(FoundationSolidsTest, ASmallEdgeStepChangesNothing) {
    Mat();
    ResolveMatCornerLevels();
    MatCorners.Levels[1][2] = -2.05f;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildMatFoundationList(counter, 0);
    EXPECT_EQ(QuadCount(rec.Recorder), 6u);
}

}  // namespace

namespace {

class SingleFootingSolidTest : public FoundationSolidsTest {
protected:
    void SetUp() override {
        FoundationSolidsTest::SetUp();
        Model.ColumnDivisor = 100;
        Model.StoreyCount = 1;
        Model.NodeCount = 1;
        Model.NodeTable[1].Kind = 1;
        Model.NodeTable[1].XAxisId = 1001;
        Model.NodeTable[1].YAxisId = 2001;
        model::ColumnEntry& c = Model.ColumnTable[1];
        c.Number = 101;
        c.SizeX = c.SizeY = 40;
        Model.ColumnCount = Model.ColumnTotal = 1;
        model::SingleFootingEntry& f = Model.SingleFootingTable[1];
        f.V1 = 101;
        f.V2 = 200;
        f.V3 = 160;
        f.V6 = 70;
        f.V7 = -1.5f;
    }
};

TEST_F(SingleFootingSolidTest, ACentredFootingAndItsSeatAroundTheColumn) {
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSingleFootingList(counter, 0);
    ASSERT_EQ(counter, 1);
    const Extent e = ExtentOf(rec.Recorder);
    EXPECT_NEAR(e.xMin, -1.0, 1e-5);
    EXPECT_NEAR(e.xMax, 1.0, 1e-5);
    EXPECT_NEAR(e.yMin, -0.8, 1e-5);
    EXPECT_NEAR(e.yMax, 0.8, 1e-5);
    const Extent seat = ExtentOf(rec.Recorder, glc::Lines);
    EXPECT_NEAR(seat.xMax - seat.xMin, 0.5, 1e-5);
    EXPECT_NEAR(seat.yMax - seat.yMin, 0.5, 1e-5);
    EXPECT_NEAR(ListRecordOf(1).Radius, std::hypot(200.0, 160.0) / 200, 1e-5);
    EXPECT_EQ(ListRecordOf(1).Kind, PickKind::SingleFooting);
    EXPECT_NEAR(FoundationView.ExcavationLevel, -1.5, 1e-6);
    EXPECT_EQ(QuadCount(rec.Recorder), 1u + 4 + 1 + 1 + 4);  // no edge height: a plain box
}

TEST_F(SingleFootingSolidTest, AnEdgeHeightBelowTheDepthSlopesTheTop) {
    Model.SingleFootingTable[1].V9 = 30;
    Model.SingleFootingTable[1].V4 = 1;  // flush with the column's positive x face
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSingleFootingList(counter, 0);
    const Extent e = ExtentOf(rec.Recorder);
    EXPECT_NEAR(e.xMin, -1.8, 1e-5);
    EXPECT_NEAR(e.xMax, 0.2, 1e-5);
    EXPECT_EQ(QuadCount(rec.Recorder), 1u + 4 + 1 + 1 + 4 + 4);
    // The body's sides stop at the edge height.
    const auto blocks = rec.Recorder.Blocks();
    const auto& body = blocks.back().Vertices;
    EXPECT_NEAR(body[8][1], -1.2, 1e-5);
}

TEST_F(SingleFootingSolidTest, TheSeatTopIsTheLevelTheLayoutRecordsForTheNode) {
    // Seat top = the node's base level the footing layout records: the footing
    // top to whole millimetres, halves to even. A depth of 0 is not given and
    // counts as 20 cm. Base 0.0625 m: 62.5 + 200 = 262.5 mm -> 262 mm, so
    // 0.262 (not 0.263); base 0.1875 m: 387.5 -> 388. A steel column
    // (position kind 0, a profile): its foot level, the top + 0.3 m: base
    // -0.2 m -> -0.2 + 0.2 + 0.3 = 0.3 m; a top below -0.3 m (base -0.6 m,
    // top -0.4 m) puts the foot at 0.
    struct Case {
        float base;
        std::int16_t depth, kind, profile;
        double seat;
    };
    for (const Case c : {Case{0.0625f, 0, 1, 0, 0.262}, Case{0.1875f, 0, 1, 0, 0.388},
                         Case{-0.2f, 0, 0, 3, 0.3}, Case{-0.6f, 0, 0, 3, 0.0}}) {
        Model.SingleFootingTable[1].V7 = c.base;
        Model.SingleFootingTable[1].V6 = c.depth;
        Model.NodeTable[1].Kind = c.kind;
        Model.ColumnTable[1].ProfileNumber = c.profile;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSingleFootingList(counter, 0);
        ASSERT_EQ(counter, 1);
        // The first block is the seat's top face, all four corners at the seat top.
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_FALSE(blocks.empty());
        ASSERT_EQ(blocks.front().Mode, glc::Quads);
        for (const auto& v : blocks.front().Vertices) EXPECT_NEAR(v[1], c.seat, 1e-6) << c.base;
        // Drawing records nothing in the model.
        EXPECT_EQ(Model.NodeTable[1].V6, 0.0f);
        EXPECT_EQ(Model.ColumnTable[1].V23, 0.0f);
    }
}

TEST_F(SingleFootingSolidTest, AFootingOfNoSizeUnderAPolygonColumnTakesThePolygonsSize) {
    // A 30 x 50 polygon column (outline 101) under a footing of size 0 x 0:
    // the layout gives the footing the polygon's size, 30 x 50, so the body
    // spans x -0.15..0.15 at its bottom, and the pick sphere's radius is
    // hypot(30, 50) / 200 = 0.29155 m; the footing entry keeps its 0 x 0.
    common::PolygonSections = common::PolygonSectionState{};
    Model.NodeTable[1].Kind = 3;
    Model.PolygonColumnTable[1].Number = 101;
    Model.PolygonColumnTable[1].OutlineTag = 101;
    const float px[] = {-15, 15, 15, -15}, py[] = {-25, -25, 25, 25};
    for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {px[i], py[i], 101};
    Model.SingleFootingTable[1].V2 = Model.SingleFootingTable[1].V3 = 0;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildSingleFootingList(counter, 0);
    ASSERT_EQ(counter, 1);
    EXPECT_NEAR(ListRecordOf(1).Radius, std::hypot(30.0, 50.0) / 200, 1e-6);
    double xMin = 1e9, xMax = -1e9;
    for (const auto& b : rec.Recorder.Blocks())
        for (const auto& v : b.Vertices)
            if (std::fabs(v[1] - (-1.5)) < 1e-6) xMin = std::min(xMin, v[0]), xMax = std::max(xMax, v[0]);
    EXPECT_NEAR(xMin, -0.15, 1e-5);
    EXPECT_NEAR(xMax, 0.15, 1e-5);
    EXPECT_EQ(Model.SingleFootingTable[1].V2, 0);
    EXPECT_EQ(Model.SingleFootingTable[1].V3, 0);
    common::PolygonSections = common::PolygonSectionState{};
}

// The footing's colour: slot 6 as a rule; (1.0, 0.65, 0.5) when it failed
// its check while the insufficient members are shown (its list marked in a
// full build only) and when a picked footing is rebuilt highlighted; the
// translucent first-storey look (0.55, 0.55, 0.5) replaces both, culling
// front faces. The seat top, the first face, is drawn in the colour itself.
TEST_F(SingleFootingSolidTest, InsufficientHighlightAndTranslucentColours) {
    struct Case {
        const char* what;
        bool insufficientView, failed, highlight, translucent;
        std::int32_t number;
        GlColour colour;
        bool marked;
    };
    const GlColour slot = Scene.GlColourTable[GlFooting];
    const GlColour warn{1.0f, 0.65f, 0.5f}, grey{0.55f, 0.55f, 0.5f};
    for (const Case c : {Case{"plain", false, true, false, false, 0, slot, false},
                         Case{"failed, full build", true, true, false, false, 0, warn, true},
                         Case{"failed, rebuilt", true, true, false, false, 1, warn, false},
                         Case{"highlighted", false, false, true, false, 1, warn, false},
                         Case{"highlighted in a full build", false, false, true, false, 0, slot, false},
                         Case{"translucent, failed and highlighted", true, true, true, true, 1, grey, false}}) {
        SCOPED_TRACE(c.what);
        View3D.InsufficientMode = c.insufficientView;
        model::foundationfields::FootingCheckFlag(Model.SingleFootingTable[1]) = c.failed ? 1 : 0;
        Scene.HighlightBuild = c.highlight ? 1 : 0;
        View3D.StoreyLimitedView = c.translucent ? 1 : 0;
        Scene.OnlySelectedStorey = c.translucent ? 1 : 0;
        Model.CurrentStorey = 1;
        ListAt(1) = ListRecord{};
        ScopedGlRecorder rec;
        std::int32_t counter = c.number > 0 ? 1 : 0;
        BuildSingleFootingList(counter, c.number);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_FALSE(blocks.empty());
        EXPECT_NEAR(blocks[0].Colours[0][0], c.colour.Red, 1e-6);
        EXPECT_NEAR(blocks[0].Colours[0][1], c.colour.Green, 1e-6);
        EXPECT_NEAR(blocks[0].Colours[0][2], c.colour.Blue, 1e-6);
        EXPECT_EQ(ListAt(1).Insufficient, c.marked);
        const auto cull = rec.Recorder.Named("CullFace");
        EXPECT_EQ(cull.size(), c.translucent ? 1u : 0u);
        if (!cull.empty()) {
            EXPECT_EQ(cull[0].Ints[0], glc::Front);
        }
    }
}

TEST_F(SingleFootingSolidTest, AFootingWithoutItsColumnTakesNoList) {
    Model.SingleFootingTable[1].V1 = 105;
    Model.SingleFootingTable[2] = Model.SingleFootingTable[1];
    Model.SingleFootingTable[2].V1 = 101;
    ScopedGlRecorder rec;
    std::int32_t counter = 4;
    BuildSingleFootingList(counter, 0);
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(ListRecordOf(5).Row, 2);
}

}  // namespace

namespace {

TEST_F(FoundationSolidsTest, TheFoundationFacesReadCleanInEzdxf) {
    Strip(2001, 2002);
    Mat();
    ResolveMatCornerLevels();
    MatCorners.Levels[1][2] = -3.0f;
    model::TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = 30;
    t.V2 = 50;
    t.V3 = 1002;
    t.V4 = 2001;
    t.V5 = 2003;
    testing_support::TempFolder folder;
    const std::string path = folder.File("FND.DXF");
    ASSERT_TRUE(AUTOCAD(path));
    Scene.DxfExportOn = 1;
    {
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildContinuousFootingList(counter, 0);
        BuildTieBeamList(counter, 0);
        BuildMatFoundationList(counter, 0);
    }
    ASSERT_TRUE(EndDxfExport());
    const std::string report = ezdxf_report::Report(path);
    EXPECT_NE(report.find("errors 0 faces 27 layers FND-BEAM,FND-MAT,FND-TIEBEAM"), std::string::npos) << report;
}

TEST_F(FoundationSolidsTest, AnAxisIdOutsideTheTablesDrawsWithoutFailing) {
    model::TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = 30;
    t.V2 = 50;
    t.V3 = 5000;  // no such axis
    t.V4 = 2001;
    t.V5 = 2003;
    model::ContinuousFootingEntry& f = Strip(2001, 2002);
    f.V5 = -7;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    EXPECT_NO_THROW(BuildTieBeamList(counter, 0));
    EXPECT_NO_THROW(BuildContinuousFootingList(counter, 1));
    EXPECT_EQ(counter, 1);
}

}  // namespace
