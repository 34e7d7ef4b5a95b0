#include "virmon/design/foundation_run_services.h"

namespace virmon {

void DesignFoundationsEntry() {}
void DesignRafts(std::int32_t) {}

}  // namespace virmon
