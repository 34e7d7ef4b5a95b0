/*
 * Plots the capacity curve of a pushover analysis over the demand spectrum, with the performance
 * point where it was found. PushoverInputsOf gathers the step list, capacity, demand and
 * assessment settings of one direction from the project state, and DrawPushoverPerformance turns
 * them into pixels. The drawing picks its scales first, then paints demand, capacity, annotations
 * and axes in that order, since later layers cover earlier ones. Mode 0 gives a bare plot with a
 * narrow margin; other modes add the construction lines and texts.
 */
#include "virmon/report/pushover_plot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/project_spectrum.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/seismic_results.h"
#include "platform/gui/colors.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

using engineering::CapacitySpectrumOf;
using engineering::DemandSpectrum;
using engineering::FindPerformancePoint;
using engineering::FirstModeOf;
using engineering::PerformancePoint;

using gui::RGB;

namespace {

gui::PointApi Rounded(double x, double y) {
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

void Text(gui::Picture& p, double x, double y, const std::string& t) {
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(t);
}

// `sds` changes the Turkish wording of levels 1 and 2 only. A level outside 1 to 4 gives an empty
// name.
std::string LevelName(int level, bool sds) {
    switch (level) {
        case 1: return sds ? common::LangText("Sınırlı hasar", "Immediate occupancy")
                           : common::LangText("Hemen kullanim", "Immediate occupancy");
        case 2: return sds ? common::LangText("Kontrollu Hasar", "Life safety  ")
                           : common::LangText("Can güvenliği", "Life safety  ");
        case 3: return common::LangText("Göçmenin önlenmesi durumu", "Collapse Prevention");
        case 4: return common::LangText("Göçme durumu", "Collaps Case");
        default: return {};
    }
}

}  // namespace

void DrawPushoverPerformance(gui::Picture& p, int direction, int mode, const PushoverPlotInputs& in) {
    // Cleared before any test, so missing steps or an uncomputed point leave a blank picture and
    // not an old plot.
    p.Cls();
    if (!in.List) return;
    const DemandSpectrum& d = in.Demand;
    const PerformancePoint pp = FindPerformancePoint(in.Capacity, *in.List, in.MarkedStep, d);
    if (!pp.Computed) return;
    const std::size_t n = pp.Sa.size() - 1;
    // The width covers the displacement at TB with some room, and at least 1.5 times Sdi, which
    // keeps that displacement within the first two thirds of the range.
    double xmax = (pp.T1 < d.TB / 2 ? 1.1 : 1.5) * d.Sde(d.TB);
    if (xmax < 1.5 * pp.Sdi) xmax = 1.5 * pp.Sdi;
    double ymax = 1.1 * d.Sae(d.TA);
    if (ymax < 1.1 * pp.Sa[n - 1]) ymax = 1.1 * pp.Sa[n - 1];
    // Both extents are divisors of the scales below.
    if (xmax * ymax == 0) return;

    const double w = p.ScaleWidth(), h = p.ScaleHeight() - 5;
    const double m = mode == 0 ? 2 : 8;
    const double x0 = m, y0 = h - m;
    // Pixels per unit, leaving four margins and 30 pixels free on the right. With w = 400 and m =
    // 8, 338 pixels span xmax.
    double xs = (w - 4 * m - 30) / xmax, ys = (h - 4 * m) / ymax;
    // Shrinks the horizontal scale when the last capacity point would pass 70 % of the width,
    // which leaves room for the texts beside the curve.
    if (xs * pp.Sd[n] > 0.7 * w && pp.Sd[n] > 0) xs = 0.7 * w / pp.Sd[n];

    // Demand spectrum, stretched to 80 % of the height when its plateau lies lower.
    p.SetDrawWidth(mode == 0 ? 1 : 2);
    double plateau = d.Sae(d.TB);
    // A zero plateau would be a divisor in the stretch factor.
    if (plateau == 0) plateau = 100;
    // k applies to the demand polygon alone; the capacity curve and the marked points use ys
    // without it. A plateau at half of h gives k = 1.6 and is drawn at 0.8 h.
    const double k = ys * plateau < 0.8 * h ? 0.8 * h / (ys * plateau) : 1.0;
    std::vector<gui::PointApi> pts{Rounded(x0, y0)};
    double t = 0;
    bool passedA = false, passedB = false;
    int stop = 201;
    for (int i = 1; i <= 200; ++i) {
        // Periods advance by 0.05, but the step that passes TA or TB is pulled back onto it, so
        // both corners are exact vertices. With TA = 0.12 the periods run 0.05, 0.10, 0.12, 0.17.
        // The walk ends after 200 steps or 40 pixels before the right edge.
        t += 0.05;
        if (!passedA && t > d.TA) {
            t = d.TA;
            passedA = true;
        }
        if (!passedB && t > d.TB) {
            t = d.TB;
            passedB = true;
        }
        const double x = x0 + xs * d.Sde(t);
        if (x > w - 40) {
            stop = i;
            break;
        }
        pts.push_back(Rounded(x, y0 - k * ys * d.Sae(t)));
    }
    (void)stop;
    // Drops from the last point to the base line, so that the polygon closes along the axis.
    pts.push_back({pts.back().x, static_cast<int>(std::nearbyint(y0))});
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(RGB(224, 224, 255));
    p.SetForeColor(RGB(128, 128, 255));
    p.Polygon(pts.data(), static_cast<int>(pts.size()));
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetDrawWidth(1);

    // Capacity curve.
    if (ys * pp.Sa[n] > 0.8 * h) ys = 0.8 * h / pp.Sa[n];
    // Both lambdas see the scales by reference, so they use the ys just reduced to keep the last
    // capacity point within 80 % of the height. The demand polygon was drawn with the earlier
    // value.
    auto X = [&](double sd) { return x0 + xs * sd; };
    auto Y = [&](double sa) { return y0 - ys * sa; };
    std::vector<gui::PointApi> cap{Rounded(x0, y0)};
    for (std::size_t s = 1; s <= n; ++s) {
        p.Line(X(pp.Sd[s - 1]), Y(pp.Sa[s - 1]), X(pp.Sd[s]), Y(pp.Sa[s]), RGB(0, 0, 255));
        cap.push_back(Rounded(X(pp.Sd[s]), Y(pp.Sa[s])));
    }
    cap.push_back({cap.back().x, static_cast<int>(std::nearbyint(y0))});
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(RGB(255, 208, 208));
    p.SetForeColor(RGB(255, 208, 208));
    p.Polygon(cap.data(), static_cast<int>(cap.size()));
    p.SetFillStyle(gui::vbFSTransparent);
    if (mode == 1) p.SetDrawWidth(2);
    // The fill was painted over the first drawing of the curve, so the curve is drawn again on
    // top.
    for (std::size_t s = 1; s <= n; ++s)
        p.Line(X(pp.Sd[s - 1]), Y(pp.Sa[s - 1]), X(pp.Sd[s]), Y(pp.Sa[s]), RGB(255, 128, 128));
    p.SetDrawWidth(1);

    // The performance point on the drawing (the same construction as in metres).
    const std::size_t tb = static_cast<std::size_t>(pp.Step), ta = tb - 1;
    const double ax = X(pp.Sd[ta]), ay = Y(pp.Sa[ta]), bx = X(pp.Sd[tb]), by = Y(pp.Sa[tb]);
    const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    const double xd = X(pp.Sdi);
    // Goes the distance xd - ax along the segment that ends at pp.Step. From (100, 200) to (130,
    // 160) the length is 50; with xd = 125 the point is at x = 100 + 25 * 30 / 50 = 115, r is 0.5
    // and y is 180. A segment of zero length gives its end point.
    const double psx = len > 0 ? ax + (xd - ax) * dx / len : bx;
    const double r = bx > ax ? (psx - ax) / dx : 1.0;
    const double psy = ay + dy * r;
    double yx = X(pp.YieldDisplacement), yy = Y(pp.YieldAcceleration);
    // A yield point this far off the drawing is replaced by the performance point, which turns the
    // quadrilateral below into a triangle.
    if (yx > 5000 || yy > 5000) {
        yx = psx;
        yy = psy;
    }

    if (mode != 0) {
        const double ex = X(pp.Sde1), ey = Y(pp.Sae1);
        p.SetDrawStyle(gui::vbDot);
        p.Line(ex, ey, ex, y0, RGB(128, 128, 128));
        p.SetDrawStyle(gui::vbSolid);
        const gui::PointApi quad[4] = {Rounded(x0, y0), Rounded(yx, yy), Rounded(psx, psy), Rounded(psx, y0)};
        p.SetFillStyle(gui::vbFSSolid);
        p.SetFillColor(RGB(255, 224, 224));
        p.SetForeColor(RGB(240, 224, 192));
        // The mask pen combines the fill with the pixels beneath, so the curves stay visible
        // through it. The copy pen must be restored before the lines that follow.
        p.SetDrawMode(gui::vbMaskPen);
        p.Polygon(quad, 4);
        p.SetDrawMode(gui::vbCopyPen);
        p.Line(x0, y0, ex, ey, RGB(128, 128, 128));
        p.Circle(psx, psy - 1, 2, RGB(128, 0, 0));
        p.SetFillStyle(gui::vbFSTransparent);
        p.Line(psx, psy, yx, yy, RGB(128, 128, 128));

        p.SetForeColor(RGB(128, 0, 0));
        p.SetFontBold(true);
        Text(p, 60, 2,
             (direction == 1 ? common::LangText("X YONU ", "X DIR  ") : common::LangText("Y YONU ", "Y DIR  ")) +
                 common::LangText("PUSHOVER ANALIZ", "PUSHOVER ANALYSIS"));
        p.SetFontBold(false);
        Text(p, 13, 5, "Sa");
        Text(p, w - 15, h - 22, "Sd");
        Text(p, psx + 5, psy - 15, "PS");
        std::string level;
        // The level is named only when both directions have a marked step and the method is 3.
        // With both marked under another method the heading stands alone; otherwise the text says
        // the target was not reached.
        if (in.BothDirectionsMarked && in.EvaluationMethod == 3)
            level = common::LangText("Performans Seviyesi", "Performance Level  ") + ":" +
                    LevelName(in.PerformanceLevel, in.SpectrumBySds);
        else if (in.BothDirectionsMarked)
            level = common::LangText("Performans Seviyesi", "Performance Level  ");
        else
            level = common::LangText(" Gerekli performansa ulaşılamamıştır.", " be of essential target performance");
        Text(p, psx + 55, h - 150, level);
        // Accelerations in m/s² are shown in g and displacements in metres as millimetres: 2.943
        // becomes 0.3g and 0.085 becomes 85 mm.
        Text(p, psx + 55, h - 135,
             "Sa=" + common::FormatNum(pp.Sap / 9.81, "###0.0##") + "g,  Sd=" + common::FormatNum(pp.Sdp * 1000, "###0.0#") +
                 "mm");
        // Ratio of the elastic plateau to the yield acceleration: 9.81 over 2.4525 gives 4. A zero
        // yield acceleration prints 0 and is not divided by.
        const double ry = pp.YieldAcceleration != 0 ? d.Sae(d.TB) / pp.YieldAcceleration : 0.0;
        Text(p, psx + 55, h - 120,
             "a1=" + common::FormatNum(pp.YieldAcceleration / 9.81, "###0.0##") + "g,  Ry=" + common::FormatNum(ry, "###0.0#"));
        Text(p, psx + 55, h - 105, "Cr=" + common::FormatNum(pp.Cr, "#0.0##"));
        Text(p, ex + 2, ey - 25, "Sa=" + common::FormatNum(pp.Sae1, "###0.0##"));
        Text(p, ex + 2, ey - 15, "Sd=" + common::FormatNum(pp.Sde1 * 1000, "###0.0#") + "mm");
    }

    // The axes come last so that the fills do not cover them; the short strokes are 3-pixel
    // arrowheads.
    const gui::Color axis = RGB(0, 0, 128);
    p.Line(x0, y0, w - m, y0, axis);
    p.Line(w - m, y0, w - m - 3, y0 - 1, axis);
    p.Line(w - m, y0, w - m - 3, y0 + 1, axis);
    p.Line(x0, m, x0, y0, axis);
    p.Line(x0, m, x0 - 1, m + 3, axis);
    p.Line(x0, m, x0 + 1, m + 3, axis);
}

}  // namespace virmon

