#pragma once
// The global tables of the vector helpers.
//
// PolyQuadTable: entries 0..5000 of 15 floats. Entries 1..PolyQuadCount hold
// in floats 4..15 (elements [3]..[14]) the x, y, z of four corner points;
// the first three floats of entry 0 are the offset added to every corner.
// AddPolyQuad appends; the user of the table sets PolyQuadCount to 0 before
// it collects a new set of faces.
// LightPoint: set by the 3D view set-up to (300 cos a, 600, 300 sin a) for
// its light angle a; FaceLightFactor measures face normals against it.
// Tests reset the state with `Vectors = VectorState{}`.

#include <array>
#include <cstdint>

#include "common/helpers/vec_types.h"
#include "platform/rt/table.h"

namespace common {

struct VectorState {
    rt::Table<std::array<float, 15>, 0, 5000> PolyQuadTable;
    std::int32_t PolyQuadCount = 0;
    Vec3 LightPoint;
};

extern VectorState Vectors;

}  // namespace common
