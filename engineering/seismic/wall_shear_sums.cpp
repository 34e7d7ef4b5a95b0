/*
 * Turns member shears into the global directions, sums them per storey and row, and searches those
 * sums for the basement storey. Control runs in that order: the angle functions supply the angle
 * for TurnedShears, the turned shears sit in the members given to StoreyWallShearSums, and its row
 * sums are then read by BasementRigiditySearch. The search treats X and Y separately, and a final
 * test of the whole building can replace both answers.
 */
#include "engineering/seismic/wall_shear_sums.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/convert.h"

namespace engineering {

GlobalShears TurnedShears(double a9, double b9, double a11, double b11, double theta, bool panel, int sineSense,
                          const ShearTurnRules& rules) {
    double c = std::cos(theta), s = std::sin(theta);
    // Narrowing comes before the products, which are still formed in double precision; narrowing
    // the results instead would give different last digits.
    if (rules.SingleTrig) c = static_cast<float>(c), s = static_cast<float>(s);
    if (sineSense == 0) s = -s;
    GlobalShears g{a9 * c - b9 * s, a11 * s + b11 * c};
    const double steep = rules.SingleTrig ? static_cast<double>(0.7f) : 0.7;
    // Both signs flip together or not at all. At 90 degrees with b9 = 5 and a11 = -3, the shears
    // come out near -5 and -3 and are turned to 5 and 3.
    if (panel && std::fabs(s) > steep && g.Vx < 0 && g.Vy < 0) {
        g.Vx = -g.Vx;
        g.Vy = -g.Vy;
    }
    return g;
}

double ColumnShearAngle(int kind, double degrees, const ShearTurnRules& rules) {
    // A kind 0 column at 90 degrees turns by about 1.571 rad under the default rules and not at
    // all under the printer's.
    const bool turned = rules.KindZeroTurned ? kind < 2 : kind == 1;
    return turned ? degrees / rules.DegreesPerRadian : 0.0;
}

double PanelShearAngle(int axis, double slope) { return axis > 2000 ? -std::atan(slope) : std::atan(slope); }

WallShearTotals StoreyWallShearSums(const std::vector<WallShearMember>& members) {
    WallShearTotals t;
    for (const WallShearMember& m : members) {
        if (m.SteelClass >= 6) continue;
        (m.Panel ? t.WallX : t.ColumnX)[m.Storey] += m.Vx;
        (m.Panel ? t.WallY : t.ColumnY)[m.Storey] += m.Vy;
        if (m.Storey >= 2 && m.OnFoundation) {
            t.RowX[m.Row] += m.Vx;
            t.RowY[m.Row] += m.Vy;
        }
    }
    return t;
}

namespace {

double At(const std::vector<double>& v, long i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

// The effective-height limit of one direction from the largest first-mode
// shape value d of each storey's rows: the storey h whose triangle
// (H(N) − H(h))·d(N)/2 comes closest to the area under d, plus 4 (plus
// N/10 from 40 storeys on); the top storey below 6 storeys.
int32_t EffectiveHeight(const BasementSearchInputs& in, const std::vector<double>& shape) {
    const int n = in.Storeys;
    // Returning the top storey sets no further limit, because the search itself stays below it.
    if (n < 6) return n;
    std::vector<double> d(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::size_t r = 1; r < in.RowStorey.size(); ++r) {
        const int s = in.RowStorey[r];
        if (s < 1 || s > n) continue;
        d[static_cast<std::size_t>(s)] = std::max(d[static_cast<std::size_t>(s)], std::fabs(At(shape, static_cast<long>(r))));
    }
    double area = 0;
    for (int i = 1; i <= n - 1; ++i)
        area += (d[static_cast<std::size_t>(i) + 1] + d[static_cast<std::size_t>(i)]) *
                (At(in.StoreyLevel, i) - At(in.StoreyLevel, i - 1)) / 2;
    int32_t h = 0;
    // A difference of 1000 or more is never taken, and with none taken the storey stays 0. Equal
    // differences keep the lower storey.
    double best = 1000;
    for (int k = 0; k <= n - 1; ++k) {
        const double diff =
            std::fabs((At(in.StoreyLevel, n) - At(in.StoreyLevel, k)) * d[static_cast<std::size_t>(n)] / 2 - area);
        if (diff < best) {
            best = diff;
            h = k;
        }
    }
    // 39 storeys add 4, while 48 storeys give 4.8 and add 5.
    const double tenth = n / 10.0;
    return h + (tenth >= 4 ? static_cast<int32_t>(rt::RoundEven(tenth)) : 4);
}

// The storey of one direction, 0 when none qualifies.
int32_t SearchDirection(int n, int limit, int32_t height, const rt::Table<double, 0, 100>& t,
                        const rt::Table<double, 0, 100>& s, const rt::Table<double, 0, 100>& v,
                        const rt::Table<double, 0, 100>& aw) {
    int32_t storey = 0;
    double best = 0;
    // Stopping below the top storey keeps the wall area of storey i + 1, read below, within the
    // building.
    for (int i = 1; i <= n - 1 && i < limit; ++i) {
        // Keeps the division by the storey shear away from zero and from negative shears.
        if (!(v[i] > 0)) continue;
        const double m = t[i] / v[i] * aw[i];
        // A higher storey can win with a smaller m: after 10 at storey 1, an 8 at storey 2 exceeds
        // 7 and is taken, and the next one then needs only more than 5.6.
        if (m > 0.7 * best && i < height && aw[i] > 1.2 * aw[i + 1] && s[i] >= 0.8 * v[i]) {
            best = m;
            storey = i;
        }
    }
    return storey;
}

// When several rows of the storey are valid the last one wins; with none the row is 0.
int32_t RowOf(const BasementSearchInputs& in, int32_t storey, const std::vector<double>& valid) {
    int32_t row = 0;
    for (std::size_t r = 1; r < in.RowStorey.size(); ++r)
        if (in.RowStorey[r] == storey && At(valid, static_cast<long>(r)) > 0) row = static_cast<int32_t>(r);
    return row;
}

}  // namespace

BasementSearch BasementRigiditySearch(const std::vector<WallShearMember>& members, const WallShearTotals& sums,
                                      const BasementSearchInputs& in) {
    BasementSearch b;
    const int n = in.Storeys;
    for (const WallShearMember& m : members) {
        // Columns that are not marked as wall columns take no part in the search, though
        // StoreyWallShearSums may have counted them.
        if (!m.Panel && !m.WallColumn) continue;
        const int i = m.Storey;
        if (m.Panel) {
            b.WallShearX[i] += m.Vx;
            b.WallShearY[i] += m.Vy;
            b.WallAreaX[i] += m.AreaX;
            b.WallAreaY[i] += m.AreaY;
        } else {
            // Wall columns add only their positive shears and no area, while panels add signed
            // shears and both areas.
            b.WallShearX[i] += std::max(m.Vx, 0.0);
            b.WallShearY[i] += std::max(m.Vy, 0.0);
        }
        // Here panels too add only positive shears, so this sum can differ from the wall shear
        // even when no member has a valid link.
        if (!m.ValidLink) {
            b.FreeShearX[i] += std::max(m.Vx, 0.0);
            b.FreeShearY[i] += std::max(m.Vy, 0.0);
        }
    }
    // Each row's storey force less the shear its members founded on the
    // ground take straight down; then summed from the top.
    for (std::size_t r = 1; r < in.RowStorey.size(); ++r) {
        const int i = in.RowStorey[r];
        if (i < 1 || i > n) continue;
        const long row = static_cast<long>(r);
        b.StoreyShearX[i] += At(in.RowForceX, row) - sums.RowX[row];
        b.StoreyShearY[i] += At(in.RowForceY, row) - sums.RowY[row];
        b.FloorArea[i] += At(in.RowArea, row);
    }
    // Each step passes on a sum that is already complete, so the loop must run downward: forces 5,
    // 3 and 2 from the top become 5, 8 and 10, and index 0 ends with the total of 10.
    for (int i = n; i >= 1; --i) {
        b.StoreyShearX[i - 1] += b.StoreyShearX[i];
        b.StoreyShearY[i - 1] += b.StoreyShearY[i];
    }
    b.HeightX = EffectiveHeight(in, in.RowShapeX);
    b.HeightY = EffectiveHeight(in, in.RowShapeY);
    // With 10 storeys and a top limit of 5 the bound is 7, so storeys 1 to 6 are searched.
    const int limit = std::max(in.TopStoreyLimit, n - 3);
    b.StoreyX = SearchDirection(n, limit, b.HeightX, b.FreeShearX, b.WallShearX, b.StoreyShearX, b.WallAreaX);
    b.StoreyY = SearchDirection(n, limit, b.HeightY, b.FreeShearY, b.WallShearY, b.StoreyShearY, b.WallAreaY);
    b.RowX = RowOf(in, b.StoreyX, in.RowValidX);
    b.RowY = RowOf(in, b.StoreyY, in.RowValidY);
    bool walled = true;
    for (int i = 1; i <= n && walled; ++i) {
        if (!(b.StoreyShearX[i] > 0 && b.StoreyShearY[i] > 0 && b.FloorArea[i] > 0)) continue;
        // One storey below any of the four thresholds ends the loop. A wall shear of 80 in a
        // storey shear of 100 just reaches the first.
        walled = b.WallShearX[i] / b.StoreyShearX[i] >= 0.8 && b.WallShearY[i] / b.StoreyShearY[i] >= 0.8 &&
                 b.WallAreaX[i] / b.FloorArea[i] >= 0.012 && b.WallAreaY[i] / b.FloorArea[i] >= 0.012;
    }
    // Comes after both direction searches because it replaces the storeys and rows they found; the
    // effective heights and the per-storey tables stay as computed.
    if (walled) b.StoreyX = b.StoreyY = b.RowX = b.RowY = -1;
    return b;
}

}  // namespace engineering
