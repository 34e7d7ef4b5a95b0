#include "dralip/chapters/seismic/performance_services.h"

namespace dralip::seismic {

void PrintPushoverCurve(int) {}

}  // namespace dralip::seismic
