#pragma once
// The concrete strengthening of insufficient masonry walls, offered by the
// storey shear capacity report through the main window's list button: each
// wall segment whose shear check left a required concrete thickness puts it
// on the faces of its line member, and the member's line load follows the
// changed concrete and masonry weights. Only the in-memory beam table
// changes; the main window then saves the project and hands it to the
// analysis program.

#include <cstdint>

namespace virmon {

// The jacket code of the face thicknesses t1 and t2 (cm): 100 t1 + t2 when
// t1 <= t2, else -(100 t2 + t1); common::ShotcreteLayers decodes it.
std::int32_t JacketCode(int t1, int t2);

// Puts the required concrete thickness `required` (cm) on the line member of
// beam-table row `row` when it is a masonry member whose jacket is thinner:
// the thickness goes to the thinner face (halved over equal faces; on a bare
// wall to the second face, or to the first when the offset code is
// negative), and the line load is made up anew from the member's own weight
// and the jacket's. True when the member changed.
bool ApplyConcreteJacket(std::int32_t row, std::int32_t required);

// Every pier of the masonry wall table puts its required thickness on its
// wall's line member; `changed` becomes 1 when a member changed and is left
// as it was otherwise.
void ApplyMasonryConcreteJacket(std::int32_t& changed);

// The list button's strengthening: the walls take their concrete, and when
// one changed the project is saved (".BAK" copy, then the new text written
// and renamed over the old) and handed to the analysis program, which ends
// the viewer only when it started. True when a wall changed.
bool StrengthenMasonryWalls();

}  // namespace virmon
