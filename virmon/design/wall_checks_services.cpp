#include "virmon/design/wall_checks_services.h"

namespace virmon {

void DrawPanelShearCapacityCheck(std::int32_t, std::int32_t) {}
void EnterDiaphragmTransferCheck() {}

void PanelBarLayout(std::int32_t, double& moment, double) { moment = 0; }
std::int32_t ComputePanelReinforcement(std::int32_t, std::int32_t) { return 0; }
void ShearWallSeismicDesign(std::int32_t, double& f1, double& f2, double& wallShear) { f1 = f2 = wallShear = 0; }

}  // namespace virmon
