// The rib stage of the storey plan slab drawing: the ribs of one or both
// directions cut to the slab outline, a dimension from the last rib to the
// beam beyond it, the crossings of two-way ribs, and the free edges
// thickened into edge ribs. Construction lines are held as values.

#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/engine/plan_labels.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/outline_points.h"
#include "dralip/plan/plan_colours.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/slab_ribs.h"
#include "dralip/plan/slab_span.h"
#include "dralip/plan/slab_stages.h"
#include "model/geometry/beam_faces.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

using namespace floorfields;

// Result of the last direction search. DrawRibStage fills it through SlabRibDirection and RunPass
// and RibLabel read it, so it must be set for each slab before its ribs are drawn.
RibDirectionState RibDirection;

double SlabRibDirection(std::int32_t slab, double x11, double y11, double x12, double y12, double x13, double y13,
                        double x14, double y14) {
    const PlanPictureState& s = PlanPicture;
    const auto mx = [&](double x) { return x / s.PlanScale - s.PlanOffsetX; };
    const auto my = [&](double y) { return y / s.PlanScale - s.PlanOffsetY; };
    // The corners go in as the plan corners 1, 2, 3, 4, as the viewer's rib
    // layout gives them: the span routine's edge k (A-B, B-C, C-D, D-A) is
    // then side k, and the beam it names lies on the side whose direction it
    // returns, so the ribs are referred to one side (beam, side and angle).
    // Returned in single precision: a side's direction that comes out a hair
    // above 90 degrees in double (90.0000007) is then 90 and not turned to -90.
    const double angle = static_cast<float>(
        SlabSpanDirection(slab, mx(x11), my(y11), mx(x12), my(y12), mx(x13), my(y13), mx(x14), my(y14)));
    RibDirectionState& r = RibDirection;
    r.RibAngle = angle;
    r.RibReferenceBeam = SlabSpan.SlabSpanSupport >= 1 && SlabSpan.SlabSpanSupport <= 29999 ? SlabSpan.SlabSpanSupport : 0;
    r.RibReferenceEdge = SlabSpan.SlabSpanEdge;
    return angle;
}

double RibLabelValue(double v, double spacing, bool faceOnStep) {
    if (!(v >= 10 && v <= spacing)) return -1;
    if (!faceOnStep) return v;
    // With spacing 50, v = 20 becomes 30, while v = 45 becomes 5 and gives no label.
    v = spacing - v;
    return v >= 10 && v <= spacing ? v : -1;
}

double RibLineSlope(double a, bool yPass) {
    const double quarter = std::atan(1.0);
    // The split at 45 degrees keeps the slope within -1..1 for angles in -90..90, away from the
    // tangent's pole: 60 degrees gives tan(150) = -0.577 for pass Y and tan(30) = 0.577 for pass
    // X.
    const bool near = a >= -quarter && a <= quarter;
    if (yPass) return near ? std::tan(a) : std::tan(a + 2 * quarter);
    return near ? std::tan(-a) : std::tan(2 * quarter - a);
}

// One half turn is enough only for input within -270..270; 135 becomes -45, and exactly 90 or -90
// is left as it is.
double RibAngleInRange(double angle) {
    if (angle < -90) return angle + 180;
    if (angle > 90) return angle - 180;
    return angle;
}

