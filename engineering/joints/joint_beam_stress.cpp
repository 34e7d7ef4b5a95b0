// The earthquake moment is R times the largest earthquake value; with the
// vertical share (2/3 SDS of the dead load's) it gives the moment that acts
// on both sets: the top takes the gravity moments over it, the bottom what
// is left after the dead load's, never below 0. Forces over 0.8 d, stresses
// per cm² of bars (t to kgf).

#include "engineering/joints/joint_beam_stress.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "platform/rt/convert.h"

namespace engineering {

JointBeamStress JointBeamStressOf(const JointBeamStressInput& in) {
    JointBeamStress s;
    s.Seismic = in.R * in.Seismic;
    const double both = 2.0 / 3.0 * in.SDS * std::fabs(in.Dead) + s.Seismic;
    s.TopMoment = std::fabs(in.Dead + in.Live) + both;
    s.BottomMoment = std::max(both - std::fabs(in.Dead), 0.0);
    s.LeverArm = 0.8 * in.Depth / 100;
    s.TopArea = in.TopBars != 0 ? in.TopBars : 1;
    s.BottomArea = in.BottomBars != 0 ? in.BottomBars : 1;
    if (s.LeverArm > 0) {
        s.TopForce = s.TopMoment / s.LeverArm;
        s.BottomForce = s.BottomMoment / s.LeverArm;
    }
    s.TopStress = 1000 * s.TopForce / s.TopArea;
    s.BottomStress = 1000 * s.BottomForce / s.BottomArea;
    return s;
}

double JointBeamSteelStrength(std::int32_t material, const JointBeamStressRules& rules) {
    const common::MaterialState& m = common::Materials;
    const std::int32_t entry = material >= 0 && material <= 10 ? material : 0;
    double cls = m.MaterialTable[entry].SteelClass;
    // The project's completion fills an empty class with the beams' and
    // columns' own; a table set up by hand may leave it.
    if (cls == 0) cls = m.BeamColumnSteelClass;
    const double whole = rules.SteelClassRoundsHalfEven ? rt::RoundEven(cls) : rt::Int(cls);
    return whole >= 0 && whole <= 10 ? m.SteelClassStrength[static_cast<int>(whole)] : 0;
}

}  // namespace engineering
