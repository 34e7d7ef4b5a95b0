#pragma once
// The piers of the masonry walls: every masonry wall cut into the pieces of
// wall between its openings (or between a wall end and an opening, or the
// whole wall when it has none), one row per pier. PrepareMasonryStoreyWalls
// builds the table before every masonry report; the reports, the storey
// plans and the masonry wall list read it, and the assessment report writes
// the fields marked so.
// Tests reset with `MasonryPiers = MasonryPierState{}`.

#include <cstdint>
#include <vector>

namespace virmon {

struct MasonryWallSegment {
    std::int32_t SwlRecord = 0;       // ".SWL" record of the wall
    std::int32_t BeamNo = 0;          // beam-table entry of the wall's line member
    // The pier's place in its wall while the table is built; at the end its
    // number: storey row x 100 + running number of the storey row (x 1000
    // for every row when a storey row has 100 piers or more).
    std::int32_t SegNo = 0;
    std::int32_t SegNoCopy = 0;       // the pier's place in its wall, 1 at the wall's start
    float Bw = 0;                     // thickness, cm
    float Lw = 0;                     // length, cm
    std::uint8_t MatClass = 0;        // material class of the line member
    float X = 0, Y = 0;               // middle, m
    std::int16_t Hs = 0;              // height, cm
    std::int16_t RightOpeningB = 0;   // sill of the opening after the pier, cm (0 for the last pier)
    std::int16_t RightOpeningWidth16 = 0;  // width of the opening after the pier, cm (0 for the last)
    float Angle = 0;                  // direction of the wall's axis, radians
    std::uint8_t Dir = 0;             // 1 along X (an axis of the Y family), 2 along Y
    std::int16_t Storey = 0;          // seismic storey row of the wall
    float WallHeight = 0;             // clear height of the wall, cm
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // ends, m; a wall's outer ends reach over its end supports
    std::uint8_t TooShort = 0;        // written by the assessment: 1 below the minimum length
    // 0 for the first pier of a wall unless it is linked with the last pier
    // of the wall that continues it at its start (each holds the other's
    // row of the table as the walls were cut, before the piers of no length
    // left it and the rows were ordered); 1 for every later pier.
    std::int32_t ContinuationLink = 0;
    float SlenderFactor = 0;          // written by the assessment
    float Ng = 0, Nq = 0;             // dead-load and live-load axial force, t: the wall's by length
    // 1: the first pier of a wall whose start meets other members; + 2: the
    // last pier of a wall whose end meets other members.
    std::uint8_t EndFlags = 0;
    std::int32_t LeftOpeningWidth = 0;   // cm, 0 at the wall's start
    std::int32_t RightOpeningWidth = 0;  // cm, 0 at the wall's end
    // The pier's share (by length) of the wall's in-plane shear under the
    // earthquakes in X and in Y, t, as the analysis gives it.
    float AnalysisShearX = 0, AnalysisShearY = 0;
    std::int32_t Bc = 0;              // concrete jacket of the wall, both faces, cm (0 under the risky-building rules)
    std::int32_t MinBc = 0;           // written by the assessment: the jacket the pier needs, cm
    std::uint8_t CheckFailed = 0;     // written by the assessment: 1 when a check failed
};

struct MasonryPierState {
    // Rows 1..MasonryWallCount (row 0 unused). The table grows with the
    // building: no fixed number of rows.
    std::vector<MasonryWallSegment> MasonryWallTable = std::vector<MasonryWallSegment>(1);
    std::int32_t MasonryWallCount = 0;
};

extern MasonryPierState MasonryPiers;

// Rebuilds the table from the walls of the open result files and the
// project model, then writes the storey wall pictures.
void PrepareMasonryStoreyWalls();

}  // namespace virmon
