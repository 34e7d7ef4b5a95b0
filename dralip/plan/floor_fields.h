#pragma once
// The floor slab values the printed plan helpers read, by their names, over
// the project model's "/Floors Data/" entries (kept by position) and the
// copies of the slab result records.

#include <cstdint>

#include "model/geometry/model_fields.h"

namespace dralip::floorfields {

using namespace model::sheetfields;

inline float& SlabThickness(std::int32_t s) { return model::Model.FloorTable[s].V2; }   // cm
inline float& SlabWeight(std::int32_t s) { return model::Model.FloorTable[s].V3; }      // per m2, load unit
// 0 plain or two-way, 1 one-way along X, 2 along Y, 3 dome, 4 cone, 5 vault along X, 6 along Y.
inline std::int16_t& SlabShape(std::int32_t s) { return SlabType(s); }
// 0 ordinary slab, 1 stair, 2 catalogue system slab, 3 turning stair.
inline std::uint8_t& SlabClass(std::int32_t s) { return SlabKind(s); }
// Catalogue system slab: product * 100 + size.
inline std::int32_t& SlabCatalogueCode(std::int32_t s) { return SlabFormer(s); }
// The slab system of a catalogue slab (its product times 100 and size); below 400 a ribbed system.
inline std::int32_t& SlabSystem(std::int32_t s) { return SlabFormer(s); }
// The slab across edge k (1..4: sides 4-1, 2-3, 1-2, 3-4); 0 none.
inline std::int16_t& EdgeSlab(std::int32_t s, int k) { return SideCode(s, k); }
inline std::int16_t& StartLevel(std::int32_t s) { return LevelOffsetA(s); }   // cm above the storey
inline std::int16_t& EndLevel(std::int32_t s) { return LevelOffsetB(s); }
// 0 none; 1..4 a straight run; 5..8 a turning stair; 10 + 10 x the run direction in degrees.
inline std::int16_t& StairCode(std::int32_t s) { return SlopeCode(s); }
// Flight width in cm times 10 plus the flags (1 reverse, 2 curved).
inline std::int32_t& FlightWidthFlags(std::int32_t s) { return ShapeFlags(s); }
// The beam whose direction the ribs follow (its member number), and its table index.
inline std::int32_t& LinkedMember(std::int32_t s) { return DirectionBeam(s); }
inline std::int16_t& LinkIndex(std::int32_t s) { return DirectionBeamRow(s); }
// Non-zero marks the slab on the plan (no step lines, ribs keep their outline colour).
inline std::int16_t SlabMarkFlag(std::int32_t s) { return RibMarker(s); }
// Bit 0: the turning sense of a turning stair (the reverse flag of the flight width and flags).
inline std::int32_t& TurnFlags(std::int32_t s) { return ShapeFlags(s); }

}  // namespace dralip::floorfields
