#pragma once
// The two section values of the diaphragm transfer check of a vertical member.

#include <cstdint>

namespace model {

// Computes TransferValue1 and TransferValue2 of `member` from its section
// outline and writes its ".COL" record (file number 3) back with them.
//
// For now the section values are not computed: the record is read and
// written back as it was.
void UpdateTransferExtents(int32_t member);

}  // namespace model
