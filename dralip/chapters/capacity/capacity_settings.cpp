/*
 * Puts the shared settings back to their defaults, then takes the neighbour bar option from the
 * model.
 */
#include "dralip/chapters/capacity/capacity_settings.h"

#include "model/settings/neighbour_bar_option.h"

namespace dralip::capacity {

CapacitySettingValues CapacitySettings;

void LoadCapacitySettings() {
    CapacitySettings = CapacitySettingValues{};
    CapacitySettings.NeighbourBarOption = model::NeighbourBarOption();
}

}  // namespace dralip::capacity
