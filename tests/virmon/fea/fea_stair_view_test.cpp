// The stair finite-element view on the demo's stair model: the box, camera
// and component of the set-up, the free-edge bands and the marks they leave
// on their joints, the deflection scale, the picture's band colours (and a
// copy written for a look by eye).

#include "virmon/fea/stair_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/stair_mesh_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/program_folder.h"
#include "virmon/startup/startup_state.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_view_lists.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/slab_geometry.h"

namespace virmon {
namespace {

using SJ = model::StairJointRecord;
using SM = model::StairMeshRecord;

class StairViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::StairMesh = model::StairMeshTables{};
        FeaDisplay = FeaDisplayState{};
        FeaViews = FeaViewStateValues{};
        MainState = MainWindowState{};
        // The main window first: it starts from an empty model.
        virmon::Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
        main = std::make_unique<ZovMain>();
        main->Show();
        main->OglScr.Move(0, 0, 480, 360);
        main->OglScr.SetVisible(true);
        gui::DoEvents();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, DemoOptions()));
        model::Settings = model::ViewerSettings{};
        model::ResultFiles.FeaResultsFlag = 0;
        ReadStairMesh();
        ASSERT_TRUE(model::StairMesh.Loaded());
        SetFeaViewLists({"1.(G+G+G+G)", "2.(Q+Q+Q+Q)"}, {"M11 Plate moment", "M22 Plate moment", "M12 Plate moment"});
        MainState.CurrentMemberKind = 1;
        MainState.CurrentMemberNumber = 1;
    }
    void TearDown() override {
        ReleaseFeaViewport();
        OglSurface.OglEkr.reset();
        main.reset();
        model::StairMesh = model::StairMeshTables{};
        rt::Files.CloseAll();
    }
    int BandsSeen() const {
        const QImage img = main->OglScr.Image();
        int banded = 0;
        for (int b = 0; b <= 10; ++b) {
            const auto& c = FeaDisplay.FeaBandColour[b];
            int count = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor p = img.pixelColor(x, y);
                    if (std::abs(p.red() - c[0]) <= 40 && std::abs(p.green() - c[1]) <= 40 && std::abs(p.blue() - c[2]) <= 40) ++count;
                }
            if (count > 50) ++banded;
        }
        return banded;
    }
    virtual std::vector<std::string> DemoOptions() const { return {"--stair-model"}; }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> main;
};

// The demo's meshed stair slab as a straight flight with treads.
class StairFlightViewTest : public StairViewTest {
protected:
    std::vector<std::string> DemoOptions() const override { return {"--stair-model", "--stair-flight"}; }
};

TEST_F(StairViewTest, OpensOnTheSlabsGroupWithTheStoreyHeightAndItsBands) {
    ASSERT_EQ(SlabStairGroup(1), 1);
    ShowFeaSlab(1);
    const model::StairMeshTables& t = model::StairMesh;
    float xmin = 10000, xmax = -10000, ymin = 10000, ymax = -10000, dmin = 1000;
    for (std::int32_t k = 1; k <= t.StairJointCount; ++k) {
        const SJ& j = t.KoorMer[static_cast<std::size_t>(k)];
        xmin = std::min(xmin, j.Get(SJ::X)), xmax = std::max(xmax, j.Get(SJ::X));
        ymin = std::min(ymin, j.Get(SJ::Y)), ymax = std::max(ymax, j.Get(SJ::Y));
        dmin = std::min(dmin, j.Deflection(1));
    }
    const auto& b = FeaDisplay.FeaViewBox;
    EXPECT_FLOAT_EQ(b[0], xmin);
    EXPECT_FLOAT_EQ(b[4], ymax);
    // The storey height, not the stair's own rise, sets the vertical extent.
    const float dZ = model::Model.StoreyTable[1].Level - model::Model.StoreyTable[0].Level;
    EXPECT_FLOAT_EQ(b[8], dZ);
    const float size = std::max(std::hypot(xmax - xmin, ymax - ymin), dZ);
    EXPECT_NEAR(FeaDisplay.FeaViewCamera.ModelYaricap, size / 2 + 2, 1e-4);
    EXPECT_NEAR(FeaDisplay.FeaViewCamera.ZOrta, ymin + 2 * (ymax - ymin) / 3, 1e-4);
    EXPECT_FLOAT_EQ(FeaDisplay.StairDeflectionMin[1], dmin);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 1);
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 100);
    EXPECT_EQ(FeaDisplay.FeaLegendComponent, FeaDisplay.FeaComponent);
    EXPECT_TRUE(FeaCombo1()->Visible());
    EXPECT_TRUE(FeaCombo2()->Visible());
    EXPECT_EQ(main->FeaSlabMovie.Caption(), common::LangText("Deformasyonlu cizim", "Draw with deformation"));
    EXPECT_GE(BandsSeen(), 3);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) main->OglScr.Image().save(QString::fromUtf8(d) + "/stair_view.png");
    // Opening it again replaces the viewport.
    ShowFeaSlab(1);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 1);
}

