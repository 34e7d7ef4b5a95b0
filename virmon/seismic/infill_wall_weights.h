#pragma once
// The weight of the infill walls of the building (the walls on beams and the
// wall items of the plan) against the weight of its storeys, for the
// seismic report's wall weight rule under TBDY 2018.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rt/table.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// [0] the infill wall weight (t), [1] the sum of the storey dead masses,
// [2] of the live masses. [0] at 0 asks the report for a new sum.
extern rt::Table<float, 0, 2> InfillWallTotals;

// A line member: a beam (entries up to the beam count) or a member appended
// after the beams.
struct InfillBeam {
    double LineLoad = 0;          // hundredths of t/m
    double Width = 0, Depth = 0;  // cm
    int32_t MaterialKind = 0;     // kind code of its material, 0 without a material
    double HeightCode = 0;        // last four digits: the wall height, cm
    double ProfileWeight = -1;    // the section profile's mass per metre, kg/m; negative: no profile
    double Length = 0;            // between the crossings of its axis with its end axes, m
    double CutStart = 0, CutEnd = 0;  // inside the end supports, m
    bool AfterBeams = false;
};

struct InfillWallItem {
    double HeightCode = 0;      // last four digits / 100, rounded: the height in m, at least 1
    double WeightPerMetre = 0;  // hundredths of t/m
    double Length = 0;          // m
};

struct InfillOpening {
    int32_t Kind = 0;   // 1 in the wall on a beam, 0 in a wall item
    int32_t Owner = 0;  // index into the beams or the wall items (from 1)
    double Width = 0;   // cm
    double Sill = 0;    // the opening's bottom above the wall base, cm
    double Height = 0;  // the opening's height, cm
    int32_t Type = 0;   // 2 adds weight instead of removing it
};

struct InfillWallInputs {
    double ConcreteUnitWeight = 2.5;  // t/m3
    double LibraryUnitWeight = 7.85;  // t/m3, the members of a material kind above 5
    std::vector<InfillBeam> Beams;    // [0] unused
    std::vector<InfillWallItem> Items;  // [0] unused
    std::vector<InfillOpening> Openings;
    std::vector<double> DeadMass, LiveMass;  // per analysis row 1..n ([0] unused)
};

// The three totals.
rt::Table<float, 0, 2> InfillWallWeights(const InfillWallInputs& in);

// The inputs of the loaded project (model tables, ".BEA" records, storey masses).
InfillWallInputs InfillWallInputsOfProject();

// The wall weight rule: under TBDY2018 and no nonlinear analysis, the sums
// (made when [0] is 0) and, when the walls weigh more than a tenth of the
// storeys, the ratio line with its verdict.
void InfillWallWeightRule(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
