#pragma once
// The storey drift chapter: per seismic case a table of the drifts at the
// two drift points of every storey row, their mean, the torsional and
// stiffness irregularity coefficients, the drift ratio and the stability
// coefficient against their limits and the storey kind; a worked example of
// the first two storeys before the tables and the seismic joint table after
// them. The maxima and flags it collects are its caller's verdicts.

#include <string>

namespace dralip::seismic {

struct DriftArguments {
    int Mode = 0;                  // 0 print, 1 compute only
    double LargestTorsion = 0;     // in/out: largest ηb above the basement
    int DriftStatus = 0;           // in/out: 2 or-ed in when a drift ratio exceeds its limit
    int StiffnessStatus = 0;       // in/out: 2 or-ed in when ηk exceeds its limit
    double AmplificationX = 0, AmplificationY = 0;
    double LargestDriftX = 0, LargestDriftY = 0;  // in/out
    double DriftLimitX = 0, DriftLimitY = 0;      // in (0.005 under EUROCODE)
    double StabilityLimit = 0;
    double LargestStabilityX = 0, LargestStabilityY = 0;  // out
};

// The multiplier of every drift: 1, or 0.4 after a cracked-section P-delta
// analysis; the caller sets it.
extern double DisplacementFactor;

// The label of a drift point's member: "»" and "S"/"P" with the member's
// label, right-aligned in 7.
std::string DriftMemberLabel(long member);

void PrintStoreyDrift(DriftArguments& a);

// The printed label of a column (member below 10000, its column table
// index) or a wall panel (10000 + its beam table index), "S" / "C" or "P"
// with the member's label, and the level index of the member's base (0 when
// it stands in its own storey) with the base level (m). Member 0 sets
// nothing; a member without its record sets only the label.
void StoryMemberLabel(long member, std::string& label, long& levelIndex, double& baseLevel);

// The storey row at the lower end of a drift point's member (a column
// record, or 10000 + a wall panel's ".SWL" record) and that end's level;
// row and level stay as given when there is no such member.
void DriftMemberBottom(long member, long& row, double& level);

}  // namespace dralip::seismic
