#pragma once
// The hoop and the inner ties of a polygon column in the quantity take-off,
// from its tie layout as straight segments: the hoop is the sum of the
// perimeter legs, the inner ties are counted by the outline's half
// perimeter and cut to the shortest inner leg below 60 cm. One routine for
// the viewer's take-off and the printed one (each lays the ties out by its
// own layout).

#include <vector>

namespace engineering {

// One hoop or tie segment of a polygon section (cm).
struct PolygonHoopSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Tie = false;  // a leg of an inner tie, else of the perimeter hoop
};

struct PolygonTieLengths {
    double Hoop = 0;       // cm, the perimeter legs before hooks
    double InnerTies = 0;  // cm, the inner legs with a hook each
    double Tie = 0;        // cm, one inner tie with its hooks
    double TiesPerSet = 0; // inner ties per hoop set
};

// Each segment in whole centimetres (halves up); the shortest inner leg
// below 60 cm (else 100 cm) and 2 cm with two hooks of `hook` cm make a
// tie; whole(half perimeter / 25) ties a set.
PolygonTieLengths PolygonTiesOf(const std::vector<PolygonHoopSegment>& segments, double hook, double halfPerimeter);

}  // namespace engineering
