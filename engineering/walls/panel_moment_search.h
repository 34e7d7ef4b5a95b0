#pragma once
// The moment capacity of a wall panel's section under an axial force: the
// search of the neutral axis depth by halving, the concrete zone cut off the
// section at each trial depth and each bar's stress from its strain (or, in
// working stress design, from the modular ratio). The viewer's panel check
// and the printed panel capacity take it alike; each cuts its own outline.

#include <cmath>
#include <cstddef>
#include <vector>

namespace engineering {

// A bar of the section: its area (cm²) and its lever from the reference
// line, positive towards the compression edge (cm).
struct PanelBarTerm {
    double Area = 0, Lever = 0;
};

struct PanelMomentSearchInputs {
    double Edge = 0;       // the compression edge's coordinate, cm
    double Sign = 1;       // 1 when the edge is the section's largest coordinate, −1 its smallest
    double Reference = 0;  // the reference line's coordinate, cm
    double Depth = 0;      // the section's depth in the direction, cm
    double Fcd = 0, Fyd = 0;
    bool Ultimate = false;  // strength design (k1 0.85, strain-based bar stresses)
};

inline constexpr double PanelNoZoneMoment = 0.1;  // kgf·cm: a section without compression zone

// The moment (kgf·cm) about the reference line at which the section carries
// the axial force N (kgf, compression positive). `cut(line, Ac, yc)` gives
// the area and the centroid coordinate of the part of the section beyond
// `line` towards the edge; `stress(i, σ)` receives bar i's stress of each
// trial (bars counted from 0). The search stops when the forces agree
// within 5 kgf or the bracket closes within 0.01 cm; a zone that vanishes
// (no area, or a depth below 0.01 cm) gives PanelNoZoneMoment.
template <class Cut, class Stress>
double PanelMomentSearch(const PanelMomentSearchInputs& in, double N, const std::vector<PanelBarTerm>& bars, Cut&& cut,
                         Stress&& stress) {
    constexpr double ForceTolerance = 5, DepthTolerance = 0.01, StrainStress = 6000, ModularRatio = 15;
    constexpr int MostTrials = 200;
    const double k1 = in.Ultimate ? 0.85 : 1;
    const double ymax = in.Sign * (in.Edge - in.Reference);
    double lower = 0, upper = 1.2 * in.Depth, c = 0.3 * in.Depth, M = PanelNoZoneMoment;
    for (int trial = 0; trial < MostTrials; ++trial) {
        double Ac = 0, yc = 0;
        cut(in.Edge - in.Sign * k1 * c, Ac, yc);
        if (Ac == 0) return PanelNoZoneMoment;
        const double Fc = 0.85 * in.Fcd * Ac;
        M = Fc * in.Sign * (yc - in.Reference);
        double sum = Fc;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const double yi = bars[i].Lever;
            double sigma = in.Ultimate ? StrainStress * (1 + (yi - ymax) / c) : ModularRatio * in.Fcd * (c + yi - ymax) / c;
            if (std::fabs(sigma) > in.Fyd) sigma = sigma < 0 ? -in.Fyd : in.Fyd;
            stress(i, sigma);
            sum += sigma * bars[i].Area;
            M += yi * sigma * bars[i].Area;
        }
        if (std::fabs(sum - N) <= ForceTolerance) return M;
        if (sum < N) lower = c;
        else upper = c;
        c = (lower + upper) / 2;
        if (c < DepthTolerance) return PanelNoZoneMoment;
        if (std::fabs(lower - upper) < DepthTolerance) return M;
    }
    return M;
}

}  // namespace engineering
