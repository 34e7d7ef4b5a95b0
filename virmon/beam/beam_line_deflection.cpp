// Deflection of a beam line: the curvature M / EI integrated twice over the
// 200 stations, with the gross sections (elastic) and with depths that
// follow the effective moment of inertia (instantaneous); the long-time
// deflection by the creep factor; the limit L / D and the check.

#include <algorithm>
#include <cmath>

#include "common/geometry/arc_points.h"
#include "engineering/design/beam_deflection_limits.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"
#include "virmon/sheets/arc_centre.h"

namespace virmon {

namespace {

using model::BeamRecord;

const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

constexpr double StiffDepth = 300;  // cm, the zone inside a support

// Rise of a curved line above its chord at each station (m).
void ArcRise(const BeamLineModel& m, StationArray& a) {
    a.fill(0);
    const model::BeamEntry& e = Entry(m.Given);
    if (e.V16 == 0 || m.L <= 0) return;
    double height = -e.V16 / 1000.0, Tx = 0, Ty = 0;
    ArcCentrePoints(0, 0, m.L, 0, height, Tx, Ty);
    const double xc = common::ArcLists.ArcX[100], yc = common::ArcLists.ArcY[100];
    const double R = std::hypot(xc, yc);
    for (int i = 0; i <= LineStations + 1 && i < StationSlots; ++i) {
        double d = m.x[i] - m.L / 2;
        if (R < d) d = R - 0.001;
        a[i] = std::sqrt(std::max(0.0, R * R - d * d)) - std::abs(yc);
    }
}

// Depth (cm) whose rectangle of width b has the inertia I (m⁴).
double EquivalentDepth(double I, double b) { return b > 0 ? std::cbrt(I / (b / 1200)) * 100 : 0.0; }

struct Hogging {
    double zL = 0, zR = 0, S = 0;
};

Hogging HoggingZones(const BeamLineModel& m) {
    Hogging g;
    g.S = m.L - m.cL - m.cR;
    g.zL = std::max(m.z1 - m.cL, g.S / 5);
    g.zR = std::max(m.z2 - m.cR, g.S / 5);
    return g;
}

// One pass: p 1 gross, 2 effective. Returns the pass result (m) and its station.
double Pass(BeamLineModel& m, int p, const StationArray& arc, int& station) {
    const DeflectionSpan& first = m.Spans.front();
    const DeflectionSpan& last = m.Spans.back();
    const model::BeamEntry& g = Entry(m.Given);
    const int C = m.EndCondition;
    const double L = m.L, dx = m.dx, cL = m.cL, cR = m.cR;
    double hm = g.Depth;
    const double hv = g.V9;
    double hL = hm, hR = hm, hLi = 0, hRi = 0, aL = 0, aR = 0;
    const Hogging zones = HoggingZones(m);
    if (p == 1) {
        if (Entry(first.Beam).V10 >= 1) hL = Entry(first.Beam).Depth + hv, aL = Entry(first.Beam).V10 / 100.0;
        if (Entry(last.Beam).V11 >= 1) hR = Entry(last.Beam).Depth + hv, aR = Entry(last.Beam).V11 / 100.0;
        hLi = Entry(first.Beam).Depth;
        hRi = Entry(last.Beam).Depth;
    } else {
        const auto given = std::find_if(m.Spans.begin(), m.Spans.end(),
                                        [&](const DeflectionSpan& s) { return s.Beam == m.Given; });
        EvaluateEffectiveInertia(m, given == m.Spans.end() ? 0 : static_cast<std::size_t>(given - m.Spans.begin()));
        hLi = Entry(first.Beam).Depth;
        hRi = Entry(last.Beam).Depth;
        if (hv == 0) {
            switch (C) {
                case 0: aL = zones.zL, aR = zones.zR; break;
                case 1: aR = zones.zR; break;
                case 2: aL = zones.zL; break;
                case 3: aR = zones.S; break;
                case 4: aL = zones.S; break;
                default: break;
            }
        }
        if (m.Iefo > 0) {
            const double he = EquivalentDepth(m.Iefo, m.b);
            hL = hR = hm = he;
            hL = std::min(hL, Entry(first.Beam).Depth + hv);
            hR = std::min(hR, Entry(last.Beam).Depth + hv);
            hm = std::min(hm, static_cast<double>(g.Depth));
            hLi = hL;
            hRi = hR;
        }
    }
    m.h.fill(0);
    for (int i = 1; i <= LineStations; ++i) {
        const double xm = (i - 0.5) * dx;
        double d;
        if (xm <= cL) d = StiffDepth;
        else if (xm < cL + aL) d = hL + (xm - cL) * (hLi - hL) / aL;
        else if (xm < L - aR - cR) d = hm;
        else if (xm < L - cR) d = hRi + (xm - (L - aR - cR)) * (hR - hRi) / aR;
        else d = StiffDepth;
        m.h[i] = d;
    }
    if (m.Spans.size() > 1) {
        const LinePoint S0 = first.S;
        for (std::size_t k = 0; k < m.Spans.size(); ++k) {
            const DeflectionSpan& s = m.Spans[k];
            double dS = Distance(S0, s.S), dE = Distance(S0, s.E) - m.eL;
            dS += k == 0 ? cL : -m.eL;
            if (k + 1 == m.Spans.size()) dE -= m.eR + cR;
            double depth = Entry(s.Beam).Depth;
            if (p == 2) {
                // The span's own evaluation stays: the long-time factor and
                // the sheet's inertia texts take the last one of the line.
                EvaluateEffectiveInertia(m, k);
                const double he = EquivalentDepth(m.Ie[1], Entry(s.Beam).Width);
                if (he > 0) depth = std::min(depth, he);
            }
            const int a = std::clamp(static_cast<int>(std::floor(dS / dx)), 0, StationSlots - 1);
            const int b = std::clamp(static_cast<int>(std::floor(dE / dx)), 0, StationSlots - 1);
            for (int i = a; i <= b; ++i) m.h[i] = depth;
        }
    }
    // Moments for the curvature.
    StationArray V{}, M{};
    if (C != 3) {
        V[0] = m.VL, M[0] = m.ML;
        for (int i = 1; i <= LineStations; ++i) {
            V[i] = V[i - 1] - (m.G[i] + m.Q[i]);
            M[i] = M[i - 1] - (V[i] + V[i - 1]) / 2 * dx;
        }
    } else {
        V[LineStations + 1] = m.VR, M[LineStations + 1] = -m.MR;
        for (int i = LineStations; i >= 1; --i) {
            V[i] = V[i + 1] + (m.G[i] + m.Q[i]);
            M[i] = M[i + 1] + (V[i] + V[i + 1]) / 2 * dx;
        }
    }
    const double top = (g.StartLevel + g.EndLevel) / 2;
    double xa = 0, xb = L;
    switch (C) {
        case 0: xa = zones.zL + cL, xb = L - cR - zones.zR; break;
        case 1: xa = 0, xb = L - cR - zones.zR; break;
        case 2: xa = zones.zL + cL, xb = L; break;
        case 3:
        case 4: xa = xb = L / 2; break;
        default: break;
    }
    const double Ec = m.Mat.Ec;
    m.I.fill(0);
    m.w.fill(0);
    for (int i = 1; i <= LineStations; ++i) {
        if (xa < m.x[i] && m.x[i] < xb) {
            BeamFlanges f = m.Flanges;
            m.I[i] = BeamGrossInertia(m.Given, m.h[i], top, f);
        } else {
            m.I[i] = g.Width * std::pow(m.h[i], 3) / 12 * 1e-8;
        }
        const double EI = Ec * 10 * m.I[i];
        m.w[i] = EI != 0 ? -dx * M[i] / EI : 0.0;
    }
    const double Lp = L - cL - cR;
    double RL = 0, RR = 0;
    for (int i = 1; i <= LineStations; ++i) {
        const double a = m.x[i] - cL, b = Lp - a;
        if (C == 4) RR -= m.w[i];
        else if (C == 3) RL += m.w[i];
        else if (Lp != 0) RL += m.w[i] * b / Lp, RR += m.w[i] * a / Lp;
    }
    m.theta.fill(0);
    m.y.fill(0);
    const int iL = std::clamp(m.iL, 1, LineStations), iR = std::clamp(m.iR, 1, LineStations);
    if (C != 3) {
        m.theta[iL - 1] = RL;
        for (int i = iL; i <= iR; ++i) m.theta[i] = m.theta[i - 1] - m.w[i];
        for (int i = 1; i <= LineStations; ++i)
            m.y[i] = m.y[i - 1] - (m.theta[i] + m.theta[i - 1]) / 2 * (dx + std::abs(arc[i] - arc[i - 1]));
    } else {
        m.theta[iR + 1] = RR;
        for (int i = iR; i >= iL; --i) m.theta[i] = m.theta[i + 1] + m.w[i];
        for (int i = LineStations; i >= 1; --i)
            m.y[i] = m.y[i + 1] + (m.theta[i] + m.theta[i + 1]) / 2 * (dx + std::abs(arc[i] - arc[i + 1]));
    }
    double largest = -1000, smallest = 1000;
    int iMax = 0, iMin = 0;
    for (int i = 1; i <= LineStations; ++i) {
        if (m.y[i] > largest) largest = m.y[i], iMax = i;
        if (m.y[i] < smallest) smallest = m.y[i], iMin = i;
    }
    if (std::abs(largest) > std::abs(smallest) && smallest > 0) {
        station = iMax;
        return -largest;
    }
    station = iMin;
    return -smallest;
}

}  // namespace

void ComputeLineDeflection(BeamLineModel& m) {
    for (double& r : m.Results) r = 0;
    m.MaxStation = 0;
    m.Drawn = 0;
    m.ElasticCurve.fill(0);
    if (m.Spans.empty() || m.L <= 0) return;
    StationArray arc{};
    ArcRise(m, arc);
    int station = 0;
    m.Results[1] = Pass(m, 1, arc, station);
    m.MaxStation = station;
    m.Drawn = m.Results[1];
    m.ElasticCurve = m.y;
    m.Results[2] = Pass(m, 2, arc, station);
    const model::BeamEntry& g = Entry(m.Given);
    const double d = g.Depth - m.Opt.ConcreteCover;
    const double creep = engineering::LongTimeDeflectionFactor(m.SumG, m.SumQ, m.At, m.b, d);
    m.Results[3] = m.Results[2] * creep;
    if (m.Fea && m.FeaTables) FeaLineDeflection(m, *m.FeaTables, m.SumG > 0 ? creep : 0.0);
    m.Divisor = g.V18 <= 10000 ? m.Opt.DeflectionLimit1 : m.Opt.DeflectionLimit2;
    m.Allowed = engineering::AllowedDeflection(m.L - m.cL - m.cR, m.Divisor);
    m.Passes = m.Allowed >= m.Results[2] * 1000;
}

bool FeaLineDeflection(BeamLineModel& m, const FeaModelTables& t, double creep) {
    if (m.Spans.empty()) return false;
    const std::int16_t kind = m.Given > m.BeamCount ? 7 : 1;
    const std::int32_t first = m.Spans.front().Beam;
    const auto number = [](std::int32_t beam) {
        return model::Model.BeamTable.InRange(beam) ? Entry(beam).Number : -1;
    };
    const std::int32_t key = number(m.Given);
    double dA = 0, dB = 0, dmax = 0;
    bool found = false, endMark = false;
    const std::size_t n = t.Members.size();
    for (std::size_t j = 0; j < n; ++j) {
        const FeaMemberElement& e = t.Members[j];
        if (e.Kind != kind || number(e.BeamIndex) != key) continue;
        found = true;
        const double u1 = t.NodeDeflection(e.Node1), u2 = t.NodeDeflection(e.Node2);
        if (e.BeamIndex == first && (e.Flags & 1) != 0) dA = u1;
        else dmax = std::max(dmax, u1);
        // The line ends where the next element of the kind belongs to another beam.
        if (j + 1 < n && t.Members[j + 1].Kind == kind && number(t.Members[j + 1].BeamIndex) != key) endMark = true;
        if ((e.Flags & 2) != 0 || endMark) dB = u2;
        else dmax = std::max(dmax, u2);
    }
    if (!found) return false;
    const double stored = m.Spans.back().Record.Get(BeamRecord::SpanMomentPosition);
    double f, position;
    switch (m.EndCondition) {
        case 3: f = std::abs(dA - dB), position = 0; break;
        case 4: f = std::abs(dB - dA), position = stored == 0 ? m.L : stored; break;
        default: f = std::abs(dmax) - std::abs(dA + dB) / 2, position = stored == 0 ? m.L / 2 : stored; break;
    }
    m.Results[1] = m.Results[2] = f;
    if (creep > 0) m.Results[3] = f * creep;
    m.MaxStation = m.dx > 0 ? std::clamp(static_cast<int>(std::nearbyint(position / m.dx)), 0, LineStations) : 0;
    m.Drawn = dmax;
    return true;
}

void CheckLineDeflection(BeamLineModel& m) {
    BuildLineLoads(m);
    SolveLineStatics(m);
    ComputeLineDeflection(m);
}

}  // namespace virmon
