#pragma once
// The classes of a slab whose system code is 501 or more (precast panels,
// light-gauge decks) take the project's panel pair class by class: a panel
// concrete or steel class of 0 means "the slab's", so the class the slab had
// before keeps, never class 0 (no strength).
// The design pass, the rib values and the result sheet take the same pair.

#include <cstdint>

namespace engineering {

struct SlabClassPair {
    std::int32_t Concrete = 0;
    std::int32_t Steel = 0;
};

// Replaces the classes in `pair` when the panel pair applies; tells whether it did.
inline bool ApplyPanelMaterialPair(std::int32_t systemCode, std::int32_t panelConcrete, std::int32_t panelSteel,
                                   SlabClassPair& pair) {
    if (systemCode < 501) return false;
    if (panelConcrete > 0) pair.Concrete = panelConcrete;
    if (panelSteel > 0) pair.Steel = panelSteel;
    return true;
}

}  // namespace engineering
