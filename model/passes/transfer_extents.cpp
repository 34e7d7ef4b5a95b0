#include "virmon/wall/transfer_extents.h"

#include "platform/rt/filetable.h"
#include "virmon/project/records.h"
#include "virmon/project/result_files.h"

namespace virmon {

void UpdateTransferExtents(int32_t member) {
    VerticalMemberRecord r;
    rt::Get(ColumnFileNo, member, r);
    rt::Put(ColumnFileNo, member, r);
}

}  // namespace virmon
