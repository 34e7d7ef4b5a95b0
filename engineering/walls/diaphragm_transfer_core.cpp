/*
 * Finds where slabs and beams meet a closed outline, turns the contact into faces on its edges,
 * and works out the bar areas, concrete share and demand that go with them. Data runs from
 * SlabContactPoints or BeamContactPoints through AddTransferFaces to ResolveTransferOverlaps,
 * which needs the faces of all members together. Outline points count from 1, and edge k runs from
 * point k to k + 1, so a closed outline has Count - 1 edges. The size limits are reported to the
 * caller through a false result or the overflow flag.
 */
#include "engineering/walls/diaphragm_transfer_core.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/point_in_closed_polygon.h"
#include "common/geometry/point_segment.h"
#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/walls/transfer_face_lengths.h"
#include "model/geometry/polygon_span.h"
#include "platform/rt/convert.h"

namespace engineering {

namespace {

double Dist(double x1, double y1, double x2, double y2) { return common::Hypot(x1 - x2, y1 - y2); }

// Direction in degrees from (ax, ay) to (bx, by), as the vector routine leaves it.
double DirectionDeg(double ax, double ay, double bx, double by) {
    // The returned value is not used: the call also leaves the direction in the shared
    // common::Axes, which has to be read before another call replaces it.
    common::VectorAngle(ax, bx, ay, by);
    return common::Axes.LastDirectionDeg;
}

double EdgeDirection(const TransferOutline& o, std::int32_t k) { return DirectionDeg(o.X[k], o.Y[k], o.X[k + 1], o.Y[k + 1]); }

// State 2 alone counts as a crossing. The callers use X and Y just when this returns true.
bool Crossing(double x1, double y1, double x2, double y2, const TransferOutline& o, std::int32_t k, double& X, double& Y) {
    double nd = 0;
    std::int32_t state = 0, nearEnd = 0;
    common::SegmentIntersection(x1, y1, x2, y2, o.X[k], o.Y[k], o.X[k + 1], o.Y[k + 1], X, Y, state, nearEnd, nd, 1);
    return state == 2;
}

// Both tests take a quadrilateral whose corners stand at 1 to 4 and whose entry 5 closes it, so xs
// and ys need six entries, index 0 unused.
bool Inside(const TransferRules& rules, double px, double py, const float* xs, const float* ys) {
    if (rules.Inside == QuadrilateralTest::SingleCrossings)
        return model::PolygonVerticalSpan(px, py, std::span<const float>(xs, 6), std::span<const float>(ys, 6), 5, 0) > 0;
    return common::PointInClosedPolygon(px, py, xs, ys, 5, 0.001) == 1;
}

// A full list refuses the point. The contact functions then return false, and the points gathered
// so far are incomplete.
bool Push(std::vector<TransferContactPoint>& pts, const TransferContactPoint& p) {
    if (pts.size() >= MostContactPoints) return false;
    pts.push_back(p);
    return true;
}

// The position of a point on edge k is its distance from the edge's start; sorting and R1, R2 all
// rest on it.
double Along(const TransferOutline& o, std::int32_t k, double x, double y) { return Dist(x, y, o.X[k], o.Y[k]); }

}  // namespace

TransferRules ScreenTransferRules() {
    TransferRules r;
    r.Inside = QuadrilateralTest::SingleCrossings;
    r.BeamSidesByFirstSideAngle = false;
    r.LimitFirstEdgeShortfall = true;
    r.LimitSlabSurplusArea = true;
    r.SingleEdgeSums = true;
    return r;
}

// Each rule has the opposite setting to ScreenTransferRules, so a change to one set does not carry
// over to the other.
TransferRules PrintedTransferRules() {
    TransferRules r;
    r.Inside = QuadrilateralTest::DoubleCrossings;
    r.BeamSidesByFirstSideAngle = true;
    r.LimitFirstEdgeShortfall = false;
    r.LimitSlabSurplusArea = false;
    r.SingleEdgeSums = false;
    return r;
}

// Gathers, edge by edge, the outline corners inside the slab and the points where the slab's sides
// cross the outline. Each corner is tested as the start of its edge, so the closing point is not
// taken a second time. Points on one edge come in no particular order; AddTransferFaces sorts
// them.
bool SlabContactPoints(const TransferOutline& o, const float* xs, const float* ys, const TransferRules& rules,
                       std::vector<TransferContactPoint>& points) {
    for (std::int32_t k = 1; k < o.Count; ++k) {
        if (Inside(rules, o.X[k], o.Y[k], xs, ys) && !Push(points, {o.X[k], o.Y[k], k, true})) return false;
        const double theta = EdgeDirection(o, k);
        for (int j = 1; j <= 4; ++j) {
            double X = 0, Y = 0;
            if (!Crossing(xs[j], ys[j], xs[j + 1], ys[j + 1], o, k, X, Y)) continue;
            // A side within 10 degrees of the edge's direction gives no point, even if the routine
            // finds a crossing.
            if (common::AngleDiff90(DirectionDeg(xs[j], ys[j], xs[j + 1], ys[j + 1]), theta) <= 10) continue;
            if (!Push(points, {X, Y, k, false})) return false;
        }
    }
    return true;
}

// Takes at most one crossing for each long side of the beam, plus the outline corners inside it.
// The corners are held back in a separate list, because whether they count depends on where both
// sides cross.
bool BeamContactPoints(const TransferOutline& o, const float* xs, const float* ys, bool atFirstEnd,
                       const TransferRules& rules, std::vector<TransferContactPoint>& points) {
    struct Side {
        int from, to, far;
        double best = 1000;
        TransferContactPoint at;
        bool found = false;
    };
    // Sides C1 -> C4 and C2 -> C3; the far corner of each.
    Side sides[2] = {{1, 4, atFirstEnd ? 4 : 1, 1000, {}, false}, {2, 3, atFirstEnd ? 3 : 2, 1000, {}, false}};
    const double firstSide = DirectionDeg(xs[1], ys[1], xs[4], ys[4]);
    std::vector<TransferContactPoint> vertices;
    for (std::int32_t k = 1; k < o.Count; ++k) {
        if (Inside(rules, o.X[k], o.Y[k], xs, ys) && !Push(vertices, {o.X[k], o.Y[k], k, true})) return false;
        const double theta = EdgeDirection(o, k);
        for (Side& s : sides) {
            // With the printed rule both sides are judged by the direction of the first; this
            // matters when the beam's sides are not parallel.
            const double dir = rules.BeamSidesByFirstSideAngle ? firstSide
                                                                : DirectionDeg(xs[s.from], ys[s.from], xs[s.to], ys[s.to]);
            if (common::AngleDiff90(dir, theta) <= 5) continue;
            double X = 0, Y = 0;
            if (!Crossing(xs[s.from], ys[s.from], xs[s.to], ys[s.to], o, k, X, Y)) continue;
            const double d = Dist(X, Y, xs[s.far], ys[s.far]);
            // A side passing through the outline crosses it more than once; the crossing nearest
            // the far corner is kept, and on equal distances the first found.
            if (d < s.best) s.best = d, s.at = {X, Y, k, false}, s.found = true;
        }
    }
    const bool both = sides[0].found && sides[1].found;
    // When both sides cross the same edge, the two crossings alone bound the contact, and corners
    // inside the beam would add faces on other edges.
    if (both && sides[0].at.Edge == sides[1].at.Edge) vertices.clear();
    if (vertices.size() == 2 && both) {
        const double vd = DirectionDeg(vertices[0].X, vertices[0].Y, vertices[1].X, vertices[1].Y);
        if (common::AngleDiff90(vd, EdgeDirection(o, o.Count - 1)) < 5) vertices.clear();
    }
    for (const TransferContactPoint& v : vertices)
        if (!Push(points, v)) return false;
    for (const Side& s : sides)
        if (s.found && !Push(points, s.at)) return false;
    return true;
}

// A beam counts for the wall if one of its ends is the wall and it borders the slab. Without the
// slab it must not be a panel and must lead to another support: for wall 5, ends 5 and 8 pass,
// while 5 and 0 or 5 and 5 do not.
bool ColumnWallTakesBeam(std::int32_t wall, std::int32_t first, std::int32_t second, bool panel, bool bordersSlab) {
    if (first != wall && second != wall) return false;
    if (bordersSlab) return true;
    return !panel && first != second && (first == wall ? second : first) != 0;
}

// Also updates the two continuation numbers, which the caller keeps from beam to beam. A beam
// below 15 degrees that shares a column with the panel becomes the continuation at that end,
// replacing an earlier one.
bool PanelTakesBeam(std::int32_t q, std::int32_t first, std::int32_t second, double angle, std::int32_t panelFirst,
                    std::int32_t panelSecond, std::int32_t& firstContinuation, std::int32_t& secondContinuation) {
    bool taken = false;
    if (angle < 15) {
        // An end without a column (0) is no end to continue from.
        if (panelFirst > 0 && (first == panelFirst || second == panelFirst)) firstContinuation = q, taken = true;
        if (panelSecond > 0 && (first == panelSecond || second == panelSecond)) secondContinuation = q, taken = true;
    }
    // A beam already recorded as a continuation is accepted again, whatever angle is passed this
    // time.
    return taken || q == firstContinuation || q == secondContinuation;
}

std::int32_t PanelBeamEnd(std::int32_t q, std::int32_t panel, std::int32_t beamFirstContinuation,
                          std::int32_t beamSecondContinuation, std::int32_t firstContinuation,
                          std::int32_t secondContinuation) {
    // A beam that continues the panel at its second end touches it with its own first end, hence
    // the crossed numbers. If both conditions hold, end 1 wins.
    if (beamFirstContinuation == panel || q == secondContinuation) return 1;
    if (beamSecondContinuation == panel || q == firstContinuation) return 2;
    return 0;
}

// The shift goes by the larger value if that exceeds 0.05: outer 0.20 and inner 0.10 give -0.05,
// the reverse gives 0.05. Equal values give 0.
double BeamStartShift(float outer, float inner) {
    if (outer > 0.05f && outer > inner) return -0.05;
    if (inner > 0.05f && inner > outer) return 0.05;
    return 0;
}

// Joins neighbouring contact points into faces and returns the index of the last face added, or -1
// if none was. The points come by value because they are sorted and extended here.
long AddTransferFaces(const TransferOutline& o, std::vector<TransferContactPoint> p, std::int32_t depth,
                      std::int32_t member, std::vector<TransferFace>& faces, bool& overflow) {
    if (p.empty()) return -1;
    const std::int32_t count = o.Count;
    // Order along the outline, by edge and then by distance from the edge's start; the loop below
    // compares direct neighbours alone.
    std::stable_sort(p.begin(), p.end(), [&o](const TransferContactPoint& a, const TransferContactPoint& b) {
        if (a.Edge != b.Edge) return a.Edge < b.Edge;
        return Along(o, a.Edge, a.X, a.Y) < Along(o, b.Edge, b.X, b.Y);
    });
    // The closing: a point 0 before the first, the last point again when it
    // lies on the last edge; the first again after the last when it lies on edge 1.
    TransferContactPoint zero = p.back();
    if (zero.Edge == count - 1) {
        zero.Edge = 0;
    } else {
        // Edge 1000 keeps this placeholder from linking with the first real point.
        zero = TransferContactPoint{};
        zero.Edge = 1000;
    }
    // Numbered count, the copy follows edge count - 1, so a last point on that edge can link to
    // corner 1.
    if (p.front().Edge == 1) {
        TransferContactPoint c = p.front();
        c.Edge = count;
        p.push_back(c);
    }
    p.insert(p.begin(), zero);
    long last = -1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const TransferContactPoint &a = p[i - 1], &b = p[i];
        // Two points bound a face if they share an edge, or if the second is the corner that ends
        // the first one's edge. A point on edge 2 followed by corner 3 gives a face on edge 2.
        const bool linked = a.Edge == b.Edge || (b.Vertex && b.Edge == a.Edge + 1);
        if (!linked || Dist(a.X, a.Y, b.X, b.Y) <= 0.002) continue;
        // The lower number is the edge between the points. The closing numbers 0 and count stand
        // for the last and the first edge.
        std::int32_t k = std::min(a.Edge, b.Edge);
        if (k == 0) k = count - 1;
        if (k == count) k = 1;
        if (k < 1 || k >= count) continue;
        // Faces added before the limit stay in the list; the flag tells the caller that some are
        // missing.
        if (faces.size() >= MostTransferFaces) {
            overflow = true;
            return last;
        }
        TransferFace f;
        f.Edge = k;
        f.X1 = static_cast<float>(a.X), f.Y1 = static_cast<float>(a.Y);
        f.X2 = static_cast<float>(b.X), f.Y2 = static_cast<float>(b.Y);
        // Positions are rounded to two decimals, 1.2368 to 1.24, so that ends of different members
        // can meet in one breakpoint. The coordinates are not rounded.
        f.R1 = static_cast<float>(rt::RoundEven(Along(o, k, a.X, a.Y) * 100) / 100);
        f.R2 = static_cast<float>(rt::RoundEven(Along(o, k, b.X, b.Y) * 100) / 100);
        f.Depth = depth;
        f.Member = member;
        faces.push_back(f);
        last = static_cast<long>(faces.size()) - 1;
    }
    return last;
}

