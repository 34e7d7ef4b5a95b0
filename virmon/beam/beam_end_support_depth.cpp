#include "virmon/beam/beam_end_support_depth.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"

namespace virmon {

namespace {

using model::BeamRecord;
using model::Model;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

std::int32_t StoreyOf(std::int32_t b) { return Model.BeamDivisor > 0 ? Entry(b).Number / Model.BeamDivisor : 0; }

double StoreyLevel(std::int32_t s) {
    using Storeys = decltype(Model.StoreyTable);
    return Storeys::InRange(s) ? Model.StoreyTable[s].Level : 0.0;
}

std::int16_t StartJointOf(std::int32_t b) {
    using Beams = decltype(model::PreparedMembers.Beams);
    return Beams::InRange(b) ? model::PreparedMembers.Beams[b].StartNode : std::int16_t{0};
}

// One end: `level` the span's top there, `depth` its depth; returns the
// overlap (cm) with the carrier, or nothing when the end is not examined.
bool Overlap(std::int32_t X, std::int32_t span, bool atStart, const BeamRecord& r, double& ov) {
    const model::BeamEntry& F = Entry(span);
    const double level = atStart ? F.StartLevel : F.EndLevel;
    std::int32_t n = r.Get(atStart ? BeamRecord::PreviousSpan : BeamRecord::NextSpan);
    if (n >= 1 && Model.BeamTable.InRange(n)) {
        const double other = atStart ? Entry(n).EndLevel : Entry(n).StartLevel;
        if (std::abs(level - other) > F.Depth / 2.0) n = 0;
    }
    const double shear = r.Get(atStart ? BeamRecord::LeftShear : BeamRecord::RightShear, 1);
    const std::int32_t column = r.Get(atStart ? BeamRecord::StartColumn : BeamRecord::EndColumn);
    const std::int32_t a = r.Get(atStart ? BeamRecord::StartCrossBeam1 : BeamRecord::EndCrossBeam1);
    const std::int32_t b = r.Get(atStart ? BeamRecord::StartCrossBeam2 : BeamRecord::EndCrossBeam2);
    if (!(atStart ? shear > 0 : shear < 0) || n + column != 0 || a + b < 1) return false;
    std::int32_t c = 0;
    double t = 0;
    const std::int16_t joint = r.Get(atStart ? BeamRecord::StartNode : BeamRecord::EndNode);
    if (a != b) {
        c = a >= 1 ? a : b;
        if (!Model.BeamTable.InRange(c)) return false;
        t = joint == StartJointOf(c) ? Entry(c).StartLevel : Entry(c).EndLevel;
        if (StoreyOf(c) != X) t += 100 * (StoreyLevel(StoreyOf(c)) - StoreyLevel(X));
    } else {
        c = a;
        if (!Model.BeamTable.InRange(c)) return false;
        const model::BeamEntry& e = Entry(c);
        t = e.StartLevel;
        if (std::abs(e.StartLevel - e.EndLevel) > 10) {
            const double p1x = common::AxisCrossX(e.LineAxis, e.StartAxis), p1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double p2x = common::AxisCrossX(e.LineAxis, e.EndAxis), p2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
            const std::int16_t endAxis = atStart ? F.StartAxis : F.EndAxis;
            const double p3x = common::AxisCrossX(F.LineAxis, endAxis), p3y = common::AxisCrossY(F.LineAxis, endAxis);
            double lc = std::hypot(p2x - p1x, p2y - p1y);
            if (lc == 0) lc = 1;
            const double dc = std::hypot(p3x - p1x, p3y - p1y);
            t = (e.EndLevel - e.StartLevel) * dc / lc + e.StartLevel;
            if (StoreyOf(c) != X) t += 100 * (StoreyLevel(StoreyOf(c)) - StoreyLevel(X));
        }
    }
    ov = std::nearbyint(std::min(level, t) - std::max(level - F.Depth, t - Entry(c).Depth));
    return true;
}

void Limit(double& depth, double ov) {
    if (ov > 0) {
        if (depth > ov) depth = ov;
    } else {
        depth = 10;
    }
}

}  // namespace

EndSupportDepth BeamEndSupportDepth(std::int32_t beam, std::int32_t first, std::int32_t last, const BeamRecord& f,
                                    const BeamRecord& l, double& leftDepth, double& rightDepth) {
    EndSupportDepth out;
    if (!Model.BeamTable.InRange(beam) || !Model.BeamTable.InRange(first) || !Model.BeamTable.InRange(last)) return out;
    const std::int32_t X = StoreyOf(beam);
    double ov = 0;
    if (Overlap(X, first, true, f, ov)) {
        if (Entry(first).Depth / 4.0 > ov) out.HangerFlags = 1;
        Limit(leftDepth, ov);
    }
    if (Overlap(X, last, false, l, ov)) {
        if (Entry(last).Depth / 4.0 > ov) out.HangerFlags += 2;
        Limit(rightDepth, ov);
    }
    return out;
}

}  // namespace virmon
