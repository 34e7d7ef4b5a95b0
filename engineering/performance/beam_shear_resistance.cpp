/*
 * Works both end resistances and the limit in one pass; the stirrup share uses the first beam's
 * depth, so the two ends differ only in their concrete share.
 */
#include "engineering/performance/beam_shear_resistance.h"

#include <algorithm>
#include <cmath>

namespace engineering {

BeamShearResistance BeamShearResistanceOf(const BeamShearResistanceInput& in) {
    // A negative strength counts as 0, so the root stays a number.
    const double fct = 1.106 * std::sqrt(std::max(in.fc, 0.0));
    const double di = in.DepthI - in.Cover, dj = in.DepthJ - in.Cover;
    const double VcI = 0.65 * fct * in.WidthI * di / 1000;
    const double VcJ = 0.65 * fct * in.WidthJ * dj / 1000;
    // With Spacing 20, a DenseSpacing of 10 gives s = 10, while 0 or 25 leaves 20.
    const double s = in.DenseSpacing > 0 && in.DenseSpacing < in.Spacing ? in.DenseSpacing : in.Spacing;
    const double Asw = 2.0 * in.Sets * 0.00785 * in.StirrupDiameter * in.StirrupDiameter;
    const double Vw = s > 0 ? di * in.BarFactor * Asw * in.fyw / s / 1000 : 0;
    BeamShearResistance r;
    r.VrI = (Vw + VcI) * in.Knowledge;
    r.VrJ = (Vw + VcJ) * in.Knowledge;
    r.Vlim = 8.66745 * std::sqrt(std::max(in.fc, 0.0) / 10) * in.WidthI * di / 1000;
    return r;
}

}  // namespace engineering
