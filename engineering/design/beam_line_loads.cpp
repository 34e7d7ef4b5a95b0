/*
 * Spreads line loads over a beam line's stations, takes wall openings off again and moves loads
 * inside the end supports to the faces. StationOf turns a position into the interval it falls in,
 * and adding and removing split a length by it in the same way. The station arrays are changed in
 * place, so G and Q have to be complete before GatherSupportLoads sums them.
 */
#include "engineering/design/beam_line_loads.h"

#include <algorithm>
#include <cmath>

namespace engineering {

template <class T>
int StationOf(T dx, double p) {
    if (dx <= 0) return 0;
    // Station j takes the interval that ends at j · dx: with dx 0.05, p 0.12 gives floor(2.4) + 1
    // = 3. The upper bound is applied in double, before the cast, so a large quotient can't
    // overflow the int.
    const double j = std::floor(p / dx) + 1;
    if (j < 0) return 0;
    return static_cast<int>(std::min(j, static_cast<double>(DeflectionStationSlots - 1)));
}

template <class T>
void AddStationLoad(const DeflectionStationArray<T>& x, T dx, DeflectionStationArray<T>& to, double p, double c,
                    double qa, double qb) {
    if (c <= 0) return;
    const int j1 = StationOf(dx, p);
    // Backing off 0.0001 m keeps an end lying on a station in the interval that closes there: with
    // dx 0.1 an end at 0.3 gives station 3, not 4. A start past station 205 leaves j1 above j2 and
    // adds nothing.
    const int j2 = std::min(StationOf(dx, p + c - 0.0001), LastLineLoadStation);
    const double sl = (qb - qa) / c;
    const auto put = [&](int j, double part) { to[static_cast<std::size_t>(j)] += static_cast<T>(part); };
    if (j1 == j2) {
        put(j1, (qa + qb) * c / 2);
    } else if (j1 < j2) {
        // With x[j] = 0.1 · j, p 0.05, c 0.25 and a uniform 10, station 1 gets 0.5, station 2 gets
        // 1 and station 3 gets 1, together 10 · 0.25 = 2.5.
        double d = x[static_cast<std::size_t>(j1)] - p;
        put(j1, (2 * qa + sl * d) * d / 2);
        // The load at a station's start is the one at the end of the station
        // before.
        double vb = qa + (x[static_cast<std::size_t>(j1)] - p) * sl;
        for (int i = j1 + 1; i <= j2 - 1; ++i) {
            const double va = qa + (x[static_cast<std::size_t>(i)] - p) * sl;
            put(i, (va + vb) * dx / 2);
            vb = va;
        }
        d = p + c - x[static_cast<std::size_t>(j2 - 1)];
        put(j2, (2 * qb - sl * d) * d / 2);
    }
}

template <class T>
void TakeOffStationLoad(const DeflectionStationArray<T>& x, T dx, DeflectionStationArray<T>& to, double p, double c,
                        double rw) {
    if (c <= 0) return;
    const int j1 = StationOf(dx, p);
    const int j2 = std::min(StationOf(dx, p + c - 0.0001), LastLineLoadStation);
    const auto take = [&](int j, double amount) {
        T& v = to[static_cast<std::size_t>(j)];
        // The strict test keeps a positive amount from driving a station below 0;
        // GatherSupportLoads passes over stations without a positive dead load.
        if (v > amount) v -= static_cast<T>(amount);
    };
    if (j1 == j2) {
        take(j1, rw * c);
    } else if (j1 < j2) {
        take(j1, rw * (x[static_cast<std::size_t>(j1)] - p));
        for (int i = j1 + 1; i <= j2 - 1; ++i) take(i, rw * dx);
        take(j2, rw * (p + c - x[static_cast<std::size_t>(j2 - 1)]));
    }
}

double HaunchLineLoad(double unitWeight, double width, double haunch, double startLength, double endLength, double Lc) {
    if (haunch < 1 || Lc <= 0) return 0;
    // 20000 is 2 · 100²: half for the triangular wedge, the rest for cm² to m². Unit weight 2.5,
    // width 30, depth 20, two lengths of 100 and Lc 5 give 0.015 per end, 0.03 in all.
    const double p = unitWeight * width * haunch / 20000.0 / Lc;
    double w = 0;
    if (startLength >= 1) w += p * startLength / 100;
    if (endLength >= 1) w += p * endLength / 100;
    return w;
}

template <class T>
void TakeOffWallOpening(const DeflectionStationArray<T>& x, T dx, DeflectionStationArray<T>& G,
                        const WallOpeningValues& o, double c1, double a1, double offset, double hw, double w, double Lc,
                        const WallOpeningRules& rules) {
    if (hw == 0) return;
    double p = o.Start / 100 + c1 - a1, wo = o.Width / 100;
    const double s = o.Sill / 100;
    double ho = o.Height / 100;
    // A wall 3 m high with a sill of 1 m and an opening of 2.5 m leaves 2 m. A sill above the wall
    // top makes the height negative, and the opening is dropped.
    if (s + ho > hw) ho = hw - s;
    if (ho < 0) return;
    const double inSpan = p;
    p += offset;
    if (p < 0) {
        // p is negative here, so adding it shortens the width: start −0.3 and width 1.2 become 0
        // and 0.9.
        wo += p;
        p = 0;
    }
    const bool starts = rules.StartInSpanPositions ? inSpan < Lc : p <= Lc;
    if (wo >= 0 && p + wo >= 0 && starts) TakeOffStationLoad(x, dx, G, p, wo, ho * w / hw);
}

template <class T>
SupportLoads GatherSupportLoads(const SupportLoadInput& in, const DeflectionStationArray<T>& x, T dx,
                                DeflectionStationArray<T>& G, DeflectionStationArray<T>& Q,
                                const SupportLoadRules& rules) {
    SupportLoads s;
    // The index is held to the table because iL is looked up before it is limited to the last
    // station.
    const auto at = [&](int i) { return static_cast<double>(x[static_cast<std::size_t>(std::clamp(i, 0, DeflectionStationSlots - 1))]); };
    if (!in.PointSupports && dx > 0) {
        // Rounding may land on either side of the face, so the position is compared afterwards.
        // With dx 0.04, L 8 and both half widths 0.25, the left goes from 6.25 to 6, then 7 as
        // x[6] = 0.24 falls short; the right goes from 193.75 to 194, then 193.
        s.iL = static_cast<int>(std::nearbyint(in.cL / dx));
        if (s.iL < 1) s.iL = 1;
        else if (in.cL > at(s.iL)) ++s.iL;
        s.iR = static_cast<int>(std::nearbyint((in.L - in.cR) / dx));
        if (s.iR < 1) s.iR = 1;
        else if (s.iR > DeflectionStations) s.iR = DeflectionStations;
        else if (in.L - in.cR < at(s.iR)) --s.iR;
        s.iL = std::min(s.iL, DeflectionStations);
        if (rules.FacesInOrder && s.iR < s.iL) s.iR = s.iL;
    }
    const int first = std::max(rules.FirstStation, 0), last = std::min(rules.LastStation, DeflectionStationSlots - 1);
    for (int i = first; i <= last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (G[k] <= 0) continue;
        int to = i;
        if (in.cL > x[k]) to = s.iL;
        else if (in.L - in.cR < x[k]) to = s.iR;
        // Without this skip a face station would add its loads to itself and then be cleared,
        // losing them.
        if (to == i) continue;
        G[static_cast<std::size_t>(to)] += G[k];
        Q[static_cast<std::size_t>(to)] += Q[k];
        G[k] = Q[k] = 0;
    }
    for (int i = first; i <= last; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (G[k] > 0) s.SumG += G[k];
        if (Q[k] > 0) s.SumQ += Q[k];
    }
    if (s.SumG == 0 || s.SumQ == 0) {
        s.SumG = std::abs(in.LeftShearG - in.RightShearG);
        s.SumQ = std::abs(in.LeftShearQ - in.RightShearQ);
    }
    return s;
}

// The template bodies live in this source file, so each station type needs its instantiations here
// to link.
template int StationOf(float, double);
template int StationOf(double, double);
template void AddStationLoad(const DeflectionStationArray<float>&, float, DeflectionStationArray<float>&, double, double,
                             double, double);
template void AddStationLoad(const DeflectionStationArray<double>&, double, DeflectionStationArray<double>&, double,
                             double, double, double);
template void TakeOffStationLoad(const DeflectionStationArray<float>&, float, DeflectionStationArray<float>&, double,
                                 double, double);
template void TakeOffStationLoad(const DeflectionStationArray<double>&, double, DeflectionStationArray<double>&, double,
                                 double, double);
template void TakeOffWallOpening(const DeflectionStationArray<float>&, float, DeflectionStationArray<float>&,
                                 const WallOpeningValues&, double, double, double, double, double, double,
                                 const WallOpeningRules&);
template void TakeOffWallOpening(const DeflectionStationArray<double>&, double, DeflectionStationArray<double>&,
                                 const WallOpeningValues&, double, double, double, double, double, double,
                                 const WallOpeningRules&);
template SupportLoads GatherSupportLoads(const SupportLoadInput&, const DeflectionStationArray<float>&, float,
                                         DeflectionStationArray<float>&, DeflectionStationArray<float>&,
                                         const SupportLoadRules&);
template SupportLoads GatherSupportLoads(const SupportLoadInput&, const DeflectionStationArray<double>&, double,
                                         DeflectionStationArray<double>&, DeflectionStationArray<double>&,
                                         const SupportLoadRules&);

}  // namespace engineering
