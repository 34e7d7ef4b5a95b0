#pragma once
// The bars of a rectangular column-table member beside its main bars in the
// quantity take-off: the web bars of its two faces (plain bars or a welded
// mesh) and, for a wall held in the column table, its horizontal bars, the
// hoops of its two end zones, its second stirrups and its ties. One routine
// for the viewer's take-off and the printed one; the main bars' length is
// engineering/quantity/column_bar_length.h.

#include <cstdint>
#include <vector>

namespace engineering {

// A welded-mesh library entry as the web bars read it.
struct WallMesh {
    bool Valid = false;
    double BarCount = 0;   // the mesh's bar count field
    double Diameter = 0;   // mm
    double Spacing = 0;    // mm
};

struct TableWallBars {
    std::int32_t WallType = 0;     // 0 a column, 1 a wall along b, 2 a wall along h
    double b = 0, h = 0;           // cm
    double H = 0;                  // m, the member's height
    double E = 0;                  // m, its extension below the storey (0 none)
    double Cover = 0;              // cm, to the main bars (the stirrups 1.5 cm less)
    double Hook = 8;               // cm
    double EndZone = 0;            // cm, one end zone of a wall
    bool BelowCriticalHeight = false;  // the member's bottom lies below the critical height level
    double TieFactor = 0;          // the largest tie pitch is this × the stirrup diameter / 10 cm
    // The rebar record.
    double StirrupDiameter = 0;    // mm, also the horizontal bars'
    double SpacingMiddle = 0, SpacingConfined = 0;  // cm (0: 25 cm, the middle spacing)
    double MainCount = 0;          // main bars a face
    double WebCount = 0;           // web bars a face
    double WebCode = 0;            // the web bars' diameter, above 10000 a welded mesh
    WallMesh Mesh;                 // the mesh of a web code above 10000
    std::int32_t SecondKind = 0, LegCode = 0, SquareCode = 0;  // second stirrup
};

// The web bars of both faces: 2 × the record's count of its diameter, or of
// a welded-mesh web 2 × whole(web / wire spacing) × the mesh's bar count of
// its wire diameter, the web being a wall's length less its two end zones
// (a column's larger side). The bar code is the web code.
struct WebBarGroup {
    double Count = 0, Diameter = 0, BarCode = 0;
};
WebBarGroup RectangularWebBars(const TableWallBars& m);

// The end-zone length (cm) of a wall b × h cm: the larger of the least
// length and the two multiples of its thickness and length, and inside the
// critical height the larger of that and the multiples there.
struct WallEndZoneOptions {
    double Least = 0, ThicknessFactor = 0, LengthFactor = 0;
    double ThicknessFactorHcr = 0, LengthFactorHcr = 0;
};
double WallEndZoneLength(double b, double h, const WallEndZoneOptions& o, bool insideCriticalHeight);

// The level (m) below which a wall's end zones reach twice its thickness:
// the base level and a divisor-th of the height from it to the top storey,
// not below storey 1's level. A divisor of 0 counts as 1 when
// `noDivisorIsOne` (the viewer's take-off), else gives storey 1's level.
double WallCriticalLevel(double base, double top, double divisor, double storey1, bool noDivisorIsOne);

enum class WallBarRow : std::uint8_t { Horizontal, Hoop, SecondStirrup, InnerStirrup, Tie };

struct WallBarGroup {
    WallBarRow Row = WallBarRow::Horizontal;
    double Count = 0;
    double Diameter = 0;  // mm
    double Length = 0;    // m, one bar
    double BarCode = 0;   // above 100: booked as welded mesh
};

// What the viewer's take-off and the printed one do differently: the printed
// take-off rounds each leg term of a second stirrup to whole centimetres.
struct WallBarRules {
    bool WholeCentimetreLegs = true;
};
const WallBarRules& ScreenWallBarRules();
const WallBarRules& PrintedWallBarRules();

// The transverse bars of a wall held in the column table (wall type 1 or 2),
// in the order of the printed table: the horizontal bars of both faces, the
// hoops of both end zones, the second stirrups, the ties across b and across
// h. The horizontal bars carry the web code (a welded-mesh web holds them),
// the hoops the web bar count.
std::vector<WallBarGroup> TableWallGroups(const TableWallBars& m, const WallBarRules& rules);

// A wall's rows over Hw cm: the horizontal rows at the middle spacing sm and
// the hoop sets at the confined spacing sc of one face and end zone; the tie
// counts NG and NH (per hoop set, web bars n among them) become counts over
// the height, a tie on every pitch-th row.
struct WallRows {
    double Horizontal = 0, HoopSets = 0;
};
WallRows WallRowsAndTies(double Hw, double sm, double sc, double tieFactor, double phi, double n, double& NG,
                         double& NH);

// The second stirrups of a rectangular section, `count` of them, `stirrup`
// the stirrup's length before hooks (cm). Of kind 2 the hoops of the leg
// code: the tens digit counts the hoops whose legs run along the longer side
// (2 (side - 2 stirrup covers) + 0.7 x the other side + two hooks each), the
// units digit those along the shorter side, as the column sheet draws them;
// a square section takes the tens along b under its orientation code 1, along
// h under 2, and none under 0. Of kind 3 an inner stirrup 0.7 of a stirrup
// with its hooks.
void AddSecondStirrups(const TableWallBars& m, double count, double stirrup, std::vector<WallBarGroup>& out,
                       const WallBarRules& rules);

}  // namespace engineering
