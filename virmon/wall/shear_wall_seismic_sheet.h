#pragma once
// The "SHEAR WALL SEISMIC MOMENT AND CAPACITY" sheet: the moment capacity
// and demand of a wall stack along its height, the governing storey, the
// basement rule and the lines of the design shear, drawn on the current
// result picture beside the wall's seismic design.

#include <array>
#include <cstdint>

#include "model/results/records.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon {

// What the wall's seismic design hands the sheet.
struct ShearWallSheetInput {
    const std::array<std::array<double, 11>, WallStoreyRows + 1>* Storeys = nullptr;
    std::int32_t Lowest = 0, Highest = 0;
    bool GovernX = true;
    std::int32_t Governing = 0;  // storey J
    std::int32_t OwnStorey = 0;
    std::int32_t WallRecord = 0;
    const model::VerticalMemberRecord* Wall = nullptr;  // the panel's own wall record
    std::int32_t CaseX = 9, CaseY = 11;
    double FactorX = 1, FactorY = 1, Orthogonal = 0;  // fX, fY, k
    double DesignShear = 0;                            // Ved (t)
};

// Draws the sheet. The basement rule may set momentRatio and shearFactor to
// 1. Returns Vd (t), 0 when the design-shear lines are off.
double DrawShearWallSeismicSheet(const ShearWallSheetInput& in, double& momentRatio, double& shearFactor);

}  // namespace virmon
