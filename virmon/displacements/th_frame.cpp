/*
 * Draws one step of the time-history animation: the displaced frame lines and a small square
 * showing the top diaphragm's motion. DrawTimeHistoryFrame picks one of two pictures,
 * DrawTimeHistoryPicture fills it from the frame-line model, and the finished picture then
 * replaces the other on screen. The movements come from the shared TimeHistory table and their
 * exaggeration from TimeHistoryCurves, so both must be filled for the current case before the
 * drawing shows real motion. ReleaseAnimationPictures ends the sequence.
 */
#include "virmon/displacements/th_frame.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/arc_points.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/convert.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

TimeHistoryFrameState TimeHistoryFrame;

namespace {

// Indexed by the low four bits of a line kind, and directly by the top-motion square, so the order
// of the entries matters.
const gui::Color Palette[16] = {
    gui::RGB(0, 0, 0),     gui::RGB(0, 0, 128),     gui::RGB(0, 128, 0),   gui::RGB(0, 128, 128),
    gui::RGB(128, 0, 0),   gui::RGB(128, 0, 128),   gui::RGB(128, 128, 0), gui::RGB(192, 192, 192),
    gui::RGB(128, 128, 128), gui::RGB(0, 0, 255),   gui::RGB(0, 255, 0),   gui::RGB(0, 255, 255),
    gui::RGB(255, 0, 0),   gui::RGB(255, 0, 255),   gui::RGB(255, 255, 0), gui::RGB(255, 255, 255)};

// The history value of degree j at step s: 0 outside the table.
double History(std::int32_t j, std::int32_t s) {
    // TimeHistory.D raises error 9 outside its table; testing the range first lets a frame be
    // drawn before a case is loaded, with zero movement.
    const TimeHistoryState& h = TimeHistory;
    if (j < 1 || j > h.DofCount || s < 0 || s > h.TimeHistoryStepCount) return 0;
    return h.D(j, s);
}

// Diaphragm c has its reference point in slot c; a vector too short for it gives 0 instead of an
// access past its end.
double Reference(const std::vector<double>& v, std::int32_t c) {
    return c >= 0 && static_cast<std::size_t>(c) < v.size() ? v[static_cast<std::size_t>(c)] : 0.0;
}

}  // namespace

gui::Color DisplacedLineColour(std::int32_t kind) {
    // The three listed kinds override their palette entries. The mask applies to the others, so
    // kind 17 takes entry 1, while kind 20 takes palette entry 4 and not the override of kind 4.
    switch (kind) {
        case 9: return gui::RGB(64, 64, 255);
        case 4: return gui::RGB(160, 128, 16);
        case 12: return gui::RGB(208, 176, 48);
        default: return Palette[kind & 15];
    }
}

DisplacedPictureFit FitDisplacedPicture(double minX, double maxX, double minY, double maxY, int planWidth,
                                        int planHeight) {
    // The tighter direction sets the scale. Extents of 20 by 10 on a usable 940 x 600 give ratios
    // 20/800 = 0.025 and 10/500 = 0.02, hence 40 pixels per m and an X offset of (880 - 800) / 2 =
    // 40.
    DisplacedPictureFit f;
    // The extents are rounded to whole metres, so a model smaller than half a metre both ways
    // counts as 0 and falls back to scale 1 below.
    const double W = rt::CLng(maxX - minX), H = rt::CLng(maxY - minY);
    const double ratio = std::max(W / (planWidth - 140), H / (planHeight - 100));
    f.Scale = ratio > 0 ? 1 / ratio : 1;
    f.XOffset = rt::CLng(((planWidth - 60) - W * f.Scale) / 2);
    f.YOffset = 40;
    return f;
}

