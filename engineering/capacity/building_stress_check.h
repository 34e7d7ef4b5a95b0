#pragma once
// The closing building checks of the member capacity ratio run, as the
// viewer's report and the printed one work them out: the base storey row of
// the average stress sum, a wall panel's section area, the sums of weight
// and section strength, the existing walls' counts and areas per storey
// row, and the beam-column joint counts per storey row.

#include <array>
#include <cstdint>
#include <vector>

namespace engineering {

// The first storey row above the basement: one above the last row whose
// level less 0.5 m lies below both basement tops (compared in single
// precision); row 1 without a basement. `levels` is indexed by row from 1.
std::int32_t AverageStressBaseRow(const std::vector<double>& levels, std::int32_t rows, float basementX, float basementY);

// t·L − Σ(opening width)·t, cm².
double WallPanelSectionArea(double thickness, double netLength, double openingWidths);

struct BuildingStressSums {
    std::int32_t BaseRow = 1;
    double LiveShare = 1;  // 0.6 for an existing building outside the risky rule
    double W = 0, Af = 0;  // t
    std::vector<std::int32_t> WallsX, WallsY;  // existing wall members per storey row
    std::vector<double> AreaX, AreaY;          // their section areas, m²
};

// Sums and tables sized for rows 0 to `lastRow`.
BuildingStressSums StartBuildingStress(std::int32_t baseRow, double liveShare, std::int32_t lastRow);

// One column or wall: on the base row its N1 + n·N2 and A·f/1000 go into
// the sums; an existing (material ≥ 1) wall member counts with its area
// (A·0.0001 m²) for X or Y. Rows outside the tables add nothing to them.
void AddBuildingStressMember(BuildingStressSums& s, std::int32_t row, std::int32_t material, bool wall, bool alongX, double area,
                             double fc, double N1, double N2);

struct JointBeam {
    std::int32_t Axis = 0;              // the beam's line axis id
    std::int32_t End1 = 0, End2 = 0;    // its support column numbers
};

struct JointColumn {
    std::int32_t Row = 0, Material = 0, WallDirection = 0;
};

// What the two programs' counts take differently.
struct JointCountRules {
    bool ExistingOnly = true;  // only columns of an existing material count
};

// Per storey row (0 to `lastRow`): [0] the ordinary columns, [1] those a
// beam of the second axis family (ids above 2000) frames, [2] those one of
// the first family frames; a column counts once per family however many
// beams of it end there. Ends outside 1 to 9999 and wall members mark
// nothing. `columns` is indexed by column number from 1.
std::vector<std::array<std::int32_t, 3>> ColumnJointCounts(const std::vector<JointBeam>& beams, const std::vector<JointColumn>& columns,
                                                            std::int32_t lastRow, const JointCountRules& rules);

}  // namespace engineering
