#pragma once
// Bar-area helpers of the reinforcement editors that the design uses.

#include <cstdint>

namespace virmon {

// count · d² / 127.3 (cm², d in mm).
double BarArea(double count, double diameter);
// 0 when n or code is 0; up to 10000 the area of n bars of that diameter;
// above 10000 n wires of the first wire diameter of mesh row code - 10000.
double BarOrMeshArea(double n, double code);

}  // namespace virmon
