#pragma once
// The diaphragm transfer check of the shear-wall checks; a stand-in of the
// registry that changes nothing until it is built.

#include <cstdint>

namespace virmon {

void EnterDiaphragmTransferCheck();

}  // namespace virmon
