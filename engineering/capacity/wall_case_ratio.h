#pragma once
// The moment side and the ratio r of one seismic case of a shear wall in the
// member capacity ratio table, as the viewer's table and the printed one both
// work them out: the moment demand Md and the capacity it is set against by
// the ratio method, then r by the wall's height-to-length ratio Hw/Lw, the
// moment ratio for a slender wall and the shear ratio for a squat one.
// Moments in t·m, shears in t.

namespace engineering {

struct WallCaseMoments {
    double Md = 0, Capacity = 0;
};

// With the ratio method 1 (the residual capacity) Md = ME against
// Mr − u·MG; with any other method Md = u·MG + ME against Mr. MG is the
// gravity moment and ME the earthquake moment of the case's end, u the
// case's sign (−1 or +1).
WallCaseMoments WallCaseMomentDemand(double Mr, double MG, double ME, double sign, int ratioMethod);

// |Md| / capacity, 0 when the capacity is 0.
double WallMomentRatio(const WallCaseMoments& m);

// r of a case: the moment ratio when Hw/Lw is at least 2, else Ve / Vr (Vr
// the capacity the row shows), 0 when Vr is 0.
double WallCaseRatio(const WallCaseMoments& m, double aspect, double Ve, double Vr);

}  // namespace engineering
