/*
 * Draws a design spectrum curve into result picture 4, marks the fundamental period on it and
 * hands the image to the report list. DrawDesignSpectrumPlot first sizes and clears the picture
 * and makes it the current sheet, because DrawSheetLine draws on whatever sheet the port names as
 * current. Plot::Draw then sets axis origins and scales in members that the later steps share. At
 * the end the picture is cleared and sheet 0 is made current.
 */
#include "common/ui/design_response_plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/viewer_port.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"

namespace common {

namespace {

constexpr double L = 10, M = 10;
constexpr int Black = 0, Red = 4, LightGrey = 7, DarkGrey = 8;

double Rnd(double v) { return rt::RoundEven(v); }

float At(const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; }

// With the flag at 0 the largest of three mode periods counts, compared in single precision;
// otherwise the FEA period, or the first mode entry when the FEA count is below 1.
double FundamentalPeriod(const SpectrumPlotInputs& in) {
    if (in.FeaResultsFlag == 0) {
        float t = static_cast<float>(in.FirstModePeriods[0]);
        for (int k = 1; k < 3; ++k) t = std::max(t, static_cast<float>(in.FirstModePeriods[k]));
        return t;
    }
    return in.FeaPeriodCount >= 1 ? in.FeaFirstPeriod : in.FirstModePeriods[0];
}

class Plot {
public:
    Plot(ViewerPort& port, const SpectrumPlotInputs& in) : port_(port), in_(in) {}

    void Text(const std::string& text, double x, double y, int colour, int bold = 0) {
        port_.DrawArialText(text, x, y, colour, 8, bold);
    }

    // The lines reach the picture through the port's current sheet, not through `pic`, so the
    // caller must have made `pic` the current sheet; here it only supplies the report image.
    void Draw(gui::Picture& pic) {
        const bool linear = in_.Option7_2 != 0;
        double W = 500, H = 300;
        // Points count from 1. The curve ends before the first zero period or value after point 1
        // and is cut to 100 points; with fewer than 2 nothing is drawn or reported.
        std::size_t n = 1;
        for (std::size_t i = 2; i <= 200; ++i) {
            if (At(in_.CurvePeriods, i) == 0 || At(in_.CurveValues, i) == 0) break;
            n = i;
        }
        n = std::min<std::size_t>(n, 100);
        if (n < 2) return;

        double sMax = 0, sMin = 100;
        for (std::size_t i = 1; i <= n; ++i) {
            sMax = std::max<double>(sMax, At(in_.CurveValues, i));
            sMin = std::min<double>(sMin, At(in_.CurveValues, i));
        }
        const auto T = [&](std::size_t i) { return static_cast<double>(At(in_.CurvePeriods, i)); };
        const auto S = [&](std::size_t i) { return static_cast<double>(At(in_.CurveValues, i)); };
        const auto axisT = [&](double t) { return linear ? t : std::log(t); };
        const auto axisS = [&](double s) { return linear ? s : std::log(s); };
        // Example with linear axes: T(1) = 0 and T(n) = 4.8 give xs_ = 500 / 5 = 100 pixels per
        // unit, and sMax = 1.45 gives ys_ = 290 / 1.45 = 200.
        if (linear) {
            x0_ = Rnd(T(1));
            xs_ = W / (T(n) - x0_ + 0.2);
            y0_ = 0;
            ys_ = (H - 10) / sMax;
        } else {
            x0_ = Rnd(std::log(T(1)));
            xs_ = W / (std::log(T(n)) - x0_);
            // The 0.001 tips an exact half downwards: -2.5 would round to the even -2, above the
            // lowest point, while -2.501 gives -3.
            y0_ = Rnd(std::log(sMin) - 0.001);
            ys_ = (H - 10) / (std::log(sMax) - y0_);
        }
        const auto mapX = [&](double t) { return Rnd((axisT(t) - x0_) * xs_ + 5); };
        const auto mapY = [&](double s) { return Rnd(H + 5 - (axisS(s) - y0_) * ys_); };
        std::vector<double> px(n + 1), py(n + 1);
        // Pins the first point to the y axis, even where the rounded origin x0_ differs from the
        // first period and mapX would place it beside the axis.
        px[1] = 5;
        py[1] = Rnd(H - (axisS(S(1)) - y0_) * ys_) + 5;
        for (std::size_t j = 2; j <= n; ++j) {
            px[j] = mapX(T(j));
            py[j] = mapY(S(j));
        }
        // mapY captures H by reference, so once H has grown it would place points 5 pixels lower;
        // the marker's height is therefore worked out from H0.
        const double H0 = H;
        W += 5;
        H += 5;

        for (std::size_t j = 2; j <= n; ++j) DrawSheetLine(L + px[j - 1], M + py[j - 1], L + px[j], M + py[j], Red, 2, 0);

        const double t1 = FundamentalPeriod(in_);
        // Logarithmic axes show no period at or below 0: such a period is
        // marked at the curve's first point.
        const double tm = linear || t1 > 0 ? t1 : T(1);
        double markX, markY;
        if (tm > T(n)) {
            markX = Rnd((T(n) - x0_) * xs_ - 5);
            markY = Rnd(H0 + 5 - (axisS(S(n)) - y0_) * ys_);
        } else {
            std::size_t j = 1;
            if (tm > T(2))
                for (j = 2; j + 1 < n && !(T(j) <= tm && tm < T(j + 1)); ++j) {
                }
            const double span = T(j + 1) - T(j);
            // Interpolates the plain values, also for logarithmic axes: between (0.5, 1.0) and
            // (0.6, 0.8) a period of 0.55 gives 0.9. Two equal periods take the left value.
            const double value = span != 0 ? S(j) + (S(j + 1) - S(j)) * (tm - T(j)) / span : S(j);
            markX = mapX(tm);
            markY = Rnd(H0 + 5 - (axisS(value) - y0_) * ys_);
        }
        DrawSheetLine(L + markX, M + H - 5, L + markX, M + markY, DarkGrey, 1, 0);

        const int level = in_.EarthquakeLevel;
        const double sds = level >= 1 && level <= 4 ? in_.Sds[level] : 0;
        const double sd1 = level >= 1 && level <= 4 ? in_.Sd1[level] : 0;
        // The axes are linear here, since 9 is not 0, so with x0_ at 0 the period 1.0 lies xs_
        // pixels right of the y axis.
        if (in_.Option7_2 == 9) {
            DrawSheetLine(L + 5 + xs_, M + H - 5, L + 5 + xs_, M + H - ys_ * sd1, LightGrey, 1, 0);
            Text("Sd1=" + FormatNum(sd1, "0.###"), L + 5 + xs_, M + H - ys_ * sd1 - 10, Black);
            Text("T=1.0", L + 6 + xs_, M + H - 30, Black);
            Text("Sds=" + FormatNum(sds, "0.###"), xs_ * T(3) + L + 10, M + H - ys_ * sds, Black);
        }

        Axes(M, H, W, M);
        Text("T=" + FormatNum(t1, "0.##") + " sn", L + markX + 3, M + markY - 10, Black);
        Text(linear ? "Sa" : "Sv", L + 10, M + 3, Red, 1);
        Text("T", L + W - 10, M + H - 15, Red, 1);
        Text(LangText("YATAY ELASTIK TASARIM SPEKTRUMU", "HORIZONTAL ELASTIC DESIGN SPECTRUM"), L + 50, M + H - 10,
             Black);

        if (in_.SeismicCodeIndex == 6) Vertical(W, H, sds, sd1);
        port_.AddReportListItem("", 0, pic.Image(), 700, 0);
        drawn_ = true;
    }

