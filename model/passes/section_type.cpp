#include "virmon/columns/section_type.h"

#include "platform/rt/filetable.h"
#include "virmon/project/records.h"
#include "virmon/project/result_files.h"

namespace virmon {

int16_t ReadSectionType(int32_t member) {
    if (member == 0) return 0;
    VerticalMemberRecord r;
    rt::Get(ColumnFileNo, member, r);
    return r.Get(VerticalMemberRecord::LinkedMember);
}

}  // namespace virmon
