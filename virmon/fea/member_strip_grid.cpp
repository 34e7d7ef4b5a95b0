/*
 * Lays a grid over the slab strip of one member, interpolates the plate moments of nearby joints
 * onto it and sums them across the strip at each station. BuildMemberStripGrid does this in a
 * fixed order (member frame, joints, grid sizes, points, moments, sums), as each step reads what
 * earlier ones left. The result stays in the shared StripGrid until the next build, and
 * DrawBandedGridCell takes its moments from there, so a build has to come first. The load case is
 * read during the build, so showing another case needs a new one. DrawSolidTorus uses none of this
 * state.
 */
#include "virmon/fea/member_strip_grid.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "virmon/fea/band_fill.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

StripGridState StripGrid;

namespace {

using FM = model::FeaMemberRecord;
using FJ = model::FeaJointRecord;

// The joints a member's grid interpolates from, at most this many.
constexpr int JointLimit = 2000;

// A joint in the member's own frame: S along the member, T across it. Both are worked out once
// while collecting, so the nearest-joint search needs just two differences per pair. Joint is the
// 1-based number used in the joint tables.
struct StripJoint {
    std::int32_t Joint = 0;
    float S = 0, T = 0;
};

float Dot(const common::Vec2& a, const common::Vec2& b) { return common::Vec2Dot(a, b); }

// The plate moment of joint k about the section across direction u.
float MomentAlong(std::int32_t k, const common::Vec2& u, int c) {
    const model::FeaJointResultRecord& r = model::FeaModel.FeaGdep.at(static_cast<std::size_t>(k));
    // With u = (1, 0) this is component 4 alone, with (0, 1) component 5, and on the diagonal
    // (0.707, 0.707) half of each plus the whole of component 6. Reversing u changes nothing, as
    // each term is quadratic in it.
    return r.Stress(c, 4) * u.x * u.x + r.Stress(c, 5) * u.y * u.y + 2 * r.Stress(c, 6) * u.x * u.y;
}

}  // namespace

