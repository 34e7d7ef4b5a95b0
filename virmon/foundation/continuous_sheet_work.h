#pragma once
// The working values that the continuous foundation sheet shares with its
// elevation figure and its soil stress rows while it is drawn.
// Tests reset them with `ContinuousSheet = ContinuousSheetWork{}`.

#include <cstdint>

#include "model/results/soil_file.h"
#include "virmon/foundation/foundation_sheet_values.h"

namespace virmon {

struct ContinuousSheetWork {
    double Length = 0;         // m, of the member
    double Scale = 0;          // pixels per m of the figure
    std::int32_t Direction = 1;  // 1 the member runs in X, 2 in Y
    double PlateDistance = 0;  // m from the axis to the plate's edge
    double SigmaMax = 0;       // t/m², the largest soil stress of the two ends
    FoundationSheetValues Values;
    model::SoilJointIndex Soil;  // ".ZEM" by joint, read once per sheet
};

extern ContinuousSheetWork ContinuousSheet;

// The four soil stress rows of one end at text column `column` (rows 16 to
// 19) and the largest soil stress raised by them; nothing for a joint
// without its stress record.
void PrintJointSoilStresses(std::int32_t joint, double column, std::int32_t direction, double plate);

// The elevation of the member in the sheet's right-hand panel, and for a
// continuous foundation the soil stresses of its two ends.
void DrawFoundationElevationFigure();

}  // namespace virmon
