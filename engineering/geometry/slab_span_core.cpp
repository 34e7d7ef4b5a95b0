/*
 * Works out a slab's span direction in stages, each of which may replace the angle of the one
 * before: the default middle line, the direction beam, then the corner and span-mode edge rules.
 * The gather functions copy the slab and its neighbours out of the global model, so that the core
 * works on its arguments alone and reports a cache change instead of storing it. The core only
 * looks numbers up in the beam index, so the caller has to build or refresh that index first.
 */
#include "engineering/geometry/slab_span_core.h"

#include <cmath>
#include <type_traits>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/model_fields.h"

namespace engineering {

namespace {

constexpr double DegPerRad = 57.2957795130823;

using P = SlabSpanPoint;

// Angle in degrees (0..360) of the vector from p to q as it looks on the plan
// (its y difference taken the other way).
double ScreenAngle(P p, P q) { return common::VectorAngle(p.x, q.x, q.y, p.y) * DegPerRad; }

}  // namespace

// With a default line at 0 degrees and a direction beam at 80, these rules give 170; the printer's
// keep 80.
SlabSpanRules ViewerSlabSpanRules() {
    SlabSpanRules r;
    r.TurnBeamOffDefault = true;
    r.EdgeRulesNeedCodes = true;
    r.SpanMode2MeanTurn = 0;
    r.SinglePrecision = false;
    return r;
}

SlabSpanRules PrinterSlabSpanRules() {
    SlabSpanRules r;
    r.TurnBeamOffDefault = false;
    r.EdgeRulesNeedCodes = false;
    // In span mode 2, edges 1 and 3 both at 0 degrees give 90 here and 0 under the viewer's rules.
    r.SpanMode2MeanTurn = 90;
    r.SinglePrecision = true;
    return r;
}

void BeamNumberIndex::Build(const model::ProjectModel& m) {
    map_.clear();
    total_ = m.BeamTotal;
    // An entry already present is kept, so of several beams with one number the lowest position
    // wins, as in a search from 1 upward.
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) map_.try_emplace(m.BeamTable[b].Number, b);
    built_ = true;
}

std::int32_t BeamNumberIndex::Find(std::int32_t number) const {
    const auto it = map_.find(number);
    return it == map_.end() ? 0 : it->second;
}

void BeamNumberIndex::Refresh(const model::ProjectModel& m, std::int32_t number) {
    if (!built_ || total_ != m.BeamTotal) {
        Build(m);
        return;
    }
    const std::int32_t k = Find(number);
    if (k != 0) {
        // The entry may have been overwritten in place, which leaves the total unchanged and
        // passes the test above.
        if (m.BeamTable[k].Number != number) Build(m);
        return;
    }
    // A number the index does not hold may have been written into the
    // table in place since it was built: looked for in the table itself
    // (rare, and never dearer than the search the index saves).
    if (number == 0) return;
    // The index is rebuilt only when the number really occurs; for an absent number each call
    // costs one pass over the table.
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b)
        if (m.BeamTable[b].Number == number) {
            Build(m);
            return;
        }
}

SlabSpanSlab GatherSlabSpan(std::int32_t slab) {
    using namespace model::sheetfields;
    const model::FloorEntry& f = model::Model.FloorTable[slab];
    SlabSpanSlab s;
    s.SpanMode = f.V5;
    s.Code1 = f.V7;
    s.Code2 = f.V8;
    for (int k = 1; k <= 4; ++k) s.Axis[k] = SideAxis(slab, k);
    s.DirectionBeam = DirectionBeamNumber(slab);
    s.CachedBeam = DirectionBeamRow(slab);
    // Edges 1..4 (A-B, B-C, C-D, D-A) lie on sides b1, a2, b2, a1.
    static constexpr int EdgeSide[5] = {0, 3, 2, 4, 1};
    for (int e = 1; e <= 4; ++e) {
        s.EdgeBeam[e] = EdgeBeam(slab, EdgeSide[e]);
        s.Neighbour[e] = SideCode(slab, EdgeSide[e]);
    }
    return s;
}

void GatherSlabSpanNeighbours(const SlabSpanSlab& slab, SlabSpanSlab (&neighbours)[5]) {
    using Floors = std::remove_cvref_t<decltype(model::Model.FloorTable)>;
    for (int e = 1; e <= 4; ++e) {
        const std::int32_t n = slab.Neighbour[e];
        // The empty record has direction beam 0, so the core passes over that neighbour without a
        // range test of its own.
        neighbours[e] = n >= 1 && Floors::InRange(n) ? GatherSlabSpan(n) : SlabSpanSlab{};
    }
}

