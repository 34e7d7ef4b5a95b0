#include "virmon/slab/slab_bar_symbols.h"

#include <cmath>
#include <string>

#include "common/helpers/number_text.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_plan_helpers.h"

namespace virmon {

namespace {

struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }

void Stroke(P a, P b) { DrawSlabBarStroke(a.x, a.y, b.x, b.y); }

}  // namespace

void DrawSlabBarStroke(double x1, double y1, double x2, double y2) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    const double s = SheetHost.PlanScale, ox = SheetHost.PlanOriginX, oy = SheetHost.PlanOriginY;
    const int px1 = static_cast<int>(rt::RoundEven((x1 + ox) * s)), py1 = static_cast<int>(rt::RoundEven((y1 + oy) * s));
    const int px2 = static_cast<int>(rt::RoundEven((x2 + ox) * s)), py2 = static_cast<int>(rt::RoundEven((y2 + oy) * s));
    // The outlined line in its cream colour (-1).
    gui::Color cream = -1;
    DrawOutlinedLine(*p, px1, py1, px2, py2, cream, "L");
}

void DrawSlabBarSymbols(SlabBarSymbolInput in, bool ribbed) {
    double theta = 0, deg = 0;
    BarLineAngle(in.X1, in.Y1, in.X2, in.Y2, theta, deg);
    const double scale = SheetHost.PlanScale;
    if (scale <= 0) return;
    const P S{in.X1, in.Y1}, E{in.X2, in.Y2};
    auto u = [&](double K) { return P{std::cos(K - theta), std::sin(K - theta)}; };
    const double L = std::sqrt((in.X1 - in.X2) * (in.X1 - in.X2) + (in.Y1 - in.Y2) * (in.Y1 - in.Y2));
    const bool hooks = in.Deformed == 0;
    const double hk = hooks ? 0.006 * in.Straight : 0;
    const double th = in.Thickness;
    auto label = [&](double D, double spacing, P a, P b) {
        const std::string t = !ribbed ? "\xD8" + common::StrDot(D) + "/" + common::StrDot(spacing)
                                      : common::StrDot(spacing) + "\xD8" + common::StrDot(D);
        const P r = a + 0.2 * (b - a) + (6 / scale) * u(3.6);
        DrawAngledText(t, (r.x + SheetHost.PlanOriginX) * scale, (r.y + SheetHost.PlanOriginY) * scale, 14, 15, deg, 1);
    };
    const double g = in.StartSpan, m = in.EndSpan;
    if (in.Form == 3) {
        if (hooks) Stroke(S + hk * u(0.785), S);
        Stroke(S, E);
        if (hooks) Stroke(E, E + hk * u(2.357));
        label(in.Straight, in.StraightSpacing, S, E);
        return;
    }
    if (in.Form == 4) {
        if (g != 0) {
            const P S0 = S + (g / 4) * u(3.14159);
            if (hooks) Stroke(S0 + hk * u(0.785), S0);
            Stroke(S0, E);
            const P E3 = E + 0.003 * u(1.57);
            Stroke(E, E3);
            const P R = E3 + (L / 4) * u(3.14159);
            Stroke(E3, R);
            if (hooks) Stroke(R, R + hk * u(5.5));
            label(in.StartAdd, in.StartAddSpacing, S0, E);
        } else if (m != 0) {
            const double ho = hooks ? 0.006 * in.EndAdd : 0;
            const P E0 = E + (m / 4) * u(0);
            if (hooks) Stroke(E0 + ho * u(2.357), E0);
            Stroke(E0, S);
            const P S3 = S + 0.003 * u(1.57);
            Stroke(S, S3);
            const P Q = S3 + (L / 4) * u(0);
            Stroke(S3, Q);
            if (hooks) Stroke(Q, Q + ho * u(3.927));
            label(in.EndAdd, in.EndAddSpacing, S, E0);
        }
        return;
    }
    // The standard form.
    if (hooks) Stroke(S + hk * u(5.5), S);
    Stroke(S, E);
    if (hooks) Stroke(E, E + hk * u(3.92));
    label(in.Straight, in.StraightSpacing, S, E);
    if (in.Form > 1) return;
    if (in.Bent != 0 && in.BentSpacing != 0) {
        const double D1 = th + 9 / scale;
        const P A = S + D1 * u(4.71);
        const P A0 = A + (g / 4) * u(3.14159);
        const P B = A + (L / 4) * u(0);
        const P C = B + th * u(0.785);
        const P E1 = E + D1 * u(4.71);
        const P Fp = E1 + (L / 4) * u(3.14159);
        const P G = Fp + th * u(2.357);
        const P E0 = E1 + (m / 4) * u(0);
        if (g != 0) {
            if (hooks) Stroke(A0 + hk * u(0.785), A0);
        } else {
            const P K = A + th * u(1.57);
            if (hooks) Stroke(K + hk * u(5.5), K);
            Stroke(K, A);
        }
        Stroke(A0, B);
        Stroke(B, C);
        Stroke(C, G);
        Stroke(G, Fp);
        Stroke(Fp, E0);
        if (m != 0) {
            if (hooks) Stroke(E0, E0 + hk * u(2.357));
        } else {
            const P K = E1 + th * u(1.57);
            Stroke(E1, K);
            if (hooks) Stroke(K, K + hk * u(3.92));
        }
        label(in.Bent, in.BentSpacing, C, G);
    }
    const double D2 = th + 15 / scale;
    if (in.StartAdd != 0) {
        const double hh = hooks ? 0.006 * in.StartAdd : 0;
        const P A2 = S + D2 * u(4.71);
        const P A20 = A2 + (g / 4) * u(3.14159);
        const P B2 = A2 + (L / 4) * u(0);
        if (hooks) Stroke(A20 + hh * u(0.785), A20);
        Stroke(A20, B2);
        if (hooks) Stroke(B2, B2 + hh * u(2.357));
        label(in.StartAdd, in.StartAddSpacing, A2, B2);
    }
    if (in.EndAdd != 0) {
        const double ho = hooks ? 0.006 * in.EndAdd : 0;
        const P E2 = E + D2 * u(4.71);
        const P F2 = E2 + (L / 4) * u(3.14159);
        const P E20 = E2 + (m / 4) * u(0);
        if (hooks) Stroke(F2 + ho * u(0.785), F2);
        Stroke(F2, E20);
        if (hooks) Stroke(E20, E20 + ho * u(2.357));
        label(in.EndAdd, in.EndAddSpacing, F2, E20);
    }
}

}  // namespace virmon
