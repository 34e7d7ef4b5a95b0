#pragma once
// The polygon wall's own foot joint of BuildingSpec::feaFrameLines
// (tools/demo/demo_fea_frame_lines.cpp).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The frame joint at the polygon wall's foot: the one after the frame's
// joints (storeys times plan nodes).
int PolygonWallFootJoint(const DemoBuilding& b);
// Writes the foot joint into the wall's ".COL" record, before the wall
// member records, which take their joints from ".COL", and the two panels'
// ends into ".SWL" and ".BEA" (the storey-2 front panel's own end columns,
// the storey-3 left panel beam's far end without a column).
void WriteFeaFrameLineJoints(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
