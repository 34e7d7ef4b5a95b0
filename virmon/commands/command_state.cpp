/*
 * Holds the one Commands object that the command rows share.
 */
#include "virmon/commands/command_state.h"

namespace virmon {

CommandStateValues Commands;

}  // namespace virmon
