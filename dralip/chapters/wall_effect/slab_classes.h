#pragma once
// The slabs' own concrete and steel classes, as the slab chapters and the
// viewer's slab checks take them: the project's slab classes, the frame's
// when the project gives none.

#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"

namespace dralip::wall_effect {

inline std::int32_t SlabConcreteClass() {
    const std::int32_t c = model::Model.FloorConcreteClass;
    return c > 0 ? c : common::Materials.BeamColumnConcreteClass;
}

inline std::int32_t SlabSteelClass() {
    const std::int32_t c = model::Model.FloorSteelClass;
    return c > 0 ? c : common::Materials.BeamColumnSteelClass;
}

}  // namespace dralip::wall_effect
