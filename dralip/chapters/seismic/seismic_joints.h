#pragma once
// Maximum seismic displacement and minimum seismic joint of every storey
// (TDY2007 and TBDY2018): the displacement times α and 1.4142, at least the
// height rule's minimum (30 mm up to 6 m, 10 mm more for each started 3 m
// above).

namespace dralip::seismic {

// The factor α: TBDY2018 the joint factor × R / I, TDY2007 R / 4.
double SeismicJointFactor(int seismicCode);

// mode 0 prints the table, 1 computes only (nothing printed).
void PrintSeismicJoints(int mode);

}  // namespace dralip::seismic
