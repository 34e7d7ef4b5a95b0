/*
 * Resolves axis ids to lines from the tables in Axes, crosses those lines, and builds new ones
 * parallel, square or through points. Lines travel as LineValue copies, and only StoreLine writes
 * coefficients back to the tables. Each family has its own equation, so no line needs an infinite
 * slope. The remaining helpers measure directions, angle differences and lengths. VectorAngle
 * leaves its direction in Axes, so a reader of that value must take it before the next call.
 */
#include "common/helpers/axis_geometry.h"

#include <cmath>

#include "platform/rt/convert.h"

namespace common {

AxisState Axes;

namespace {

const double kPi = 4 * std::atan(1.0);

// The line of an id; an id of 1..1000 is an X axis in the first argument
// of a crossing and a Y axis in the second.
LineValue LineOf(std::int32_t id, bool firstArgument) {
    const AxisEntry* e;
    bool yFamily;
    if (id > 2000) {
        e = &Axes.YAxisTable[id - 2000];
        yFamily = true;
    } else if (id > 1000) {
        e = &Axes.XAxisTable[id - 1000];
        yFamily = false;
    } else if (firstArgument) {
        e = &Axes.XAxisTable[id];
        yFamily = false;
    } else {
        e = &Axes.YAxisTable[id];
        yFamily = true;
    }
    return {yFamily, e->Coefficient1, e->Coefficient2};
}

// The crossing of two axes; false when it is not defined.
bool Crossing(std::int32_t a, std::int32_t b, double& x, double& y) {
    if (a <= 0 || a > 3000 || b <= 0 || b > 3000) return false;
    return CrossLines(LineOf(a, true), LineOf(b, false), x, y);
}

}  // namespace

LineValue AxisLine(std::int32_t id) { return LineOf(id, true); }

LineValue AxisLineSecond(std::int32_t id) { return LineOf(id, false); }

bool AxisIdCrosses(std::int32_t id) { return id > 0 && id <= 3000; }

bool CrossLines(const LineValue& la, const LineValue& lb, double& x, double& y) {
    if (la.YFamily && lb.YFamily) {
        if (la.Slope == lb.Slope) return false;
        // Widened to double first, so the difference of two close floats is not rounded again.
        x = -(static_cast<double>(lb.Offset) - la.Offset) / (static_cast<double>(lb.Slope) - la.Slope);
        y = lb.Slope * x + lb.Offset;
        return true;
    }
    if (!la.YFamily && !lb.YFamily) {
        if (la.Slope == lb.Slope) return false;
        y = -(static_cast<double>(lb.Offset) - la.Offset) / (static_cast<double>(lb.Slope) - la.Slope);
        x = lb.Slope * y + lb.Offset;
        return true;
    }
    const LineValue& lx = la.YFamily ? lb : la;
    const LineValue& ly = la.YFamily ? la : lb;
    const double sx = lx.Slope, cx = lx.Offset, sy = ly.Slope, cy = ly.Offset;
    // In mixed families, parallel means reciprocal slopes. They are stored as floats, so 3 times
    // 0.3333333 misses 1 slightly in double; rounding the product to float lets the test catch it.
    if (static_cast<float>(sx * sy) == 1.0f) return false;
    // Puts one equation into the other. For x = 0.5y + 1 and y = x + 2 this gives x = (1 + 1) /
    // 0.5 = 4 and y = 3 / 0.5 = 6.
    x = (sx * cy + cx) / (1 - sy * sx);
    y = (cx * sy + cy) / (1 - sx * sy);
    return true;
}

LineValue ParallelLine(const LineValue& l, double distance) {
    // A positive distance moves a Y line towards larger y and an X line towards larger x. With
    // slope 0.75 the cosine is 0.8, so a distance of 2 adds 2.5 to the offset.
    return {l.YFamily, l.Slope, static_cast<float>(l.Offset + distance / std::cos(std::atan(l.Slope)))};
}

LineValue ParallelLineThrough(const LineValue& l, double x, double y) {
    return {l.YFamily, l.Slope, static_cast<float>(l.YFamily ? y - l.Slope * x : x - l.Slope * y)};
}

// Changing family turns the perpendicular slope into a plain negation, so slope 0 needs no special
// case. A Y line of slope 0.5 through (2, 4) gives the X line x = -0.5y + 4.
LineValue SquareLineThrough(const LineValue& l, double x, double y) {
    const double s = l.Slope;
    if (l.YFamily) return {false, static_cast<float>(-s), static_cast<float>(x - (-s) * y)};
    return {true, static_cast<float>(-s), static_cast<float>(y - (-s) * x)};
}

bool LineThroughPoints(LineValue& l, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < 0.01 && std::fabs(dy) < 0.01) return false;
    // Dividing by the larger difference keeps the slope within -1..1; equal differences make an X
    // line. The offset uses the already rounded slope, so the line still fits the first point.
    if (std::fabs(dx) > std::fabs(dy)) {
        const float s = static_cast<float>(dy / dx);
        l = {true, s, static_cast<float>(y1 - x1 * s)};
    } else {
        const float s = static_cast<float>(dx / dy);
        l = {false, s, static_cast<float>(x1 - y1 * s)};
    }
    return true;
}

