#include "virmon/design/viewer_helper_services.h"

namespace virmon {

void ResultFileStamp() {}

}  // namespace virmon
