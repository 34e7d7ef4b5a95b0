#pragma once
// The slab values of the project model that the slab chapters read, by the
// names they have in the report.

#include <cstdint>

#include "model/project/project_model.h"

namespace dralip::slab_beam {

inline const model::FloorEntry& Slab(std::int32_t s) { return model::Model.FloorTable[s]; }
inline float SlabThickness(std::int32_t s) { return Slab(s).V2; }      // cm
inline float SlabDeadLoad(std::int32_t s) { return Slab(s).V3; }       // t/m²
inline float SlabLiveLoad(std::int32_t s) { return Slab(s).V4; }       // t/m²
// 0 two-way, 1 one-way along X, 2 along Y, 3 dome, 4 cone, 5 and 6 vaults.
inline std::int16_t SlabDirection(std::int32_t s) { return Slab(s).V5; }
inline std::int16_t SlabLevel(std::int32_t s) { return Slab(s).V6; }   // cm
inline std::int16_t SlabRibWidth(std::int32_t s) { return Slab(s).V7; }
inline std::int16_t SlabRibSpacing(std::int32_t s) { return Slab(s).V8; }
inline std::int16_t SlabLeftAxis(std::int32_t s) { return Slab(s).V9; }
inline std::int16_t SlabRightAxis(std::int32_t s) { return Slab(s).V10; }
inline std::int16_t SlabTopAxis(std::int32_t s) { return Slab(s).V11; }
inline std::int16_t SlabBottomAxis(std::int32_t s) { return Slab(s).V12; }
// 100 x rib type + topping thickness in cm.
inline std::int16_t SlabRibTypeCode(std::int32_t s) { return Slab(s).V13; }
inline std::uint8_t SlabMaterial(std::int32_t s) { return Slab(s).V24; }
// 1 stair, 2 a slab of a catalogue system, 4 left out of the analysis and design tables.
inline std::uint8_t SlabKindCode(std::int32_t s) { return Slab(s).V25; }
// 100 x catalogue system + entry.
inline std::int32_t SlabSystemCode(std::int32_t s) { return Slab(s).V30; }

}  // namespace dralip::slab_beam
