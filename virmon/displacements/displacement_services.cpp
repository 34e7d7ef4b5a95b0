#include "virmon/displacements/displacement_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

DisplacementState Displacements;


}  // namespace virmon
