#pragma once
// The mark of the vertical member at a foundation member's end, as the
// viewer's footing elevation and the printed footing chapters write it.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"

namespace engineering {

// "S" and the column's number for a column entry (the polygon columns that
// follow the plain ones included), or for a wall panel's entry (beyond the
// columns) "P" and the number of the panel's beam, which the entry names.
// An entry outside the table gives "".
std::string FootingEndLabel(const model::ProjectModel& m, std::int32_t column);

}  // namespace engineering