void DrawTimeHistoryPicture(gui::Picture& p, std::int32_t s, const TimeHistoryFrameModel& model, int planWidth,
                            int planHeight) {
    p.Cls();
    p.SetDrawWidth(1);
    const std::int32_t n = model::SeismicResults.DiaphragmCount;
    const double* motion = TimeHistoryCurves.MaxStoreyMotion;

    // The view fitted to the usable picture.
    const DisplacedPictureFit fit = FitDisplacedPicture(model.MinX, model.MaxX, model.MinY, model.MaxY, planWidth, planHeight);
    const double scale = fit.Scale, xOffset = fit.XOffset, yOffset = fit.YOffset;
    // The largest translation of the record drawn as a tenth of the height.
    const float g = motion[0] > 0 ? static_cast<float>(model.TopLevel / motion[0] / 10) : 20.0f;

    const auto toPicture = [&](double x, double y, double z) {
        double px = 0, py = 0;
        if (model.Project) model.Project(x, y, z, px, py);
        return gui::PointApi{rt::CLng((px - model.MinX) * scale + xOffset), rt::CLng((py - model.MinY) * scale + yOffset)};
    };
    const auto shift = [&](std::int32_t c, double x, double y, double& dx, double& dy) {
        dx = dy = 0;
        // A line end on diaphragm 0, or on a number above the diaphragm count, stays at its
        // undisplaced place.
        if (c < 1 || c > n) return;
        const double theta = History(2 * n + c, s);
        dx = ((y - Reference(model.ReferenceY, c)) * theta + History(c, s)) * g;
        dy = ((x - Reference(model.ReferenceX, c)) * theta + History(n + c, s)) * g;
    };

    for (const TimeHistoryFrameLine& line : model.Lines) {
        if (line.Kind == 3) continue;
        double dx[2], dy[2];
        shift(line.K1, line.X[0], line.Y[0], dx[0], dy[0]);
        shift(line.K2, line.X[1], line.Y[1], dx[1], dy[1]);
        p.SetForeColor(DisplacedLineColour(line.Kind));
        const gui::PointApi first = toPicture(line.X[0] + dx[0], line.Y[0] + dy[0], line.Z[0]);
        p.MoveToEx(first.x, first.y);
        if (line.CurveRise != 0) {
            double height = line.CurveRise / 100.0;
            std::int32_t segments = 16;
            // The arc is laid through the undisplaced ends; the loop then adds the end movements
            // in proportion to the position along it. At j = 8, end movements of 0 and 0.4 add
            // 0.2.
            const std::int32_t m = common::ArcPoints(line.X[0], line.Y[0], line.X[1], line.Y[1], height, 0, 0, segments);
            for (std::int32_t j = 1; j <= m - 1; ++j) {
                const double x = common::ArcLists.ArcX[j + 1] + dx[0] + j * (dx[1] - dx[0]) / 16;
                const double y = common::ArcLists.ArcY[j + 1] + dy[0] + j * (dy[1] - dy[0]) / 16;
                const double z = line.Z[0] + j * (line.Z[1] - line.Z[0]) / 16;
                const gui::PointApi q = toPicture(x, y, z);
                p.LineTo(q.x, q.y);
            }
        } else {
            const gui::PointApi q = toPicture(line.X[1] + dx[1], line.Y[1] + dy[1], line.Z[1]);
            p.LineTo(q.x, q.y);
        }
    }

    // The top diaphragm's motion: the square moved by its translation and
    // turned at its corners by its rotation.
    const double ux = History(n, s), uy = History(2 * n, s), theta = History(3 * n, s);
    p.SetForeColor(Palette[8]);
    p.Line(50, 50, 100, 100, Palette[8], gui::BoxMode::Box);
    // The largest recorded translation moves the square by 20 pixels and the largest rotation
    // shifts its corners by 5, since r is then 5 / max / 25 x 25 x max.
    const double sT = motion[0] > 0 ? 20 / motion[0] : 1;
    const double sR = motion[1] > 0 ? 5 / motion[1] / 25 : 1;
    const double r = sR * 25 * theta;
    const gui::PointApi corners[4] = {
        {rt::CLng(sT * ux + 50 - r), rt::CLng(sT * uy + 50 + r)},
        {rt::CLng(sT * ux + 100 - r), rt::CLng(sT * uy + 50 - r)},
        {rt::CLng(sT * ux + 100 + r), rt::CLng(sT * uy + 100 - r)},
        {rt::CLng(sT * ux + 50 + r), rt::CLng(sT * uy + 100 + r)}};
    // Listed in the same order as the moved corners, because each tie joins the two entries of
    // equal index.
    const int fixed[4][2] = {{50, 50}, {100, 50}, {100, 100}, {50, 100}};
    for (int k = 0; k < 4; ++k) p.Line(corners[k].x, corners[k].y, fixed[k][0], fixed[k][1], Palette[7]);
    p.SetFillStyle(gui::vbFSSolid);
    p.SetDrawMode(gui::vbMergeNotPen);
    p.SetForeColor(Palette[1]);
    p.SetFillColor(Palette[14]);
    p.Polygon(corners, 4);
    // Fill style and draw mode stay with the picture, and the start of a frame resets just the
    // draw width; without this the next frame's lines would be drawn in the merging mode.
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetDrawMode(gui::vbCopyPen);
}

void DrawTimeHistoryFrame(std::int32_t step, const TimeHistoryFrameModel& model) {
    TimeHistoryFrameState& f = TimeHistoryFrame;
    // Flipped before drawing, so the new step goes to the picture that is not on show. With
    // AnimationFrame 1 and the flag at 0, the first frame is drawn on picture 2 and the next on
    // picture 1.
    f.AnimationBufferFlag = f.AnimationBufferFlag == 0 ? 1 : 0;
    ZovMain* w = MainWindow();
    if (w) {
        gui::PictureBox& drawn = w->EKR[f.AnimationFrame + f.AnimationBufferFlag];
        gui::PictureBox& other = w->EKR[f.AnimationFrame + 1 - f.AnimationBufferFlag];
        DrawTimeHistoryPicture(drawn.Surface(), step, model, MainState.PlanWidth, MainState.PlanHeight);
        drawn.Refresh();
        // The new picture is shown and painted before the old one is hidden, so no empty
        // background appears between two frames.
        drawn.SetVisible(true);
        gui::DoEvents();
        other.SetVisible(false);
    }
    if (MainState.TimeHistoryPlaying == 1) {
        // Looked up after the pending events have run, since those may have closed the window.
        if (THform* t = CurrentTimeHistoryWindow()) {
            t->ShowStepReadouts(step);
            t->PlaceCursor(step);
        }
    }
    gui::DoEvents();
}

void ReleaseAnimationPictures() {
    // Reset ahead of the window test, so the state returns to 0 even when there is no main window.
    TimeHistoryFrame.AnimationFrame = 0;
    TimeHistoryFrame.AnimationBufferFlag = 0;
    ZovMain* w = MainWindow();
    if (!w) return;
    for (int k : {1, 2}) {
        w->EKR[k].SetAutoRedraw(true);
        w->EKR[k].SetAutoRedraw(false);
        w->EKR[k].SetVisible(false);
    }
    w->EKR[0].SetVisible(false);
}

}  // namespace virmon
