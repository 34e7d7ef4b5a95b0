#include "engineering/quantity/joist_slab_bars.h"

#include <cmath>

#include "common/helpers/number_text.h"

namespace engineering {

bool BarsRunAlongRibs(int ribDirection, bool alongX) {
    return ribDirection == 0 || (ribDirection == 1 && alongX) || (ribDirection == 2 && !alongX);
}

double RibsAcross(double run, double ribSpacing) { return ribSpacing > 0 ? std::floor(run * 100 / ribSpacing) : 0; }

double JoistGroupCount(double run, double second, double ribSpacing, bool alongRibs) {
    if (alongRibs) return RibsAcross(run, ribSpacing) * second;
    return second > 0 ? std::floor(run * 100 / second) + 1 : 0;
}

double RibWebBarsPerRib(double h, double depthLimit, double spacing) {
    if (spacing <= 0 || h < depthLimit) return 0;
    return 2.0 * (common::RoundUp(h / spacing) - 1);
}

}  // namespace engineering
