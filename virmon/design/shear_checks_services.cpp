#include "virmon/design/shear_checks_services.h"

namespace virmon {

void ClearHeightGeometry(std::int32_t, std::int32_t, bool& isWall) { isWall = false; }
void ColumnShearCheck(std::int32_t, std::int32_t) {}
void WallShearCheck(std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace virmon
