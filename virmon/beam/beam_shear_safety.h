#pragma once
// The shear safety check of capacity design of a beam line (support bars,
// plastic moments, design shear against shear capacity, with the check bit
// written into every span) and the BS8110 shear check, as rows of the two
// text columns of the shear and torsion sheet.

#include <array>
#include <cstdint>
#include <string>

#include "engineering/design/beam_shear_strength.h"
#include "model/results/records.h"
#include "virmon/design/beam_line.h"

namespace virmon {

// The two text columns (rows 1 to 50) and their last used rows.
struct ShearSheetColumns {
    std::array<std::string, 51> Left, Right;
    std::int32_t n = 0;   // left column
    std::int32_t nr = 0;  // right column
    void AddLeft(std::string text);
    void AddRight(std::string text);
};

// Support steel and plastic moments of the beam line's two ends.
struct SupportSteel {
    double AsTopL = 0, AsBotL = 0, AsTopR = 0, AsBotR = 0;  // cm²
    double hL = 0, hR = 0;                                  // cm
    double MpuL = 0, MpaL = 0, MpuR = 0, MpaR = 0;          // t·m
};

// The support bar tables of both ends, neighbour bars included, and the
// plastic moments; BeamLine holds the line of `beam`.
SupportSteel SupportSteelTables(std::int32_t beam, ShearSheetColumns& columns);

// What the shear safety check worked out, for the rows and the tests.
struct ShearSafetyValues {
    double Ve1 = 0, Ve2 = 0, VeL = 0, VeR = 0;
    double VcL = 0, VcR = 0, VrL = 0, VrR = 0, VrmaxL = 0, VrmaxR = 0;
    double VcapL = 0, VcapR = 0;
    bool SectionTooSmall = false;
    bool Passed = false;
    bool Made = false;  // false: ln or the stirrup spacing is 0, no check
};

// The viewer's shear safety check takes each end's span width and the
// concrete strength of the design method; a zero spacing is no check.
inline constexpr engineering::BeamShearStrengthRules ViewerShearStrengthRules{true, false, 0};

// The strength inputs of the line of `beam` (BeamLine set) with the end
// section heights hL, hR (cm) and the beam's rebar record; the shears are
// left for the caller.
engineering::BeamShearStrengthInputs ViewerShearStrengthInputs(std::int32_t beam, double hL, double hR,
                                                               const model::BeamRebarRecord& rebar);

// Design shear against capacity at both ends of the line of `beam`; sets or
// clears bit 1 of the ".KMX" check flags of every span when the result
// differs from the beam's own bit.
ShearSafetyValues BeamShearSafetyCheck(std::int32_t beam, const BeamLineValues& line, const SupportSteel& steel,
                                       ShearSheetColumns& columns);

// The BS8110 shear check of the line of `beam`, appended to the left column.
void Bs8110ShearCheck(std::int32_t beam, const BeamLineValues& line, ShearSheetColumns& columns);

// The concrete shear stress of BS8110 (kgf/cm²) for the steel ratio
// 100 As / (b d) and the effective depth d (cm) with fcu in kgf/cm².
double Bs8110ConcreteStress(double steelRatio, double d, double fcu);

}  // namespace virmon
