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

}  // namespace dralip::quantity
