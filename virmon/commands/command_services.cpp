#include "virmon/commands/command_services.h"

namespace virmon {

std::vector<StandInCall> StandInCalls;

bool StandInCalled(const std::string& name) {
    for (const StandInCall& c : StandInCalls)
        if (c.Name == name) return true;
    return false;
}

#define ZOV_DEFINE_STAND_IN(Name) \
    void Name(int32_t argument) { StandInCalls.push_back({#Name, argument}); }
ZOV_COMMAND_STAND_INS(ZOV_DEFINE_STAND_IN)
#undef ZOV_DEFINE_STAND_IN

}  // namespace virmon
