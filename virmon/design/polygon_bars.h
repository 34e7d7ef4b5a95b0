#pragma once
// The longitudinal bars of a section designed from its outline (polygon
// columns and walls): the bar lines laid along the side records of the
// section geometry (SectionGeometry.SectionSides, one record per cover side
// followed by the end-zone lines), the single bars they expand to, and the
// ".PMX" records written from them.
//
// Side record fields as the layout reads them: SideNumber is the line's code
// (a side's own number 1..99; above 100 an end-zone line whose last two
// digits name a side), ZoneGroup its end zone (0 none), ZoneLine the mark
// of an end-zone line, FirstX/FirstY and SecondX/SecondY its ends,
// SkipFirstBar/SkipSecondBar whether the bar at an end belongs to the
// neighbouring line, ZoneArea and BarShare the zone's reference area and the
// line's share of its minimum steel; BarCount and BarDiameter are written.
// Record 0: ZoneGroup the number of zones, OppositeSide the number of zone
// lines, SideNumber the number of records.
// Tests reset the state with `PolygonBars = PolygonBarsState{}`.

#include <cstdint>
#include <vector>

#include "engineering/design/polygon_section.h"

namespace virmon {

struct PolygonBarLine {
    std::int32_t Code = 0;      // the side record's code
    std::int32_t BarCount = 0;
    double Diameter = 0;        // mm
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;  // first and last bar, cm
    std::int32_t Zone = 0;      // end zone, 0 none
};

struct LaidBar {
    double X = 0, Y = 0;        // cm
    double Diameter = 0;        // mm
    std::int32_t Line = 0;      // bar line (side record), 0 taken off its line
};

struct PolygonBarsState {
    std::vector<PolygonBarLine> Lines{1};  // 1..: line k belongs to side record k
    std::int32_t BarLineCountSaved = 0;
    std::vector<LaidBar> Bars;
};

extern PolygonBarsState PolygonBars;

// The column and wall group of the design bar table: its number of rows (1..13)
// and the diameter (mm) of a row (clamped to the table).
std::int32_t DesignBarRows();
double DesignBarOfRow(std::int32_t row);

// What the layout reads of the member in work and the options.
struct PolygonLayoutInput {
    double MinEndZoneBarDiameter = 14, MinWebBarDiameter = 10;  // mm
    double TieLegSpacingFactor = 25;
    double MinBarClearDistance = 2.5;  // cm
    double WallEndTieOption = 0;       // 100 + spacing (cm) when the end-zone tie rule is on
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t CriticalRegionFlag = 0;
    std::int32_t WallFlag = 0;
    double TieDiameter = 0;            // mm, 0: the table's first bar of 8 mm or more
    std::int32_t OutlinePoints = 0;    // work polygon points with the closing one
    std::int32_t LinkedMember = 0;     // the member's linked member, 0 none
};

// The layout's input from the options and the records in MemberBars.
PolygonLayoutInput PolygonLayoutInputOfMember();

// Lays bars along the side records for the largest spacing (cm) and, when
// `diameter` is above 0, that diameter (mm) for all lines. Does nothing
// while PolygonBars.Bars is not empty. The outline of a member with a
// linked member is first cut at its seam (CutLinkedSeam).
void LayOutSectionBars(const PolygonLayoutInput& in, double spacing, double diameter);

// The seam of an outline drawn around a member and its linked member: the
// last point that another, later point nearly meets (under 2 cm), when its
// next edge is shorter than 11 cm. The outline is cut there and closed on
// its first point, and the section keeps its first four sides, the fourth
// re-aimed at the first side's start so that the two meet where the cut
// outline closes; exactly one of them keeps the bar at that corner.
// Outlines with fewer than four sides before the seam are left whole.
// Returns whether the outline was cut.
bool CutLinkedSeam();

// The section of the work polygon (closed) with the laid bars.
engineering::PolygonSection WorkPolygonSection();

struct PmxRange {
    std::int32_t First = 0, Last = 0;  // 0, 0: nothing written
};

// Writes the bar lines of member `member` to ".PMX" after record `counter`
// (advanced by one per record): the sides first, then the zone lines. The
// lines' bar counts and end bars come from the single bars and the side
// records. Returns the member's first and last record.
PmxRange WriteSectionBarLines(std::int32_t& counter, std::int32_t member);

}  // namespace virmon
