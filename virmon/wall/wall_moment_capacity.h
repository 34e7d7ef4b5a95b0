#pragma once
// The capacity design of a wall-like column under earthquake: the stack of
// wall members above and below it in its vertical line (".COL"), per
// direction the ratio of the moment capacity to the design moment at the
// critical storey, the dynamic shear amplification and the amplified design
// shear; with a drawing mode also the sheet "SHEAR WALL SEISMIC MOMENT AND
// CAPACITY" with its design-shear lines and the second-mode panel.
// Writes no record. Tests reset the state with
// `WallMomentCapacityRun = WallMomentCapacityState{}`.

#include <array>
#include <cstdint>

namespace virmon {

inline constexpr int WallStackRows = 101;  // storeys 0..100

struct WallMomentCapacityState {
    // Per storey: 0 the ".COL" record, 1 and 3 the X and Y moments at the
    // storey's lower end (row top + 1: the upper end of the top storey),
    // 2 and 4 the capacities, 5 the storey below, 6 to 9 the second-mode
    // moments and shears.
    std::array<std::array<double, 10>, WallStackRows + 1> Table{};
    std::int32_t Bottom = 0, Top = 0;
    std::int32_t CriticalX = 0, CriticalY = 0;
    double MdX = 0, MdY = 0;
    double FactorX = 1, FactorY = 1, Orthogonal = 0;
    float VeX = 0, VeY = 0;          // the shear check reads them after the call
    bool BrokenStack = false;        // the walk met a repeated link or ran past the rows
    // The second-mode step.
    double SecondModeHeight = 0;     // z, m
    double SecondModeBeta = 0;       // ß
    std::int32_t SecondHinge = 0, FirstHinge = 0;
    double LastDesignShear = 0;      // Vd of the last line 1 written (t)
    std::int32_t Sheets = 0;
};

extern WallMomentCapacityState WallMomentCapacityRun;

// `member` is the wall's record in the column table and ".COL"; memberNo is
// not used. betaX and betaY are (Mp)t/(Md)t of the two directions, betaV
// the dynamic shear amplification; mode 0 computes only, any other value
// also draws the sheet on the current result picture.
void WallMomentCapacity(std::int32_t& member, std::int32_t memberNo, double& betaX, double& betaY, double& betaV,
                        std::int32_t mode);

}  // namespace virmon