namespace slabstages {

namespace {

using gui::RGB;
const double kPi = 4 * std::atan(1.0);
constexpr double kDegPerRad = 57.2957795130823;

struct Pt {
    double x = 0, y = 0;
};

Pt Metres(int c) { return {Corner(c).x, Corner(c).y}; }

// The axis of side k, numbered 1 = side 1-2, 2 = side 2-3, 3 = side 3-4, 4 = side 4-1.
std::int32_t SideAxisOf(std::int32_t slab, int k) {
    // The values are also the edge numbers EdgeBeam takes for the same sides, so side 1-2 is 3 in
    // both; slot 0 is unused since k starts at 1.
    static const int field[5] = {0, 3, 2, 4, 1};  // b1, a2, b2, a1
    return SideAxis(slab, field[k]);
}

// Two edges as one ring: r[0] and r[1] are the first edge, r[2] and r[3] the second in reverse, so
// the polygon does not cross itself.
struct Rib {
    gui::PointApi r[4];
};

// One pass of ribs. `yPass`: ribs closer to the Y direction, offsets along X.
struct RibPass {
    std::int32_t slab = 0, count = 0;
    bool yPass = true;
    double a = 0;              // rib angle, radians
    double w = 0, g = 0;       // rib width and gap, pixels
    double muX = 0, muY = 0;   // mean side directions
    double alpha12 = 0, alpha34 = 0, alpha41 = 0, alpha23 = 0;
    gui::Color A = 0, C = 0;
    std::vector<Rib>* twoWay = nullptr;
    double sigmaOut = 0;
};

// A line outside the Y family is x = Slope * y + Offset, one inside it y = Slope * x + Offset.
bool FamilyOne(const common::LineValue& l) { return !l.YFamily; }

double Dist(Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Dimensions the distance from the last drawn rib to the face of the edge beam there; a test that
// fails leaves without a label. lastA and lastB must come ordered along the running coordinate, as
// RunPass leaves them.
void RibLabel(gui::Picture& p, const RibPass& ps, const common::LineValue& ref, double delta, double theta,
              double flag, Pt lastA, Pt lastB, bool haveLast) {
    const std::int32_t slab = ps.slab;
    const double scale = PlanPicture.PlanScale;
    if (!(scale > 50) || !haveLast) return;
    const bool y = ps.yPass;
    // Only one-way slabs pass, with the two sides along the ribs within 1 degree of parallel; a
    // two-way slab (shape 0) gets no dimension.
    if (y ? !(SlabShape(slab) == 2 && common::AngleDiff90Wrap(ps.alpha41, ps.alpha23) < 1)
          : !(SlabShape(slab) == 1 && common::AngleDiff90Wrap(ps.alpha12, ps.alpha34) < 1))
        return;
    const std::int32_t L = y ? (delta < 0 ? EdgeBeam(slab, 2) : EdgeBeam(slab, 1))
                             : (delta < 0 ? EdgeBeam(slab, 4) : EdgeBeam(slab, 3));
    const double S = RibSpacing(slab);
    // Text height in pixels, an eighth of a metre held to 11..72: scale 100 gives 12.5, rounded to
    // the even 12.
    const double t = std::min(72.0, std::max(11.0, rt::RoundEven(scale / 8)));
    // Work along the pass's running coordinate: y for pass Y, x for pass X.
    const auto along = [y](Pt q) { return y ? q.y : q.x; };
    const auto across = [y](Pt q) { return y ? q.x : q.y; };
    if (L < 1 || L > 30000) return;
    const double extent = y ? PlanPicture.PlanPictureHeight : PlanPicture.PlanPictureWidth;
    const double pa = along(lastA), pb = along(lastB);
    // The minimum length of 20 also keeps the division by pb - pa below away from zero.
    if (!(pa <= extent && pb >= 0 && pb - pa >= 20)) return;
    const model::BeamEntry& beam = model::Model.BeamTable[L];
    if (common::AngleBetweenLines(ref, common::AxisLine(beam.LineAxis)) > 3) return;
    const double a1 = pa > 0 ? pa : 20, b1 = std::min(pb, extent);
    // Three quarters along the visible part of the rib: pa = -100, pb = 400 and extent 300 give a1
    // = 20, b1 = 300 and l = 230.
    const double l = (3 * b1 + a1) / 4;
    const double c = across(lastA) + (l - pa) / (pb - pa) * (across(lastB) - across(lastA));
    Pt lp = y ? Pt{c, l} : Pt{l, c};
    double f1 = 0, f2 = 0;
    model::FaceOffsets(beam.Width, beam.FaceOffset, f1, f2);
    const Pt P1 = Metres(1), P2 = Metres(2), P3 = Metres(3), P4 = Metres(4);
    double phi;
    if (y) {
        if (delta < 0) phi = P2.x >= P3.x ? -f1 : (FamilyOne(common::AxisLine(SideAxisOf(slab, 2))) ? -f1 : f2);
        else phi = P1.x >= P4.x ? f2 : (FamilyOne(common::AxisLine(SideAxisOf(slab, 4))) ? f2 : -f1);
    } else {
        if (delta < 0) phi = P4.y >= P3.y ? -f1 : (FamilyOne(common::AxisLine(SideAxisOf(slab, 3))) ? -f1 : f2);
        else phi = P1.y >= P2.y ? f2 : (FamilyOne(common::AxisLine(SideAxisOf(slab, 1))) ? f2 : -f1);
    }
    const common::LineValue face = common::ParallelLine(common::AxisLine(beam.LineAxis), phi);
    const PlanPictureState& s = PlanPicture;
    const auto toM = [&](Pt q) { return Pt{q.x / scale - s.PlanOffsetX, q.y / scale - s.PlanOffsetY}; };
    const auto toPx = [&](Pt q) { return Pt{(q.x + s.PlanOffsetX) * scale, (q.y + s.PlanOffsetY) * scale}; };
    const Pt lm = toM(lp);
    double fx = 0, fy = 0;
    if (!common::CrossLines(face, common::SquareLineThrough(face, lm.x, lm.y), fx, fy)) return;
    const Pt F{static_cast<float>(fx), static_cast<float>(fy)};
    const double v0 = rt::RoundEven(100 * Dist(lm, F));
    const Pt Fp = toPx(F);
    // A positive delta goes with ribs stepping toward smaller coordinates, so a face at a larger
    // one has already been passed by the last rib.
    const bool onStep = (delta > 0 && across(Fp) > across(lp)) || (delta < 0 && across(Fp) < across(lp));
    const double v = RibLabelValue(v0, S, onStep);
    if (v < 0) return;
    // Moves the start one whole spacing toward the face, to the rib before: with S = 50 and v0 =
    // 20 it goes 2.5 times the way and ends 30 beyond the face, the value shown. v0 is at least 10
    // here, so the division holds.
    if (onStep) lp = {lp.x + (Fp.x - lp.x) * S / v0, lp.y + (Fp.y - lp.y) * S / v0};
    const gui::Color yellow = ColourOfCode(14);
    PlanLine(p, {lp.x, lp.y}, {Fp.x, Fp.y}, yellow);
    const double c0 = std::cos(theta), s0 = std::sin(theta), tick = t / 4;
    for (const Pt& e : {lp, Fp}) PlanLine(p, {e.x - tick * c0, e.y - tick * s0}, {e.x + tick * c0, e.y + tick * s0}, yellow);
    const double angle = y ? RibDirection.RibAngle - (90 - 90 * flag) : RibDirection.RibAngle + (90 - 90 * flag);
    const Pt mid{(lp.x + Fp.x) / 2 + (y ? -t / 2 : -t / 4), (lp.y + Fp.y) / 2 + (y ? -t / 4 : t / 2)};
    DrawRotatedLabel(p, rt::Trim(rt::Str(v)), mid.x, mid.y, t, 14, angle);
    p.SetForeColor(ps.A);
}

// Draws one direction of ribs in three steps: choose a reference line and an offset h from it,
// find the outline corners nearest to and farthest from that line, then step gap and rib from the
// near corner to the far one, clipping each edge to the outline. PlanPolygonPoints must hold the
// closing point at index count.
void RunPass(gui::Picture& p, RibPass& ps) {
    const std::int32_t slab = ps.slab;
    const bool y = ps.yPass;
    const double scale = PlanPicture.PlanScale;
    const Pt P[5] = {{}, Metres(1), Metres(2), Metres(3), Metres(4)};
    const std::int32_t refBeam = RibDirection.RibReferenceBeam, refEdge = RibDirection.RibReferenceEdge;
    common::LineValue ref;
    double h = 0, flag = 0;
    int s = 1;
    // The corner rule picks the side nearer a right angle to the reference.
    const auto cornerRule = [&](const common::LineValue& r) {
        if (y) {
            const double d23 = std::fabs(common::AngleBetweenLines(r, common::AxisLine(SideAxisOf(slab, 2))) - 90);
            const double d41 = std::fabs(common::AngleBetweenLines(r, common::AxisLine(SideAxisOf(slab, 4))) - 90);
            // The factor 1.01 tips ties to corner 2: 5 and 5 degrees compare as 5.05 > 5. Two
            // exact right angles compare 0 > 0 and give corner 1.
            return 1.01 * d23 > d41 ? 2 : 1;
        }
        const double d34 = std::fabs(common::AngleBetweenLines(r, common::AxisLine(SideAxisOf(slab, 3))) - 90);
        const double d12 = std::fabs(common::AngleBetweenLines(r, common::AxisLine(SideAxisOf(slab, 1))) - 90);
        return 1.01 * d34 > d12 ? 4 : 1;
    };
    const auto angleRule = [&]() {
        const double a = ps.a;
        common::LineValue l;
        l.YFamily = !y;
        l.Slope = static_cast<float>(RibLineSlope(a, y));
        if (y) l.Offset = static_cast<float>(P[1].x - l.Slope * P[1].y);
        else l.Offset = static_cast<float>(P[1].y - l.Slope * P[1].x);
        return l;
    };
    // A line of the other family through a point, square to `l`, or `l` rewritten.
    const auto inFamily = [&](const common::LineValue& l, Pt through, bool square, bool& ok) {
        ok = true;
        if (l.YFamily == y) {  // the other family: square is the plain perpendicular
            if (square) return common::SquareLineThrough(l, through.x, through.y);
            // A slope of 0 cannot be inverted; ok goes false and the caller falls back to the rib
            // angle. Otherwise y = 0.5x + 2 is rewritten as x = 2y - 4.
            if (l.Slope == 0) {
                ok = false;
                return l;
            }
            return common::LineValue{!l.YFamily, static_cast<float>(1.0 / l.Slope), static_cast<float>(-l.Offset / l.Slope)};
        }
        // A line of the family with slope 0 has no square in it: the line
        // itself stays the reference.
        if (!square || l.Slope == 0) return l;
        const float m = static_cast<float>(-1.0 / l.Slope);
        return common::LineValue{l.YFamily, m, static_cast<float>(l.YFamily ? through.y - m * through.x : through.x - m * through.y)};
    };

    if (refBeam < 1 || refBeam > 29999) {
        if (refEdge < 1) {
            ref = angleRule();
        } else {
            const common::LineValue side = common::AxisLine(SideAxisOf(slab, refEdge));
            // A side of the other family does not suit this pass's line form, so a perpendicular
            // through the corner where that side starts takes its place.
            ref = side.YFamily == y ? common::SquareLineThrough(side, P[refEdge].x, P[refEdge].y) : side;
        }
        s = cornerRule(ref);
    } else {
        const model::BeamEntry& b = model::Model.BeamTable[refBeam];
        double f1 = 0, f2 = 0;
        model::FaceOffsets(b.Width, b.FaceOffset, f1, f2);
        const common::LineValue centre = common::ParallelLine(common::AxisLine(b.LineAxis), (f2 - f1) / 2);
        h = b.Width / 200.0;
        const double beta = common::LineAngleDeg(centre);
        const double dY = common::AngleDiff90Wrap(ps.muY, beta), dX = common::AngleDiff90Wrap(ps.muX, beta);
        // Set when the beam runs closer to the other direction's sides than to this pass's, so the
        // ribs cross it rather than follow it. Its half width is then dropped from h, and an edge
        // beam below may supply the offset.
        flag = (y ? dY > dX : dY < dX) ? 1 : 0;
        if (flag) h = 0;
        const bool otherFamily = centre.YFamily == y;
        if (otherFamily || flag) {
            s = flag || refEdge < 1 ? cornerRule(centre) : refEdge;
            bool ok = true;
            ref = inFamily(centre, P[s], flag != 0, ok);
            if (!ok) ref = angleRule();
            h = 0;
        } else {
            ref = centre;
        }
    }
    // With no offset yet, the edge beam at s supplies one from its face offsets: pass Y maps 1 to
    // edge 1 and 2 to edge 2, pass X maps 1 to 3 and 4 to 4. Another s, or an edge without a beam,
    // leaves h at 0.
    if (h == 0) {
        const int e = y ? (s == 1 ? 1 : s == 2 ? 2 : 0) : (s == 1 ? 3 : s == 4 ? 4 : 0);
        const std::int32_t eb = e ? EdgeBeam(slab, e) : 0;
        if (eb >= 1 && eb <= 29999) {
            const model::BeamEntry& b = model::Model.BeamTable[eb];
            double f1 = 0, f2 = 0;
            model::FaceOffsets(b.Width, b.FaceOffset, f1, f2);
            const bool fam1 = FamilyOne(common::AxisLine(b.LineAxis));
            const bool firstSide = y ? s == 1 : s == 1;
            if (y) h = firstSide ? (fam1 ? f2 : f1) : (fam1 ? f1 : f2);
            else h = firstSide ? (fam1 ? f1 : f2) : (fam1 ? f2 : f1);
        }
    }
    const double theta = y ? kPi / 2 - std::atan(ref.Slope) : std::atan(ref.Slope);
    const double ct = std::cos(theta), st = std::sin(theta);

    const PlanPictureState& pp = PlanPicture;
    double dmin = 10000, dmax = -10000;
    std::int32_t imin = 0, imax = 0;
    for (std::int32_t i = 0; i < ps.count; ++i) {
        const gui::PointApi& q = pp.PlanPolygonPoints[i];
        float fx = 0, fy = 0;
        const double d = common::DistanceToLine(ref, q.x / scale - pp.PlanOffsetX, q.y / scale - pp.PlanOffsetY, fx, fy);
        if (d < dmin) dmin = d, imin = i;
        if (d > dmax) dmax = d, imax = i;
    }
    // After the swap dmin is the distance nearest zero and its corner starts the count: -6 and 1
    // become dmin = 1 and dmax = -6. h is negated with them, so a positive offset still shortens
    // the far distance.
    if (std::fabs(dmax) < std::fabs(dmin)) {
        std::swap(dmin, dmax);
        std::swap(imin, imax);
        h = -h;
    }
    const double sigma = dmax >= 0 ? -1 : 1;
    const double X0 = pp.PlanPolygonPoints[imin].x, Y0 = pp.PlanPolygonPoints[imin].y;
    dmin -= h;
    dmax -= h;
    const double S = RibSpacing(slab);
    // Spacings to the near and far corners, with 101 in place of 100 adding one percent: dmin =
    // 1.2 m and S = 50 cm give 2.42, so k0 = 2 and 0.2 m are left for r0.
    double k0 = rt::RoundEven(dmin * 101 / S), k1 = rt::RoundEven(dmax * 101 / S);
    const double r0 = (dmin - S * k0 / 100) * scale;
    const double sq = y ? std::fabs(st) : std::fabs(ct);
    // Stretches widths square to the ribs into steps along the axis: at 60 degrees in pass Y a
    // step is 1 / 0.866 = 1.155 times as long. The zero case guards the division.
    const double q = sq == 0 ? 1 : 1 / sq;
    double run = y ? r0 * q : r0;
    const double delta = k1 < k0 ? -1 : 1;
    // One extra step at each end allows for the rounding of k0 and k1; edges outside the outline
    // are dropped by the clipping.
    k0 -= delta;
    k1 += delta;
    const std::int32_t firstEdge = y ? 1 : 3, secondEdge = y ? 2 : 4;
    // k0 has already been moved, so with no beam on the starting side the run begins one spacing
    // earlier: S = 50, scale 100, r0 = -20 and sigma = -1 start it at 30.
    if ((r0 >= 0 && sigma > 0 && EdgeBeam(slab, firstEdge) == 0) || (r0 <= 0 && sigma < 0 && EdgeBeam(slab, secondEdge) == 0))
        run = (dmin - S * k0 / 100) * scale;

    // off is in pixels from the near corner, along x in pass Y and along y in pass X. The line
    // reaches 10000 pixels each way before it is clipped.
    const auto edgeLine = [&](double off, float& x1, float& y1, float& x2, float& y2) {
        if (y) {
            x1 = static_cast<float>(X0 + off - 10000 * ct), y1 = static_cast<float>(Y0 - 10000 * st);
            x2 = static_cast<float>(X0 + off + 10000 * ct), y2 = static_cast<float>(Y0 + 10000 * st);
        } else {
            x1 = static_cast<float>(X0 - 10000 * ct), y1 = static_cast<float>(Y0 + off - 10000 * st);
            x2 = static_cast<float>(X0 + 10000 * ct), y2 = static_cast<float>(Y0 + off + 10000 * st);
        }
        const std::span<const gui::PointApi> pts(pp.PlanPolygonPoints.begin(), static_cast<std::size_t>(ps.count) + 1);
        const bool hit = ClipSegmentToPolygon(x1, y1, x2, y2, pts, ps.count) == 1;
        if (hit && !y && x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        return hit;
    };
    bool anySecond = false, haveLast = false;
    Pt lastA, lastB;
    const double steps = std::fabs(k1 - k0);
    for (double n = 0; n <= steps; ++n) {
        // Gap before rib: after the first step, run stands at the end of the previous rib here, so
        // the order of the two additions sets where the ribs lie.
        run += sigma * ps.g * q;
        float ax, ay, bx, by;
        const bool first = edgeLine(run, ax, ay, bx, by);
        gui::PointApi R[4];
        if (first) {
            R[0] = {static_cast<std::int32_t>(rt::RoundEven(ax)), static_cast<std::int32_t>(rt::RoundEven(ay))};
            R[1] = {static_cast<std::int32_t>(rt::RoundEven(bx)), static_cast<std::int32_t>(rt::RoundEven(by))};
        }
        run += sigma * ps.w * q;
        float cx, cy, dx, dy;
        const bool second = edgeLine(run, cx, cy, dx, dy);
        if (second) {
            R[2] = {static_cast<std::int32_t>(rt::RoundEven(dx)), static_cast<std::int32_t>(rt::RoundEven(dy))};
            R[3] = {static_cast<std::int32_t>(rt::RoundEven(cx)), static_cast<std::int32_t>(rt::RoundEven(cy))};
            if (first) {
                p.SetFillColor(ps.C);
                p.SetForeColor(ps.A);
                p.Polygon(R, 4);
                lastA = {cx, cy};
                lastB = {dx, dy};
                haveLast = true;
                // Ribs after the first 1000 are still drawn but do not get their crossings
                // repainted.
                if (ps.twoWay && ps.twoWay->size() < 1000) ps.twoWay->push_back({{R[0], R[1], R[2], R[3]}});
            }
            anySecond = true;
        } else if (anySecond) {
            // Second edges have been inside and now miss, so the far end is passed and later steps
            // are not tried.
            break;
        }
    }
    ps.sigmaOut = sigma;
    if (haveLast && lastA.x > lastB.x && !y) std::swap(lastA, lastB);
    if (haveLast && y && lastA.y > lastB.y) std::swap(lastA, lastB);
    RibLabel(p, ps, ref, delta, theta, flag, lastA, lastB, haveLast);
}

}  // namespace

// The order matters: the direction is found first, pass Y is drawn before pass X, the crossings
// are painted over both, and the free edges come last, on top of the ribs.
void DrawRibStage(gui::Picture& p, std::int32_t slab, std::int32_t count, gui::Color outline, gui::Color fill) {
    const double scale = PlanPicture.PlanScale;
    RibPass base;
    base.slab = slab;
    base.count = count;
    double angle = SlabRibDirection(slab, Corner(11).x, Corner(11).y, Corner(12).x, Corner(12).y, Corner(13).x,
                                    Corner(13).y, Corner(14).x, Corner(14).y);
    angle = RibAngleInRange(angle);
    RibDirection.RibAngle = angle;
    base.a = angle / kDegPerRad;
    base.w = RibWidth(slab) / 100.0 * scale;
    base.g = RibSpacing(slab) / 100.0 * scale - base.w;
    // Width 10 and spacing 50 at scale 50 give w = 5 and g = 20 pixels. A gap under 2 pixels ends
    // the stage here, edge ribs included, before the pen and fill are touched.
    if (base.g < 2) return;
    const Pt P1 = Metres(1), P2 = Metres(2), P3 = Metres(3), P4 = Metres(4);
    const double L12 = Dist(P1, P2), L43 = Dist(P3, P4), L14 = Dist(P1, P4), L23 = Dist(P2, P3);
    base.alpha12 = common::AxisAngleDeg(SideAxisOf(slab, 1));
    base.alpha23 = common::AxisAngleDeg(SideAxisOf(slab, 2));
    base.alpha34 = common::AxisAngleDeg(SideAxisOf(slab, 3));
    base.alpha41 = common::AxisAngleDeg(SideAxisOf(slab, 4));
    base.muX = common::WeightedAngleMean(base.alpha12, L12, base.alpha34, L43);
    base.muY = common::WeightedAngleMean(base.alpha41, L14, base.alpha23, L23);
    if (scale < 20 && SlabMarkFlag(slab) == 0 && SlabClass(slab) == 0) outline = fill;
    base.A = outline;
    base.C = fill;
    p.SetForeColor(outline);
    p.SetFillStyle(0);
    p.SetFillColor(fill);
    std::vector<Rib> twoWay;
    const std::int32_t shape = SlabShape(slab);
    double sigmaY = 0;
    if (shape == 0 || shape == 2) {
        RibPass ps = base;
        ps.yPass = true;
        if (shape == 0) ps.twoWay = &twoWay;
        RunPass(p, ps);
        sigmaY = ps.sigmaOut;
    }
    if (shape == 0 || shape == 1) {
        RibPass ps = base;
        ps.yPass = false;
        RunPass(p, ps);
    }
    if (shape == 0) {
        p.SetForeColor(fill);
        p.SetFillColor(fill);
        p.SetFillStyle(0);
        // Pass X has drawn its outlines across the Y ribs; refilling each Y rib wipes them from
        // the crossings. sigmaY points from a rib's first edge to its second, so the 2 pixel shift
        // moves both inward and leaves the rib's own side lines standing.
        const int sx = static_cast<int>(2 * sigmaY);
        for (const Rib& r : twoWay) {
            const gui::PointApi q[4] = {{r.r[0].x + sx, r.r[0].y + 1}, {r.r[1].x + sx, r.r[1].y - 1},
                                        {r.r[2].x - sx, r.r[2].y - 1}, {r.r[3].x - sx, r.r[3].y + 1}};
            p.Polygon(q, 4);
        }
    }
    p.SetFillStyle(1);
    p.SetFillColor(0);
    p.SetForeColor(0);
    p.SetDrawStyle(0);

    if (!(RibSpacing(slab) > 0 && RibWidth(slab) > 0 && SlabSystem(slab) < 400)) return;
    const int e = static_cast<int>(rt::RoundEven(RibWidth(slab) / 100.0 * scale)) + 1;
    std::vector<int> edges;
    if (shape == 0 || shape == 1) edges = {3, 4, 1, 2};
    else if (shape == 2) edges = {1, 2, 3, 4};
    const auto& idx = PlanPicture.PlanCornerIndex;
    for (int k : edges) {
        if (EdgeSlab(slab, k) + EdgeBeam(slab, k) != 0) continue;
        // Edge k: 1 side 4-1, 2 side 2-3, 3 side 1-2, 4 side 3-4.
        std::int32_t from = 0, to = 0;
        switch (k) {
            // Side 4-1 runs on to the closing point at index count rather than back to the first
            // corner, because the loop in polyline only counts upward.
            case 1: from = idx[3], to = count; break;
            case 2: from = idx[1], to = idx[2]; break;
            case 3: from = idx[0], to = idx[1]; break;
            default: from = idx[2], to = idx[3]; break;
        }
        const auto polyline = [&](int width, gui::Color colour) {
            p.SetDrawWidth(width);
            for (std::int32_t i = from; i < to; ++i) {
                const gui::PointApi& a = PlanPicture.PlanPolygonPoints[i];
                const gui::PointApi& b = PlanPicture.PlanPolygonPoints[i + 1];
                PlanLine(p, {static_cast<double>(a.x), static_cast<double>(a.y)}, {static_cast<double>(b.x), static_cast<double>(b.y)}, colour);
            }
        };
        // A wide line with a narrower one on top leaves an outlined band: e = 6 draws 6 in the
        // outline colour, then 4 in the fill. At 3 or less only the fill is drawn.
        polyline(e, e >= 4 ? outline : fill);
        if (e > 3) polyline(e - 2, fill);
    }
    p.SetDrawWidth(1);
}

}  // namespace slabstages
}  // namespace dralip
