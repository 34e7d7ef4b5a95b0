#pragma once
// The result sheet of a single footing: column loads, the soil stresses
// under the column and at the four edges, the largest soil stress against
// the allowable one, design moments, concrete stresses, bar areas, the
// punching check, the bars, a plan figure and the material and sizes. A
// footing that fails is marked for re-sizing and opens the re-sizing
// buttons.

#include <cstdint>

#include "model/results/single_footing_offsets.h"
#include "model/results/records.h"
#include "model/results/soil_file.h"
#include "virmon/foundation/foundation_sheet_values.h"

namespace virmon {

// Distances (m, all positive) from the column axis, where the soil records
// are referred, to the left, right, top and bottom footing edges.
using model::FootingEdgeDistances;

// One column of the footing's soil stress table: the dead, live,
// earthquake and wind stresses (t/m², without the soil stress factor) at
// `distance` m from the column axis (negative towards the right and bottom
// edges), from the joint's stress record and its gradient of `kind` (2 the
// x edges, 1 the y edges). Found is false for a joint without a stress
// record.
struct FootingSoilColumn {
    bool Found = false;
    double G = 0, Q = 0, E = 0, W = 0;
};
FootingSoilColumn FootingSoilStressColumn(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t kind,
                                          double distance, const FoundationSheetValues& v);

// The working values the sheet shares with its soil stress table and its
// plan figure while it is drawn. Tests reset them with
// `SingleSheet = SingleSheetWork{}`.
struct SingleSheetWork {
    std::int32_t Footing = 0;  // entry of the single footing table
    std::int32_t Joint = 0;
    FootingEdgeDistances Edges;
    model::FootingColumnExtents Column;  // cm
    FoundationSheetValues Values;
    model::SoilJointIndex Soil;  // ".ZEM" by joint, read once per sheet
};
extern SingleSheetWork SingleSheet;

// Prints one column of the soil stress table at text column `column`
// (rows 12 to 15); nothing for a joint without its stress record.
void PrintFootingSoilStresses(double column, std::int32_t joint, std::int32_t kind, double distance);

// The plan of the footing to scale in the sheet's right-hand panel.
void DrawFootingPlanFigure();

void DrawSingleFootingSheet(std::int32_t record);

}  // namespace virmon
