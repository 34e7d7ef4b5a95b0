#pragma once
// The bars found in the existing wall panels (BuildingSpec::panelSurvey).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

void WritePanelSurvey(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
