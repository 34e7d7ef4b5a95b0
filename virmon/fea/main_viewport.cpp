/*
 * Builds and tears down the single viewport that the main window's finite-element views share.
 * Opening replaces a standing viewport, resets the camera and installs the drawing callbacks; the
 * caller then places its lights, and finishing sets the drawing state that needs the new context.
 * MainViewportLive tells whether a viewport stands and has to change together with OglEkr. The
 * view state is mirrored in the main window's flags, which release clears only while they still
 * belong to this view.
 */
#include "virmon/fea/main_viewport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <GL/gl.h>

#include "common/helpers/axis_geometry.h"
#include "common/ogl/ogl.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "platform/gui/application.h"
#include "platform/rt/clock.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_legend.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

namespace {

// The clamp covers the storey below as well: with CurrentStorey 0 the set-up asks for level -1 and
// gets row 0, making the height 0.
float Level(int s) { return model::Model.StoreyTable[std::clamp(s, 0, 99)].Level; }

// Harmless without a viewport. It leaves MainViewportLive alone, so callers that go on running
// clear the flag themselves.
void UnloadViewport() {
    if (OglSurface.OglEkr) OglSurface.OglEkr->Unload();
    OglSurface.OglEkr.reset();
}

// A run that ends by exit (the headless snapshot) never unloads the main
// window: the viewport's context is given back while the toolkit still
// stands, not by the viewport's own static end after it.
void ReleaseAtExit() { UnloadViewport(); }

}  // namespace

void KeepFeaViewportReleasedAtExit() {
    // The static's initialiser runs once, so repeated set-ups register one exit handler.
    static const bool registered = std::atexit(ReleaseAtExit) == 0;
    (void)registered;
}

void SetFeaMainViewState(std::int32_t state) {
    FeaDisplay.FeaMainViewState = state;
    // The main window's surface state is this view's while it stands: its
    // mouse, wheel and right click act on it once it is ready.
    MainState.OglViewMode = state;
    // Sub mode 0 marks the surface as this view's; ReleaseFeaViewport resets the view mode only if
    // it still finds 0 here.
    MainState.OglViewSubMode = 0;
}

common::Ogl* OpenMainFeaViewport(const float lo[3], float dX, float dY, float dZ, float size) {
    FeaDisplayState& d = FeaDisplay;
    ZovMain* w = MainWindow();
    if (!w) return nullptr;
    // The viewport copies its frames in pixels onto a kept picture.
    w->OglScr.SetScaleMode(gui::vbPixels);
    w->OglScr.SetAutoRedraw(true);
    // The old context goes before the new object is made, since both would use the same picture
    // box.
    if (d.MainViewportLive >= 1) {
        UnloadViewport();
        d.MainViewportLive = 0;
    }
    OglSurface.OglEkr = std::make_unique<common::Ogl>();
    common::Ogl& o = *OglSurface.OglEkr;
    o.Init(w->OglScr, true);
    o.MakeCurrent();
    KeepFeaViewportReleasedAtExit();
    d.MainViewportLive = 1;
    o.Perspektive = true;
    o.SetMelvoraCoordinates(true);
    o.UsingOglOrtho2D = true;
    // The callback looks the viewport up at each call instead of capturing it, so it cannot hold a
    // pointer to one that was replaced.
    o.DrawWorld = [] {
        common::Ogl* v = OglSurface.OglEkr.get();
        if (!v) return;
        v->MakeCurrent();
        for (int i = 1; i <= v->m_OGLListSA; ++i) Gl().CallList(static_cast<std::uint32_t>(i));
    };
    o.OglOrtho2D = [] {
        ZovMain* main = MainWindow();
        if (main && OglSurface.OglEkr) DrawFeaUnitsAndLegend(main->OglScr, *OglSurface.OglEkr);
    };

    FeaViewCameraValues& c = d.FeaViewCamera;
    // The reset also returns the translation to its defaults, which FinishMainFeaViewport reads
    // later.
    c = FeaViewCameraValues{};
    c.EyeX = 0;
    c.EyeY = 1.5f;
    c.EyeZ = 1.0f;
    // The target is in (X, Z, Y) order and lies two thirds into the depth. For lo (0, 0, 3) and
    // sizes 10, 6, 3 it is (5, 4.5, 4).
    c.XOrta = lo[0] + dX / 2;
    c.YOrta = lo[2] + dZ / 2;
    c.ZOrta = lo[1] + 2 * dY / 3;
    c.ModelYaricap = size / 2 + 2;
    o.SetProjectEye(c.EyeX, c.EyeY, c.EyeZ, c.XOrta, c.YOrta, c.ZOrta, c.ModelYaricap);
    return &o;
}

