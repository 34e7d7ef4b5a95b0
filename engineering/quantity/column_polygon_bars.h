#pragma once
// The longitudinal bars of a polygon column or wall in the quantity
// take-off, from its stored bar lines: the bars of each line counted by the
// standard bar diameter at or above the line's, and, where a welded-mesh web
// stands for the long end and edge lines of a wall-like section, the mesh
// wires laid over those lines. One routine for the viewer's take-off and the
// printed one (each reads the lines by its own reader); the column bar rules
// say whether a mesh web takes the lines.

#include <cstdint>
#include <vector>

#include "engineering/quantity/column_bar_length.h"
#include "engineering/quantity/wall_bars.h"

namespace engineering {

// One bar line of the section as its reader left it.
struct PolygonBarLine {
    std::int32_t Code = 0;  // the line code without its tag; 101 and up a web line
    double Diameter = 0;    // mm; 0 counts as 12
    double Bars = 0;        // bars on the line (a one-bar line of a wall-like section holds none)
    double Length = 0;      // cm, between its end points
};

struct PolygonBarGroup {
    double Count = 0;
    double Diameter = 0;  // mm
    double BarCode = 0;   // above 100: the welded-mesh group (the web code)
};

// The standard bar diameters 1..14 (mm) the lines are counted by; entry 14
// takes the bars thicker than the 13th.
using StandardDiameters = std::vector<double>;

// Whether a welded-mesh web (web code above 10000) stands for a line of a
// wall-like section: an end or edge line (code up to 100) of 100 cm or more.
bool MeshWebCoversLine(bool wallLike, double webCode, std::int32_t code, double length);

// The groups of the section's bars: one a standard diameter (in its order),
// then, under `rules.PolygonMeshWebTakesLongLines` and a mesh found in the
// library, the mesh wires of the lines it covers: whole(line length / wire
// spacing) places of the mesh's wires on each (a line is one face), in
// place of those lines' bars. The caller weighs each over the column's bar
// length.
std::vector<PolygonBarGroup> PolygonColumnBarGroups(const std::vector<PolygonBarLine>& lines, bool wallLike,
                                                    double webCode, const WallMesh& mesh,
                                                    const StandardDiameters& diameters, const ColumnBarRules& rules);

}  // namespace engineering
