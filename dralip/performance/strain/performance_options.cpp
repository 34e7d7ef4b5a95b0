#include "dralip/performance/strain/performance_options.h"

#include "model/settings/named_settings.h"

namespace dralip::strain {

PerformanceOptionState PerformanceOptions;

void LoadPerformanceOptions() { PerformanceOptions.DamageLimitOptions = model::NamedSettingWhole("DamageLimitOptions"); }

}  // namespace dralip::strain