void BuildMemberStripGrid(std::int32_t member) {
    const model::FeaModelTables& t = model::FeaModel;
    StripGridState& g = StripGrid;
    // Cleared before the number is checked, so a member outside 1..FeaMemberCount leaves an empty
    // grid and not the previous member's.
    g = StripGridState{};
    if (member < 1 || member > t.FeaMemberCount) return;
    const FM& rec = t.FeaMember[static_cast<std::size_t>(member)];
    const int storey = rec.Get(FM::Storey);
    const std::int32_t axis = rt::CLng(rec.Value(0, 0));
    const std::int16_t code = rt::CInt(rec.Value(1, 0));
    const std::int16_t width = rt::CInt(rec.Value(8, 0));
    common::Vec2 A, B;
    if (model::FeaAnalysisOption(model::Model) == 0) {
        // The slots run start X, end X, start Y, end Y (4 to 7), hence 4 pairs with 6 and 5 with
        // 7.
        A = {rec.Value(4, 20), rec.Value(6, 20)};
        B = {rec.Value(5, 20), rec.Value(7, 20)};
    } else {
        A = {rec.Get(FM::XI), rec.Get(FM::YI)};
        B = {rec.Get(FM::XJ), rec.Get(FM::YJ)};
    }
    const double s0 = model::Model.Setting10_5;

    // Faces and the member's frame.
    double d1 = 0, d2 = 0;
    model::FaceOffsets(width, code, d1, d2);
    // FaceOffsets is not told the axis, so the sides are settled here. From now on d1 is measured
    // against p and d2 along p, for the joint search as well as for the rows.
    if (axis < 2000) std::swap(d1, d2);
    const common::Vec2 u = common::Vec2UnitDirection(B, A);
    const common::Vec2 p = common::Vec2Perp(u);
    const float sA = Dot(A, u), sB = Dot(B, u);
    float len = sB - sA;
    // Affects the station count alone; the points are still taken from A and B themselves.
    if (len == 0) len = 1;
    double t1 = Dot(A, p) - d1, t2 = Dot(A, p) + d2;
    if (t1 > t2) std::swap(t1, t2);

    // The slab joints of the storey around the strip.
    std::vector<StripJoint> near;
    for (std::int32_t k = 1; k <= t.FeaJointCount; ++k) {
        const FJ& j = t.KoorG[static_cast<std::size_t>(k)];
        if (j.Get(FJ::Storey) != storey || j.Get(FJ::JointSlab) < 1) continue;
        const common::Vec2 q{j.Get(FJ::X), j.Get(FJ::Y)};
        const float s = Dot(q, u), tt = Dot(q, p);
        // One spacing of slack on all four sides lets joints just outside the strip take part, so
        // grid points on its edge can have neighbours beyond it.
        if (s < sA - s0 || s > sB + s0 || tt < t1 - s0 || tt > t2 + s0) continue;
        // The scan ends at the limit, so the joints kept are those with the lowest numbers.
        if (static_cast<int>(near.size()) >= JointLimit) break;
        near.push_back({k, s, tt});
    }

    // Grid sizes.
    // The quotients are taken in single precision, as the spacing is held: a
    // span or half-width that is a whole number of spacings (2 / 0.1, 0.15 / 0.1)
    // then gives 20 and 1.5, not 19.9999997 and 1.49999998.
    const float s0f = model::Model.Setting10_5;
    const float perStation = len / s0f;
    const float perFirst = static_cast<float>(d1) / s0f;
    const float perSecond = static_cast<float>(d2) / s0f;
    // Length 2 with spacing 0.1 gives S = 21, that is 22 stations 2 / 21 = 0.095 apart: the extra
    // one keeps the real step below the set spacing.
    const int S = static_cast<int>(std::floor(perStation)) + 1;
    // A half-width of practically zero gets no rows on its side. Otherwise 0.15 with spacing 0.1
    // gives 1.5, rounded to 2, so n = 3 rows 0.05 apart.
    const int n = d1 < 0.0001 ? 0 : rt::CLng(perFirst) + 1;
    const int m = d2 < 0.0001 ? 0 : rt::CLng(perSecond) + 1;
    const int R = n + m + 1;
    g.StripStationCount = S;
    g.StripRowCount = R;
    g.StripAxisRow = n + 1;
    // Row 0 takes up room so that row numbers index directly. At uses the same stride R + 1, so
    // StripRowCount must be set before its first call.
    const std::size_t cells = static_cast<std::size_t>(S + 1) * static_cast<std::size_t>(R + 1);
    g.Points.assign(cells, {0, 0});
    g.Moments.assign(cells, 0);
    g.StripStationMoment.assign(static_cast<std::size_t>(S) + 1, 0);

    // Points: the axis row on the line A-B, the others stepped across to the faces.
    for (int i = 0; i <= S; ++i) {
        // The cast matters: i / S in whole numbers would be 0 up to the last station.
        const common::Vec2 P0 = common::Vec2AddScaled(A, common::Vec2Sub(B, A), static_cast<double>(i) / S);
        g.Points[g.At(i, n + 1)] = {P0.x, P0.y};
        for (int k = 1; k <= n; ++k) {
            // Row 1 ends up on the d1 face and row R on the d2 face. With n = 0 the loop is
            // skipped, so d1 / n is not evaluated.
            const common::Vec2 q = common::Vec2AddScaled(P0, p, -(d1 / n) * k);
            g.Points[g.At(i, n + 1 - k)] = {q.x, q.y};
        }
        for (int k = 1; k <= m; ++k) {
            const common::Vec2 q = common::Vec2AddScaled(P0, p, (d2 / m) * k);
            g.Points[g.At(i, n + 1 + k)] = {q.x, q.y};
        }
    }

    // Moments from the four nearest joints.
    const int c = FeaDisplay.FeaLoadCase;
    for (int i = 0; i <= S; ++i)
        for (int j = 1; j <= R; ++j) {
            const std::array<float, 2>& gp = g.Points[g.At(i, j)];
            const common::Vec2 q{gp[0], gp[1]};
            const float sg = Dot(q, u), tg = Dot(q, p);
            // Kept sorted, nearest first. The starting value 1000 is also a cut-off: a joint that
            // far away or farther is not taken. Slot -1 marks an unfilled place.
            std::array<float, 4> dist{1000, 1000, 1000, 1000};
            std::array<int, 4> slot{-1, -1, -1, -1};
            for (int k = 0; k < static_cast<int>(near.size()); ++k) {
                const StripJoint& e = near[static_cast<std::size_t>(k)];
                const float d = common::Hypot(tg - e.T, sg - e.S);
                for (int a = 0; a < 4; ++a) {
                    // Equal distances leave the earlier entry in front, so of two equally near
                    // joints the lower number ranks first.
                    if (dist[static_cast<std::size_t>(a)] <= d) continue;
                    // Shifted from the back, so that no entry is overwritten before it has been
                    // copied; the former fourth drops out.
                    for (int b = 3; b > a; --b) {
                        dist[static_cast<std::size_t>(b)] = dist[static_cast<std::size_t>(b - 1)];
                        slot[static_cast<std::size_t>(b)] = slot[static_cast<std::size_t>(b - 1)];
                    }
                    dist[static_cast<std::size_t>(a)] = d;
                    slot[static_cast<std::size_t>(a)] = k;
                    break;
                }
            }
            std::array<double, 4> w{0, 0, 0, 0};
            // A grid point exactly on a joint takes that joint's moment alone, which also keeps
            // the inverse square below from dividing by zero.
            if (slot[0] >= 0 && dist[0] == 0) {
                w[0] = 1;
            } else {
                double sumAligned = 0, sumAll = 0;
                int aligned = 0, first = -1, last = -1;
                for (int a = 0; a < 4; ++a) {
                    if (slot[static_cast<std::size_t>(a)] < 0) continue;
                    const double inv = 1.0 / (static_cast<double>(dist[static_cast<std::size_t>(a)]) * dist[static_cast<std::size_t>(a)]);
                    sumAll += inv;
                    if (std::fabs(tg - near[static_cast<std::size_t>(slot[static_cast<std::size_t>(a)])].T) < 0.001) {
                        sumAligned += inv;
                        ++aligned;
                        if (first < 0) first = a;
                        last = a;
                    }
                }
                for (int a = 0; a < 4; ++a) {
                    if (slot[static_cast<std::size_t>(a)] < 0) continue;
                    const double inv = 1.0 / (static_cast<double>(dist[static_cast<std::size_t>(a)]) * dist[static_cast<std::size_t>(a)]);
                    // With two joints in line with the point, the value is interpolated along the
                    // row from these and the others get no weight. Distances 0.1 and 0.2 give
                    // inverses 100 and 25, hence weights 0.8 and 0.2. With fewer in line, all
                    // joints found share by inverse square.
                    if (aligned >= 2) {
                        if (a == first || a == last) w[static_cast<std::size_t>(a)] = inv / sumAligned;
                    } else {
                        w[static_cast<std::size_t>(a)] = inv / sumAll;
                    }
                }
            }
            double v = 0;
            // Unfilled slots kept weight 0, so the test also prevents indexing with -1. With no
            // joint near, the moment is 0.
            for (int a = 0; a < 4; ++a)
                if (w[static_cast<std::size_t>(a)] > 0)
                    v += w[static_cast<std::size_t>(a)] * MomentAlong(near[static_cast<std::size_t>(slot[static_cast<std::size_t>(a)])].Joint, u, c);
            g.Moments[g.At(i, j)] = static_cast<float>(v);
        }
    Gl().Color3f(0, 0, 0.7f);

    // Trapezoids across the strip.
    for (int i = 0; i <= S; ++i) {
        double sum = 0;
        // The first pair is rows 1 and 2. Rows 0.05 apart with moments 10 and 14 add 0.6. The step
        // is measured for each pair because it differs on the two sides of the axis; a strip of
        // one row sums to 0.
        for (int j = 2; j <= R; ++j) {
            const std::array<float, 2>& a = g.Points[g.At(i, j - 1)];
            const std::array<float, 2>& b = g.Points[g.At(i, j)];
            const double ta = Dot({a[0], a[1]}, p), tb = Dot({b[0], b[1]}, p);
            sum += std::fabs(tb - ta) * (g.Moments[g.At(i, j - 1)] + g.Moments[g.At(i, j)]) / 2;
        }
        g.StripStationMoment[static_cast<std::size_t>(i)] = static_cast<float>(sum);
    }
}

