/*
 * Draws the building's lines up to one construction stage, reading the vertical displacement of
 * both line ends from the stage file as it goes and lowering the ends by it. The line model gives
 * the extents that fix the scale and origin, and its case 1 peaks fix the exaggeration, so a given
 * picture size uses the same factors at every stage. The model has to be built beforehand; an
 * empty one leaves just a cleared picture.
 */
#include "virmon/displacements/stage_shape.h"

#include <algorithm>

#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/convert.h"
#include "virmon/displacements/line_model.h"
#include "virmon/displacements/th_frame.h"
#include "virmon/displacements/view_projection.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/construction_stage_files.h"

namespace virmon {

namespace {

constexpr double LargestDrawn = 100;  // pixels: the largest dead-load displacement
constexpr double EyeDistance = 1000;  // m

// The vertical displacement (m, downwards) of joint j at stage k; 0 without a joint.
double StageValue(std::int32_t stage, std::int32_t joint) {
    if (joint < 1) return 0;
    float v = 0;
    ReadStageRecord(StageFile::Joints, StageJointRecord(stage, model::SeismicResults.CaseStride, joint), &v);
    return v;
}

}  // namespace

void DrawConstructionStagePicture(gui::Picture& p, std::int32_t k, int planWidth, int planHeight) {
    p.Cls();
    p.SetDrawWidth(1);
    // Set ahead of the fit and projection calls, and left in the shared view state afterwards.
    DisplacedView.ViewDistance = EyeDistance;
    const DisplacedLineModel& lm = LineModel;
    const DisplacedPictureFit fit = FitDisplacedPicture(lm.MinX, lm.MaxX, lm.MinY, lm.MaxY, planWidth, planHeight);
    // The largest dead-load displacement drawn 100 pixels long.
    double dmax = 0;
    if (lm.CaseDisplacementPeaks.size() > 1) dmax = std::max(lm.CaseDisplacementPeaks[1][0], lm.CaseDisplacementPeaks[1][1]);
    // With a peak of 0.02 m and a scale of 10 pixels per m, g is 100 / 0.02 / 10 = 500: the peak
    // becomes 10 m of model height, or 100 pixels. A zero peak gives 1 and avoids the division.
    const float g = dmax > 0 ? static_cast<float>(LargestDrawn / dmax / fit.Scale) : 1.0f;

    const auto toPicture = [&](double x, double y, double z) {
        double px = 0, py = 0;
        ProjectPoint(x, y, z, px, py);
        return gui::PointApi{rt::CLng((px - lm.MinX) * fit.Scale + fit.XOffset),
                             rt::CLng((py - lm.MinY) * fit.Scale + fit.YOffset)};
    };
    for (const FrameLine& l : lm.Lines) {
        // Diaphragm 0 passes at any stage from 0 up; at stage 2 a line between diaphragms 1 and 3
        // is left out.
        if (l.Kind == LineInfillStrut || l.K1 > k || l.K2 > k) continue;
        double d1 = StageValue(k, l.N1), d2 = StageValue(k, l.N2);
        // A beam end without joint on a diaphragm follows the other end.
        if (l.Kind == LineBeam) {
            // Otherwise the end without a joint would stay at its undeformed level and the beam
            // would be drawn sloping.
            if (l.K1 > 0 && l.N1 == 0 && l.N2 >= 1) d1 = d2;
            if (l.K2 > 0 && l.N2 == 0 && l.N1 >= 1) d2 = d1;
        }
        const gui::PointApi a = toPicture(l.X[0], l.Y[0], l.Z[0] - g * d1);
        const gui::PointApi b = toPicture(l.X[1], l.Y[1], l.Z[1] - g * d2);
        p.SetForeColor(DisplacedLineColour(l.Kind));
        p.MoveToEx(a.x, a.y);
        p.LineTo(b.x, b.y);
    }
}

void DrawConstructionStageShape(std::int32_t stage) {
    ZovMain* w = MainWindow();
    if (!w) return;
    gui::PictureBox& e = w->EKR[std::clamp(MainState.CurrentSheet, 0, 4)];
    DrawConstructionStagePicture(e.Surface(), stage, MainState.PlanWidth, MainState.PlanHeight);
    e.Refresh();
    e.SetVisible(true);
    gui::DoEvents();
}

}  // namespace virmon
