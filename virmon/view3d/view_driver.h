#pragma once
// CXXX: the driver behind the host view of the 3D building view. One
// instance lives while the view shows one scene; every restart of the view
// makes a new one, which takes over the last camera from SavedView3D. It
// sets up GL, builds the scene's display lists, draws the frames with the
// ground grid, picks members, turns, zooms and pans with the mouse and the
// wheel, and runs the timer steps (blinking insufficient members, automatic
// turning).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "virmon/view3d/scene_state.h"

namespace gl {
class HostView;
}
namespace gui {
class Form;
class Timer;
}

namespace virmon {

class CXXX {
public:
    explicit CXXX(gl::HostView& host);
    ~CXXX();
    CXXX(const CXXX&) = delete;
    CXXX& operator=(const CXXX&) = delete;

    // Settable members (their defaults apply in the viewer).
    void SetAlphaCulling(bool on);
    void SetAntiAlias(bool on);
    void SetSingleBuffering(bool on) { frontBuffer_ = on; }
    // Frames call the scene's lists through their batches (on), or one by
    // one (off); both draw the same picture.
    void SetBatchedLists(bool on) { batchedLists_ = on; }
    bool BatchedLists() const { return batchedLists_; }
    void SetPicksize(std::int32_t size) { pickSize_ = size < 1 ? 0.01f : static_cast<float>(size); }
    void SetInteractionMode(std::int32_t mode) { interactionMode_ = mode; }
    std::int32_t InteractionMode() const { return interactionMode_; }

    // Host events.
    void Init() {}
    void InitGL();
    void Draw();
    // True when a frame now would draw the picture of the last frame drawn
    // (by this driver or the one before it): the same camera, view size,
    // lists, highlights and drawing settings.
    bool SameFrame();
    // True while the scene waits for the start-up's end or is being built
    // in slices (the frames show the ground grid alone meanwhile).
    bool SceneWaiting() const { return waiting_ || building_; }
    // Builds the scene that waits: in slices between the window's events, or now.
    void BuildWaitingScene(bool inSlices);
    // True while the view keeps the picture it showed (see SetView3DSceneInSlices).
    bool KeepsPicture() const { return keepPicture_ && building_; }
    bool Reshape(std::int32_t width, std::int32_t height);
    void KeyDown(std::int32_t keyCode, std::int32_t shift);
    void KeyPress(std::int32_t) {}
    void DblClick() {}
    void MouseDown(std::int32_t button, std::int32_t shift, std::int32_t x, std::int32_t y);
    void MouseMove(std::int32_t button, std::int32_t shift, std::int32_t x, std::int32_t y);
    void MouseUp(std::int32_t button, std::int32_t shift, std::int32_t x, std::int32_t y);

    void OpenGlZoomAll();
    void Animation();

    // Picking.
    void PickScene_Select(std::int32_t& noCull, std::int32_t& openFlag);
    void DoPickFrustum();
    void UndoPickFrustum();
    void ClearPick();
    void ClearPickColor();
    // code 0 decodes only, 1 rebuilds the member plain, 2 highlighted.
    void DecodePickId(std::int32_t& listId, std::int32_t code, std::int32_t& kind, std::int32_t& row,
                      std::string& label);
    std::array<double, 3> UnprojectScreenPoint(double x, double y);

