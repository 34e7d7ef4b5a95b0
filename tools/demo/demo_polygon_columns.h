#pragma once
// The circular and the L-shaped polygon column of BuildingSpec::polygonColumns
// (tools/demo/demo_polygon_columns.cpp says where they stand and what is
// written for them).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

inline constexpr int PolygonColumnCorners = 6;

// Whether the building has room for them (two columns at least).
bool PolygonColumnsFit(const DemoBuilding& b);
// The circular column's diameter, cm.
int CircularColumnDiameter(const DemoBuilding& b);
// Puts both columns, their plan nodes and the polygon outline into the
// filled project model (before its text is written).
void AddPolygonColumns(const DemoBuilding& b);
// Their bars in the written ".SMX" and ".PMX" (after the column designs).
void WritePolygonColumnResults(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
