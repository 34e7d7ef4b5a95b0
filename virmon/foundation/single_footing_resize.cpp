/*
 * Routes a single footing to the shared re-sizing window as kind 8.
 */
#include "virmon/foundation/single_footing_resize.h"

#include "virmon/foundation/resize_buttons_window.h"

namespace virmon {

void ShowSingleFootingResizeButtons(std::int32_t record) { ShowFoundationResizeButtons(8, record); }

}  // namespace virmon
