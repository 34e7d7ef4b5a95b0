#pragma once
// The loads list variety of one column (BuildingSpec::columnLoads): outside
// loads of every load case and one too small to list, in the project model
// (before its text is written), and the loads that two slabs and a beam pass
// to it, in ".LOA" (after the result files are written).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

void AddColumnLoadVariety(const DemoBuilding& b);
void WriteColumnLoadVariety(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
