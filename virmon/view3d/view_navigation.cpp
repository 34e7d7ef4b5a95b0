// Turning, zooming and panning the 3D view with the mouse and the wheel, and
// turning the building about the member under a left press.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/geometry/work_polygon.h"
#include "platform/gl/host_view.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_basic.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_driver.h"
#include "virmon/view3d/view_steps.h"

namespace virmon {

namespace {
// Rotations are kept in degrees, so each one is multiplied by this before it goes into a sine,
// cosine or tangent.
constexpr double kRad = std::numbers::pi / 180;
}  // namespace

// Snapshots the view at the start of a drag. MouseMove adds the whole mouse offset since the press
// to these values, so the snapshot and pressX_/pressY_ belong together: renewing one without the
// other makes the view jump on the next move.
void CXXX::TakeDragStart() {
    startRotY_ = rotationY_;
    startRotX_ = rotationX_;
    startZoom_ = zoom_;
    startPanX_ = panX_;
    startPanY_ = panY_;
}

// In mode 0 dragState_ follows the held buttons: 1 turns (left), 3 pans (right), and 2 zooms once
// the second button joins the first. In mode 3 a left press only leaves pickPending_ set.
void CXXX::MouseDown(std::int32_t button, std::int32_t, std::int32_t x, std::int32_t y) {
    if (button == 1) {
        leftHeld_ = 1;
        if (interactionMode_ == 0) {
            if (dragState_ == 3) {
                dragState_ = 2;
            } else {
                dragState_ = 1;
                PickPivotMember(0);
                // The cursor can be chosen only after the pick, which sets pivotListId_: 205 with
                // a member to turn about, 203 without one.
                host_.SetCursorShape(pivotListId_ > 0 ? 205 : 203);
            }
            TakeDragStart();
            pressX_ = x;
            pressY_ = y;
        } else if (interactionMode_ == 3) {
            pickPending_ = true;
        }
    } else if (button == 2 && interactionMode_ == 0) {
        if (dragState_ == 1) {
            dragState_ = 2;
        } else {
            dragState_ = 3;
            panSpeed_ = 1;
            pivotListId_ = 0;
            // With the left button up, PickPivotMember lets the member go again before it returns,
            // so a right press keeps only the panSpeed_ it found.
            PickPivotMember(1);
        }
        TakeDragStart();
        pressX_ = x;
        pressY_ = y;
    }
    RequestRedraw();
}

// Button 4 carries a wheel notch and returns early. Button 0 is a plain move, and any other value
// goes by dragState_ rather than by the button itself.
void CXXX::MouseMove(std::int32_t button, std::int32_t, std::int32_t x, std::int32_t y) {
    host_.SelectContext();
    if (button == 4 && View3D.WheelNotch != 0) {
        double step = 0, b = 0, a = 0, cam[3] = {0, 0, 0};
        WheelZoomStep(step, b, a, cam, 0);
        const double amount = step * View3D.WheelNotch;
        // With a step of 10 and one notch, amount is 10 and zoom_ falls by 1; a negative notch
        // raises it. The pans shift along by a and b, and a is tested because it divides.
        zoom_ = static_cast<float>(zoom_ - 0.1 * amount);
        if (a != 0) panY_ = static_cast<float>(panY_ - 0.1 * amount * cam[1] / a);
        panX_ = static_cast<float>(panX_ + 0.1 * amount * b);
        lastY_ = static_cast<std::int32_t>(std::nearbyint(lastY_ - amount));
        // Frames are lighter until the wheel rests; then the still frame.
        if (!wheelRest_) {
            // One timer serves all notches. Its handler switches it off, so it fires once after
            // the last notch and then asks for the still frame.
            wheelRest_ = std::make_unique<gui::Timer>();
            wheelRest_->SetInterval(WheelRestMs);
            wheelRest_->OnTimer = [this] {
                wheelRest_->SetEnabled(false);
                wheeling_ = false;
                RequestRedraw();
            };
        }
        wheeling_ = true;
        wheelRest_->SetEnabled(true);  // counts the rest from this notch
        RequestRedraw();
        // The notch is used up here; left standing, it would be applied again by the next call
        // with button 4.
        View3D.WheelNotch = 0;
        return;
    }
    lastX_ = x;
    lastY_ = y;
    if (button == 0) {
        if (interactionMode_ == 3) {
            std::int32_t noCull = 0, open = 0;
            // Hover picking reads lastX_ and lastY_ through RayEnds and the pick matrix, so they
            // are stored before this call.
            PickScene_Select(noCull, open);
        }
        return;
    }
    // Offsets run from the press point, not from the previous move, so rounding does not pile up
    // over a long drag.
    const int dx = x - pressX_, dy = y - pressY_;
    switch (dragState_) {
        case 1: {
            // PickPivotMember pumps events while pivotBusy_ is set. A move arriving then is
            // dropped, because the pivot and the drag start are not settled yet.
            if (pivotBusy_) return;
            float f = 0.5f;
            // RayDistance was left on the pivot's record by the RayTest of the press. Without a
            // pivot the vertical turn is half a degree per pixel, like the horizontal one.
            if (pivotListId_ > 0) f = PivotTurnFactor(ListRecordOf(pivotListId_).RayDistance);
            rotationY_ = startRotY_ + 0.5f * dx;
            rotationX_ = startRotX_ + f * dy;
            // One wrap is applied per move: 370 becomes 10 and -190 becomes 170. The sines and
            // cosines in OrbitAroundPivot are unaffected by a whole turn.
            for (float* angle : {&rotationY_, &rotationX_}) {
                if (*angle > 360) *angle -= 360;
                if (*angle < -180) *angle += 360;
            }
            if (pivotListId_ > 0)
                OrbitAroundPivot(x, y);
            else
                RequestRedraw();
            break;
        }
        case 2:
            // Dragging 100 pixels down adds 10 to zoom_ and 7 to panY_.
            zoom_ = startZoom_ + 0.1f * dy;
            panY_ = startPanY_ + 0.07f * dy;
            RequestRedraw();
            break;
        case 3: {
            if (pivotBusy_) return;
            // At panSpeed_ 1 a pixel is 0.05 units, so 40 pixels right adds 2 to panX_; 40 pixels
            // down takes 2 from panY_ and adds 2 to zoom_.
            const float k = panSpeed_ * 0.05f;
            panX_ = startPanX_ + k * dx;
            panY_ = startPanY_ - k * dy;
            zoom_ = startZoom_ + k * dy;
            RequestRedraw();
            break;
        }
        default: break;
    }
}

void CXXX::MouseUp(std::int32_t button, std::int32_t, std::int32_t x, std::int32_t y) {
    // Cleared first and for either button, because PickPivotMember reads it after its DoEvents to
    // learn whether the press has already ended.
    leftHeld_ = 0;
    if (button == 2 && hoverListId_ > 0) {
        std::int32_t kind = 0, row = 0;
        std::string label;
        DecodePickId(hoverListId_, 1, kind, row, label);
        hoverListId_ = 0;
    }
    if (interactionMode_ != 0) return;
    if (button == 1) {
        if (dragState_ == 1 && pivotListId_ > 0) EndPivotOrbit();
        if (dragState_ == 2 || dragState_ == 3) {
            dragState_ = 3;
            startPanX_ = panX_;
            startPanY_ = panY_;
            pressX_ = x;
            pressY_ = y;
        } else {
            dragState_ = 0;
        }
    } else if (button == 2) {
        // Coming from state 2 the left button is still down, so turning resumes from the present
        // view, about the same pivot if the left press found one.
        if (dragState_ == 1 || dragState_ == 2) {
            dragState_ = 1;
            TakeDragStart();
            pressX_ = x;
            pressY_ = y;
        } else {
            dragState_ = 0;
        }
    }
    RequestRedraw();
}

// Finds the nearest member under the cursor in two passes: RayTest marks candidate lists, then
// SelectHits draws just those in selection mode. Kind 0 also highlights the member. On every early
// return pivotListId_ is 0 and panSpeed_ is 1.
void CXXX::PickPivotMember(std::int32_t kind) {
    panSpeed_ = 1;
    pivotListId_ = 0;
    pivotBusy_ = 1;
    // The view's context may have given way to another window's since the
    // last move (a press straight after a release).
    host_.SelectContext();
    double N[3], F[3];
    RayEnds(N, F);
    const double L = std::sqrt((N[0] - F[0]) * (N[0] - F[0]) + (N[1] - F[1]) * (N[1] - F[1]) + (N[2] - F[2]) * (N[2] - F[2]));
    // RayEnds gives two zero points while there are no matrices, so a zero length means there is
    // no ray to test.
    if (L == 0) {
        pivotBusy_ = 0;
        return;
    }
    double nearest = 0;
    bool stopped = false;
    RayTest(0, true, true, nearest, stopped);
    if (stopped) {
        pivotBusy_ = 0;
        return;
    }
    std::vector<std::uint32_t> buffer;
    const std::int32_t hits = SelectHits(false, buffer);
    if (hits < 1) {
        pivotBusy_ = 0;
        return;
    }
    std::int32_t best = 0;
    // Each hit record takes four words: name count, nearest depth, farthest depth, name. Record i
    // therefore has its near depth at 4i+1 and its list number at 4i+3. The size test stops at
    // record 255 of a 1024-word buffer, whose name is word 1023.
    for (std::int32_t i = 1; i < hits && 4 * i + 3 < static_cast<std::int32_t>(buffer.size()); ++i)
        if (buffer[static_cast<std::size_t>(4 * i + 1)] < buffer[static_cast<std::size_t>(4 * best + 1)]) best = i;
    std::int32_t l = static_cast<std::int32_t>(buffer[static_cast<std::size_t>(4 * best + 3)]);
    const ListRecord r = ListRecordOf(l);
    // Record centres are stored without the scene offset; RayTest adds it in the same way.
    pivotCentre_ = {static_cast<float>(r.CentreX + Scene.SceneOffset[0]), static_cast<float>(r.CentreY + Scene.SceneOffset[1]),
                    static_cast<float>(r.CentreZ + Scene.SceneOffset[2])};
    std::int32_t k = 0, row = 0;
    std::string label;
    DecodePickId(l, kind == 0 ? 2 : 0, k, row, label);
    gui::DoEvents();
    panSpeed_ = PivotPanSpeed(r.RayDistance);
    TakeDragStart();
    pressX_ = static_cast<std::int32_t>(std::nearbyint(View3D.WheelX));
    pressY_ = static_cast<std::int32_t>(std::nearbyint(View3D.WheelY));
    pivotListId_ = l;
    // If the button came up during DoEvents, MouseUp still saw pivotListId_ as 0 and left the
    // highlight alone, so it is taken off here.
    if (leftHeld_ == 0) EndPivotOrbit();
    pivotBusy_ = 0;
}

// Keeps the pivot in place while the building turns. MouseMove has already set the new rotationY_;
// this finds the pivot's place in the horizontal plane before and after the turn and moves panX_
// and zoom_ back by the difference. For a pivot at (10, 0) turned from 0 to 90 degrees, the place
// goes from (10, 0) to (0, -10), so both values grow by 10.
void CXXX::OrbitAroundPivot(std::int32_t x, std::int32_t y) {
    const double px = pivotCentre_[0], pz = pivotCentre_[2];
    double theta = std::atan2(pz, px);
    if (theta < 0) theta += 2 * std::numbers::pi;
    const double r = std::hypot(px, pz);
    if (r != 0) {
        // The factor must equal the 0.5 by which MouseMove turns rotationY_, since subtracting
        // delta recovers the angle before this move.
        const double delta = (x - pressX_) * 0.5;
        const double t1 = theta - (rotationY_ - delta) * kRad;
        const double t2 = theta - rotationY_ * kRad;
        const double p1x = r * std::cos(t1), p1y = r * std::sin(t1);
        const double p2x = r * std::cos(t2), p2y = r * std::sin(t2);
        panX_ = static_cast<float>(startPanX_ - (p2x - p1x));
        zoom_ = static_cast<float>(startZoom_ - (p2y - p1y));
        const double d = (p2y - p1y) * std::tan(rotationX_ * kRad);
        // The tangent grows without bound near 90 degrees. A depth change of 10 gives 10 at 45
        // degrees and is applied, but about 57 at 80 degrees, and then panY_ stays as it was.
        if (std::fabs(d) < 50) panY_ = static_cast<float>(startPanY_ + d);
    }
    RequestRedraw();
    // The next move turns on from here, both ways.
    TakeDragStart();
    pressX_ = x;
    pressY_ = y;
}

// Code 1 compiles the member again without highlight. The pivot is cleared before DoEvents, so a
// move handled there no longer orbits.
void CXXX::EndPivotOrbit() {
    std::int32_t kind = 0, row = 0;
    std::string label;
    DecodePickId(pivotListId_, 1, kind, row, label);
    common::WorkPolygon.WorkPolygonCount = 0;
    pivotListId_ = 0;
    host_.SetCursorShape(0);
    gui::DoEvents();
}

// Works out one notch: step is the zoom amount, while a and b steer the pans toward the cursor.
// The first estimate compares the near-plane point's distance from the origin with the camera's;
// WheelStepNearMember then adjusts it by the nearest member. A refine of 1 skips the ray test.
void CXXX::WheelZoomStep(double& step, double& b, double& a, double cam[3], std::int32_t refine) {
    double N[3] = {0, 0, 0};
    const double w = viewport_[2], h = viewport_[3];
    auto unproject = [&](double x, double y, double out[3]) {
        out[0] = out[1] = out[2] = 0;
        if (haveMatrices_)
            gluUnProject(x, y, 0, modelView_.data(), projection_.data(), viewport_.data(), &out[0], &out[1], &out[2]);
    };
    unproject(lastX_, h - lastY_, N);
    const double dN = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
    double n = host_.Camera().NearPlane();
    // The near distance divides in both angles below, so zero is replaced.
    if (n == 0) n = 0.1;
    host_.Camera().GetPosition(cam[0], cam[1], cam[2]);
    const double dC = std::sqrt(cam[0] * cam[0] + cam[1] * cam[1] + cam[2] * cam[2]);
    step = WheelStepByRatio(dN, dC);
    double p1[3], p2[3];
    unproject(w / 2, 0, p1);
    unproject(w / 2, h, p2);
    const double hv = std::sqrt((p1[0] - p2[0]) * (p1[0] - p2[0]) + (p1[1] - p2[1]) * (p1[1] - p2[1]) + (p1[2] - p2[2]) * (p1[2] - p2[2]));
    // The cursor's height runs from -1 to 1 across the viewport. With a near plane 2 high at
    // distance 1, the edge value 1 gives an angle of 45 degrees.
    const double ry = h > 0 ? (View3D.WheelY - h / 2) / (h / 2) : 0;
    const double av = std::atan(hv / 2 * ry / n);
    a = cam[1] != 0 ? cam[1] * std::tan(std::atan(cam[2] / cam[1]) - av) : 0;
    unproject(0, h / 2, p1);
    unproject(w, h / 2, p2);
    const double hh = std::sqrt((p1[0] - p2[0]) * (p1[0] - p2[0]) + (p1[1] - p2[1]) * (p1[1] - p2[1]) + (p1[2] - p2[2]) * (p1[2] - p2[2]));
    const double rx = w > 0 ? (View3D.WheelX - w / 2) / (w / 2) : 0;
    const double ah = std::atan(hh / 2 * rx / n);
    const double R = std::sqrt(cam[1] * cam[1] + a * a);
    b = a != 0 ? std::tan(ah) * R / a : 0;
    double m = 1000000;
    bool candidate = false;
    if (refine != 1) {
        bool stopped = false;
        // Spheres are widened by 1, and nothing is marked, so the RayDistance values left by a
        // press or hover survive the wheel.
        candidate = RayTest(1, false, false, m, stopped);
    }
    step = WheelStepNearMember(step, m, R, candidate, dC, n);
    wheelStep_ = step;
}

double CXXX::WheelZoomStepForTest() {
    double step = 0, b = 0, a = 0, cam[3];
    WheelZoomStep(step, b, a, cam, 0);
    return step;
}

}  // namespace virmon
