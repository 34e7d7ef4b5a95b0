#pragma once
// The factor on the analysis displacements of the seismic report's drift
// and second-order sections, one rule for the viewer's seismic report and
// the printed one: 0.4 when the analysis ran on cracked sections (the
// cracked-section option of an existing building, or the P-delta analysis
// with its cracked-section switch) or nonlinearly; 1.0 otherwise and always
// under the codes of the 2018 family, whose spectra already take it.

#include <cstdint>

namespace engineering {

struct CrackedDisplacementInputs {
    int32_t CrackedSectionOption = 0;  // the project's cracked-section analysis option (0/1)
    int32_t Retrofit = 0;              // the project is an existing building (0/1)
    int32_t CrackedPDeltaOption = 0;   // the P-delta analysis' cracked-section switch (0/1)
    int32_t AnalysisOrder = 0;         // the analysis variant (1 P-delta, 2 or more nonlinear)
    int32_t Nonlinear = 0;
    int32_t NewCodeFlag = 0;           // seismic codes 6, 8, 9
};

double CrackedDisplacementFactor(const CrackedDisplacementInputs& in);

}  // namespace engineering
