// Crack width of a beam line's tension face under the design steel stress,
// by the crack-spacing method or by the bar-spacing method.

#include <algorithm>
#include <cmath>

#include "virmon/beam/beam_deflection_model.h"

namespace virmon {

namespace {

using model::BeamRebarRecord;
namespace Bars = model::BeamBars;

struct Group {
    double k = 0, d = 0;
};

Group Of(const BeamRebarRecord& r, model::BeamBarGroup g) { return {double(r.Get(g.Count)), double(r.Get(g.Diameter))}; }

}  // namespace

double LineCrackWidth(const BeamLineModel& m, const BeamRebarRecord& rec, const BeamRebarRecord* nb, bool strip,
                      double b) {
    const int C = m.EndCondition;
    Group g2, g3, g4;
    if (C == 3 || C == 4) {
        g2 = Of(rec, Bars::Montage);
        g3 = Of(rec, C == 3 ? Bars::RightTop : Bars::LeftTop);
        g4 = Of(rec, Bars::SecondBent);
        if (nb != nullptr) {
            g4 = Of(*nb, Bars::Bent);
            const Group extra = Of(*nb, C == 3 ? Bars::LeftTop : Bars::RightTop);
            if (extra.k >= 1 && extra.d >= 1) g3 = extra;
        }
    } else {
        g2 = Of(rec, Bars::Straight);
        g3 = Of(rec, Bars::Bent);
        g4 = Of(rec, Bars::SecondBent);
    }
    double dm = std::max(g2.d, g3.d);
    if (dm < 8) dm = 14;
    const double c = m.Opt.ConcreteCover - 0.5;
    double A2 = 0, A34 = 0, hz = 0;
    if (strip) {
        auto area = [](const Group& g) { return g.k > 0 ? g.d * g.d / 127.3 * 100 / g.k : 0.0; };
        A2 = area(g2);
        A34 = area(g3) + area(g4);
        hz = dm / 10 + 2 * c;
    } else {
        A2 = g2.k * 0.00785 * g2.d * g2.d;
        A34 = g3.k * 0.00785 * g3.d * g3.d + g4.k * 0.00785 * g4.d * g4.d;
        const double N = g2.k + g3.k + g4.k;
        const int rows = (dm / 10 + 2) * N > b ? 2 : 1;
        hz = rows * dm / 10 + 2 * c + rows;
    }
    const double As = A2 + A34;
    const float Aef = static_cast<float>(b * hz);
    // No tension steel, or no concrete around it: no crack width to give.
    if (As <= 0 || Aef <= 0) return -1;
    const double rho = As / Aef;
    const double Es = m.Mat.SpecialSteel ? 550000 : 2000000;
    const double fyk = m.Mat.fyk, fyd = fyk / m.Mat.SteelFactor;
    const double ssr = 30 * std::sqrt(m.Mat.fck);
    double Wk = 0;
    if (m.Opt.CrackWidthMethod == 0) {
        const double srm = 2 * c + 0.12 * (dm / 10) / rho;
        const double w0 = fyk < 3500 ? srm * 1.2 * fyd / Es : srm * fyd / Es * (1 - 0.7 * (ssr / fyd) * (ssr / fyd));
        Wk = w0 * 1.7 * 10;
    } else {
        const double Nb = std::max(2.0, std::nearbyint(g2.k + g3.k + g4.k));
        const double A = Aef / Nb;
        const double w = std::pow(A * m.Opt.ConcreteCover, 0.333) * 0.000013 * (0.7 * fyd);
        Wk = fyk >= 3500 ? w : 1.7 * w;
        const BeamRebarRecord& held = nb != nullptr ? *nb : rec;
        if (1.2 * held.Get(BeamRebarRecord::AsSpan) < As) Wk /= 1.2;
    }
    return Wk;
}

}  // namespace virmon
