#include "virmon/design/column_sheets_services.h"

namespace virmon {

// Left a stand-in: the tie layout (virmon/columns/tie_layout.h) changes the
// run's cross-tie counts, which wants a review with the run's golden dumps.
void ColumnCheck(std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace virmon
