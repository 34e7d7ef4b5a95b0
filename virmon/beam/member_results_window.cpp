#include "virmon/beam/member_results_window.h"

namespace virmon {

void ShowMemberResultsWindow(std::int32_t) {}

}  // namespace virmon
