#pragma once
// The per-storey work table the risk assessment chapter and the masonry
// report share within one print job. Components 0..8 of storeys 0..99:
//   0  the storey's risky mark (1 for a storey found risky)
//   1, 2  the reinforced-concrete storey shears in X and Y
//   3, 4  the masonry storey shears in X and Y
//   5, 6  the reinforced-concrete storey ratios in X and Y
//   7, 8  the masonry storey ratios in X and Y
// The risk chapter clears and fills it; the masonry report adds its ratios and
// marks and the mixed-building table reads both. A job that did not run the
// risk chapter reads zeros: every print job starts with the table cleared.

#include "platform/rt/table.h"

namespace risk {

struct StoreyForceTable {
    static constexpr int ComponentCount = 9;
    static constexpr int StoreyLimit = 99;

    rt::Table<rt::Table<float, 0, StoreyLimit>, 0, ComponentCount - 1> Component;

    float& operator()(int component, int storey) { return Component[component][storey]; }
    float operator()(int component, int storey) const { return Component[component][storey]; }
    void Clear() {
        for (auto& c : Component) c.Erase();
    }
};

extern StoreyForceTable StoreyForceSums;

}  // namespace risk
