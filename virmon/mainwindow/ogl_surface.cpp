/*
 * Turns mouse events over the OpenGL picture into calls on the shared viewport OglEkr. A press
 * stores the start point, moves rotate or pan while OglViewMode is 100, and a right release near
 * the start point closes the view. OglViewChanged carries a drag or wheel notch over to the next
 * move without a button, which places the joint markers where needed and arms the hover readout.
 */
#include "virmon/mainwindow/ogl_surface.h"

#include <cmath>

#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "virmon/displacements/joint_readout.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {

OglSurfaceState OglSurface;

namespace {

constexpr int LeftButton = 1, RightButton = 2;

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Rounded(float v) { return static_cast<int>(rt::RoundEven(v)); }

}  // namespace

void OglSurfaceMouseDown(ZovMain&, int, float x, float y) {
    OglSurface.OglDownX = Rounded(x);
    OglSurface.OglDownY = Rounded(y);
    if (OglSurface.OglEkr) OglSurface.OglEkr->AsgnMsDwnPnts(x, y);
}

void OglSurfaceMouseMove(ZovMain&, int button, float x, float y) {
    OglSurfaceState& s = OglSurface;
    // The 3D view window gives way to the picture under the mouse.
    if (View3D.Visible && View3D.View3DOpened > 0) {
        HideView3D();
        gui::DoEvents();
        return;
    }
    if (MainState.JointLabelOn == 1) {
        s.OglMouseX = x;
        s.OglMouseY = y;
        // The readout needs a free mouse, an armed hover and a combination from 1 to 15. Once a
        // joint is picked, the viewport does not get this move.
        if (button == 0 && MainState.JointHoverArmed == 1 && MainState.CombinationCode > 0 &&
            MainState.CombinationCode < 16) {
            ShowJointDisplacement(x, y);
            if (PickedJoint() > 0) return;
        }
    }
    if (MainState.OglViewMode != 100 || !s.OglEkr) return;
    s.OglLastX = Rounded(x);
    s.OglLastY = Rounded(y);
    s.OglEkr->MakeCurrent();
    s.OglEkr->MouseMove(x, y);
    // Runs once, at the first move without a button after a view change, so the markers are not
    // placed again at each step of a drag.
    if (button == 0 && s.OglViewChanged > 0) {
        if (MainState.OglViewSubMode == 5) PlaceJointMarkers();
        s.OglViewChanged = 0;
        MainState.JointHoverArmed = 1;
    }
    if (button == LeftButton) s.OglEkr->DisplayRotate(x, y);
    else if (button == RightButton) s.OglEkr->DisplayMove(x, y, true);
    else return;
    s.OglViewChanged = 1;
}

void OglSurfaceMouseUp(ZovMain& w, int button, int shift, float x, float y) {
    OglSurfaceState& s = OglSurface;
    if (button != RightButton || MainState.OglViewMode != 100) return;
    // Each axis is tested by itself: from a press at (100, 100), a release at (104, 97) closes the
    // view and one at (105, 100) keeps it.
    if (std::fabs(s.OglDownX - x) >= 5 || std::fabs(s.OglDownY - y) >= 5) return;  // a pan, not a click
    ResultPictureMouseUp(w, 0, button, shift, x, y);
    // OglViewportCreated tells whose viewport it is. Ours is unloaded before the pointer is
    // dropped.
    if (MainState.OglViewportCreated > 0 && s.OglEkr) {
        s.OglEkr->Unload();
        s.OglEkr.reset();
    } else if (FeaDisplay.MainViewportLive > 0) {
        ReleaseFeaViewport();  // a finite-element view made its own viewport
    }
    MainState.OglViewSubMode = 0;
    MainState.OglViewMode = 0;
    MainState.OglViewportCreated = 0;
    MainState.JointHoverArmed = 0;
    w.OglScr.SetVisible(false);
    w.ScrLabel2.SetVisible(false);
    w.OglScr.SetMousePointer(gui::vbDefault);
}

void OglSurfaceWheel(ZovMain&, int& delta, bool overPicture) {
    OglSurfaceState& s = OglSurface;
    if (MainState.OglViewMode != 100 || !overPicture || !s.OglEkr || delta == 0) return;
    // delta is a reference, so the caller sees the flipped sign too.
    if (SheetMouse.WheelSign < 0) delta = -delta;
    s.OglViewChanged = 2;
    s.OglEkr->MakeCurrent();
    s.OglEkr->WheelZoom(static_cast<float>(delta));
}

}  // namespace virmon