    // State for the window and for checks.
    std::int32_t ListCount() const { return listCount_; }
    std::int32_t DragState() const { return dragState_; }
    // True from a wheel notch until the wheel has rested for `WheelRestMs`.
    bool Wheeling() const { return wheeling_; }
    static constexpr int WheelRestMs = 250;
    float RotationX() const { return rotationX_; }
    float RotationY() const { return rotationY_; }
    float Zoom() const { return zoom_; }
    float PanX() const { return panX_; }
    float PanY() const { return panY_; }
    float PanSpeed() const { return panSpeed_; }
    float GridHalfSize() const { return gridHalfSize_; }
    float NearDistance() const { return nearDistance_; }
    std::int32_t HoverListId() const { return hoverListId_; }
    std::int32_t PivotListId() const { return pivotListId_; }
    bool PickPending() const { return pickPending_; }
    bool ListHighlighted(std::int32_t id) const;
    void SetListHighlight(std::int32_t id, bool on);
    std::int32_t BlinkPhase() const { return blinkPhase_; }
    // Sets the camera values directly (tests, and the window's zoom-all steps).
    void SetView(float zoom, float panX, float panY, float rotationY, float rotationX);
    // The wheel step record of the last WheelZoomStep.
    double WheelStep() const { return wheelStep_; }
    // The camera eye distance S and depth T that InitGL and OpenGlZoomAll use.
    void EyeDistances(double& s, double& t) const;
    // The number of hits of the last selection pass.
    std::int32_t LastHitCount() const { return lastHitCount_; }
    // The list count the frames draw (tests that compile lists of their own).
    void SetListCount(std::int32_t count);
    // Runs WheelZoomStep for the last mouse position (refine 0) and returns the step.
    double WheelZoomStepForTest();

private:
    struct RayHit {
        double N[3], F[3], L;
    };
    void DrawSceneLists();
    // The camera's eye and near plane from the scene's extents.
    void PlaceCamera();
    // The grid and the camera after the scene's extents were found anew.
    void FollowSceneExtents();
    // What a frame's picture depends on, for SameFrame.
    std::vector<double> FrameKey() const;
    void DrawGroundGrid();
    void SaveView();
    bool RayTest(double radiusExtra, bool markCandidates, bool stopAtBadList, double& nearest, bool& stoppedAtBadList);
    void RayEnds(double N[3], double F[3]);
    void WheelZoomStep(double& step, double& b, double& a, double cam[3], std::int32_t refine);
    void PickPivotMember(std::int32_t kind);
    void OrbitAroundPivot(std::int32_t x, std::int32_t y);
    void EndPivotOrbit();
    void TakeDragStart();
    void RequestRedraw();
    std::int32_t SelectHits(bool noCull, std::vector<std::uint32_t>& buffer);

    gl::HostView& host_;
    bool waiting_ = false, building_ = false;
    bool savedView_ = false;   // took the camera of the view before
    bool keepPicture_ = false;  // the picture shown stays until the scene is built
    bool prepareFirst_ = false; // the waiting scene's build finds the extents first
    std::int32_t viewWidth_ = 0, viewHeight_ = 0;
    std::int32_t interactionMode_ = 0;
    std::int32_t dragState_ = 0;
    // While the wheel zooms, frames are lighter; the still frame follows the rest.
    bool wheeling_ = false;
    std::unique_ptr<gui::Timer> wheelRest_;
    float rotationY_ = 0, rotationX_ = 0, zoom_ = -2, panX_ = 0, panY_ = 0;
    bool alphaTest_ = true, lineSmoothing_ = true, frontBuffer_ = false;
    bool batchedLists_ = true;
    float pickSize_ = 0.05f;
    bool pickPending_ = false;
    float gridHalfSize_ = 40, gridStep_ = 1, gridLevel_ = 0;
    float nearDistance_ = 0.5f;
    std::int32_t listCount_ = 0;
    std::vector<std::int16_t> listHighlight_;
    // Drag start.
    float startRotY_ = 0, startRotX_ = 0, startZoom_ = 0, startPanX_ = 0, startPanY_ = 0;
    std::int32_t pressX_ = 0, pressY_ = 0;
    std::int32_t leftHeld_ = 0;
    std::int32_t lastX_ = 0, lastY_ = 0;
    std::int32_t pivotListId_ = 0, hoverListId_ = 0;
    std::array<float, 3> pivotCentre_{};
    std::int32_t pivotBusy_ = 0;
    float panSpeed_ = 1;
    double wheelStep_ = 0;
    std::int32_t blinkPhase_ = 0;
    std::int32_t lastHitCount_ = 0;
    // The matrices and viewport of the last frame (after the driver's transforms).
    std::array<double, 16> modelView_{}, projection_{};
    std::array<std::int32_t, 4> viewport_{};
    bool haveMatrices_ = false;
};

// Compiles every display list of the scene through the builders in their
// fixed order; the counter ends at the last list id.
void BuildScene(std::int32_t& counter);
// The view's window, shown while the start-up holds the scene, paints
// nothing until the scene is built, the hold is dropped or the driver goes.
void HoldView3DPainting(gui::Form& window);

// The current driver of the open view, nullptr when none.
CXXX* CurrentDriver();

// While on, the scene of a driver set up now (a storey change, a restart of
// the view) is built in slices between the window's events, as the first
// screen's is, with the drawing options in force now; until it is complete
// the view keeps showing the picture it showed.
void SetView3DSceneInSlices(bool on);

}  // namespace virmon
