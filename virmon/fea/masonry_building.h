#pragma once
// Whether the finite-element model is that of a masonry building: the
// building's masonry class of the start-up's member preparation (0 none,
// 1 a mixed building of mostly concrete members, 2 a masonry structure,
// 3 a mixed building under the 2018 code). Above 0 the reader gives the
// joints of masonry wall meshes their walls' widths and the masonry panel
// views show stresses; 2 opens the finite-element window on N22.

#include <cstdint>

namespace virmon {

std::int32_t FeaMasonryBuildingFlags();

}  // namespace virmon
