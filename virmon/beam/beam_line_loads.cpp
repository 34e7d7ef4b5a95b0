// The load model of a beam line: every load of every span gathered on the
// 200 segments of the line.

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"

namespace virmon {

namespace {

using model::BeamRecord;

constexpr int LastLoadSegment = 205;
constexpr int LastSupportSegment = 250;

const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

struct SpanGeometry {
    double a1 = 0, c1 = 0, a2 = 0, c2 = 0, ln = 0, Lc = 0;
};

SpanGeometry GeometryOf(const DeflectionSpan& s) {
    SpanGeometry g;
    const BeamRecord& r = s.Record;
    g.a1 = r.Get(BeamRecord::StartSupportInner);
    g.c1 = (r.Get(BeamRecord::StartSupportOuter) + g.a1) / 2;
    g.a2 = r.Get(BeamRecord::EndSupportInner);
    g.c2 = (g.a2 + r.Get(BeamRecord::EndSupportOuter)) / 2;
    g.ln = Distance(s.S, s.E) - g.a1 - g.a2;
    g.Lc = g.ln + g.c1 + g.c2;
    return g;
}

// Takes rw per metre away over [p, p + c], segment by segment; a segment
// keeps its load when it holds no more than the amount.
void RemoveOpeningLoad(BeamLineModel& m, double p, double c, double rw) {
    if (c <= 0) return;
    const int j1 = SegmentOf(m, p);
    const int j2 = std::min(SegmentOf(m, p + c - 0.0001), LastLoadSegment);
    auto take = [&](int j, double amount) {
        if (j >= 0 && j < StationSlots && m.G[j] > amount) m.G[j] -= amount;
    };
    if (j1 == j2) {
        take(j1, rw * c);
    } else if (j1 < j2) {
        take(j1, rw * (m.x[j1] - p));
        for (int i = j1 + 1; i <= j2 - 1; ++i) take(i, rw * m.dx);
        take(j2, rw * (p + c - m.x[j2 - 1]));
    }
}

}  // namespace

double Distance(LinePoint a, LinePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

int SegmentOf(const BeamLineModel& m, double p) {
    if (m.dx <= 0) return 0;
    const double j = std::floor(p / m.dx) + 1;
    if (j < 0) return 0;
    return static_cast<int>(std::min(j, static_cast<double>(StationSlots - 1)));
}

void AddDistributedLoad(const BeamLineModel& m, StationArray& to, double p, double c, double qa, double qb) {
    if (c <= 0) return;
    const int j1 = SegmentOf(m, p);
    const int j2 = std::min(SegmentOf(m, p + c - 0.0001), LastLoadSegment);
    const double sl = (qb - qa) / c;
    if (j1 == j2) {
        to[j1] += (qa + qb) * c / 2;
    } else if (j1 < j2) {
        double d = m.x[j1] - p;
        to[j1] += (2 * qa + sl * d) * d / 2;
        for (int i = j1 + 1; i <= j2 - 1; ++i) {
            const double va = qa + (m.x[i] - p) * sl, vb = qa + (m.x[i - 1] - p) * sl;
            to[i] += (va + vb) * m.dx / 2;
        }
        d = p + c - m.x[j2 - 1];
        to[j2] += (2 * qb - sl * d) * d / 2;
    }
}

void BuildLineLoads(BeamLineModel& m) {
    m.dx = m.L / LineStations;
    m.x.fill(0);
    m.G.fill(0);
    m.Q.fill(0);
    m.P.fill(0);
    // Stations are kept as 4-byte floats; those past the line continue its
    // spacing, so loads binned there stay ordered.
    for (int i = 1; i < StationSlots; ++i) m.x[i] = static_cast<float>(i * m.dx);
    m.cL = m.cR = m.eL = m.eR = 0;
    m.Offset.assign(m.Spans.size(), 0);
    if (m.Spans.empty() || m.dx <= 0) {
        m.iL = 1;
        m.iR = LineStations;
        m.SumG = m.SumQ = 0;
        return;
    }
    const std::size_t last = m.Spans.size() - 1;
    const LinePoint S0 = m.Spans[0].S;
    for (std::size_t k = 0; k <= last; ++k) {
        const DeflectionSpan& span = m.Spans[k];
        const model::BeamEntry& e = Entry(span.Beam);
        const BeamRecord& r = span.Record;
        const SpanGeometry g = GeometryOf(span);
        double w = m.Fea ? 0.0 : span.LineLoad;
        if (e.V9 >= 1 && g.Lc > 0) {
            const double p = m.Opt.ConcreteUnitWeight * e.Width * e.V9 / 20000.0 / g.Lc;
            if (e.V10 >= 1) w += p * e.V10 / 100;
            if (e.V11 >= 1) w += p * e.V11 / 100;
        }
        if (k == 0 && !m.Opt.PointSupports) {
            m.cL = g.c1;
            m.eL = g.a1 - g.c1;
        }
        if (k == last && !m.Opt.PointSupports) {
            m.cR = g.c2;
            m.eR = g.a2 - g.c2;
        }
        const double rib = r.Get(BeamRecord::BracketRibShare);
        if (rib > 0) w *= 1 - rib;
        const double o = k == 0 ? 0.0 : Distance(S0, span.S) - m.eL;
        m.Offset[k] = o;
        const bool strip = span.Beam > m.BeamCount;
        for (const SpanMemberLoad& ld : span.Loads) {
            float start = ld.Start, length = ld.Length;
            if (length < 0) continue;
            if (start < 0) start = 0;
            if (start + length > g.Lc + 0.1) length = static_cast<float>(g.Lc - start);
            if (start >= g.Lc) continue;
            if (start + length > g.Lc) length = static_cast<float>(g.Lc - start);
            const double p = start + o;
            double gs = ld.DeadStart * m.LoadFactor, ge = ld.DeadEnd * m.LoadFactor;
            double qs = ld.LiveStart * m.LoadFactor, qe = ld.LiveEnd * m.LoadFactor;
            if (length == 0) {
                const int j = SegmentOf(m, p);
                m.P[j] = 1;
                m.G[j] += gs;
                m.Q[j] += qs;
            } else {
                if (strip) gs /= 2, ge /= 2, qs /= 2, qe /= 2;
                AddDistributedLoad(m, m.G, p, length, gs, ge);
                AddDistributedLoad(m, m.Q, p, length, qs, qe);
            }
        }
        double u = o, v = g.Lc;
        if (!(m.Opt.PointSupports && m.Opt.FullSpanLoad)) {
            if (r.Get(BeamRecord::StartColumn) >= 1) u += m.cL, v -= m.cL;
            if (r.Get(BeamRecord::EndColumn) >= 1) v -= m.cR;
        }
        AddDistributedLoad(m, m.G, u, v, w, w);
        const std::int32_t wallCode = e.V18;
        const double hw = (wallCode - 10000 * (wallCode / 10000)) / 100.0;
        if (wallCode != 0 && hw != 0) {
            for (const SpanWallOpening& op : span.Openings) {
                double p = op.Start / 100 + g.c1 - g.a1, wo = op.Width / 100;
                const double s = op.Sill / 100;
                double ho = op.Height / 100;
                if (s + ho > hw) ho = hw - s;
                if (ho < 0) continue;
                // Whether the opening starts within its span is asked in span positions.
                const double inSpan = p;
                p += o;
                if (p < 0) {
                    wo += p;
                    p = 0;
                }
                if (wo >= 0 && p + wo >= 0 && inSpan < g.Lc) RemoveOpeningLoad(m, p, wo, ho * w / hw);
            }
        }
    }
    for (std::size_t k = 0; k < last; ++k) {
        const BeamRecord& a = m.Spans[k].Record;
        const BeamRecord& b = m.Spans[k + 1].Record;
        const double F = (static_cast<double>(a.Get(BeamRecord::RightShear, 1)) + a.Get(BeamRecord::RightShear, 2)) -
                         (static_cast<double>(b.Get(BeamRecord::LeftShear, 1)) + b.Get(BeamRecord::LeftShear, 2));
        const double d = Distance(S0, m.Spans[k].E) - m.eL;
        int j = static_cast<int>(std::floor(d / m.dx)) + 1;
        j = std::clamp(j, 0, LastSupportSegment);
        m.P[j] = 1;
        m.G[j] += F;
    }
    if (m.Spans[0].Record.Get(BeamRecord::StartColumn) == 0) m.cL = 0;
    if (m.Spans[last].Record.Get(BeamRecord::EndColumn) == 0) m.cR = 0;
    if (!m.Opt.PointSupports) {
        m.iL = static_cast<int>(std::nearbyint(m.cL / m.dx));
        if (m.cL > m.x[std::clamp(m.iL, 0, StationSlots - 1)]) ++m.iL;
        if (m.iL < 1) m.iL = 1;
        m.iR = static_cast<int>(std::nearbyint((m.L - m.cR) / m.dx));
        if (m.L - m.cR < m.x[std::clamp(m.iR, 0, StationSlots - 1)]) --m.iR;
        if (m.iR > LineStations) m.iR = LineStations;
        if (m.iR < m.iL) m.iR = m.iL;
    } else {
        m.iL = 1;
        m.iR = LineStations;
    }
    for (int i = 1; i <= LineStations; ++i) {
        if (m.G[i] <= 0) continue;
        if (m.cL > m.x[i]) {
            if (i != m.iL) {
                m.G[m.iL] += m.G[i];
                m.Q[m.iL] += m.Q[i];
                m.G[i] = m.Q[i] = 0;
            }
        } else if (m.L - m.cR < m.x[i]) {
            if (i != m.iR) {
                m.G[m.iR] += m.G[i];
                m.Q[m.iR] += m.Q[i];
                m.G[i] = m.Q[i] = 0;
            }
        }
    }
    m.SumG = m.SumQ = 0;
    for (int i = 1; i <= LineStations; ++i) {
        if (m.G[i] > 0) m.SumG += m.G[i];
        if (m.Q[i] > 0) m.SumQ += m.Q[i];
    }
    if (m.SumG == 0 || m.SumQ == 0) {
        const BeamRecord& f = m.Spans[0].Record;
        const BeamRecord& l = m.Spans[last].Record;
        // The line's total load: the left end shear less the right one.
        m.SumG = std::abs(static_cast<double>(f.Get(BeamRecord::LeftShear, 1)) - l.Get(BeamRecord::RightShear, 1));
        m.SumQ = std::abs(static_cast<double>(f.Get(BeamRecord::LeftShear, 2)) - l.Get(BeamRecord::RightShear, 2));
    }
}

}  // namespace virmon
