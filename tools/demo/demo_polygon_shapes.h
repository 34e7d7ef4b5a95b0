#pragma once
// The L, T and U polygon-section walls of BuildingSpec::polygonShapes
// (tools/demo/demo_polygon_shapes.cpp says where they stand).

#include <array>
#include <string>
#include <vector>

#include "tools/demo/demo_building.h"

namespace demo {

// Whether the building has room for them (three columns at least).
bool PolygonShapesFit(const DemoBuilding& b);
// Their outlines (cm about their plan nodes, clockwise with y up, running
// into the building from its back edge): 0 the L, 1 the T, 2 the U.
const std::vector<std::array<double, 2>>& PolygonShapeOutline(int shape);
// The column table entry of shape 0, 1 or 2 (the building's last three).
int PolygonShapeColumn(const DemoBuilding& b, int shape);
// Puts the three walls, their plan nodes and outlines into the filled
// project model (before its text is written).
void AddPolygonShapes(const DemoBuilding& b);
// Their ".COL" records: walls along X, shear areas not yet computed.
void WritePolygonShapeResults(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
