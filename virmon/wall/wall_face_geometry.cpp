#include "virmon/wall/wall_face_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"

namespace virmon {

WallFaceGeometryState WallFaceLegs;

namespace {

using VM = model::VerticalMemberRecord;

constexpr std::int32_t MaxFaces = 100;
constexpr std::size_t MaxLegs = 50;
constexpr std::size_t MaxCrossings = 20;
constexpr double TwoPi = 6.283185307179586;

struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double s) { return {a.x * s, a.y * s}; }
double Len(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }

struct Face {
    P p1, p2, d;
    double length = 0;
    std::int32_t opposite = 0;
    std::int32_t thickness = 0;
    P e1, e2;
    bool duplicate = false;
};

// The foot of p on the line through a and b (no clamping): its parameter
// along a-b and the distance of p from it.
bool FootOnFace(P a, P b, P p, double& t, double& distance) {
    const P ab = b - a;
    const double l2 = Dot(ab, ab);
    if (l2 == 0) return false;
    t = Dot(p - a, ab) / l2;
    distance = Len(p - (a + ab * t));
    return true;
}

bool Opposite(P a, P b) { return Len(a + b) < 0.01 && std::fabs(Len(a - b) - 2) < 0.01; }
bool Parallel(P a, P b) {
    return (Len(a - b) < 0.2 && std::fabs(Len(a + b) - 2) < 0.2) || (Len(a + b) < 0.2 && std::fabs(Len(a - b) - 2) < 0.2);
}
std::int32_t DirectionOf(P d) { return std::fabs(d.y) < std::fabs(d.x) ? 1 : 2; }

double ShoelaceArea(const std::vector<P>& pts) {
    double s = 0;
    for (std::size_t j = 0; j + 1 < pts.size(); ++j) s += (pts[j].x * pts[j + 1].y - pts[j + 1].x * pts[j].y) / 2;
    return std::fabs(s);
}

bool Skip(std::int32_t column, const std::string& what) {
    model::LogProjectError("COLUMN " + std::to_string(column) + ": " + what + ", WALL LEGS NOT FOUND");
    return false;
}

}  // namespace

