/*
 * Looks up storeys, levels and labels in the shared project model, testing each table index first
 * so that a bad one yields 0 or a label built from number 0, not a read outside the table.
 */
#include "virmon/checks/check_values.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"

namespace virmon {

std::int32_t ColumnStoreyOf(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column)) return 0;
    return model::MemberStorey(model::Model.ColumnTable[column].Number, ColumnStoreyDivisor());
}

double StoreyLevelOf(std::int32_t k) {
    using Storeys = decltype(model::Model.StoreyTable);
    return Storeys::InRange(k) ? model::Model.StoreyTable[k].Level : 0.0;
}

std::int32_t BuildingTopStorey() {
    const std::int32_t n = model::Model.StoreyCount, limit = model::Model.Setting4_7;
    // A limit below 1 counts as unset: with 5 storeys, limit 3 gives 3, while 0 or 8 gives 5.
    return limit >= 1 ? std::min(limit, n) : n;
}

std::string ColumnLabel(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    const std::int32_t number = Columns::InRange(column) ? model::Model.ColumnTable[column].Number : 0;
    return common::ElementLetter("S") + common::ElementName(number, ColumnStoreyDivisor());
}

std::string BeamLabel(std::int32_t beam) {
    using Beams = decltype(model::Model.BeamTable);
    const std::int32_t number = Beams::InRange(beam) ? model::Model.BeamTable[beam].Number : 0;
    return common::ElementLetter("K") + common::ElementName(number, model::Model.BeamDivisor);
}

void WriteCheckError(const std::string& line) {
    // With the log closed the line is dropped without notice, so callers need not test for it
    // first.
    if (rt::Files.IsOpen(model::ErrorLogFileNo)) rt::Print(model::ErrorLogFileNo, line);
}

}  // namespace virmon
