// The interaction surface: axial levels, moment capacities against a
// hand-worked plain section, circular copies and the view of a section
// without capacity.

#include "virmon/columns/interaction_surface.h"
#include "virmon/columns/circle_section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {
namespace {

// Checks the axial levels and moments of ComputeInteractionSurface and the 3D view that
// ColumnInteraction3D draws of them. The outline goes into the shared work polygon and the bars
// into the shared member section; the computation takes neither as an argument, so both must be
// filled before the call. In the result the first index runs over levels 0 to 18, from full
// compression to full tension, and the second over angles in steps of 15 degrees, 24 being the
// full turn. The view tests fill the project model instead and record the GL calls.
void Square(double side) {
    auto& w = common::WorkPolygon;
    const float xs[] = {-1, 1, 1, -1, -1}, ys[] = {-1, -1, 1, 1, -1};
    for (int i = 1; i <= 5; ++i) {
        w.WorkPolygonX[i] = static_cast<float>(xs[i - 1] * side / 2);
        w.WorkPolygonY[i] = static_cast<float>(ys[i - 1] * side / 2);
    }
    w.WorkPolygonCount = 5;
}

class SurfaceTest : public testing::Test {
protected:
    void SetUp() override {
        // Both states are global. Bars left by an earlier test would add steel to the plain
        // section and shift its end levels.
        common::WorkPolygon = common::WorkPolygonState{};
        engineering::MemberSection = engineering::MemberSectionState{};
        mat.Fcd = 200;
        mat.Fyd = 3650;
    }
    SurfaceMaterials mat;
};

TEST_F(SurfaceTest, PlainSquareLevelsAndMoments) {
    Square(40);
    const InteractionSurface s = ComputeInteractionSurface(mat, false);
    // 170 x 1600 = 272000. Level 9 then carries 136000, and the moment expected on the faces is
    // 136000 x 10 = 1360000.
    const double n0 = 0.85 * 200 * 1600;
    EXPECT_NEAR(s.N[0], n0, 1e-6);
    // Without bars nothing takes tension, so the last level is zero force.
    EXPECT_NEAR(s.N[18], 0, 1e-6);
    // Level 9: half the full force; a block of 0.85 c = 20 cm at the edge, M = N (20 - 10).
    for (int j : {0, 6, 12, 18}) EXPECT_NEAR(s.M[9][static_cast<std::size_t>(j)], n0 / 2 * 10, n0 * 0.0003) << j;
    // At 45 degrees a diamond: half the area is the corner triangle of depth
    // a = 20 sqrt 2, its centroid a / 3 from the centre.
    EXPECT_NEAR(s.M[9][3], n0 / 2 * 20 * std::sqrt(2.0) / 3, n0 * 0.0003);
    // At both ends of the plain square the moment is exactly zero: full compression is uniform
    // about the centre, and at zero force there is no block.
    EXPECT_EQ(s.M[0][0], 0);
    EXPECT_EQ(s.M[18][0], 0);
    // Angle 24 closes the surface, so it must repeat angle 0 bit for bit.
    EXPECT_EQ(s.M[9][24], s.M[9][0]);
    // The work polygon is left unturned.
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[2], 20);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonY[2], -20);
}