void DrawBandedGridCell(int i, int j, std::array<FeaPoint, 6>& corners) {
    const StripGridState& g = StripGrid;
    // The leading 0 keeps the values in step with the corners, whose grid nodes start at index 1.
    // StripGridMoment checks its index and throws when the grid is empty.
    std::vector<float> values = {0, g.StripGridMoment(i - 1, j - 1), g.StripGridMoment(i - 1, j), g.StripGridMoment(i, j),
                                 g.StripGridMoment(i, j - 1)};
    corners[0] = corners[4];
    corners[5] = corners[1];
    float nx = 0, ny = 0, nz = 0;
    const FeaPoint &a = corners[1], &b = corners[2], &c = corners[3];
    common::SetNormal3P(a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z, nx, ny, nz);
    if (nz < 0.1f) nx = -nx, ny = -ny, nz = -nz;
    Gl().LightModelTwoSide(false);
    // Second and third components change places: the corners hold (X, Y, level), while the
    // viewport has the level on its second axis.
    Gl().Normal3f(nx, nz, ny);
    std::vector<float> levels(11);
    for (int k = 0; k <= 10; ++k) levels[static_cast<std::size_t>(k)] = FeaDisplay.FeaLevels[k];
    const std::vector<FeaPoint> polygon(corners.begin(), corners.begin() + 5);
    DrawBandedPolygon(polygon, values, levels, 655.0f, model::Settings.FeaGridDraw == 1);
}

