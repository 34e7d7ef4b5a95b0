#pragma once
// The storey sums of the seismic shears of the reinforced-concrete wall
// panels and columns, turned into the building's X and Y directions.

namespace dralip::seismic {

// Rebuilds SystemTables.MemberShearX/Y for the analysis rows: the panels of
// ".SWL" and the columns of ".COL" above the first storey that stand on no
// other vertical member; steel and masonry members (steel class 6 to 10)
// and records whose row lies outside the analysis rows are left out.
void StoreyMemberShearSums();

}  // namespace dralip::seismic
