/*
 * Defines the shared section design state and the per-thread pointer, null until a thread sets it,
 * and reads slab values from the project's floor table.
 */
#include "engineering/design/section_design_state.h"

#include "model/project/project_model.h"

namespace engineering {

SectionDesignState SectionDesign;
thread_local SectionDesignState* SectionDesignOfThread = nullptr;

SlabSectionValues SlabValuesOf(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    if (!Floors::InRange(slab)) return {};
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    return {e.V5, e.V7, e.V8};
}

}  // namespace engineering
