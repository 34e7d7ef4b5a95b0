/*
 * Shows the selected slab, beam or column in the main finite-element viewport: it resets the
 * display choices, draws the contours of the member's storey and moves the camera to it.
 * ShowMemberFeaView finds storey and component, prepares the viewport and hands over to SlabView,
 * BeamView_ or ColumnView, which share FeaDisplay, the work polygon and the drawing surface. With
 * the animation setting on, contours are built before the handover, otherwise inside it.
 * SetFeaMainViewState gets 1 at the start, the frame number during the flight, 100 at the end and
 * 0 when there is no member to show.
 */
#include "virmon/fea/member_view.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/beam_faces.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_lists.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "virmon/commands/command_state.h"
#include "virmon/design/slab_design.h"
#include "virmon/fea/beam_strip_animation.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_view_lists.h"
#include "virmon/fea/main_viewport.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

// Outlives the single call: FeaLastView, written at the end of one view, is compared at the start
// of the next.
MemberViewValues MemberView;

namespace {

constexpr float Pi = 3.14159265358979f;

// The clamp keeps a storey worked out from a member number inside the table, whatever the number
// was.
float StoreyLevel(int s) { return model::Model.StoreyTable[std::clamp(s, 0, 99)].Level; }

// Member numbers carry their storey in front: 3012 with divisor 1000 gives 3. A divisor of 0 or
// less gives storey 0 and avoids the division.
int StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

// Lets waiting window events run, so the picture can repaint between steps. Other handlers may
// therefore run in the middle of a view being built.
void Pump() { gui::DoEvents(); }

// The storey's contours into lists 4 up; the viewport draws lists 1 to the
// last. Returns the milliseconds the build took.
double BuildContours(int storey) {
    common::Ogl* o = OglSurface.OglEkr.get();
    const std::int32_t saved = model::Model.CurrentStorey;
    // Borrowed for the build alone and put back below, so the storey the user works on does not
    // change.
    model::Model.CurrentStorey = storey;
    const double start = rt::MonotonicSeconds();
    // Goes in as the last list number already taken and comes back as the last one filled; that
    // number tells the surface how far to draw.
    std::int32_t n = 3;
    DrawFeaStressContours(n);
    const double ms = (rt::MonotonicSeconds() - start) * 1000;
    model::Model.CurrentStorey = saved;
    if (o) o->m_OGLListSA = n;
    return ms;
}

void Project(const FeaViewCameraValues& c) {
    if (common::Ogl* o = OglSurface.OglEkr.get()) o->SetProjectEye(c.EyeX, c.EyeY, c.EyeZ, c.XOrta, c.YOrta, c.ZOrta, c.ModelYaricap);
}

double PictureWidth() {
    ZovMain* w = MainWindow();
    return w ? w->OglScr.ScaleWidth() : 0;  // the picture is in pixels
}
double PictureHeight() {
    ZovMain* w = MainWindow();
    return w ? w->OglScr.ScaleHeight() : 0;
}

// The camera closes in on the box A-B (viewport axes) in frames f0..10;
// `t` the share of the remaining window kept per frame. A beam also turns
// its eye towards `eye` (null: the eye stays).
void FlyIn(const common::Vec3& A, const common::Vec3& B, float t, const common::Vec3* eye) {
    common::Ogl* o = OglSurface.OglEkr.get();
    const int ops = model::Settings.FeaSlabMovieOps;
    // By default the loop runs once, with f = 10, and jumps straight to the target. The ten-frame
    // flight needs the animation setting and no previous member.
    int f0 = 10;
    MemberView.FlyInPaused = false;
    if (ops != 0 && Commands.PreviousMember.Number <= 0) {
        std::int32_t ms = 200;
        FeaWaitMs(ms);
        MemberView.FlyInPaused = true;
        f0 = 1;
    }
    FeaViewCameraValues& c = FeaDisplay.FeaViewCamera;
    // Copied, because c is overwritten in each frame. Measuring from the same start makes the turn
    // even and brings frame 10 exactly onto the target eye.
    const common::Vec3 from{c.EyeX, c.EyeY, c.EyeZ};
    for (int f = f0; f <= 10; ++f) {
        SetFeaMainViewState(f);
        if (ops >= 1) {
            std::int32_t ms = 50;
            FeaWaitMs(ms);
        }
        if (eye) {
            c.EyeX = from.x + (eye->x - from.x) * f / 10;
            c.EyeY = from.y + (eye->y - from.y) * f / 10;
            c.EyeZ = from.z + (eye->z - from.z) * f / 10;
            // Has to precede Model2VB, since a turned eye changes where A and B fall in the
            // picture.
            Project(c);
        }
        if (!o) continue;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0, depth = 0;
        // Projected afresh in each frame, because the zoom of the frame before has moved the box
        // in the picture.
        o->Model2VB(A.x, A.y, A.z, x1, y1, depth);
        o->Model2VB(B.x, B.y, B.z, x2, y2, depth);
        // Sorted before the margins are added; with the corners the other way round the margins
        // would shrink the box.
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        x1 -= 10;
        x2 += 10;
        y1 -= 10;
        y2 += 20;
        // In a picture 1000 wide with the box at 200..600 and t = 0.7, the window runs from 60 to
        // 880. The last frame takes k = 0 and so the box itself, 200..600.
        const float k = f < 10 ? t : 0;
        const float W = static_cast<float>(PictureWidth()), H = static_cast<float>(PictureHeight());
        o->ZoomWin(x1 - k * x1, y1 - k * y1, x2 + k * (W - x2), y2 + k * (H - y2));
        ++MemberView.ZoomCalls;
        Pump();
    }
}

void SlabView(std::int32_t slab, int storey, bool built, bool ribbed) {
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    FeaDisplayState& d = FeaDisplay;
    ShowFeaList(FeaCombo1(), true, d.FeaLoadCase - 1);
    if (ribbed) {
        gui::ComboBox* c1 = FeaCombo1();
        ShowFeaList(FeaCombo2(), false, -1);
        ZovMain* w = MainWindow();
        // The width of the first list turned into pixels, plus one; without the list or the main
        // window the position is 1.
        PlaceFeaSlabMovie(c1 && w ? c1->Width() / w->OglScr.UnitsPerPixelX() + 1 : 1, true, "");
    } else {
        ShowFeaList(FeaCombo2(), true, d.FeaComponent - 1);
        PlaceFeaSlabMovie(301, true, common::LangText("Fea Animasyon", "Fea Animation"));
    }
    common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t a1 = e.V9, a2 = e.V10, b1 = e.V11, b2 = e.V12;
    // Goes round the four bounding axes and back to the first corner, so the outline is closed
    // with five points, stored from index 1.
    const std::int32_t pairs[5][2] = {{a1, b1}, {a2, b1}, {a2, b2}, {a1, b2}, {a1, b1}};
    float cx = 0, cy = 0;
    for (int k = 0; k < 5; ++k) {
        w.WorkPolygonX[k + 1] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
        w.WorkPolygonY[k + 1] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
        // The closing point is left out, as it would count the first corner twice and pull the
        // centre towards it.
        if (k < 4) cx += w.WorkPolygonX[k + 1] / 4, cy += w.WorkPolygonY[k + 1] / 4;
    }
    w.WorkPolygonCount = 5;
    // Level offsets are in hundredths: a storey at 3.0 with an offset of -50 gives 2.5.
    const float LA = StoreyLevel(storey) + e.V6 / 100.0f, LB = StoreyLevel(storey) + e.V16 / 100.0f;
    const float mid = (LA + LB) / 2;
    // Needs points and count in place; it supplies the minima and maxima the box is made of.
    common::PolygonExtents();
    // The margin around the slab. For types 3 and up it grows with the slab: half the distance
    // from centre to first corner, so 1.80 for a 4 by 6 rectangle (3.61 / 2).
    float r = 0.5f;
    if (e.V5 >= 3) r = common::Hypot(w.WorkPolygonX[1] - cx, w.WorkPolygonY[1] - cy) / 2;
    const common::Vec3 A{w.PolygonMinX - r, mid, w.PolygonMinY - r}, B{w.PolygonMaxX + r, mid, w.PolygonMaxY + r};
    common::Ogl* o = OglSurface.OglEkr.get();
    if (o) o->SetLightPos(2, cx, mid + 2 + 2 * r, cy);
    if (!built) {
        BuildContours(storey);
        Pump();
    }
    FlyIn(A, B, 0.7f, nullptr);
    if (o) o->DonmeMerkAyar(cx, mid, cy);
    SetFeaMainViewState(100);
}

void BeamView_(std::int32_t beam, int storey, bool built, float baseAngle, double buildMs) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    ShowFeaList(FeaCombo1(), false, -1);
    ShowFeaList(FeaCombo2(), false, -1);
    PlaceFeaSlabMovie(1, true, "");
    double f1 = 0, f2 = 0;
    model::FaceOffsets(e.Width, e.FaceOffset, f1, f2);
    std::int32_t id = 910;
    // Moves the beam's axis to the middle between its faces: with faces 0.1 and 0.3 from the axis
    // the shift is (0.3 - 0.1) / 2 = 0.1. The crossings of this copy with the end axes are then
    // the ends of the centre line.
    model::CopyNodeWithOffset(e.LineAxis, id, (f2 - f1) / 2);
    const common::Vec2 S{common::AxisCrossX(id, e.StartAxis), common::AxisCrossY(id, e.StartAxis)};
    const common::Vec2 E{common::AxisCrossX(id, e.EndAxis), common::AxisCrossY(id, e.EndAxis)};
    const float LA = StoreyLevel(storey) + e.StartLevel / 100, LB = StoreyLevel(storey) + e.EndLevel / 100;
    const float mid = (LA + LB) / 2;
    const common::Vec2 dir = common::Vec2UnitDirection(E, S);
    common::Vec2 n = common::Vec2Perp(dir);
    // The same limit of 2000 decides in the strip grid which face lies on which side, so a change
    // to the axis numbering concerns both.
    if (e.LineAxis < 2000) n = common::Vec2Negate(n);
    // Viewport order with the height second: the eye looks at the beam from the side and somewhat
    // from above.
    const common::Vec3 eye{n.x, 0.8f, n.y};
    const float theta = common::VectorAngle(S.x, E.x, S.y, E.y);
    const float cx = (S.x + E.x) / 2, cy = (S.y + E.y) / 2;
    // The box reaches 2 above and 2 below the mean level, so a level beam, which has no height of
    // its own, still gives a window with some height.
    const common::Vec3 A{S.x, mid + 2, S.y}, B{E.x, mid - 2, E.y};
    common::Ogl* o = OglSurface.OglEkr.get();
    if (o) o->SetLightPos(2, cx, mid + 2, cy);
    if (!built) {
        BuildContours(storey);
        if (o) o->Display(0);
        Pump();
    }
    FlyIn(A, B, 0.5f, &eye);
    SetFeaMainViewState(100);
    if (o) o->DonmeMerkAyar(cx, mid, cy);
    // Filled before the sweep and the strip animation start, as these two take no arguments.
    BeamViewValues& b = BeamView;
    b.Storey = storey;
    b.BaseAngle = baseAngle;
    b.Theta = theta;
    b.Cx = cx;
    b.Cy = cy;
    b.Mid = mid;
    b.LevelA = LA;
    b.Nx = n.x;
    b.Ny = n.y;
    b.BuildMs = buildMs;
    SweepBeamMomentDirection();
    AnimateBeamStrip();
    SetFeaMainViewState(100);
}

