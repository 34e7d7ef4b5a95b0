/*
 * Walks up a stack of columns through two caller-supplied lookups and halves the height it
 * reaches; ColumnFileStackRecord can serve as the record lookup.
 */
#include "engineering/performance/column_stack_span.h"

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

std::optional<model::VerticalMemberRecord> ColumnFileStackRecord(std::int32_t column) {
    if (!model::Model.ColumnTable.InRange(column)) return std::nullopt;
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, column, r);
    return r;
}

double StackShearSpan(const model::VerticalMemberRecord& own, double ownLevel, double bottomLevel,
                      const StackRecordOf& record, const StackLevelOf& level) {
    using VM = model::VerticalMemberRecord;
    double top = ownLevel;
    VM cur = own;
    // The link count ends a chain that leads back to itself.
    for (int link = 0; link < StackWalkLimit; ++link) {
        const std::int32_t above = cur.Get(VM::MemberAbove);
        if (above < 1) break;
        const std::optional<VM> next = record(above);
        if (!next) break;
        // The current record's mark is tested before moving up, so the first unmarked column still
        // lends its level: with levels 3, 6 and 9, the lower two marked and the bottom at 0, the
        // span is 4.5.
        if (cur.Get(VM::WallDirection) > 0) top = level(above);
        cur = *next;
        if (cur.Get(VM::WallDirection) == 0) break;
    }
    return (top - bottomLevel) / 2;
}

}  // namespace engineering
