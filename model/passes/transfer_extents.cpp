/*
 * Reads one vertical member's record from the column file and writes it back with no field
 * changed.
 */
#include "model/passes/transfer_extents.h"

#include "platform/rt/filetable.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace model {

void UpdateTransferExtents(int32_t member) {
    VerticalMemberRecord r;
    rt::Get(ColumnFileNo, member, r);
    rt::Put(ColumnFileNo, member, r);
}

}  // namespace model
