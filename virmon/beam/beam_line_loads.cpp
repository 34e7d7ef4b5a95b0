// The load model of a beam line: every load of every span gathered on the
// 200 segments of the line.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engineering/design/beam_line_loads.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"

namespace virmon {

namespace {

using model::BeamRecord;

// Read-only, so the lines checked side by side write nothing of the table.
const model::BeamEntry& Entry(std::int32_t j) { return std::as_const(model::Model).BeamTable[j]; }

// Positions along one span in metres, measured from the node axes. With nodes 5.00 apart and
// supports reaching 0.20 out and 0.30 in at both ends, c1 and c2 are 0.25, ln is 4.40 and Lc is
// 4.90.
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

}  // namespace

double Distance(LinePoint a, LinePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

int SegmentOf(const BeamLineModel& m, double p) { return engineering::StationOf(m.dx, p); }

void AddDistributedLoad(const BeamLineModel& m, StationArray& to, double p, double c, double qa, double qb) {
    engineering::AddStationLoad(m.x, m.dx, to, p, c, qa, qb);
}

// Needs L, Spans and Opt set. SolveLineStatics reads the dx, x, G, Q, cL and cR written here, so
// this has to run before it.
void BuildLineLoads(BeamLineModel& m) {
    m.dx = m.L / LineStations;
    m.x[0] = 0;  // the rest is written below
    m.G.fill(0);
    m.Q.fill(0);
    m.P.fill(0);
    // Stations are kept as 4-byte floats; those past the line continue its
    // spacing, so loads binned there stay ordered.
    for (int i = 1; i < StationSlots; ++i) m.x[i] = static_cast<float>(i * m.dx);
    m.cL = m.cR = m.eL = m.eR = 0;
    m.Offset.assign(m.Spans.size(), 0);
    // Leaves before Spans[0] is read and before a division by dx, with the whole line as station
    // range and zero sums.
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
        // With Fea set the span's own line load is left out, but the haunch weight is still added.
        double w = m.Fea ? 0.0 : span.LineLoad;
        w += engineering::HaunchLineLoad(m.Opt.ConcreteUnitWeight, e.Width, e.V9, e.V10, e.V11, g.Lc);
        // The first span has to be handled first: the offsets of all later spans subtract the eL
        // set here. A one-span line passes both this test and the next.
        if (k == 0 && !m.Opt.PointSupports) {
            m.cL = g.c1;
            m.eL = g.a1 - g.c1;
        }
        if (k == last && !m.Opt.PointSupports) {
            m.cR = g.c2;
            m.eR = g.a2 - g.c2;
        }
        const double rib = r.Get(BeamRecord::BracketRibShare);
        // The rib's share comes off the span's own weight w but not off the member loads below; a
        // share of 0.25 leaves three quarters of w.
        if (rib > 0) w *= 1 - rib;
        // Line position 0 lies eL inside the first node, so a second span starting 5.00 from that
        // node with eL 0.05 gets offset 4.95.
        const double o = k == 0 ? 0.0 : Distance(S0, span.S) - m.eL;
        m.Offset[k] = o;
        const bool strip = span.Beam > m.BeamCount;
        for (const SpanMemberLoad& ld : span.Loads) {
            float start = ld.Start, length = ld.Length;
            // The load is fitted into 0..Lc: with Lc 4.90, a load at 3.00 of length 2.50 is cut to
            // 1.90, and one starting at or past Lc is dropped.
            if (length < 0) continue;
            if (start < 0) start = 0;
            if (start + length > g.Lc + 0.1) length = static_cast<float>(g.Lc - start);
            if (start >= g.Lc) continue;
            if (start + length > g.Lc) length = static_cast<float>(g.Lc - start);
            const double p = start + o;
            double gs = ld.DeadStart * m.LoadFactor, ge = ld.DeadEnd * m.LoadFactor;
            double qs = ld.LiveStart * m.LoadFactor, qe = ld.LiveEnd * m.LoadFactor;
            // A zero length means a point load: its values go undivided into one segment, also on
            // a strip, where distributed loads are halved.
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
        // On a one-span line with Lc 4.90, columns at both ends and cL and cR of 0.25, the weight
        // starts at 0.25 and runs 4.40, the clear span.
        double u = o, v = g.Lc;
        if (!(m.Opt.PointSupports && m.Opt.FullSpanLoad)) {
            if (r.Get(BeamRecord::StartColumn) >= 1) u += m.cL, v -= m.cL;
            if (r.Get(BeamRecord::EndColumn) >= 1) v -= m.cR;
        }
        AddDistributedLoad(m, m.G, u, v, w, w);
        const std::int32_t wallCode = e.V18;
        // The last four digits are the height in centimetres: 20280 gives 2.80 m.
        const double hw = (wallCode - 10000 * (wallCode / 10000)) / 100.0;
        if (wallCode != 0) {
            // Whether the opening starts within its span is asked in span positions.
            const engineering::WallOpeningRules rules;
            for (const SpanWallOpening& op : span.Openings)
                engineering::TakeOffWallOpening(m.x, m.dx, m.G, op, g.c1, g.a1, o, hw, w, g.Lc, rules);
        }
    }
    for (std::size_t k = 0; k < last; ++k) {
        const BeamRecord& a = m.Spans[k].Record;
        const BeamRecord& b = m.Spans[k + 1].Record;
        // The jump in shear at an inner joint acts as a point load: 30 + 10 on the left against 25
        // + 8 on the right puts 7 into G, both cases together.
        const double F = (static_cast<double>(a.Get(BeamRecord::RightShear, 1)) + a.Get(BeamRecord::RightShear, 2)) -
                         (static_cast<double>(b.Get(BeamRecord::LeftShear, 1)) + b.Get(BeamRecord::LeftShear, 2));
        const double d = Distance(S0, m.Spans[k].E) - m.eL;
        // Segments count from 1, so d 2.52 with dx 0.05 falls in segment 51.
        int j = static_cast<int>(std::floor(d / m.dx)) + 1;
        j = std::clamp(j, 0, engineering::LastSupportForceStation);
        m.P[j] = 1;
        m.G[j] += F;
    }
    // Cleared after the span loop, which still needs the reaches, and before they are handed to
    // GatherSupportLoads.
    if (m.Spans[0].Record.Get(BeamRecord::StartColumn) == 0) m.cL = 0;
    if (m.Spans[last].Record.Get(BeamRecord::EndColumn) == 0) m.cR = 0;
    engineering::SupportLoadInput in;
    in.L = m.L;
    in.cL = m.cL;
    in.cR = m.cR;
    in.PointSupports = m.Opt.PointSupports;
    const BeamRecord& f = m.Spans[0].Record;
    const BeamRecord& l = m.Spans[last].Record;
    in.LeftShearG = f.Get(BeamRecord::LeftShear, 1);
    in.LeftShearQ = f.Get(BeamRecord::LeftShear, 2);
    in.RightShearG = l.Get(BeamRecord::RightShear, 1);
    in.RightShearQ = l.Get(BeamRecord::RightShear, 2);
    // The loads of stations 1..200 move onto the faces and count.
    const engineering::SupportLoads s = engineering::GatherSupportLoads(in, m.x, m.dx, m.G, m.Q, engineering::SupportLoadRules{});
    m.iL = s.iL;
    m.iR = s.iR;
    m.SumG = s.SumG;
    m.SumQ = s.SumQ;
}

}  // namespace virmon
