/*
 * Turns a wall's axis, section and openings into areas, rigidity, centroid and slenderness.
 * WallAreasOf sums the openings and their moments first, because net area, shear area, rigidity
 * and centroid build on them in turn. The other two functions work on plain numbers and share no
 * state with it.
 */
#include "engineering/masonry/wall_line_areas.h"

#include <cmath>

#include "engineering/masonry/masonry_wall_values.h"

namespace engineering::masonry {

WallAreas WallAreasOf(const WallAxisShape& w, double lw) {
    WallAreas a;
    if (w.AlongX) {
        a.Dx = 100 * lw;
        a.Dy = w.Bw;
    } else {
        a.Dx = w.Bw;
        a.Dy = 100 * lw;
    }
    double mx = 0, my = 0;
    if (w.Openings) {
        for (const WallOpening& o : *w.Openings) {
            const double area = w.Bw * o.Width;
            a.Abo += area;
            if (lw != 0) {
                // Centre of the opening in metres from the wall's start: position 100 and width
                // 120 give (100 + 60) x 0.01 = 1.6. Divided by lw, it is the fraction of the axis
                // covered.
                const double s = (o.Position + o.Width / 2.0) * 0.01;
                mx += area * (w.X1 + s * (w.X2 - w.X1) / lw);
                my += area * (w.Y1 + s * (w.Y2 - w.Y1) / lw);
            }
        }
    }
    a.Abt = a.Dx * a.Dy;
    a.An = a.Abt - a.Abo;
    a.Aw = a.An + 5.0 * w.Bc * 100 * lw;
    if (w.Hw > 0) a.Kw = a.Aw / w.Hw / 10000;
    a.Kx = w.Cx * a.Kw;
    a.Ky = w.Cy * a.Kw;
    a.X = (w.X1 + w.X2) / 2;
    a.Y = (w.Y1 + w.Y2) / 2;
    // A net area of 10 cm2 or less keeps the axis midpoint, so the division never meets a zero or
    // negative area.
    if (a.An > 10) {
        a.X = (a.Abt * (w.X1 + w.X2) / 2 - mx) / a.An;
        a.Y = (a.Abt * (w.Y1 + w.Y2) / 2 - my) / a.An;
    }
    a.SlendernessKnown = w.Bw > 0;
    if (a.SlendernessKnown) {
        a.Slenderness = w.Hw * 100 / w.Bw;
        a.Ca = SlendernessCa(a.Slenderness);
    }
    return a;
}

double WallClearLength(double axisLength, double startOuter, double startInner, bool startColumn, double endInner,
                       double endOuter, bool endColumn) {
    // Outer 30 and inner 20 give -25 with a column and +5 without.
    const double cs = startColumn ? -(startOuter + startInner) / 2 : (startOuter - startInner) / 2;
    const double ce = endColumn ? -(endInner + endOuter) / 2 : (endOuter - endInner) / 2;
    return axisLength + cs + ce;
}

void WallDirectionFactors(bool alongX, double slope, double& cx, double& cy) {
    const double theta = std::atan(slope);
    cx = std::fabs(alongX ? std::cos(theta) : std::sin(theta));
    cy = std::fabs(alongX ? std::sin(theta) : std::cos(theta));
}

}  // namespace engineering::masonry
