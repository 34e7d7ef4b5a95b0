#pragma once
// The column and wall shear checks the check passes call; the wall check is
// a stand-in of the registry that changes nothing until it is built.

#include <cstdint>

#include "virmon/checks/column_shear_check.h"

namespace virmon {

void WallShearCheck(std::int32_t member, std::int32_t number, std::int32_t show);

}  // namespace virmon
