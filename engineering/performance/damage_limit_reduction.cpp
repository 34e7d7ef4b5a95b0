#include "engineering/performance/damage_limit_reduction.h"

namespace engineering {

double DamageLimitReduction(double ratio) {
    const float single = static_cast<float>(ratio);
    if (single <= 0.65f) return 1;
    if (single <= 1.3f) return 1 - (ratio - 0.65) * 0.5 / (1.3 - 0.65);
    return 0.5;
}

const char* DamageLimitClassText(float ratio) {
    if (ratio <= 0.65f) return "  < 0.65";
    if (ratio <= 1.3f) return "  > 0.65";
    return "  > 1.30";
}

}  // namespace engineering
