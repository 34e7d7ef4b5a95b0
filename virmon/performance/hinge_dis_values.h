#pragma once
// The joint and storey values of the analysis in ".DIS" for the hinge
// checks, in the layout the seismic results reader reads: load case L's block
// starts after (L - 1) x CaseStride records, its joints first (three values
// each), then the storey rows' X and Y translations and rotations
// (model::SeismicResults: CaseStride, JointRecords, DiaphragmCount, and the
// rotation pivots CentreY and CentreX of the ".EAR" storey lines).
// The file is read on the scratch file number 29, which OpenHingeDisFile
// opens; a missing file is never created.

#include <cstdint>
#include <string>

namespace virmon {

// Opens `path` on file number 29 (random, record length 4); false, with
// nothing opened or created, when the file does not exist.
bool OpenHingeDisFile(const std::string& path);
void CloseHingeDisFile();

// Values 1..3 of joint `joint` under load case `loadCase`, each limited to
// -0.2 .. 0.2.
void ReadBeamHingeDis(std::int32_t joint, std::int32_t loadCase, double& value2, double& value1, double& value3);

// Values 1 and 2 of the joint (not limited) and, for storey row `storey`
// above 0, the storey's displacements at the member's plan position (coord1
// with the first translation, coord2 with the second); storey 0 gives
// d1 = d2 = 0.
void ReadVerticalHingeDis(std::int32_t joint, std::int32_t loadCase, std::int32_t storey, double coord2, double coord1,
                          double& value2, double& value1, double& d1, double& d2);

}  // namespace virmon
