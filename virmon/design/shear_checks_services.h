#pragma once
// The column and wall shear checks the check passes call; stand-ins of the
// registry that change nothing until the shear checks are built.

#include <cstdint>

namespace virmon {

void ColumnShearCheck(std::int32_t member, std::int32_t show);
void WallShearCheck(std::int32_t member, std::int32_t number, std::int32_t show);

}  // namespace virmon
