#pragma once
// The time-history chapter: the integration method and damping, then per
// acceleration combination its components, the combined ground
// acceleration in X and Y and the X, Y and torsional displacement histories
// of ".TH2d" as strip graphs.

#include <string>
#include <vector>

namespace dralip::seismic {

// A ground-motion record as the chapter uses it: values 1..N at j·dt.
struct AccelerationSeries {
    long Count = 0;
    double Step = 0;
    std::vector<float> Values;  // [0..Count], value 0 stays 0
    long LastNonZero = 0, Smallest = 1, Largest = 1;
};

void AccelerationStats(AccelerationSeries& s);
// The acceleration at time tau: 0 before the start, past the last non-zero
// value or for a step of 0; linear between samples.
double AccelerationAt(const AccelerationSeries& s, double tau);
// The record of that name (letter case ignored); 0 when none.
long FindAccelerationRecord(const std::string& name);
// The combined X and Y accelerations of combination t at step dt (at most
// 6000 points; a step of 0 gives no points).
void CombineAccelerations(double dt, int t, AccelerationSeries& x, AccelerationSeries& y);

void TimeHistoryChapter();

}  // namespace dralip::seismic