void ColumnView(std::int32_t column, int storey) {
    const model::ProjectModel& m = model::Model;
    FeaDisplayState& d = FeaDisplay;
    d.FeaComponent = 5;
    const model::ColumnEntry& e = m.ColumnTable[column];
    // Takes the storey part off the number: 3012 in storey 3 with divisor 1000 is node 12. Outside
    // the range checked below, the centre stays at (0, 0) and the outline is empty.
    const std::int32_t p = e.Number - storey * m.ColumnDivisor;
    float cx = 0, cy = 0;
    if (p >= 1 && p <= 10001) {
        cx = common::AxisCrossX(m.NodeTable[p].XAxisId, m.NodeTable[p].YAxisId);
        cy = common::AxisCrossY(m.NodeTable[p].XAxisId, m.NodeTable[p].YAxisId);
        model::BuildColumnOutline(p, column, 0, 37);
    } else {
        common::WorkPolygon.WorkPolygonCount = 0;
    }
    const common::WorkPolygonState& w = common::WorkPolygon;
    const int count = std::clamp(w.WorkPolygonCount, 0, 500);
    std::vector<common::Vec2> pts(static_cast<std::size_t>(count) + 1);
    // Outline points are in hundredths and relative to the node, so they are scaled first and then
    // moved to its place. Index 0 stays unused, as in the work polygon.
    for (int i = 1; i <= count; ++i) pts[static_cast<std::size_t>(i)] = {w.WorkPolygonX[i] / 100 + cx, w.WorkPolygonY[i] / 100 + cy};
    // The two outline points farthest apart (the first such pair).
    int bi = 1, bj = 1;
    // Below any distance, so that even two coinciding points count as a pair. With a single point
    // bi and bj both stay 1, and P equals Q.
    float best = -1;
    for (int i = 1; i <= count; ++i)
        for (int j = i + 1; j <= count; ++j) {
            const common::Vec2 &a = pts[static_cast<std::size_t>(i)], &b = pts[static_cast<std::size_t>(j)];
            const float dd = common::Hypot(a.x - b.x, a.y - b.y);
            if (dd > best) best = dd, bi = i, bj = j;
        }
    const common::Vec2 P = count >= 1 ? pts[static_cast<std::size_t>(bi)] : common::Vec2{cx, cy};
    const common::Vec2 Q = count >= 1 ? pts[static_cast<std::size_t>(bj)] : common::Vec2{cx, cy};
    const float bottom = e.V23, top = e.V22;
    const common::Vec3 M{(P.x + Q.x) / 2, (P.y + Q.y) / 2, (bottom + top) / 2};
    const common::Vec2 dir = common::Vec2UnitDirection(P, Q);
    const common::Vec2 n = common::Vec2Perp(dir);
    // Spreads the two points 2 to either side of the column, so the window has width even if P and
    // Q coincide in the picture.
    const common::Vec2 P1 = common::Vec2AddScaled(P, n, 2), Q1 = common::Vec2AddScaled(Q, n, -2);
    // The spread weighs in here too: a column 0.6 long along X gives differences of 0.6 and 4,
    // hence case 11, while a wall 6 long gives 6 and 4, hence case 9.
    d.FeaLoadCase = ColumnViewLoadCase(P1.x - Q1.x, P1.y - Q1.y);
    // Held as (X, Y, level) like M; the calls on the surface swap the last two, because there the
    // height comes second.
    common::Vec3 v{n.x, n.y, 0.6f};
    common::Vec3Normalize(v);
    const common::Vec3 L = common::Vec3AddScaled(M, v, 15);
    ShowFeaList(FeaCombo1(), true, d.FeaLoadCase - 1);
    ShowFeaList(FeaCombo2(), true, d.FeaComponent - 1);
    PlaceFeaSlabMovie(301, false, common::LangText("Fea Animasyon", "Fea Animation"));
    const FeaViewCameraValues& c = d.FeaViewCamera;
    common::Ogl* o = OglSurface.OglEkr.get();
    if (o) o->SetProjectEye(v.x, v.z, v.y, c.XOrta, c.YOrta, c.ZOrta, c.ModelYaricap);
    // Built here whether or not the caller already did, as the component and load case have been
    // changed since.
    BuildContours(storey);
    // Without a surface the view still ends in state 100, so it counts as finished.
    if (!o) {
        SetFeaMainViewState(100);
        return;
    }
    float ax = 0, ay = 0, bx = 0, by = 0, depth = 0;
    o->Model2VB(P1.x, bottom, P1.y, ax, ay, depth);
    o->Model2VB(Q1.x, top, Q1.y, bx, by, depth);
    o->SetLightPos(5, L.x, L.z, L.y);
    o->ZoomWin(ax, ay, bx, by);
    ++MemberView.ZoomCalls;
    o->DonmeMerkAyar(M.x, M.z, M.y);
    SetFeaMainViewState(100);
}

}  // namespace

