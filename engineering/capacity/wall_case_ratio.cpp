/*
 * Sets a shear wall's demand against its capacity for a seismic case, with WallCaseMomentDemand
 * forming the pair that the ratio and class functions work from.
 */
#include "engineering/capacity/wall_case_ratio.h"

#include <cmath>

namespace engineering {

WallCaseMoments WallCaseMomentDemand(double Mr, double MG, double ME, double sign, int ratioMethod) {
    // For Mr 100, MG 20, ME 60 and sign +1 this gives 60 / 80 = 0.75, the other method 80 / 100 =
    // 0.8.
    if (ratioMethod == 1) return {ME, Mr - sign * MG};
    return {sign * MG + ME, Mr};
}

double WallMomentRatio(const WallCaseMoments& m) { return m.Capacity != 0 ? std::fabs(m.Md) / m.Capacity : 0.0; }

double WallCaseRatio(const WallCaseMoments& m, double aspect, double Ve, double Vr) {
    if (aspect >= 2) return WallMomentRatio(m);
    return Vr != 0 ? Ve / Vr : 0.0;
}

double WallMomentWithCouples(double ME, const WallEndCouple (&ends)[2], double factor) {
    double couple = 0;
    // Products keep their signs, so opposing couples cancel before the magnitude is taken.
    for (const WallEndCouple& e : ends) couple += e.offset * e.axial * factor;
    return ME + std::fabs(couple);
}

int WallCaseEndClass(int zone, double Mr, double sign, int ratioMethod, const WallCaseEnd (&ends)[2], double limitIO) {
    WallCaseMoments m[2];
    for (int j = 0; j < 2; ++j) m[j] = WallCaseMomentDemand(Mr, ends[j].MG, ends[j].ME, sign, ratioMethod);
    // A negative capacity would give a negative ratio that passes any positive limit, so the zone
    // decides instead.
    if (!(m[0].Capacity > 0 && m[1].Capacity > 0)) return zone < 2 ? 1 : 2;
    return WallMomentRatio(m[0]) <= limitIO && WallMomentRatio(m[1]) <= limitIO ? 1 : 2;
}

}  // namespace engineering
