/*
 * Answers questions about the project's options from fields of ProjectModel, without changing the
 * model. Most functions read bits decoded earlier, so DecodeOptionBits and DecodeOptionFlags2 must
 * have run; the detailing word is mostly tested directly through DetailingBit. Combined flags are
 * built from the single ones, so a change to a single test carries through to them.
 */
#include "model/project/project_flags.h"

#include <cmath>

namespace model {

namespace {

// The bits of the detailing word are those of its whole part.
bool DetailingBit(const ProjectModel& m, std::int64_t value) {
    // A value of 6.9 counts as 6, which has bits 2 and 4 set.
    const double whole = std::trunc(m.Setting6_8);
    // Keeps the conversion below within the 64-bit range; written as a negation, it turns away NaN
    // as well.
    if (!(std::fabs(whole) < 9.0e18)) return false;
    return (static_cast<std::int64_t>(whole) & value) != 0;
}

}  // namespace

std::int32_t RetrofitProject(const ProjectModel& m) { return m.OptionBit1 == 1 ? 1 : 0; }

std::int32_t RiskyBuildingRules(const ProjectModel& m) { return m.OptionBit2 == 1 ? 1 : 0; }

std::int32_t RiskyBuildingAssessment(const ProjectModel& m) {
    return RetrofitProject(m) == 1 && RiskyBuildingRules(m) == 1 ? 1 : 0;
}

std::int32_t StrengtheningDesign(const ProjectModel& m) {
    return RetrofitProject(m) == 1 && RiskyBuildingRules(m) == 0 ? 1 : 0;
}

std::int32_t CrackedSectionAnalysis(const ProjectModel& m) { return m.OptionBit4 == 1 ? 1 : 0; }

std::int32_t JointShearCheck(const ProjectModel& m) { return m.OptionBit16 == 1 ? 1 : 0; }

std::int32_t ExistingJointAssessment(const ProjectModel& m) {
    return RetrofitProject(m) == 1 && JointShearCheck(m) == 1 ? 1 : 0;
}

std::int32_t JacketShearTransfer(const ProjectModel& m) { return DetailingBit(m, 2) ? 1 : 0; }

std::int32_t CriticalStoreyWallEffect(const ProjectModel& m) { return DetailingBit(m, 4) ? 1 : 0; }

// Depends on CompleteProjectModel, which stores the inverse of bit value 8 in OptionBit6_8.
std::int32_t StirrupHooks135BothEnds(const ProjectModel& m) { return m.OptionBit6_8 != 0 ? 1 : 0; }

std::int32_t StirrupHooks90(const ProjectModel& m) { return DetailingBit(m, 16) ? 1 : 0; }

std::int32_t FiniteElementAnalysis(const ProjectModel& m) { return m.Setting10_4 > 0 ? 1 : 0; }

// Returns the stored number, not just 0 or 1, because 2 has a meaning of its own.
std::int32_t VerticalSeismicOption(const ProjectModel& m) { return m.Setting10_9; }

std::int32_t DiaphragmReductionMask(const ProjectModel& m) { return m.Setting12_8; }

std::int32_t FeaAnalysisOption(const ProjectModel& m) { return m.OptionFlag2A != 0 ? 1 : 0; }

std::int32_t OutsidePerformanceAnalysis(const ProjectModel& m) { return m.OptionFlag2B != 0 ? 1 : 0; }

std::int32_t ShearWallsSolvedAsShells(const ProjectModel& m) { return m.OptionFlag2B != 0 ? 1 : 0; }

}  // namespace model
