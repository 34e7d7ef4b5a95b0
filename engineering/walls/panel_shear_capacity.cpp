/*
 * Forms the concrete and bar shares, their sum Vr and the section limit Vmax, all in t. Vr is not
 * capped at Vmax, so a caller must compare the shear with both.
 */
#include "engineering/walls/panel_shear_capacity.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/convert.h"

namespace engineering {

PanelShearCapacity PanelShearCapacityOf(const PanelShearInputs& in) {
    PanelShearCapacity c;
    // One bar's area; two faces over the length, to whole centimetres.
    const double barArea = in.BarDiameter * in.BarDiameter * 0.00785;
    const double faces = rt::RoundEven(2 * in.Length);
    // Dividing by the spacing gives the bar count: 300 cm at 20 cm is 600 / 20 = 30. Zero spacing
    // means no bar share.
    c.Vs = in.Spacing != 0 ? barArea * faces / in.Spacing * in.Fyd / 1000 : 0;
    const double A = in.Area;
    if (in.Aci) {
        // 0.5376 = 0.17·√10 (kgf/cm²).
        c.Vc = A != 0 ? 0.5376 * in.Ft * A / 1000 * (1 + in.GravityAxial / A / 0.14) : 0;
        c.Vr = in.Phi * (c.Vc + c.Vs);
        c.Vmax = 2.2 * in.Ft * A / 1000;
    } else {
        c.Vc = 0.65 * in.Ft * A / 1000;
        c.Vr = c.Vc + c.Vs;
        // 10.197 kgf/cm² per MPa.
        c.Vmax = in.SqrtLimit ? 0.85 * 10.197 * std::sqrt(std::max(in.Fck, 0.0) / 10) * A / 1000 : 0.22 * in.Fcd * A / 1000;
    }
    return c;
}

}  // namespace engineering
