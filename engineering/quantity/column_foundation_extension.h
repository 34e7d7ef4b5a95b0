#pragma once
// How far a column of the quantity take-off reaches below the building's
// lowest level into its foundation. With the tie-beam option ("BagKirOps")
// on, a column that starts below the lowest level is measured from that
// level, and the ties (a wall's horizontal bars and hoops) of the part cut
// off are counted at the end spacing. One routine for the viewer's take-off
// and the printed one.

namespace engineering {

// m: `lowest` − `bottom` for a column standing on no member below whose
// bottom level `bottom` lies below the lowest level `lowest` with the option
// `raised` on; 0 otherwise.
double ColumnFoundationExtension(double bottom, double lowest, bool raised, bool memberBelow);

// The ties over an extension of `extension` m at the end spacing s1 (cm):
// whole spacings, none at a spacing below 1 cm.
double ColumnExtensionTies(double extension, double s1);

}  // namespace engineering
