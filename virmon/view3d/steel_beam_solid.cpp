/*
 * Draws one steel beam by joining the section outlines at its two ends. DrawSteelMemberSolid first
 * moves the axis to the section's centre line and works out set-backs and cut normals, then
 * places, joins and closes or copes each outline part, and last adds the label and the end parts.
 * The outline comes from shared profile and polygon tables that SteelProfileOutline fills, so
 * nothing may refill them before the drawing is done. SteelBeamFrame and SteelConnectionProfile
 * are set on the way, ahead of the end parts. Outlines are in cm with y downwards until they are
 * scaled to metres for placing.
 */
#include "virmon/view3d/steel_beam_solid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/vectors.h"
#include "model/project/project_model.h"
#include "virmon/steel/beam_end_parts.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"
#include "virmon/view3d/outline_triangles.h"
#include "virmon/view3d/scene_state.h"

using namespace model;
using common::Vec2;
using common::Vec3;

namespace virmon {

SteelBeamFrameState SteelBeamFrame;

namespace {

constexpr double kPi = 3.141592653589793;
// Degrees in one radian: dividing degrees by it gives radians.
constexpr double kDegree = 57.2957795130823;

// A point of the member: local offset q from the reference point r at
// elevation base z.
struct Anchor {
    double x = 0, y = 0, z = 0;
    Vec3 At(const Vec3& q) const { return common::Vec3Make(x + q.x, y + q.y, z + q.z); }
};

void Vertex(const Vec3& p) { Gl().Vertex3f(static_cast<float>(p.x), static_cast<float>(p.z), static_cast<float>(p.y)); }

float Shade3(const Vec3& a, const Vec3& b, const Vec3& c) {
    return common::FaceLightFactor(a.x, a.z, a.y, b.x, b.z, b.y, c.x, c.z, c.y);
}

double ConnectionThickness(std::int32_t item) {
    // An item outside the table counts as having no plate, so it adds no set-back.
    if (item < 1 || item > 10000) return 0;
    return Model.SteelMemberTable[item].V8 / 1000.0;  // the end part's plate thickness, mm
}

// One end of the member: its outward direction, section axes, cut plane
// normal and the polygon of the section on the cut.
struct EndSection {
    Vec3 Outward, Axis1, Axis2, Normal;
    std::vector<Vec3> Polygon;  // point i - 1 is outline point i
};

// Works in offsets from the end's reference point, which Anchor::At adds later. The section is set
// up square to the member, setback metres inside the end, and then slid along outward onto the cut
// plane through that same origin. On a skewed cut the points therefore travel different distances,
// while the section seen along the member keeps its shape.
EndSection PlaceEnd(const std::vector<Vec2>& q, const Vec3& outward, const Vec3& inward, double setback,
                    const Vec3& normal) {
    EndSection s;
    s.Outward = outward;
    s.Normal = normal;
    const Vec3 origin = common::Vec3Scale(outward, -setback);
    // For outward (1, 0, 0) Axis1 comes to (0, -1, 0) and Axis2 to (0, 0, -1), so Axis2 points
    // down like the outline's y. Axis1 turns round with the outward direction, so the two ends see
    // the outline mirrored.
    s.Axis1 = common::Vec3UnitCross(outward, common::Vec3Make(0, 0, 1));
    s.Axis2 = common::Vec3UnitCross(outward, s.Axis1);
    const common::Plane plane = common::PlaneFromNormalPoint(normal, origin);
    s.Polygon = common::ProjectPolygonOnPlane(common::Profile2DTo3D(q, origin, s.Axis1, s.Axis2), outward, plane);
    (void)inward;
    return s;
}

// The two end faces, each the end's outline cut into triangles by ear
// clipping; an end coped (code 95 and above) gets none.
void DrawSteelEndFaces(std::int32_t startCope, std::int32_t endCope, bool insufficient, const Anchor& r1,
                       const Anchor& r2, const std::vector<Vec2>& outline, int n, const std::vector<Vec3>& e1,
                       const std::vector<Vec3>& e2) {
    if (startCope > 100 && endCope > 100) return;
    std::vector<PlanVertex> plan;
    for (int i = 0; i < n && i < static_cast<int>(outline.size()); ++i)
        plan.push_back({outline[static_cast<std::size_t>(i)].x, outline[static_cast<std::size_t>(i)].y});
    // One set of triangles serves both ends, because index i names the same outline vertex in e1
    // and e2. The split is needed because GL fills only convex polygons reliably and a steel
    // section is often not convex.
    const std::vector<std::array<int, 3>> triangles = TriangulateOutline(plan);
    const double k = insufficient ? 0.6 : 1.0;
    GlCalls& gl = Gl();
    // Only red follows k: a marked beam gets 0.7 * 0.6 = 0.42 there, which shifts the end face
    // towards green.
    gl.Color3f(static_cast<float>(0.7 * k), 0.7f, 0.42f);
    for (int face = 0; face < 2; ++face) {
        if ((face == 0 ? startCope : endCope) >= 95) continue;
        const Anchor& r = face == 0 ? r1 : r2;
        const std::vector<Vec3>& poly = face == 0 ? e1 : e2;
        for (const std::array<int, 3>& t : triangles) {
            gl.Begin(glc::Polygon);
            for (const int i : t)
                if (i >= 0 && i < static_cast<int>(poly.size())) Vertex(r.At(poly[static_cast<std::size_t>(i)]));
            gl.End();
        }
    }
}

// The coped piece of one end beyond its reference point: the faces of the
// section that remains over the cope length and the notch outline. Sets
// the end's deep-cope bit when a band reaches past half the depth.
void DrawCope(std::int32_t code, int bit, int& deep, const Anchor& r, const EndSection& end,
              const std::vector<Vec2>& q, int n, double yMin, double yMax, const Rgb& colour, double edge) {
    const CopeSize cope = DecodeCope(code);
    const auto& profile = common::SteelProfiles.CurrentProfile;
    const double half = profile.ProfileDepth / 2.0;
    // Set before the clipping, so the bit stands even when the cope itself is not drawn; the
    // caller then leaves out that end's steel parts.
    if (!(half >= cope.B && half >= cope.A)) deep |= bit;
    // Section y grows downwards, so -yMin is the bottom edge of an outline symmetric about y = 0.
    // With yMin -0.15, yMax 0.15, A 50 and B 25, La is 0.10 and Lb is -0.125: points with y over
    // 0.10 lie in the bottom band, points under -0.125 in the top one.
    const double La = -yMin - cope.A / 1000.0, Lb = -yMax + cope.B / 1000.0;
    std::vector<CopePoint> clipped;
    if (!ClipCopedOutline(q, n, cope, La, Lb, profile.WebThickness / 1000.0, clipped) || clipped.empty()) return;
    const Vec3 origin = common::Vec3Make(0, 0, 0);
    const common::Plane inner = common::PlaneFromNormalPoint(end.Normal, origin);
    const common::Plane outer =
        common::PlaneFromNormalPoint(end.Normal, common::Vec3Scale(end.Outward, cope.C / 1000.0));
    auto place = [&](const std::vector<Vec2>& pts, std::vector<Vec3>& in, std::vector<Vec3>& out) {
        const std::vector<Vec3> p3 = common::Profile2DTo3D(pts, origin, end.Axis1, end.Axis2);
        in = common::ProjectPolygonOnPlane(p3, end.Outward, inner);
        out = common::ProjectPolygonOnPlane(p3, end.Outward, outer);
    };
    GlCalls& gl = Gl();
    std::vector<Vec2> remaining;
    // Only tag 2 points reach the outer plane, so they alone outline the piece that runs on for
    // the cope length.
    for (const CopePoint& p : clipped)
        if (p.tag == 2) remaining.push_back(Vec2{static_cast<float>(p.x), static_cast<float>(p.y)});
    if (!remaining.empty()) {
        // Repeating the first point gives the last side a partner, so the piece closes all round.
        remaining.push_back(remaining.front());
        std::vector<Vec3> q1, q2;
        place(remaining, q1, q2);
        gl.Begin(glc::Quads);
        for (std::size_t j = 0; j + 1 < remaining.size(); ++j) {
            const double f = 0.4 * Shade3(r.At(q1[j]), r.At(q1[j + 1]), r.At(q2[j])) + 0.6;
            GlColour3(colour * f);
            Vertex(r.At(q1[j])), Vertex(r.At(q1[j + 1])), Vertex(r.At(q2[j + 1])), Vertex(r.At(q2[j]));
        }
        gl.End();
    }
    std::vector<Vec2> ring;
    for (const CopePoint& p : clipped) ring.push_back(Vec2{static_cast<float>(p.x), static_cast<float>(p.y)});
    ring.push_back(ring.front());
    std::vector<Vec3> i3, o3;
    place(ring, i3, o3);
    auto at = [&](std::size_t j) {
        // The modulo gives the repeated last point the first point's tag. Neighbours with equal x
        // and y but tags 1 and 2 lie on different planes, and the line between them is the notch
        // edge along the member.
        const int tag = clipped[j % clipped.size()].tag;
        return r.At(tag == 2 ? o3[j] : i3[j]);
    };
    GlColour3(colour * edge);
    gl.Begin(glc::Lines);
    for (std::size_t j = 0; j + 1 < ring.size(); ++j) Vertex(at(j)), Vertex(at(j + 1));
    gl.End();
}

}  // namespace

// Splits the code into digit groups in steps of 5 mm: 100508 gives 10, 5 and 8, so A is 50, B is
// 25 and C is 40.
CopeSize DecodeCope(std::int32_t code) {
    const std::int32_t a = code / 10000, rest = code - 10000 * a, b = rest / 100, c = rest - 100 * b;
    return {5 * a, 5 * b, 5 * c};
}

// Walks the outline once, with s holding the band last visited: 1 for the bottom, 2 for the top, 0
// before either. A change of band along the web inserts the notch corners as pairs at one place
// with different tags, in walking order. The caller's outline must repeat its first point at the
// end, or a crossing on the closing side would be missed.
bool ClipCopedOutline(const std::vector<Vec2>& q, int n, const CopeSize& cope, double La, double Lb, double w,
                      std::vector<CopePoint>& out) {
    out.clear();
    int s = 0;
    auto add = [&](double x, double y, int tag) { out.push_back({x, y, tag}); };
    for (int i = 1; i <= n && i <= static_cast<int>(q.size()); ++i) {
        const double px = q[static_cast<std::size_t>(i - 1)].x, py = q[static_cast<std::size_t>(i - 1)].y;
        // DrawCope passes the full web thickness as w, so the web's faces, half that distance from
        // the middle, pass clearly while flange tips do not.
        const bool web = static_cast<float>(std::abs(px)) < static_cast<float>(w);
        // Without a bottom cope the whole lower half counts as bottom band, and its points go to
        // the outer plane with tag 2. The top band works the same way with B.
        const bool below = (py > 0 && cope.A == 0) || py > La;
        const bool above = !below && ((py < 0 && cope.B == 0) || py < Lb);
        if (!below && !above) {
            add(px, py, 0);
        } else if (above) {
            if (s == 1) {
                // Going up, the walk meets La before Lb: it steps out to the outer plane at La and
                // back in at Lb. The other branch mirrors this going down.
                if (web && cope.A > 0) add(px, La, 1), add(px, La, 2);
                if (web && cope.B > 0) add(px, Lb, 2), add(px, Lb, 1);
            }
            add(px, py, cope.B == 0 ? 2 : 0);
            s = 2;
        } else {
            if (s == 2) {
                if (web && cope.B > 0) add(px, Lb, 1), add(px, Lb, 2);
                if (web && cope.A > 0) add(px, La, 2), add(px, La, 1);
            }
            add(px, py, cope.A == 0 ? 2 : 0);
            s = 1;
        }
        if (out.size() > 100) return false;
    }
    return true;
}

void DrawSteelMemberSolid(std::int32_t row, std::int32_t listId, bool oneRow, bool insufficient,
                          const BeamSolidGeometry& g) {
    const BeamEntry& e = Model.BeamTable[row];
    const double dx = g.EndX - g.StartX, dy = g.EndY - g.StartY, dz = g.TopEnd - g.TopStart;
    const double L2 = dx * dx + dy * dy + dz * dz;
    if (L2 == 0 || e.ProfileNumber < 1 || e.ProfileNumber > 5000) return;
    const double L = std::sqrt(L2);
    double H = std::hypot(dx, dy);
    const double c = H / L;
    // A vertical member has no plan direction: H becomes 1 so that ux and uy come to 0 without a
    // division by zero. The slope cosine c is taken before that and stays 0.
    if (H == 0) H = 1;
    const double ux = dx / H, uy = dy / H;
    const int family = e.LineAxis / 1000;

    // The axis moved to the section's centre line.
    const double w = e.Width, ecc = e.FaceOffset;
    // The offset (mm) is measured to a face, so half the width (cm) is taken off towards the axis:
    // 150 with width 20 gives 0.15 - 0.10 = 0.05 m, and -150 gives -0.05. Zero means centred on
    // the axis.
    double m = ecc > 0 ? ecc / 1000 - w / 200 : ecc < 0 ? ecc / 1000 + w / 200 : 0;
    if (family == 1) m = -m;
    const double sx = g.StartX - m * uy, sy = g.StartY + m * ux, ex = g.EndX - m * uy, ey = g.EndY + m * ux;
    const double alpha = common::VectorAngle(sx, ex, sy, ey);

    // Cut planes: an unset (0) cut angle is square, its normal computed;
    // the row keeps its own values.
    int angleS = e.V39, angleE = e.V40;
    Vec3 N1 = common::Vec3Make(e.V41, e.V42, e.V43), N2 = common::Vec3Make(e.V44, e.V45, e.V46);
    // Angles are in tenths of a degree, so 900 is square. With alpha 0 and a level beam the start
    // normal comes to (-1, 0, 0) and the end normal to (1, 0, 0), both pointing out of the member.
    if (listId > 1 && angleS == 0) {
        angleS = 900;
        const double t = angleS / 10.0 / kDegree - alpha + kPi;
        N1 = common::Vec3Make(std::sin(t), std::cos(t), dz / L);
    }
    if (listId > 1 && angleE == 0) {
        angleE = 900;
        const double t = angleE / 10.0 / kDegree - alpha;
        N2 = common::Vec3Make(std::sin(t), std::cos(t), dz / L);
    }
    // Two end kinds share one number: 302 gives 2 at the start and 3 at the end.
    const int kS = e.V24 - 100 * (e.V24 / 100), kE = e.V24 / 100;

    // Set-backs for the connections and clearances to the supports.
    double tS = e.V27 >= 1 ? ConnectionThickness(e.V27) : 0, tE = e.V28 >= 1 ? ConnectionThickness(e.V28) : 0;
    // Sets the gap to the support and may cancel the plate thickness. Support 12 with gap 0.15
    // gives 0.151 m and keeps the plate; no support, or a number from 30000 up, drops both. For
    // kind 2 and above the second test overrides this: 5 mm past 30000, and 5 mm without a plate
    // at a coped end.
    auto clearance = [](std::int32_t support, float gap, int kind, std::int32_t cope, double& g0, double& t0) {
        if (support >= 1 && support <= 29999) {
            g0 = gap + 0.001;
        } else {
            g0 = 0;
            t0 = 0;
        }
        if (support >= 1 && kind >= 2) {
            if (support > 30000) g0 = 0.005;
            if (cope > 100) g0 = 0.005, t0 = 0;
        }
    };
    double gS = 0, gE = 0;
    clearance(e.V33, e.V35, kS, e.V31, gS, tS);
    clearance(e.V34, e.V36, kE, e.V32, gE, tE);
    // A skewed cut lengthens the plate's measure along the member: 10 mm at 600, which is 60
    // degrees, becomes about 11.5 mm. The test keeps an unset angle from dividing by zero.
    if (angleS > 0) tS /= std::sin(angleS / 10.0 / kDegree);
    if (angleE > 0) tE /= std::sin(angleE / 10.0 / kDegree);
    // The gaps shorten the member in plan only and the levels stay, so length and slope are worked
    // out again from P1 and P2.
    const Vec3 P1 = common::Vec3Make(sx + gS * ux, sy + gS * uy, g.TopStart);
    const Vec3 P2 = common::Vec3Make(ex - gE * ux, ey - gE * uy, g.TopEnd);
    double L3 = common::Vec3Distance(P1, P2);
    if (L3 == 0) L3 = 1;
    double c3 = std::hypot(P1.x - P2.x, P1.y - P2.y) / L3;
    if (c3 == 0) c3 = 1;
    // The set-back is applied along the slope, so a plan measure must grow: 0.010 with c3 0.8
    // becomes 0.0125.
    tS /= c3;
    tE /= c3;
    double r1x = P1.x, r1y = P1.y, r2x = P2.x, r2y = P2.y;
    if (e.V31 > 100 && e.V33 >= 1) {
        // Pulls the full section back by the cope length plus 10 mm. Code 100508 gives 8 * 0.005 +
        // 0.01 = 0.05 m; DrawCope then extends the remaining piece by 40 mm, which leaves 10 mm
        // before P1.
        const double d = (e.V31 % 100) * 0.005 + 0.01;
        r1x += d * ux, r1y += d * uy;
    }
    if (e.V32 > 100 && e.V34 >= 1) {
        const double d = (e.V32 % 100) * 0.005 + 0.01;
        r2x -= d * ux, r2y -= d * uy;
    }

    auto& sp = common::SteelProfiles;
    const auto& wp = common::WorkPolygon;
    // Must run before the reads below: it supplies the current profile, its parts and the work
    // polygon that sp and wp refer to.
    common::SteelProfileOutline(e.ProfileNumber, 0);
    const bool group = sp.CurrentProfile.ProfileKind == 6;
    const int parts = group ? std::max<int>(1, std::min<int>(sp.OutlinePartCount, 4)) : 1;
    double yMin = 10000, yMax = -10000;
    for (int i = 1; i <= wp.WorkPolygonCount && i <= 500; ++i) {
        yMin = std::min<double>(yMin, wp.WorkPolygonY[i]);
        yMax = std::max<double>(yMax, wp.WorkPolygonY[i]);
    }
    // Turns cm into metres and the depth square to the member into a plumb one: -15 with c3 0.8
    // gives -0.1875. Adding this yMin to the tops puts the anchors at section y = 0, so the upper
    // edge stays at the given level.
    yMin = yMin / 100 / c3;
    yMax = yMax / 100 / c3;
    double k = c;
    if (std::abs(static_cast<float>(c)) > 0.2f) k = 1 / c;
    double o = -50 * (g.HalfB - g.HalfA);
    if (family == 1) o = -o;
    const Rgb colour = oneRow && Scene.HighlightBuild >= 1 ? Rgb{0.6, 1.0, 0.6} : Rgb{1.0, 1.0, 0.65};
    const Anchor R1{r1x, r1y, g.TopStart + yMin}, R2{r2x, r2y, g.TopEnd + yMin};
    const double edge = 0.3 * FaceShade(sx, ex, sy, ey) + 0.4;

    GlCalls& gl = Gl();
    int deep = 0;
    std::vector<Vec2> last;  // the outline of the last part (cm)
    Vec3 endAxis2 = common::Vec3Make(0, 0, 0), startOut = common::Vec3Make(0, 0, 0);
    for (int p = 1; p <= parts; ++p) {
        std::vector<Vec2> pts;
        std::vector<int> flags;
        if (group) {
            const int count = std::min<int>(sp.PartPointCount[p], 100);
            for (int i = 1; i <= count; ++i) pts.push_back(Vec2{sp.PartX[p][i], sp.PartY[p][i]}), flags.push_back(sp.PartFlag[p][i]);
        } else {
            for (int i = 1; i <= std::min(wp.WorkPolygonCount, 100); ++i)
                pts.push_back(Vec2{wp.WorkPolygonX[i], wp.WorkPolygonY[i]}), flags.push_back(sp.OutlineVertexFlags[i]);
        }
        const int n = static_cast<int>(pts.size());
        last = pts;
        if (n < 2) continue;
        deep = 0;
        gl.Begin(glc::Quads);
        const Vec3 start = P1, end = P2;
        Vec3 u21 = common::Vec3Sub(start, end), u12 = common::Vec3Sub(end, start);
        common::Vec3Normalize(u21);
        common::Vec3Normalize(u12);
        SteelBeamFrame = {start, end, u21, u12, {}, {}, insufficient};
        startOut = u21;
        std::vector<Vec2> qs(static_cast<std::size_t>(n)), qe(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The start's Axis1 runs opposite to the end's, so x changes sign here. Point i then
            // lies on the same side of the beam at both ends, and joining equal indices gives
            // untwisted side faces.
            qs[static_cast<std::size_t>(i)] = Vec2{-pts[static_cast<std::size_t>(i)].x / 100, pts[static_cast<std::size_t>(i)].y / 100};
            qe[static_cast<std::size_t>(i)] = Vec2{pts[static_cast<std::size_t>(i)].x / 100, pts[static_cast<std::size_t>(i)].y / 100};
        }
        // In list 1 the ends are cut square in plan, whatever normals the row stores.
        const Vec3 n1 = listId == 1 ? common::Vec3Make(std::sin(kPi / 2 - alpha + kPi), std::cos(kPi / 2 - alpha + kPi), 0) : N1;
        const Vec3 n2 = listId == 1 ? common::Vec3Make(std::sin(kPi / 2 - alpha), std::cos(kPi / 2 - alpha), 0) : N2;
        SteelBeamFrame.StartNormal = n1;
        SteelBeamFrame.EndNormal = n2;
        const EndSection E1 = PlaceEnd(qs, u21, u12, tS, n1);
        const EndSection E2 = PlaceEnd(qe, u12, u21, tE, n2);
        endAxis2 = E2.Axis2;
        // Places a point without set-back or cut plane, and only for the shading. The offset o and
        // the factor k therefore affect the light on a side face, not its corners.
        auto S = [&](const Anchor& r, int i) {
            const double X = pts[static_cast<std::size_t>(i)].x, Y = pts[static_cast<std::size_t>(i)].y;
            return common::Vec3Make(r.x + uy * (X + o) / 100, r.y - ux * (X + o) / 100, r.z - Y * k / 100);
        };
        // The outline ends on its first point, so n points give n - 1 sides; the end faces below
        // likewise get n - 1 points.
        for (int i = 0; i + 1 < n; ++i) {
            const double f = 0.4 * Shade3(S(R1, i), S(R1, i + 1), S(R2, i + 1)) + 0.6;
            GlColour3(colour * f);
            Vertex(R1.At(E1.Polygon[static_cast<std::size_t>(i)]));
            Vertex(R1.At(E1.Polygon[static_cast<std::size_t>(i + 1)]));
            Vertex(R2.At(E2.Polygon[static_cast<std::size_t>(i + 1)]));
            Vertex(R2.At(E2.Polygon[static_cast<std::size_t>(i)]));
        }
        gl.End();
        gl.LineWidth(1);
        GlColour3(colour * edge);
        gl.Begin(glc::Lines);
        for (int i = 0; i < n; ++i)
            if (flags[static_cast<std::size_t>(i)] == 1)
                Vertex(R1.At(E1.Polygon[static_cast<std::size_t>(i)])), Vertex(R2.At(E2.Polygon[static_cast<std::size_t>(i)]));
        gl.End();
        DrawSteelEndFaces(e.V31, e.V32, insufficient, R1, R2, qe, n - 1, E1.Polygon, E2.Polygon);
        for (int side = 0; side < 2; ++side) {
            const std::int32_t cope = side == 0 ? e.V31 : e.V32;
            const Anchor& r = side == 0 ? R1 : R2;
            const EndSection& end = side == 0 ? E1 : E2;
            if (cope > 100) {
                // The stored normal, also for a member built alone.
                EndSection coped = end;
                coped.Normal = side == 0 ? N1 : N2;
                DrawCope(cope, side == 0 ? 1 : 2, deep, r, coped, side == 0 ? qs : qe, n, yMin, yMax, colour, edge);
            } else if ((side == 0 ? kS : kE) >= 2) {
                GlColour3(colour * edge);
                gl.Begin(glc::Lines);
                for (int i = 0; i + 1 < n; ++i)
                    Vertex(r.At(end.Polygon[static_cast<std::size_t>(i)])), Vertex(r.At(end.Polygon[static_cast<std::size_t>(i + 1)]));
                gl.End();
            }
        }
    }

    // The label along both sides, at the outline's two vertical faces
    // running most down and most up (the centre line when it has none).
    const std::string name = sp.SteelProfileTable[e.ProfileNumber].ProfileName;
    const std::string text = common::ElementLetter("K") + std::to_string(e.Number) + "-" + name;
    GlColour3({0.4, 0.4, 0.4});
    int i1 = 0, i2 = 0;
    double dMax = -1000, dMin = 1000;
    for (int i = 0; i + 1 < static_cast<int>(last.size()); ++i) {
        const Vec2 &a = last[static_cast<std::size_t>(i)], &b = last[static_cast<std::size_t>(i + 1)];
        if (std::abs(static_cast<float>(a.x) - static_cast<float>(b.x)) >= 0.0001f) continue;
        const double d = a.y - b.y;
        // Indices are kept from 1, so that 0 can mean no vertical face was found. Since y grows
        // downwards, a side from y 15 to y -15 gives d = 30 and counts as running up.
        if (d > dMax) dMax = d, i1 = i + 1;
        if (d < dMin) dMin = d, i2 = i + 1;
    }
    const double x1 = i1 > 0 ? last[static_cast<std::size_t>(i1 - 1)].x : 0;
    const double x2 = i2 > 0 ? last[static_cast<std::size_t>(i2 - 1)].x : 0;
    const double beta = std::atan(dz / L3) * kDegree, sigma = -dz / L3;
    // D points sideways along the end section's Axis1, so x1 and x2 in outline coordinates give
    // the offsets of the two faces from the middle of the member. The second text faces the other
    // way, hence the negated D and the swapped slope signs.
    const Vec3 D = common::Vec3UnitCross(startOut, endAxis2);
    const Vec3 M = common::Vec3Scale(common::Vec3Add(P1, P2), 0.5);
    Draw3DStrokeText(text, common::Vec3AddScaled(M, D, x1 / 100), D, -0.2, sigma * 0.2 - yMin, -beta, 3, "0");
    Draw3DStrokeText(text, common::Vec3AddScaled(M, D, x2 / 100), common::Vec3Negate(D), -0.2, -yMin - sigma * 0.2,
                     beta, 3, "0");

    // The steel parts of the ends (none at a deeply coped end).
    SteelConnectionProfile = sp.CurrentProfile;
    // Drawn last, when the frame and the profile already describe this member. Bit 1 of deep
    // stands for the start and bit 2 for the end, as passed to DrawCope.
    if (e.V27 >= 1 && !(deep & 1)) DrawBeamEndSteelParts(row, 1);
    if (e.V28 >= 1 && !(deep & 2)) DrawBeamEndSteelParts(row, 2);
    gl.LineWidth(1);
}

}  // namespace virmon
