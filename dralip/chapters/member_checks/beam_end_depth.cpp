#include "dralip/chapters/member_checks/beam_end_depth.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;

// A supporting beam whose two end levels differ by more than this (cm) is
// sloped: its level is taken where it passes the joint.
constexpr double SlopedLevels = 10;
// The depth (cm) left where the two beams do not overlap.
constexpr double NoOverlapDepth = 10;

bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }
const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

std::int32_t StoreyOf(std::int32_t j) {
    const std::int32_t divisor = model::Model.BeamDivisor;
    return divisor > 0 ? Entry(j).Number / divisor : 0;
}

double StoreyLevel(std::int32_t storey) {
    const auto& t = model::Model.StoreyTable;
    return storey >= t.Lower && storey <= t.Upper ? t[storey].Level : 0;
}

struct Point {
    double x = 0, y = 0;
};
Point Crossing(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

struct RunEnd {
    std::int32_t segment;
    const B& record;
    bool atStart;
};

void LimitEnd(const RunEnd& end, std::int32_t storey, double& depth) {
    const std::int32_t g = end.segment;
    if (!InTable(g)) return;
    const model::BeamEntry& e = Entry(g);
    const B& r = end.record;
    const double T = end.atStart ? e.StartLevel : e.EndLevel, H = e.Depth;
    std::int32_t n = r.Get(end.atStart ? B::PreviousSpan : B::NextSpan);
    if (n > 0 && InTable(n) && std::fabs(T - (end.atStart ? Entry(n).EndLevel : Entry(n).StartLevel)) > H / 2) n = 0;
    const float shear = end.atStart ? r.Get(B::LeftShear, 1) : r.Get(B::RightShear, 1);
    const bool towardsSupport = end.atStart ? shear > 0 : shear < 0;
    const std::int32_t column = r.Get(end.atStart ? B::StartColumn : B::EndColumn);
    const std::int32_t A = r.Get(end.atStart ? B::StartCrossBeam1 : B::EndCrossBeam1);
    const std::int32_t Bm = r.Get(end.atStart ? B::StartCrossBeam2 : B::EndCrossBeam2);
    if (!towardsSupport || column + n != 0 || A + Bm <= 0) return;
    const std::int32_t q = A == Bm ? A : (A >= 1 ? A : Bm);
    if (!InTable(q)) return;
    const model::BeamEntry& s = Entry(q);
    const double D = s.Depth;
    double L = s.StartLevel;
    const double storeyStep = (StoreyLevel(StoreyOf(q)) - StoreyLevel(storey)) * 100;
    if (A == Bm) {
        if (std::fabs(s.StartLevel - s.EndLevel) > SlopedLevels) {
            const Point J = Crossing(e.LineAxis, end.atStart ? e.StartAxis : e.EndAxis);
            const Point P1 = Crossing(s.LineAxis, s.StartAxis), P2 = Crossing(s.LineAxis, s.EndAxis);
            double V = std::hypot(P2.x - P1.x, P2.y - P1.y);
            if (V == 0) V = 1;
            const double W = std::hypot(J.x - P1.x, J.y - P1.y);
            L = s.StartLevel + (s.EndLevel - s.StartLevel) * W / V;
            if (StoreyOf(q) != storey) L += storeyStep;
        }
    } else {
        // The joint at the supporting beam's first end, from its record.
        B supporting;
        rt::Get(model::BeamFileNo, q, supporting);
        const std::int16_t joint = r.Get(end.atStart ? B::StartNode : B::EndNode);
        L = supporting.Get(B::StartNode) == joint ? s.StartLevel : s.EndLevel;
        if (StoreyOf(q) != storey) L += storeyStep;
    }
    const double w = rt::RoundEven(std::min(T, L) - std::max(T - H, L - D));
    if (w > 0) {
        if (depth > w) depth = w;
    } else {
        depth = NoOverlapDepth;
    }
}

}  // namespace

void BeamEndSupportDepth(std::int32_t beam, double& d1, double& d2) {
    if (!InTable(beam)) return;
    const std::int32_t storey = StoreyOf(beam);
    LimitEnd({BeamRun.RunFirstBeam, model::WorkBuffers.Beam[0], true}, storey, d1);
    LimitEnd({BeamRun.RunLastBeam, model::WorkBuffers.Beam[1], false}, storey, d2);
}

}  // namespace dralip::member_checks
