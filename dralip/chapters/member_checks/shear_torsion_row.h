#pragma once
// One row of the beam shear and torsion chapter: the design shear and
// torsion of a beam run at its critical sections, the section's shear and
// torsion capacities, the stirrups it needs and those it has, by the
// concrete code of the project (ACI 318 and BS 8110 their own way, every
// other code by TS500).

#include <cstdint>
#include <string>

namespace dralip::member_checks {

// The values of one run that the row shows and the tests look at.
struct ShearTorsionRow {
    std::int32_t First = 0, Last = 0;  // the run's first and last segment
    double ClearSpan = 0;              // Ln, m
    double TorsionModulus = 0;         // Sx, cm³
    double d = 0, dL = 0, dR = 0;      // effective depths, cm
    double Vcr = 0, Vc = 0, Vw = 0, Vr = 0;      // t (Vcr: under ACI 318 the Vc of depth d)
    double Tcr = 0;                    // t·m; under ACI 318 the combined-stress limit Tc
    double Vd = 0, Td = 0, Tr = 0;     // the governing combination
    double Vmax = 0;                   // largest end shear of all combinations, t
    double ShearSteel = 0, TorsionSteel = 0, RequiredSteel = 0;  // Aov/s, Aot/s, Ao/s, cm²/cm
    double ProvidedSteel = 0;          // Asw/s, cm²/cm
    bool Passed = false;
    std::string Text;                  // the table row
};

// The row of the run that beam row `beam` belongs to. The chapter's values
// of the project are loaded first (LoadShearTorsionValues).
ShearTorsionRow BeamShearTorsionRow(std::int32_t beam);

// The project values the rows read: codes, cover, load factors, units and
// the critical-section option. Called at the start of the chapter.
void LoadShearTorsionValues();

}  // namespace dralip::member_checks
