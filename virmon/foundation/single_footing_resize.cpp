#include "virmon/foundation/single_footing_resize.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void ShowSingleFootingResizeButtons(std::int32_t record) {
    common::ReachStandIn(common::StandIn::ShowSingleFootingResizeButtons, record);
}

}  // namespace virmon
