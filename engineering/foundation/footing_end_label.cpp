/*
 * Chooses the letter by whether the entry lies within ColumnTotal, then appends the number from
 * the column or beam table.
 */
#include "engineering/foundation/footing_end_label.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"

namespace engineering {

std::string FootingEndLabel(const model::ProjectModel& m, std::int32_t column) {
    if (column < 1 || !m.ColumnTable.InRange(column)) return "";
    if (column <= m.ColumnTotal) return common::ElementLetter("S") + common::StrDot(m.ColumnTable[column].Number);
    const std::int32_t beam = m.ColumnTable[column].V18;
    // A beam index outside its table leaves the letter alone.
    return common::ElementLetter("P") + (m.BeamTable.InRange(beam) ? common::StrDot(m.BeamTable[beam].Number) : "");
}

}  // namespace engineering
