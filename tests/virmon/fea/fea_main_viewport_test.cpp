// The main window's finite-element viewport: the storey box and camera of
// the set-up, its release, the pause of the animations, and a picture of
// the demo's model drawn in it off-screen.

#include "virmon/fea/main_viewport.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>
#include <cmath>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/clock.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/program_folder.h"
#include "virmon/startup/startup_state.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

using FJ = model::FeaJointRecord;

// Works on the real viewport, not a recorder: the tests build a ZovMain, call SetupMainFeaViewport
// and inspect the global FeaDisplay and OglSurface afterwards.
class MainViewportTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        FeaDisplay = FeaDisplayState{};
        FeaViews = FeaViewStateValues{};
        MainState = MainWindowState{};
    }
    // Most tests end with the viewport still set up, and OglSurface is global, so it would
    // otherwise live on into the next test. The release also runs after tests that never set one
    // up.
    void TearDown() override {
        ReleaseFeaViewport();
        OglSurface.OglEkr.reset();
        model::FeaModel = model::FeaModelTables{};
        rt::Files.CloseAll();
    }
    // Four joints of storey s spanning w by d in plan at level z.
    void Storey(int s, float w, float d, float z) {
        model::FeaModelTables& t = model::FeaModel;
        // Joints are numbered from 1, so slot 0 is only a filler and the count is the size less
        // one. Two calls give 8 joints in 9 slots, and FeaGdep is assigned anew to match.
        if (t.KoorG.empty()) t.KoorG.assign(1, {});
        // The plan starts at (1, 2) rather than at the origin, so a box that wrongly began at
        // zero, or swapped X and Y, would show up.
        const float xy[4][2] = {{1, 2}, {1 + w, 2}, {1 + w, 2 + d}, {1, 2 + d}};
        for (const auto& p : xy) {
            FJ k;
            k.Set(FJ::X, p[0]);
            k.Set(FJ::Y, p[1]);
            k.Set(FJ::Z, z);
            k.Set(FJ::Storey, s);
            t.KoorG.push_back(k);
        }
        t.FeaJointCount = static_cast<std::int32_t>(t.KoorG.size()) - 1;
        t.FeaGdep.assign(t.KoorG.size(), {});
    }
};

TEST_F(MainViewportTest, StoreyBoxCameraAndRadius) {
    ZovMain main;
    main.OglScr.Move(0, 0, 400, 300);
    // A storey's height is the difference to the level below: 3 for storey 1, and 15 - 3 = 12 for
    // storey 2.
    model::Model.StoreyTable[1].Level = 3;
    model::Model.StoreyTable[2].Level = 15;
    Storey(1, 8, 6, 3);
    Storey(2, 4, 2, 15);
    struct Case {
        const char* Name;
        int Argument, Current;
        float Xmin, Ymin, Zmin, dZ, Radius;
    };
    // The size is the larger of the plan's diagonal and the storey height: 8 by 6 gives a diagonal
    // of 10, while 4 by 2 gives about 4.5, so the height of 12 wins. Both radii fit half the size
    // plus 2: 10 / 2 + 2 = 7 and 12 / 2 + 2 = 8.
    const Case cases[] = {
        {"8 m by 6 m under a 3 m storey: size 10", 1, 0, 1, 2, 3, 3, 7},
        {"0 takes the current storey: a 12 m storey over a smaller plan", 0, 2, 1, 2, 15, 12, 8},
        {"a negative storey is storey 1", -3, 2, 1, 2, 3, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        model::Model.CurrentStorey = c.Current;
        // The viewport is set up again for each case without a release in between, so every pass
        // after the first also replaces a standing one.
        SetupMainFeaViewport(c.Argument);
        const auto& b = FeaDisplay.FeaViewBox;
        EXPECT_FLOAT_EQ(b[0], c.Xmin);
        EXPECT_FLOAT_EQ(b[1], c.Ymin);
        EXPECT_FLOAT_EQ(b[2], c.Zmin);
        EXPECT_FLOAT_EQ(b[8], c.dZ);
        const FeaViewCameraValues& cam = FeaDisplay.FeaViewCamera;
        EXPECT_FLOAT_EQ(cam.ModelYaricap, c.Radius);
        EXPECT_FLOAT_EQ(cam.EyeX, 0);
        EXPECT_FLOAT_EQ(cam.EyeY, 1.5f);
        EXPECT_FLOAT_EQ(cam.EyeZ, 1.0f);
        // The picture's second axis is the model's Z, so YOrta comes from the box's Z entries and
        // ZOrta from its Y entries. For storey 1 the three values are 1 + 8 / 2 = 5, 3 + 3 / 2 =
        // 4.5 and 2 + 2 * 6 / 3 = 6.
        EXPECT_FLOAT_EQ(cam.XOrta, b[0] + b[6] / 2);
        EXPECT_FLOAT_EQ(cam.YOrta, b[2] + b[8] / 2);
        EXPECT_FLOAT_EQ(cam.ZOrta, b[1] + 2 * b[7] / 3);
        EXPECT_EQ(FeaDisplay.MainViewportLive, 1);
        ASSERT_TRUE(OglSurface.OglEkr);
        EXPECT_TRUE(OglSurface.OglEkr->Perspektive);
        EXPECT_TRUE(OglSurface.OglEkr->MelvoraCoordinates());
        EXPECT_TRUE(OglSurface.OglEkr->UsingOglOrtho2D);
        EXPECT_GE(OglSurface.OglEkr->EmptyList, 1000000);  // the font's lists follow it
        EXPECT_TRUE(main.OglScr.AutoRedraw());
    }
}

// The five lights of the viewport, read back from the library. Storey 1
// spans X 1..9 and Y 2..8 at Z 3 (Xmin 1, Ymin 2, Xmax 9, Ymax 8,
// Zmin = Zmax = 3, dX 8, dY 6, dZ 3), and the eye is (0, 1.5, 1):
//   0: (1 + 4, 40 * 3, 2 + 3) = (5, 120, 5), white;
//   1: (1 + 4, 3, 8 + 3) = (5, 3, 11), grey 0.5;
//   2: (2 * 0, 2 * 1.5, 5 * 1) = (0, 3, 5), white;
//   3: (1 - 4, 3 + 1.5, 2 + 3) = (-3, 4.5, 5), grey 0.3;
//   4: (9 + 4, 3 + 1.5, 2 + 3) = (13, 4.5, 5), grey 0.2.
TEST_F(MainViewportTest, FiveLightsStandAroundTheStoreyBox) {
    ZovMain main;
    main.OglScr.Move(0, 0, 400, 300);
    model::Model.StoreyTable[1].Level = 3;
    Storey(1, 8, 6, 3);
    SetupMainFeaViewport(1);
    ASSERT_TRUE(OglSurface.OglEkr);
    // glGetLightfv reads the current context, so the viewport's own must be current first. OpenGL
    // stores a light's position already multiplied by the modelview matrix in force when it was
    // set; the plain coordinates below therefore also require that this matrix left them
    // unchanged.
    OglSurface.OglEkr->MakeCurrent();
    const float at[5][3] = {{5, 120, 5}, {5, 3, 11}, {0, 3, 5}, {-3, 4.5f, 5}, {13, 4.5f, 5}};
    const float colour[5] = {1, 0.5f, 1, 0.3f, 0.2f};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        GLfloat p[4] = {}, d[4] = {};
        glGetLightfv(static_cast<GLenum>(GL_LIGHT0 + n), GL_POSITION, p);
        glGetLightfv(static_cast<GLenum>(GL_LIGHT0 + n), GL_DIFFUSE, d);
        EXPECT_NEAR(p[0], at[n][0], 1e-4);
        EXPECT_NEAR(p[1], at[n][1], 1e-4);
        EXPECT_NEAR(p[2], at[n][2], 1e-4);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(d[k], colour[n], 1e-4);
    }
}

