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
// into the building from its back edge): 0 the L, 1 the T, 2 the U; with
// BuildingSpec::polygonLegBranches 0 the L with split faces and 1 the C with
// lips, counter-clockwise.
const std::vector<std::array<double, 2>>& PolygonShapeOutline(const DemoBuilding& b, int shape);
// The column table entry of shape 0, 1 or 2 (the building's last three).
int PolygonShapeColumn(const DemoBuilding& b, int shape);
// Puts the three walls, their plan nodes and outlines into the filled
// project model (before its text is written).
void AddPolygonShapes(const DemoBuilding& b);
// The shear areas along X and Y (cm2) that BuildingSpec::polygonShearAreas
// writes for shape 0, 1 and 2, as an analysis gives them.
inline constexpr float PolygonShapeShearAreas[3][2] = {{4000, 3000}, {5000, 4000}, {5000, 6000}};
// Their ".COL" records: walls along X, shear areas not yet computed (or
// those above).
void WritePolygonShapeResults(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
