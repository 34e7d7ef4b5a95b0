// The strong-column values of one joint. A beam's face at the joint carries
// its own bars of that end, the bent bars and the top continuous bars, and
// the bars that the neighbour beyond the joint brings to the shared support;
// the capacities of the two faces, signed by the sense they resist, are
// projected on the column's axes and summed.

#include "engineering/joints/strong_column_joint_core.h"

#include <algorithm>
#include <cmath>

#include "engineering/capacity/span_support_steel.h"

namespace engineering {

namespace {

using KR = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

// The area of a bar group (cm²): count x d²/127.3 of an ordinary beam; a
// slab strip's group is a spacing and gives the area over the width b (none
// without a spacing).
double GroupArea(const KR& k, const model::BeamBarGroup& g, bool strip, double b) {
    // The same field is a bar count for a beam and a spacing for a strip. Strip bars of 12 at a
    // spacing of 20 over b = 100 give 144 / 127.3 * 100 / 20 = 5.66 cm².
    const double n = k.Get(g.Count), d = k.Get(g.Diameter);
    if (!strip) return BeamBarArea(n, d);
    return n > 0 ? d * d / 127.3 * b / n : 0.0;
}

// The top continuous bars of a neighbour that count for the beam: the
// larger of the two when they meet level at a support the neighbour's bars
// do not run through.
void NeighbourTopBars(const StrongJointNeighbour& n, std::uint8_t sharedBit, double ownLevel, double neighbourLevel,
                      double& top) {
    if (n.Row < 1 || n.Strip) return;
    // A step of 10 or more rules the neighbour out. Bars that run through are left out here
    // because BeyondJoint adds them at the joint, and they would otherwise count twice.
    if (std::fabs(ownLevel - neighbourLevel) >= 10 || (n.Bars.Get(KR::TopContinuation) & sharedBit) != 0) return;
    top = std::max(top, GroupArea(n.Bars, Bars::Montage, false, 0));
}

// What the neighbour beyond the joint adds at the shared support (its end
// when `atItsEnd`): its bent bars and its additions there, with its
// running-through bars where they continue.
void BeyondJoint(const StrongJointNeighbour& n, bool atItsEnd, double b, double& bent, double& top, double& bottom) {
    // The outputs are zeroed before the row test, so a missing neighbour adds nothing.
    bent = top = bottom = 0;
    if (n.Row < 1) return;
    // Bit 2 stands for the neighbour's end and bit 1 for its start, as in the calls of
    // NeighbourTopBars.
    const std::uint8_t bit = atItsEnd ? 2 : 1;
    const model::BeamBarGroup& topGroup = atItsEnd ? Bars::RightTop : Bars::LeftTop;
    const model::BeamBarGroup& bottomGroup = atItsEnd ? Bars::RightBottom : Bars::LeftBottom;
    if (!n.Strip) {
        bent = GroupArea(n.Bars, Bars::Bent, false, 0) + GroupArea(n.Bars, Bars::SecondBent, false, 0);
        top = GroupArea(n.Bars, topGroup, false, 0);
        if ((n.Bars.Get(KR::TopContinuation) & bit) != 0) top += GroupArea(n.Bars, Bars::Montage, false, 0);
        bottom = GroupArea(n.Bars, bottomGroup, false, 0);
        if ((n.Bars.Get(KR::BottomContinuation) & bit) != 0) bottom += GroupArea(n.Bars, Bars::Straight, false, 0);
        return;
    }
    // A strip's spacing is spread over b, the width of the beam being checked and not the
    // neighbour's own. It has no second bent group and no top continuous bars here.
    bent = GroupArea(n.Bars, Bars::Bent, true, b);
    top = GroupArea(n.Bars, topGroup, true, b);
    bottom = GroupArea(n.Bars, bottomGroup, true, b);
    const double s = n.Bars.Get(Bars::Straight.Count);
    // A spacing below 1 adds nothing, which also keeps the division below away from zero.
    if ((n.Bars.Get(KR::BottomContinuation) & bit) != 0 && s >= 1) {
        const double d = n.Bars.Get(Bars::Straight.Diameter);
        bottom += d * d / 127.3 * b / s;
    }
}

StrongJointNeighbour NeighbourOf(std::int32_t row, std::int32_t ordinary,
                                 const std::function<void(std::int32_t, KR&)>& bars) {
    StrongJointNeighbour n;
    // Row numbers start at 1; for a lower one neither the beam table nor the bar reader is
    // touched, and Row stays 0, which the steel routines read as no neighbour.
    if (row < 1) return n;
    const model::BeamEntry& e = model::Model.BeamTable[row];
    n.Row = row;
    n.Strip = row > ordinary;
    n.StartLevel = e.StartLevel;
    n.EndLevel = e.EndLevel;
    bars(row, n.Bars);
    return n;
}

}  // namespace

bool StrongJointBeamTaken(std::int32_t endCondition, std::int32_t backSpan, std::int32_t panelRecord,
                          bool cantileversOut, bool panelFilter) {
    // With cantilevers left out, an end condition of 3 with a back span of 1 drops the beam, while
    // 3 with 2 keeps it.
    if (cantileversOut && endCondition > 2 && backSpan < 2) return false;
    return !(panelFilter && panelRecord >= 1);
}

StrongJointBeamInput StrongJointBeamOf(std::int32_t row, int end, std::int32_t previous, std::int32_t next,
                                       std::int32_t ordinary, const std::function<void(std::int32_t, KR&)>& bars) {
    StrongJointBeamInput in;
    const model::BeamEntry& e = model::Model.BeamTable[row];
    in.Row = row;
    in.End = end;
    in.Width = e.Width;
    in.Depth = e.Depth;
    in.DepthAtJoint = e.Depth;
    // A Depth of 60 with V9 at 20 gives 80 at the start when V10 is at least 1, and at the end
    // when V11 is; Depth itself stays 60.
    if (e.V9 >= 1 && (end == 1 ? e.V10 : e.V11) >= 1) in.DepthAtJoint = e.Depth + e.V9;
    in.LineAxis = e.LineAxis;
    in.StartLevel = e.StartLevel;
    in.EndLevel = e.EndLevel;
    in.Material = e.MaterialNumber;
    in.Strip = row > ordinary;
    bars(row, in.Bars);
    in.Previous = NeighbourOf(previous, ordinary, bars);
    in.Next = NeighbourOf(next, ordinary, bars);
    return in;
}

StrongJointSteel StrongJointBeamSteel(const StrongJointBeamInput& in, bool neighbourTopBars) {
    const KR& k = in.Bars;
    const bool strip = in.Strip;
    const double b = in.Width;
    // Not const, because the neighbours' bars may raise it below.
    double montage = strip ? 0.0 : GroupArea(k, Bars::Montage, false, b);
    const double straight = GroupArea(k, Bars::Straight, strip, b);
    const double bent = GroupArea(k, Bars::Bent, strip, b) + (strip ? 0.0 : GroupArea(k, Bars::SecondBent, false, b));
    const double startTop = GroupArea(k, Bars::LeftTop, strip, b), startBottom = GroupArea(k, Bars::LeftBottom, strip, b);
    const double endTop = GroupArea(k, Bars::RightTop, strip, b), endBottom = GroupArea(k, Bars::RightBottom, strip, b);
    if (neighbourTopBars) {
        // Both neighbours are compared whichever end the joint is at, each by the levels that
        // meet: this beam's start with the previous one's end, and its end with the next one's
        // start.
        NeighbourTopBars(in.Previous, 2, in.StartLevel, in.Previous.EndLevel, montage);
        NeighbourTopBars(in.Next, 1, in.EndLevel, in.Next.StartLevel, montage);
    }
    double nBent = 0, nTop = 0, nBottom = 0;
    // The previous beam touches a start joint with its end, the next beam touches an end joint
    // with its start.
    if (in.End == 1) BeyondJoint(in.Previous, true, b, nBent, nTop, nBottom);
    else BeyondJoint(in.Next, false, b, nBent, nTop, nBottom);
    StrongJointSteel s;
    // Bent bars count on the top face only and straight bars on the bottom only. With bent 4,
    // continuous 3, own top 5, and 6 and 2 from the neighbour, the top has 20 cm².
    s.Top = bent + montage + (in.End == 1 ? startTop : endTop) + nTop + nBent;
    s.Bottom = straight + (in.End == 1 ? startBottom : endBottom) + nBottom;
    return s;
}

// Reduces a beam to what AddJointBeam needs, so that a caller can work out the capacities itself
// and use the overload that takes moments.
StrongJointBeamFaces StrongJointFacesOf(const StrongJointBeamInput& in, bool neighbourTopBars) {
    StrongJointBeamFaces f;
    f.Row = in.Row;
    f.End = in.End;
    f.Angle = in.Angle;
    f.Width = in.Width;
    f.Depth = in.Depth;
    f.DepthAtJoint = in.DepthAtJoint;
    f.LineAxis = in.LineAxis;
    f.Material = in.Material;
    f.Steel = StrongJointBeamSteel(in, neighbourTopBars);
    return f;
}

namespace {

// Beam `in` added to the joint's list with the capacities of its two faces.
void AddJointBeam(StrongJoint& joint, const StrongJointBeamFaces& in, int wallMarker, const StrongJointRules& rules,
                  const StrongJointFaceMoments& capacity) {
    const auto single = [&](double v) { return StrongJointListAngle(v, rules); };
    // Depth without the haunch is compared, and beams of 150 or more are passed over rather than
    // capped.
    if (in.Depth < 150 && joint.DeepestBeam < in.Depth) joint.DeepestBeam = in.Depth;
    // The first family's test below is strictly under 2000, so with the rule off an axis of
    // exactly 2000 sets no code.
    const bool second = rules.Axis2000InSecondFamily ? in.LineAxis >= 2000 : in.LineAxis > 2000;
    if (second && wallMarker == 2) joint.CodeX = StrongJointWallWeakDirection;
    if (in.LineAxis < 2000 && wallMarker == 1) joint.CodeY = StrongJointWallWeakDirection;
    // The top bars resist the negative sense at a start and the bottom
    // bars the positive; the other way round at an end.
    const double topSign = in.End == 1 ? -1 : 1;
    // At a start, capacities of 30 top and 20 bottom become -30 and +20, so CapA is 20 and CapB
    // -30; at an end CapA is 30 and CapB -20. CapB keeps its minus sign into the sums.
    const double Mt = topSign * capacity.Top;
    const double Mb = -topSign * capacity.Bottom;
    StrongJointBeam b;
    b.Row = in.Row;
    b.Angle = single(in.Angle);
    b.End = in.End;
    // A zero moment goes to neither slot, which then keeps its default 0.
    for (const double v : {Mt, Mb}) {
        if (v > 0) b.CapA = single(v);
        if (v < 0) b.CapB = single(v);
    }
    joint.Beams.push_back(b);
}

}  // namespace

StrongJoint StrongJointBeams(const std::vector<StrongJointBeamInput>& beams, bool neighbourTopBars, int wallMarker,
                             const StrongJointRules& rules, const StrongJointCapacity& capacity) {
    StrongJoint joint;
    // A joint of 100 beams is still handled; with 101 the list stays empty, so callers must look
    // at Complete before using the result.
    if (static_cast<std::int32_t>(beams.size()) > MaxStrongJointBeams) {
        joint.Complete = false;
        return joint;
    }
    joint.Beams.reserve(beams.size());
    for (const StrongJointBeamInput& in : beams) {
        const StrongJointBeamFaces f = StrongJointFacesOf(in, neighbourTopBars);
        StrongJointFaceMoments m;
        // The section depth is the one at the joint, haunch included, and the top face is asked
        // for before the bottom.
        m.Top = capacity(in, f.Width, f.DepthAtJoint, f.Steel.Top);
        m.Bottom = capacity(in, f.Width, f.DepthAtJoint, f.Steel.Bottom);
        AddJointBeam(joint, f, wallMarker, rules, m);
    }
    return joint;
}

StrongJoint StrongJointBeams(const std::vector<StrongJointBeamFaces>& beams,
                             std::span<const StrongJointFaceMoments> moments, int wallMarker,
                             const StrongJointRules& rules) {
    StrongJoint joint;
    if (static_cast<std::int32_t>(beams.size()) > MaxStrongJointBeams) {
        joint.Complete = false;
        return joint;
    }
    joint.Beams.reserve(beams.size());
    // The moments are indexed without a size test, so the span must hold at least one entry per
    // beam, in the same order.
    for (std::size_t q = 0; q < beams.size(); ++q) AddJointBeam(joint, beams[q], wallMarker, rules, moments[q]);
    return joint;
}

double StrongJointListAngle(double angle, const StrongJointRules& rules) {
    // A caller that works out shares ahead must pass its angle through here first; otherwise the
    // rounding may put a beam on the other side of a direction limit.
    return rules.SinglePrecisionList ? static_cast<double>(static_cast<float>(angle)) : angle;
}

StrongJointShares StrongJointSharesOf(double angleDegrees, double beamAngle, const StrongJointRules& rules) {
    const double theta = std::fabs(angleDegrees / rules.DegreesPerRadian + beamAngle);
    StrongJointShares h;
    // The limits are near 30 and 60 degrees: a theta of 0.3 gives 1, 0.8 gives 4 and 1.57 gives 2.
    h.Direction = theta < 0.52 ? 1 : theta > 1.04 ? 2 : 4;
    StrongJointAxisShares(theta, h.C, h.S, true);
    return h;
}

void StrongJointAxisShares(double theta, double& c, double& s, bool snapToAxis) {
    c = std::fabs(std::cos(theta));
    s = std::fabs(std::sin(theta));
    if (!snapToAxis) return;
    // Only the small share is dropped; the large one is not raised to 1. At 1.57 the cosine of
    // about 0.0008 becomes 0.
    if (c > 0.999) s = 0;
    else if (s > 0.999) c = 0;
}

void StrongJointFinish(StrongJoint& joint, const StrongJointMember& member, rt::Table<double, 0, 10>* line,
                       const StrongJointRules& rules, std::span<const StrongJointShares> shares) {
    int mask = 0;
    for (std::size_t q = 0; q < joint.Beams.size(); ++q) {
        StrongJointBeam& b = joint.Beams[q];
        // Beams beyond the end of the given shares get theirs worked out here, so an empty span is
        // valid.
        const StrongJointShares h =
            q < shares.size() ? shares[q] : StrongJointSharesOf(member.AngleDegrees, b.Angle, rules);
        b.Direction = h.Direction;
        const double c = h.C, s = h.S;
        // The sums are added to and not reset, so a joint must be finished only once. CapB is zero
        // or negative, and so the second and fourth sums are too.
        joint.Sums[0] += b.CapA * c;
        joint.Sums[1] += b.CapB * c;
        joint.Sums[2] += b.CapA * s;
        joint.Sums[3] += b.CapB * s;
        const int E = b.End == 2 ? 0 : 1;
        // Records which sides have a beam: X sets 2 for an end-2 beam and 4 for the other, Y sets
        // 8 and 16 likewise, and a diagonal beam sets 32.
        mask |= 1 << (b.Direction == 1 ? E + 1 : b.Direction == 2 ? E + 3 : 5);
        if (line != nullptr && b.End >= 1) {
            auto& t = *line;
            // With several beams the last one's row stays. Start beams add to the even elements 2
            // to 8 and end beams to the odd ones 3 to 9.
            t[1] = b.Row;
            t[b.End + 1] += b.CapA * c;
            t[b.End + 3] += b.CapB * c;
            t[b.End + 5] += b.CapA * s;
            t[b.End + 7] += b.CapB * s;
        }
    }
    // A mask of 32 or more means a diagonal beam, which loads both axes, so nothing is cleared
    // then. Otherwise a missing bit 2, for example, clears elements 3 and 5, but only residues
    // under 0.1.
    if (line != nullptr && rules.ClearEmptySides && mask < 32) {
        auto& t = *line;
        const auto clear = [&](int x) {
            if (std::fabs(t[x]) < 0.1) t[x] = 0;
        };
        if ((mask & 2) == 0) clear(3), clear(5);
        if ((mask & 4) == 0) clear(2), clear(4);
        if ((mask & 8) == 0) clear(7), clear(9);
        if ((mask & 16) == 0) clear(6), clear(8);
    }

    // Exemptions, a later rule over an earlier one.
    if (member.RatioAboveX <= 0.1 && member.RatioX <= 0.1) {
        joint.LowAxialX = 1;
        joint.CodeX = StrongJointLowAxialForce;
    }
    if (member.RatioAboveY <= 0.1 && member.RatioY <= 0.1) {
        joint.LowAxialY = 1;
        joint.CodeY = StrongJointLowAxialForce;
    }
    if (member.SectionKind == 1) {
        if (member.WallMarker == 2) joint.CodeX = StrongJointWallWeakDirection;
        if (member.WallMarker == 1) joint.CodeY = StrongJointWallWeakDirection;
    } else if (member.SectionKind == 3) {
        const double r = member.WallSideRatio;
        // With a ratio of 4, extents of 30 in X and 120 in Y set the X code. A ratio left at 0
        // would satisfy both tests, so it must be filled for this section kind.
        if (member.ExtentY + 0.1 >= r * member.ExtentX) joint.CodeX = StrongJointWallWeakDirection;
        if (member.ExtentX + 0.1 >= r * member.ExtentY) joint.CodeY = StrongJointWallWeakDirection;
    }
    // Kept as one step because the rules place it either before or after the basement test, and
    // the later of the two wins.
    const auto panelEnd = [&] {
        if (member.PanelEnd) joint.CodeX = joint.CodeY = StrongJointPanelEndZone;
    };
    if (rules.PanelEndBeforeBasement) panelEnd();
    // The 0.5 margin lets equal levels count: a basement level of 300 exempts a storey at 300, but
    // not one at 300.5.
    if (member.BasementLevelX + 0.5 > member.StoreyLevel) joint.CodeX = StrongJointBasement;
    if (member.BasementLevelY + 0.5 > member.StoreyLevel) joint.CodeY = StrongJointBasement;
    if (!rules.PanelEndBeforeBasement) panelEnd();
    // Under Tdy97 a member with none above counts as top only in the last storey or the one just
    // below it; otherwise it does in any storey.
    const bool top = member.Tdy97 ? member.Storey >= member.TopStorey || (member.Storey == member.TopStorey - 1 && !member.HasAbove)
                                  : !member.HasAbove || member.Storey >= member.TopStorey;
    // Tested last, so it replaces every code set before.
    if (top) joint.CodeX = joint.CodeY = StrongJointTopLevel;
}

void JointCapacityCache::Begin(std::int32_t members) {
    active_ = true;
    // Members are numbered from 1, so slot 0 is spare; a negative count is taken as none. Starting
    // again drops whatever was kept.
    const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(members, 0)) + 1;
    for (int b = 0; b < 2; ++b) {
        kept_[b].assign(n, KeptJointCapacity{});
        ready_[b].assign(n, 0);
    }
}

void JointCapacityCache::End() {
    active_ = false;
    for (int b = 0; b < 2; ++b) {
        kept_[b].clear();
        ready_[b].clear();
    }
}

// Null tells the caller to work the values out and pass them to Keep. A returned pointer lasts
// until the next Begin or End, since Keep writes in place without resizing.
const KeptJointCapacity* JointCapacityCache::Find(std::int32_t m, std::int32_t basis) const {
    if (!active_ || basis < 0 || basis > 1 || m < 1) return nullptr;
    const auto k = static_cast<std::size_t>(m);
    if (k >= ready_[basis].size() || ready_[basis][k] == 0) return nullptr;
    return &kept_[basis][k];
}

void JointCapacityCache::Keep(std::int32_t m, std::int32_t basis, const KeptJointCapacity& values) {
    // Values are silently dropped outside a run or out of range, so callers need not test Active
    // first.
    if (!active_ || basis < 0 || basis > 1 || m < 1) return;
    const auto k = static_cast<std::size_t>(m);
    if (k >= ready_[basis].size()) return;
    kept_[basis][k] = values;
    ready_[basis][k] = 1;
}

}  // namespace engineering
