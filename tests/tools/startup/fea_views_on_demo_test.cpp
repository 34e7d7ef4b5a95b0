// The finite-element views of the main window reached from the result
// sheets on demo projects started as the program starts: the column sheet's
// pane for a column the model holds as wall meshes, and the flat stair view
// of a stair flight with its treads and risers.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/stair_mesh_file.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "startup_fixture.h"
#include "virmon/column_results/column_fea_pane.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_window.h"
#include "virmon/fea/main_viewport.h"
#include "model/passes/member_preparation.h"
#include "virmon/fea/stair_view.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/slab_geometry.h"

namespace virmon::test {
namespace {

// Pixels of the picture near each band colour; the number of bands seen.
int BandsSeen(const QImage& img) {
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

void Keep(const QImage& img, const char* name) {
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) img.save(QString::fromUtf8(d) + "/" + name);
}

class WallColumnOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.feaModel = true;
        s.feaWallColumn = true;
        return s;
    }
    void TearDown() override {
        ReleaseFeaViewport();
        OglSurface.OglEkr.reset();
        StartupFixture::TearDown();
    }
};

// The column sheet of the first column, which the model holds as a wall
// mesh, lays the finite-element pane right of the sheet and shows the
// column's view there: N22 under the seismic case of its long side. A
// column of frame elements has no pane: the shown one is hidden.
TEST_F(WallColumnOnDemo, TheColumnSheetShowsTheViewOfAWallMeshedColumnBesideIt) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::ResultFiles.FeaResultsFlag, 1.0f);
    const model::FeaModelTables& t = model::FeaModel;
    ASSERT_GT(t.FeaJointCount, 0);
    ASSERT_GE(t.ColumnWallMesh.size(), 3u);
    ASSERT_EQ(t.ColumnWallMesh[1], 1);
    ASSERT_EQ(t.ColumnWallMesh[2], 0);
    // The wall's first corner, at the column's top, is the column's top joint.
    EXPECT_GE(t.ColumnTopJoint[1], 1);

    column_results::ColumnResults(1, 0);
    gui::PictureBox& pane = window->OglScr;
    ASSERT_TRUE(pane.Visible());
    const column_results::FeaPaneRect r = column_results::ColumnFeaPaneRect();
    EXPECT_EQ(r.Left, 1010);
    EXPECT_EQ(pane.Left(), r.Left);
    EXPECT_EQ(pane.Top(), r.Top);
    EXPECT_EQ(pane.Width(), r.Width);
    EXPECT_EQ(pane.Height(), r.Height);
    EXPECT_DOUBLE_EQ(r.Width, std::round(window->EKR[0].Left() + window->EKR[0].Width() - 1010));
    EXPECT_EQ(FeaDisplay.FeaMainViewKind, 4);
    EXPECT_EQ(FeaDisplay.FeaComponent, 5);
    const model::ColumnEntry& c = model::Model.ColumnTable[1];
    ASSERT_EQ(c.SizeX, c.SizeY);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 11);
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 100);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 1);
    const QImage img = pane.Image();
    ASSERT_GT(img.width(), 100);
    EXPECT_GE(BandsSeen(img), 3);
    Keep(img, "column_fea_pane.png");

    // The second column is a frame element: its sheet hides the pane.
    column_results::ColumnResults(2, 0);
    EXPECT_FALSE(pane.Visible());
}

class StairFlightOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.stairModel = true;
        s.stairFlight = true;
        return s;
    }
    void TearDown() override {
        ReleaseFeaViewport();
        OglSurface.OglEkr.reset();
        StartupFixture::TearDown();
    }
};

// The stair flight's view, flat as it first opens: every tread outlined at
// its raised level and a riser under each tread but the last, the first
// from one step below; ticked, the deflected stair draws no outlines.
TEST_F(StairFlightOnDemo, TheFlatStairViewOutlinesTheTreadsAndRisersOfTheFlight) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_TRUE(model::StairMesh.Loaded());
    const std::int32_t slab = 1;
    ASSERT_EQ(SlabStairGroup(slab), 1);
    ASSERT_EQ(model::Model.FloorTable[slab].V25, 1);
    window->OglScr.Move(0, 0, 480, 360);
    window->OglScr.SetVisible(true);
    window->FeaSlabMovie.SetValue(gui::vbUnchecked);
    ShowFeaSlab(slab);
    // A stair slab of span code 2 opens on M22.
    EXPECT_EQ(FeaDisplay.FeaComponent, 2);
    Keep(window->OglScr.Image(), "stair_flight_view.png");
    EXPECT_GE(BandsSeen(window->OglScr.Image()), 3);
    ScopedGlRecorder rec;
    BuildStairFeaList(slab);
    const SlabOutlineState& g = SlabOutline;
    const int c = g.StairStepCount;
    const double height = model::Model.StoreyTable[1].Level - model::Model.StoreyTable[0].Level;
    ASSERT_EQ(c, static_cast<int>(std::nearbyint(static_cast<float>(height) / 0.17f)));
    std::vector<std::array<double, 3>> lines;
    for (const auto& b : rec.Recorder.Blocks())
        if (b.Mode == glc::Lines && !b.Colours.empty() && std::fabs(b.Colours[0][0] - 0.4) < 1e-6 &&
            std::fabs(b.Colours[0][2] - 0.5) < 1e-6)
            lines.insert(lines.end(), b.Vertices.begin(), b.Vertices.end());
    // Straight treads (no inner points): four lines each; an ascending
    // flight has c risers of two lines, h = 0 to c - 1.
    ASSERT_LT(g.StairStepTable[0].Level, g.StairStepTable[c].Level);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * (4 * c + 2 * c)));
    // The first tread at its raised level; the first riser from one step below it.
    const float l0 = g.StairStepTable[0].Level, l1 = g.StairStepTable[1].Level;
    EXPECT_NEAR(lines[0][1], l0, 1e-5);
    const std::size_t riser = static_cast<std::size_t>(2 * 4 * c);
    EXPECT_NEAR(lines[riser][1], l0 - (l1 - l0), 1e-5);
    EXPECT_NEAR(lines[riser + 1][1], l0, 1e-5);
    EXPECT_NEAR(lines[riser][0], g.StairStepTable[0].X1[0], 1e-5);

    // Ticked: the deflected drawing has no outlines.
    rec.Recorder.Calls.clear();
    window->FeaSlabMovie.SetValue(gui::vbChecked);
    BuildStairFeaList(slab);
    int outlined = 0;
    for (const auto& b : rec.Recorder.Blocks())
        if (b.Mode == glc::Lines && !b.Colours.empty() && std::fabs(b.Colours[0][0] - 0.4) < 1e-6) ++outlined;
    EXPECT_EQ(outlined, 0);
}

class MasonryModelOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.feaModel = true;
        s.masonry = true;
        return s;
    }
    void TearDown() override {
        UnloadFeaWindow();
        StartupFixture::TearDown();
    }
};

// A masonry building's model: the joints of its wall meshes carry the
// walls' widths, and the finite-element window opens on N22.
TEST_F(MasonryModelOnDemo, WallJointsTakeTheirWallsWidthAndTheWindowOpensOnN22) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::BuildingClass.MasonryClass, 2);
    const model::FeaModelTables& t = model::FeaModel;
    int walls = 0;
    for (std::int32_t m = 1; m <= t.FeaMeshCount; ++m) {
        const model::FeaMeshRecord& e = t.MeshG[static_cast<std::size_t>(m)];
        const std::int32_t owner = e.Get(model::FeaMeshRecord::Owner);
        if (e.Get(model::FeaMeshRecord::Kind) != 2 || owner <= 30000) continue;
        ++walls;
        const float width = model::Model.BeamTable[owner - 30000].Width;
        const std::int32_t j = e.Get(model::FeaMeshRecord::I1);
        EXPECT_FLOAT_EQ(t.FeaGdep[static_cast<std::size_t>(j)].Disp(0, model::FeaJointResultRecord::WallThicknessRow), width) << m;
    }
    ASSERT_GT(walls, 0);
    // The window opens afresh (its first activation chooses the component).
    UnloadFeaWindow();
    FeaWindow = FeaWindowValues{};
    ShowFeaWindow();
    gui::DoEvents();
    FeaWindowForm().Activate();
    gui::DoEvents();
    EXPECT_EQ(FeaDisplay.FeaComponent, 5);
}

class FeaWindowOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.feaModel = true;
        return s;
    }
    void TearDown() override {
        UnloadFeaWindow();
        StartupFixture::TearDown();
    }
};

// The finite-element window covers the plan left of the 3D view: as wide as
// the screen less 585 twips and the 3D view's width, as high as the 3D view
// (the plan picture's height) from the main window's top, plus 90 twips.
TEST_F(FeaWindowOnDemo, TheWindowTakesThePlanLeftOfThe3DView) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const double tpp = gui::TwipsPerPixelX();
    // The start-up's layout values: the 3D view's share "ScrAreaRatio" of
    // the plan's width (0.35 when the settings hold none) and the plan's height.
    ASSERT_EQ(Startup.ViewAreaRatio, 0.35);
    EXPECT_DOUBLE_EQ(Startup.PanelWidthTwips, MainState.PlanWidth * 0.35 * tpp);
    EXPECT_DOUBLE_EQ(Startup.PlanHeightTwips, MainState.PlanHeight * gui::TwipsPerPixelY());
    ShowFeaWindow();
    gui::DoEvents();
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteAllWindowsSnapshot(std::string(d) + "/fea_window.png");
    const Fea3D& w = FeaWindowForm();
    const ZovMain& main = *window;
    EXPECT_NEAR(w.Left(), main.Left() + 660, tpp);
    EXPECT_NEAR(w.Top(), MainState.PlanScreenTop - 15, tpp);
    EXPECT_NEAR(w.Width(), MainState.ScreenWidthPx * tpp - 585 - Startup.PanelWidthTwips, tpp);
    EXPECT_NEAR(w.Height(), Startup.PlanHeightTwips + main.Top() + 90, tpp);
    // Worked for a screen 1920 pixels wide at 15 twips a pixel: the plan
    // picture is 1920 - 43 - 5 = 1872 pixels wide, the 3D view 1872 x 0.35 x 15
    // = 9828 twips, the window 28800 - 585 - 9828 = 18387 twips.
    if (MainState.ScreenWidthPx == 1920 && tpp == 15) {
        EXPECT_NEAR(w.Width(), 18387, tpp);
    }
    // A narrower screen and a wider 3D view share.
    UnloadFeaWindow();
    MainState.ScreenWidthPx = 1600;
    Startup.PanelWidthTwips = 7000;
    ShowFeaWindow();
    gui::DoEvents();
    EXPECT_NEAR(FeaWindowForm().Width(), 1600 * tpp - 585 - 7000, tpp);
    // A screen size from the settings that leaves no room: the window's
    // least width (6000 twips), not a failure.
    UnloadFeaWindow();
    MainState.ScreenWidthPx = 20;
    ShowFeaWindow();
    gui::DoEvents();
    EXPECT_EQ(FeaWindowForm().Width(), 6000);
}

}  // namespace
}  // namespace virmon::test
