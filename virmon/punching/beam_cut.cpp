#include "virmon/punching/beam_cut.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/geometry/line_foot.h"
#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/model_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/punching/perimeter_tables.h"

namespace virmon {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegPerRad = 57.2957795130823;

struct P {
    double x = 0, y = 0;
};
double Dist(P a, P b) { return std::hypot(b.x - a.x, b.y - a.y); }

P Foot(P a, P b, P q) {
    double x = q.x, y = q.y;
    common::ProjectPointOnLine(a.x, a.y, b.x, b.y, x, y);
    return {x, y};
}

struct NewPoint {
    P p;
    double depth = 0;
    std::int32_t cut = 0;
};

struct Side {
    P n, f;
    std::int32_t e = 0;
    double best = 10000;
    std::vector<double> d;
    P C;
    std::int32_t h = 0;
};

}  // namespace

void CutPerimeterAtBeam(std::int32_t node, std::int32_t beam) {
    using BR = model::BeamRecord;
    using namespace model::sheetfields;
    PunchingPerimeterState& per = Perimeter;
    const model::ProjectModel& m = model::Model;
    if (beam < 1 || beam > m.BeamTotal || node < 1 || node > NodeCount()) return;
    const std::int32_t n = per.Count;
    if (n < 3 || n > PerimeterPointLimit) return;
    const model::BeamEntry& be = m.BeamTable[beam];
    BR& rec = model::WorkBuffers.Beam[1];
    rt::Get(model::BeamFileNo, beam, rec);

    const double X0 = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node));
    const double Y0 = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
    const P S{common::AxisCrossX(be.LineAxis, be.StartAxis), common::AxisCrossY(be.LineAxis, be.StartAxis)};
    const P E{common::AxisCrossX(be.LineAxis, be.EndAxis), common::AxisCrossY(be.LineAxis, be.EndAxis)};
    const double Lc = Dist(S, E);

    const P A1{rec.Get(BR::OutlineStoredX1), rec.Get(BR::OutlineStoredY1)};
    const P B1{rec.Get(BR::OutlineStoredX2), rec.Get(BR::OutlineStoredY2)};
    const P A2{rec.Get(BR::OutlineStoredX3), rec.Get(BR::OutlineStoredY3)};
    const P B2{rec.Get(BR::OutlineStoredX4), rec.Get(BR::OutlineStoredY4)};
    const bool nearIsEnd = rec.Get(BR::StartNode) != model::WorkBuffers.Vertical[0].Get(model::VerticalMemberRecord::TopJoint);
    P nA = nearIsEnd ? A2 : A1, nB = nearIsEnd ? B2 : B1;
    P fA = nearIsEnd ? A1 : A2, fB = nearIsEnd ? B1 : B2;
    if (be.V16 != 0) {
        double s = be.V16 / 1000.0;
        if (be.LineAxis < 2000) s = -s;
        const double theta = common::VectorAngle(S.x, E.x, S.y, E.y);
        const double phi = common::ArcMiddleTurn(S.x, S.y, E.x, E.y, s);
        const double psi = nearIsEnd ? theta - kPi - phi : theta + phi;
        fA = {nA.x + Lc * std::cos(psi), nA.y + Lc * std::sin(psi)};
        fB = {nB.x + Lc * std::cos(psi), nB.y + Lc * std::sin(psi)};
        rec.Set(nearIsEnd ? BR::OutlineStoredX1 : BR::OutlineStoredX3, static_cast<float>(fA.x));
        rec.Set(nearIsEnd ? BR::OutlineStoredY1 : BR::OutlineStoredY3, static_cast<float>(fA.y));
        rec.Set(nearIsEnd ? BR::OutlineStoredX2 : BR::OutlineStoredX4, static_cast<float>(fB.x));
        rec.Set(nearIsEnd ? BR::OutlineStoredY2 : BR::OutlineStoredY4, static_cast<float>(fB.y));
    }
    auto toCm = [&](P q) { return P{(q.x - X0) * 100, (q.y - Y0) * 100}; };
    Side a, b;
    a.n = toCm(nA), a.f = toCm(fA), b.n = toCm(nB), b.f = toCm(fB);
    const P nM{(a.n.x + b.n.x) / 2, (a.n.y + b.n.y) / 2}, fM{(a.f.x + b.f.x) / 2, (a.f.y + b.f.y) / 2};
    const double Lb = Dist(nM, fM);
    const double beta = common::VectorAngle(a.n.x, a.f.x, a.n.y, a.f.y) * kDegPerRad;

    auto pt = [&](std::int32_t i) { return P{per.X[static_cast<std::size_t>(i)], per.Y[static_cast<std::size_t>(i)]}; };
    a.d.assign(static_cast<std::size_t>(n) + 1, 0);
    b.d.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const P p1 = pt(i), p2 = pt(i + 1);
        const double gamma = common::VectorAngle(p1.x, p2.x, p1.y, p2.y) * kDegPerRad;
        const double delta = common::AngleDiff90(beta, gamma);
        for (Side* s : {&a, &b}) {
            if (delta > 3) {
                double x = s->n.x, y = s->n.y;
                s->d[static_cast<std::size_t>(i)] = common::ProjectPointOnLine(p1.x, p1.y, p2.x, p2.y, x, y);
                double X = 0, Y = 0, nearD = 0;
                std::int32_t code = 0, nearEnd = 0;
                common::SegmentIntersection(s->n.x, s->n.y, s->f.x, s->f.y, p1.x, p1.y, p2.x, p2.y, X, Y, code, nearEnd,
                                            nearD, 1);
                if (code >= 1 && nearD < s->best) s->best = nearD, s->e = i;
            } else {
                s->d[static_cast<std::size_t>(i)] = Dist(s->n, p1);
            }
        }
    }
    if (a.e == 0 && b.e == 0) return;
    // Only one side crossed the outline: the other side's line meets the same edge.
    if (a.e == 0 || b.e == 0) {
        Side& found = a.e != 0 ? a : b;
        Side& other = a.e != 0 ? b : a;
        const std::int32_t k = found.e;
        const P p1 = pt(k), p2 = pt(k + 1);
        double X = 0, Y = 0, nearD = 0;
        std::int32_t code = 0, nearEnd = 0;
        common::SegmentIntersection(other.n.x, other.n.y, other.f.x, other.f.y, p1.x, p1.y, p2.x, p2.y, X, Y, code,
                                    nearEnd, nearD, 1);
        const P x{X, Y};
        if (code >= 1) {
            const std::size_t j = static_cast<std::size_t>(Dist(x, p1) > Dist(x, p2) ? k + 1 : k);
            per.X[j] = X, per.Y[j] = Y;
            if (j == 1) per.X[static_cast<std::size_t>(n)] = X, per.Y[static_cast<std::size_t>(n)] = Y;
            if (j == static_cast<std::size_t>(n)) per.X[1] = X, per.Y[1] = Y;
        } else {
            other.n = x;
        }
        other.e = k;
    }
    for (Side* s : {&a, &b}) {
        const P p1 = pt(s->e), p2 = pt(s->e + 1);
        double X = s->n.x, Y = s->n.y, nearD = 0;
        std::int32_t code = 0, nearEnd = 0;
        common::SegmentIntersection(p1.x, p1.y, p2.x, p2.y, s->n.x, s->n.y, s->f.x, s->f.y, X, Y, code, nearEnd, nearD,
                                    1);
        s->C = {X, Y};
        s->h = code;
    }
    double L = Lb / 2;
    if (be.V15 == 0 && Lb / 2 >= 2.0 * be.Depth) L = 2.0 * be.Depth;
    if (b.e < a.e) std::swap(a, b);
    bool way1 = true;
    if (a.e == b.e) {
        const P q = pt(a.e);
        if (Dist(b.n, q) < Dist(a.n, q)) std::swap(a, b);
    } else {
        double outside = 0, inside = 0;
        for (std::int32_t j = 1; j <= n - 1; ++j) {
            const double v = a.d[static_cast<std::size_t>(j)] + b.d[static_cast<std::size_t>(j)];
            if (j >= a.e && j <= b.e) inside = std::max(inside, v);
            else outside = std::max(outside, v);
        }
        way1 = outside > inside;
    }
    const auto depth = [&](std::int32_t i) { return per.Depth[static_cast<std::size_t>(i)]; };
    double DA = depth(a.e);
    if (DA == 0) DA = depth(a.e + 1 > n - 1 ? 1 : a.e + 1);
    double DB = depth(b.e);
    if (DB == 0) DB = depth(b.e - 1 < 1 ? n - 1 : b.e - 1);
    const double t = Lb > 0 ? L / Lb : 0;
    const P M{nM.x + (fM.x - nM.x) * t, nM.y + (fM.y - nM.y) * t};
    P TA, TB;
    if (way1) {
        TA = Foot(a.n, a.f, M);
        TB = Foot(b.n, b.f, TA);
    } else {
        TB = Foot(b.n, b.f, M);
        TA = Foot(a.n, a.f, TB);
    }

    std::vector<NewPoint> out;
    auto own = [&](std::int32_t i) {
        out.push_back({pt(i), depth(i), per.CutFlag[static_cast<std::size_t>(i)]});
    };
    if (way1) {
        for (std::int32_t i = 1; i <= a.e; ++i) own(i);
        if (a.h != 2) {
            if (Dist(a.n, a.C) > 1) out.push_back({a.C, DA, 0});
            out.push_back({a.n, DA, 0});
        } else {
            out.push_back({a.C, DA, 0});
        }
        out.push_back({TA, 0, 1});
        out.push_back({TB, 0, 1});
        if (b.h != 2) {
            out.push_back({b.n, DB, 0});
            if (Dist(b.n, b.C) > 1) out.push_back({b.C, DB, 0});
        } else {
            out.push_back({b.C, DB, 0});
        }
        if (!(a.e + 1 >= n && Dist(out.back().p, pt(n)) < 2))
            for (std::int32_t i = b.e + 1; i <= n; ++i) own(i);
    } else {
        for (std::int32_t i = a.e + 1; i <= b.e; ++i) own(i);
        if (b.h == 0 && Dist(b.n, b.C) > 0.5) out.push_back({b.C, DB, 0});
        out.push_back({b.n, DB, 0});
        out.push_back({TB, 0, 1});
        out.push_back({TA, 0, 1});
        out.push_back({a.n, DA, 0});
        if (a.h == 0 && Dist(a.n, a.C) > 0.5) out.push_back({a.C, DA, 0});
        if (!out.empty()) out.push_back(out.front());
    }
    std::vector<NewPoint> kept;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i + 2 < out.size() && Dist(out[i].p, out[i + 1].p) <= 2) continue;
        kept.push_back(out[i]);
    }
    if (static_cast<std::int32_t>(kept.size()) > PerimeterPointLimit) {
        per.Overflow = true;
        return;
    }
    per.Count = static_cast<std::int32_t>(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        per.X[i + 1] = static_cast<float>(kept[i].p.x);
        per.Y[i + 1] = static_cast<float>(kept[i].p.y);
        per.Depth[i + 1] = kept[i].depth;
        per.CutFlag[i + 1] = kept[i].cut;
    }
}

}  // namespace virmon
