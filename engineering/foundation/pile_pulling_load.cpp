/*
 * Gives a pile's pulling load from its result record, working it out only when no load is stored.
 */
#include "engineering/foundation/pile_pulling_load.h"

#include <algorithm>
#include <cmath>

namespace engineering {

std::optional<double> PilePullingLoad(const model::PileRecord& r, double divisor) {
    using PR = model::PileRecord;
    const double stored = r.Get(PR::PullingLoad);
    if (stored != 0) return stored;
    // Written as a negation so that a NaN divisor also gives none.
    if (!(divisor > 0)) return std::nullopt;
    double e = 0;
    for (int k = 9; k <= 14; ++k) e = std::max(e, std::fabs(static_cast<double>(r.Get(PR::AxialForce(k)))));
    // A long-time load of 50 with a largest force of 90 and divisor 3 gives 20.
    return r.Get(PR::LongTermLoad) - e / divisor;
}

}  // namespace engineering