bool WallFaceGeometry(std::int32_t column, std::int32_t mode, VM& record) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t n = w.WorkPolygonCount;
    const std::int32_t faces = std::max(n - 1, 0);
    if (faces > MaxFaces) return Skip(column, "SECTION OF " + std::to_string(faces) + " FACES");
    std::vector<P> pt(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) pt[static_cast<std::size_t>(i)] = {w.WorkPolygonX[i], w.WorkPolygonY[i]};

    // 1. The core outline, d0 inside every face.
    const double d0 = model::NamedSettingWhole("PolygonCoreOffsetFlag") != 0 ? 2.5 : ColumnRun.Ties.Cover - 1.5;
    std::vector<P> core(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const P v = pt[static_cast<std::size_t>(i)];
        const P prev = pt[static_cast<std::size_t>(i == 1 ? n - 1 : i - 1)];
        const P next = pt[static_cast<std::size_t>(i + 1)];
        const double a1 = common::VectorAngle(v.x, prev.x, v.y, prev.y);
        double a2 = common::VectorAngle(v.x, next.x, v.y, next.y);
        if (a2 < a1) a2 += TwoPi;
        const double phi = a1 + (a2 - a1) / 2;
        double s = std::sin((a2 - a1) / 2);
        if (std::fabs(s) < 0.1) s = 1;
        const double r = std::fabs(d0 / s);
        core[static_cast<std::size_t>(i)] = {v.x + r * std::cos(phi), v.y + r * std::sin(phi)};
    }
    if (n >= 2) {
        core[static_cast<std::size_t>(n)] = core[1];
        core[0] = core[static_cast<std::size_t>(n - 1)];
    }

    // 2. Faces, gross and core areas.
    std::vector<Face> f(static_cast<std::size_t>(faces) + 1);
    for (std::int32_t j = 1; j <= faces; ++j) {
        Face& e = f[static_cast<std::size_t>(j)];
        e.p1 = pt[static_cast<std::size_t>(j)];
        e.p2 = pt[static_cast<std::size_t>(j + 1)];
        e.length = Len(e.p2 - e.p1);
        e.d = e.length > 0 ? (e.p2 - e.p1) * (1 / e.length) : P{};
    }
    const std::vector<P> outline(pt.begin() + 1, pt.end());
    const std::vector<P> coreOutline(core.begin() + 1, core.end());
    const double gross = ShoelaceArea(outline), coreArea = ShoelaceArea(coreOutline);

    // 3. The nearest opposite face of each face.
    for (std::int32_t c = 1; c <= faces; ++c) {
        Face& C = f[static_cast<std::size_t>(c)];
        double best = 1000;
        for (std::int32_t k = 1; k <= faces; ++k) {
            if (k == c) continue;
            const Face& K = f[static_cast<std::size_t>(k)];
            if (!Opposite(C.d, K.d)) continue;
            double t = 0, dist = 0;
            const P mk = (K.p1 + K.p2) * 0.5, mc = (C.p1 + C.p2) * 0.5;
            bool within = FootOnFace(C.p1, C.p2, mk, t, dist) && t >= -0.001 && t <= 1.001;
            if (!within) within = FootOnFace(K.p1, K.p2, mc, t, dist) && t >= -0.001 && t <= 1.001;
            if (!within) continue;
            if (dist < best) {
                best = dist;
                C.opposite = k;
                C.thickness = rt::CInt(dist);
            }
        }
    }
    // 4. Pairs made to agree.
    for (std::int32_t k = 1; k <= faces; ++k) {
        Face& K = f[static_cast<std::size_t>(k)];
        const std::int32_t dn = K.opposite;
        if (dn < 1) continue;
        Face& D = f[static_cast<std::size_t>(dn)];
        if (D.opposite >= 1 && D.opposite != k && K.thickness > 50) {
            if (D.thickness < K.thickness) K.opposite = K.thickness = 0;
        } else if (D.opposite == 0 && D.thickness == 0) {
            D.opposite = k;
            D.thickness = K.thickness;
        }
    }

    // 5. Legs.
    std::vector<WallLeg> legs;
    std::int32_t governing[3] = {0, 0, 0};  // leg number (1-based) per direction
    double sums[3] = {0, 0, 0};
    for (std::int32_t dn = 1; dn <= faces; ++dn) {
        Face& D = f[static_cast<std::size_t>(dn)];
        const std::int32_t rn = D.opposite;
        if (rn < 1 || D.thickness >= 50) continue;
        Face& R = f[static_cast<std::size_t>(rn)];
        if (R.opposite != dn || dn >= rn) continue;
        const double t = D.thickness;
        const P nrm{-D.d.y, D.d.x};
        const P c1 = R.p1 + nrm * (t / 2), c2 = R.p2 + nrm * (t / 2);
        const double base = std::max(D.length, R.length);
        std::vector<P> cross;
        for (std::int32_t e = 1; e <= faces; ++e) {
            if (e == dn || e == rn) continue;
            const Face& E = f[static_cast<std::size_t>(e)];
            double X = 0, Y = 0;
            std::int32_t on = 0;
            common::SegmentCrossPoint(c1.x, c1.y, c2.x, c2.y, E.p1.x, E.p1.y, E.p2.x, E.p2.y, X, Y, on);
            if (on != 1) continue;
            if (cross.size() == MaxCrossings) return Skip(column, "LEG CENTRE LINE OF MORE THAN 20 CROSSINGS");
            cross.push_back({X, Y});
        }
        double span = 0;
        if (cross.size() == 2) {
            span = Len(cross[1] - cross[0]);
            D.e1 = R.e1 = cross[0];
            D.e2 = R.e2 = cross[1];
        } else if (cross.size() < 2) {
            D.e1 = c1;
            D.e2 = c2;
        } else {
            std::stable_sort(cross.begin(), cross.end(), [&](P a, P b) { return Dot(a, D.d) < Dot(b, D.d); });
            const double mid = Dot((D.p1 + D.p2) * 0.5, D.d);
            for (std::size_t k = 0; k + 1 < cross.size(); ++k) {
                const double lo = Dot(cross[k], D.d), hi = Dot(cross[k + 1], D.d);
                if (lo < mid && mid < hi) {
                    span = Len(cross[k + 1] - cross[k]);
                    D.e1 = R.e1 = cross[k];
                    D.e2 = R.e2 = cross[k + 1];
                    break;
                }
            }
        }
        bool duplicate = false;
        for (std::int32_t m = 1; m < dn && !duplicate; ++m) {
            const Face& M = f[static_cast<std::size_t>(m)];
            if (!Parallel(D.d, M.d) || M.opposite == D.opposite) continue;
            const double e11 = Len(D.e1 - M.e1), e22 = Len(D.e2 - M.e2);
            const double e12 = Len(D.e1 - M.e2), e21 = Len(D.e2 - M.e1);
            duplicate = e11 + e22 < 10 || e12 + e21 < 10;
        }
        if (duplicate) {
            D.duplicate = true;
            continue;
        }
        if (legs.size() == MaxLegs) return Skip(column, "SECTION OF MORE THAN 50 WALL LEGS");
        const WallLeg leg{t, std::max(base, span), DirectionOf(D.d)};
        legs.push_back(leg);
        const std::int32_t g = governing[leg.Direction];
        if (g == 0 || leg.Length > legs[static_cast<std::size_t>(g - 1)].Length)
            governing[leg.Direction] = static_cast<std::int32_t>(legs.size());
        sums[leg.Direction] += leg.Length * leg.Thickness;
    }

    WallFaceLegs.CoreX.assign(core.size(), 0);
    WallFaceLegs.CoreY.assign(core.size(), 0);
    for (std::size_t i = 0; i < core.size(); ++i) {
        WallFaceLegs.CoreX[i] = static_cast<float>(core[i].x);
        WallFaceLegs.CoreY[i] = static_cast<float>(core[i].y);
    }
    WallFaceLegs.Legs = legs;
    WallFaceLegs.CoreArea = coreArea;
    WallFaceLegs.GrossArea = gross;

    // 6. Results.
    if (mode == 1) {
        record.Set(model::VerticalMemberRecord::PolygonLegAreaX, static_cast<float>(sums[1]));
        record.Set(model::VerticalMemberRecord::PolygonLegAreaY, static_cast<float>(sums[2]));
        return true;
    }
    if (gross > 0) record.Set(VM::PolygonCoreRatio, rt::CInt(coreArea * 10000 / gross));
    WallLeg g1, g2;
    if (legs.empty()) {
        const model::ColumnEntry& e = model::Model.ColumnTable[column];
        const double tmin = std::min(e.SizeX, e.SizeY), tmax = std::max(e.SizeX, e.SizeY);
        g1 = {tmin, tmax, 1};
        g2 = {tmax, tmin, 2};
    } else {
        // A direction without a leg of its own takes the first leg turned
        // through a right angle, in a slot of its own: the other
        // direction's governing leg stays as found.
        const WallLeg& first = legs.front();
        const WallLeg turned{first.Length, first.Thickness, 0};
        g1 = governing[1] ? legs[static_cast<std::size_t>(governing[1] - 1)] : turned;
        g2 = governing[2] ? legs[static_cast<std::size_t>(governing[2] - 1)] : turned;
    }
    record.Set(VM::PolygonDepthX, rt::CInt(g1.Thickness));
    record.Set(VM::PolygonWidthX, rt::CInt(g1.Length));
    record.Set(VM::PolygonWidthY, rt::CInt(g2.Thickness));
    record.Set(VM::PolygonDepthY, rt::CInt(g2.Length));
    return true;
}

void PreparePolygonWallLegs() {
    const model::ProjectModel& m = model::Model;
    if (!rt::Files.IsOpen(model::ColumnFileNo)) return;
    const long long members = rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength;
    const bool equivalent = model::PolygonColumnConfinementCheck(ColumnRun.Ties.ConfinementShapeMask);
    VM r;
    for (std::int32_t i = m.ColumnCount + 1; i <= m.ColumnTotal && i <= members && i <= 15000; ++i) {
        const std::int32_t p = i - m.ColumnCount;
        if (p > m.PolygonColumnCount || m.ColumnTable[i].Number == 0) continue;
        rt::Get(model::ColumnFileNo, i, r);
        common::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
        if (r.Get(VM::WallDirection) == 0 && equivalent) {
            if (!WallFaceGeometry(i, 0, r)) continue;
            if (common::WorkPolygon.WorkPolygonCount < 7) r.Set(VM::PolygonCoreRatio, std::int16_t{0});
        } else {
            if (!WallFaceGeometry(i, 1, r)) continue;
            r.Set(VM::PolygonCoreRatio, std::int16_t{0});
        }
        rt::Put(model::ColumnFileNo, i, r);
    }
}

}  // namespace virmon
