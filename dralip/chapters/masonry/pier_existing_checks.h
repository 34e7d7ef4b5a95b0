#pragma once
// The existing-building form of the pier-based masonry analysis under the
// later rules: the slenderness and axial stress table, the shear capacity
// table with Vk, Vdc and Ve, and the storey shear capacity table with the
// masonry building's risk verdict; and the unbraced height of a wall that
// continues into the wall above or below without a bracing floor or tie beam.

#include <cstdint>

namespace dralip::masonry {

void PrintPierSlendernessTable();
void PrintPierCapacityVkVdcVe();
void PrintMasonryStoreyRiskTable(int mode);

// Raises hd (cm) by the height of the wall above, or below, when the wall of
// beam-table line `line` continues into it unbraced; `wall` is the wall's
// own ".SWL" record, read by the caller.
struct UnbracedWall {
    std::int32_t MemberAbove = 0, MemberBelow = 0;
};
void AddUnbracedWallHeight(std::int32_t line, const UnbracedWall& wall, float& hd);

// The slenderness limit of a pier: 21, 15, 11 (storeys at and above the
// height class storey of a building of 3 or more storeys above the base)
// or 25, 20, 16, by Sd1 up to 0.25, below 0.4 and above; times 0.55 without
// a rigid diaphragm.
double PierSlendernessLimit(bool upper, double sd1, bool flexibleDiaphragm);

// beta of the diagonal cracking capacity at Ld/Hd = lambda.
double CrackingBeta(double lambda);

}  // namespace dralip::masonry