TEST_F(SurfaceTest, BarsSetTheEndLevels) {
    Square(40);
    auto& b = engineering::MemberSection;
    b.SectionBarCount = 4;
    const float at[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
    for (int i = 0; i < 4; ++i) {
        b.SectionBars[i + 1].X = at[i][0];
        b.SectionBars[i + 1].Y = at[i][1];
        b.SectionBars[i + 1].Diameter = 20;
    }
    // Diameters are in mm and the area in cm²: 400 / 127.38 = 3.14 for one bar, 12.56 for the
    // four. The tolerance of 1e-6 below holds only with this same divisor.
    const double as = 4 * 400 / 127.38;
    const InteractionSurface s = ComputeInteractionSurface(mat, false);
    // The concrete loses the area the bars take up: 170 x 1587.44 + 12.56 x 3650 is about 315712.
    EXPECT_NEAR(s.N[0], 0.85 * 200 * (1600 - as) + as * 3650, 1e-6);
    // In full tension the bars act alone, at about -45847.
    EXPECT_NEAR(s.N[18], -as * 3650, 1e-6);
    // Symmetric: the same capacity every 90 degrees, and positive between the ends.
    for (int i = 1; i <= 17; ++i) {
        EXPECT_GT(s.M[static_cast<std::size_t>(i)][0], 0) << i;
        EXPECT_NEAR(s.M[static_cast<std::size_t>(i)][6], s.M[static_cast<std::size_t>(i)][0], std::fabs(s.M[static_cast<std::size_t>(i)][0]) * 0.01);
    }
    EXPECT_EQ(s.Bars.size(), 4u);
}

TEST_F(SurfaceTest, CircularSectionIsComputedOnceAndCopied) {
    model::ResetProjectModel();
    model::Model.ColumnTable[1].SizeX = 50;
    model::Options.Value[12][1] = 4;
    model::VerticalRebarRecord r;
    r.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{3});  // raised to 4
    r.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
    // Fills both the work polygon and the section bars from column 1 and its rebar record, so no
    // outline is set by hand here.
    CircleSectionPoints(1, r);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 31);
    ASSERT_EQ(engineering::MemberSection.SectionBarCount, 4);
    EXPECT_NEAR(engineering::MemberSection.SectionBars[2].Y, 21, 1e-5);  // 90 degrees at 25 - 4
    // With the circular flag the other angles are copies of angle 0, which is why the loop below
    // asks for exact equality, not nearness.
    const InteractionSurface s = ComputeInteractionSurface(mat, true);
    for (int j = 1; j <= 24; ++j) EXPECT_EQ(s.M[9][static_cast<std::size_t>(j)], s.M[9][0]);
}

TEST(SurfaceView, SectionWithoutCapacityDrawsFiniteLines) {
    rt::Files.CloseAll();
    model::ResetProjectModel();
    model::ResultFiles = model::ResultFileState{};
    model::Model.ColumnCount = 1;
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnTable[1].Number = 101;  // position 1 of section type 0: no capacities
    model::Model.ColumnTable[1].SizeX = 40;
    model::Model.ColumnTable[1].SizeY = 40;
    // The recorder must stand before the view is drawn, since the checks read the calls it has
    // caught.
    ScopedGlRecorder gl;
    ColumnInteraction3D(1);
    const auto blocks = gl.Recorder.Blocks();
    // With no blocks the loops below would pass without having looked at a single vertex.
    ASSERT_FALSE(blocks.empty());
    for (const auto& b : blocks)
        for (const auto& v : b.Vertices)
            for (double x : v) ASSERT_TRUE(std::isfinite(x));
    EXPECT_EQ(MemberTool.ToolViewKind, 2);
    EXPECT_EQ(MemberToolWindow().OglTool1->m_OGLListSA, 3);
    // The tool window outlives the test, so its viewport is given back here.
    MemberToolWindow().ReleaseViewport();
}

