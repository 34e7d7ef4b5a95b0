#pragma once
// The performance targets block of the 2018 seismic code: the building's
// design, height and importance classes, the values later chapters read
// (building height, base-shear height factor, the system tables) and the
// target lines the seismic report prints.

#include <string>

#include "platform/rt/table.h"

namespace dralip::seismic {

struct PerformanceTargetState {
    float BuildingHeight = 0;           // HN, m
    float BaseShearHeightFactor = 1;
    rt::Table<int, 1, 12> MinimumHeightClassBySystem;
    rt::Table<float, 1, 12> BehaviourFactorBySystem;
    rt::Table<std::string, 0, 30> TargetLines;
    int TargetLineCount = 0;            // index of the last line: 0, 3, 6 or 9
};

extern PerformanceTargetState PerformanceTargets;

// block below 1: the whole building; else the storey rows of that block.
void PerformanceTargetsReport(int& designClass, int& heightClass, int& importanceClass, int block);

// The lower bound (m) of a height class's range for the project's DD-2 Sds.
float HeightClassLimit(int heightClass);

}  // namespace dralip::seismic
