#pragma once
// The shear capacity and the shear demand of an existing column or wall
// panel as the retrofit shear check works them out.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::retrofit {

struct MemberShearMaterials {
    float Fcd = 0;            // kgf/cm²
    double Fctd = 0, Fydw = 0;
    double ClassStrength = 0; // the concrete class's own strength
};
// The member's materials (its material set selected).
MemberShearMaterials ShearMaterials(std::int32_t materialSet);

struct MemberShear {
    double Vr1 = 0, Vr2 = 0, Vr = 0;  // t
};
// Vr1 = Ac (c fctd + rsw fydw), Vr2 = 0.85 √fck Ac under the new seismic
// rules, else 0.22 Ac fcd; Vr the smaller.
MemberShear ShearCapacity(const MemberShearMaterials& materials, double ac, double rsw, double c, bool newRules);
// The tie spacing (cm) of a column's existing ties: the spacing at 165 where
// it is above 0 and closer than the one at 163, else the one at 163; 25
// when that is 0.
double ExistingTieSpacing(const model::VerticalRebarRecord& ties);
// The larger of 1.4 |G| + 1.6 |Q| and |G| + |Q| + the larger earthquake
// case of `firstQuake` and the next (t).
double ShearDemand(const model::VerticalMemberRecord& member, const rt::LoadCaseField& shear, int firstQuake);

}  // namespace dralip::retrofit
