/*
 * Computes the shear capacity of two beam ends that differ just in depth, and returns the stirrup
 * values used, after missing ones are filled in, beside the results.
 */
#include "engineering/capacity/beam_schedule_shear.h"

#include <algorithm>
#include <cmath>

namespace engineering {

void TakeMissingStirrups(double& diameterMm, double& spacingCm) {
    if (diameterMm == 0 || spacingCm == 0) {
        // A given value is dropped too: 10 mm with spacing 0 becomes 8 mm at 25 cm.
        diameterMm = 8;
        spacingCm = 25;
    }
}

BeamScheduleShear BeamScheduleShearCapacity(const BeamScheduleShearInput& in) {
    BeamScheduleShear out;
    double dia = in.StirrupDiameter, s1 = in.Spacing;
    TakeMissingStirrups(dia, s1);
    out.StirrupDiameter = dia;
    out.Spacing = s1;
    const double s = in.Spacing2 > 0 && in.Spacing2 < s1 ? in.Spacing2 : s1;
    // Clamping keeps a negative strength from turning the root into NaN.
    const double fctk = 1.106 * std::sqrt(std::max(in.fc, 0.0));
    const double Asw = 0.0157 * dia * dia;
    const auto end = [&](double depth) {
        const double d = depth - in.Cover;
        const double Vc = in.ConcreteShare * 0.65 * fctk * in.Width * d / 1000;
        const double Vw = d * Asw * in.fy / s / 1000;
        return (Vc + Vw) * in.Knowledge;
    };
    out.Vr1 = end(in.Depth1);
    out.Vr2 = end(in.Depth2);
    return out;
}

}  // namespace engineering
