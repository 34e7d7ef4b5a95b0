#pragma once
// The polygon wall's own foot joint of BuildingSpec::feaFrameLines
// (tools/demo/demo_fea_frame_lines.cpp).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The frame joint at the polygon wall's foot: the one after the frame's
// joints (storeys times plan nodes).
int PolygonWallFootJoint(const DemoBuilding& b);
// Writes it into the wall's ".COL" record; before the wall member records,
// which take their joints from ".COL".
void WriteFeaFrameLineJoints(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