// Cuts the faces of each edge at all their ends and gives each piece to the deepest face there.
// With depth 20 from 0 to 3 and depth 30 from 1 to 2, the pieces are 0-1 with 20, 1-2 with 30 and
// 2-3 with 20. On false a limit was reached and the faces are partly rewritten.
bool ResolveTransferOverlaps(const TransferOutline& o, std::vector<TransferFace>& faces) {
    struct Break {
        float r, x, y;
    };
    for (std::int32_t e = 1; e < o.Count; ++e) {
        std::vector<std::size_t> list;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].Edge != e) continue;
            if (TransferFaceTooShort(faces[i].R1, faces[i].R2)) {
                // Marked with edge 0 and erased at the end; erasing here would shift the indices
                // held in list.
                faces[i].Edge = 0;
                continue;
            }
            if (list.size() >= MostEdgeFaces) return false;
            faces[i].WorkIndex = static_cast<std::int32_t>(list.size()) + 1;
            list.push_back(i);
        }
        // A single face has nothing to overlap with and stays as it is.
        if (list.size() < 2) continue;
        std::stable_sort(list.begin(), list.end(), [&faces](std::size_t a, std::size_t b) {
            if (faces[a].R1 != faces[b].R1) return faces[a].R1 < faces[b].R1;
            return faces[a].Depth > faces[b].Depth;
        });
        // The pieces are cut from copies, because faces is overwritten and may be reallocated
        // while gov still points at its source.
        std::vector<TransferFace> work;
        for (const std::size_t i : list) work.push_back(faces[i]);
        std::vector<Break> br;
        // Ends that count as the same breakpoint are kept once, with the coordinates of the first.
        const auto collect = [&br](float r, float x, float y) {
            for (const Break& b : br)
                if (SameTransferBreakpoint(b.r, r)) return;
            br.push_back({r, x, y});
        };
        for (const TransferFace& f : work) collect(f.R1, f.X1, f.Y1), collect(f.R2, f.X2, f.Y2);
        std::stable_sort(br.begin(), br.end(), [](const Break& a, const Break& b) { return a.r < b.r; });
        // Each piece goes to the place of the listed face of its number, or
        // after the list; a listed face whose place takes no piece goes.
        std::vector<bool> filled(list.size(), false);
        for (std::size_t k = 0; k + 1 < br.size(); ++k) {
            const TransferFace* gov = nullptr;
            for (const TransferFace& f : work)
                if (f.R1 <= br[k].r && br[k].r < f.R2 && (gov == nullptr || f.Depth > gov->Depth)) gov = &f;
            // No governing face means a gap between faces, which stays empty.
            if (gov == nullptr || TransferPieceTooShort(br[k].r, br[k + 1].r)) continue;
            TransferFace piece = *gov;
            piece.X1 = br[k].x, piece.Y1 = br[k].y, piece.R1 = br[k].r;
            piece.X2 = br[k + 1].x, piece.Y2 = br[k + 1].y, piece.R2 = br[k + 1].r;
            if (k < list.size()) {
                faces[list[k]] = piece;
                filled[k] = true;
            } else {
                if (faces.size() >= MostTransferFaces) return false;
                faces.push_back(piece);
            }
        }
        for (std::size_t k = 0; k < list.size(); ++k)
            if (!filled[k]) faces[list[k]].Edge = 0;
    }
    const auto discarded = [&o](const TransferFace& f) { return f.Edge < 1 || f.Edge >= o.Count; };
    std::erase_if(faces, discarded);
    // Appended pieces stand at the end of the list, so the order along the outline has to be
    // restored before neighbours are compared.
    std::stable_sort(faces.begin(), faces.end(), [&o](const TransferFace& a, const TransferFace& b) {
        if (a.Edge != b.Edge) return a.Edge < b.Edge;
        return Along(o, a.Edge, a.X1, a.Y1) < Along(o, b.Edge, b.X1, b.Y1);
    });
    // Joins a face to the next one of the same member if that is at least as deep: 0-1 with depth
    // 20 and 1-2 with depth 30 become 0-2 with depth 30. As b takes over the start, a chain of
    // such faces ends up as one.
    for (std::size_t f = 0; f + 1 < faces.size(); ++f) {
        TransferFace &a = faces[f], &b = faces[f + 1];
        if (a.Edge == b.Edge && a.Member == b.Member && b.Depth >= a.Depth && a.R1 <= b.R1 && a.R2 <= b.R2) {
            b.R1 = a.R1, b.X1 = a.X1, b.Y1 = a.Y1;
            a.Edge = 0;
        }
    }
    std::erase_if(faces, discarded);
    return true;
}

