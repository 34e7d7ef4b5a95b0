/*
 * Draws the capacity diagrams of one column, X direction on the left and Y on the right, with
 * moment across and axial force upward. Each panel shows the gravity bands, the ten-point curve,
 * the load paths of both column ends and a fourth-degree polynomial fitted to the curve. For the
 * fit, CapacityFitPoints picks five points, FitCapacityPolynomial solves for the coefficients and
 * CapacityPolynomialText writes the formula. Drawing reads the column's records into the shared
 * ColumnCurves, replacing what other routines left there.
 */
#include "virmon/performance/column_capacity_curve.h"

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;
using model::ColumnCapacityRecord;
using model::MemberCapacityRecord;
using model::VerticalMemberRecord;
using VM = VerticalMemberRecord;

// The sheet's texts are in Tahoma.
constexpr int TahomaFace = 1;

std::string Whole(double v) {
    std::string s = common::StrDot(v);
    return s;
}

double CurveN(int d, int p) {
    return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveAxialForce(10 * d + p));
}
double CurveM(int d, int p) {
    return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveMoment(10 * d + p));
}

std::string Signed(double c) { return c >= 0 ? "+" : "-"; }


}  // namespace

std::array<int, 5> CapacityFitPoints(int largest) {
    // Both ends of the curve, its peak and a point about halfway on each side of the peak. A peak
    // at 4 gives 0, 9, 4, 2 and 6, as 6.5 rounds to the even number. A peak at 0 is moved to 1, so
    // the third point differs from the first.
    const int pb = largest == 0 ? 1 : largest;
    const int p4 = static_cast<int>(std::nearbyint(largest / 2.0));
    const int p5 = static_cast<int>(std::nearbyint((pb + 9) / 2.0));
    return {0, 9, pb, p4, p5};
}

bool FitCapacityPolynomial(const std::array<double, 5>& n, const std::array<double, 5>& m,
                           std::array<double, 5>& coefficients) {
    // One row per point: the powers of N from the fourth down to 1, then the moment in column 6.
    // Indices start at 1.
    double A[6][7] = {};
    for (int r = 1; r <= 5; ++r) {
        const double x = n[static_cast<std::size_t>(r - 1)];
        A[r][1] = x * x * x * x;
        A[r][2] = x * x * x;
        A[r][3] = x * x;
        A[r][4] = x;
        A[r][5] = 1;
        A[r][6] = m[static_cast<std::size_t>(r - 1)];
    }
    for (int l = 1; l <= 4; ++l) {
        if (A[l][l] == 0) A[l][l] = 1;
        for (int k = l + 1; k <= 5; ++k) {
            const double f = A[k][l] / A[l][l];
            for (int j = l; j <= 6; ++j) A[k][j] -= f * A[l][j];
        }
    }
    coefficients = {};
    // A zero last pivot means the five points give no single solution; the coefficients stay 0 and
    // the caller leaves the fit out.
    if (A[5][5] == 0) return false;
    double x[6] = {};
    x[5] = A[5][6] / A[5][5];
    // Back substitution: each unknown needs those after it, so the order runs from the last row
    // upward.
    for (int r = 4; r >= 1; --r) {
        double s = A[r][6];
        for (int j = r + 1; j <= 5; ++j) s -= A[r][j] * x[j];
        x[r] = s / A[r][r];
    }
    for (int r = 1; r <= 5; ++r) coefficients[static_cast<std::size_t>(r - 1)] = x[r];
    return true;
}

std::string CapacityPolynomialText(const std::array<double, 5>& c) {
    const char* f = "######0.0#######";
    std::string t = "Mr(N)=";
    // Each coefficient of a higher power is shown as its root inside the bracket: -0.0004 for the
    // square becomes -(0.02×N)². The format has eight decimals, so a fourth-power coefficient of
    // 1e-12 would print as zero, while its root 0.001 stays readable.
    const double r4 = std::pow(std::fabs(c[0]), 0.25);
    if (r4 > 0.00001) t += std::string(c[0] < 0 ? "-" : "") + "(" + FormatNum(r4, f) + "×N)^4 ";
    const double r3 = std::pow(std::fabs(c[1]), 0.333);
    if (r3 > 0.00001) t += Signed(c[1]) + "(" + FormatNum(r3, f) + "×N)³ ";
    const double r2 = std::sqrt(std::fabs(c[2]));
    if (r2 > 0.00001) t += Signed(c[2]) + "(" + FormatNum(r2, f) + "×N)² ";
    if (std::fabs(c[3]) > 1e-8) t += Signed(c[3]) + FormatNum(std::fabs(c[3]), f) + "×N ";
    if (std::fabs(c[4]) > 1e-8) t += Signed(c[4]) + FormatNum(std::fabs(c[4]), f);
    return t;
}

