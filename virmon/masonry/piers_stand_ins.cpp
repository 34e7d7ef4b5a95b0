/*
 * Forwards the storey wall picture call to the shared ReachStandIn routine.
 */
#include "virmon/masonry/piers_stand_ins.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void WriteStoreyWallPictures() { common::ReachStandIn(common::StandIn::WriteStoreyWallPictures); }

}  // namespace virmon
