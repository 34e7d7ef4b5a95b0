/*
 * Draws the bilinear moment-curvature envelope of one beam end, hogging to the upper right and
 * sagging to the lower left, with one scale per axis shared by both senses. When peaks are
 * available it traces a response path over the envelope, carrying the previous point, branch,
 * curvature and moment from peak to peak to choose how to unload and reload. The envelope is drawn
 * before the path and again after it, and the key values are written last.
 */
#include "virmon/performance/moment_curvature_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/results/seismic_results.h"
#include "platform/gui/colors.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FormatNum;

constexpr gui::Color AxisColour = 0x404040;
constexpr gui::Color PathColour = 0xD0D0D0;

struct Pt {
    double x = 0, y = 0;
};

}  // namespace

void DrawMomentCurvatureDiagram(std::int32_t end, double curvatureScale, std::int32_t peakPosition, double peakValue,
                                const HingeKeyPoints& k) {
    gui::Picture* pic = CurrentResultPicture();
    if (!pic) return;
    gui::Picture& p = *pic;
    const double x0 = 720, x1 = 960, y0 = end == 1 ? 180 : 440, y1 = end == 1 ? 420 : 680;
    DrawHingeMarker(x0, y0, x1, y1, 15);
    const HingeSense& h = k.Hog;
    const HingeSense& s = k.Sag;
    const double phiSum = h.PhiU + s.PhiU, mSum = h.Mu + s.Mu;
    // Written as negations so that a NaN sum is turned away as well as a zero one; both sums are
    // divisors below.
    if (!(phiSum > 0) || !(mSum > 0)) return;
    // Both ultimate curvatures together fill 230 pixels: 0.06 hogging and 0.04 sagging give kx =
    // 2300 and put the origin 5 + 92 pixels from the left edge.
    const double kx = (x1 - x0 - 10) / phiSum, ky = (y1 - y0 - 55) / mSum;
    const double xo = x0 + 5 + kx * s.PhiU, yo = y0 + 10 + ky * h.Mu;
    const Pt O{xo, yo};
    const Pt Yh{std::max(x0, xo + kx * h.PhiY), yo - ky * h.My}, Uh{xo + kx * h.PhiU, yo - ky * h.Mu};
    const Pt Ys{std::max(x0, xo - kx * s.PhiY), yo + ky * s.My}, Us{xo - kx * s.PhiU, yo + ky * s.Mu};

    p.Line(x0 + 2, yo, x1 - 2, yo, AxisColour);
    p.Line(xo, y0 + 2, xo, y1 - 2, AxisColour);
    // The width goes back to 1 at the end so that the path lines stay thin.
    auto branches = [&](int width) {
        p.SetDrawWidth(width);
        p.Line(O.x, O.y, Yh.x, Yh.y, gui::QBColor(12));
        p.Line(Yh.x, Yh.y, Uh.x, Uh.y, gui::QBColor(12));
        p.Line(O.x, O.y, Ys.x, Ys.y, gui::QBColor(12));
        p.Line(Ys.x, Ys.y, Us.x, Us.y, gui::QBColor(12));
        p.SetDrawWidth(1);
    };
    branches(2);

    // The response path through the peaks around the largest one.
    const model::SeismicResultsState& acc = model::SeismicResults;
    const int peaks = acc.HalfCycleCount;
    // The extra conditions keep every divisor of the path above zero: the peak value, both yield
    // moments and both post-yield curvature ranges.
    if (peakValue > 0 && peaks > 0 && h.My > 0 && s.My > 0 && h.PhiU > h.PhiY && s.PhiU > s.PhiY) {
        // The cracking points lie on the straight line from the origin to yield, so their
        // curvature is Mcr * PhiY / My and not PhiCr.
        const Pt Ch{xo + kx * h.Mcr * h.PhiY / h.My, yo - ky * h.Mcr};
        const Pt Cs{xo - kx * s.Mcr * s.PhiY / s.My, yo + ky * s.Mcr};
        auto line = [&](const Pt& a, const Pt& b) { p.Line(a.x, a.y, b.x, b.y, PathColour); };
        Pt P = O;
        // Branch codes carry the sense in their sign, hogging positive, and 1 for elastic or 2 for
        // past yield. The path starts as if from an elastic state opposite in sign to the
        // acceleration at index 1.
        int previous = acc.GroundMotionAcceleration[1] > 0 ? -1 : 1;
        double phiP = 0, mP = 0, M = 0;
        int branch = previous;
        // The window is cut at the ends of the list: a largest peak at position 1 leaves positions
        // 1 to 3.
        for (int q = std::max(1, peakPosition - 2); q <= std::min(peakPosition + 2, peaks); ++q) {
            const int point = acc.HalfCyclePeak[q];
            const double a = point >= 0 && point <= 500 ? acc.GroundMotionAcceleration[point] : 0;
            // The largest peak lands on curvatureScale and the others in proportion, keeping their
            // sign.
            const double phi = a * curvatureScale / peakValue;
            if (phi > h.PhiY) {
                branch = 2;
                // Linear between yield and ultimate: My = 20, Mu = 22, PhiY = 0.01, PhiU = 0.05
                // and phi = 0.03 give M = 21.
                M = h.My + (h.Mu - h.My) * (phi - h.PhiY) / (h.PhiU - h.PhiY);
            } else if (phi > 0) {
                branch = 1;
                M = phi * h.My / h.PhiY;
            } else if (phi < -s.PhiY) {
                branch = -2;
                // phi + PhiY is negative here, so the added term carries M further below -My.
                M = -s.My + (s.Mu - s.My) * (phi + s.PhiY) / (s.PhiU - s.PhiY);
            } else if (phi < 0) {
                branch = -1;
                M = phi * s.My / s.PhiY;
            }
            const Pt N{std::max(x0, xo + kx * phi), yo - ky * M};
            const double ratio = previous > 0 ? h.PhiY / h.My : s.PhiY / s.My;
            // R is where unloading parallel to the elastic line reaches zero moment. From phiP =
            // 0.03 and mP = 21 with PhiY / My = 0.0005 the curvature left is 0.0195; after an
            // elastic peak it is the origin.
            const Pt R{std::max(x0, xo + kx * (phiP - mP * ratio)), yo};
            // Pairs of branches not listed here go straight from P to the new point.
            if (previous == -2 && branch == 1) {
                line(P, R);
                P = R;
            } else if (previous == -1 && branch == 2) {
                line(P, O);
                line(O, Yh);
                P = Yh;
            } else if (previous == -2 && branch == 2) {
                line(P, R);
                line(R, Ch);
                line(Ch, Yh);
                P = Yh;
            } else if (previous == 2 && branch == -1) {
                // On along the sagging elastic line from the cracking point.
                line(P, R);
                line(R, Cs);
                P = Cs;
            } else if (previous == 1 && branch == -2) {
                line(P, O);
                line(O, Ys);
                P = Ys;
            } else if (previous == 2 && branch == -2) {
                line(P, R);
                line(R, Cs);
                line(Cs, Ys);
                P = Ys;
            }
            line(P, N);
            P = N;
            previous = branch;
            phiP = phi;
            mP = M;
        }
    }
    // Redrawn thin so that the grey path does not cover the envelope.
    branches(1);

    // The unit factor changes only the printed moments; positions stay in t·m.
    const double u = common::NumberText.MomentUnitFactor;
    const char* m = "####.0#";
    const char* c = "0.#######0";
    DrawSmallText("My=" + FormatNum(h.My * u, m), xo - 50, yo - ky * h.My, 1);
    DrawSmallText("Mcr=" + FormatNum(h.Mcr * u, m), xo - 50, yo - ky * h.My + 10, 1);
    const double yl = yo - ky * h.My + 10 + 15;
    DrawSmallText("©u=" + FormatNum(h.PhiU, c), x0 + 10, yl, 1);
    DrawSmallText("©y=" + FormatNum(h.PhiY, c), x0 + 10, yl + 10, 1);
    DrawSmallText("©cr=" + FormatNum(h.PhiCr, c), x0 + 10, yl + 20, 1);
    DrawSmallText("Mu=" + FormatNum(h.Mu * u, m), xo + kx * h.PhiU - 40, yo - ky * h.Mu - 4, 1);
    // Sagging values are held positive and get their minus sign only in the text.
    DrawSmallText("My=" + FormatNum(-s.My * u, m), xo + 10, yo + ky * s.My + 5, 1);
    DrawSmallText("Mcr=" + FormatNum(-s.Mcr * u, m), xo + 10, yo + ky * s.My + 15, 1);
    DrawSmallText("Mu=" + FormatNum(-s.Mu * u, "####.##"), x0 + 10, yo + ky * s.Mu + 8, 1);
    DrawSmallText("©u=" + FormatNum(s.PhiU, c), x0 + 10, y1 - 25, 1);
    DrawSmallText("©y=" + FormatNum(s.PhiY, c), x0 + 10, y1 - 15, 1);
    DrawSmallText("©cr=" + FormatNum(s.PhiCr, c), x0 + 10, y1 - 5, 1);
}

}  // namespace virmon
