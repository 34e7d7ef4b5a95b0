/*
 * Defines the joint check step as an empty body that returns at once.
 */
#include "virmon/design/column_run_services.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"

namespace virmon {

void RunJointChecks() {}

}  // namespace virmon
