#pragma once
// The second-order magnification marks of the storey records of ".PDE": per
// storey βπx, βπy and the mark that the magnification was applied, so that
// the design is re-run once per set of results.

#include <cstdint>

namespace model {

// On the ".PDE" file open on `fileNumber` (storey records at column count +
// storey, `StoreyBucklingRecord`): for storeys 1..storeyCount, stop at
// the first record already marked; otherwise mark it and raise its βπ values
// to bx and by where they are smaller (never lowering them). Returns true
// when every storey was marked by this call (the design is then to be run
// again); false when a mark was found or the file is not open.
bool MarkStoreyMagnification(int fileNumber, int32_t columnCount, int32_t storeyCount, float bx, float by);

}  // namespace model
