#pragma once
// The impact/capacity ratio (EKO) control of the linear performance
// assessment: per storey the frame beams' ratios (design moment over moment
// capacity at both ends), the columns' and panels' ratios read off their
// interaction curves, the storey control against the limits of the linear
// method and the verdict. Stage 1 is the second-stage check of tall
// buildings (BYS = 1): the earthquake share at 1 instead of R, each ratio
// marked against 1.5, no storey control, the largest ratio at the end.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engineering/performance/eko_ratios.h"
#include "platform/rt/table.h"

namespace virmon {

class ReportLines;

// The values the report reads from the project, loaded in one place.
struct LinearRatioInputs {
    std::int32_t StoreyCount = 0;
    std::int32_t BeamCount = 0;          // the beams: the beam loop
    std::int32_t BeamEntries = 0;        // beam-table entries, slab strips appended: the entry condition
    std::int32_t PanelCount = 0;         // ".SWL" records
    std::int32_t ColumnCount = 0;        // all columns, polygon ones last
    std::int32_t OrdinaryColumns = 0;
    std::int32_t BuildingTypeClass = 0;  // bit value 1 mixed, 2 masonry
    double Rx = 1;
    std::int32_t ExistingBuilding = 0;
    double DataLevelFactor = 1;
    double ProjectBeamCorrosion = 0;     // percent
    double BeamCover = 0;                // cm
    double MomentUnit = 1;
    double GroundLevel = 0;
    std::int32_t RoofStorey = 0;
    std::int32_t BeamDivisor = 1000, ColumnDivisor = 1000;
    std::int32_t HeightClass = 8;        // BYS
    rt::Table<float, 0, 100> StoreyLevel;
};

LinearRatioInputs LinearRatioInputsOfProject();

// What one run shares between the beam and the column tables.
struct EkoRun {
    int Stage = 0;
    double Ra = 1, RaN = 1;
    double MaxEko = 0;
    std::string MaxEkoLabel;
    std::array<std::array<double, 4>, 100> StoreyEko{};  // 0, 1 beams x, y; 2, 3 columns x, y
};

// The rule lines of a heading: its leading blanks, then a horizontal piece
// under every character and `left`, `tee`, `right` under its "¡"
// separators (first, inner, last).
std::string EkoRuleLine(const std::string& heading, const char* left, const char* tee, const char* right);

// One row cell: "Md/Mr" in 15 characters, "=" and the ratio, in 22
// characters, then the stage-1 flag.
std::string EkoCell(double md, double mr, double eko, double momentUnit, int stage);

// The ratio of one demand to its capacity: 0 without a capacity.
using engineering::EkoRatio;

// The largest |Mgq ± Ra·Me(k)| over the earthquake cases (strictly larger
// replaces): me holds Me(9..12) at indices 0..3.
double EkoDemand(double mgq, const std::array<double, 4>& me, double ra);

// The report into `out`; the stage variable turns to 1 when stage 0 meets a
// BYS 1 building.
void WriteLinearPerformanceRatios(ReportLines& out, const LinearRatioInputs& in, std::int32_t& stage);

}  // namespace virmon
