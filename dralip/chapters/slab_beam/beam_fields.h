#pragma once
// The line member values of the project model that the beam chapters read,
// by the names they have in the report.

#include <cstdint>

#include "model/project/project_model.h"

namespace dralip::slab_beam {

inline const model::BeamEntry& Beam(std::int32_t b) { return model::Model.BeamTable[b]; }
inline std::int16_t BeamLineLoad(std::int32_t b) { return Beam(b).V4; }          // 0.01 t/m
inline std::int16_t BeamHaunchHeight(std::int32_t b) { return Beam(b).V9; }      // cm; tie beam depth of a masonry wall
// Haunch length (cm) or end condition: -1 pinned, -2 cracked section,
// -1000 and below a moment reduced by -value - 1000 percent.
inline std::int16_t BeamStartHaunch(std::int32_t b) { return Beam(b).V10; }
inline std::int16_t BeamEndHaunch(std::int32_t b) { return Beam(b).V11; }
inline std::int16_t BeamRise(std::int32_t b) { return Beam(b).V16; }             // mm
inline bool BeamIsPanel(std::int32_t b) { return Beam(b).V15 != 0; }
// A masonry wall's face layers: 100 x Bc1 + Bc2, cm (negative: the faces
// exchanged). The same field is a frame beam's flags word.
inline std::int32_t BeamCoatingCode(std::int32_t b) { return Beam(b).V25; }
// The kind of a material row (6 masonry) and its family (5 timber).
inline double MaterialKind(int m) { return m >= 0 && m <= 10 ? model::Model.MaterialTable[m].SteelClass : 0; }
inline std::int32_t MaterialFamily(int m) { return m >= 0 && m <= 10 ? model::Model.MaterialTable[m].V5 : 0; }

}  // namespace dralip::slab_beam
