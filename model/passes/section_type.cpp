/*
 * Looks up one vertical member's LinkedMember, reading the file again on each call, so it returns
 * the value currently stored.
 */
#include "model/passes/section_type.h"

#include "platform/rt/filetable.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace model {

int16_t ReadSectionType(int32_t member) {
    if (member == 0) return 0;
    VerticalMemberRecord r;
    rt::Get(ColumnFileNo, member, r);
    return r.Get(VerticalMemberRecord::LinkedMember);
}

}  // namespace model
