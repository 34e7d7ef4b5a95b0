// The plan area of a storey's cantilever slabs: floor slabs with a free edge
// (no framed edge beam, no continuing slab) across which nothing of the
// storey lies, no other slab and no framed beam line.
//
// A slab's edges come from its ".FLO" record in the order of its four edge
// axes (X1, X2, Y1, Y2): the supporting member, the neighbour slab (not 0:
// continuous) and the offset of the slab's edge from the axis. The outline
// runs Y1, X2, Y2, X1 (the first and second span along Y1/Y2 and X1/X2),
// each axis moved by its offset (+ for Y1 and X1, − for X2 and Y2).

#include <array>
#include <cmath>
#include <vector>

#include "engineering/risk/overhang_slab_area.h"

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using model::BeamRecord;
using model::SlabResultRecord;

struct Point {
    double X = 0, Y = 0;
};
struct Segment {
    Point A, B;
};

// The outline edges E1..E4 by their axis field (0-based into V9..V12) and
// their record field (k = 1..4), offset sign and span (1 first, 2 second).
struct EdgeUse {
    int Axis, Field;
    double Sign;
    int Span;
};
constexpr EdgeUse Edges[4] = {{2, 3, +1, 1}, {1, 2, -1, 2}, {3, 4, -1, 1}, {0, 1, +1, 2}};

std::int32_t AxisOf(const model::FloorEntry& f, int i) {
    const std::int16_t v[4] = {f.V9, f.V10, f.V11, f.V12};
    return v[i];
}

// The corners C1..C4 of the outline of lines e[0..3]: Ck = Ek × Ek+1.
bool Corners(const std::array<common::LineValue, 4>& e, std::array<Point, 4>& c) {
    for (int k = 0; k < 4; ++k)
        if (!common::CrossLines(e[static_cast<std::size_t>(k)], e[static_cast<std::size_t>((k + 1) % 4)],
                                c[static_cast<std::size_t>(k)].X, c[static_cast<std::size_t>(k)].Y))
            return false;
    return true;
}

// A framed beam record: a kind code below 1 and a column at one end at least.
bool Framed(const BeamRecord& r) {
    return r.Get(BeamRecord::EndCondition) < 1 && (r.Get(BeamRecord::StartColumn) != 0 || r.Get(BeamRecord::EndColumn) != 0);
}

// An edge beam counts only with a number of a beam record (1..99999).
bool EdgeBeamAbsent(std::int32_t beam) {
    if (beam < 1 || beam >= 100000) return true;
    BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    return r.Get(BeamRecord::EndCondition) >= 1 || (r.Get(BeamRecord::StartColumn) == 0 && r.Get(BeamRecord::EndColumn) == 0);
}

Point Crossing(std::int32_t axis, std::int32_t line) { return {common::AxisCrossX(axis, line), common::AxisCrossY(axis, line)}; }

// Whether the line of the probe from p0 through p meets a segment at a point
// ahead of p0: on the segment (status 1 or 2), whether within the probe or
// beyond its end, so that whatever lies past the free edge in the probe's
// direction counts.
bool Meets(const Point& p0, const Point& p, const Segment& s) {
    double X = 0, Y = 0, near = 0;
    std::int32_t status = 0, end = 0;
    common::SegmentIntersection(p0.X, p0.Y, p.X, p.Y, s.A.X, s.A.Y, s.B.X, s.B.Y, X, Y, status, end, near, 1);
    if (status < 1) return false;
    const double dx = p.X - p0.X, dy = p.Y - p0.Y, len = std::hypot(dx, dy);
    if (len == 0) return false;
    return ((X - p0.X) * dx + (Y - p0.Y) * dy) / len > 0;
}

}  // namespace

