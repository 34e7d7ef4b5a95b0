/*
 * Passes on the masonry class that member preparation left in BuildingClass.
 */
#include "virmon/fea/masonry_building.h"

#include "model/passes/member_preparation.h"

namespace virmon {

std::int32_t FeaMasonryBuildingFlags() { return model::BuildingClass.MasonryClass; }

}  // namespace virmon