void DrawColumnCapacityCurve(std::int32_t column) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || !model::Model.ColumnTable.InRange(column)) return;
    const PerformanceInputState& in = PerformanceInputs;
    PrintOnPicture(common::ElementLetter("S") + Whole(model::Model.ColumnTable[column].Number) +
                   LangText(" KOLONU KAPASITE MOMENTI", " COLUMN CAPACITY MOMENT "));
    VM& r = ColumnCurves.CurrentColumnRecord;
    rt::Get(model::ColumnFileNo, column, r);
    rt::Get(model::ColumnCapacityFileNo, column, ColumnCurves.ColumnCapacityBuffer);
    MemberCapacityRecord ends;
    if (rt::Files.IsOpen(model::CapacityColumnFileNo)) rt::Get(model::CapacityColumnFileNo, column, ends);
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    const auto A = VM::AxialForce;
    const float NG = r.Get(A, 1), nNQ = static_cast<float>(n * r.Get(A, 2)), NGQ = NG + nNQ;
    float N[5] = {}, Mend1[5] = {}, Mend2[5] = {};
    // Cases 1 and 2 belong to X, 3 and 4 to Y. Each sums gravity load and the capacity record's
    // value, giving the far end of a load path.
    for (int h = 1; h <= 4; ++h) {
        const auto top = h <= 2 ? VM::TopMomentX : VM::TopMomentY;
        const auto bottom = h <= 2 ? VM::BottomMomentX : VM::BottomMomentY;
        N[h] = NG + nNQ + ends.Get(model::CapacityValue(MemberCapacityRecord::CapacityAxial, h));
        Mend1[h] = static_cast<float>(n * r.Get(top, 2) + r.Get(top, 1) +
                                      ends.Get(model::CapacityValue(MemberCapacityRecord::CapacityMomentTop, h)));
        Mend2[h] = static_cast<float>(n * r.Get(bottom, 2) + r.Get(bottom, 1) +
                                      ends.Get(model::CapacityValue(MemberCapacityRecord::CapacityMomentBottom, h)));
    }
    double Mmax[3] = {}, pm[3] = {};
    for (int d = 1; d <= 2; ++d)
        for (int q = 0; q <= 9; ++q)
            if (CurveM(d, q) > Mmax[d]) {
                Mmax[d] = CurveM(d, q);
                pm[d] = q;
            }
    // Taken from the X curve alone and used in both panels, so they share one vertical scale.
    const double Nrange = CurveN(1, 0) - CurveN(1, 9);
    p->SetForeColor(gui::QBColor(14));

    const double W = SheetHost.DrawAreaWidth, H = SheetHost.DrawAreaHeight, Ww = MainState.ScreenWidthPx;
    double s = (W - 40) / 2;
    if (s > H - 130) s = H - 130;
    double y1 = s + 100;
    for (int d = 1; d <= 2; ++d) {
        // Both panels have width s and the same height. For a 1000 × 600 area s is the smaller of
        // 480 and 470, so the panels run from 10 to 480 and from 500 to 970.
        const double x0 = d == 1 ? 10 : s + 30, y0 = 50, x1 = d == 1 ? s + 10 : 2 * s + 30;
        DrawHingeMarker(x0, y0, x1, y1, 15);
        const double xM = x0 + 40;
        // The panel's title goes over the gravity bands, which may reach the panel's top.
        const auto title = [&] {
            DrawAngledText(d == 1 ? LangText("X YONU KAPASITE EGRISI", "X dir. CAPACITY CURVE ")
                                  : LangText("Y YONU KAPASITE EGRISI", "Y dir. CAPACITY CURVE "),
                           xM + 200, y0 + 30, 16, 12, 0, TahomaFace);
        };
        // Both values are divisors in the scales below, so such a panel gets only its title.
        if (Mmax[d] <= 0 || Nrange == 0) {
            title();
            continue;
        }
        // The factor 1.25 puts the peak moment at 80 % of the usable width. Vertically, with y0
        // 50, y1 570 and axial forces from 3000 to -1000, ky is 0.1125 and the zero line lies at
        // 397.5; the curve then runs from 60 down to 510, which leaves room for the labels below.
        const double ky = (y1 - y0 - 70) / Nrange, kx = (x1 - x0 - 50) / Mmax[d] / 1.25;
        const double yN = y0 + 10 + ky * CurveN(d, 0);
        auto X = [&](double m) { return xM + kx * m; };
        auto Y = [&](double v) { return yN - ky * v; };

        p->Line(xM, Y(NG), x1 - 10, yN, gui::Color{0xFF8080}, gui::BoxMode::Filled);
        DrawAngledText("Ng", x0 + 45, Y(NG) + 8, 11, 1, 0, TahomaFace);
        float yt = static_cast<float>(Y(NGQ));
        // Screen y grows downward, so this stops a large gravity load from carrying the band more
        // than 10 pixels above the panel.
        if (yt < static_cast<float>(y0 - 10)) yt = static_cast<float>(y0 - 10);
        p->Line(xM, Y(NG), x1 - 10, yt, gui::Color{0xFFC0C0}, gui::BoxMode::Filled);
        DrawAngledText("Nq", x0 + 45, yt + 8, 11, 9, 0, TahomaFace);

        p->Line(xM, y0 + 5, xM, y1 - 5, gui::QBColor(1));
        p->Line(xM, yN, x1 - 5, yN, gui::QBColor(1));
        p->Line(xM, y1 - 40, x1 - 5, y1 - 40, gui::QBColor(1));

        for (int q = 1; q <= 9; ++q) {
            p->SetDrawWidth(2);
            p->Line(X(CurveM(d, q - 1)), Y(CurveN(d, q - 1)), X(CurveM(d, q)), Y(CurveN(d, q)), gui::QBColor(9));
            p->SetDrawWidth(1);
            p->Line(xM, Y(CurveN(d, q)), X(CurveM(d, q)), Y(CurveN(d, q)), gui::QBColor(7));
        }

        p->SetFillStyle(gui::vbFSSolid);
        p->SetFillColor(gui::QBColor(15));
        const auto top = d == 1 ? VM::TopMomentX : VM::TopMomentY;
        const auto bottom = d == 1 ? VM::BottomMomentX : VM::BottomMomentY;
        for (int h = 2 * d - 1; h <= 2 * d; ++h) {
            const std::string label = h == 1 ? "-X" : h == 2 ? "+X" : h == 3 ? "-Y" : "+Y";
            for (int end = 1; end <= 2; ++end) {
                const auto arr = end == 1 ? top : bottom;
                const double gm = std::fabs(r.Get(arr, 1) + r.Get(arr, 2));
                // Moments are drawn by size without sign, because the diagram has only one moment
                // side.
                const double sm = std::fabs(end == 1 ? Mend1[h] : Mend2[h]);
                const double gx = X(gm), gy = Y(NGQ), sx = X(sm), sy = Y(N[h]);
                p->Line(gx, gy, sx, sy, gui::QBColor(3));
                p->Circle(sx, sy, 2, gui::QBColor(12));
                p->Circle(gx, gy, 2, gui::QBColor(1));
                DrawAngledText(label + (end == 1 ? LangText("ust", "upp") : LangText("alt", "dwn")), sx + 5, sy + 2, 14,
                               1, 0, TahomaFace);
            }
        }
        p->SetFillStyle(gui::vbFSTransparent);

        // The unit factor changes only the printed numbers; positions keep the record's units, as
        // do the coefficients in the formula.
        const float f = model::Options.ForceUnitFactor;
        for (int q = 0; q <= 9; ++q) {
            DrawAngledText(FormatNum(f * CurveN(d, q), "######0.000"), x0 + 5, Y(CurveN(d, q)) + 2, 11, 1, 0, TahomaFace);
            DrawAngledText(FormatNum(f * CurveM(d, q), "######0.0"), X(CurveM(d, q)), y1 - 5, 11, 1, 90, TahomaFace);
        }
        DrawAngledText(model::Options.MomentPairText, x0 + 5, y1 - 30, 11, 1, 0, TahomaFace);
        title();

        // The steel class comes from the current material, which this function does not set
        // itself. The continue skips just the fit, as the rest of the panel is already drawn.
        if (common::Materials.CurrentSteelClass > 5) continue;
        const std::array<int, 5> pts = CapacityFitPoints(static_cast<int>(pm[d]));
        std::array<double, 5> nn{}, mm{}, c{};
        for (int k = 0; k < 5; ++k) {
            nn[static_cast<std::size_t>(k)] = CurveN(d, pts[static_cast<std::size_t>(k)]);
            // The first two points are the ends of the curve, and their moment is set to 0
            // whatever is stored, so the fit runs to zero moment there.
            mm[static_cast<std::size_t>(k)] = k < 2 ? 0 : CurveM(d, pts[static_cast<std::size_t>(k)]);
        }
        if (!FitCapacityPolynomial(nn, mm, c)) continue;
        auto Mr = [&](double v) { return (((c[0] * v + c[1]) * v + c[2]) * v + c[3]) * v + c[4]; };
        // Fifty equal steps lead from the first axial force to the last: from 3000 to -1000 each
        // is 80.
        const float step = static_cast<float>((CurveN(d, 0) - CurveN(d, 9)) / 50);
        float v = static_cast<float>(CurveN(d, 0));
        double px = X(Mr(v)), py = Y(v);
        for (int k = 1; k <= 50; ++k) {
            v -= step;
            const double qx = X(Mr(v)), qy = Y(v);
            p->Line(px, py, qx, qy, gui::Color{0xFFAAAA});
            px = qx;
            py = qy;
        }
        // Text size and offset follow the screen width: at 1920 pixels the height is 16 and the
        // text starts 56 pixels right of the axis. The height never falls below 11.
        const double height = std::max(11.0, std::nearbyint(Ww / 120));
        DrawAngledText(CapacityPolynomialText(c), xM + (Ww - 1000) / 20 + 10, y1 - 50, height, 1, 0, TahomaFace);
    }
    DrawAngledText(LangText("LINEER KAPASITE YONTEMI, KOLON KAPASITE DIYAGRAMI",
                            "LINEAR CAPACITY ANALYSIS, COLUMN CAPACITY DIAGRAM"),
                   400, y1 + 20, 14, 14, 0, TahomaFace);
}

}  // namespace virmon