void DrawSolidTorus(double r, double R, int sides, int rings) {
    const double pi = 4 * std::atan(1.0);
    const double ringStep = 2 * pi / rings, sideStep = 2 * pi / sides;
    double theta = 0, cosTheta = 1, sinTheta = 0;
    for (int ring = rings - 1; ring >= 0; --ring) {
        const double theta1 = theta + ringStep, cosTheta1 = std::cos(theta1), sinTheta1 = std::sin(theta1);
        Gl().Begin(glc::QuadStrip);
        double phi = 0;
        // One pass more than there are sides, so the strip closes on its first pair: 12 sides give
        // 13 pairs of vertices. With r = 0.1 and R = 1, dist runs between 0.9 and 1.1.
        for (int side = sides; side >= 0; --side) {
            phi += sideStep;
            const double cosPhi = std::cos(phi), sinPhi = std::sin(phi), dist = R + r * cosPhi;
            Gl().Normal3f(static_cast<float>(cosTheta1 * cosPhi), static_cast<float>(-sinTheta1 * cosPhi), static_cast<float>(sinPhi));
            Gl().Vertex3d(cosTheta1 * dist, -sinTheta1 * dist, r * sinPhi);
            Gl().Normal3f(static_cast<float>(cosTheta * cosPhi), static_cast<float>(-sinTheta * cosPhi), static_cast<float>(sinPhi));
            Gl().Vertex3d(cosTheta * dist, -sinTheta * dist, r * sinPhi);
        }
        Gl().End();
        // The far edge becomes the near edge of the next strip with the very same numbers, so
        // neighbouring strips meet without gaps.
        theta = theta1;
        cosTheta = cosTheta1;
        sinTheta = sinTheta1;
    }
}

}  // namespace virmon
