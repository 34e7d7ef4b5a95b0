/*
 * Walks a joint's beams once, turns each beam's bar sets into cosine-weighted terms and adds them
 * to sums for the two sides. A continuing beam also adds its top and bottom terms to the opposite
 * side. The sums are copied after each beam, so JointYieldAreasOf can work from the group as it
 * stood at that beam.
 */
#include "engineering/joints/joint_group_steel.h"

#include <algorithm>

#include "platform/rt/convert.h"

namespace engineering {

JointGroupSteel JointGroupSteelOf(const std::vector<JointGroupBeam>& beams, double narrowest, bool wideBeamShare) {
    JointGroupSteel out;
    out.Terms.reserve(beams.size());
    out.Running.reserve(beams.size());
    const double pair = beams.size() >= 2 ? 1 : 0;
    JointGroupSums& s = out.Sums;
    for (const JointGroupBeam& b : beams) {
        double share = 1;
        // With narrowest 50, projected 100 and 5 bars, 100 exceeds 75 and 2.5 bars round to 2, so
        // the share is 0.4.
        if (wideBeamShare && narrowest > 0 && b.Projected > 1.5 * narrowest && b.BarCount >= 1)
            share = rt::RoundEven(narrowest / b.Projected * b.BarCount) / b.BarCount;
        const double c = b.Cosine;
        JointGroupBeamTerms t;
        t.Montage = c * b.Montage;
        t.Through = c * b.Through;
        t.Top = c * b.Top;
        t.Bottom = c * b.Bottom;
        t.TopContinuation = b.Continues && !b.TopStepped ? c * b.Top * share * pair : 0;
        t.BottomContinuation = b.Continues && !b.BottomStepped ? c * b.Bottom * share * pair : 0;
        if (b.FirstSide) {
            s.ThroughA += t.Through;
            s.BottomA += t.Bottom;
            s.BottomB += t.BottomContinuation;
            s.TopA += t.Top;
            s.TopB += t.TopContinuation;
            // Montage bars count by the largest term on the side, not by their sum.
            s.MontageA = std::max(s.MontageA, t.Montage);
        } else {
            s.ThroughB += t.Through;
            s.BottomB += t.Bottom;
            s.BottomA += t.BottomContinuation;
            s.TopB += t.Top;
            s.TopA += t.TopContinuation;
            s.MontageB = std::max(s.MontageB, t.Montage);
        }
        out.Terms.push_back(t);
        out.Running.push_back(s);
    }
    // One sense of sway takes side A's top sets with side B's bottom sets, the other the reverse.
    out.Sum1 = s.ThroughB + s.MontageA + s.TopA + s.BottomB;
    out.Sum2 = s.ThroughA + s.MontageB + s.TopB + s.BottomA;
    return out;
}

JointYieldAreas JointYieldAreasOf(const JointGroupSums& r, bool firstSide) {
    JointYieldAreas a;
    a.TopRaise = firstSide ? r.TopB : r.TopA;
    a.BottomRaise = firstSide ? r.BottomA : r.BottomB;
    a.Top = (firstSide ? r.MontageA : r.MontageB) + a.TopRaise;
    a.Bottom = (firstSide ? r.ThroughA : r.ThroughB) + a.BottomRaise;
    return a;
}

}  // namespace engineering
