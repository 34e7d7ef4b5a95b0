/*
 * Holds the shared performance option word and copies it from the stored options on request.
 */
#include "dralip/performance/strain/performance_options.h"

#include "model/settings/options_file.h"

namespace dralip::strain {

PerformanceOptionState PerformanceOptions;

void LoadPerformanceOptions() { PerformanceOptions.DamageLimitOptions = model::Options.PerformanceCheckOptions; }

}  // namespace dralip::strain