float OverhangSlabArea(std::int32_t storey) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t slabDiv = m.SlabDivisor > 0 ? m.SlabDivisor : 100;
    const std::int32_t beamDiv = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
    float result = 0;
    // The storey's slabs.
    std::vector<std::int32_t> slabs;
    for (std::int32_t i = 1; i <= decltype(m.FloorTable)::Upper && m.FloorTable[i].Number != 0; ++i)
        if (m.FloorTable[i].Number / slabDiv == storey) slabs.push_back(i);
    if (slabs.empty()) return 0;

    std::vector<Segment> blockers;  // other slabs' edges and framed beam lines, gathered once
    std::vector<std::int32_t> owner;
    bool gathered = false;
    auto gather = [&]() {
        for (std::int32_t i : slabs) {
            const model::FloorEntry& f = m.FloorTable[i];
            std::array<common::LineValue, 4> e;
            for (int k = 0; k < 4; ++k) e[static_cast<std::size_t>(k)] = common::AxisLine(AxisOf(f, Edges[k].Axis));
            std::array<Point, 4> c;
            if (!Corners(e, c)) continue;
            for (int k = 0; k < 4; ++k) {
                blockers.push_back({c[static_cast<std::size_t>((k + 3) % 4)], c[static_cast<std::size_t>(k)]});
                owner.push_back(i);
            }
        }
        // The continuous beams of the storey: consecutive entries of one number.
        for (std::int32_t b = 1; b <= m.BeamTotal && m.BeamTable.InRange(b);) {
            const std::int32_t number = m.BeamTable[b].Number;
            std::int32_t last = b;
            while (last + 1 <= m.BeamTotal && m.BeamTable.InRange(last + 1) && m.BeamTable[last + 1].Number == number) ++last;
            if (number / beamDiv == storey && number != 0) {
                const model::BeamEntry& first = m.BeamTable[b];
                const Segment line{Crossing(first.StartAxis, first.LineAxis),
                                   Crossing(m.BeamTable[last].EndAxis, m.BeamTable[last].LineAxis)};
                for (std::int32_t k = b; k <= last; ++k) {
                    BeamRecord r;
                    rt::Get(model::BeamFileNo, k, r);
                    if (!Framed(r)) continue;
                    blockers.push_back(line);
                    owner.push_back(0);
                }
            }
            b = last + 1;
        }
        gathered = true;
    };

    for (std::int32_t i : slabs) {
        const model::FloorEntry& f = m.FloorTable[i];
        if (f.V25 == 1) continue;
        SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, i, r);
        int taken = -1;
        double longest = 0;
        for (int k = 0; k < 4; ++k) {
            const EdgeUse& u = Edges[k];
            const bool free = EdgeBeamAbsent(r.Get(SlabResultRecord::EdgeSupportMember(u.Field))) &&
                              r.Get(SlabResultRecord::EdgeNeighbourSlab(u.Field)) == 0;
            const double span = u.Span == 1 ? r.Get(SlabResultRecord::SpanX) : r.Get(SlabResultRecord::SpanY);
            if (free && span > longest) {
                longest = span;
                taken = k;
            }
        }
        if (taken < 0) continue;
        std::array<common::LineValue, 4> moved;
        for (int k = 0; k < 4; ++k)
            moved[static_cast<std::size_t>(k)] = common::ParallelLine(
                common::AxisLine(AxisOf(f, Edges[k].Axis)), Edges[k].Sign * r.Get(SlabResultRecord::EdgeValue(Edges[k].Field)));
        std::array<Point, 4> c;
        if (!Corners(moved, c)) continue;
        // The taken edge runs from corner k-1 to corner k; the opposite from k+1 to k+2.
        const Point a = c[static_cast<std::size_t>((taken + 3) % 4)], b = c[static_cast<std::size_t>(taken)];
        const Point oa = c[static_cast<std::size_t>((taken + 1) % 4)], ob = c[static_cast<std::size_t>((taken + 2) % 4)];
        const Point p0{(oa.X + ob.X) / 2, (oa.Y + ob.Y) / 2};
        const Point probes[3] = {{a.X + (b.X - a.X) / 4, a.Y + (b.Y - a.Y) / 4},
                                 {(a.X + b.X) / 2, (a.Y + b.Y) / 2},
                                 {a.X + 3 * (b.X - a.X) / 4, a.Y + 3 * (b.Y - a.Y) / 4}};
        if (!gathered) gather();
        bool blocked = false;
        for (const Point& p : probes)
            for (std::size_t s = 0; s < blockers.size() && !blocked; ++s)
                if (owner[s] != i && Meets(p0, p, blockers[s])) blocked = true;
        if (blocked) continue;
        double twice = 0;
        for (int k = 0; k < 4; ++k) {
            const Point& p = c[static_cast<std::size_t>(k)];
            const Point& q = c[static_cast<std::size_t>((k + 1) % 4)];
            twice += p.X * q.Y - q.X * p.Y;
        }
        result += static_cast<float>(std::fabs(twice / 2));
    }
    return result;
}

}  // namespace engineering
