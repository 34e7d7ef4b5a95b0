/*
 * Holds the take-off's shared tables and their reset.
 */
#include "virmon/quantity/quantity_tables.h"

namespace virmon {

QuantityState Quantities;

void ClearQuantityTables() {
    // Saved first, as the whole-state reset would zero it.
    const std::int32_t view = Quantities.QuantityViewFlag;
    Quantities = QuantityState{};
    Quantities.QuantityViewFlag = view;
}

}  // namespace virmon
