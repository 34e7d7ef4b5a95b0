#pragma once
// The hover notes of the six design-case boxes of the column design results
// sheet: for each case its caption, the rigid-zone reduction of the
// moments, the two design moments and, for the G + Q and G + Q + E cases of
// a compressed column, the moment of the axial force at the least
// eccentricity with its formula.

#include <string>

namespace virmon {

// Where the captions of the six design cases differ: with the live load in
// the earthquake-minus cases (ColumnFactors.ReducedLiveFactor above 0) the
// case notes say "( G + Q - E)" in either language, the combination
// analysis sheet's heading in Turkish only.
struct CaseCaptionRules {
    bool LiveInBothLanguages = true;
};
inline constexpr CaseCaptionRules CaseNoteCaptions{};
inline constexpr CaseCaptionRules CombinationSheetCaptions{false};

// The caption of design case i (1..6).
std::string DesignCaseCaption(int i, const CaseCaptionRules& rules = CaseNoteCaptions);

// Fills the sheet's notes (EKR(0), boxes 350 to 410 pixels high) for the
// current column from its records in the shared work buffers.
void MinEccentricityText();

}  // namespace virmon
