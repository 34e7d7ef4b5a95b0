/*
 * Tests the X and Y periods separately against the same limit and packs the outcomes into bits, so
 * 3 means both hold.
 */
#include "engineering/seismic/basement_period_check.h"

namespace engineering {

bool BasementPeriodHolds(float all, float top, const BasementPeriodRules& rules) {
    // A zero, negative or NaN period fails, however large the top period is.
    if (!(all > 0)) return false;
    const float limit = 1.1f * top;
    return rules.LimitPasses ? all <= limit : all < limit;
}

int32_t BasementPeriodFlags(float txAll, float txTop, float tyAll, float tyTop, const BasementPeriodRules& rules) {
    int32_t flags = 0;
    if (BasementPeriodHolds(txAll, txTop, rules)) flags |= 1;
    if (BasementPeriodHolds(tyAll, tyTop, rules)) flags |= 2;
    return flags;
}

}  // namespace engineering
