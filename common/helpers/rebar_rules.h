#pragma once
// Reinforcement rules shared by the editors and design runs: packed bar
// codes, the width of a bar row, development length, the largest beam bar
// anchored in a support and the welded mesh lookup (the seismic load
// reduction factor is engineering::SeismicReduction).
//
// A bar code holds a group g (0..9), a count n (0..9) and a diameter d (mm,
// one decimal) as 10000 g + 1000 n + 10 d; a code of 0..99 is a plain
// diameter.

#include <cstdint>

#include "common/helpers/rebar_rules_state.h"

namespace common {

// The diameter of a bar code and its bar count (1 for a plain diameter);
// sets RebarRules.LastBarGroup for packed codes. A negative code is taken
// by its magnitude.
float DecodeBarCode(double code, std::int32_t& count);
// The same, but a plain diameter gives count -1.
float DecodeBarCodeSigned(double code, std::int32_t& count);
// count < 0: the diameter alone; diameter 0: 0; else the packed code.
double EncodeBarCode(double count, double diameter, double group);

// Width in cm a row of n bars of diameter d (mm) needs with cover c (cm).
float MinWidthForBarRow(double n, double d, double c);

// Development length of a bar of diameter d in material m, in the unit of d
// rounded to a whole number; p and q choose the lap factor 1.5 (p not 0 and
// q 0, under a seismic code).
std::int32_t AnchorageLength(double d, double m, double p, double q);

// Sets RebarRules.AnchoredBarIndex to the largest group-2 bar whose
// anchorage fits a support of width w (m) in material m.
void MaxAnchoredBar(double m, double w);

// Index of the mesh with k bars per place, diameter d and spacing s (cm) in
// each direction (d2 = 0: one direction, the smallest MeshValue11 wins);
// 0 when none matches.
void FindMesh(double k1, double d1, double s1, double k2, double d2, double s2,
              std::int32_t& result);

}  // namespace common