// Bar area per metre from a diameter or a packed code. With w = 0, s is a spacing and a larger s
// gives less area; otherwise s is a number of bars within the width w and a larger s gives more.
float TransferBarAreaPerMetre(double code, double s, double w) {
    double d = std::fabs(code);
    if (d == 0 || s == 0) return 0;
    // Codes above 100 carry the diameter in tenths in their last three digits: 1120 loses its
    // thousands and 120 / 10 gives 12. With s = 20 the area is then about 5.66.
    if (d > 100) {
        const double g = std::floor(d / 10000);
        d -= 10000 * g;
        const double n = std::floor(d / 1000);
        d = (d - 1000 * n) / 10;
    }
    if (w == 0) return static_cast<float>(d * d / 127.3 * 100 / s);
    return static_cast<float>(d * d / 127.3 * s * 100 / w);
}

// Adds the distances of both points from each side and returns the side with the smallest sum.
// Sides 1, 3 and 2, 4 are compared as pairs first; on a tie the even side wins. If no sum is below
// 1000 the result is 0.
std::int32_t NearestSlabEdge(const float* xs, const float* ys, double x1, double y1, double x2, double y2,
                             const TransferRules& rules) {
    double odd = 1000, even = 1000;
    std::int32_t oddEdge = 0, evenEdge = 0;
    for (int k = 1; k <= 4; ++k) {
        std::int32_t code = 0;
        double perp = 0;
        double s = common::PointToSegment(xs[k], ys[k], xs[k + 1], ys[k + 1], x1, y1, code, perp) +
                   common::PointToSegment(xs[k], ys[k], xs[k + 1], ys[k + 1], x2, y2, code, perp);
        // Rounding to single precision can turn nearly equal sums into equal ones, and so change
        // which side is chosen.
        if (rules.SingleEdgeSums) s = static_cast<float>(s);
        double& best = k % 2 == 1 ? odd : even;
        if (s < best) {
            best = s;
            (k % 2 == 1 ? oddEdge : evenEdge) = k;
        }
    }
    return odd < even ? oddEdge : evenEdge;
}

