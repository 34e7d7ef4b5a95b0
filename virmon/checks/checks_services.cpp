#include "virmon/checks/checks_services.h"

namespace virmon {

CheckRunState CheckRuns;

void RunStrongColumnCheck() {
    ++CheckRuns.StrongColumnRuns;
    CheckRuns.StrongColumnResult = 0;
}

void StrongColumnStoreyRatios() {}

}  // namespace virmon
