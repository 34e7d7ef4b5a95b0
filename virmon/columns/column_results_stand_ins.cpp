#include "virmon/columns/column_results_stand_ins.h"

namespace virmon {

void RedesignColumn(std::int32_t, std::int32_t) {}

}  // namespace virmon
