#pragma once
// The length tests of the wall-diaphragm transfer check's overlap resolution,
// shared by the viewer and the printed chapter. The distances of the faces
// along an outline edge are kept to the centimetre, so a length or a gap is
// judged in whole centimetres: compared in metres, a face of exactly 1 cm
// (0.16f - 0.15f = 0.0099999) fell below 0.01 on one side and not on the
// other, and the two programs cut the same edge differently.

#include <cmath>

namespace engineering {

// The distance (m) in whole centimetres, rounded.
inline long TransferCentimetres(double metres) { return std::lround(metres * 100); }

// A face shorter than 1 cm is dropped before the edge is cut.
inline bool TransferFaceTooShort(double r1, double r2) { return TransferCentimetres(std::fabs(r2 - r1)) < 1; }

// Two face ends less than 1 cm apart give one breakpoint of the edge.
inline bool SameTransferBreakpoint(double a, double b) { return TransferCentimetres(std::fabs(a - b)) < 1; }

// A piece between two breakpoints shorter than 2 cm is dropped.
inline bool TransferPieceTooShort(double r1, double r2) { return TransferCentimetres(r2 - r1) < 2; }

}  // namespace engineering