SlabFaceBars SlabFaceBarsOf(const model::SlabDesignRecord& r, std::int32_t spanMode, double ribSpacing, bool ribbed) {
    using D = model::SlabDesignRecord;
    double w = ribSpacing;
    if (w > 0 && !ribbed) w = 0;
    double wA = 0, wB = 0;
    // The rib spacing applies to the direction that has ribs: both for mode 0, A for 1, B for 2. A
    // direction left at 0 reads its bar values as spacings.
    switch (spanMode) {
        case 0: wA = wB = w; break;
        case 1: wA = w; break;
        case 2: wB = w; break;
        default: break;
    }
    const auto F = [&r](model::I16 code, model::I16 value, double rib) {
        return static_cast<double>(TransferBarAreaPerMetre(r.Get(code), r.Get(value), rib));
    };
    SlabFaceBars b;
    b.OverA = F(D::XBentDiameter, D::XBentSpacing, wA) + F(D::XMountDiameter, D::XMountSpacing, wA);
    b.OverB = F(D::YBentDiameter, D::YBentSpacing, wB) + F(D::YMountDiameter, D::YMountSpacing, wB);
    b.SpanA = F(D::XStraightCode, D::XStraightSpacing, wA);
    b.SpanB = F(D::YStraightCode, D::YStraightSpacing, wB);
    // Support and Required use the slab's edge numbers: 1 and 3 belong to direction B, 2 and 4 to
    // direction A.
    b.Support[1] = F(D::YLeftAddCode, D::YLeftAddSpacing, wB);
    b.Support[2] = F(D::XRightAddCode, D::XRightAddSpacing, wA);
    b.Support[3] = F(D::YRightAddCode, D::YRightAddSpacing, wB);
    b.Support[4] = F(D::XLeftAddCode, D::XLeftAddSpacing, wA);
    b.Required[1] = r.Get(D::AsyLeft);
    b.Required[2] = r.Get(D::AsxRight);
    b.Required[3] = r.Get(D::AsyRight);
    b.Required[4] = r.Get(D::AsxLeft);
    b.Continuous = ribbed;
    b.Distribution = TransferBarAreaPerMetre(r.Get(D::TopBarCode), r.Get(D::TopBarSpacing), 0);
    b.Transfer = TransferBarAreaPerMetre(r.Get(D::TransferByte3), r.Get(D::TransferValue), 0);
    b.TransferEdges = r.Get(D::TransferByte2);
    return b;
}

