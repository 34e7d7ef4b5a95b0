#include "dralip/chapters/capacity/capacity_settings.h"

#include "model/settings/named_settings.h"

namespace dralip::capacity {

CapacitySettingValues CapacitySettings;

void LoadCapacitySettings() {
    CapacitySettings = CapacitySettingValues{};
    CapacitySettings.NeighbourBarOption = model::NamedSettingWhole("BeamWideNeighbourOption");
}

}  // namespace dralip::capacity
