#pragma once
// The project's option flags, read one way by both programs. Every test of an
// option bit of the project text goes through one of these, named for what the
// bit means; the chapters and sheets never test a bit of the words themselves.
// Each returns 1 when the flag is set, else 0.
//
// The existing-building option word `OptionBits` (fourth value of header
// group 6, decoded into OptionBit1 .. OptionBit16 when it is read):
//   value 1   the project is about an existing building: its members of their
//             own materials are the existing ones, those of material 0 the new
//             ones. Every "retrofit project", "existing building" and
//             "existing-building assessment" test is this bit.
//   value 2   together with value 1: the existing building is assessed by the
//             risky-building detection rules (and, in the reports, its bars by
//             corrosion rather than by realization ratio).
//             The general building data chapter calls this bit the retrofit
//             flag (its material table and material factors read it as such).
//   value 4   the analysis used the cracked-section rigidities of the members.
//   value 16  the beam-column joint shear check of the existing building
//             (the joints of the existing building are assessed; its joint
//             chapter computes them with the existing bars).
// A retrofit project that is no risky-building assessment is the
// strengthening design of the existing building (its importance factor above
// 1 is taken as 1, its existing members keep their own material factors, the
// live load enters its gravity terms with the project's live-load factor).
//
// The assessment detailing word `Setting6_8` (eighth value of header group 6),
// by its whole part:
//   value 2   the jacket of a jacketed column takes the excess earthquake
//             shear of the column in the nonlinear shear ductility check.
//   value 4   the wall effect check of the critical storey.
//   value 8   set: the column stirrups have no 135 degree hook at both ends
//             (decoded into OptionBit6_8 when the model is completed).
//   value 16  the stirrup hooks close at 90 degrees instead of 135: the hoops
//             count at 30 % in the confinement of the section analyses.
//
// The finite-element value `Setting10_4` (fourth value of header group 10):
//   above 0   the analysis used the finite-element model.
//
// The analysis option word `OptionFlags2` (eighth value of header group 10,
// decoded into OptionFlag2A and OptionFlag2B when it is read):
//   value 1   the finite-element analysis option (member continuity,
//             supports and strip ends of the finite-element model).
//   value 2   the outside performance analysis of the building: every member
//             counts as existing and its results come from the outside
//             program.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

// ---- OptionBits ----

// Value 1: the project of an existing building.
std::int32_t RetrofitProject(const ProjectModel& m);

// Value 2 alone: the risky-building rules bit (without value 1 it marks no
// assessment; the callers that test it alone say why).
std::int32_t RiskyBuildingRules(const ProjectModel& m);

// Values 1 and 2: the existing building assessed by the risky-building rules.
std::int32_t RiskyBuildingAssessment(const ProjectModel& m);

// Value 1 without value 2: the strengthening design of an existing building.
std::int32_t StrengtheningDesign(const ProjectModel& m);

// Value 4: the analysis used cracked-section rigidities.
std::int32_t CrackedSectionAnalysis(const ProjectModel& m);

// Value 16: the beam-column joint shear check of the existing building.
std::int32_t JointShearCheck(const ProjectModel& m);

// Values 1 and 16: the joints of the existing building are assessed (their
// capacities with the existing bars, the capacity files' joint codes).
std::int32_t ExistingJointAssessment(const ProjectModel& m);

// ---- Setting6_3 ----

// The column pair word (third value of header group 6, by its whole part),
// value 2: an existing column shares its forces with the new member linked
// to it (the jacket's column).
inline bool LinkedMemberForceSharing(std::int32_t word) { return (word & 2) != 0; }

// ---- Setting6_8 ----

// Value 2: the jacket takes the column's excess earthquake shear.
std::int32_t JacketShearTransfer(const ProjectModel& m);

// Value 4: the wall effect check of the critical storey.
std::int32_t CriticalStoreyWallEffect(const ProjectModel& m);

// Value 8 clear: both ends of the column stirrups have 135 degree hooks.
std::int32_t StirrupHooks135BothEnds(const ProjectModel& m);

// Value 16: stirrup hooks closed at 90 degrees (135 when clear).
std::int32_t StirrupHooks90(const ProjectModel& m);

// ---- Setting10_4 ----

// Above 0: the analysis used the finite-element model.
std::int32_t FiniteElementAnalysis(const ProjectModel& m);

// ---- Setting10_9 ----

// The vertical seismic option: above 0 the vertical seismic analysis was done
// (2: its modes analysed). Under a code with spectral parameters it takes the
// column-on-beam moment factor off.
std::int32_t VerticalSeismicOption(const ProjectModel& m);

// ---- Setting12_8 ----

// The flexible-diaphragm storeys of a masonry building: bit s - 1 marks
// storey s, whose wall slenderness limit the masonry checks multiply by 0.55.
// A project text of version 14 or below has no group 12: 0, no storey.
std::int32_t DiaphragmReductionMask(const ProjectModel& m);

// ---- OptionFlags2 ----

// Value 1: the finite-element analysis option.
std::int32_t FeaAnalysisOption(const ProjectModel& m);

// Value 2: the outside performance analysis.
std::int32_t OutsidePerformanceAnalysis(const ProjectModel& m);

// Value 2 as the risky-building report reads it: the shear walls were
// solved as shells by the analysis. The word has only the two bits, and value
// 1 is the finite-element option; every reader that names the shell flag
// gives it value 2, so it is the same bit as the outside performance analysis
// above (which matters only for a nonlinear run, the shell walls only for a
// linear finite-element one).
std::int32_t ShearWallsSolvedAsShells(const ProjectModel& m);

}  // namespace model
