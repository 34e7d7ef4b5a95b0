// Crack width of a beam line's tension face under the design steel stress,
// by the crack-spacing method or by the bar-spacing method.

#include "engineering/design/beam_crack_width.h"
#include "virmon/beam/beam_deflection_model.h"

namespace virmon {

double LineCrackWidth(const BeamLineModel& m, const model::BeamRebarRecord& rec, const model::BeamRebarRecord* nb,
                      bool strip, double b) {
    engineering::BeamCrackInput in;
    engineering::CrackTensionGroups(rec, nb, m.EndCondition, in.Groups);
    in.SlabBeam = strip;
    in.Width = b;
    in.Cover = m.Opt.ConcreteCover;
    in.fyk = m.Mat.fyk;
    in.fck = m.Mat.fck;
    in.SteelFactor = m.Mat.SteelFactor;
    in.UserBars = m.Mat.SpecialSteel;
    // The span area of the record the sheet holds last: the neighbour's
    // across the held support of a cantilever run.
    in.SpanRequiredArea = (nb != nullptr ? *nb : rec).Get(model::BeamRebarRecord::AsSpan);
    in.Method = m.Opt.CrackWidthMethod;
    // The sheet's rules: a slab strip counts all three groups; no tension
    // steel gives no crack width.
    engineering::BeamCrackRules rules;
    rules.SlabBeamThirdGroup = true;
    rules.RatioWithoutSteel = 0;
    rules.SingleTensionArea = true;
    const engineering::BeamCrackResult r = engineering::BeamCrackWidth(in, rules);
    return r.Given ? r.Width : -1;
}

}  // namespace virmon
