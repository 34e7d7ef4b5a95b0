#pragma once
// The bar groups of the column rebar table: the longitudinal, web and
// transverse groups of one column-table member (columns, circular and
// polygon columns, shear walls held as columns) and the web, horizontal and
// tie groups of one shear-wall panel held on a beam line. Worked out from
// plain values so that the rules can be tested without files; the table
// (column_rebar_table.cpp) reads the records and records the groups.

#include <cstdint>
#include <vector>

#include "engineering/quantity/column_bar_length.h"
#include "engineering/quantity/column_polygon_bars.h"
#include "engineering/quantity/column_polygon_ties.h"
#include "engineering/quantity/wall_bars.h"

namespace dralip::quantity {

// The row text of a group.
enum class ColumnBarRow : std::uint8_t { Web, Stirrup, SecondStirrup, Tie, Horizontal };

struct ColumnBarGroup {
    ColumnBarRow Row = ColumnBarRow::Web;
    double Count = 0;
    double Diameter = 0;  // mm
    double Length = 0;    // m, one bar
    double BarCode = 0;   // above 100: a welded-mesh group
    std::int32_t BarType = 2;  // 2 longitudinal and web, 3 stirrups and hoops, 4 ties
};

// A welded-mesh library entry as the groups read it.
using MeshBars = engineering::WallMesh;

// One hoop or tie segment of a polygon section (cm).
using PolygonHoopSegment = engineering::PolygonHoopSegment;

struct ColumnMemberBars {
    // The member.
    std::int32_t SectionType = 1;  // 1 rectangular, 2 circular, 3 polygonal, other: none
    std::int32_t WallType = 0;     // 0 column, 1 wall along b, 2 wall along h
    double b = 0, h = 0;           // cm
    double H = 0;                  // m, top level less the bottom level zb
    double hb = 0;                 // m, the deeper top beam
    double L0 = 0;                 // m, the bar length basis
    double E = 0;                  // m, the extension below the storey (0 none)
    bool BelowCriticalHeight = false;  // the table's bottom level lies below the critical height level
    bool TopOfStack = false;       // no member above
    bool ThirdRuleOff = false;     // one of the two markers set
    double UpperClear = 0;         // m, the clear height of the member above (0 none)
    // Project and settings.
    double Cover = 0;              // c, cm
    double Hook = 8;               // k, cm
    std::int32_t SeismicCode = 0;
    bool CodeFlag = false;         // seismic code 6, 8 or 9
    double Anchorage = 0;          // kA, m per mm of diameter
    double TopLap = 0;             // lap length of the main bars at the top of a stack, cm
    double ZoneLap = 0;            // lap length of the lap zone, cm
    double MinColumnLap = 40, MinWallLap = 40;  // in diameters
    bool LapZone = false;          // the lap-zone option is 1
    double TieFactor = 0;          // t: the largest tie pitch is t × φs / 10 cm
    double EndZone = 0;            // Lu, cm (walls)
    // The rebar record.
    std::int32_t SquareCode = 0;   // second-stirrup orientation code
    double StirrupDiameter = 0, SpacingMiddle = 0, SpacingConfined = 0;
    std::int32_t LegCode = 0, SecondKind = 0;
    double MainCount = 0, MainDiameter = 0, WebCount = 0, WebCode = 0;
    double TiesB = 0, TiesH = 0;
    MeshBars Mesh;                 // the mesh of a web code above 10000
    // Polygon sections: the longitudinal bar groups of the shared routine,
    // the hoop and tie segments and half the outline's perimeter (cm).
    std::vector<engineering::PolygonBarGroup> PolygonBars;
    std::vector<PolygonHoopSegment> PolygonSegments;
    double HalfPerimeter = 0;
};

// The groups of a column-table member in the order of the table: the
// longitudinal bars, the web bars, the stirrups (or the horizontal bars and
// the end-zone hoops of a wall), the second stirrups, the ties.
std::vector<ColumnBarGroup> ColumnMemberGroups(const ColumnMemberBars& m);

// The member's values for the shared bar-length routine.
engineering::ColumnBarInput ColumnBarInputOf(const ColumnMemberBars& m);

// The confined length Lc (cm) of a column's stirrups.
double ConfinedLength(const ColumnMemberBars& m);

// The member's values for the shared web and wall bar routine.
engineering::TableWallBars WallBarsOf(const ColumnMemberBars& m);

struct PanelBars {
    double bw = 0, hp = 0;         // cm
    double Clear = 0;              // Lc, m
    double StartSupport = 0, EndSupport = 0;     // As, Ae, m
    double StartExtents = 0, EndExtents = 0;     // the two extents of each end support added, m
    bool FirstSpan = true, LastSpan = true;      // no previous / no next span
    bool WallAbove = false;
    double Faces = 2;
    double Cover = 0;              // c, cm
    std::int32_t SeismicCode = 0;
    double HorizontalDiameter = 0, HorizontalSpacing = 0;
    double WebCount = 0, WebCode = 0;
    MeshBars Mesh;
    double WebLap = 0;             // lap length of the web bars (cm), when a wall stands above
};

// The three groups of a shear-wall panel: web bars, horizontal bars, ties.
std::vector<ColumnBarGroup> PanelGroups(const PanelBars& p);

}  // namespace dralip::quantity
