/*
 * Collects the soil results of one end node into an EndSoilValues. The global inputs fill a
 * settings object, which first drives the row lookup and then the update of the running maximum,
 * so both work under the same rules.
 */
#include "dralip/chapters/combined/footing_soil.h"

#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "engineering/foundation/joint_soil_stress.h"

namespace dralip::combined {

void EvaluateEndSoil(const model::SoilJointIndex& soil, std::int32_t node, int direction, double lever, EndSoilValues& s) {
    const PanelFoundationInputs& in = Inputs;
    engineering::JointSoilSettings settings;
    settings.SubgradeModulus = in.BeddingCoefficient;
    settings.CombinationTable = in.SoilDesignStressMode != 0;
    settings.Combinations = in.Combinations;
    settings.SeismicIncrease = in.SeismicIncreaseRatio;
    settings.WindIncrease = in.WindIncreaseRatio;
    settings.TimeHistoryCases = in.SeismicAnalysisMethod == 2;
    const engineering::JointSoilRows r =
        engineering::JointSoilStressRows(soil, node, direction, lever, settings, engineering::PrintedSoilRules);
    // Must come before the assignment below, which replaces the whole struct: the old maximum is
    // read here and the result goes back in as the last member.
    const double largest = engineering::RaiseJointSoilStress(r, settings, engineering::PrintedSoilRules, s.MaxSoilPressure);
    // Filled by position, so the order must match the struct's declaration.
    s = EndSoilValues{r.G, r.mG, r.Q, r.mQ, r.S, r.mS, r.E, r.mE, r.W, r.mW, largest};
    // Under the combination table the picture shows each load's axis value
    // with its edge part added.
    if (settings.CombinationTable) s.vG += s.wG, s.vP += s.wP, s.vS += s.wS, s.vD += s.wD, s.vW += s.wW;
}

}  // namespace dralip::combined
