#pragma once
// The three damage limits of an ordinary column's demand/capacity ratio r in
// the linear assessment of an existing building: immediate occupancy,
// life safety and collapse prevention, by confinement, axial force ratio
// N/(Ac·fc) and shear stress ratio V/(Ac·fct), with straight lines between
// the tabulated ratios.

namespace virmon {

// confinement above 0: a confined column. An axial ratio of 0.70 or more
// gives 1, 1, 1.
void ColumnRatioLimits(double confinement, double axialRatio, double shearRatio, double& limitIO, double& limitLS,
                       double& limitCP);

}  // namespace virmon
