// A beam's bars at a joint with the beam across it: the across beam's
// support bars at the joint join this end's when the two are one beam at
// that level (a left-out cantilever, or a beam with one support at both
// ends), its montage lends its size to a level beam's when it does not turn
// down as support bars, and its bars that run through the joint count for
// this end.

#include "engineering/joints/joint_beam_bars.h"

#include <algorithm>
#include <cmath>

#include "engineering/capacity/span_support_steel.h"
#include "platform/rt/convert.h"

namespace engineering {

namespace {

using KR = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

double Area(const KR& k, const model::BeamBarGroup& g) { return BeamBarArea(k.Get(g.Count), k.Get(g.Diameter)); }

// A strip's group holds a spacing: the bars over the strip's width.
void SpacingToCount(KR& k, const model::BeamBarGroup& g, double width, int extra, bool halfEven) {
    const double n = k.Get(g.Count);
    if (n <= 0) return;
    const double bars = halfEven ? rt::RoundEven(width / n) : rt::Int(width / n);
    k.Set(g.Count, static_cast<std::int16_t>(bars + extra));
}

}  // namespace

double JointLevelTolerance(double beamDepth, double height) { return std::max(beamDepth / 2.0, std::min(30 * height, 150.0)); }

JointBarAreas JointBeamBarsOf(const JointBarInput& in, const JointBarRules& rules) {
    const KR& own = in.Bars;
    const bool atStart = in.AtStart;
    double montage = Area(own, Bars::Montage), through = Area(own, Bars::Straight);
    const double bent = Area(own, Bars::Bent) + Area(own, Bars::SecondBent);
    double startTop = Area(own, Bars::LeftTop), startBottom = Area(own, Bars::LeftBottom);
    double endTop = Area(own, Bars::RightTop), endBottom = Area(own, Bars::RightBottom);
    double& nearTop = atStart ? startTop : endTop;
    double& nearBottom = atStart ? startBottom : endBottom;
    if (in.Across.Present) {
        const JointAcrossBeam& a = in.Across;
        KR across = a.Bars;
        // The across beam meets the joint with its end when the joint is at
        // this beam's start.
        const model::BeamBarGroup& itsTop = atStart ? Bars::RightTop : Bars::LeftTop;
        const model::BeamBarGroup& itsBottom = atStart ? Bars::RightBottom : Bars::LeftBottom;
        const std::uint8_t bit = atStart ? 2 : 1;
        if (a.Strip) {
            SpacingToCount(across, itsTop, a.Width, 0, rules.SpacingRoundsHalfEven);
            SpacingToCount(across, itsBottom, a.Width, 0, rules.SpacingRoundsHalfEven);
            SpacingToCount(across, Bars::Montage, a.Width, 1, rules.SpacingRoundsHalfEven);
            SpacingToCount(across, Bars::Straight, a.Width, 1, rules.SpacingRoundsHalfEven);
        }
        const bool levels = std::fabs(in.StartLevel - a.StartLevel) <= in.Tolerance;
        const bool cantilever = in.CantileversOut && a.EndCondition > 2;
        if (levels && (cantilever || a.StartColumn == a.EndColumn)) {
            nearTop += Area(across, itsTop);
            nearBottom += Area(across, itsBottom);
        }
        const double ownTop = atStart ? in.StartLevel : in.EndLevel;
        const double itsLevel = atStart ? a.EndLevel : a.StartLevel;
        const bool continuous = std::fabs(ownTop - itsLevel) < 10 && (across.Get(KR::TopContinuation) & bit) == 0;
        const double acrossMontage = Area(across, Bars::Montage);
        if (in.NeighbourMontage && continuous && acrossMontage > montage) montage = acrossMontage;
        if ((across.Get(KR::BottomContinuation) & bit) != 0) through += Area(across, Bars::Straight);
        if ((across.Get(KR::TopContinuation) & bit) != 0) {
            nearTop += acrossMontage;
            if (rules.MontageAsSupportClearsThrough) montage = 0;
        }
    }
    JointBarAreas r;
    r.Top = bent + nearTop;
    r.Bottom = nearBottom;
    r.Through = through;
    r.Montage = montage;
    r.FarTop = atStart ? endTop : startTop;
    r.FarBottom = atStart ? endBottom : startBottom;
    r.TopCount = own.Get(Bars::LeftTop.Count);
    return r;
}

bool JointBeamTakesExistingBars(bool existing, std::int32_t material, bool everyMember, bool across,
                                const JointBarRules& rules) {
    if (!existing) return false;
    if (material > 0) return true;
    return everyMember && (across || rules.OwnBeamExistingByAssessment);
}

}  // namespace engineering
