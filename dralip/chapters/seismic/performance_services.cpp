#include "dralip/chapters/seismic/performance_services.h"

#include "dralip/performance/nonlinear/pushover_curve.h"

namespace dralip::seismic {

void PrintPushoverCurve(int direction) { nonlinear::PrintPushoverCurve(direction); }

}  // namespace dralip::seismic