namespace virmon {

PushoverPlotInputs PushoverInputsOf(int direction) {
    PushoverPlotInputs in;
    const model::SeismicResultsState& s = model::SeismicResults;
    // Points into the global results and copies nothing, so the inputs must be used while those
    // results stay in place.
    in.List = direction == 1 ? &s.PushoverX : &s.PushoverY;
    std::vector<double> mass, phi;
    FirstModeOf(direction == 1 ? 0 : 1, mass, phi);
    in.Capacity = CapacitySpectrumOf(mass, phi);
    // The recorded target step, or the last step where the level-3 rule takes it.
    const int level = model::Model.Setting11_6Tens;
    // A step of 0 means that none is marked. MarkedStep concerns the direction asked for, while
    // BothDirectionsMarked needs a step in X and in Y.
    in.MarkedStep = model::PushoverPerformanceStep(*in.List, level);
    in.BothDirectionsMarked =
        model::PushoverPerformanceStep(s.PushoverX, level) != 0 && model::PushoverPerformanceStep(s.PushoverY, level) != 0;
    // The assessment's method and performance level kept in the column design records.
    in.EvaluationMethod = model::Ductility.AssessmentMethod;
    in.PerformanceLevel = model::Ductility.PerformanceLevel;
    const SeismicReportInputs r = SeismicReportInputsOfProject();
    // Shared ownership lets the function handed to DemandSpectrumOf keep the model alive after
    // this call returns.
    auto model = std::make_shared<engineering::SpectrumModel>(DesignSpectrumModel(r));
    in.SpectrumBySds = r.NewCodeFlag == 1;
    // The spectrum file where the settings name one and it covers the
    // period, else the code formula (its defaults kept in the plot's copy).
    in.Demand = DemandSpectrumOf(*model, r.I, [model](double t) {
        bool found = false;
        const double file = engineering::SpectrumFileValue(t, found);
        return found ? file : engineering::DesignSpectrum(t, *model);
    });
    return in;
}

}  // namespace virmon
