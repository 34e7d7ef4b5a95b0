#include "dralip/startup/run_and_wait.h"

#include "common/ui/run_program.h"

namespace dralip {

std::function<void()> EndProgramRequest;

std::int32_t RunAndWait(std::string_view command) {
    const std::int32_t code = common::RunAndWait(command);
    if (code == 1 && EndProgramRequest) EndProgramRequest();
    return code;
}

}  // namespace dralip
