// The elastic design spectrum figures beside the spectrum table of the
// seismic report heading: the horizontal curve of the point table with the
// building period marked, and under the 2018-family codes the vertical
// curve below it. Positions are millimetres from the figure's origin.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/design_curve_table.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

namespace {

constexpr int Blue = 1, Red = 4, Grey = 7, Black = 0;

// Holds the origin that every segment and label is offset by, so moving Y0 shifts whatever is
// drawn afterwards; the vertical figure relies on this.
struct Figure {
    double X0 = 0, Y0 = 0;
    void Segment(double x1, double y1, double x2, double y2, int colour, double width) const {
        PrintLineSegment(X0 + x1, Y0 + y1, X0 + x2, Y0 + y2, colour, -1, width, 0);
    }
    void Label(const std::string& text, double x, double y) const { PrintSmallTextAt(text, X0 + x, Y0 + y); }
};

double FirstPeriod(int direction) {
    const auto& set = model::SeismicResults.Directions[direction];
    // Periods are counted from slot 1. A direction without results gives 0 and so loses when the
    // longest period is picked.
    return set.Count >= 1 && set.Periods.size() > 1 ? set.Periods[1] : 0;
}

// The building period the figure marks.
double MarkedPeriod() {
    if (model::ResultFiles.FeaResultsFlag != 0) {
        const auto& fea = ChapterInputs.FeaModePeriods;
        double t = fea.size() > 1 ? fea[1] : FirstPeriod(0);
        // A first mode period above 100 is not used; the first period of direction 0 takes its
        // place.
        if (t > 100) t = FirstPeriod(0);
        return t;
    }
    // Without the finite element results the longest first period of the three directions is
    // marked.
    return std::max({FirstPeriod(0), FirstPeriod(1), FirstPeriod(2)});
}

void LevelCoefficients(float& sds, float& sd1) {
    const int level = model::Model.Setting11_6Tens;
    const model::GroundMotionSpectra g = model::GroundMotionSpectraOf(model::Model);
    // A level outside 1 to 4 gives zeros instead of indexing the tables; the vertical curve puts
    // its own values in place of a zero Sds.
    const bool known = level >= 1 && level <= 4;
    sds = known ? g.Sds[level] : 0;
    sd1 = known ? g.Sd1[level] : 0;
}

}  // namespace

