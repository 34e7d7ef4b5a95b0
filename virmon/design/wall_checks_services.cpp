#include "virmon/design/wall_checks_services.h"

namespace virmon {

void DrawPanelShearCapacityCheck(std::int32_t, std::int32_t) {}
void EnterDiaphragmTransferCheck() {}

}  // namespace virmon