TEST_F(MainViewportTest, ASecondSetUpReplacesTheViewportAndTheReleaseEndsIt) {
    ZovMain main;
    main.OglScr.Move(0, 0, 200, 200);
    Storey(1, 4, 4, 3);
    model::Model.StoreyTable[1].Level = 3;
    // Nothing stands: the release leaves the view state as it is (the one
    // the main window's guards read).
    FeaDisplay.FeaMainViewState = 100;
    ReleaseFeaViewport();
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 100);
    SetupMainFeaViewport(1);
    // Two set-ups are followed by a single release below, which must end everything: the second
    // replaces the first and does not stack on it.
    SetupMainFeaViewport(1);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 1);
    ASSERT_TRUE(OglSurface.OglEkr);
    SetFeaMainViewState(100);
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 100);
    ReleaseFeaViewport();
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 0);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 0);
    EXPECT_FALSE(OglSurface.OglEkr);
}

TEST_F(MainViewportTest, WaitLastsAtLeastItsTimeAndZeroReturnsAtOnce) {
    std::int32_t ms = 50;
    double start = rt::MonotonicSeconds();
    FeaWaitMs(ms);
    // Only a lower bound is checked, since the system may stretch a wait. The zero case allows 20
    // ms for the same reason.
    EXPECT_GE((rt::MonotonicSeconds() - start) * 1000, 50);
    ms = 0;
    start = rt::MonotonicSeconds();
    FeaWaitMs(ms);
    EXPECT_LT((rt::MonotonicSeconds() - start) * 1000, 20);
}

TEST_F(MainViewportTest, DemoStoreyDrawnInTheMainWindowsPictureShowsItsPlateBands) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    // Starts at a non-zero value, so the check for 0 passes only if ReadFeaModel really reported
    // success.
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    virmon::Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
    ZovMain main;
    main.Show();
    main.OglScr.Move(0, 0, 480, 360);
    main.OglScr.SetVisible(true);
    // Lets the pending show and resize events run before the viewport is set up on the picture.
    gui::DoEvents();
    SetupMainFeaViewport(1);
    ASSERT_TRUE(OglSurface.OglEkr);
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    FeaDisplay.FeaLegendComponent = 1;
    SetFeaMainViewState(1);
    model::Settings.Fea3DOnlyStory = 1;
    model::Model.CurrentStorey = 1;
    common::Ogl& o = *OglSurface.OglEkr;
    // The drawing below issues real OpenGL calls, which go to whichever context is current.
    o.MakeCurrent();
    std::int32_t n = 3;
    DrawFeaStressContours(n);
    // Takes n as it stands after the drawing call, and has to be set before Display, which puts
    // the picture on the screen.
    o.m_OGLListSA = n;
    SetFeaMainViewState(100);
    o.Display(0);
    gui::DoEvents();
    const QImage img = main.OglScr.Image();
    ASSERT_GT(img.width(), 100);
    int banded = 0;
    // Counts, for each of the 11 band colours, the pixels within 40 of it in every channel; the
    // margin leaves room for shading. More than 100 such pixels make a band present, so stray ones
    // do not count. Bands are searched independently, so one pixel may count for two similar
    // colours.
    for (int b = 0; b <= 10; ++b) {
        const auto& c = FeaDisplay.FeaBandColour[b];
        int count = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (std::abs(p.red() - c[0]) <= 40 && std::abs(p.green() - c[1]) <= 40 && std::abs(p.blue() - c[2]) <= 40) ++count;
            }
        if (count > 100) ++banded;
    }
    EXPECT_GE(banded, 3);
}

}  // namespace
}  // namespace virmon
