#pragma once
// Ties of a column: the tie diameter with the spacings of the middle part
// and of the confined end zones, the short-middle-zone rule, and the
// cross-tie layout of a rectangular section. Sides and spacings in cm, bar
// diameters in mm.

#include <array>
#include <cstdint>

namespace engineering {

struct TieOptions {
    double Cover = 3;                  // to the bar centres
    double MinTieSpacing = 10;         // smallest candidate spacing
    double MaxTieSpacing = 20;         // largest candidate spacing
    double TieSpacingBarFactor = 12;   // lap spacing: factor x bar diameter
    double TieLegSpacingFactor = 25;   // largest leg spacing: factor x tie diameter
    double MinBarDiameter = 14;
    double MinTieDiameter = 8;
    double WallMinTieDiameter = 8;
    double WallMinWebRatio = 0.0025;
    double WallTieSpacing = 20;
    double CriticalHeightDivisor = 0;
    double TieSpacingSideDivisor = 2;
    double ConfinedSpacingSideDivisor = 3;
    double ConfinedSpacing8 = 8;
    double ConfinedSpacing10 = 10;
    double ConfinedSpacingOption = 0;
    std::int32_t ConfinementShapeMask = 0;
    double CircularTieOption = 0;
    double LapAnchorageOption = 0;
    double HighDuctility = 0;
    std::int32_t ModernSeismicCode = 0;
    std::int32_t SeismicCodeIndex = 0;
    double SeismicZoneValue = 0.4;
    std::int32_t StructuralSystemMode = 0;
    double ExistingDetailingOption = 0;
    std::int32_t ExistingRebarMode = 0;
    std::int32_t MiddleZoneOption = 0;
    std::int32_t StarterBarOption = 0;
    double MinMiddleZoneLength = 0;
};

// The column bar group: diameters of rows 1..13 (mm) and the rows of the
// first 10, 12 and 14 mm bars.
struct TieBars {
    std::array<double, 14> Diameter{};
    std::int32_t From10 = 1, From12 = 1, From14 = 1;
};

// What the tie design knows of the column (shape 1 rectangular, 2 circular).
struct TieColumn {
    std::int32_t Shape = 1;
    double SideB = 0, SideH = 0;
    std::int32_t WallSection = 0;
    std::int32_t LinkedWall = 0;        // linked wall record, 0 none
    double LinkedWallWidth = 0;         // width of that wall's beam, 0 none
    std::int32_t WallFlag = 0;          // above 0: the member is designed as a shear wall
    double TieAreaDemand = 0;           // cm² per cm of core
    double RigidZoneX = 0, RigidZoneY = 0;
    double WorkBarDiameter = 0;         // mm
    double AnchorageLength = 0;         // of the work bar, cm
    std::int32_t MaterialIndex = 0;
    std::int32_t LayoutSide = 0;
    std::int32_t BarCount1 = 0, BarCount2 = 0;
    std::int32_t RequiredTies1 = 2, RequiredTies2 = 2;  // tie counts the tie requirement asks for
    bool Low = false;                   // within the critical height
    // A polygonal section (shape 3) without wall section: the legs acting in
    // X and Y, the two clear core sides (cm) and the wall flag of its section
    // summary; its equivalent rectangle (sides, further dimensions, cm, in
    // record order) with the area ratio x 10000 (0 none), and the outline's
    // point count (closing point included).
    double PolygonLegsX = 2, PolygonLegsY = 2;
    double PolygonCoreX = 0, PolygonCoreY = 0;
    std::int32_t PolygonWallFlag = 0;
    std::array<double, 5> EquivalentDims{};  // [1]..[4]
    std::int32_t EquivalentAreaRatio = 0;
    std::int32_t PolygonPointCount = 0;
};

// In-and-out values of one tie design (see the argument list of the design run).
struct TieDesign {
    double Vd = 0;            // shear demand
    double H = 0;             // column height, m
    double dL = 0;            // longitudinal bar, mm (in and out)
    std::int32_t w = 0;       // wall flag (in and out)
    double bmin = 0;          // governing width (in and out)
    std::int32_t mode = 0;    // 1 circular
    double g = 0, h = 0;      // leg-length terms
    double sw = 25;           // wall tie spacing limit (in and out)
    double m = 0;             // section depth of the governing direction
    // Results.
    double TieDiameter = 0, MiddleSpacing = 0, ConfinedSpacing = 0;
    std::int32_t Legs1 = 2, Legs2 = 2;  // leg counts of the diameter taken
    // A polygonal section: the tie legs beyond the hoop of each direction.
    bool ExtraLegsWritten = false;
    std::int32_t ExtraLegsX = 0, ExtraLegsY = 0;
    bool Written = false;      // false: a zero side, nothing designed
};

// Chooses the tie diameter and the two spacings.
void DesignColumnTies(TieDesign& t, const TieColumn& c, const TieBars& bars, const TieOptions& o);

// The short-middle-zone rule: clear height and anchorage of the first bar
// group in cm.
void CheckShortMiddleZone(double& middle, double& confined, double clearHeight, double anchorage,
                          const TieColumn& c, const TieOptions& o);

struct CrossTieOptions {
    double Option = 1;      // 0 switches the rule off
    double Ratio1 = 2;
    double Ratio2 = 1.25;
    double SideLimit = 0;   // 0 switches the side rule off
};

struct CrossTies {
    std::int32_t Layout = 0;  // 0 hoop, 2 with cross ties, 3 diamond
    std::int32_t Counts = 0;  // tens: across the first group's faces; units: the second's
};

CrossTies CrossTieRule(double sideB, double sideH, std::int32_t wallSection, std::int32_t linkedWall,
                       std::int32_t barCount1, std::int32_t barCount2, const CrossTieOptions& o);

}  // namespace engineering
