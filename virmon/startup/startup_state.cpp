#include "virmon/startup/startup_state.h"

namespace virmon {

StartupState Startup;

}  // namespace virmon