TEST_F(StairViewTest, FreeEdgesAreBandsAndTheirMarkedJointsGetNoSphere) {
    ShowFeaSlab(1);
    const model::StairMeshTables& t = model::StairMesh;
    int edges = 0;
    for (std::int32_t k = 1; k <= t.StairMeshCount; ++k) {
        const SM& e = t.MeshMer[static_cast<std::size_t>(k)];
        const int n = e.Get(SM::Corner4) < 1 ? 3 : 4;
        for (int l = 1; l <= n; ++l) edges += (e.Get(SM::FreeEdgeBits) >> l) & 1;
    }
    ASSERT_GT(edges, 0);
    int marked = 0, onEdges = 0;
    for (std::int32_t k = 1; k <= t.StairJointCount; ++k) {
        const int f = t.KoorMer[static_cast<std::size_t>(k)].Get(SJ::Flags);
        marked += (f & 4) ? 1 : 0;
        onEdges += (f & 12) == 12 ? 1 : 0;
    }
    ASSERT_GT(marked, 0);
    ScopedGlRecorder rec;
    main->FeaSlabMovie.SetValue(gui::vbChecked);
    BuildStairFeaList(1);
    int bands = 0, spheres = 0;
    for (const auto& b : rec.Recorder.Blocks()) {
        if (b.Mode == glc::Quads && !b.Colours.empty() && std::fabs(b.Colours[0][0] - 0.1) < 1e-6 &&
            std::fabs(b.Colours[0][2] - 0.5) < 1e-6)
            ++bands;
        if (b.Mode == glc::QuadStrip && !b.Colours.empty() && std::fabs(b.Colours[0][2] - 0.6) < 1e-6) ++spheres;
    }
    EXPECT_EQ(bands, edges);
    EXPECT_EQ(spheres, (marked - onEdges) * 16);
    // Ticked: the deepest deflection of the case is drawn 0.4 deep.
    std::int32_t first = 0;
    for (std::int32_t k = 1; k <= t.StairMeshCount && first == 0; ++k) {
        const SM& e = t.MeshMer[static_cast<std::size_t>(k)];
        for (int l = 1; l <= 4 && first == 0; ++l)
            if ((e.Get(SM::FreeEdgeBits) >> l) & 1) first = e.Corner(l);
    }
    ASSERT_GT(first, 0);
    const SJ& a = t.KoorMer[static_cast<std::size_t>(first)];
    const float scale = 0.4f / std::fabs(FeaDisplay.StairDeflectionMin[1]);
    for (const auto& b : rec.Recorder.Blocks())
        if (b.Mode == glc::Quads) {
            EXPECT_NEAR(b.Vertices[0][0], a.Get(SJ::X), 1e-5);
            EXPECT_NEAR(b.Vertices[0][1], a.Get(SJ::Z) + scale * a.Deflection(1), 1e-5);
            break;
        }
    EXPECT_EQ(rec.Recorder.Named("NewList").at(0).Ints.at(0), 1);
}

TEST_F(StairViewTest, AGroupWithoutJointsKeepsTheStartValues) {
    SetupStairViewport(1, 99);
    const auto& b = FeaDisplay.FeaViewBox;
    EXPECT_FLOAT_EQ(b[0], 10000);
    EXPECT_FLOAT_EQ(b[3], -10000);
    EXPECT_FLOAT_EQ(b[6], -20000);
    EXPECT_FLOAT_EQ(FeaDisplay.StairDeflectionMin[1], 1000);
    EXPECT_FLOAT_EQ(FeaDisplay.StairDeflectionMin[2], 1000);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 1);
}

TEST_F(StairViewTest, AStairSlabOfKind2ShowsM22) {
    model::FloorEntry& f = model::Model.FloorTable[1];
    f.V25 = 1;
    f.V5 = 2;
    FeaDisplay.FeaComponent = 1;
    SetupStairViewport(1, 1);
    EXPECT_EQ(FeaDisplay.FeaComponent, 2);
    f.V25 = 4;
    FeaDisplay.FeaComponent = 1;
    SetupStairViewport(1, 1);
    EXPECT_EQ(FeaDisplay.FeaComponent, 1);
}

