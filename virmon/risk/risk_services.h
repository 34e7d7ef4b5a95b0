#pragma once
// The risky-building report as its callers run it (the start-up, the
// critical-storey box, the report window).

#include "virmon/risk/risky_building_report.h"