double SlabFaceSurplusArea(const SlabFaceBars& b, std::int32_t edge, const TransferRules& rules) {
    double S[5] = {0, b.Support[1] + b.OverB - b.Required[1], b.Support[2] + b.OverA - b.Required[2],
                   b.Support[3] + b.OverB - b.Required[3], b.Support[4] + b.OverA - b.Required[4]};
    // A shortfall at the support is cut to 0 before the span bars are added. Support 3, over 2 and
    // required 6 give -1, so 4 of span bars stay 4. Without the limit, edge 1 keeps its -1 and
    // ends at 3.
    for (int k = 1; k <= 4; ++k)
        if (k != 1 || rules.LimitFirstEdgeShortfall) S[k] = std::max(S[k], 0.0);
    if (b.Continuous) {
        for (int k = 1; k <= 4; ++k) {
            S[k] += b.Distribution;
            // Bit k stands for edge k: a value of 6 = 2 + 4 marks edges 1 and 2.
            if ((b.TransferEdges & (1 << k)) != 0) S[k] += b.Transfer;
        }
    }
    double a = 0;
    switch (edge) {
        case 1: a = b.SpanB + S[1]; break;
        case 2: a = S[2] + b.SpanA; break;
        case 3: a = S[3] + b.SpanB; break;
        case 4: a = b.SpanA + S[4]; break;
        default: break;
    }
    return std::max(a, 0.0);
}

