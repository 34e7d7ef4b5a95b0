#pragma once
// The column and wall shear checks the check passes call.

#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/wall_shear_check.h"
