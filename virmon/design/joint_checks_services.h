#pragma once
// The beam-column joint shear check as the design runs and the re-checks
// call it (virmon/checks/joint_shear_check.h).

#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_shear_check.h"
