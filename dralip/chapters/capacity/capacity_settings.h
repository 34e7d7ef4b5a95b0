#pragma once
// Project values the section capacity routines of the printed chapters read,
// loaded by the start-up.

#include <cstdint>

namespace dralip::capacity {

struct CapacitySettingValues {
    // 0 leaves out the level and width-ratio rules of the neighbour bar shares.
    std::int32_t NeighbourBarOption = 0;
};
extern CapacitySettingValues CapacitySettings;

// Loads the values (from the table of named settings where no file names them).
void LoadCapacitySettings();

}  // namespace dralip::capacity
