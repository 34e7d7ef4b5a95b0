#pragma once
// The tables the printed masonry report builds and its sections pass on to
// each other within one run of the sequence: the pier table, the row floor
// areas of ".MASS", the storey wall counts and the storey sums of the
// rigidity centre sections. Tests reset with `Masonry = MasonryReportState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace dralip::masonry {

// One pier: a piece of a masonry wall between two openings, between a wall
// end and an opening, or a whole wall without openings. Lengths in cm, plan
// points in m, forces as the wall panel record holds them.
struct MasonryPierRecord {
    std::int32_t PanelNo = 0;          // ".SWL" record of the wall
    std::int32_t BeamNo = 0;           // beam-table line of the wall (its ".BEA" record)
    // The printed number: storey row x 100 (x 1000 when a row holds more
    // than 99 piers) + running number; while the table is built, the pier's
    // place in its wall.
    std::int32_t PierNo = 0;
    std::int16_t PierOfWall = 0;       // place in its wall, 1 at the wall's start
    float WallThickness = 0;           // Bw
    float PierLength = 0;              // Lw
    std::uint8_t MaterialNo = 0;
    float MidX = 0, MidY = 0;          // between the opening edges
    std::int16_t PierHeight = 0;
    std::int16_t RightSill = 0;        // of the opening that ends the pier (0 for the last)
    std::int16_t RightOpeningWidth = 0;
    float WallAngle = 0;               // direction of the wall line from the X axis, radians
    std::uint8_t PierDirection = 0;    // 1 along X, 2 along Y
    std::int16_t PierStorey = 0;       // storey row of the wall
    float WallHeight = 0;              // clear height of the wall
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;  // the wall's outer piers reach past the crossings
    std::uint8_t PierExcluded = 0;     // 1: shorter than the least length (no rigidity)
    std::int32_t LinkedPier = 0;       // the partner of a continued wall; 1 for every later pier
    float SlendernessFactor = 0;       // Ca or eta
    float PierNg = 0, PierNq = 0;      // share of the wall's dead-load and live-load axial forces
    std::uint8_t PierEnds = 0;         // 1 first pier meets members at the start, + 2 last pier at the end
    float LeftGap = 0, RightGap = 0;   // widths of the openings beside the pier (0 at the wall's ends)
    float PierShearX = 0, PierShearY = 0;  // share of the wall's seismic forces in the plan axes
    std::int32_t JacketThickness = 0;  // Bc: the concrete layers of both faces
    std::int32_t MinJacket = 0;        // the layer thickness the capacity check asks for
    std::uint8_t PierMark = 0;
};

inline constexpr int MaxPiers = 2000;
inline constexpr int MaxOpeningsPerWall = 100;
inline constexpr int MaxRows = 1111;

struct MasonryReportState {
    // Entries 1..MasonryPierCount; entry 0 the scratch record of the sort.
    rt::Table<MasonryPierRecord, 0, MaxPiers> MasonryPiers;
    std::int32_t MasonryPierCount = 0;
    // The first number of each ".MASS" row (m2); element 0 their total.
    rt::Table<float, 0, MaxRows> RowFloorArea;
    rt::Table<std::int32_t, 0, MaxRows> StoreyMasonryWallCount;
    std::int32_t BasementStoreyCount = 0;
    // The least lengths of a pier that continues no wall and of any other (cm).
    std::int32_t Lmin1 = 0, Lmin2 = 0;
    int LegendSymbolFlag = 0;          // 1: the eta legend and header take the lambda symbol
    // Per storey row: 1 the wall lengths along X, 2 along Y (m).
    rt::Table<rt::Table<double, 0, MaxRows>, 0, 2> StoreyWallLengthSums;
    // Per storey row: 0 the floor area, 1 sum of Atx, 2 sum of Aty (m2).
    rt::Table<rt::Table<double, 0, MaxRows>, 0, 2> StoreyWallAreaSums;
    rt::Table<double, 0, MaxRows> StoreyRigidityCentreX, StoreyRigidityCentreY;
    // Per storey row: sums of Kx, Ky, Kx.Y and Ky.X of the rigidity centre.
    rt::Table<double, 0, MaxRows> SumKx, SumKy, SumKxY, SumKyX;
    // The masonry seismic force reduction factor of the pier-based analysis.
    double Ra = 0;
    // Per storey row: the equivalent seismic storey forces (t).
    rt::Table<double, 0, MaxRows> StoreyForceX, StoreyForceY;
    // Per storey 0..99, components 1 and 2 the capacities Vr along X and Y,
    // 3 and 4 the seismic shears Ve in X and Y, 5 and 6 those of the piers
    // that fail (t); filled by the shear capacity table.
    rt::Table<rt::Table<double, 0, 6>, 0, 99> StoreyShearSums;
    // The critical storey: the project's choice (0 automatic) when the
    // sequence starts, then the one the pier-based storey table reports.
    std::int32_t SelectedCriticalStorey = 0;
    // The number of masonry wall panels with a concrete layer code.
    std::int32_t LayeredWallCount = 0;
    // Per pier entry: 1 Kx, 2 Ky, 3 X, 4 Y, 5 Vx, 6 Vy.
    rt::Table<rt::Table<double, 1, 6>, 0, MaxPiers> PierStiffnessTable;
};

extern MasonryReportState Masonry;

// Raised when the model holds more than the tables do: the chapter stops
// with this message.
struct MasonryLimitStop {
    std::string Message;
};

}  // namespace dralip::masonry