    bool Drawn() const { return drawn_; }

private:
    // Axes with their arrow heads; the y axis from `yTop`.
    void Axes(double top, double height, double W, double yTop) {
        const double base = top + height - 5;
        DrawSheetLine(L + 5, base, L + W, base, Black, 1, 0);
        DrawSheetLine(L + W, base, L + W - 8, base + 2, Black, 1, 0);
        DrawSheetLine(L + W, base, L + W - 8, base - 2, Black, 1, 0);
        DrawSheetLine(L + 5, yTop, L + 5, base, Black, 1, 0);
        DrawSheetLine(L + 5, yTop, L + 3, yTop + 8, Black, 1, 0);
        DrawSheetLine(L + 5, yTop, L + 7, yTop + 8, Black, 1, 0);
    }

    void Vertical(double W, double H, double sds, double sd1) {
        std::vector<double> T(202, 0), V(202, 0);
        std::size_t nv = 0;
        double vMax = 0;
        const bool fromFile = in_.Option7_2 == 1 && in_.Option7_1 > 0;
        double tad = 0, tbd = 0;
        if (fromFile) {
            for (std::size_t k = 1; k <= 200; ++k) {
                const double t = At(in_.VerticalPeriods, k), v = At(in_.VerticalValues, k);
                if (k >= 2 && t == 0 && v == 0) break;
                T[k] = t;
                V[k] = v;
                nv = k;
                vMax = std::max(vMax, v);
            }
        } else {
            // sds is a divisor below, so a zero is replaced together with sd1: 1.0 and 0.4 give ta
            // = 0.08, tb = 0.4, tad about 0.027 and tbd about 0.133.
            if (sds == 0) {
                sds = 1.0;
                sd1 = 0.4;
            }
            const double ta = 0.2 * sd1 / sds, tb = sd1 / sds;
            tad = ta / 3;
            tbd = tb / 3;
            T[0] = 0;
            V[0] = 0.32 * sds;
            T[1] = tad;
            V[1] = 0.8 * sds;
            T[2] = tbd;
            V[2] = 0.8 * sds;
            // The falling branch continues the plateau without a jump, as V would equal 0.8 * sds
            // at tbd. Its 28 points run from tbd + 0.05 to tbd + 1.4.
            for (std::size_t k = 3; k <= 30; ++k) {
                T[k] = tbd + 0.05 * (static_cast<double>(k) - 2);
                V[k] = 0.8 * sds * tbd / T[k];
            }
            nv = 30;
            vMax = 0.8 * sds;
        }
        if (T[nv] == 0) T[nv] = 1;
        if (vMax == 0) vMax = 1;
        // Draw passes H = 305, so this plot starts at 340, is 213.5 high and ends at 553.5, within
        // the 560 pixels the picture gets for code 6.
        const double Hv = 0.7 * H, Mv = M + H + 25;
        const double xv = W / T[nv], yv = Hv / vMax;
        const auto mx = [&](std::size_t k) { return Rnd((T[k] - x0_) * xv + 5); };
        const auto my = [&](std::size_t k) { return Rnd(Hv - (V[k] - y0_) * yv); };
        for (std::size_t k = 0; k + 3 <= nv; ++k)
            DrawSheetLine(L + mx(k), Mv + my(k), L + mx(k + 1), Mv + my(k + 1), Red, 2, 0);
        Axes(Mv, Hv, W, Mv - 10);
        Text("Sad", L + 10, Mv - 8, Red, 1);
        Text("T", L + W - 10, Mv + Hv - 15, Red, 1);
        if (!fromFile) {
            const double x = L + Rnd(0.4 * W);
            Text("Tad=Ta/3=" + FormatNum(tad, "0.###") + " sn", x, Mv + 20, Black);
            Text("Tbd=Tb/3=" + FormatNum(tbd, "0.###") + " sn", x, Mv + 30, Black);
            // Finds the first point of the falling branch to the right of the label's x, so that
            // the formula stands 20 pixels above the curve there. Without a match k ends at 31,
            // still inside the 202 entries.
            std::size_t k = 3;
            while (k <= nv && !((T[k] - x0_) * xv > Rnd(0.4 * W))) ++k;
            Text("Sad=0.8 Sds Tbd / T", x, Mv + Rnd(Hv - (V[k] - y0_) * yv - 20), Black);
            Text("Sad=0.8 Sds=" + FormatNum(V[2], "0.###"), xv * T[2] + L + 20, Mv + Hv - (V[2] - y0_) * yv, Black);
        }
        Text(LangText("DUSEY ELASTIK TASARIM SPEKTRUMU", "VERTICAL ELASTIC DESIGN SPECTRUM"), L + 50, Mv + Hv - 10,
             Black);
    }

