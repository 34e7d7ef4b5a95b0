#pragma once
// The shear design check screen of one vertical member (command 31): the
// tool windows cleared off the sheet, the title, for a building of nominal
// ductility the note on why the seismic shear check is not needed, then the
// column or the shear-wall shear check in sheet mode.

#include <cstdint>

namespace virmon {

void ShearDesignCheck(std::int32_t member);

}  // namespace virmon
