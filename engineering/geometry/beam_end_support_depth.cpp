/*
 * Limits the depth at both ends of a beam to the height it shares with the crossing beam that
 * carries it. For each end, Overlap decides whether the end is examined and measures the shared
 * height, then Limit adjusts the caller's depth in place. Beam data comes from the global model
 * tables and the records passed in; the carrier's start joint comes from the prepared members or
 * the beam file, as the rules say. Beam levels and depths are in cm.
 */
#include "engineering/geometry/beam_end_support_depth.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using model::BeamRecord;
using model::Model;

// A carrier whose two end levels differ by more than this (cm) slopes: its
// level is taken where it passes the joint.
constexpr double SlopedLevels = 10;
// The depth (cm) left where the two beams do not overlap.
constexpr double NoOverlapDepth = 10;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

// Must pass before Entry is used, since Entry does not check its index.
bool Counts(std::int32_t j, const EndSupportDepthRules& rules) {
    if (!Model.BeamTable.InRange(j)) return false;
    return !rules.UpToBeamTotal || (j >= 1 && j <= Model.BeamTotal);
}

// The quotient is cut to a whole number: beam 312 with divisor 100 is on storey 3. Without a
// divisor every beam is on storey 0.
std::int32_t StoreyOf(std::int32_t b) { return Model.BeamDivisor > 0 ? Entry(b).Number / Model.BeamDivisor : 0; }

double StoreyLevel(std::int32_t s) {
    using Storeys = decltype(Model.StoreyTable);
    return Storeys::InRange(s) ? Model.StoreyTable[s].Level : 0.0;
}

std::int16_t CarrierStartJoint(std::int32_t c, const EndSupportDepthRules& rules) {
    if (rules.JointFromPreparedMembers) {
        using Beams = decltype(model::PreparedMembers.Beams);
        return Beams::InRange(c) ? model::PreparedMembers.Beams[c].StartNode : std::int16_t{0};
    }
    BeamRecord r;
    rt::Get(model::BeamFileNo, c, r);
    return r.Get(BeamRecord::StartNode);
}

// One end of span `span` with its record `r`: the overlap (cm) with the
// carrier, or false when the end is not examined.
bool Overlap(std::int32_t X, std::int32_t span, bool atStart, const BeamRecord& r, const EndSupportDepthRules& rules,
             double& ov) {
    const model::BeamEntry& F = Entry(span);
    const double level = atStart ? F.StartLevel : F.EndLevel;
    // A neighbour at another level does not continue the span.
    std::int32_t n = r.Get(atStart ? BeamRecord::PreviousSpan : BeamRecord::NextSpan);
    // With a depth of 60 a step of more than 30 cm drops the neighbour. A neighbour number that
    // Counts rejects is kept and so still rules the end out below.
    if (n >= 1 && Counts(n, rules)) {
        const double other = atStart ? Entry(n).EndLevel : Entry(n).StartLevel;
        if (std::abs(level - other) > F.Depth / 2.0) n = 0;
    }
    const double shear = r.Get(atStart ? BeamRecord::LeftShear : BeamRecord::RightShear, 1);
    const std::int32_t column = r.Get(atStart ? BeamRecord::StartColumn : BeamRecord::EndColumn);
    const std::int32_t a = r.Get(atStart ? BeamRecord::StartCrossBeam1 : BeamRecord::EndCrossBeam1);
    const std::int32_t b = r.Get(atStart ? BeamRecord::StartCrossBeam2 : BeamRecord::EndCrossBeam2);
    // The end is examined only if the shear has the sign expected at that end, no span or column
    // continues there, and at least one crossing beam exists.
    if (!(atStart ? shear > 0 : shear < 0) || n + column != 0 || a + b < 1) return false;
    std::int32_t c = 0;
    double t = 0;
    // Different numbers mean a carrier that has an end at this joint, so one of its two end levels
    // applies; the first crossing beam is preferred. Equal numbers mean one beam running through
    // the joint.
    if (a != b) {
        c = a >= 1 ? a : b;
        if (!Counts(c, rules)) return false;
        const std::int16_t joint = r.Get(atStart ? BeamRecord::StartNode : BeamRecord::EndNode);
        t = joint == CarrierStartJoint(c, rules) ? Entry(c).StartLevel : Entry(c).EndLevel;
        // Beam levels are relative to their storey, so a carrier of another storey is shifted to
        // the storey of X. Storey levels are in metres: 6.0 against 3.0 adds 300 cm.
        if (StoreyOf(c) != X) t += 100 * (StoreyLevel(StoreyOf(c)) - StoreyLevel(X));
    } else {
        c = a;
        if (!Counts(c, rules)) return false;
        const model::BeamEntry& e = Entry(c);
        t = e.StartLevel;
        if (std::abs(e.StartLevel - e.EndLevel) > SlopedLevels) {
            const double p1x = common::AxisCrossX(e.LineAxis, e.StartAxis), p1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double p2x = common::AxisCrossX(e.LineAxis, e.EndAxis), p2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
            const std::int16_t endAxis = atStart ? F.StartAxis : F.EndAxis;
            const double p3x = common::AxisCrossX(F.LineAxis, endAxis), p3y = common::AxisCrossY(F.LineAxis, endAxis);
            double lc = std::hypot(p2x - p1x, p2y - p1y);
            // Keeps the division below defined when both carrier ends fall on the same point.
            if (lc == 0) lc = 1;
            const double dc = std::hypot(p3x - p1x, p3y - p1y);
            // Interpolates by distance from the carrier's start: levels 0 and 60 over 6 m give 20
            // at a joint 2 m along.
            t = (e.EndLevel - e.StartLevel) * dc / lc + e.StartLevel;
            if (StoreyOf(c) != X) t += 100 * (StoreyLevel(StoreyOf(c)) - StoreyLevel(X));
        }
    }
    // The lower of the two tops less the higher of the two bottoms. A beam at level 0 with depth
    // 50 and a carrier at -20 with depth 60 share -20 - (-50) = 30 cm; a negative result is a gap
    // between them.
    ov = rt::RoundEven(std::min(level, t) - std::max(level - F.Depth, t - Entry(c).Depth));
    return true;
}

// A positive overlap can only lower the depth, while one of 0 or less replaces it whatever it was.
void Limit(double& depth, double ov) {
    if (ov > 0) {
        if (depth > ov) depth = ov;
    } else {
        depth = NoOverlapDepth;
    }
}

}  // namespace

std::int32_t BeamEndSupportDepth(std::int32_t beam, std::int32_t first, std::int32_t last, const BeamRecord& f,
                                 const BeamRecord& l, double& leftDepth, double& rightDepth,
                                 const EndSupportDepthRules& rules) {
    std::int32_t flags = 0;
    if (!Counts(beam, rules)) return flags;
    // Both ends are measured from the storey of `beam`, even if the first or last span has another
    // number.
    const std::int32_t X = StoreyOf(beam);
    double ov = 0;
    if (Counts(first, rules) && Overlap(X, first, true, f, rules, ov)) {
        // Flag 1 marks the left end and 2 the right, so 3 means both. At a depth of 60 an overlap
        // below 15 cm sets it. An end that is not examined sets no flag and keeps its depth.
        if (Entry(first).Depth / 4.0 > ov) flags = 1;
        Limit(leftDepth, ov);
    }
    if (Counts(last, rules) && Overlap(X, last, false, l, rules, ov)) {
        if (Entry(last).Depth / 4.0 > ov) flags += 2;
        Limit(rightDepth, ov);
    }
    return flags;
}

}  // namespace engineering