int SlabViewComponent(std::int32_t slab, bool& ribbed) {
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    int component = 1;
    if (e.V5 == 1) {
        component = 1;
    } else if (e.V5 == 2) {
        component = 2;
    } else {
        // Reads the slab design's current result, not one looked up by `slab`, so that result must
        // belong to the same slab. Spans of 6 and 4 give component 2; equal spans keep 1.
        const model::SlabResultRecord& r = SlabDesign.Work.Result;
        if (r.Get(model::SlabResultRecord::SpanX) > r.Get(model::SlabResultRecord::SpanY)) component = 2;
    }
    ribbed = e.V25 == 0 && e.V7 >= 1 && e.V8 >= 1 && e.V13 >= 1;
    if (ribbed) component = 9;
    // Comes last and so wins over the ribbed choice: a ribbed slab of type 3 gets component 5, yet
    // `ribbed` stays true for the caller.
    if (e.V5 >= 3) component = 5;
    return component;
}

int ColumnViewLoadCase(float dx, float dy) {
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    // Equal differences fall to case 11.
    return ax > ay ? 9 : 11;
}

void ShowMemberFeaView() {
    FeaDisplayState& d = FeaDisplay;
    model::ViewerSettings& o = model::Settings;
    const model::ProjectModel& m = model::Model;
    MemberView.ZoomCalls = 0;
    d.FeaComponent = 1;
    d.FeaMode = 0;
    d.FeaLoadCase = 1;
    // These are the shared viewer settings, and the values stay in force after the call. The
    // ribbed slab branch below turns three of them on again, so it has to come later.
    o.Fea3DYazJoint = 0;
    o.FeaGridDraw = 0;
    o.FeaRibbedDraw = 0;
    o.Fea3DOnlyStory = 1;
    o.Fea3DLogMoment = 0;
    o.Fea3DYazMoment = 0;
    SetFeaMainViewState(1);
    d.FeaMainViewKind = 1;

    const int kind = MainState.CurrentMemberKind;
    const std::int32_t i = MainState.CurrentMemberNumber;
    int storey = 1;
    float baseAngle = 0;
    bool ribbed = false;
    if (kind == 1 && m.FloorTable.InRange(i)) {
        storey = StoreyOf(m.FloorTable[i].Number, m.SlabDivisor);
        d.FeaComponent = SlabViewComponent(i, ribbed);
        if (ribbed) o.FeaRibbedDraw = 1, o.Fea3DLogMoment = 1, o.Fea3DYazMoment = 1;
    } else if (kind == 2 && m.BeamTable.InRange(i)) {
        storey = StoreyOf(m.BeamTable[i].Number, m.BeamDivisor);
        const bool second = m.BeamTable[i].LineAxis >= 2000;
        d.FeaComponent = second ? 2 : 1;
        baseAngle = second ? Pi / 2 : 0;
    } else if (kind == 3 && m.ColumnTable.InRange(i)) {
        storey = StoreyOf(m.ColumnTable[i].Number, m.ColumnDivisor);
        d.FeaMainViewKind = 4;
    } else {
        // Reached for other kinds and for numbers outside their table. The display choices above
        // have been reset by then, but viewport and contours are untouched.
        SetFeaMainViewState(0);
        return;
    }
    d.FeaViewStorey = storey;

    // The 3D view's timer rests while the view is built.
    VIEW3D* view = View3DWindow();
    const bool viewLoaded = view && view->Loaded();
    // Events are let through while the contours are still being built, so a running timer could
    // fire in between.
    if (viewLoaded && view->Timer1.Enabled()) {
        view->SetEnabled(false);
        view->Timer1.SetEnabled(false);
    }

    SetupMainFeaViewport(storey);
    // Display lists belong to the current OpenGL context, so this must precede any contour build.
    if (OglSurface.OglEkr) OglSurface.OglEkr->MakeCurrent();
    d.FeaLegendComponent = d.FeaComponent;
    bool built = false;
    double buildMs = 0;
    if (o.FeaSlabMovieOps >= 1) {
        // A slab following another member in the same storey and component starts from the stored
        // camera, so the move goes on from the last picture.
        const std::array<std::int32_t, 10>& last = MemberView.FeaLastView;
        if (last[1] == storey && kind == 1 && Commands.PreviousMember.Number >= 1 && last[2] == d.FeaComponent) {
            FeaViewCameraValues& c = d.FeaViewCamera;
            c.ModelYaricap = static_cast<float>(last[3]);
            c.EyeX = static_cast<float>(last[4]);
            c.EyeY = static_cast<float>(last[5]);
            c.EyeZ = static_cast<float>(last[6]);
            c.XOrta = static_cast<float>(last[7]);
            c.YOrta = static_cast<float>(last[8]);
            c.ZOrta = static_cast<float>(last[9]);
            Project(c);
        }
        // Built ahead so the flight starts on a finished picture; the time taken is passed on to
        // the beam view. Without animation `built` stays false and buildMs 0.
        buildMs = BuildContours(storey);
        built = true;
    }
    Pump();
    if (kind == 1) SlabView(i, storey, built, ribbed);
    else if (kind == 2) BeamView_(i, storey, built, baseAngle, buildMs);
    else ColumnView(i, storey);
    SetFeaMainViewState(100);
    if (viewLoaded && !view->Timer1.Enabled()) {
        view->SetEnabled(true);
        view->Timer1.SetEnabled(true);
    }
    Pump();
    const FeaViewCameraValues& c = d.FeaViewCamera;
    // The order is fixed by the reads above: 1 storey, 2 component, 3 ModelYaricap, 4 to 6 the
    // eye, 7 to 9 the XOrta, YOrta and ZOrta values.
    MemberView.FeaLastView = {1,
                              storey,
                              d.FeaComponent,
                              rt::CLng(c.ModelYaricap),
                              rt::CLng(c.EyeX),
                              rt::CLng(c.EyeY),
                              rt::CLng(c.EyeZ),
                              rt::CLng(c.XOrta),
                              rt::CLng(c.YOrta),
                              rt::CLng(c.ZOrta)};
    // Set a second time because the column view switches the component to 5 after the first
    // assignment.
    d.FeaLegendComponent = d.FeaComponent;
}

}  // namespace virmon