float LineAngleDeg(const LineValue& l) {
    // Both families give one line the same angle: y = x gives -45 + 180 = 135 as a Y line and 45 +
    // 90 = 135 as an X line.
    double a = l.YFamily ? -std::atan(static_cast<double>(l.Slope)) * 180 / kPi
                         : std::atan(static_cast<double>(l.Slope)) * 180 / kPi + 90;
    if (a < 0) a += 180;
    return static_cast<float>(a);
}

float AxisCrossX(std::int32_t a, std::int32_t b) {
    double x = 0, y = 0;
    // A real crossing can also lie at 0, so the value alone does not reveal a failure.
    return Crossing(a, b, x, y) ? static_cast<float>(x) : 0.0f;
}

float AxisCrossY(std::int32_t a, std::int32_t b) {
    double x = 0, y = 0;
    return Crossing(a, b, x, y) ? static_cast<float>(y) : 0.0f;
}

AxisPoint AxisCrossing(std::int32_t a, std::int32_t b) {
    double x = 0, y = 0;
    if (!Crossing(a, b, x, y)) return {};
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::int32_t AxisIndex(std::int32_t id) {
    if (id > 2000) return id - 2000;
    if (id > 1000) return id - 1000;
    return id;
}

float AxisAngleDeg(std::int32_t id) {
    // A bare index names no family here, so it gets 0 without a table lookup.
    if (id <= 1000) return 0;
    return LineAngleDeg(AxisLine(id));
}

namespace {

// Stores the line at position k of its family; k becomes the line's id.
void StoreLine(const LineValue& l, std::int32_t& k) {
    // k goes in as a table index and comes out as an id, so it must be set to an index again
    // before the next store. The entry's label is left alone.
    AxisEntry& e = l.YFamily ? Axes.YAxisTable[k] : Axes.XAxisTable[k];
    e.Coefficient1 = l.Slope;
    e.Coefficient2 = l.Offset;
    k += l.YFamily ? 2000 : 1000;
}

}  // namespace

void SetAxisLine(std::int32_t id, std::int32_t& k, double x, double y) {
    StoreLine(SquareLineThrough(AxisLine(id), x, y), k);
}

bool SetAxisLine2P(std::int32_t& k, double x1, double y1, double x2, double y2) {
    LineValue l;
    if (!LineThroughPoints(l, x1, y1, x2, y2)) return false;
    StoreLine(l, k);
    return true;
}

double VectorSideDirection(double x1, double x2, double y1, double y2) {
    // The same direction with the y axis turned the other way, in degrees
    // (with the constant 3.14159).
    const double dx = x2 - x1, e = y1 - y2;
    double g = dx == 0 ? 90 : std::fabs(std::atan(e / dx)) * 180 / 3.14159;
    if (dx < 0 && e >= 0) {
        g = 180 - g;
    } else if (dx <= 0 && e <= 0) {
        // Also takes dx = 0 with e = 0, so a vector of no length gives 90 + 180 = 270, where
        // VectorAngle returns 0.
        g = g + 180;
    } else if (dx > 0 && e < 0) {
        g = 360 - g;
    }
    return g;
}

float VectorAngle(double x1, double x2, double y1, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    double angle;
    if (dx == 0) {
        angle = dy < 0 ? 3 * kPi / 2 : (dy > 0 ? kPi / 2 : 0);
    } else {
        // t is the angle to the x axis within a quadrant; the signs of dx and dy then place it.
        // For (-1, 1) it is pi / 4, giving 3 pi / 4.
        const double t = std::fabs(std::atan(dy / dx));
        if (dx > 0) {
            angle = dy >= 0 ? t : 2 * kPi - t;
        } else {
            angle = dy >= 0 ? kPi - t : kPi + t;
        }
    }
    const double g = VectorSideDirection(x1, x2, y1, y2);
    Axes.LastDirectionDeg = g;
    Axes.LastDirectionDegS = static_cast<float>(g);
    return static_cast<float>(angle);
}

float AngleDiff90(double a, double b) {
    double d = std::fabs(a - b);
    // Opposite directions count as equal, so half turns are removed first. For 350 and 10, 340
    // becomes 160 and then folds to 20.
    d -= 180 * rt::Int(d / 180);
    if (d > 90) d = 180 - d;
    return static_cast<float>(std::fabs(d));
}

float AngleDiff90Wrap(double a, double b) {
    float d = static_cast<float>(std::fabs(a - b));
    // Only one full turn is folded, hence the 0..360 input range. For 350 and 10, 340 becomes 20,
    // and the half-turn step leaves it.
    if (std::fabs(360 - d) < d) d = std::fabs(360 - d);
    if (std::fabs(180 - d) < d) d = std::fabs(180 - d);
    return d;
}

double WeightedAngleMeanValues(double& a1, double w1, double& a2, double w2) {
    // Directions repeat every 180, so 10 and 170 are really 20 apart. With equal weights 10
    // becomes 190, the mean is 180, and the last step brings it to 0.
    if (std::fabs(a1 - a2) > 90) {
        if (a1 > a2) {
            a2 += 180;
        } else {
            a1 += 180;
        }
    }
    const float r = static_cast<float>(rt::Div(w1 * a1 + w2 * a2, w1 + w2));
    return std::fabs(r - 180 * rt::Int(r / 180.0));
}

float PointLineDistance(double x1, double y1, double x2, double y2, double px, double py) {
    double fx, fy;
    // Vertical and horizontal lines go first because the slope of the perpendicular, -1 / m, needs
    // m other than 0. Two equal points are treated as a vertical line.
    if (x1 == x2) {
        fx = x2;
        fy = py;
    } else if (y1 == y2) {
        fx = px;
        fy = y2;
    } else if (std::fabs(y2 - y1) >= std::fabs(x2 - x1)) {
        const double m = (x2 - x1) / (y2 - y1);
        const double c = x1 - m * y1;
        const double e = -1 / m;
        const double c2 = px - e * py;
        fy = (c2 - c) / (m - e);
        fx = c + m * fy;
    } else {
        const double m = (y2 - y1) / (x2 - x1);
        const double c = y1 - m * x1;
        const double e = -1 / m;
        const double c2 = py - e * px;
        // Foot of the perpendicular. For the line (0, 0)-(4, 2) and the point (0, 5), m = 0.5, e =
        // -2 and c2 = 5, so the foot is (2, 1) and the distance 4.47.
        fx = (c2 - c) / (m - e);
        fy = c + m * fx;
    }
    return Hypot(fx - px, fy - py);
}

float SafeSqrt(double v) {
    // A NaN fails the comparison too and gives 0.
    return v > 0 ? static_cast<float>(std::sqrt(v)) : 0.0f;
}

float Hypot(double a, double b) {
    const double s = a * a + b * b;
    return s == 0 ? 0.0f : static_cast<float>(std::sqrt(s));
}

float Hypot3(double a, double b, double c) {
    const double s = a * a + b * b + c * c;
    return s == 0 ? 0.0f : static_cast<float>(std::sqrt(s));
}

}  // namespace common
