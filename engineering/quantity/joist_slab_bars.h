#pragma once
// The bars a joist slab counts by its ribs in the quantity take-off, as both
// programs' take-offs count them.

namespace engineering {

// Whether a joist slab's bars along X (`alongX`) or along Y run along its
// ribs: rib direction 0 ribs both ways, 1 ribs along X, 2 ribs along Y; any
// other direction lays no bars by the ribs.
bool BarsRunAlongRibs(int ribDirection, bool alongX);

// The ribs across a run of `run` m at the rib spacing (cm): whole spacings.
double RibsAcross(double run, double ribSpacing);

// The bars of one group of a joist slab across a run of `run` m: a group
// along the ribs has `second` bars in each rib; any other group is spread
// at `second` cm, one bar more than whole spacings (none without a spacing).
double JoistGroupCount(double run, double second, double ribSpacing, bool alongRibs);

// The web bars of one rib of depth h (cm) on both faces, 2 (h / spacing
// rounded up, less 1), when the rib is at least `depthLimit` cm deep; else 0.
double RibWebBarsPerRib(double h, double depthLimit, double spacing);

}  // namespace engineering
