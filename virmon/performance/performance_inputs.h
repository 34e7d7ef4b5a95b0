#pragma once
// The project values the section analyses, the damage zones and the column
// capacity readers of the performance checks read, in one place: loaded by
// LoadPerformanceInputs from the options, the project text, the material
// table and the seismic results after the start-up has read them, and read
// again wherever those are read again.
// Tests reset the state with `PerformanceInputs = PerformanceInputState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct PerformanceInputState {
    float BeamCover = 0;    // cm, face to bar centres (options 10.1)
    float ColumnCover = 0;  // cm (options 12.1)
    // 1 when the stirrup hooks close at 90 degrees: the transverse bars of the
    // confinement count at 30 %.
    std::int32_t StirrupHooks90 = 0;
    // kg/cm², per material set 0..10 (a set without its own takes set 0's).
    rt::Table<float, 0, 10> ConcreteModulusBySet;
    // A user reinforcement in place of steel class 5 when both are above 0.
    float UserSteelStrength = 0;
    float UserSteelModulus = 0;
    // 1 under TBDY2018, IBC2015 and ASCE7 (seismic code index 6, 8, 9).
    std::int32_t SeismicCodeGroupFlag = 0;
    // 1 when the project is set up for the nonlinear plastic-hinge checks.
    std::int32_t PlasticHingeMode = 0;
    float BehaviourFactorX = 1;
    std::int32_t RetrofitProject = 0;  // the existing-building assessment
    std::int32_t RiskyBuildingRules = 0;
    float LiveLoadFactor = 1;
    // 1 or more: the steel strain demand of steel below 3200 kg/cm² is
    // raised by half in the nonlinear member checks.
    double PlainBarOption = 0;
    // Columns of the project: added to a ".COL" record number it reaches the
    // column's record of the second (nonlinear) set.
    std::int32_t ColumnSetOffset = 0;
    // The ratios that choose which earthquake combinations count for each
    // column axis (1 each unless the pushover history sets them).
    double SeismicDirectionX = 1;
    double SeismicDirectionY = 1;
};

extern PerformanceInputState PerformanceInputs;

// Fills PerformanceInputs from model::Options, model::Model,
// model::Ductility and the named settings.
void LoadPerformanceInputs();

}  // namespace virmon
