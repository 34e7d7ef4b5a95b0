#pragma once
// Material classes: the class strength tables, the classes and factors in
// force for the member in work, and the project and option values the
// material helpers read.
//
// Kept here (the one copy):
//  - ConcreteClassStrength (kg/cm2, 0..20): entries 1..5 from the options
//    file; entry m + 5 (m = 1..10) the concrete strength value of material m,
//    stored by the model completion.
//  - SteelClassStrength (kg/cm2, 0..10): entries 1..5 from the options file;
//    SetElementMaterial, SetElementMaterial2 and SteelStrength change some
//    entries for the rest of the run (classes 6..8 and 10 take the strength
//    of the material made current, 9 that of the default steel class).
//  - the current classes and the material factors in force: set by
//    SetElementMaterial / SetElementMaterial2 (the options reader sets the
//    factors first; the model completion copies the foundation classes in).
// Filled by the start-up after the options are read and the model is
// complete (copies of values kept elsewhere; refill after a new read):
//  - MaterialTable and the project's default classes (project model);
//  - ConcreteMaterialFactor, SteelMaterialFactor, DesignCodeIndex,
//    MemberBehaviourMode, SeismicCodeIndex (options file);
//  - DesignMethod, BehaviourFactorX, BehaviourFactorY (project model);
//  - PhiFactors (code table).
// Tests reset the state with `Materials = MaterialState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace common {

struct MaterialEntry {
    float MaterialConcreteStrength = 0;  // kg/cm2
    float SteelClass = 0;                // steel class number
    float ElasticModulus = 0;
    float V4 = 0;
    std::int32_t V5 = 0;                 // 4: the material takes steel class 9
    float StirrupClass = 0;              // 0: the same as SteelClass
};

struct MaterialState {
    rt::Table<float, 0, 20> ConcreteClassStrength;
    rt::Table<float, 0, 10> SteelClassStrength;
    std::int32_t CurrentConcreteClass = 0;
    std::int32_t CurrentSteelClass = 0;
    std::int32_t CurrentStirrupClass = 0;
    std::int32_t CurrentFoundationConcreteClass = 0;
    std::int32_t CurrentFoundationSteelClass = 0;
    std::int32_t CurrentFoundationStirrupClass = 0;
    float CurrentConcreteFactor = 1;
    float CurrentSteelFactor = 1;

    rt::Table<MaterialEntry, 0, 10> MaterialTable;
    std::int32_t BeamColumnConcreteClass = 0;
    std::int32_t BeamColumnSteelClass = 0;
    std::int32_t BeamColumnStirrupClass = 0;
    std::int32_t FoundationConcreteClass = 0;
    std::int32_t FoundationSteelClass = 0;
    std::int32_t FoundationStirrupClass = 0;
    float ConcreteMaterialFactor = 1;
    float SteelMaterialFactor = 1;
    // 1 (not 0): ultimate strength design; 0: working stress design.
    std::int16_t DesignMethod = 1;
    // Reinforced-concrete code; 3 = ACI 318.
    std::int32_t DesignCodeIndex = 0;
    // Seismic code; 6 = TBDY2018.
    std::int32_t SeismicCodeIndex = 0;
    rt::Table<float, 0, 10> PhiFactors;
    float BehaviourFactorX = 1;
    float BehaviourFactorY = 1;
    // 0: every member uses the project's behaviour factors.
    float MemberBehaviourMode = 0;
};

extern MaterialState Materials;

// The material state the material helpers and the design steps read and
// write on this thread: Materials, or the copy of a thread that designs
// members ahead of the design walk (set there for the time of its work; the
// walk compares and takes what it leaves).
extern thread_local MaterialState* MaterialsOfThread;
inline MaterialState& MaterialsInWork() { return MaterialsOfThread ? *MaterialsOfThread : Materials; }

}  // namespace common
