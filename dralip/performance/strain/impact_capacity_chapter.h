#pragma once
// The impact/capacity ratio control (EKO = Md/Mr) of a reinforced-concrete
// or mixed building, storey by storey: at stage 0 (the linear calculation
// method's limits, seismic moments times R) the beam and column tables and
// the storey control against 5 and 3; at stage 1 (the tall building's second
// stage, R = 1) the tables with every ratio above 1.5 marked and the
// building's largest ratio against 1.5. A building of height class 1 given
// stage 0 gets stage 1; stage 1 prints nothing for height classes above 1.

namespace dralip::strain {

// stage is written back as 1 when the chapter switches to the second stage.
void PrintLinearPerformanceRatios(int& stage);

}  // namespace dralip::strain