// The flat drawing adds the treads and risers of the group's stair slabs
// (kind byte 1 or 3) in one block of lines; the deflected drawing and other
// slab kinds get none. Record m of c treads with n = its last point gives
// 2 + 2 (n + 1) lines (front, back, the two sides point by point) at its
// level raised by 0.03; the risers add two lines for each of c records
// (0 < h < c, and h = 0 ascending or h = c descending). The step table keeps
// the raised levels and each tread's back end at the next front.
TEST_F(StairFlightViewTest, TheFlatDrawingAddsTheTreadsOfStairSlabsOnly) {
    ShowFeaSlab(1);
    const auto treadBlocks = [](const RecordingGlCalls& r) {
        std::vector<RecordingGlCalls::Block> out;
        for (const auto& b : r.Blocks())
            if (b.Mode == glc::Lines && !b.Colours.empty() && std::fabs(b.Colours[0][0] - 0.4) < 1e-6 &&
                std::fabs(b.Colours[0][1] - 0.4) < 1e-6 && std::fabs(b.Colours[0][2] - 0.5) < 1e-6)
                out.push_back(b);
        return out;
    };
    model::FloorEntry& f = model::Model.FloorTable[1];
    for (const int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        f.V25 = static_cast<std::uint8_t>(kind);
        // Kind 3 steps only as a stair turning round a corner (slope 5).
        if (kind == 3) f.V15 = 5;
        SlabOutline = SlabOutlineState{};
        SlabGeometry(1, 2);
        const int c = SlabOutline.StairStepCount;
        ASSERT_GE(c, 1);
        std::vector<StairStepLine> before;
        for (int r = 0; r <= c; ++r) before.push_back(SlabOutline.StairStepTable[r]);
        int lines = 2 * c;
        for (int r = 0; r < c; ++r) lines += 2 + 2 * (before[static_cast<std::size_t>(r)].LastPoint + 1);

        main->FeaSlabMovie.SetValue(gui::vbUnchecked);
        ScopedGlRecorder rec;
        BuildStairFeaList(1);
        const auto blocks = treadBlocks(rec.Recorder);
        ASSERT_EQ(blocks.size(), 1u);
        ASSERT_EQ(blocks[0].Vertices.size(), static_cast<std::size_t>(2 * lines));
        // The first line is the front of tread 0: A0 to B0 at its level + 0.03,
        // drawn as (X, elevation, Y).
        const StairStepLine& t0 = before[0];
        EXPECT_NEAR(blocks[0].Vertices[0][0], t0.X1[0], 1e-5);
        EXPECT_NEAR(blocks[0].Vertices[0][1], t0.Level + 0.03f, 1e-5);
        EXPECT_NEAR(blocks[0].Vertices[0][2], t0.Y1[0], 1e-5);
        EXPECT_NEAR(blocks[0].Vertices[1][0], t0.X2[0], 1e-5);
        EXPECT_NEAR(blocks[0].Vertices[1][2], t0.Y2[0], 1e-5);
        for (int r = 0; r < c; ++r) {
            const StairStepLine& now = SlabOutline.StairStepTable[r];
            const StairStepLine& was = before[static_cast<std::size_t>(r)];
            const StairStepLine& next = before[static_cast<std::size_t>(r + 1)];
            const int e = was.LastPoint + 1;
            EXPECT_NEAR(now.Level, was.Level + 0.03f, 1e-6) << r;
            EXPECT_FLOAT_EQ(now.X1[e], next.X1[0]) << r;
            EXPECT_FLOAT_EQ(now.Y1[e], next.Y1[0]) << r;
            EXPECT_FLOAT_EQ(now.X2[e], next.X2[0]) << r;
            EXPECT_FLOAT_EQ(now.Y2[e], next.Y2[0]) << r;
        }
        EXPECT_FLOAT_EQ(SlabOutline.StairStepTable[c].Level, before[static_cast<std::size_t>(c)].Level);

        // Deflected: no treads.
        main->FeaSlabMovie.SetValue(gui::vbChecked);
        ScopedGlRecorder ticked;
        BuildStairFeaList(1);
        EXPECT_TRUE(treadBlocks(ticked.Recorder).empty());
    }
    // A slab of another kind in the group: no treads in the flat drawing.
    f.V25 = 4;
    main->FeaSlabMovie.SetValue(gui::vbUnchecked);
    ScopedGlRecorder other;
    BuildStairFeaList(1);
    EXPECT_TRUE(treadBlocks(other.Recorder).empty());
}

// With the frame analysis's results a case picked on the first list is the
// main window's combination too (item 1: combination 2, the live load of
// the stair), and the current storey is given back after the stair is drawn
// again.
TEST_F(StairViewTest, APickedCaseIsTheWindowsCombinationAndTheStoreyIsGivenBack) {
    ShowFeaSlab(1);
    ASSERT_EQ(FeaDisplay.FeaMainViewState, 100);
    const std::int32_t storey = model::Model.CurrentStorey;
    FeaDisplay.FeaViewStorey = storey + 1;
    MainState.CombinationCode = 0;
    FeaCaseListClick(1);
    EXPECT_EQ(MainState.CombinationCode, 2);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 2);
    EXPECT_EQ(model::Model.CurrentStorey, storey);
    FeaComponentListClick(0);
    EXPECT_EQ(FeaDisplay.FeaComponent, 1);
    EXPECT_EQ(MainState.CombinationCode, 2);
    EXPECT_EQ(model::Model.CurrentStorey, storey);
}

}  // namespace
}  // namespace virmon
