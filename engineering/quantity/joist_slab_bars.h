#pragma once
// The bars a joist slab counts by its ribs in the quantity take-off, as both
// programs' take-offs count them.

#include "engineering/quantity/slab_quantities.h"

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

// The transverse ribs of a one-way joist slab over its clear run less
// 0.10 m, `L` (m), by the take-off's rule.
double TransverseRibCount(double L, const SlabQuantityRules& rules);

// That length L (m) of a one-way joist slab whose span along its ribs is
// `span` m between the two edges across them, with those edges' inner
// values (m) and whether each rests on a beam of the beam list: by `rules`,
// the clear run `run` the slab's bars are spread across (its span less both
// inner values, or its group's width), or the span less the inner values of
// the edges on beams; then less 0.10 m.
double TransverseRibRun(double run, double span, const double (&inner)[2], const bool (&onBeam)[2],
                        const SlabQuantityRules& rules);

// The lines of the transverse ribs run from the edge between points A and B
// to the edge between C and D, line i of n at the fraction i / (n + 1).
struct TransverseRibEdges {
    double Ax = 0, Ay = 0, Bx = 0, By = 0, Cx = 0, Cy = 0, Dx = 0, Dy = 0;
};
// m: the sum over the n lines of each line's length less `cut` (the beam
// half-widths at its two ends) plus 0.40 m.
double TransverseRibLength(const TransverseRibEdges& e, int n, double cut);
// The screen's distribution ribs (m): with a beam on an edge across the
// ribs the n lines less the beams' half-widths; with neither, one rib the
// whole length from corner A to corner C.
double ScreenTransverseRibLength(const TransverseRibEdges& e, int n, double halfWidths, bool beamAcross);

// The ties of transverse ribs of `total` m: the rib widths and spacings (cm)
// along them, by the take-off's rounding, times (rib spacing - 10) / 20
// rounded up, plus 1.
double TransverseRibTies(double total, double ribWidth, double ribSpacing, const SlabQuantityRules& rules);

}  // namespace engineering