void PrintElasticDesignSpectrum(double top) {
    if (Engine.OutputMode == OutputTextFile) return;
    Figure f{80, top};
    const auto& T = CurvePoints.Periods;
    const auto& S = CurvePoints.Values;
    int n = 100;
    // The curve ends before the first zero period or value: a zero at point 8 gives n = 7. Point 1
    // is not tested, since its period may be 0.
    for (int i = 2; i <= 100; ++i)
        if (T[i] == 0 || S[i] == 0) {
            n = i - 1;
            break;
        }
    if (n < 2) return;
    const int kind = static_cast<int>(model::Options.Value[SpectrumOptionsLine][2]);
    const bool logAxes = kind == 0;
    // A logarithmic curve starts at its first point with a positive period
    // and value (the period of point 1 is 0 in most tables).
    int first = 1;
    if (logAxes && (T[1] <= 0 || S[1] <= 0)) first = 2;
    double sMax = 0, sMin = 100;
    for (int i = first; i <= n; ++i) {
        sMax = std::max<double>(sMax, S[i]);
        sMin = std::min<double>(sMin, S[i]);
    }
    // Leaves before the scales are formed, so the period span and the largest value they divide by
    // are positive.
    if (sMax <= 0 || T[n] <= T[first]) return;
    const double tm = MarkedPeriod();
    double u0 = 0, w0 = 0, sx = 0, sy = 0;
    if (logAxes) {
        u0 = std::log(T[first]);
        // The small offset keeps the logarithmic height above zero when all values are equal;
        // without it sy would divide by zero.
        w0 = std::log(sMin) - 0.001;
        sx = 100 / (std::log(T[n]) - u0);
        sy = 45 / (std::log(sMax) - w0);
    } else {
        u0 = T[1];
        // The curve spans 100 mm by 45 mm. For periods from 0 to 4 the scale is 25, so T = 1 falls
        // at 5 + 25 = 30.
        sx = 100 / (T[n] - T[1]);
        sy = 45 / sMax;
    }
    // Zero and negative values have no logarithm and are pinned to the start of the axis.
    const auto u = [&](double t) { return logAxes ? (t > 0 ? std::log(t) : u0) : t; };
    const auto w = [&](double s) { return logAxes ? (s > 0 ? std::log(s) : w0) : s; };
    const auto px = [&](double t) { return 5 + (u(t) - u0) * sx; };
    // Page positions grow downwards: on linear axes a value of 0 lands at 45 and the largest at 0.
    const auto py = [&](double s) { return 45 - (w(s) - w0) * sy; };
    // Straight-line value at the marked period: 0.5 between (0.4, 1.0) and (0.6, 0.8) gives 0.9.
    const auto between = [&](int i) { return S[i] + (tm - T[i]) * (S[i + 1] - S[i]) / (T[i + 1] - T[i]); };

    double xm = px(tm), ym = py(S[1]);
    // The loop below starts at interval 2, so the first interval is handled here, together with
    // periods before the first point.
    if (tm <= T[2]) ym = py(between(1));
    for (int i = 2; i < n; ++i)
        if (T[i] <= tm && tm < T[i + 1]) ym = py(between(i));
    if (tm > T[n]) {
        // A period past the table is marked at 100 - 5 = 95, short of the curve's end at 105,
        // while the label still prints the real period.
        xm = (u(T[n]) - u0) * sx - 5;
        ym = py(S[n]);
    } else if (tm == T[n]) {
        ym = py(S[n]);  // the marker ends on the curve's last point
    }
    // Starts one past the first usable point, so a logarithmic curve that skips point 1 has no
    // segment from it.
    for (int i = first + 1; i <= n; ++i) f.Segment(px(T[i - 1]), py(S[i - 1]), px(T[i]), py(S[i]), Blue, 2);
    f.Segment(xm, 50, xm, ym, Red, 1);
    f.Segment(5, 50, 105, 50, Black, 1);
    f.Segment(105, 50, 102, 49.5, Black, 1);
    f.Segment(105, 50, 102, 50.5, Black, 1);
    f.Segment(5, 0, 5, 50, Black, 1);
    f.Segment(5, 0, 4.5, 3, Black, 1);
    f.Segment(5, 0, 5.5, 3, Black, 1);
    f.Label("T=" + common::FormatNum(tm, "0.##") + " sn", xm + 1, 53);
    f.Label(logAxes ? "Sv" : "Sa", 0, 3);
    f.Label("T", 102, 53);
    if (kind == 9) {
        float sds = 0, sd1 = 0;
        LevelCoefficients(sds, sd1);
        // These positions use the linear scale directly: with a first period of 0, T = 1 lies at 5
        // + sx.
        f.Segment(5 + sx, 50, 5 + sx, 45 - sd1 * sy, Grey, 1);
        f.Label("Sd1=" + common::FormatNum(sd1, "0.###"), 5 + sx, 45 - sd1 * sy - 1);
        f.Label("T=1.0", 6 + sx, 49);
        f.Label("Sds=" + common::FormatNum(sds, "0.###"), 7 + T[3] * sx, 45 - sds * sy + 1);
    }
    f.Label(common::LangText("YATAY ELASTIK TASARIM SPEKTRUMU", "HORIZONTAL ELASTIC DESIGN SPECTRUM"), 50, 53);

    const int code = model::Options.SeismicCodeIndex();
    if (code == 6 || code == 8 || code == 9) {
        rt::Table<float, 0, 201> vt, vv;
        int m = 0;
        double vMax = 0;
        // The stored vertical points are used only with kind 1 and a positive second option;
        // otherwise the curve is computed from Sds and Sd1.
        const bool computed = !(kind == 1 && model::Options.Value[SpectrumOptionsLine][1] > 0);
        double tad = 0, tbd = 0;
        if (!computed) {
            m = 200;
            for (int i = 1; i <= 200; ++i) {
                // The first five points are kept even when zero; after them the table ends at the
                // first point whose period and value are both zero.
                if (i > 5 && CurvePoints.VerticalPeriods[i] == 0 && CurvePoints.VerticalValues[i] == 0) {
                    m = i - 1;
                    break;
                }
                vt[i] = CurvePoints.VerticalPeriods[i];
                vv[i] = CurvePoints.VerticalValues[i];
                vMax = std::max<double>(vMax, vv[i]);
            }
        } else {
            float sds = 0, sd1 = 0;
            LevelCoefficients(sds, sd1);
            if (sds == 0) {
                sds = 1.0f;
                sd1 = 0.4f;
            }
            const double ta = 0.2 * sd1 / sds, tb = sd1 / sds;
            tad = ta / 3;
            tbd = tb / 3;
            vt[0] = 0, vv[0] = static_cast<float>(0.32 * sds);
            vt[1] = static_cast<float>(tad), vv[1] = static_cast<float>(0.8 * sds);
            vt[2] = static_cast<float>(tbd), vv[2] = static_cast<float>(0.8 * sds);
            // The falling branch in steps of 0.05, ending at Tbd + 1.4. It starts from the plateau
            // 0.8 Sds and halves by twice Tbd.
            for (int i = 3; i <= 30; ++i) {
                vt[i] = static_cast<float>(tbd + 0.05 * (i - 2));
                vv[i] = static_cast<float>(0.8 * sds * tbd / vt[i]);
            }
            m = 30;
            vMax = 0.8 * sds;
        }
        // Moves the origin 70 mm down, so the positions below belong to the vertical figure.
        f.Y0 += 70;
        // Both are divisors of the scales below, so a zero is replaced by 1.
        if (vt[m] == 0) vt[m] = 1;
        if (vMax == 0) vMax = 1;
        // The vertical curve is on linear axes, from the horizontal curve's
        // first period.
        const double vu0 = T[1];
        const double svx = 105 / vt[m], svy = 36 / vMax;
        const auto vx = [&](double t) { return 5 + (t - vu0) * svx; };
        // A value of 0 lies on the axis at 31 and the largest value at -5.
        const auto vy = [&](double v) { return 36 - v * svy - 5; };
        double lx = vx(0), ly = vy(vv[0]);
        // Stops two points early. With a first period of 0 the last point would land at 5 + 105 =
        // 110, past the axis end at 105.
        for (int i = 1; i <= m - 2; ++i) {
            f.Segment(lx, ly, vx(vt[i]), vy(vv[i]), Blue, 2);
            lx = vx(vt[i]);
            ly = vy(vv[i]);
        }
        f.Segment(5, 31, 105, 31, Black, 1);
        f.Segment(105, 31, 102, 31.5, Black, 1);
        f.Segment(105, 31, 102, 30.5, Black, 1);
        f.Segment(5, -10, 5, 31, Black, 1);
        f.Segment(5, -10, 4.5, -7, Black, 1);
        f.Segment(5, -10, 5.5, -7, Black, 1);
        f.Label("Sad", 0, -5);
        f.Label("T", 102, 34);
        // Tad and Tbd are worked out only for the computed curve, so stored points get no such
        // labels.
        if (computed) {
            f.Label("Tad=Ta/3=" + common::FormatNum(tad, "0.###") + " sn", 42, 10);
            f.Label("Tbd=Tb/3=" + common::FormatNum(tbd, "0.###") + " sn", 42, 14);
            int j = m + 1;  // its value is 0
            for (int i = 3; i <= m; ++i)
                if ((vt[i] - vu0) * svx > 42) {
                    j = i;
                    break;
                }
            f.Label("Sad=0.8 Sds Tbd / T", 42, 36 - vv[j] * svy - 8);
            f.Label("Sad=0.8 Sds=" + common::FormatNum(static_cast<double>(vv[2]), "0.###"), tbd * svx + 8, 36 - vv[2] * svy - 4);
        }
        f.Label(common::LangText("DUSEY ELASTIK TASARIM SPEKTRUMU", "VERTICAL ELASTIC DESIGN SPECTRUM"), 50, 34);
        f.Label(common::LangText("Düsey deprem etkisi hesabinda tüm tasiyici sistemler için R/I = 1 ve D = 1 alinacaktir.",
                                 "In the calculation of the vertical earthquake effect, R/I = 1 and D = 1 will be taken for all "
                                 "structure systems."),
                5, 38);
    }
    // Moves the line position down only: with top 40 a position of 85 becomes 110, while 120
    // stays.
    if (Engine.LineY - top < 70) Engine.LineY = top + 70;
}

}  // namespace dralip::seismic
