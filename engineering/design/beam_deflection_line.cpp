#include "engineering/design/beam_deflection_line.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engineering {

namespace {

constexpr double StiffDepth = 300;  // cm, the zone inside a support

// One pass, 1 gross and 2 effective sections; aL and aR, the haunch
// lengths (m), carry over from the first pass to the second. `out` comes
// in all 0 for the first pass; the first pass leaves its deflection line in
// FirstPass, the second in y. Which slots of a table a pass writes depends
// only on the line (its end condition, stations iL and iR, spacing, support
// zones and spans), never on the pass: so every slot the second pass does
// not write is still 0, and no table is cleared. The shears and moments
// depend on the line's loads and end forces alone: the second pass takes
// those of the first.
template <class T>
void Pass(int p, const DeflectionLineInput& in, const DeflectionStationArray<T>& x, const DeflectionStationArray<T>& q,
          const DeflectionStationArray<T>& arc, const DeflectionLineCallbacks& c, const DeflectionPassRules& rules,
          double& aL, double& aR, DeflectionLine<T>& out) {
    const int C = in.Case;
    const double L = in.L, dx = in.dx, cL = in.cL, cR = in.cR;
    const double S = L - cL - cR;
    const double zL = std::max(in.zL - cL, S / 5), zR = std::max(in.zR - cR, S / 5);
    double hm = in.Depth, hL = hm, hR = hm, hLi = in.FirstDepth, hRi = in.LastDepth;
    if (p == 1) {
        aL = aR = 0;
        if (in.HaunchLeft) hL = in.FirstDepth + in.HaunchDepth, aL = in.HaunchLeftLength / 100;
        if (in.HaunchRight) hR = in.LastDepth + in.HaunchDepth, aR = in.HaunchRightLength / 100;
    } else {
        const EffectiveLineSection s = c.Section ? c.Section() : EffectiveLineSection{};
        if (!rules.EffectivePassKeepsHaunchLengths) aL = aR = 0;
        if (s.HaunchHeight == 0) {
            switch (C) {
                case 0: aL = zL, aR = zR; break;
                case 1: aL = 0, aR = zR; break;
                case 2: aL = zL, aR = 0; break;
                case 3: aL = 0, aR = S; break;
                case 4: aL = S, aR = 0; break;
                default: aL = aR = 0; break;
            }
        }
        if (s.Inertia > 0) hL = hR = hm = EquivalentRectangleDepth(s.Inertia, s.Width);
        if (s.Inertia > 0 || rules.EffectiveEndDepthsAlways) {
            hL = std::min(hL, in.FirstDepth + s.HaunchHeight);
            hR = std::min(hR, in.LastDepth + s.HaunchHeight);
            hm = std::min(hm, in.Depth);
            hLi = hL;
            hRi = hR;
        }
    }
    // The depth at each segment's middle. The second pass works its depths
    // out beside the first's.
    DeflectionStationArray<T> second;
    if (p == 2) second.fill(0);
    auto& h = p == 1 ? out.h : second;
    for (int i = 1; i <= DeflectionStations; ++i) {
        const double xm = (i - 0.5) * dx;
        double d = StiffDepth;
        if (xm <= cL) d = StiffDepth;
        else if (xm < cL + aL) d = hL + (xm - cL) * (hLi - hL) / aL;
        else if (xm < L - aR - cR) d = hm;
        else if (xm < L - cR) d = hRi + (xm - (L - aR - cR)) * (hR - hRi) / aR;
        h[i] = static_cast<T>(d);
    }
    // A line of several spans: each span's own depth over its stations.
    if (in.Spans.size() > 1) {
        for (std::size_t k = 0; k < in.Spans.size(); ++k) {
            const DeflectionLineSpan& s = in.Spans[k];
            double dS = s.Start, dE = s.End - in.eL;
            dS += k == 0 ? cL : -in.eL;
            if (k + 1 == in.Spans.size()) dE -= in.eR + cR;
            double depth = s.Depth;
            if (p == 2 && c.SpanMiddle) {
                const double he = EquivalentRectangleDepth(c.SpanMiddle(k), s.Width);
                if (he > 0) depth = std::min(depth, he);
            }
            const int a = std::max(0, static_cast<int>(std::floor(dS / dx)));
            const int b = std::clamp(static_cast<int>(std::floor(dE / dx)), 0, DeflectionStationSlots - 2);
            for (int i = a; i <= b; ++i) h[i] = static_cast<T>(depth);
        }
    }
    // The second pass's depths are the first's (an uncracked beam of one
    // depth): its sections, angle changes, rotations and line are the
    // first's, the flanged section being a function of the depth alone.
    if (p == 2) {
        if (std::memcmp(second.data(), out.h.data(), sizeof second) == 0) {
            out.y = out.FirstPass;
            out.Result[2] = out.Result[1];
            out.Station[2] = out.Station[1];
            return;
        }
        out.h = second;
    }
    // Shear and moment from the end forces; from the right end for a line
    // free at its left. The second pass keeps the first's.
    auto& V = out.V;
    auto& M = out.M;
    if (p == 1 && C != 3) {
        V[0] = static_cast<T>(in.VL), M[0] = static_cast<T>(in.ML);
        for (int i = 1; i <= DeflectionStations; ++i) {
            V[i] = V[i - 1] - q[i];
            M[i] = static_cast<T>(M[i - 1] - (V[i] + V[i - 1]) / 2 * dx);
        }
    } else if (p == 1) {
        V[DeflectionStations + 1] = static_cast<T>(in.VR), M[DeflectionStations + 1] = static_cast<T>(-in.MR);
        for (int i = DeflectionStations; i >= 1; --i) {
            V[i] = V[i + 1] + q[i];
            M[i] = static_cast<T>(M[i + 1] + (V[i] + V[i + 1]) / 2 * dx);
        }
    }
    // The flanged sections over the positive-moment range.
    double xa = 0, xb = L;
    switch (C) {
        case 0: xa = zL + cL, xb = L - cR - zR; break;
        case 1: xa = 0, xb = L - cR - zR; break;
        case 2: xa = zL + cL, xb = L; break;
        case 3:
        case 4: xa = xb = L / 2; break;
        default: break;
    }
    auto& I = out.I;
    auto& w = out.w;
    // The stations run through a few depths: each section's inertia is
    // worked out once for a run of stations of one depth.
    double flangedDepth = std::nan(""), flangedInertia = 0, plainDepth = std::nan(""), plainInertia = 0;
    for (int i = 1; i <= DeflectionStations; ++i) {
        const double d = h[i];
        const double xi = rules.FlangedRangeAtExactStations ? i * dx : double(x[i]);
        if (xa < xi && xi < xb && c.Flanged) {
            if (!(d == flangedDepth)) flangedDepth = d, flangedInertia = c.Flanged(d);
            I[i] = static_cast<T>(flangedInertia);
        } else {
            if (!(d == plainDepth)) plainDepth = d, plainInertia = in.Width * std::pow(d, 3) / 12 * 1e-8;
            I[i] = static_cast<T>(plainInertia);
        }
        const double EI = in.Ec * 10 * I[i];
        w[i] = EI > 0 ? static_cast<T>(-dx * M[i] / EI) : T(0);
    }
    // The conjugate beam over the clear length: the start rotation of a
    // line supported at both ends; 0 at a fixed end of a cantilever.
    double thetaS = 0;
    if (C != 3 && C != 4 && S > 0)
        for (int i = 1; i <= DeflectionStations; ++i) {
            const double a = x[i] - cL, b = S - a;
            thetaS += w[i] * b / S;
        }
    auto& theta = out.theta;
    auto& y = p == 1 ? out.FirstPass : out.y;
    const int iL = std::clamp(in.iL, 1, DeflectionStations), iR = std::clamp(in.iR, 1, DeflectionStations);
    if (C != 3) {
        theta[iL - 1] = static_cast<T>(thetaS);
        for (int i = iL; i <= iR; ++i) theta[i] = theta[i - 1] - w[i];
        for (int i = 1; i <= DeflectionStations; ++i) {
            const double tm = (theta[i] + theta[i - 1]) / 2.0;
            y[i] = static_cast<T>(y[i - 1] - tm * dx - tm * std::abs(arc[i] - arc[i - 1]));
        }
    } else {
        theta[iR + 1] = 0;
        for (int i = iR; i >= iL; --i) theta[i] = theta[i + 1] + w[i];
        for (int i = DeflectionStations; i >= 1; --i) {
            const double tm = (theta[i] + theta[i + 1]) / 2.0;
            y[i] = static_cast<T>(y[i + 1] + tm * dx + tm * std::abs(arc[i] - arc[i + 1]));
        }
    }
    // The governing deflection: the largest rise only when the whole line
    // rises and the rise outweighs the sag.
    T largest = -1000, smallest = 1000;
    int iMax = 0, iMin = 0;
    for (int i = 1; i <= DeflectionStations; ++i) {
        if (y[i] > largest) largest = y[i], iMax = i;
        if (y[i] < smallest) smallest = y[i], iMin = i;
    }
    if (std::abs(largest) > std::abs(smallest) && smallest > 0) {
        out.Result[p] = -largest;
        out.Station[p] = iMax;
    } else {
        out.Result[p] = -smallest;
        out.Station[p] = iMin;
    }
}

}  // namespace

