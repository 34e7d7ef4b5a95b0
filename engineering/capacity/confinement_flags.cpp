/*
 * Turns tie and stirrup spacings in cm into confinement flags, 0 or 1 for a column and 0 to 12 for
 * a beam.
 */
#include "engineering/capacity/confinement_flags.h"

namespace engineering {

std::uint8_t ColumnConfinementFlag(std::int32_t kind, bool wallLike, bool tieRule, std::int32_t s, std::int32_t s2,
                                   double d) {
    bool flag = false;
    if (kind == 1 && wallLike) {
        // A 20 cm side admits s up to 10 under the tie rule and up to 20 without it.
        flag = tieRule ? (s != 0 && s <= 12 && d / 2 >= s) : (s != 0 && s <= 20 && s <= d);
    } else {
        flag = s > 0 && s <= 12;
    }
    if (!flag && s2 <= 12) flag = true;
    return flag ? 1 : 0;
}

std::uint8_t BeamConfinementFlag(std::int32_t endSpacing, std::int32_t spacing) {
    std::int32_t flag = endSpacing <= 12 && endSpacing > 0 ? endSpacing : 0;
    if (flag == 0 && spacing <= 12) flag = 1;
    return static_cast<std::uint8_t>(flag);
}

}  // namespace engineering
