#pragma once
// The non-structural members of the building (lifts, boilers, ceilings,
// parapets ...) with their storey, mass and the factors Be and Re, kept for
// the run of the program and in the project's ".NonStr" file, and the
// chapter of their seismic design forces.

#include <string>

#include "model/results/non_structural_file.h"

namespace dralip::seismic {

struct NonStructuralKind {
    const char* Turkish;
    const char* English;
    float Be, Re, Mass;  // defaults (kg)
};
inline constexpr int NonStructuralKindCount = 11;
extern const NonStructuralKind NonStructuralKinds[NonStructuralKindCount + 1];  // 1..11

struct NonStructuralState {
    model::NonStructuralRows Rows;
    // The default mass of each kind 1..11 (a typed mass replaces it).
    float KindMass[NonStructuralKindCount + 1] = {};
    bool KindsFilled = false;
};
extern NonStructuralState NonStructural;

// The project's file ("<base>.NonStr").
std::string NonStructuralPath();
// Opening: the file read over the rows.
void LoadNonStructuralMembers();
// Fills the kind defaults once.
void FillNonStructuralKinds();
// "Delete all": every row cleared (the file changes on closing).
void ClearNonStructuralMembers();
// Closing: the rows written to the file, or the file deleted without rows.
void SaveNonStructuralMembers();

// Seismic design values of one member row.
struct NonStructuralForces {
    double Uix = 0, Uiy = 0, Aiex = 0, Aiey = 0, Fiex = 0, Fiey = 0, MinFie = 0;
    bool PeriodX = true, PeriodY = true;  // false: that period is 0, no value
};
NonStructuralForces NonStructuralMemberForces(const model::NonStructuralRow& row, double tx, double ty, double r, double importance, double sds);

// The chapter (its print button).
void PrintNonStructuralChapter();

}  // namespace dralip::seismic