    ViewerPort& port_;
    const SpectrumPlotInputs& in_;
    double x0_ = 0, xs_ = 1, y0_ = 0, ys_ = 1;
    bool drawn_ = false;
};

}  // namespace

void DrawSheetLine(double x1, double y1, double x2, double y2, std::int32_t colour, std::int32_t width,
                   std::int32_t mode) {
    ViewerPort* port = CurrentViewerPort();
    gui::Picture* p = port ? port->ResultPicture(port->CurrentSheetPicture()) : nullptr;
    if (!p || mode < 0 || mode > 2) return;
    p->SetDrawWidth(width < 2 ? 1 : width);
    // Values up to 15 are palette indices, negative ones counting as 0; from 16 on the number is
    // itself the colour.
    const gui::Color c = colour < 16 ? gui::QBColor(std::max(colour, 0)) : colour;
    const gui::BoxMode box = mode == 0 ? gui::BoxMode::Line : mode == 1 ? gui::BoxMode::Box : gui::BoxMode::Filled;
    p->Line(x1, y1, x2, y2, c, box);
    p->SetDrawWidth(1);
}

void DrawDesignSpectrumPlot() {
    ViewerPort* port = CurrentViewerPort();
    if (!port) return;
    gui::Picture* pic = port->ResultPicture(4);
    if (!pic) return;
    const SpectrumPlotInputs in = port->SpectrumPlot();
    pic->SetScaleMode(gui::vbPixels);
    pic->Resize(520, in.SeismicCodeIndex == 6 ? 560 : 320);
    pic->SetBackColor(gui::RGB(216, 233, 240));
    pic->Cls();
    port->SetCurrentSheetPicture(4);

    Plot plot(*port, in);
    plot.Draw(*pic);

    pic->SetBackColor(0);
    pic->Cls();
    if (gui::Picture* sheet = port->ResultPicture(0)) pic->Resize(sheet->PixelWidth(), sheet->PixelHeight());
    port->SetCurrentSheetPicture(0);
}

}  // namespace common
