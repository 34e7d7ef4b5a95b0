#pragma once
// The one switch of the bars a beam takes from its neighbour over a support:
// 0 lets the larger continuous top bars of two beams meeting at a support
// count (the joint data of the strong-column and joint shear checks) and
// leaves the wide-neighbour level and width rules out of the support bar
// shares; 1 or more applies the narrow-beam rules in both. The options give it
// at no place either program knows, so it is the named setting
// NeighbourBarOption.

#include <cstdint>

#include "model/settings/named_settings.h"

namespace model {

// The table is a constant of the program: looked up once, not at every
// joint that asks.
inline std::int32_t NeighbourBarOption() {
    static const std::int32_t value = NamedSettingWhole("NeighbourBarOption");
    return value;
}

}  // namespace model
