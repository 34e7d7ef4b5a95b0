#pragma once
// The building's foundation figures that the soil-stress plan, the
// foundations check and the building commentary compare with the soil: the
// foundation area in plan, the load on the foundations, the mean soil stress,
// the weight of the sliding check and the passive earth resistance against
// movement in X and in Y. Reads the foundation, column, member and storey
// tables and the members' records; draws nothing and writes no file.

#include <cstdint>
#include <vector>

#include "engineering/foundation/passive_resistance.h"
#include "model/results/records.h"

namespace virmon {

// The foundation area of the last totals (m²), read by others afterwards.
extern float TotalFoundationArea;

// The six results, in this order: MeanStress (TotalLoad / TotalArea, left
// as the caller had it when there is no area), TotalLoad, TotalArea (reset to
// 0 first), SlidingWeight, PassiveX, PassiveY.
void FoundationTotals(float& meanStress, float& totalLoad, float& totalArea, float& slidingWeight, float& passiveX,
                      float& passiveY);

// The live-load decrease of bearing pressure of member record `r` for load
// case `loadCase` (1..22): 1 unless bit value 2 of `bearingFlags` is set.
float SoilLiveLoadFactor(const model::VerticalMemberRecord& r, int loadCase, std::int32_t bearingFlags);

// The passive resistance of one soil layer as a force: the passive pressure
// K·γ·z at the layer's mean depth z below the ground (m) times its height
// and face width.
// The viewer's way of forming the passive resistance: each layer a force
// from the passive pressure at its mean depth, soil unit weight
// `soilUnitWeight`; whole for a masonry building or a retrofit project.
engineering::PassiveRules ViewerPassiveRules(double soilUnitWeight);

double PassiveLayerForce(double k, double soilUnitWeight, double depth, double height, double width);

}  // namespace virmon
