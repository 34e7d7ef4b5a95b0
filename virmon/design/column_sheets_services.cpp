#include "virmon/design/column_sheets_services.h"

namespace virmon {

void ColumnCheck(std::int32_t, std::int32_t, std::int32_t) {}

void ReadColumnRecord(std::int32_t) {}

}  // namespace virmon
