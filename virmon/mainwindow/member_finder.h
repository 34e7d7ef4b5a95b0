#pragma once
// The member pop-up of the plan: the member finder that a right click opens
// (a number and "slab", "beam" or "column" zoom the plan onto that member;
// a fourth row opens the reinforcement copy for the member under the
// mouse), and the choice between two members of the beam table on top of
// each other.

#include <cstdint>

namespace virmon {

class ZovMain;

// Opens the finder at pixel (x, y) of the plan; not on the foundation plan.
void ShowMemberFinder(ZovMain& w, float x, float y);

// A row of the pop-up, counted from 1.
void MemberPopupChoice(ZovMain& w, int row);

// The box (plan metres) and storey that the finder zooms onto.
struct FinderTarget {
    int32_t Storey = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// Looks member number `name` up for row 1 (slab), 2 (beam) or 3 (column):
// the table index (0 when none) and the box around it.
int32_t FindMemberForFinder(int row, int32_t name, FinderTarget& target);

}  // namespace virmon
