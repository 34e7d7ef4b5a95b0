#pragma once
// The three damage limits of a member end's demand/capacity ratio r in the
// linear assessment of an existing building (immediate occupancy, life
// safety, collapse prevention), straight lines between tabulated rows: a
// column's by its confinement, axial ratio N/(Ac·fc) and shear ratio
// V/(Ac·fct); a wall's by its confinement; a beam's by its confinement,
// reinforcement ratio (rho - rho')/rho_b and shear ratio Ve/(Ac·fct). Both
// programs take these.

namespace engineering {

// confinement above 0: a confined end. An axial ratio of 0.70 or more gives
// 1, 1, 1 whatever the other values.
void ColumnDemandRatioLimits(double confinement, double axialRatio, double shearRatio, double& limitIO, double& limitLS,
                             double& limitCP);

// 3, 6, 8 confined; 2, 4, 6 otherwise.
void WallDemandRatioLimits(double confinement, double& limitIO, double& limitLS, double& limitCP);

// The low row at a ratio of 0 or less, the high row at 0.5 or more (no
// upper cut-off).
void BeamDemandRatioLimits(double confinement, double steelRatio, double shearRatio, double& limitIO, double& limitLS,
                           double& limitCP);

// The damage zone of a column's or a wall's case from its ratio r, its three
// limits and the storey drift class d (1 to 4): 1 (MH) when 0 <= r <= IO
// and d <= 1, else 2 (BH) when 0 <= r <= LS and d <= 2, else 3 (IH) when
// 0 <= r <= CP and d <= 3, else 4 (GB); a negative r is beyond every limit.
int DemandRatioZone(double r, double limitIO, double limitLS, double limitCP, int driftClass);

// One end of a beam line in a seismic case: its moment capacity Mr for the
// case's sense (0.00001 at a pinned end; not the capacity left after the
// gravity moment), its ratio r and its three limits.
struct BeamRatioEnd {
    double capacity = 0, r = 0, limitIO = 0, limitLS = 0, limitCP = 0;
};

// The damage zone of a beam end: 4 (GB) when its capacity is negative, else
// 1 (MH) when r <= IO, 2 (BH) when r <= LS, 3 (IH) when r <= CP, else 4.
int BeamEndZone(const BeamRatioEnd& end);

// Which end's storey a beam case counts at when both ends pass the limit
// that decides its zone: the viewer takes the first end, the printer the
// second.
struct BeamCaseZoneRules {
    bool secondEndWins = false;
};

// The zone a beam case is counted in and the end whose storey it counts at
// (0 keeps the storey of the line's previous case, 1 the first end, 2 the
// second): 4 unless both capacities are above 0 and both r within CP; else
// 3 when either r is beyond LS; else 2 when either is beyond IO; else 1, at
// the second end when the first end's r is the larger.
struct BeamCaseZone {
    int zone = 4, end = 0;
};
BeamCaseZone BeamCaseZoneOf(const BeamRatioEnd& first, const BeamRatioEnd& second, const BeamCaseZoneRules& rules);

}  // namespace engineering
