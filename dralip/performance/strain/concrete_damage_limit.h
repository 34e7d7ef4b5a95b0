#pragma once
// The control tables of the concrete damage upper-limit reduction factor
// Cb (TBDY2018 15.7.1.4): for every beam end, column and shear-wall panel
// the combined end shear of each seismic direction over the section area
// and √fck, its class against 0.65 and 1.30 and the factor Cb. Under a code
// outside the 2018 family it prints nothing and clears the performance
// chapters' damage limit options.

namespace dralip::strain {

// resultSet 0 the seismic shears of the first result set, any other value
// those of the second (nonlinear) set.
void PrintConcreteDamageLimitReduction(int resultSet);

// The chapters of the strain performance report that others call by name,
// and the options they read.
void RegisterStrainPerformanceChapters();

}  // namespace dralip::strain
