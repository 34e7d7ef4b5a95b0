#pragma once
// The soil-stress plan: the foundations coloured by the soil stress under
// them on the main drawing picture, the columns and piles standing on them,
// the legend of the ten stress classes, the title with the largest soil
// stress against the allowable one and the line of the building's mean
// (effective) soil stress with its warning. Started by the soil-stress
// button and redrawn by the wheel and the pan while the button is on.

namespace virmon {

// Nothing is drawn (and the shown storey stays) without a plan scale or
// without foundation records. Ends with the foundation plan (storey -1) shown.
void DrawSoilStressPlan();

}  // namespace virmon