void FinishMainFeaViewport(common::Ogl& o) {
    FeaDisplayState& d = FeaDisplay;
    const FeaViewCameraValues& c = d.FeaViewCamera;
    Gl().Disable(glc::Lighting);
    // Filled faces are pushed slightly back in depth, so that lines drawn in the same plane stay
    // visible.
    glPolygonOffset(1, 1);
    Gl().Enable(glc::PolygonOffsetFill);
    // As in the window Fea3D: lit faces keep the scene's colours, and the
    // (X, Z, Y) order of the points makes clockwise faces the front ones.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glFrontFace(GL_CW);
    o.SetTranslate(-c.TX, -c.TY, -c.TZ);
    o.EmptyList = 1000000;
    std::int16_t height = 13;
    d.FeaMainFontList = static_cast<std::int16_t>(o.FontNo("Tahoma", false, 0, height));
}

void SetupMainFeaViewport(std::int32_t storey) {
    FeaDisplayState& d = FeaDisplay;
    int s = storey;
    // A negative CurrentStorey falls through to the next test and also becomes 1; storeys above
    // 100 become 100.
    if (s == 0) s = model::Model.CurrentStorey;
    if (s < 0) s = 1;
    s = std::min(s, 100);
    const model::FeaModelTables& t = model::FeaModel;
    // The limits start reversed, so the first joint found on the storey sets both ends.
    float lo[3] = {10000, 10000, 10000}, hi[3] = {-10000, -10000, -10000};
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(j)];
        if (k.Get(model::FeaJointRecord::Storey) != s) continue;
        const float p[3] = {k.Get(model::FeaJointRecord::X), k.Get(model::FeaJointRecord::Y), k.Get(model::FeaJointRecord::Z)};
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    }
    // The height comes from the storey table, not the joints, which can all lie at one level.
    const float dX = hi[0] - lo[0], dY = hi[1] - lo[1], dZ = Level(s) - Level(s - 1);
    // The extent is the plan diagonal unless the storey is taller: 6 by 8 with height 3 gives 10.
    float size = static_cast<float>(common::Hypot(dX, dY));
    if (dZ > size) size = dZ;
    d.FeaViewBox = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], dX, dY, dZ};

    common::Ogl* made = OpenMainFeaViewport(lo, dX, dY, dZ, size);
    if (!made) return;
    common::Ogl& o = *made;
    const FeaViewCameraValues& c = d.FeaViewCamera;
    // Light positions are in (X, Z, Y) order too. They follow the opening because light 2 is
    // scaled from the camera's eye, which is set there.
    o.SetLightPos(0, lo[0] + dX / 2, 40 * hi[2], lo[1] + dY / 2);
    o.SetLightColor(0, 1, 1, 1);
    o.SetLightPos(1, lo[0] + dX / 2, hi[2], hi[1] + dY / 2);
    o.SetLightColor(1, 0.5f, 0.5f, 0.5f);
    o.SetLightPos(2, 2 * c.EyeX, 2 * c.EyeY, 5 * c.EyeZ);
    o.SetLightColor(2, 1, 1, 1);
    o.SetLightPos(3, lo[0] - dX / 2, lo[2] + dZ / 2, lo[1] + dY / 2);
    o.SetLightColor(3, 0.3f, 0.3f, 0.3f);
    o.SetLightPos(4, hi[0] + dX / 2, lo[2] + dZ / 2, lo[1] + dY / 2);
    o.SetLightColor(4, 0.2f, 0.2f, 0.2f);
    FinishMainFeaViewport(o);
}

void ReleaseFeaViewport() {
    // Counts each call, including those that find no viewport to release.
    ++FeaViews.ReleaseRuns;
    FeaDisplayState& d = FeaDisplay;
    if (d.MainViewportLive <= 0) return;
    UnloadViewport();
    d.FeaMainViewState = 0;
    d.MainViewportLive = 0;
    if (MainState.OglViewSubMode == 0) MainState.OglViewMode = 0;
}

void FeaWaitMs(std::int32_t& ms) {
    const double start = rt::MonotonicSeconds();
    // WaitMs gets only the remainder, so an early return leads to another wait: 40 ms with 25
    // passed asks for 15. The limit is a reference read again on each pass, so an event handler
    // that lowers it shortens the wait.
    for (double passed = 0; passed < ms; passed = (rt::MonotonicSeconds() - start) * 1000) gui::WaitMs(ms - passed);
}

}  // namespace virmon
