#pragma once
// The member capacities of the linear assessment: the capacity records
// (".CAP", the beam chains and the columns' starting values), the members'
// values read once, the balancing of beams against columns at the joints
// and the balanced column end moments and shears, into the capacity tables
// that the performance chapters of the same print job read.

#include <cstdint>

namespace dralip::linear {

struct MemberCapacityRun {
    float SeismicFactorX = 1, SeismicFactorY = 1;
    std::int32_t CapacityPassCount = 0;
    // Set to 1 by the nonlinear reports before they call: the shears and
    // axial forces are the analysis's.
    std::int32_t AnalysisForceOption = 0;
};
extern MemberCapacityRun CapacityRunValues;

// mode 0 design results, 1 existing bars, 2 a retrofit project (taken only
// when the project is one; else 0). A ".CAP" that cannot be written stops
// the computation with a message.
void ComputeMemberCapacities(std::int32_t mode);

// A project started: the capacity tables and run values of the one before
// it are dropped, so nothing computed for another building is read.
void ClearMemberCapacities();

// Registers the computation as the chapter "ComputeMemberCapacities".
void RegisterMemberCapacityChapter();

}  // namespace dralip::linear
