#pragma once
// The OpenGL surface OglScr of the main window: the finite-element result
// displays and the 3D displacement view drawn through the viewport OglEkr
// that the commands opening those views bind to it. The window draws the
// viewport's lists when asked, hands the mouse to it (rotate with the left
// button, pan with the right, zoom with the wheel), keeps the joint markers
// in picture co-ordinates after a view change, shows the joint displacement
// under the mouse and closes the view on a right click that did not move.

#include <cstdint>
#include <memory>

#include "common/ogl/ogl.h"

namespace virmon {

class ZovMain;

struct OglSurfaceState {
    std::unique_ptr<common::Ogl> OglEkr;  // made by the commands that open the views
    int32_t OglViewChanged = 0;           // 1 by a drag, 2 by the wheel
    int32_t OglLastX = 0, OglLastY = 0, OglDownX = 0, OglDownY = 0;
    double OglMouseX = 0, OglMouseY = 0;
};

extern OglSurfaceState OglSurface;

void OglSurfaceMouseDown(ZovMain& w, int button, float x, float y);
void OglSurfaceMouseMove(ZovMain& w, int button, float x, float y);
void OglSurfaceMouseUp(ZovMain& w, int button, int shift, float x, float y);
// The wheel over OglScr (overPicture: the pointer is over the surface or its lists).
void OglSurfaceWheel(ZovMain& w, int& delta, bool overPicture);

}  // namespace virmon
