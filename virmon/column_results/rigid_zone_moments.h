#pragma once
// Design moments of a column's design cases at the face of the top rigid end
// zone: the combination code of the case is decoded, its load cases taken
// at the governing end (a top-end moment reduced by shear x zone length),
// factored and summed; beside the number the texts that explain the sum.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/results/records.h"
#include "platform/rt/table.h"

namespace virmon {

// Load factors and project switches the design moments use. The project's
// values are taken by ColumnFactorsFromProject; the rest are the start-up
// defaults until the combination file sets them.
struct ColumnDesignFactors {
    double DeadLoadFactor = 1.4;
    double LiveLoadFactor = 1.6;
    double ReducedDeadFactor = 1.0;   // design cases 5 and 6 with earthquake or wind
    double ReducedLiveFactor = 0;
    // User combinations, rows 1..UserCombinationCount by load kind: 1 G, 2 Q, 3 Z, 6 T.
    rt::Table<rt::Table<float, 0, 6>, 0, 30> CombinationFactors;
    std::int32_t UserCombinationCount = 0;
    double BehaviourFactorX = 1, BehaviourFactorY = 1;
    double MemberROption = 0;         // above 0: members may carry their own R
    std::int32_t ModernSeismicCode = 0;
    std::int32_t VerticalQuakeOption = 0;
    double SpectrumSds = 0;
    std::int32_t WallEffectOption = 0;
    // The column-on-beam moment factor (options 2.5) and whether the member
    // records carry their own factors Cx and Cy.
    double OverBeamFactor = 1;
    std::int32_t ColumnFactorsPresent = 0;
    // Finite-element member forces: on when the results come from the
    // finite-element model; FeaRecord fills the 243 values of element n's
    // 972-byte record and says whether it exists.
    bool FeaAnalysis = false;
    std::int32_t FeaLoadCaseCount = 0;
    std::function<bool(std::int32_t element, std::array<float, 243>& values)> FeaRecord;
};

extern ColumnDesignFactors ColumnFactors;

// The magnifier of a column standing on a beam: the factor for support 2,
// half-way to 1 for support 1, else 1; 1 whenever switched off.
double ColumnOverBeamMagnifier(std::int32_t support, double factor, bool switchedOff);

// The column-over-beam magnifier of the design moments: the options' factor
// F for a column on a beam, (F + 1) / 2 half-way, 1 otherwise and under a
// modern seismic code with vertical earthquake.
double OverBeamMagnifier(const model::VerticalMemberRecord& col);

// The magnifiers of the design moments about x and y: the record's BetaX and
// BetaY, times the member's own factors Cx and Cy when the records carry
// them, times the over-beam magnifier.
void DesignMomentMagnifiers(const model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars, double& fx,
                            double& fy);

// Takes the behaviour factors, the seismic code, Sds and the finite-element
// flag of the loaded project.
void ColumnFactorsFromProject();

struct RigidZoneTextState {
    std::string DesignMomentText;
    std::string MdxFormulaText;
    std::string MdyFormulaText;
    std::string FlatSlabNoteText;
};
extern RigidZoneTextState RigidZoneTexts;

namespace column_results {
// The x (y) moment of load case k (1..22) at the face of the top rigid zone.
float RigidZoneMomentX(const model::VerticalMemberRecord& col, std::int32_t k);
float RigidZoneMomentY(const model::VerticalMemberRecord& col, std::int32_t k);
}  // namespace column_results

// Design moment of design case 1..6 of the member in `col` / `bars`.
// memberR: the member's own behaviour factor (0 none); memberKind 0 for a
// column (finite-element parts apply), 1 for a wall panel; orthogonal: the
// column takes the orthogonal 30 % earthquake share (text only). May clear
// the zone lengths and replace the load cases in `col`.
void RigidZoneMoments(model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars, std::int32_t designCase,
                      double& designMoment, std::string& explanation, float memberR, std::int32_t memberKind,
                      bool orthogonal = false);
// The design moment alone, as RigidZoneMoments gives it, for the design
// runs: no combination or formula texts are made (those of RigidZoneTexts
// are left empty).
double RigidZoneDesignMoment(model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars,
                             std::int32_t designCase, float memberR, std::int32_t memberKind);
// The same clearing `texts` in place of RigidZoneTexts.
double RigidZoneDesignMoment(model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars,
                             std::int32_t designCase, float memberR, std::int32_t memberKind,
                             RigidZoneTextState& texts);

}  // namespace virmon