double BeamFaceSurplusArea(double runningBars, double endBars, double required) {
    return std::clamp(runningBars + endBars - required, 0.0, 30000.0);
}

double PanelFaceBarArea(double webBars, double depth) { return std::min(webBars * 2 * depth / 100, 30000.0); }

void StoreSurplusArea(TransferFace& f, double a, bool limit) {
    if (limit) a = std::min(a, 30000.0);
    if (a > 300) {
        f.AsbCode = 2;
        f.AsbValue = static_cast<std::int32_t>(rt::RoundEven(100 * std::sqrt(a)));
    } else {
        f.AsbCode = 1;
        f.AsbValue = static_cast<std::int32_t>(rt::RoundEven(100 * a));
    }
}

// The reverse of StoreSurplusArea: code 2 with 2000 gives 20 squared, 400. The two must change
// together.
double StoredSurplusArea(const TransferFace& f) {
    const double v = f.AsbValue / 100.0;
    return f.AsbCode == 2 ? v * v : v;
}

// Concrete area times fctd, split by the edge's angle beta in radians. Depth 30 over a length of 2
// is 0.6; with beta 0 and fctd 1 that gives 6 in X and 0 in Y.
TransferConcreteShare TransferConcreteShareOf(std::int32_t depth, double length, double beta, double fctd) {
    const double A = depth / 100.0 * length;
    return {A * std::fabs(std::cos(beta)) * fctd * 10, A * std::fabs(std::sin(beta)) * fctd * 10};
}

// The demand is the size of the change between bottom and top, so its sign is lost; D has an
// effect just when applyD is set.
TransferDemand TransferDemandOf(double bottomX, double bottomY, double topX, double topY, double D, bool applyD) {
    const double vx = std::fabs(bottomX - topX), vy = std::fabs(bottomY - topY);
    return applyD ? TransferDemand{D * vx, D * vy} : TransferDemand{vx, vy};
}

}  // namespace engineering