double EquivalentRectangleDepth(double I, double b) { return b > 0 ? std::cbrt(I / (b / 1200)) * 100 : 0.0; }

template <class T>
DeflectionLine<T> DeflectionPasses(const DeflectionLineInput& in, const DeflectionStationArray<T>& x,
                                   const DeflectionStationArray<T>& q, const DeflectionStationArray<T>& a,
                                   const DeflectionLineCallbacks& c, const DeflectionPassRules& rules) {
    DeflectionLine<T> line;
    double aL = 0, aR = 0;
    Pass(1, in, x, q, a, c, rules, aL, aR, line);
    Pass(2, in, x, q, a, c, rules, aL, aR, line);
    return line;
}

template DeflectionLine<float> DeflectionPasses(const DeflectionLineInput&, const DeflectionStationArray<float>&,
                                                const DeflectionStationArray<float>&, const DeflectionStationArray<float>&,
                                                const DeflectionLineCallbacks&, const DeflectionPassRules&);
template DeflectionLine<double> DeflectionPasses(const DeflectionLineInput&, const DeflectionStationArray<double>&,
                                                 const DeflectionStationArray<double>&, const DeflectionStationArray<double>&,
                                                 const DeflectionLineCallbacks&, const DeflectionPassRules&);

}  // namespace engineering
