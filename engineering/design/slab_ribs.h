#pragma once
// Whether a slab's bars lie in ribs: a slab with a rib width and a rib
// spacing whose system takes its bars per rib. The viewer and the printed
// chapters ask the same question of a slab's table entry.
//
// The slab's system code and rib code carry a family in their hundreds: the
// rib code 1 one-way ribbed, 2 aerated concrete, 3 two-way ribbed, 4 and up
// other systems; the system code the entry of the slab-system libraries (1
// and 2 the ribbed formers, 3 the precast panels, 4 and 5 the voided slabs,
// 6 and up the catalogues found in the program folder after those).

#include <cstdint>

namespace engineering {

struct SlabRibValues {
    std::int32_t Kind = 0;        // 0 cast in place, 2 system slab, others no ribs
    std::int32_t RibWidth = 0;    // cm
    std::int32_t RibSpacing = 0;  // cm
    std::int32_t SystemCode = 0;  // hundreds: the system family
    std::int32_t RibCode = 0;     // hundreds: the rib family
};

struct SlabRibRules {
    // A system slab of a family above 5 with a rib code counts as ribbed,
    // like the voided families 4 and 5 (the viewer); else only 4 and 5 do
    // (the printed chapters).
    bool LaterFamiliesAsVoided = true;
};

inline constexpr SlabRibRules ViewerSlabRibRules{};
inline constexpr SlabRibRules PrintedSlabRibRules{false};

// Int is the floor: a negative code falls in a family below 0.
inline std::int32_t SlabCodeFamily(std::int32_t code) { return code >= 0 ? code / 100 : -((-code + 99) / 100); }

inline bool SlabHasRibs(const SlabRibValues& v, const SlabRibRules& rules) {
    if (v.RibWidth == 0 || v.RibSpacing == 0) return false;
    const std::int32_t system = SlabCodeFamily(v.SystemCode), rib = SlabCodeFamily(v.RibCode);
    switch (v.Kind) {
        case 0: return system > 0 || rib > 0;
        case 2: {
            const bool voided = system == 4 || system == 5 || (rules.LaterFamiliesAsVoided && system > 5);
            return system == 1 || system == 2 || (voided && rib > 0);
        }
        default: return false;
    }
}

}  // namespace engineering
