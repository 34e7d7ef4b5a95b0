#pragma once
// Foundation results as far as the start-up needs them: the two structural
// system flags. Until the foundation results are built both flags stay 0.
// Tests reset the state with `StructuralSystem = StructuralSystemState{}`.

namespace virmon {

struct StructuralSystemState {
    double FlatSlabFlag = 0;          // 1.0: the slab rebar options reminder applies
    double StructuralSystemFlag = 0;  // 1.0 when the structural-system share is above 0.25
};

extern StructuralSystemState StructuralSystem;

// Sets the two flags from the structural system type, the member counts and
// a project option.
void SetStructuralSystemFlags();

}  // namespace virmon
