/*
 * Sorts bar diameters into numbered slots, tallies the bars of each slot and prints the tally in
 * rising diameter. Add and BarSlotText both rely on slot 0 meaning no slot: it is neither counted
 * nor printed.
 */
#include "engineering/risk/bar_diameter_slots.h"

#include <cmath>

#include "platform/rt/convert.h"

namespace engineering::risk {

std::int32_t BarDiameterSlot(double diameter) {
    // Written as a negated comparison so that NaN is rejected too; 14 mm passes and gives 7 - 2 =
    // slot 5.
    if (!(diameter > 5) || !std::isfinite(diameter)) return 0;
    const double slot = rt::RoundEven(diameter / 2 - 2);
    return slot >= 1 && slot <= 13 ? static_cast<std::int32_t>(slot) : 0;
}

void BarSlotTally::Add(double diameter, std::int32_t bars) {
    const std::int32_t slot = BarDiameterSlot(diameter);
    if (slot > 0) Count[static_cast<std::size_t>(slot)] += bars;
}

std::string BarSlotText(const BarSlotTally& tally, const std::string& diameterMark) {
    std::string text;
    for (std::int32_t k = 1; k <= 13; ++k) {
        const std::int32_t n = tally.Count[static_cast<std::size_t>(k)];
        if (n == 0) continue;
        if (!text.empty()) text += "+";
        text += std::to_string(n) + diameterMark + std::to_string(static_cast<std::int32_t>(SlotDiameter(k)));
    }
    return text;
}

}  // namespace engineering::risk
