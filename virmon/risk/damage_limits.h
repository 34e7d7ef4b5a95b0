#pragma once
// The damage limits of the existing-building capacity run's member tables
// (the columns "MN", "GV" and "GC", in that order) against which a member's
// demand/capacity ratio Md/Mr is compared, and the moments the beams at a
// column's two joints can put on its ends.

#include <cstdint>

namespace virmon {

// Shear walls: confined (above 0) (3, 6, 8), otherwise (2, 4, 6); the
// limits both programs take (engineering::WallDemandRatioLimits).
void WallRatioLimits(double confined, std::int32_t& limit1, std::int32_t& limit2, std::int32_t& limit3);

// Beams, by confinement, rhoTerm = (ρ − ρ')/ρb and shearRatio =
// V/(bw·d·fctm): the table rows of rhoTerm ≤ 0 and ≥ 0.5 and shear ratios
// ≤ 0.65 and ≥ 1.3, straight lines between them; the limits both programs
// take (engineering::BeamDemandRatioLimits).
void BeamRatioLimits(double confined, double rhoTerm, double shearRatio, double& limit1, double& limit2,
                     double& limit3);

// For the column record in work (model::WorkBuffers.Vertical[0]) and the
// direction case k (1, 2 the two senses of X, taking the end moments about
// X of earthquake case 9; 3, 4 those of Y, about Y of case 11): at each end the beams' moments at its joint
// (model JointMoments) shared between this column and the column beyond
// the joint by their end moments. The end moment Ee is cap where the joint
// is weak-column (1.2 × the beams' second sum above the columns' sum), else
// the column's share of the beams' second sum, at most cap; the shared
// moment Se is its share of the first sum. An end without a joint takes cap
// for both. Returns (E1 + E2)/div1; out2 = (S1 + S2)/div2 (0 for a divisor
// of 0). The column
// beyond a joint is read into model::WorkBuffers.Vertical[1]. `column` is
// not used (the record in work is).
double ColumnEndBeamMomentShare(std::int32_t column, int k, double cap, double div1, double div2, double& out2);

}  // namespace virmon
