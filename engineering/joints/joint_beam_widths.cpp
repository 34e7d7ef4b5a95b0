// The first width is twice the nearer face distance over the direction
// cosine, at most the projected beam width and the column's size along it
// (a polygon's never below the projected width); under the 1997 code it is
// never below the projected width, under the others the column's size
// across the beam caps it wherever that is below the projected width or the
// width found. The second is the wider of the projected beam and the column
// across it, at most the narrower plus half the column's size along it (the
// beam's own width, not projected, where the column is the wider).

#include "engineering/joints/joint_beam_widths.h"

#include <algorithm>

namespace engineering {

JointWidthPair JointBeamWidthsOf(const JointWidthInput& in, const JointWidthRules& rules) {
    double along = in.Along, across = in.Across;
    if (in.Polygon) {
        const bool always = !rules.PolygonSeenSizesWithinColumn;
        if (always || (in.SeenAlong > 0 && in.SeenAlong <= in.Along)) along = in.SeenAlong;
        if (always || (in.SeenAcross > 0 && in.SeenAcross <= in.Across)) across = in.SeenAcross;
    }
    const double k = in.Cosine > 0 ? in.Cosine : 1;
    JointWidthPair w;
    w.Projected = in.Width / k;
    const double twice = 200 * std::min(in.Face1, in.Face2) / k;
    double first = std::min(twice, w.Projected + along);
    if (in.Polygon && w.Projected > twice) first = w.Projected;
    if (in.CodeOf1997) first = std::max(first, w.Projected);
    else if (across < w.Projected || across < first) first = across;
    w.First = first;
    const double narrow = w.Projected >= across ? across : in.Width;
    w.Second = std::min(std::max(w.Projected, across), narrow + along / 2);
    return w;
}

}  // namespace engineering
