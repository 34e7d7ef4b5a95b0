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

// An end column of the wall in one direction: its plan coordinate less the
// wall's and its axial force; an absent end column is {0, 0}.
struct WallEndCouple {
    double offset = 0, axial = 0;
};

// The governing earthquake moment ME of a direction grown by the magnitude
// of the sum of both end columns' couples, offset · axial · the direction's
// seismic factor.
double WallMomentWithCouples(double ME, const WallEndCouple (&ends)[2], double factor);

// One end of the wall in a case: its gravity moment MG and its earthquake
// moment ME (without the end columns' couples).
struct WallCaseEnd {
    double MG = 0, ME = 0;
};

// The shear class of a case: 1 when its zone is below 2 (MH, or 0 for a
// wall the viewer cannot judge), else 2; when both ends' capacities are
// above 0, 1 when both ends' moment ratios are within the first limit and 2
// otherwise. Each end's demand and capacity are the
// case's own by the ratio method (WallCaseMomentDemand), so the gravity
// moment counts on one side only.
int WallCaseEndClass(int zone, double Mr, double sign, int ratioMethod, const WallCaseEnd (&ends)[2], double limitIO);

}  // namespace engineering
