#include "engineering/capacity/wall_case_ratio.h"

#include <cmath>

namespace engineering {

WallCaseMoments WallCaseMomentDemand(double Mr, double MG, double ME, double sign, int ratioMethod) {
    if (ratioMethod == 1) return {ME, Mr - sign * MG};
    return {sign * MG + ME, Mr};
}

double WallMomentRatio(const WallCaseMoments& m) { return m.Capacity != 0 ? std::fabs(m.Md) / m.Capacity : 0.0; }

double WallCaseRatio(const WallCaseMoments& m, double aspect, double Ve, double Vr) {
    if (aspect >= 2) return WallMomentRatio(m);
    return Vr != 0 ? Ve / Vr : 0.0;
}

}  // namespace engineering
