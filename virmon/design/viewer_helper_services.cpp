/*
 * Passes the design run's request on to the options file writer.
 */
#include "virmon/design/viewer_helper_services.h"

#include "model/settings/options_write.h"

namespace virmon {

void ResultFileStamp() { model::WriteOptionsFile(); }

}  // namespace virmon
