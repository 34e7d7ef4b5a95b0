#pragma once
// The 3D view as the start-up and the view changes drive it: the 3D window
// VIEW3D with its placement, the 3D-view-ready flag, the scene lists and the
// storey pictures. Until the 3D view is built these keep their state and
// show nothing.
// Tests reset the state with `View3D = View3DState{}`.

#include <cstdint>

namespace virmon {

struct View3DState {
    int32_t View3DOpened = 0;  // 1 once the 3D view has been built in this run
    int16_t View3DReady = 0;   // 0 while VIEW3D is being placed, -1 afterwards
    double LightAngle = 60;    // light direction of the face shading, degrees
    // VIEW3D's placement (twips) and state.
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    bool Enabled = true;
    bool TimerEnabled = false;
    int32_t DriverCount = 0;   // 3D view drivers made (one per attach)
    int32_t RedrawRequests = 0;
    int32_t StoreyPictureRuns = 0;
};

extern View3DState View3D;

// The 3D colour settings (section "Color" of the settings store).
void LoadViewColours();
// Refreshes the 3D working tables and the shell frame geometry.
void PrepareShellFrames();
// Rebuilds the display lists for the current storey.
void RebuildSceneLists();
// Draws every storey and stores the storey pictures in "<base>.SGL".
void CaptureStoreyPictures(int32_t mode);

// VIEW3D: placed (twips), its OpenGL control given a new 3D view driver,
// shown and hidden, asked to draw again.
void PlaceView3D(double left, double top, double width, double height);
void AttachView3DDriver();
void ShowView3D();
void HideView3D();
void RequestView3DRedraw();

}  // namespace virmon
