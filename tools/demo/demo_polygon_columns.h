#pragma once
// The circular and the L-shaped polygon column of BuildingSpec::polygonColumns
// (tools/demo/demo_polygon_columns.cpp says where they stand and what is
// written for them).

#include <array>
#include <string>
#include <vector>

#include "model/results/records.h"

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

// A plan node of its own for column `column`: a copy of its node with the
// shape kind `kind`; its number.
int NewColumnNode(const DemoBuilding& b, int column, int kind);
// The building's last column (top storey) made the reader's copy of polygon
// column entry 1 on plan node `node`, `sizeX` by `sizeY` cm in the table,
// with the outline's corners (cm about the node) after the points already
// listed.
void MakeLastColumnPolygon(const DemoBuilding& b, int node, int sizeX, int sizeY,
                           const std::vector<std::array<double, 2>>& outline);
// The survey of the polygon column in an existing building: the ".MED"
// records of wall 1 (the polygon columns count as walls there), a header
// with 8 mm ties at 20 cm (10 cm at the ends) and the column's bar lines
// with 12 mm bars where the design has 16 (the wall: 14) mm. Part numbers
// and values 1..7 of each record; none when the columns do not fit.
struct SurveyRecord {
    int part = 0;
    std::array<int, 7> data{};
};
std::vector<SurveyRecord> PolygonColumnSurvey(const DemoBuilding& b);

// A ".PMX" line of `bars` bars of `diameter` mm from (ax, ay) to (bx, by).
model::PmxRecord PmxBarLine(int column, int code, int diameter, int bars, double ax, double ay, double bx, double by);

}  // namespace demo
