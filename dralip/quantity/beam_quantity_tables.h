#pragma once
// The beam tables of one storey: formwork and concrete (one row per
// continuous beam), and the rebar blocks (one block of bar cells per
// continuous beam). Shear-wall panels held as beam records are left to the
// column tables.

#include <cstdint>
#include <string>

namespace dralip::quantity {

// The formwork and concrete table of storey s, with its totals row.
void PrintBeamFormworkTable(std::int32_t storey);
// The rebar table of storey s.
void PrintBeamRebarTable(std::int32_t storey);

// The sections (m²) of the beams framing into the spans first..last at an end
// without a column: summed from an index of all beam records built once per
// chapter run (ResetFramingIndex forgets it).
double FramingBeamSections(std::int32_t first, std::int32_t last);
void ResetFramingIndex();

// One row of the formwork table: side depths d1, d2 (cm), formwork F (m²,
// before the end faces and framing beams) and concrete C (m³) of a beam
// bw × H cm of clear length Ln (m) with slabs t1, t2 cm on its sides (0 none)
// and an extra depth Dx (m).
struct BeamFormworkRow {
    double D1 = 0, D2 = 0;
    float Formwork = 0;
    double Concrete = 0;
};
BeamFormworkRow BeamFormworkOf(double bw, double H, double Ln, double t1, double t2, float Dx);

// The bar lengths and counts of one continuous beam (65.131 rules).
struct BeamBarInput {
    double L = 0, Ln = 0;          // axis and clear length, m
    double bw = 0, H = 0;          // cm
    double Cover = 0;              // cm
    double Anchorage = 0;          // bar diameters
    double HookFactor = 1;
    double TieSpacing = 0;         // cm; below 1 no tie bars
    bool TieSuppressed = false;    // no tie bars in a beam without columns
    double W[2] = {0, 0}, O[2] = {0, 0};   // support widths and offsets, m
    bool Neighbour[2] = {false, false};
    double NeighbourLength[2] = {0, 0};    // m
    bool ColumnFlag[2] = {false, false};   // a column with a non-zero flag word at the end
    bool AnyColumn = false;                // the first span has a column at one end
    double SpanDiameter = 0;               // mm
    bool LineMember = false;               // a further line member: no stirrups
    double StirrupSets = 0, StirrupDiameter = 0, SpacingMiddle = 0, SpacingEnd = 0;
    double WebCount = 0, WebDiameter = 0;
};
struct BeamBarLengths {
    double Montage = 0, Span = 0, Web = 0, Bent = 0, Left = 0, Right = 0;
    double StirrupCount = 0, Stirrup = 0;
    double TieCount = 0, Tie = 0;  // 0 count: no tie bars
};
BeamBarLengths BeamBarLengthsOf(const BeamBarInput& in);

}  // namespace dralip::quantity
