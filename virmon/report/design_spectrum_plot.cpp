/*
 * Turns a spectrum table into a plot in two steps: one function fills a SpectrumCurve from a file,
 * another draws such a curve on a picture. The reader shifts the file's rows to index 1 and up and
 * converts the values to the quantity the choice asks for. The drawing first finds where the curve
 * ends, then fixes one scale that the comparison curve, the period mark and the filled area share.
 * The period to mark comes in through the plot values; SpectrumPlotPeriod picks it from the
 * building's modes.
 */
#include "virmon/report/design_spectrum_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/spectrum_file.h"
#include "platform/gui/colors.h"

namespace virmon {

using gui::QBColor;

bool ReadUserSpectrumFile(const std::string& path, double choice, SpectrumCurve& curve) {
    curve = SpectrumCurve{};
    model::SpectrumFile f;
    model::SpectrumFileRules rules;
    // Rows go in from index 1 and the tables end at 200, so a longer file must be cut here.
    rules.MaxRows = 200;
    rules.VerticalOnlyAfterAllRows = true;
    rules.VerticalOnNextLine = true;
    if (!model::ReadSpectrumFile(path, f, false, rules)) return false;
    const std::size_t n = std::min<std::size_t>(f.Rows.size(), 200);
    for (std::size_t i = 0; i < n; ++i) {
        double value = f.Rows[i].first;
        const double t = f.Rows[i].second;
        // A row holds the value first and the period second. For example 50 at T = 0.5 becomes 50
        // x 6.283 / 0.5 / 100 = 6.283; a period of 0 gives 0 instead of a division by zero.
        if (choice > 0 && f.Kind == 0) value = t != 0 ? value * 6.283 / t / 100 : 0.0;
        else if (choice <= 0 && f.Kind == 1) value = value * t * 100 / 6.283;
        value = std::nearbyint(value * 1000) / 1000;  // ties to even
        curve.Sa[static_cast<int>(i) + 1] = static_cast<float>(value);
        curve.T[static_cast<int>(i) + 1] = static_cast<float>(t);
    }
    curve.Vertical = f.Vertical;
    return true;
}

namespace {

// Maps period and value to pixels with a 5 pixel margin; pixel y grows downwards, so larger values
// get smaller y. With log set, x0 and y0 are logarithms too.
struct Axes {
    bool log = false;
    double x0 = 0, y0 = 0, xs = 0, ys = 0, h = 0;
    double X(double t) const { return 5 + ((log ? Ln(t) : t) - x0) * xs; }
    double Y(double sa) const { return (h - 5) - ((log ? Ln(sa) : sa) - y0) * ys; }
    // A logarithm that never fails: values at or below 0 count as tiny.
    static double Ln(double v) { return std::log(std::max(v, 1e-9)); }
};

}  // namespace

double SpectrumPlotPeriod(const SpectrumPeriods& p) {
    // With first periods 0.8 in X and 1.1 in Y this gives 1.1; with finite-element results and a
    // first mode of 250 it gives 0.8.
    if (!p.FiniteElement) return std::max(p.FirstX, p.FirstY);
    const double t = p.FeaModeCount >= 1 ? p.FeaFirst : p.FirstX;
    return t > 100 ? p.FirstX : t;
}

void DrawDesignSpectrum(gui::Picture& p, const SpectrumCurve& c, const SpectrumPlotValues& v) {
    p.Cls();
    const double w = p.ScaleWidth(), h = p.ScaleHeight();
    int n = 1;
    // The search starts at 2 because point 1 may lie at T = 0. n ends as the last usable point, at
    // most 100, and below 2 the picture stays cleared.
    for (int i = 2; i <= 100; ++i) {
        if (c.Sa[i] == 0 || c.T[i] == 0) break;
        n = i;
    }
    if (n < 2) return;
    double tMin = 1000, tMax = 0, sMin = 1000, sMax = 0;
    for (int i = 2; i <= n; ++i) {
        tMin = std::min<double>(tMin, c.T[i]);
        tMax = std::max<double>(tMax, c.T[i]);
        sMin = std::min<double>(sMin, c.Sa[i]);
        sMax = std::max<double>(sMax, c.Sa[i]);
    }
    Axes a;
    a.h = h;
    a.log = v.Choice == 0;
    if (!a.log) {
        a.xs = tMax > 0 ? (w - 10) / tMax : 0;
        a.ys = sMax > 0 ? (h - 10) / sMax : 0;
    } else {
        a.x0 = Axes::Ln(tMin);
        // The small offset keeps the range above zero for a flat curve: yr is then 0.001 and the
        // curve runs along the top at y = 5.
        a.y0 = Axes::Ln(sMin) - 0.001;
        const double xr = Axes::Ln(tMax) - a.x0, yr = Axes::Ln(sMax) - a.y0;
        a.xs = xr > 0 ? (w - 10) / xr : 0;  // a one-point range draws at the left edge
        a.ys = yr > 0 ? (h - 10) / yr : 0;
    }
    auto px = [&](int i) { return i == 1 ? 5.0 : a.X(c.T[i]); };
    auto py = [&](int i) {
        const double y = a.Y(c.Sa[i]);
        // On linear axes a value of 0 maps to h - 5, below the base line at h - 10, so low points
        // are held on that line.
        return (!a.log && i >= 2 && y > h - 10) ? h - 10 : y;
    };

    // The TBDY2018 curve beside the TDY2007 spectrum of the same site.
    if (v.SeismicCode == 6) {
        // SDS decides both defaults: when it is 0, a given SD1 is ignored as well.
        const double sds = v.Sds == 0 ? 0.5 : v.Sds, sd1 = v.Sds == 0 ? 0.2 : v.Sd1;
        p.SetDrawStyle(gui::vbDot);
        const bool plateau = v.TA > 0 && v.TB > 0;
        const double top = 2.5 * v.Ao;
        double lastX = 0, lastY = 0;
        if (plateau) {
            p.Line(a.X(v.TA), a.Y(top), a.X(v.TB), a.Y(top), QBColor(8));
            lastX = a.X(v.TB);
            lastY = a.Y(top);
        }
        bool started = plateau;
        for (int i = 1; i <= n; ++i) {
            const double t = c.T[i];
            if (t <= 0) continue;
            // With Ao = 0.4 and TB = 0.4 the plateau is 1.0, and T = 0.8 gives 0.5^0.8, about
            // 0.574.
            const double s = plateau ? top * std::pow(v.TB / t, 0.8) : sds * std::pow((sd1 / sds) / t, 0.8);
            // The plateau line already covers these periods; the first segment after it starts at
            // its right end.
            if (plateau && t <= v.TB + 0.001) continue;
            const double x = a.X(t), y = a.Y(s);
            if (started) p.Line(lastX, lastY, x, y, QBColor(8));
            started = true;
            lastX = x;
            lastY = y;
        }
        // Without the plateau the older value grows without bound towards
        // T = 0: a building without a period has none to mark or compare.
        if (w > 250) {
            p.SetForeColor(QBColor(1));
            p.SetCurrentX(lastX - 40);
            p.SetCurrentY(lastY - 15);
            p.Print("TDY2007");
        }
        if (w > 250 && (plateau || v.T1 > 0)) {
            const double older = plateau ? (v.T1 <= v.TB ? top : top * std::pow(v.TB / v.T1, 0.8))
                                         : sds * std::pow((sd1 / sds) / v.T1, 0.8);
            p.Line(a.X(v.T1), h - 10, a.X(v.T1), a.Y(older), QBColor(7));
            // With SDS 0.5 and SD1 0.2 the corner is 0.4, so T1 = 0.8 gives 0.25; an older value
            // of 0.574 then prints a ratio of about 2.3.
            const double newer = v.T1 > sd1 / sds ? sd1 / v.T1 : sds;
            p.SetCurrentX(w - 105);
            p.SetCurrentY(50);
            p.Print("Sa (TDY2007)");
            p.SetCurrentX(w - 105);
            p.SetCurrentY(65);
            p.Print("Sa(TBDY2018)");
            p.Line(w - 105, 62, w - 40, 62, QBColor(1));
            p.SetCurrentX(w - 35);
            p.SetCurrentY(56);
            p.Print("=" + common::FormatNum(newer != 0 ? older / newer : 0.0, "##0.0#"));
        }
        p.SetDrawStyle(gui::vbSolid);
    }

    // The curve, the period's place on it and the filled area.
    double markX = 5, markY = h - 10;
    if (v.T1 > 0) {
        int j = 1;
        if (v.T1 > c.T[2]) {
            // Finds the segment holding T1, which needs ascending periods. Beyond the last point,
            // j steps back to n - 1 and the last segment is extended.
            j = 2;
            while (j < n && !(c.T[j] <= v.T1 && v.T1 < c.T[j + 1])) ++j;
            if (j >= n) j = n - 1;
        }
        const double t0 = c.T[j], t1 = c.T[j + 1];
        // Between T = 0.4 and 0.6, T1 = 0.5 gives r = 0.5, so values 1.0 and 0.8 give 0.9. Equal
        // periods take the left value.
        const double r = t1 != t0 ? (v.T1 - t0) / (t1 - t0) : 0;
        const double s = c.Sa[j] + (c.Sa[j + 1] - c.Sa[j]) * r;
        markX = a.X(v.T1);
        markY = a.log ? a.Y(s) : std::min(a.Y(s), h - 10);
    }
    std::vector<gui::PointApi> pts;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) p.Line(px(i - 1), py(i - 1), px(i), py(i), QBColor(14));
        pts.push_back({static_cast<int>(std::nearbyint(px(i))), static_cast<int>(std::nearbyint(py(i)))});
    }
    // Two corners on the base line close the area under the curve.
    pts.push_back({static_cast<int>(std::nearbyint(px(n))), static_cast<int>(h - 10)});
    pts.push_back({5, static_cast<int>(h - 10)});
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(0x00B7DBFF);
    p.SetForeColor(QBColor(4));
    p.Polygon(pts.data(), static_cast<int>(pts.size()));
    // The fill settings stay on the picture, so they are reset before the mark and axes, which
    // come after the polygon to remain visible over it.
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(0);
    p.SetForeColor(QBColor(1));
    if (v.T1 > 0) p.Line(markX, h - 10, markX, markY, 0x000040C0);

    p.Line(5, h - 10, w - 5, h - 10, QBColor(0));
    p.Line(5, 0, 5, h - 10, QBColor(0));
    if (w >= 250) {
        p.SetCurrentX(markX + 5);
        p.SetCurrentY(h - 25);
        p.Print("T=" + common::FormatNum(v.T1, "0.##") + " sn");
        std::string code;
        switch (v.SeismicCode) {
            case 6: code = "TBDY2018 "; break;
            case 5: code = "TDY2007 "; break;
            case 1: code = "TDY97 "; break;
            case 8: code = "IBC2015 "; break;
            default: break;
        }
        // Each character of the code name moves the start 4 pixels left: the 9 characters of
        // "TBDY2018 " start at w - 101, an unlisted code at w - 65.
        p.SetCurrentX(w - 65 - 4.0 * static_cast<double>(code.size()));
        p.SetCurrentY(0);
        p.Print(code + common::LangText("TASARIM", "DESIGN "));
        p.SetCurrentX(w - 65);
        p.SetCurrentY(10);
        p.Print(common::LangText("SPECTRUMU", "SPECTRUM "));
    }
}

}  // namespace virmon
