/*
 * Works out the bars along the haunch faces on both sides of a start support as line segments in
 * station and depth, then draws them. Each face is first set up from the beam table, with cm
 * turned into m, and moved into the concrete. Its bar is then run up to mid-depth on the span
 * side, and on the support side either joined to the other haunch's bar or carried across the
 * support. Stations count from the support axis, so the neighbour's lie below 0, and depth grows
 * downwards.
 */
#include "virmon/beam/beam_haunch_bars.h"

#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_profile.h"

namespace virmon {

namespace {

struct Pt {
    double s = 0, d = 0;
};

// The haunch face line moved 0.04 m inside the concrete.
void Offset(Pt& a, Pt& b) {
    const double t = common::VectorAngle(a.s, b.s, a.d, b.d);
    // The shift is at right angles to the line, with 1.57 as a quarter turn in radians. For a
    // level line (t = 0) ds is nearly 0 and dd nearly -0.04, so a depth of 0.60 becomes 0.56.
    const double ds = 0.04 * std::cos(1.57 - t), dd = -0.04 * std::sin(1.57 - t);
    a.s += ds, a.d += dd;
    b.s += ds, b.d += dd;
}

}  // namespace

std::vector<HaunchBarLine> HaunchBarLines(std::int32_t beam, std::int32_t nb, double So, double Sf, double A,
                                          double B, double ownHaunchLength) {
    std::vector<HaunchBarLine> lines;
    const auto& T = model::Model.BeamTable;
    bool hasN = false, hasP = false;
    double hN = 0, hP = 0;
    Pt N1, N2, P1, P2;
    // The left neighbour's depth bounds the own haunch bar's leg whether or
    // not the neighbour has a haunch.
    if (nb > 0 && T.InRange(nb)) hN = T[nb].Depth / 100.0;
    if (nb > 0 && T.InRange(nb) && T[nb].V11 > 0) {
        const double dN = T[nb].V9 / 100.0, lN = T[nb].V11 / 100.0;
        N1 = {-So - lN, hN};
        N2 = {-So, hN + dN};
        hasN = dN > 0;
    }
    if (T.InRange(beam) && T[beam].V10 > 0) {
        hP = T[beam].Depth / 100.0;
        const double dP = T[beam].V9 / 100.0;
        // A length of 0 or more from the caller replaces the table's, which keeps the bar on a
        // haunch that was drawn shortened; a negative one selects V10.
        const double lP = (ownHaunchLength >= 0 ? ownHaunchLength : T[beam].V10) / 100.0;
        P1 = {Sf, hP + dP};
        P2 = {Sf + lP, hP};
        hasP = dP > 0;
    }
    if (!hasN && !hasP) return lines;
    if (hasN) Offset(N1, N2);
    if (hasP) Offset(P1, P2);
    if (hasN) {
        // The bar follows the face line back to half the beam's depth. Before the offset, a face
        // from (-1.25, 0.50) to (-0.25, 0.80) reaches depth 0.25 at station -2.08; with A at -2.00
        // it ends there instead, at depth 0.275.
        double xm = LineXAtY(hN / 2, N1.s, N1.d, N2.s, N2.d), ym = hN / 2;
        if (xm < A) xm = A, ym = LineYAtX(A, N1.s, N1.d, N2.s, N2.d);
        lines.push_back({xm, ym, N2.s, N2.d});
    }
    if (hasP) {
        double xm = LineXAtY(hP / 2, P1.s, P1.d, P2.s, P2.d), ym = hP / 2;
        if (xm > B) xm = B, ym = LineYAtX(B, P1.s, P1.d, P2.s, P2.d);
        lines.push_back({P1.s, P1.d, xm, ym});
    }
    if (hasN && hasP) {
        double X = 0, Y = 0, near = 0;
        std::int32_t status = 0, end = 0;
        // The status isn't consulted, because the faces normally meet under the support, beyond
        // the ends of both segments. X and Y both 0 is read as no crossing.
        common::SegmentIntersection(N1.s, N1.d, N2.s, N2.d, P1.s, P1.d, P2.s, P2.d, X, Y, status, end, near, 1);
        // Parallel faces have no crossing: the bars are left unjoined.
        if (X != 0 || Y != 0) {
            lines.push_back({N2.s, N2.d, X, Y});
            lines.push_back({P1.s, P1.d, X, Y});
        }
    } else if (hasN) {
        // With one haunch its bar runs on across the support to 0.06 m short of the far face, then
        // turns up to mid-depth if it lies deep enough there.
        const double xe = Sf - 0.06, ye = LineYAtX(xe, N1.s, N1.d, N2.s, N2.d);
        lines.push_back({N2.s, N2.d, xe, ye});
        if (ye > N1.d) lines.push_back({xe, hN / 2, xe, ye});
    } else {
        const double xe = -So + 0.06, ye = LineYAtX(xe, P1.s, P1.d, P2.s, P2.d);
        lines.push_back({P1.s, P1.d, xe, ye});
        if (ye > hN) lines.push_back({xe, hP / 2, xe, ye});
    }
    return lines;
}

void DrawHaunchBars(std::int32_t beam, std::int32_t nb, double So, double Sf, double A, double B,
                    double ownHaunchLength) {
    for (const HaunchBarLine& l : HaunchBarLines(beam, nb, So, Sf, A, B, ownHaunchLength)) DrawProfileLine(l.s1, l.d1, l.s2, l.d2, 1, 2, 0, 0);
}

}  // namespace virmon
