// Design of one combination of a column or wall: the biaxial forces, the
// section turned so that the resultant moment bends about its horizontal
// axis, and the neutral-axis search that scales the two bar groups until
// the section carries the axial force and the moment.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/compression_zone.h"
#include "engineering/design/member_section_state.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/member_bars_work.h"

namespace virmon::member_bars {

namespace {

using R = model::VerticalRebarRecord;

// Turns a squared diameter in mm into a bar area in cm²: a 16 mm bar gives 256 / 127.38 = 2.01.
constexpr double BarAreaDivisor = 127.38;
// Every search step clips the polygon once; this many steps in one search
// mean the demand cannot be reached.
constexpr std::int32_t SearchStepLimit = 200000;

// The search may grow the bars to one and a half times the largest ratio, 0.06 with the default
// 0.04, before it gives up; DesignCase marks a case as over ratio from the plain 0.04 already.
double Limit(const CaseWork& cw) { return 1.5 * cw.Options.ColumnMaxSteelRatio; }

// A share of 1 adds one percent and a share of 0 leaves that group as it is; repeated calls
// compound.
void Grow(Work& W, double sX, double sY) {
    W.mX *= 1 + 0.01 * sX;
    W.mY *= 1 + 0.01 * sY;
}

// Takes the bars as laid out, without mX and mY, so the values before and after a layout tell
// whether the new bars really hold more steel.
double TotalBarArea(const engineering::MemberSectionState& sec) {
    double a = 0;
    for (std::int32_t j = 1; j <= sec.SectionBarCount; ++j) {
        const double d = sec.SectionBars[j].Diameter;
        a += d * d / BarAreaDivisor;
    }
    return a;
}

// Looks for the neutral-axis depth c at which the section force F equals Np, then compares Mcap
// with Mp and grows the group scales when it falls short. DesignCase must have set the turned
// outline, ytop, Hs, yc, A, Np, Mp, cx and cy before. The outcome is left in W: Mcap, F, mX, mY,
// increases, and stop when the demand cannot be reached.
void SearchSectionCapacity(CaseWork& cw) {
    Work& W = cw.W;
    // When the last layout put in more steel, the growth is in the bars themselves and keeping the
    // scales would count it twice. Otherwise the scales reached so far are kept.
    if (W.areaBefore + 0.01 < W.areaAfter) W.mX = W.mY = 1;
    W.increases = 0;
    std::int32_t restarts = 0;
    std::int32_t totalSteps = 0;
    const bool strainMode = cw.DesignMethod == 1;
    auto& sec = *cw.Section;
    // The bars stay as laid out through the search: each bar's area is
    // worked out once, not at every step.
    const std::int32_t barCount = sec.SectionBarCount;
    engineering::SectionBar* const bars = barCount > 0 ? &sec.SectionBars[1] : nullptr;
    // The storage is kept from call to call, and each thread has its own, so designs made side by
    // side do not share it.
    thread_local std::vector<double> barArea;
    barArea.resize(static_cast<std::size_t>(std::max(barCount, 0)));
    for (std::int32_t j = 0; j < barCount; ++j) barArea[static_cast<std::size_t>(j)] = bars[j].Diameter * bars[j].Diameter / BarAreaDivisor;
restart:
    // A restart opens the bracket afresh because the scaled steel moves the balance, while
    // totalSteps, restarts and increases run on, which keeps the whole search bounded.
    double cLow = 0, cHigh = 1.2 * W.Hs, c = 0.3 * W.Hs;
    std::int32_t steps = 0;
    double dFlow = 0, dFhigh = 0, cPrev = 10000, dFprev = -1000;
    W.stop = 0;
    for (;;) {
        if (++totalSteps > SearchStepLimit) {
            W.stop = 1;
            return;
        }
        std::int32_t count = 0;
        double Acz = 0, ycz = 0;
        engineering::CompressionZone(*cw.Polygon, sec, W.ytop - W.k1 * c, count, Acz, ycz);
        cw.ZoneWritten = std::max(cw.ZoneWritten, count);
        // The capacity is set to 0.1 instead of 0 so that the caller's Mp / Mcap stays a finite,
        // very large ratio.
        if (Acz == 0 && W.Np > 0) {
            W.F = 0;
            W.Mcap = 0.1;
            return;
        }
        const double Fc = 0.85 * W.fcd * Acz;
        W.F = Fc;
        W.Mcap = Fc * (ycz - W.yc);
        const double e = W.ytop - W.yc;
        double AsXs = 0, AsYs = 0, M1 = 0, M2 = 0;
        for (std::int32_t j = 0; j < barCount; ++j) {
            engineering::SectionBar& bar = bars[j];
            double a = barArea[static_cast<std::size_t>(j)];
            if (bar.Group == 1) {
                a *= W.mX;
                AsXs += a;
            } else {
                a *= W.mY;
                AsYs += a;
            }
            const double y = bar.LeverSourceY - W.yc;
            // Compression is positive and the stress is linear in depth, zero at the neutral axis.
            // In strain mode with c = 30, a bar 45 below the top has y - e = -45 and gets 6000 x
            // (-1.5 + 1) = -3000; the next line caps it at fyd either way.
            double sigma = c != 0 ? (strainMode ? 6000 * ((y - e) / c + 1) : 15 * W.fcd * (c + y - e) / c) : W.fyd;
            if (std::abs(sigma) > W.fyd) sigma = sigma < 0 ? -W.fyd : W.fyd;
            bar.Stress = static_cast<float>(sigma);
            bar.Lever = static_cast<float>(y);
            W.F += a * sigma;
            W.Mcap += a * sigma * y;
            (bar.Group == 1 ? M1 : M2) += a * sigma * y;
        }
        W.Mcap = std::abs(W.Mcap);
        const double AsTot = AsXs + AsYs;
        // A layout without bars cannot be scaled.
        if (AsTot <= 0) {
            W.stop = 1;
            return;
        }
        const double Nmax = W.fyd * AsTot + (W.Np > 0 ? 0.85 * W.fcd * W.A : 0);
        if (W.Np > Nmax) {
            // Steel has to take what the concrete leaves, with 2 % to spare. For Np = 300000, a
            // concrete share of 200000, fyd = 3650 and 20 cm² of bars, g = 102000 / 73000 = 1.40.
            // The floor of 1.02 makes every restart gain something.
            const double g = std::max((W.Np - 0.85 * W.fcd * W.A) * 1.02 / W.fyd / AsTot, 1.02);
            W.mX *= g;
            W.mY *= g;
            goto restart;
        }
        if (W.Np < 0 && -W.Np > Nmax) {
            const double g = std::max(-W.Np * 1.2 / W.fyd / AsTot, 1.02);
            W.mX *= g;
            W.mY *= g;
            goto restart;
        }
        // The shares follow the moment each group yields per cm² of its steel, weighted by the
        // direction of the demand, so growth goes where it helps more.
        double sX = AsXs > 0 ? W.cx * M1 / AsXs : 0;
        double sY = AsYs > 0 ? W.cy * M2 / AsYs : 0;
        double s = sX + sY;
        if (s == 0) s = 1;
        sX /= s;
        sY /= s;
        const std::int32_t dir = W.slotDirection;
        // Outside the governing direction of a square section both groups grow alike. Otherwise a
        // share over 0.75 takes all the growth: 0.8 and 0.2 become 1 and 0, while 0.6 and 0.4
        // stay.
        if (W.d == 0 || (dir == 1 && W.kind == 2) || (dir == 2 && W.kind == 1)) {
            sX = sY = 1;
        } else if (sX > 0.75) {
            sX = 1;
            sY = 0;
        } else if (sY > 0.75) {
            sX = 0;
            sY = 1;
        }
        const double dF = std::abs(W.F - W.Np);
        if (dF <= 50) {
            // Converged: grow the capacity when the moment is still short.
            if (W.Mp > W.Mcap && W.stop == 0) {
                Grow(W, sX, sY);
                if ((AsXs + AsYs) / W.A > Limit(cw)) W.stop = 1;
                ++W.increases;
                // Five increases search again at once; the sixth returns, so that the caller can
                // lay out real bars for the grown areas.
                if (W.increases < 6 && W.stop == 0) goto restart;
            }
            return;
        }
        // The first two times the search restarts with the larger scales. From the third on it
        // keeps its bracket and grows the bars at every further step.
        if (++steps > 50) {
            Grow(W, sX, sY);
            ++restarts;
            if (restarts < 3) goto restart;
        }
        if (W.F < W.Np) {
            cLow = c;
            dFlow = W.Np - W.F;
        } else {
            cHigh = c;
            dFhigh = W.F - W.Np;
        }
        // Weights each bound by the other's miss: bounds 10 and 30 with misses 3000 and 1000 give
        // c = 25, nearer the better one. While dFhigh is still 0 the result is cHigh itself, which
        // is then measured in the next step.
        c = cLow != 0 && cHigh != 0 && dFlow + dFhigh != 0 ? (dFhigh * cLow + dFlow * cHigh) / (dFlow + dFhigh)
                                                            : (cLow + cHigh) / 2;
        if (!(W.Np > 0 && c < 0.01) && (std::abs(c - cPrev) >= 0.1 || std::abs(dF - dFprev) >= 100)) {
            cPrev = c;
            dFprev = dF;
            continue;
        }
        // The axis no longer moves and the moment is carried, so the result is accepted although F
        // is still more than 50 off Np.
        if (std::abs(c - cPrev) < 0.1 && std::abs(dF - dFprev) < 100 && W.Mcap > W.Mp) {
            W.stop = 0;
            return;
        }
        // Stagnation: grow and search again, up to the ratio limit; shares
        // of zero cannot grow, which counts as reaching the limit.
        if ((AsXs + AsYs) / W.A > Limit(cw) || sX + sY == 0) {
            W.stop = 1;
            return;
        }
        Grow(W, sX, sY);
        goto restart;
    }
}

}  // namespace

// The cases must run one after the other on the same CaseWork: the first in the order makes the
// layout, and each later one starts from the bars and the BaseX / BaseY floors its predecessors
// left.
void DesignCase(CaseWork& cw, std::int32_t c, std::int32_t k) {
    const VerticalDesignOptions& o = cw.Options;
    model::VerticalRebarRecord& rec = cw.Rebar;
    Work& W = cw.W;
    const bool xCase = c == 1 || c == 2 || c == 5;
    const int slot = c == 1 || c == 3 ? 1 : c == 2 || c == 4 ? 2 : 3;  // record element 1..3
    W.slotDirection = xCase ? 1 : 2;

    const double Mc =
        RigidZoneDesignMoment(cw.Column, rec, c, static_cast<float>(W.table.RigidZoneRef), 0, *cw.Texts);
    // An X case takes its own major moment from the record, so the computed moment is its
    // companion about the other axis, and the reverse for a Y case.
    if (xCase) W.McY = Mc; else W.McX = Mc;
    if (o.NoCompanionMoments == 1) W.McX = W.McY = 0;
    std::int32_t st1 = 0, st2 = 0;
    double N1 = 0, M1 = 0, N2 = 0, M2 = 0;
    SectionCapacityXYOf(cw.Column, st1, st2, N1, M1, N2, M2);

    double N = 0, Mx = 0, My = 0;
    // Compares sizes but returns the value with its own sign: -5 against 8 gives 8, -9 against 8
    // stays -9.
    auto atLeast = [](double m, double least) { return std::abs(m) < std::abs(least) ? least : m; };
    switch (c) {
    case 1:
        N = rec.Get(R::CaseAxialForceX(1));
        Mx = rec.Get(R::CaseMajorMomentX(1)) * W.betaX;
        My = W.betaY * W.McY;
        break;
    case 2:
        N = rec.Get(R::CaseAxialForceX(2));
        Mx = atLeast(rec.Get(R::CaseMajorMomentX(2)) * W.betaX, rec.Get(R::StrongColumnMomentX));
        My = W.betaY * W.McY;
        break;
    case 3:
        N = rec.Get(R::CaseAxialForceX(1));
        Mx = W.betaX * W.McX;
        My = rec.Get(R::CaseMajorMomentY(1)) * W.betaY;
        break;
    case 4:
        N = rec.Get(R::CaseAxialForceY(2));
        Mx = W.betaX * W.McX;
        My = atLeast(rec.Get(R::CaseMajorMomentY(2)) * W.betaY, rec.Get(R::StrongColumnMomentY));
        break;
    case 5:
        N = N1;
        if (N1 < 0) W.betaX = W.betaY = 1;
        Mx = W.betaX * M1;
        My = W.betaY * W.McY;
        break;
    default:
        N = N2;
        if (N2 < 0) W.betaX = W.betaY = 1;
        Mx = W.betaX * W.McX;
        My = W.betaY * M2;
        break;
    }
    // From t·m to kg·cm. Moments of 3 and 4 give Mp = 500000 with cx = 0.6 and cy = 0.8.
    W.Mp = std::hypot(Mx, My) * 100000;
    if (W.Mp > 0) {
        W.cx = std::abs(Mx * 100000 / W.Mp);
        W.cy = std::abs(My * 100000 / W.Mp);
    } else {
        W.cx = W.cy = 1;
    }
    // Keeps the largest steel area that tension alone asks for over the cases: N = -73 with fyd =
    // 3650 needs 20 cm².
    if (N < 0 && -1000 * N / W.fyd > W.AsT) W.AsT = -1000 * N / W.fyd;
    const auto steelSlot = xCase ? R::CaseSteelAreaX(slot) : R::CaseSteelAreaY(slot);
    const auto concreteSlot = xCase ? R::CaseConcreteValueX(slot) : R::CaseConcreteValueY(slot);
    // These classes get no bars: the case records the elastic edge stress N/A + 6M/(bh²) in place
    // of the concrete value, zero steel, and leaves before any layout or search.
    if (cw.SteelClass > 5) {
        const double sigma = std::abs(N) * 1000 / (W.b * W.h) + std::abs(Mx) * 600000 / (W.h * W.b * W.b) +
                             std::abs(My) * 600000 / (W.b * W.h * W.h);
        rec.Set(concreteSlot, static_cast<float>(sigma));
        rec.Set(steelSlot, 0.0f);
        return;
    }
    W.theta = 0;
    // Dividing by the larger moment keeps the quotient within 1 and avoids a zero divisor. The
    // branches meet at equal moments, where both give -45 degrees.
    if (std::abs(My) < std::abs(Mx)) {
        W.theta = std::atan(My / Mx) - M_PI / 2;
    } else if (My != 0) {
        W.theta = std::atan(-Mx / My);
    }
    if (cw.DesignCodeIndex == 3) W.Mp /= cw.Phi3;
    if (k == 1) LayoutMemberBars(cw);

    TurnSection(cw);
    common::PolygonExtents(*cw.Polygon);
    cw.ExtentsWritten = true;
    W.ytop = cw.Polygon->PolygonMaxY;
    W.Hs = W.ytop - cw.Polygon->PolygonMinY;
    auto& sec = *cw.Section;
    {
        std::int32_t count = 0;
        double area = 0, centroid = 0;
        // A cut far below the outline makes the whole section the zone, which yields its full area
        // and centroid.
        engineering::CompressionZone(*cw.Polygon, sec, -1e30, count, area, centroid);
        cw.ZoneWritten = std::max(cw.ZoneWritten, count);
        W.A = area;
        W.yc = centroid;
    }
    W.Np = 1000 * N;

    std::int32_t relayouts = 0;
    // These values make the first search of the case start with both scales at 1.
    W.areaBefore = 0;
    W.areaAfter = 10;
    for (;;) {
        SearchSectionCapacity(cw);
        double sumX = 0, sumY = 0, dX = 0, dY = 0;
        for (std::int32_t j = 1; j <= sec.SectionBarCount; ++j) {
            const engineering::SectionBar& bar = sec.SectionBars[j];
            const double a = bar.Diameter * bar.Diameter / BarAreaDivisor;
            if (bar.Group == 1) {
                sumX += W.mX * a;
                dX = bar.Diameter;
            } else {
                sumY += W.mY * a;
                dY = bar.Diameter;
            }
        }
        W.rho = (sumX + sumY) / W.A;
        W.AsX = sumX / 2;
        W.AsY = sumY / 2;
        if (W.kind == 0) {
            // Uses the diameter of the last bar seen in each group, so it relies on one size per
            // group; a group without bars adds nothing.
            const double aX = W.mX * dX * dX / BarAreaDivisor, aY = W.mY * dY * dY / BarAreaDivisor;
            if (W.d == 0) {
                if (W.b > W.h) W.AsY += 2 * aX; else W.AsX += 2 * aY;
            } else if (W.d == 1) {
                W.AsY += 2 * aX;
            } else if (W.d == 2) {
                W.AsX += 2 * aY;
            }
        }
        if (o.EarlyStopOption == 1 && W.rho > 0.02 && (c == 2 || c == 4)) break;
        if (W.stop != 0) {
            LayoutMemberBars(cw);
            break;
        }
        const double tau = W.mX + W.mY > 1 ? 0.995 : 1;
        const bool short_ = tau * W.Mcap < std::abs(W.Mp);
        if (W.increases >= 1 || (short_ && relayouts >= 1)) {
            W.areaBefore = TotalBarArea(sec);
            LayoutMemberBars(cw);
            W.areaAfter = TotalBarArea(sec);
            if (short_) {
                // An area that proved too small becomes a floor for the final area in this
                // direction.
                if (xCase) W.BaseX = std::max(W.BaseX, W.AsX); else W.BaseY = std::max(W.BaseY, W.AsY);
            }
            ++relayouts;
            if (short_ && relayouts < 40) continue;
        }
        break;
    }

    const double demand = W.Mcap != 0 ? std::abs(W.Mp / W.Mcap) : (W.Mp == 0 ? 0 : 1e30);
    double r = demand;
    if (r > 1 && W.rho < Limit(cw)) r = 1;
    if (r < 1) {
        // Spare capacity scales the steel down, but not under the minimum: AsX = 20 with r = 0.3
        // would give 6, so a minimum of 8 lifts r to 0.4.
        if (xCase && W.AsX > 0 && r * W.AsX < W.AsMinX) r = W.AsMinX / W.AsX;
        if (!xCase && W.AsY > 0 && r * W.AsY < W.AsMinY) r = W.AsMinY / W.AsY;
        r = std::min(r, 1.0);
    }
    if (demand > 1 || W.rho > Limit(cw)) {
        W.stop = 1;
        sec.DesignFailed = 1;
    }
    const double As = r * (xCase ? W.AsX : W.AsY);
    const double least = xCase ? W.AsMinX : W.AsMinY;
    rec.Set(steelSlot, static_cast<float>(As < least ? least : std::min(As, W.AsMax)));
    rec.Set(concreteSlot, static_cast<float>(W.stop != 0 ? W.fck : W.fck / cw.ConcreteFactor));
    // The areas only ratchet upward from case to case, so a milder case cannot take away steel
    // that an earlier one needed.
    W.AsY = std::max(W.BaseY, r * W.AsY);
    W.BaseY = W.AsY;
    W.AsX = std::max(W.BaseX, r * W.AsX);
    W.BaseX = W.AsX;
    std::uint8_t mark = W.rho > o.ColumnMaxSteelRatio ? 1 : 0;
    if (W.kind != 0 && W.Lez * W.b > 0 && (W.kind == 1 ? W.AsX : W.AsY) / (W.Lez * W.b) > o.ColumnMaxSteelRatio)
        mark = 1;
    cw.OverRatio[c] = mark;
    // Places bars for the ratcheted areas; the next case searches on this layout.
    LayoutMemberBars(cw);
}

}  // namespace virmon::member_bars
