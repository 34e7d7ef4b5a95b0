#include "virmon/foundation/foundation_services.h"

namespace virmon {

StructuralSystemState StructuralSystem;

void SetStructuralSystemFlags() {}

}  // namespace virmon
