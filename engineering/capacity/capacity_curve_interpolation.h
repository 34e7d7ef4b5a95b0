#pragma once
// The moment of a ten-point axial force - moment capacity curve (the axial
// force falls from point 0 to point 9) at axial force n: on the straight line
// between the last point whose force lies above n and the first whose force
// lies below it. One rule for the viewer's and the printed capacity chapters,
// whatever holds their curves.

namespace engineering {

// axial(k), moment(k): point k = 0..9 of the curve. Returns 0 with outside
// true when n lies beyond the curve's ends (or on a point with no point on
// its other side).
template <class Axial, class Moment>
double CapacityCurveMoment(const Axial& axial, const Moment& moment, double n, bool& outside) {
    int above = -1, below = 10;
    for (int k = 0; k <= 9; ++k) {
        if (static_cast<double>(axial(k)) > n) above = k;
        if (static_cast<double>(axial(9 - k)) < n) below = 9 - k;
    }
    outside = above == -1 || below == 10;
    if (outside) return 0;
    const double xa = axial(above), xb = axial(below);
    const double ya = moment(above), yb = moment(below);
    return yb + (ya - yb) * (n - xb) / (xa - xb);
}

}  // namespace engineering
