/*
 * Both overloads end in the engineering module's SectionReductionFactor; the shorter one reads the
 * switch from the global options at each call, so a changed option counts from the next call.
 */
#include "virmon/columns/live_load_factor.h"

#include <cmath>

#include "engineering/design/column_seismic_pair.h"
#include "model/settings/options_file.h"

namespace virmon {

double LiveLoadReductionFactor(const model::VerticalMemberRecord& record, int loadCase, double reductionSwitch) {
    return engineering::SectionReductionFactor(record, loadCase, reductionSwitch);
}

double LiveLoadReductionFactor(const model::VerticalMemberRecord& record, int loadCase) {
    return LiveLoadReductionFactor(record, loadCase, model::Options.Value[25][1]);
}

}  // namespace virmon
