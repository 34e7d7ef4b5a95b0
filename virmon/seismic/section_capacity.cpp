/*
 * Computes the moment capacity of a rectangular section from the material classes in work, by the
 * ultimate or the working-stress method. Strengths are gathered into a RectCapacityStrengths,
 * whose design values are filled on the first ultimate calculation and reused after that. Each
 * calculation also records the strengths it used in the shared SectionCapacity.
 */
#include "virmon/seismic/section_capacity.h"

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/capacity/rect_moment_capacity.h"

namespace virmon {

SectionCapacityState SectionCapacity;

RectCapacityStrengths RectCapacityStrengthsInWork(int32_t characteristic) {
    const common::MaterialState& m = common::Materials;
    RectCapacityStrengths s;
    s.Fc = common::ConcreteStrength(m.CurrentConcreteClass);
    s.Fy = common::SteelStrength(m.CurrentSteelClass);
    s.Ultimate = m.DesignMethod == 1;
    s.Characteristic = characteristic;
    return s;
}

// Passing the same strengths again skips the material factors, so a change of material needs a
// fresh set. Below a height of 4, or with the working method, MemberFyd and MemberFcd keep the
// values of an earlier call.
double RectMomentCapacityWith(RectCapacityStrengths& strengths, double width, double height, double steelArea) {
    SectionCapacityState& s = SectionCapacity;
    s.MemberConcreteStrength = strengths.Fc;
    s.MemberSteelStrength = strengths.Fy;
    const engineering::RectSection section{width, height, steelArea};
    if (height < 4) return 0;
    if (!strengths.Ultimate) return engineering::RectMomentCapacityWorking(section, strengths.Fy);
    if (!strengths.DesignRead) {
        const float fc = strengths.Fc, fy = strengths.Fy;
        if (strengths.Characteristic == 0) {
            const common::MaterialState& m = common::Materials;
            // A factor of 0 means no reduction, which also avoids dividing by zero. With fy = 420
            // and a factor of 1.2, Fyd is 350.
            strengths.Fyd = m.CurrentSteelFactor != 0 ? fy / m.CurrentSteelFactor : fy;
            // Noted before the factor is read: a failing read leaves it so.
            s.MemberFyd = strengths.Fyd;
            const float factor = common::MaterialFactor(1);
            strengths.Fcd = factor != 0 ? fc / factor : fc;
        } else {
            // A nonzero Characteristic uses the strengths unreduced.
            strengths.Fyd = fy;
            strengths.Fcd = fc;
        }
        strengths.DesignRead = true;
    }
    s.MemberFyd = strengths.Fyd;
    s.MemberFcd = strengths.Fcd;
    return engineering::RectMomentCapacityUltimate(section, s.MemberFcd, s.MemberFyd);
}

void RectMomentCapacity(double width, double height, double steelArea, double& capacity, int32_t characteristic) {
    RectCapacityStrengths strengths = RectCapacityStrengthsInWork(characteristic);
    capacity = RectMomentCapacityWith(strengths, width, height, steelArea);
}

}  // namespace virmon
