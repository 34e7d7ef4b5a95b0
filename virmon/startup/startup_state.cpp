#include "virmon/project/startup_state.h"

namespace virmon {

StartupState Startup;

}  // namespace virmon
