/*
 * Carries the capacity tables to the engineering balancing routines and back. Each of the three
 * passes copies LinearCapacity into a BalanceTables, runs one routine on the copy and stores the
 * result. The inputs stay constant, so state moves from one call to the next only through
 * LinearCapacity, which must be filled and sized beforehand.
 */
#include "dralip/performance/linear/member_capacity_balance.h"

#include <algorithm>

#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/capacity_balance.h"
#include "engineering/capacity/capacity_curve_interpolation.h"

namespace dralip::linear {

namespace {

using CAP = model::ColumnCapacityRecord;

}  // namespace

engineering::BalanceRules BalanceRulesOf(const BalanceInputs& in) { return {in.PerformanceResults, in.AnalysisForces}; }

engineering::BalanceTables BalanceTablesOf(const BalanceInputs& in) {
    const LinearCapacityState& s = LinearCapacity;
    engineering::BalanceTables t;
    // The larger of the two sizes keeps a member index from either side in range; rows past the
    // capacity table keep their default values.
    t.Columns.resize(std::max(in.Columns.size(), s.ColumnCapacityTable.size()));
    for (std::size_t c = 0; c < s.ColumnCapacityTable.size(); ++c) {
        const ColumnCapacityRow& r = s.ColumnCapacityTable[c];
        t.Columns[c] = {r.TopMoment, r.BottomMoment, r.AxialIncrement, r.EndShear, r.AxialShare, r.BendingShareX, r.BendingShareY};
    }
    t.Beams.resize(std::max(in.Beams.size(), s.BeamCapacityTable.size()));
    for (std::size_t b = 0; b < s.BeamCapacityTable.size(); ++b) {
        const BeamCapacityRow& r = s.BeamCapacityTable[b];
        t.Beams[b] = {r.EndMomentI, r.EndMomentJ, r.CapacityShear, r.ClearSpan, r.EndZoneI, r.EndZoneJ,
                      r.DirectionShareX, r.DirectionShareY, r.ChainEnd};
    }
    t.WallMoments.resize(std::max(in.Walls.size(), s.WallCapacityTable.size()));
    for (std::size_t w = 0; w < s.WallCapacityTable.size(); ++w) t.WallMoments[w] = s.WallCapacityTable[w].WallMoment;
    const JointSums& j = *s.Joints;
    // Joints are held to 0..MaxJoints, the range of the joint sums. A negative count still gives
    // one entry, joint 0.
    const std::int32_t last = std::clamp<std::int32_t>(in.JointCount, 0, MaxJoints);
    t.Joints.resize(static_cast<std::size_t>(last) + 1);
    for (std::int32_t n = 0; n <= last; ++n) {
        engineering::BalanceJoint& o = t.Joints[static_cast<std::size_t>(n)];
        o.Column = j.Column[n];
        std::copy(j.Beam[n].begin(), j.Beam[n].begin() + 5, o.Beam.begin());
        o.Govern = j.Reversal[n];
    }
    return t;
}

// Expects tables sized as by BalanceTablesOf, since the rows are indexed without a check. Only
// moments, axial increments and shears go back for the members; the shares, clear spans, end zones
// and chain ends are inputs and stay as they were.
void StoreBalanceTables(const engineering::BalanceTables& t) {
    LinearCapacityState& s = LinearCapacity;
    for (std::size_t c = 0; c < s.ColumnCapacityTable.size(); ++c) {
        ColumnCapacityRow& r = s.ColumnCapacityTable[c];
        const engineering::BalanceColumnRow& o = t.Columns[c];
        r.TopMoment = o.Top;
        r.BottomMoment = o.Bottom;
        r.AxialIncrement = o.Axial;
        r.EndShear = o.Shear;
    }
    for (std::size_t b = 0; b < s.BeamCapacityTable.size(); ++b) {
        BeamCapacityRow& r = s.BeamCapacityTable[b];
        const engineering::BalanceBeamRow& o = t.Beams[b];
        r.EndMomentI = o.End1;
        r.EndMomentJ = o.End2;
        r.CapacityShear = o.Shear;
    }
    JointSums& j = *s.Joints;
    // Joints above the clamped joint count are not in t, so their sums in LinearCapacity stay
    // untouched.
    for (std::size_t n = 0; n < t.Joints.size(); ++n) {
        const long jn = static_cast<long>(n);
        const engineering::BalanceJoint& o = t.Joints[n];
        j.Column[jn] = o.Column;
        std::copy(o.Beam.begin(), o.Beam.end(), j.Beam[jn].begin());
        j.Reversal[jn] = o.Govern;
    }
}

double InterpolateCurve10(const CAP& curve, std::int32_t direction, double n, bool& outside) {
    // The points of a curve start at ten times its direction: point 3 of curve 2 is read at index
    // 23.
    return engineering::CapacityCurveMoment([&](int c) { return curve.Get(CAP::CurveAxialForce(10 * direction + c)); },
                                            [&](int c) { return curve.Get(CAP::CurveMoment(10 * direction + c)); }, n, outside);
}

void BeamCapacityShears(const BalanceInputs& in) {
    engineering::BalanceTables t = BalanceTablesOf(in);
    engineering::BeamChainShears(in, t);
    StoreBalanceTables(t);
}

void UpdateColumnCapacities(const BalanceInputs& in) {
    engineering::BalanceTables t = BalanceTablesOf(in);
    engineering::ColumnJointCapacities(in, BalanceRulesOf(in), t);
    StoreBalanceTables(t);
}

std::int32_t BalanceMemberCapacities(const BalanceInputs& in) {
    engineering::BalanceTables t = BalanceTablesOf(in);
    // The whole iteration runs on one copy and is stored once, so LinearCapacity does not show the
    // passes in between.
    const std::int32_t passes = engineering::BalanceCapacities(in, BalanceRulesOf(in), t);
    StoreBalanceTables(t);
    return passes;
}

}  // namespace dralip::linear
