#pragma once
// Foundation results as far as the start-up needs them: the two structural
// system flags.
// Tests reset the state with `StructuralSystem = StructuralSystemState{}`.

namespace virmon {

struct StructuralSystemState {
    double FlatSlabFlag = 0;          // 1.0: the slab rebar options reminder applies
    double StructuralSystemFlag = 0;  // 1.0: the seismic analysis ran in two stages
};

extern StructuralSystemState StructuralSystem;

// Sets the two flags from the project's structural system, its slabs and
// beams and whether it is a retrofit project (model::StructuralSystemFlags).
void SetStructuralSystemFlags();

}  // namespace virmon
