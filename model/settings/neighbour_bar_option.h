#pragma once
// The one switch of the bars a beam takes from its neighbour over a support:
// 0 lets the larger continuous top bars of two beams meeting at a support
// count (the joint data of the strong-column and joint shear checks) and
// leaves the wide-neighbour level and width rules out of the support bar
// shares; 1 or more applies the narrow-beam rules in both. The options give it
// at no place either program knows, so it is the named setting
// NeighbourBarOption, 0 as an option no line supplies reads.

#include <cstdint>

#include "model/settings/named_settings.h"

namespace model {

// The row's value as the start-up left it (an engineer's stored value, else
// the default): looked up through the table's index at each ask, so that a
// value stored and loaded later is the one the next joint takes.
inline std::int32_t NeighbourBarOption() { return NamedSettingWhole("NeighbourBarOption"); }

}  // namespace model
