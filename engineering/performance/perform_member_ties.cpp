/*
 * Reads tie legs and spacings from reinforcement records, where a spacing of 0 means not given and
 * hands over to the next choice.
 */
#include "engineering/performance/perform_member_ties.h"

namespace engineering {

using V = model::VerticalMemberRecord;
using X = model::VerticalRebarRecord;
using K = model::BeamRebarRecord;

void PerformColumnTieLegs(std::int32_t kind, const V& rec, const X& bars, double bx, double by, std::int32_t& a, std::int32_t& b) {
    const std::int32_t xa = bars.Get(X::ExtraLegsX), xb = bars.Get(X::ExtraLegsY);
    if (kind != 1) {
        a = xa + 2;
        b = xb + 2;
        // The wall direction overrides the extra legs just added.
        if (rec.Get(V::WallDirection) > 0) a = b = 2;
        return;
    }
    // Digits above the tens are dropped: 123 gives tens 2 and units 3.
    const std::int32_t code = bars.Get(X::TieLegCode), tens = code / 10 % 10, units = code % 10;
    const std::int32_t layout = bars.Get(X::LayoutSide);
    // Layout 2 wins over the sides, but layout 1 decides only a square, since bx < by is caught
    // here first. Code 12 gives a = 6 and b = 4 here before the extra legs.
    if (layout == 2 || bx < by) {
        a = 2 * units + 2 + xa;
        b = 2 * tens + 2 + xb;
    } else if (layout == 1 || bx > by) {
        a = 2 * tens + 2 + xa;
        b = 2 * units + 2 + xb;
    } else {
        a = 2 + xa;
        b = 2 + xb;
    }
}

double PerformColumnTieSpacing(const X& bars) {
    const double first = bars.Get(X::TieSpacing);
    return first != 0 ? first : bars.Get(X::TieSpacingConfined);
}

double PerformBeamStirrupSpacing(const K& bars, const PerformStirrupRules& rules) {
    const double normal = bars.Get(K::StirrupSpacing), confined = bars.Get(K::StirrupSpacing2);
    const double first = rules.ConfinedSpacingFirst ? confined : normal, second = rules.ConfinedSpacingFirst ? normal : confined;
    return first != 0 ? first : second != 0 ? second : 25;
}

}  // namespace engineering
