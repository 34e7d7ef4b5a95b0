#include "dralip/chapters/masonry/masonry_report.h"

#include "common/helpers/stand_ins.h"

namespace dralip::masonry {

void RunMasonryReport(int mode, int /*mode2*/) { common::ReachStandIn(common::StandIn::PrintMasonryReport, mode); }

}  // namespace dralip::masonry