TEST(SurfaceView, TheLightSetsTheDarkGroundAndTheLitLines) {
    // Lit: the dark blue ground and the lit meridian colour; unlit: the
    // viewport's own ground and the pale lines.
    rt::Files.CloseAll();
    model::ResetProjectModel();
    model::ResultFiles = model::ResultFileState{};
    model::Model.ColumnCount = 1;
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnTable[1].Number = 101;
    model::Model.ColumnTable[1].SizeX = 40;
    model::Model.ColumnTable[1].SizeY = 40;
    model::Model.NodeTable[1].Kind = 1;
    // The light switch is shared state; it is put back after both passes.
    const bool kept = MemberTool.ToolLight[0];
    for (const bool light : {false, true}) {
        MemberTool.ToolLight[0] = light;
        // A new recorder for each pass keeps the unlit pass's calls out of the lit one's.
        ScopedGlRecorder gl;
        ColumnInteraction3D(1);
        const auto clears = gl.Recorder.Named("ClearColor");
        if (light) {
            ASSERT_EQ(clears.size(), 1u);
            EXPECT_NEAR(clears[0].Reals[0], 0.01, 1e-6);
            EXPECT_NEAR(clears[0].Reals[1], 0.2, 1e-6);
            EXPECT_NEAR(clears[0].Reals[2], 0.3, 1e-6);
        } else {
            // Unlit, no clear colour may be set at all, which leaves the viewport's ground as it
            // was.
            EXPECT_TRUE(clears.empty());
        }
        bool litMeridian = false, paleMeridian = false;
        for (const GlCall& c : gl.Recorder.Named("Color")) {
            if (std::fabs(c.Reals[0] - 0.2) < 1e-6 && std::fabs(c.Reals[1] - 0.5) < 1e-6 && std::fabs(c.Reals[2] - 0.6) < 1e-6)
                litMeridian = true;
            if (std::fabs(c.Reals[0] - 0.4) < 1e-6 && std::fabs(c.Reals[1] - 0.6) < 1e-6 && std::fabs(c.Reals[2] - 0.8) < 1e-6)
                paleMeridian = true;
        }
        // The two meridian colours exclude each other: each pass must show its own and not the
        // other.
        EXPECT_EQ(litMeridian, light);
        EXPECT_EQ(paleMeridian, !light);
        MemberToolWindow().ReleaseViewport();
    }
    MemberTool.ToolLight[0] = kept;
}

TEST(SurfaceView, DemoSectionsKeepTheirBars) {
    // The surface of the demo's polygon column takes its ".PMX" bars, that of
    // a rectangle with web bars the bars its sheet lays out.
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "3", "--column-ties", "--polygon-columns"}));
    model::ResultFiles = model::ResultFileState{};
    ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
    model::OpenDesignFiles(model::Paths.ProjectBasePath);
    std::int32_t rectangle = 0;
    // Stops at the first column that has web bars and a shape kind of at most 1; rectangle stays 0
    // if there is none, and the assertion after the loop ends the test.
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && rectangle == 0; ++c) {
        ReadColumnRecords(c);
        if (model::WorkBuffers.Rebar[0].Get(model::VerticalRebarRecord::WebBarCount) > 0 && ColumnShapeKindOf(c) <= 1)
            rectangle = c;
    }
    ASSERT_GT(rectangle, 0);
    ScopedGlRecorder gl;
    // The number after the last plain column is the first polygon column.
    for (const std::int32_t c : {model::Model.ColumnCount + 1, rectangle}) {
        // Emptied before each view, so that the bars counted below can only come from this call.
        engineering::MemberSection = engineering::MemberSectionState{};
        ColumnInteraction3D(c);
        const std::int32_t drawn = ColumnBars.BarCount();
        // For the rectangle the sheet's layout is run again after the view, and its bar count is
        // then compared with the count the view left.
        if (c == rectangle) {
            ReadColumnRecords(c);
            ColumnDesignBarLayout(ColumnPositionOf(c), c, 1);
            // More bars than the main ones means that the web bars were laid out too.
            ASSERT_GT(ColumnBars.BarCount(), ColumnBars.MainBarTotal);
        }
        ASSERT_GT(drawn, 0) << c;
        EXPECT_EQ(engineering::MemberSection.SectionBarCount, drawn) << c;
        EXPECT_EQ(ColumnBars.BarCount(), drawn) << c;
    }
    MemberToolWindow().ReleaseViewport();
    // The project's files are closed while the temporary folder still exists; dir goes only at the
    // end of the scope.
    rt::Files.CloseAll();
}

}  // namespace
}  // namespace virmon
