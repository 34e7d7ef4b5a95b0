#pragma once
// The wall legs of a polygon-section column (an L, T, U or box shape): the
// pairs of opposite parallel edges of its outline less than 50 cm apart,
// with each leg's thickness, length and plan direction, the outline moved
// in by a cover to give the core area, and from them the summed leg areas
// of the two plan directions and the governing leg of each. One routine for
// the viewer's column run and the printed table of application principles;
// each program passes its own rules and its own cover.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"

namespace engineering {

struct WallLegRules {
    // The pair of consecutive crossings of a leg's centre line that takes
    // the leg: true when it encloses the edge's middle, ends included
    // (lo <= mid <= hi); false only when the middle lies strictly between.
    bool MiddleOnACrossingCounts = false;
};

// Either program records a leg once per pair: only from the first edge of a
// pair whose partner points back.
inline constexpr WallLegRules ViewerWallLegRules{false};
inline constexpr WallLegRules PrinterWallLegRules{true};

struct WallLeg {
    double Thickness = 0, Length = 0;
    std::int32_t Direction = 0;  // 1 along X, 2 along Y
};

enum class WallLegsStatus { Found, TooManyEdges, TooManyCrossings, TooManyLegs };

struct PolygonWallLegs {
    WallLegsStatus Status = WallLegsStatus::Found;
    // Legs 1..Count. Entry 1 is preset to the column's smaller and larger
    // side until the first leg overwrites it; in mode 0 entry 0 holds the
    // core and gross areas as thickness and length, and a direction without
    // a leg writes the first leg turned through a right angle into entry 2.
    std::array<WallLeg, 51> Table{};
    std::int32_t Count = 0;
    double CoreArea = 0, GrossArea = 0;
    // The core outline, points 0..n (point 0 = point n − 1, point n = point 1).
    std::vector<double> CoreX, CoreY;
    // Mode 1: Σ thickness × length of the legs of each direction (cm²).
    double SumX = 0, SumY = 0;
    // Mode 0 (any mode but 1): the governing legs, rounded half to even; the
    // core ratio = core area × 10000 / gross area rounded, when HasRatio.
    bool HasRatio = false;
    double CoreRatio = 0;
    double XThickness = 0, XLength = 0, YThickness = 0, YLength = 0;
};

// The legs of the closed outline `w` (points 1..n, point n = point 1, cm,
// in plan directions) of a column of sides b and h (cm), its core moved by
// `cover` along each vertex's bisector (inwards for a clockwise outline).
// More than 100 edges, 20 crossings of one centre line or 50 legs give no
// legs and the status that names the limit.
PolygonWallLegs FindPolygonWallLegs(const common::WorkPolygonState& w, double b, double h, double cover, int mode,
                                    const WallLegRules& rules);

// The project error line of column `column` whose outline `w` was refused:
// "COLUMN c: SECTION OF n FACES, WALL LEGS NOT FOUND" and the same with "LEG
// CENTRE LINE OF MORE THAN 20 CROSSINGS" or "SECTION OF MORE THAN 50 WALL
// LEGS" (empty when the legs were found).
std::string WallLegsRefusalLine(std::int32_t column, const common::WorkPolygonState& w, WallLegsStatus status);

}  // namespace engineering
