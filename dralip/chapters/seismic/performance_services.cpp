#include "dralip/chapters/seismic/performance_services.h"

#include "dralip/engine/stand_in_chapters.h"

namespace dralip::seismic {

void PrintPushoverCurve(int direction) { ReachStandInChapter(common::StandIn::PrintPushoverCurve, direction); }

}  // namespace dralip::seismic
