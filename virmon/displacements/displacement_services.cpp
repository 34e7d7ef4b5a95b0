/*
 * Defines the single shared displacement state that the header declares.
 */
#include "virmon/displacements/displacement_services.h"


namespace virmon {

DisplacementState Displacements;


}  // namespace virmon
