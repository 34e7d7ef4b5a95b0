#pragma once
// The capacity files and the joint moment-capacity ratios of the
// existing-building capacities the design run writes at its end.

#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/member_capacity_run.h"
