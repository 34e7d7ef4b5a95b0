#include "virmon/columns/live_load_factor.h"

#include <cmath>

#include "model/settings/options_file.h"

namespace virmon {

double LiveLoadReductionFactor(const model::VerticalMemberRecord& record, int loadCase, double reductionSwitch) {
    const long bits = std::lrint(reductionSwitch);
    if ((bits & 1) == 0) return 1;
    using VM = model::VerticalMemberRecord;
    double r = record.Get(VM::LiveLoadPermille) / 1000.0;
    if (r <= 0 || r > 1) r = 1;
    if (loadCase <= 2) return r;
    if (loadCase > 22) return 1;
    const double reduced = record.Get(VM::AxialForce, 2) * r;
    const double n = record.Get(VM::AxialForce, loadCase);
    if (n > 0 && static_cast<float>(reduced) < n) {
        const double f = reduced / n;
        return f < 0.4 ? 0.4 : f;
    }
    return 1;
}

double LiveLoadReductionFactor(const model::VerticalMemberRecord& record, int loadCase) {
    return LiveLoadReductionFactor(record, loadCase, model::Options.Value[25][1]);
}

}  // namespace virmon
