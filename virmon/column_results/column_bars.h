#pragma once
// The bars of the column in work: its bar lines and single bars, filled by
// LoadColumnBars (the lines stored in ".PMX") or by ColumnDesignBarLayout
// (a rectangular or wall-like section laid out from its ".SMX" record), and
// read right after by the drawings, diagrams and checks. Lines and bars are
// numbered from 1; the tables grow with the column (no line or bar is
// dropped). Tests reset the state with `ColumnBars = ColumnBarState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

struct ColumnBarLine {
    std::int32_t Tag = 0;
    std::int32_t Code = 0;       // last two digits the section edge; 101 and up web lines
    double Diameter = 0;         // mm
    std::int32_t Bars = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // cm
    std::int32_t Record = 0;     // ".PMX" record
};

struct ColumnBar {
    float X = 0, Y = 0;          // cm
    double Diameter = 0;         // mm
    // Design layout: 1, 2 web faces; 3, 4 main faces (first end zone of a
    // wall); 5, 6 second end zone; 7, 8 end faces; 9, 10 centre line;
    // negative for the corner bars of a face.
    std::int32_t SideCode = 0;
    std::int32_t LineOfBar = 0;
    std::int32_t Group = 0;
    std::int32_t Edge = 0;       // section edge at a line's first and last bar
    std::int32_t EndMark = 0;    // 1 first bar of a line, 2 last bar, 0 between
};

struct ColumnBarState {
    std::vector<ColumnBarLine> BarLines{1};  // entry 0 unused
    std::vector<ColumnBar> Bars{1};          // entry 0 unused
    std::int32_t BarLineCount() const { return static_cast<std::int32_t>(BarLines.size()) - 1; }
    std::int32_t BarCount() const { return static_cast<std::int32_t>(Bars.size()) - 1; }
    bool WallLike = false;       // the last LoadColumnBars found a web line or a wall mark

    // Summary of LoadColumnBars for a non-negative column argument.
    rt::Table<std::int32_t, 1, 14> BarsPerDiameter;  // 14: thicker than the 13th standard bar
    double SectionArea = 0, SectionCentreX = 0, SectionCentreY = 0;

    // ColumnDesignBarLayout.
    std::int32_t MainBarTotal = 0;   // bars placed before the web bars
    double MeshWebLength = 0;        // cm
    double EndZoneBarLength = 0;     // cm, end-zone length less the covers
    std::int32_t TieBarFirst = 0;    // the last pair of main bars, where hook ties go
    std::int32_t TieBarSecond = 0;
    struct LaidOutRectangle {
        double B = 0, H = 0;         // cm, after a quarter turn
        double Cover = 0;            // cm to the bar centres
        bool Turned = false;         // a wall along the second dimension turned onto x
    } Layout;
    // The section outline set of a column with a steel profile: part 0 the
    // concrete outline, parts 1 and up the profile's pieces (cm).
    std::vector<std::vector<std::array<float, 2>>> SectionParts;
};

extern ColumnBarState ColumnBars;

// The standard bar diameter k (1..15) of the options; an entry left 0
// stands for 2k + 4 mm.
double StandardBarDiameter(std::int32_t k);

// Reads the bar lines of column |column| from ".PMX", expands them into
// single bars and, unless `column` is negative, counts the bars per
// standard diameter into `summary` ("8ø16+4ø20") and measures the work
// polygon's area and centroid. `wallMark` is the column's wall mark and
// `webBarCode` the WebBarCode of its ".SMX" record.
void LoadColumnBars(std::int32_t column, std::string& summary, std::int32_t wallMark, std::int32_t webBarCode);

// Puts `lines` (entries 1..) into the bar-line tables and expands them into
// single bars as LoadColumnBars does; a positive wall mark or a web line
// (code 101 and up) makes the section wall-like.
void SetColumnBarLines(const std::vector<ColumnBarLine>& lines, std::int32_t wallMark);

// The wall mark of column |column| from its own ".COL" record; the shared
// member buffer model::WorkBuffers.Vertical[0] when ".COL" is not open.
std::int32_t ColumnWallMark(std::int32_t column);

// The same with the column's own wall mark (ColumnWallMark) and the web
// code of the ".SMX" record the caller read into model::WorkBuffers.Rebar[0].
void LoadColumnBars(std::int32_t column, std::string& summary);

// Puts the existing bar groups that model::UseExistingRebar left for a
// polygon column or wall (its survey's groups, none when it has none) into
// the bar-line tables as SetColumnBarLines does.
void SetExistingColumnBarLines(std::int32_t wallMark);

// The bar lines of polygon column |column| for a section that stands on the
// existing bars when `existing` (model::UseExistingRebar called for it
// before): its survey's groups, or its designed ".PMX" lines when it is not
// existing or its survey names no bars.
void LoadPolygonColumnBarLines(std::int32_t column, bool existing, std::int32_t wallMark, std::int32_t webBarCode);

}  // namespace virmon
