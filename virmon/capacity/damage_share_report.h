#pragma once
// The first tables of the building performance part of the capacity ratio
// run: per storey row and seismic case the shares of the beam chains in each
// damage zone, of the storey's column shear carried by the columns of each
// zone, and of the shear of the columns whose end sections pass the damage
// limit; with the largest shares and the storey of the smallest shear
// capacity ratio, which the performance decision reads (CapacityRatios).

namespace virmon {

class ReportLines;

void ReportDamageShares(ReportLines& out);

// The storey row with the smallest storey capacity over its load shear:
// BuildingCapacityRatio and its text, 0 when a direction has none below 100.
void FindBuildingCapacityRatio();

}  // namespace virmon