SlabSpanResult SlabSpanCore(const SlabSpanSlab& slab, const SlabSpanSlab (&neighbours)[5],
                            const SlabSpanPoint (&corners)[4], const model::ProjectModel& m,
                            const BeamNumberIndex& beams, const SlabSpanRules& rules) {
    SlabSpanResult r;
    const P A = corners[0], B = corners[1], C = corners[2], D = corners[3];
    // A value as the rules compare it: rounded to single precision where they ask for it.
    const auto fl = [&](double v) { return rules.SinglePrecision ? static_cast<double>(static_cast<float>(v)) : v; };
    // The factors are rounded as well, so that in single precision both sides of a comparison
    // carry the same rounding.
    const double k095 = fl(0.95), k11 = fl(1.1), k12 = fl(1.2);

    const double start = ScreenAngle({(D.x + A.x) / 2, (D.y + A.y) / 2}, {(B.x + C.x) / 2, (B.y + C.y) / 2});
    double angle = start;
    const bool coded = slab.Code1 > 0 && slab.Code2 > 0;
    // Edges 2 and 4 are taken in opposing senses (C to B, A to D), which the reduction by 180 at
    // the end absorbs. The means further down use D to A instead, because averaging 90 and 270
    // would give 180, across both edges.
    const double e[5] = {0, ScreenAngle(A, B), ScreenAngle(C, B), ScreenAngle(D, C), ScreenAngle(A, D)};
    const auto beamAlong = [&](int edge) { return slab.EdgeBeam[edge]; };
    // With setAngle false only the edge and its beam are reported and the angle reached so far
    // stands. The beam may be 0 where the caller has not tested for one.
    const auto choose = [&](int edge, bool setAngle) {
        r.Edge = edge;
        r.Beam = beamAlong(edge);
        if (setAngle) angle = e[edge];
    };
    const auto setCache = [&](std::int16_t k) {
        r.CacheWritten = true;
        r.CachedBeam = k;
    };
    bool done = false;

    // The direction beam, the slab's own or a neighbour's across a beamless edge.
    std::int32_t b = slab.DirectionBeam, k = slab.CachedBeam;
    if (b == 0 && coded) {
        // The first neighbour with a cached position ends the choice, since k is then set. One
        // without a position sets only b, and a later edge can still supply both. A position left
        // on a slab that has no direction beam of its own skips them all.
        for (const int edge : {1, 3, 4, 2}) {
            if (slab.Neighbour[edge] <= 0 || beamAlong(edge) != 0 || k != 0) continue;
            const SlabSpanSlab& n = neighbours[edge];
            if (n.DirectionBeam > 0 && n.Code1 == slab.Code1 && n.Code2 == slab.Code2 && n.SpanMode == slab.SpanMode) {
                b = n.DirectionBeam;
                k = n.CachedBeam;
            }
        }
    }
    if (b > 0 && coded) {
        // Looked up by the slab's own number: a neighbour's beam counts only through its cached position.
        if (k == 0) k = beams.Find(slab.DirectionBeam);
        // A cached position outside the beam table (a damaged entry) counts as not found.
        if (k < 0 || k > m.BeamTotal || !std::remove_cvref_t<decltype(m.BeamTable)>::InRange(k)) k = 0;
        if (k != 0) {
            const model::BeamEntry& beam = m.BeamTable[k];
            // A beam end is the crossing of the beam's line axis with its start or end axis.
            const auto end = [&](std::int32_t axis) {
                return P{common::AxisCrossX(beam.LineAxis, axis), common::AxisCrossY(beam.LineAxis, axis)};
            };
            const P s1 = end(beam.StartAxis), s2 = end(beam.EndAxis);
            double beamAngle = ScreenAngle(s1, s2);
            r.Beam = k;
            setCache(static_cast<std::int16_t>(k));
            if (rules.TurnBeamOffDefault && common::AngleDiff90Wrap(start, beamAngle) > 45) beamAngle += 90;
            angle = beamAngle;
            done = true;
        } else {
            // The beam stays 0, so the edge rules below still run for this slab.
            setCache(0);
        }
    }

    // Where the rules ask for codes, a slab without them skips this block: it keeps the default
    // line and CacheWritten stays false.
    if (!done && (coded || !rules.EdgeRulesNeedCodes) && r.Beam == 0) {
        setCache(0);
        const std::int32_t a1 = slab.Axis[1], a2 = slab.Axis[2], a3 = slab.Axis[3], a4 = slab.Axis[4];
        // Square means less than 1 degree from 90.
        const auto square = [](double c) { return std::fabs(c - 90) < 1; };
        const bool sA = square(common::AngleDeg(a1, a3)), sB = square(common::AngleDeg(a2, a3)),
                   sC = square(common::AngleDeg(a2, a4)), sD = square(common::AngleDeg(a1, a4));
        const int count = sA + sB + sC + sD;
        double lAB = common::Hypot(B.x - A.x, B.y - A.y), lBC = common::Hypot(C.x - B.x, C.y - B.y);
        double lCD = common::Hypot(D.x - C.x, D.y - C.y), lAD = common::Hypot(A.x - D.x, A.y - D.y);
        bool spanRules = count != 2 && count != 4;
        if (count == 2) {
            // Two square corners name the edge between them: C and D give edge 3. A diagonal pair
            // such as A and C gives 0 and, like an edge without a beam, goes on to the span rules.
            const int edge = sC && sD ? 3 : sA && sD ? 4 : sB && sC ? 2 : sA && sB ? 1 : 0;
            if (edge != 0 && beamAlong(edge) >= 1) choose(edge, true);
            else spanRules = true;
        } else if (count == 4) {
            // All corners square: the first edge with a beam in this order wins; with none the
            // default line stays and the span rules are not tried.
            for (const int edge : {1, 3, 4, 2})
                if (beamAlong(edge) >= 1) {
                    choose(edge, true);
                    break;
                }
        }
        if (spanRules) {
            const std::int16_t mode = slab.SpanMode;
            if (mode == 1 || mode == 2) {
                const bool one = mode == 1;
                // Mode 1 chooses between edges 1 and 3 and so measures how far the other pair, on
                // sides a1 and a2, is from parallel; mode 2 swaps the pairs.
                const double c = one ? common::AngleDeg(a1, a2) : common::AngleDeg(a3, a4);
                if (c >= 10) {
                    // The factor favours edges 1 and 4 on near ties. With AB = 5, a CD of 5.2
                    // gives 4.94 and edge 1, while 5.3 gives 5.035 and edge 3.
                    const int edge = one ? (fl(k095 * lCD) >= lAB ? 3 : 1) : (fl(k095 * lBC) >= lAD ? 2 : 4);
                    choose(edge, true);
                } else {
                    // Mode 1 stands square to the mean of edges 4 and 2: sides at 80 and 100
                    // degrees give 0.
                    angle = one ? (ScreenAngle(D, A) + ScreenAngle(C, B)) / 2 - 90
                                : (e[1] + ScreenAngle(D, C)) / 2 + rules.SpanMode2MeanTurn;
                    const bool near = one ? fl(lBC + lAD) <= fl(k12 * fl(lCD + lAB))
                                          : fl(lCD + lAB) <= fl(k12 * fl(lBC + lAD));
                    // Below 0.1 degrees the pair counts as parallel and no edge is reported. From
                    // 0.1 to 5 the lengths must also pass the test above; from 5 to 10 they need
                    // not.
                    if (c >= 0.1 && slab.Code2 != 0 && (c >= 5 || near)) {
                        const int first = one ? 1 : 4, second = one ? 3 : 2;
                        const double af = one ? e[1] : ScreenAngle(D, A), as = one ? e[3] : ScreenAngle(C, B);
                        const double lf = one ? lAB : lAD, ls = one ? lCD : lBC;
                        const bool bf = beamAlong(first) >= 1, bs = beamAlong(second) >= 1;
                        int edge = 0;
                        // When the two edges differ by more than 5 degrees, only one within 5 of
                        // the mean line may be named. If both qualify, the first wins unless the
                        // second is over a tenth longer: 4 against 4.3 keeps the first, 4 against
                        // 4.5 does not.
                        if (common::AngleDiff90Wrap(af, as) > 5) {
                            const double df = common::AngleDiff90Wrap(angle, af);
                            const double ds = common::AngleDiff90Wrap(angle, as);
                            if (df < 5 && ds < 5 && bf && bs) edge = fl(k11 * lf) >= ls ? first : second;
                            else if (df < 5 && bf) edge = first;
                            else if (ds < 5 && bs) edge = second;
                        } else {
                            edge = bf ? first : bs ? second : 0;
                        }
                        if (edge != 0) choose(edge, false);
                    }
                }
            } else if (mode == 0) {
                if (coded && count == 1) {
                    // The longer of the two edges meeting at the only square corner; on equal
                    // lengths the one after the colon.
                    const int edge = sA ? (lAB > lAD ? 1 : 4) : sB ? (lAB > lBC ? 1 : 2) : sC ? (lCD > lBC ? 3 : 2)
                                                                                     : (lCD > lAD ? 3 : 4);
                    choose(edge, false);
                } else {
                    const double c12 = common::AngleDeg(a1, a2), c34 = common::AngleDeg(a3, a4);
                    bool stop = false;
                    // Edges 1 and 3 are shortened tenfold when sides a1 and a2 are nearly
                    // parallel, which steers the choice to edges 2 and 4. With AB = CD = 8 and BC
                    // = AD = 3 the sums become 6 and 1.6, and edge 4 is taken. Below 0.1 degrees
                    // no edge is chosen.
                    if (c12 < 3 && c12 < c34) {
                        if (c12 < 0.1) stop = true;
                        lAB = fl(lAB / 10);
                        lCD = fl(lCD / 10);
                    } else if (c34 < 3 && c34 < c12) {
                        if (c34 < 0.1) stop = true;
                        lAD = fl(lAD / 10);
                        lBC = fl(lBC / 10);
                    }
                    if (!stop && slab.Code2 != 0) {
                        const int edge = fl(lBC + lAD) < fl(lCD + lAB) ? (fl(k095 * lCD) >= lAB ? 3 : 1)
                                                                       : (fl(k095 * lBC) >= lAD ? 2 : 4);
                        choose(edge, true);
                    }
                }
            }
        }
    }

    // Brings the angle into 0 up to 180, also from below zero: -30 becomes 150 and 270 becomes 90.
    r.Angle = angle - 180 * std::floor(angle / 180);
    return r;
}

}  // namespace engineering
