#pragma once
// The material values a member's design reads that the designs of a walk
// write: the classes and factors made current and the steel class strengths
// (SetElementMaterial and SteelStrength write nothing else). A design made
// ahead of the walk on a copy of the state is the walk's own where the walk's
// key at its turn is the key the copy had; the walk then takes the key the
// copy was left with.

#include <cstdint>
#include <cstring>

#include "common/helpers/materials_state.h"

namespace virmon {

struct MaterialKey {
    std::int32_t concrete = 0, steel = 0, stirrup = 0;
    float concreteFactor = 0, steelFactor = 0;
    float steelStrength[11] = {};
};
static_assert(sizeof(MaterialKey) == 16 * 4, "the key is its values, without padding");

inline MaterialKey KeyOf(const common::MaterialState& m) {
    MaterialKey k;
    k.concrete = m.CurrentConcreteClass;
    k.steel = m.CurrentSteelClass;
    k.stirrup = m.CurrentStirrupClass;
    k.concreteFactor = m.CurrentConcreteFactor;
    k.steelFactor = m.CurrentSteelFactor;
    for (int c = 0; c <= 10; ++c) k.steelStrength[c] = m.SteelClassStrength[c];
    return k;
}

inline bool Same(const MaterialKey& a, const MaterialKey& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline void Leave(common::MaterialState& m, const MaterialKey& k) {
    m.CurrentConcreteClass = k.concrete;
    m.CurrentSteelClass = k.steel;
    m.CurrentStirrupClass = k.stirrup;
    m.CurrentConcreteFactor = k.concreteFactor;
    m.CurrentSteelFactor = k.steelFactor;
    for (int c = 0; c <= 10; ++c) m.SteelClassStrength[c] = k.steelStrength[c];
}

}  // namespace virmon
