#pragma once
// The 3D building view as the rest of the viewer drives it: the window's
// state and placement, opening and closing it, asking it to draw again or to
// rebuild its scene, and the automatic storey picture.
// Tests reset the state with `View3D = View3DState{}`.

#include <cstdint>
#include <string>

namespace virmon {

// The last camera of the view driver, kept across restarts of the view.
struct SavedView {
    double Zoom = 0, PanX = 0, PanY = 0, RotationY = 0, RotationX = 0;
    double ViewWidth = 0, ViewHeight = 0, GridLevel = 0;
};

struct View3DState {
    std::int32_t View3DOpened = 0;  // 1 once the 3D view has been built in this run
    std::int16_t View3DReady = 0;   // 0 while VIEW3D is being placed, -1 afterwards
    double LightAngle = 60;         // light direction in plan, degrees 0..90 (the light strip)
    // VIEW3D's placement (twips) and state.
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    bool Enabled = true;
    bool TimerEnabled = false;
    std::int32_t DriverCount = 0;   // view drivers made (one per restart)
    std::int32_t RedrawRequests = 0;
    // Scenes built (every list of the view compiled through the builders)
    // and frames of the scene drawn; a frame asked for that would draw the
    // very picture the view already shows is not drawn again.
    std::int32_t SceneBuilds = 0;
    std::int32_t ScenePaints = 0;
    std::int32_t StoreyPictureRuns = 0;

    // 0 closed, 1 being opened, 2 open (set by the driver), 3 selecting members.
    std::int32_t ViewState = 0;
    bool InsufficientMode = true;       // insufficient members blink ("OpenGlGerOps")
    std::int32_t StoreyLimitedView = 0; // 0 whole building, 1 up to the current storey
    float SizeWidth = 0, SizeHeight = 0;  // remembered window size, twips
    // Pending wheel value and the last mouse position over the view (pixels).
    double WheelNotch = 0;
    float WheelX = 0, WheelY = 0;
    // 0; 1 after a pick opened a sheet; -1 when the view was re-initialised after that.
    std::int32_t PickOpenFlag = 0;
    SavedView SavedView3D;
    // The hover label of the view (Label1): the member under the cursor.
    std::string PickLabel;
    bool PickLabelVisible = false;
    // Above 0 while the main window's displacement or finite-element
    // animation, another 3D drawing of the main window, or the finite-element
    // window draws: the view skips its timer steps and mouse moves meanwhile.
    std::int32_t AnimationBusy = 0;
    std::int32_t Drawing3DBusy = 0;
    std::int32_t FeaDrawingBusy = 0;
};

extern View3DState View3D;

// The 3D colour settings (section "Color" of the settings store).
void LoadViewColours();
// Refreshes the view-only member values and the shell frame geometry.
void PrepareShellFrames();
// Rebuilds the scene of an open view.
void RebuildSceneLists();
// The automatic 3D picture of the project ("<base>.SGL"), kind 10.
void CaptureStoreyPictures(int32_t mode);

// VIEW3D: placed (twips), given a new view driver, shown, hidden, asked to
// draw again.
void PlaceView3D(double left, double top, double width, double height);
void AttachView3DDriver();
void ShowView3D();
void HideView3D();
void RequestView3DRedraw();

// The main window's 3D button: closes an open view, else opens it beside
// the plan.
void Command8Press();
// Closes the view window when it is open.
void CloseView3D();

// The start-up builds the view's scene once, at its end: while it holds the
// scene, a view (re)started waits with its scene, and the view's window
// shown meanwhile paints nothing until the scene is built (its first picture
// is the scene's). Released, the waiting scene is built between the window's
// events (`inSlices`) or at once; with `prepare` the build first refreshes
// the view's member tables and shell frames and finds the scene's extents
// (the grid and the camera follow).
void HoldView3DScene(bool prepare);
bool View3DSceneHeld();
void ReleaseView3DScene(bool inSlices);
// A start-up that ends early lets go of the scene without building it (a
// view that waits builds it when it is next asked for its picture).
void DropView3DSceneHold();
// The waiting or half-built scene completed now (whatever needs the picture).
void FinishView3DScene();
bool View3DSceneComplete();

}  // namespace virmon
