/*
 * Lays out the cross-ties between facing bars of a column or wall section, draws them, and keeps
 * their counts in the reinforcement records. DrawColumnTies builds the hoop lines, draws the inner
 * ties and passes the lists to CrossTiesOverTies, which chooses the record buffers and calls
 * LayoutColumnCrossTies. The layout reads the bars from the shared ColumnBars and the section
 * bounds come from WorkPolygon, so both must describe this column beforehand. CrossTies carries
 * the hold flags, gap distances and hook side, and each tie placed changes which bars the later
 * steps still see as free.
 */
#include "virmon/columns/cross_ties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {

// In Hold, 1 means a bar still free and 0 a bar held by a hoop corner or a tie. The arrays count
// from 1 like the bars and are rebuilt by each layout, while HookSide carries over from one
// drawing to the next.
CrossTieState CrossTies;

namespace {

constexpr double Pi = 3.14159265358979323846;

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) { return static_cast<int>(rt::RoundEven(v)); }

// The distance in metres to another bar of the same face, with that bar's Hold flag at that
// moment.
struct Gap {
    double Distance = 0;
    std::int32_t Hold = 0;
};

// B (or A): the first gap to a bar already held, else the farthest one.
double GapToHeld(const std::vector<Gap>& list) {
    // The list must be sorted nearest first. Gaps of 0.15 free, 0.30 held and 0.45 free give 0.30;
    // if all three are free the result is 0.45.
    if (list.empty()) return 0;
    for (const Gap& g : list)
        if (g.Hold == 0) return g.Distance;
    return list.back().Distance;
}

}  // namespace

// A negative diameter marks a light tie, one pixel wide. Otherwise the width follows the scale
// alone: scale 6 gives 4 pixels.
int CrossTieWidth(double diameter, double scale) { return diameter < 0 ? 1 : Nearest(scale / 2) + 1; }

// Half the diameter in cm, kept between 0.6 and 1.1, plus the line width turned into section
// units. For a diameter of 14 at scale 6 and width 4 that is 0.7 + 0.67 = 1.37. A scale of 0 or
// less leaves the width out, which avoids the division.
double CrossTieBendRadius(double diameter, int width, double scale) {
    const double r = std::clamp(std::fabs(diameter) / 20, 0.6, 1.1);
    return scale > 0 ? r + width / scale : r;
}

void DrawCrossTie(double x1, double y1, double x2, double y2, double diameter, const CrossTieFrame& frame) {
    // Every second tie has its ends swapped, so the hooks alternate. The toggle comes before the
    // surface test and therefore advances even when nothing can be drawn.
    CrossTies.HookSide = 1 - CrossTies.HookSide;
    if (CrossTies.HookSide == 1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    gui::Picture* p = frame.Surface;
    if (!p) return;
    const double scale = frame.Scale;
    const int W = CrossTieWidth(diameter, scale);
    const double r = CrossTieBendRadius(diameter, W, scale);
    const double phi = common::VectorAngle(x1, x2, y1, y2);
    const double L = common::Hypot(x2 - x1, y2 - y1);
    // The angle atan(r / s) has the sine r / (L / 2). With L = 10 and r = 1, s is 4.90 and the
    // angle 0.20, so psi lies 0.20 short of a right angle to the leg. Bars closer than 2r would
    // give a negative root; s is then 0 and psi falls back to phi.
    const double s2 = L * L / 4 - r * r;
    const double s = s2 > 0 ? std::sqrt(s2) : 0;
    double psi = s > 0 ? phi + Pi / 2 - std::atan(r / s) : phi;
    if (psi > 2 * Pi) psi -= 2 * Pi;

    // The figure as polylines in section units: the leg, and at each bar an
    // arc from the leg's end round the bar's far side to the hook.
    std::vector<std::vector<std::pair<double, double>>> paths;
    // Twelve chords stand for the bend, followed by a straight hook 4 units long in the given
    // direction.
    const auto arc = [&](double cx, double cy, double from, double to, double hook) {
        std::vector<std::pair<double, double>> path;
        constexpr int Steps = 12;
        for (int k = 0; k <= Steps; ++k) {
            const double a = from + (to - from) * k / Steps;
            path.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        // The end point is copied, not referenced, because the next emplace_back may move the
        // path's storage.
        const auto [ex, ey] = path.back();
        path.emplace_back(ex + 4 * std::cos(hook), ey + 4 * std::sin(hook));
        paths.push_back(std::move(path));
    };
    // Both ends are shifted by the same vector, so the leg runs parallel to the line between the
    // bars.
    paths.push_back({{x1 + r * std::cos(psi), y1 + r * std::sin(psi)}, {x2 + r * std::cos(psi), y2 + r * std::sin(psi)}});
    // First bar: from the leg's end on round the far side of the bar to where
    // its tangent runs at phi - pi/4, the hook's direction.
    double end = phi + 5 * Pi / 4;
    while (end <= psi) end += 2 * Pi;
    while (end - psi >= 2 * Pi) end -= 2 * Pi;
    // The loops have put end above psi by less than a full turn, so the bend goes round once at
    // most. With phi = 0 and psi = 1.37, end is 3.93 and the sweep 2.56.
    arc(x1, y1, psi, end, phi - Pi / 4);
    // Second bar: the other way round, to a tangent at phi + 3pi/4.
    end = phi - 3 * Pi / 4;
    while (end >= psi) end -= 2 * Pi;
    while (psi - end >= 2 * Pi) end += 2 * Pi;
    // Here end lies below psi, so the sweep is negative: for the same numbers it runs from 1.37 to
    // -2.36.
    arc(x2, y2, psi, end, phi + 3 * Pi / 4);

    const bool light = diameter < 0;
    const gui::Color dark = light ? gui::RGB(119, 119, 119) : W <= 3 ? gui::RGB(96, 96, 96) : gui::RGB(0, 0, 0);
    const gui::Color core = light ? gui::RGB(170, 170, 170) : gui::RGB(221, 221, 221);
    // Each stroke covers all paths before the next starts. The core, two pixels narrower, then
    // leaves a one pixel rim on both sides without a rim cutting across it where the leg meets a
    // bend.
    const auto stroke = [&](int width, gui::Color c) {
        p->SetDrawWidth(width);
        for (const auto& path : paths)
            for (std::size_t k = 1; k < path.size(); ++k)
                p->Line(frame.OriginX + scale * path[k - 1].first, frame.OriginY + scale * path[k - 1].second,
                        frame.OriginX + scale * path[k].first, frame.OriginY + scale * path[k].second, c);
    };
    stroke(W, dark);
    if (W >= 3) stroke(W - 2, core);
    // The width is put back to 1 for whatever is drawn on the surface next.
    p->SetDrawWidth(1);
}

// Works out the needed counts, marks the bars that hoops already hold, then goes face by face and
// ties free bars wherever the gap between held bars would be too long. Target 0 is a result sheet,
// whose record may be written to the file at the end; target 2 lays out without drawing. Both
// rebar and second can be changed, and lists can gain a wall's end zone ties.
CrossTieLayout LayoutColumnCrossTies(std::int32_t target, std::int32_t column, SectionDrawingLists& lists,
                                     const CrossTieFrame& frame, VR& rebar, VR& second, const VM& member) {
    CrossTieLayout out;
    CrossTieState& st = CrossTies;
    if (!model::Model.ColumnTable.InRange(column)) return out;
    const model::ColumnEntry& entry = model::Model.ColumnTable[column];
    const double b = entry.SizeX, h = entry.SizeY;
    const bool wall = WallDirectionCode(member) > 0;
    const double rho = member.Get(VM::TieAreaDemand);
    const ColumnTieOptionValues o = ColumnTieOptions();
    const double c = o.Cover, S0 = o.SpacingLimit, k = o.TieFactor;
    const double E = frame.EndZoneTieLength;
    const std::int32_t n = rebar.Get(VR::MainBarCount), m = rebar.Get(VR::WebBarCount);
    const std::int32_t phiT = rebar.Get(VR::TieDiameter);
    // Only a square section needs the stored side to decide which count belongs to which pair of
    // faces. A square with side 0 gets no targets in step 9 and stores no counts in step 13.
    const int orientation = b == h ? rebar.Get(VR::LayoutSide) : 0;
    ColumnBarState& bars = ColumnBars;
    const std::int32_t count = bars.BarCount();
    const auto bar = [&bars](std::int32_t i) -> ColumnBar& { return bars.Bars[static_cast<std::size_t>(i)]; };
    const auto code = [&bar](std::int32_t i) { return bar(i).SideCode; };

    // 1. What the section's confinement and tie spacing ask for; the
    // spacings it fills in stay in the record (a result sheet writes it).
    const TieRequirement need = ColumnTieRequirement(column, rho, member, rebar, 0);
    std::int32_t xb = need.CrossTiesFirst, xh = need.CrossTiesSecond;

    // 2. Hold flags.
    st.Hold.assign(static_cast<std::size_t>(count) + 1, 0);
    st.CornerDistance.assign(static_cast<std::size_t>(count) + 1, 0);
    st.Before.assign(static_cast<std::size_t>(count) + 1, 0);
    st.After.assign(static_cast<std::size_t>(count) + 1, 0);
    // A bar with a negative code belongs to the face of that number but is held from the start, so
    // it counts in N1 and N3 and not in nA or nB.
    std::int32_t nA = 0, nB = 0, N1 = 0, N3 = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int32_t f = code(i);
        if (f == 1 || f == 2) {
            st.Hold[static_cast<std::size_t>(i)] = 1;
            ++nA;
        } else if (f >= 3) {
            st.Hold[static_cast<std::size_t>(i)] = 1;
            ++nB;
        }
        if (f == 1 || f == -1) ++N1;
        if (f == 3 || f == -3) ++N3;
    }
    // N3 - 1 is a divisor in the second pass, so N3 must be at least 2.
    N1 = std::max(N1, 1);
    N3 = std::max(N3, 2);

    // 3. The ties across a wall's end zones at their inner ends: bars 2n - 3
    // to 2n, the inner row of each end zone as the editor lays a wall out
    // (first zone, second zone, first zone's other face, second's); bars in
    // another order (the sheets' layout) add none.
    const auto innerRows = [&](std::int32_t a) {
        const auto is = [&](std::int32_t i, int f1, int f2) { return std::abs(code(i)) == f1 || std::abs(code(i)) == f2; };
        return is(a, 3, 4) && is(a + 1, 5, 6) && is(a + 2, 3, 4) && is(a + 3, 5, 6);
    };
    // For n = 4 the four bars are 5 to 8: 5 is tied to 7 and 6 to 8. The size test keeps the last
    // index within the bar list.
    if (wall && n >= 2 && 2 * n <= count && innerRows(2 * n - 3)) {
        const std::int32_t a = 2 * n - 3;
        for (std::int32_t i = a; i <= a + 3; ++i) st.Hold[static_cast<std::size_t>(i)] = 0;
        // Lines name points by number from 1, so numbers 21 to 24 are slots 20 to 23, and the list
        // must reach that far. The points carry flag 0, which step 4 may pass over, so the four
        // bars are marked held here directly.
        if (lists.Points.size() < 24) lists.Points.resize(24);
        const std::int32_t from[4] = {a, a + 2, a + 1, a + 3};
        for (int q = 0; q < 4; ++q) lists.Points[static_cast<std::size_t>(20 + q)] = {bar(from[q]).X, bar(from[q]).Y, 0};
        lists.Lines.push_back({21, 22, 0, 0});
        lists.Lines.push_back({23, 24, 0, 0});
    }

    // 4. Distances to the tie corners: a bar near one is held.
    const auto pointAt = [&lists](float number) -> const SectionDrawingLists::Point* {
        // A number without a point gives null, and the distance loop skips it.
        const long i = std::lround(number);
        return i >= 1 && i <= static_cast<long>(lists.Points.size()) ? &lists.Points[static_cast<std::size_t>(i - 1)] : nullptr;
    };
    for (std::int32_t i = 1; i <= count; ++i) {
        double nearest = 10000;
        for (const SectionDrawingLists::Line& l : lists.Lines) {
            for (const SectionDrawingLists::Point* q : {pointAt(l.From), pointAt(l.To)}) {
                if (!q) continue;
                const double dist = common::Hypot(bar(i).X - q->X, bar(i).Y - q->Y);
                nearest = std::min(nearest, dist);
                // For a polygon outline only points with flag 1 count as corners that hold a bar.
                if (dist < 3 && (!lists.OutlineAsPolygon || q->Flag == 1)) st.Hold[static_cast<std::size_t>(i)] = 0;
            }
        }
        // In metres, less 2 cm. A bar exactly 3 cm away gets 0.01, which is the limit used for
        // counting free bars in the passes. Without any lines the value is 99.98.
        st.CornerDistance[static_cast<std::size_t>(i)] = nearest / 100 - 0.02;
    }

    // 5. Legs of the hoops.
    std::int32_t legsB = 0, legsH = 0;
    SetColumnTies(column, legsB, legsH, member, rebar, 0);
    const double D = std::max(b, h), d = std::min(b, h);
    // The leg counts follow the longer and shorter side: for b = 30 and h = 60, D is 60 and LD is
    // legsH.
    const std::int32_t LD = b >= h ? legsB : legsH, Ld = b >= h ? legsH : legsB;

    // 6. Passes: the faces along D, then those along d, then a wall's second end zone.
    const int passes = wall ? 3 : static_cast<float>(d) < static_cast<float>(S0) ? 1 : 2;

    // 7. Existing bars shown without stored cross-ties: nothing to lay out.
    const std::int32_t storedX = rebar.Get(VR::ExtraLegsX), storedY = rebar.Get(VR::ExtraLegsY);
    if (storedX + storedY == 0 && SheetMouse.ExistingRebarView == 1.0) {
        // Stopped lets the caller tell this case from a layout that found no tie to place. No
        // record count has been changed up to here.
        out.Stopped = true;
        return out;
    }

    // 8. The counts: the engineer's pick, limited to the bars there are.
    if (!wall && Tool2CLoaded()) {
        Tool2C& w = Tool2CWindow();
        int ce = w.Combo5.ListIndex(), ee = w.Combo6.ListIndex();
        const bool byB = b < h || orientation == 2;
        // nA and nB count the free bars of both faces of a pair, and a tie takes one from each, so
        // 6 free bars allow 3 ties. A list without a selection stays at -1 through the limit.
        const int limitC = Nearest((byB ? nA : nB) / 2.0), limitE = Nearest((byB ? nB : nA) / 2.0);
        ce = std::min(ce, limitC);
        ee = std::min(ee, limitE);
        // With state 1 the picks replace the computed counts, even when smaller, and go into the
        // record, where step 9 reads them again.
        if (st.ChoiceState == 1 && ce >= 0 && ee >= 0) {
            xb = ce;
            xh = ee;
            rebar.Set(VR::ExtraLegsX, static_cast<std::int16_t>(ce));
            rebar.Set(VR::ExtraLegsY, static_cast<std::int16_t>(ee));
        } else {
            // In the other states a pick can only raise the computed count. The state is 2 while
            // the lists are being set from here and 0 afterwards.
            st.ChoiceState = 2;
            if (ce > xb) {
                xb = ce;
                st.ChosenX = ce;
            }
            // The editor's lists may belong to another member: a count past
            // them is not shown.
            if (ce < 0 && xb < w.Combo5.ListCount()) w.Combo5.SetListIndex(xb);
            if (ee > xh) {
                xh = ee;
                st.ChosenY = ee;
            }
            if (ee < 0 && xh < w.Combo6.ListCount()) w.Combo6.SetListIndex(xh);
            st.ChoiceState = 0;
        }
    } else {
        // Without the editor window, or for a wall, the larger of the computed and the stored
        // count applies.
        xb = std::max<std::int32_t>(xb, storedX);
        xh = std::max<std::int32_t>(xh, storedY);
    }
    out.NeededFirst = xb;
    out.NeededSecond = xh;

    // 9. Targets of the two face families.
    const std::int32_t recX = rebar.Get(VR::ExtraLegsX), recY = rebar.Get(VR::ExtraLegsY);
    std::int32_t T1 = 0, T2 = 0;
    // The target is the smaller of the stored and the needed count. With b < h, a stored X count
    // of 1 and a need of 2, T1 is 1; a stored 0 gives target 0.
    if (b < h || orientation == 2) {
        T1 = std::min(recX, xb);
        T2 = std::min(recY, xh);
    } else if (b > h || orientation == 1) {
        T1 = std::min(recY, xh);
        T2 = std::min(recX, xb);
    }
    // Kept because the wall branch of the passes overwrites T1.
    const std::int32_t T1Targets = T1;
    out.Target1 = T1;
    out.Target2 = T2;

    // 10. The largest distance between held bars (m).
    double aMax = S0 / 100;
    // A factor of 25 and 8 mm ties give 0.20 m, which replaces a limit of 0.25 m. A record without
    // a tie diameter keeps the spacing limit.
    if (static_cast<float>(k * phiT / 1000) < static_cast<float>(aMax) && phiT >= 1) aMax = k * phiT / 1000;

    // These refer to the returned layout, so the limits applied in step 13 change the result as
    // well.
    std::int32_t& count1 = out.Count1;
    std::int32_t& count2 = out.Count2;
    // Target 2 draws nothing: its ties leave the hook sides of the next drawing as they are.
    const auto tie = [&](std::int32_t from, std::int32_t to, double diameter) {
        if (target != 2) DrawCrossTie(bar(from).X, bar(from).Y, bar(to).X, bar(to).Y, diameter, frame);
        // Recorded even when not drawn, so target 2 still returns its ties.
        out.Ties.push_back({from, to, bar(from).X, bar(from).Y, bar(to).X, bar(to).Y, diameter});
    };
    const auto distance = [&](std::int32_t i, std::int32_t j) { return common::Hypot(bar(i).X - bar(j).X, bar(i).Y - bar(j).Y) / 100.0; };

    // 11. The passes.
    for (int pass = 1; pass <= passes; ++pass) {
        const std::int32_t f = 2 * pass - 1, g = 2 * pass;
        // The third pass adds to the same count as the second.
        std::int32_t& done = pass == 1 ? count1 : count2;
        // 1. The allowed distance of this pass; the pitch is 0 where no
        // rule of the pass sets it.
        double a = aMax, P = 0, Q = 0;
        if (!wall && rho > 0) {
            bool set = false;
            if (pass == 1 && Ld > 1) {
                // P is the pitch of the face's bars and Q the distance between hoop legs, both in
                // metres. With D = 60, c = 4, N1 = 2 and Ld = 3, the length is 54 cm, P is 0.18
                // and Q is 0.27.
                P = (D - 2 * c + 2) / (N1 + 1) / 100;
                Q = (D - 2 * c + 2) / (Ld - 1) / 100;
                if (Q / 2 >= P - 0.01) Q += P / 2;
                set = true;
            } else if (pass == 2 && LD >= 2) {
                P = (d - 2 * c + 2) / (N3 - 1) / 100;
                Q = (d - 2 * c + 2) / (LD - 1) / 100;
                set = true;
            }
            if (set) {
                // When two pitches exceed the limit, the distance becomes one pitch plus 1 cm:
                // with P = 0.18 and a limit of 0.20, two pitches are 0.36 and a becomes 0.19. A
                // closer leg distance Q can lower it further.
                if (2 * P > a) a = P + 0.01;
                if (Q + 0.02 < a) a = Q + 0.02;
            }
        }
        if (wall) {
            if (pass == 1 && model::Options.SeismicCodeIndex() < 6) {
                a = 0.5;
                // One tie for every two web bars, rounded up: 7 bars give 4.
                T1 = (m + 1) / 2;
            } else if (pass >= 2) {
                T1 = Nearest((T1Targets - (m + 1) / 2) / 2.0);
            }
        }
        // 2. Free bars of the face and its clear length.
        std::int32_t free = 0;
        for (std::int32_t i = 1; i <= count; ++i)
            if ((code(i) == f || code(i) == -f) && st.CornerDistance[static_cast<std::size_t>(i)] >= 0.01) ++free;
        const double Lc = pass == 1 ? (wall ? (D - 2 * E) : (D - 2 * c + 2)) / 100 : (wall ? (E - c) : (d - 2 * c + 2)) / 100;
        // 3. The tie distance.
        double delta = a + 0.01;
        if (pass == 1 && P > 0) {
            // If the target number of ties would leave stretches longer than aMax, and there are
            // bars enough for it, the distance is aMax itself.
            if (Lc / (T1 + 1) > aMax && T1 <= free / 2.0 && !wall) delta = aMax;
            // The same holds for a target between half the pitches and all of them. With Lc = 0.54
            // and P = 0.18 there are 3 pitches, so a target of 2 lies above 1 and below 3.
            if (rho > 0 && std::floor(Lc / P / 2) < T1 && T1 < Nearest(Lc / P)) delta = aMax;
        } else if (pass == 2 && P > 0) {
            if (Lc / (T2 + 1) > aMax && T2 <= free / 2.0) delta = aMax;
            if (rho > 0 && std::floor(Lc / P / 2) < T2 && T2 < Nearest(Lc / P)) delta = aMax;
        }
        // 4-6. Every bar of the face still free.
        std::vector<std::int32_t> partner(static_cast<std::size_t>(count) + 1, 0);
        // The bars are taken in table order, and a tie placed for one bar already counts as held
        // when the next is judged.
        for (std::int32_t o2 = 1; o2 <= count; ++o2) {
            if (code(o2) != f || st.Hold[static_cast<std::size_t>(o2)] != 1) continue;
            const double corner = st.CornerDistance[static_cast<std::size_t>(o2)];
            std::vector<Gap> before, after;
            std::int32_t& opposite = partner[static_cast<std::size_t>(o2)];
            opposite = 0;
            double oppositeDistance = 0;
            for (std::int32_t j = 1; j <= count; ++j) {
                if (j == o2) continue;
                // Lower bar numbers count as lying before this bar and higher ones after it, so
                // the numbering has to run along the face. Bars with the negative code are
                // included, as they are the held ends to measure to.
                if (code(j) == f || code(j) == -f)
                    (j < o2 ? before : after).push_back({distance(o2, j), st.Hold[static_cast<std::size_t>(j)]});
                // The nearest bar with the opposite code becomes the partner, kept for step 7 too.
                if (code(j) == g) {
                    const double dj = distance(o2, j);
                    if (opposite == 0 || dj < oppositeDistance) {
                        opposite = j;
                        oppositeDistance = dj;
                    }
                }
            }
            const auto byDistance = [](const Gap& x, const Gap& y) { return x.Distance < y.Distance; };
            // GapToHeld depends on this order.
            std::stable_sort(before.begin(), before.end(), byDistance);
            std::stable_sort(after.begin(), after.end(), byDistance);
            const double nearBefore = before.empty() ? corner : before.front().Distance;
            const double nearAfter = after.empty() ? 0 : after.front().Distance;
            if (pass == 1) {
                // With every bar on one side free, GapToHeld returns the farthest gap, and the
                // distance to the corner is added to reach a held point. The nearest gaps were
                // read above, so they stay unchanged.
                if (!before.empty() && before.back().Hold == 1) before.back().Distance += corner;
                if (!after.empty() && after.back().Hold == 1) after.back().Distance += corner;
            }
            double B = GapToHeld(before);
            const double A = GapToHeld(after);
            // The first or last bar of a face has no neighbour on one side; the corner distance
            // stands in for that gap.
            if (before.empty() || after.empty()) B += corner;
            // With one free bar on each face, the whole clear length counts as its gap.
            if (pass == 1 && nA == 2) B = (D - 2 * c + 2) / 100;
            // Stored even for a bar that gets no tie now, as step 7 ranks the remaining bars by
            // these gaps.
            st.Before[static_cast<std::size_t>(o2)] = B;
            st.After[static_cast<std::size_t>(o2)] = A;
            // 5. The decision.
            bool w = nearAfter + B > delta;
            // The first test asks whether leaving this bar free would make the stretch from the
            // last held bar to the next bar too long. The second ties a bar near the middle of a
            // stretch between delta and 2 delta. With delta = 0.30, B = 0.15, A = 0.20 and a next
            // bar at 0.10, the first sum is 0.25, but A + B is 0.35 and the difference 0.05 is
            // below 0.075, so the bar is tied.
            if (!w) {
                const float sum = static_cast<float>(A + B), dl = static_cast<float>(delta);
                w = sum > dl && sum < 2 * dl &&
                    static_cast<float>(std::fabs(B - A)) < static_cast<float>(std::max(nearBefore, nearAfter) / 2);
            }
            if (!wall && rho > 0) {
                // A target that has been reached ends the tying on this pair of faces; a target of
                // 0 sets no limit here.
                if (pass == 1 && count1 == T1 && T1 >= 1) w = false;
                if (pass == 2 && count2 == T2 && T2 >= 1) w = false;
            }
            // 6. A bar with no opposite bar gets no tie.
            if (w && opposite != 0) {
                tie(o2, opposite, bar(o2).Diameter);
                // Both ends are held from now on, which shortens the gaps of the bars that follow.
                st.Hold[static_cast<std::size_t>(o2)] = 0;
                st.Hold[static_cast<std::size_t>(opposite)] = 0;
                ++done;
            }
        }
        // 7. Short of the target: the free bars with the widest gaps first.
        const std::int32_t target = pass == 1 ? T1 : pass == 2 ? T2 : 0;
        if (rho > 0 && pass <= 2 && done < target) {
            std::vector<std::int32_t> order;
            for (std::int32_t i = 1; i <= count; ++i)
                if (code(i) == f && st.Hold[static_cast<std::size_t>(i)] == 1) order.push_back(i);
            // Sums within 1 mm count as equal, and then the bar nearer the middle of its gap goes
            // first: 0.18 and 0.18 come before 0.10 and 0.26.
            std::stable_sort(order.begin(), order.end(), [&st](std::int32_t x, std::int32_t y) {
                const float sx = static_cast<float>(st.Before[static_cast<std::size_t>(x)] + st.After[static_cast<std::size_t>(x)]);
                const float sy = static_cast<float>(st.Before[static_cast<std::size_t>(y)] + st.After[static_cast<std::size_t>(y)]);
                if (std::fabs(sx - sy) > 0.001f) return sx > sy;
                return std::fabs(st.Before[static_cast<std::size_t>(x)] - st.After[static_cast<std::size_t>(x)]) <
                       std::fabs(st.Before[static_cast<std::size_t>(y)] - st.After[static_cast<std::size_t>(y)]);
            });
            // Each to the nearest bar of the opposite face (the next bar in
            // the editor's pairs, not always in the sheets' layout).
            for (const std::int32_t t : order) {
                if (done >= target) break;
                const std::int32_t to = partner[static_cast<std::size_t>(t)];
                // Bars without an opposite bar are passed over, so the count can stay below the
                // target.
                if (to == 0 || st.Hold[static_cast<std::size_t>(t)] != 1) continue;
                tie(t, to, bar(t).Diameter);
                st.Hold[static_cast<std::size_t>(t)] = 0;
                st.Hold[static_cast<std::size_t>(to)] = 0;
                ++done;
            }
        }
    }

    // 12. The wall end-bar pairs tied together.
    if (wall && model::Options.Value[32][4] == 1) {
        std::int32_t a9 = 0, b9 = 0, c10 = 0, d10 = 0;
        for (std::int32_t i = 1; i <= count; ++i) {
            // The first bar found takes the first slot and each later one overwrites the second,
            // so a second slot of 0 means there is no pair. These ties are not added to count1 or
            // count2.
            if (code(i) == 9) (a9 == 0 ? a9 : b9) = i;
            if (code(i) == 10) (c10 == 0 ? c10 : d10) = i;
        }
        if (b9 != 0) {
            // Level with the first bar.
            if (target != 2) DrawCrossTie(bar(a9).X, bar(a9).Y, bar(b9).X, bar(a9).Y, bar(a9).Diameter, frame);
            out.Ties.push_back({a9, b9, bar(a9).X, bar(a9).Y, bar(b9).X, bar(a9).Y, bar(a9).Diameter});
        }
        if (d10 != 0) tie(d10, c10, bar(c10).Diameter);
    }

    // 13. The counts kept. A result sheet keeps the counts a record already
    // holds; one with none takes the layout's, which from then on own them.
    if (target == 0 && rebar.Get(VR::ExtraLegsX) + rebar.Get(VR::ExtraLegsY) >= 1) return out;
    if (target == 0) st.LayoutOwnsCounts = 1;
    if (!wall) {
        if (b < h || orientation == 2) {
            // The passes may have placed more ties than needed; the kept count is limited to the
            // need, while the list of ties stays complete.
            count1 = std::min(count1, xb);
            count2 = std::min(count2, xh);
            if (rho != 0 && st.LayoutOwnsCounts != 1) {
                second.Set(VR::ExtraLegsX, rebar.Get(VR::ExtraLegsX));
                second.Set(VR::ExtraLegsY, rebar.Get(VR::ExtraLegsY));
            } else {
                // Without a demand, or once the layout owns the counts, both records take them:
                // count1 = 2 and count2 = 1 give X = 2 and Y = 1.
                for (VR* r : {&rebar, &second}) {
                    r->Set(VR::ExtraLegsX, static_cast<std::int16_t>(count1));
                    r->Set(VR::ExtraLegsY, static_cast<std::int16_t>(count2));
                }
            }
        } else if (b > h || orientation == 1) {
            count1 = std::min(count1, xh);
            count2 = std::min(count2, xb);
            if (rho != 0 && st.LayoutOwnsCounts != 1) {
                second.Set(VR::ExtraLegsX, static_cast<std::int16_t>(count2));
                second.Set(VR::ExtraLegsY, static_cast<std::int16_t>(count1));
            } else {
                // With b the longer side the families change places, so count1 = 2 and count2 = 1
                // give X = 1 and Y = 2.
                for (VR* r : {&rebar, &second}) {
                    r->Set(VR::ExtraLegsX, static_cast<std::int16_t>(count2));
                    r->Set(VR::ExtraLegsY, static_cast<std::int16_t>(count1));
                }
            }
        }
    } else {
        // A wall keeps one total, under X when b is the shorter side and under Y otherwise. Only
        // the second record receives it.
        const std::int16_t sum = static_cast<std::int16_t>(count1 + count2);
        second.Set(VR::ExtraLegsX, b < h ? sum : std::int16_t{0});
        second.Set(VR::ExtraLegsY, b < h ? std::int16_t{0} : sum);
    }
    // A result sheet writes the record of the member in work back.
    const std::int32_t record = MainState.CurrentMemberNumber;
    // The record number is the main window's current member, not the column argument. Nothing is
    // written without a valid number and an open file.
    if (target == 0 && record >= 1 && rt::Files.IsOpen(model::VerticalRebarFileNo))
        rt::Put(model::VerticalRebarFileNo, record, rebar);
    return out;
}

SectionDrawingLists RectangularTieLists(std::int32_t position, std::int32_t column, const VM& member, const VR& rebar) {
    SectionDrawingLists lists;
    const common::WorkPolygonState& w = common::WorkPolygon;
    // The hoop line lies 1.5 inside the cover distance: a 30 by 60 section with cover 4 has
    // corners at 12.5 and 27.5 from its centre.
    const double cc = ColumnTieOptions().Cover - 1.5;
    const double hx = (w.PolygonMaxX - w.PolygonMinX) / 2 - cc, hy = (w.PolygonMaxY - w.PolygonMinY) / 2 - cc;
    const double mx = (w.PolygonMaxX + w.PolygonMinX) / 2, my = (w.PolygonMaxY + w.PolygonMinY) / 2;
    for (const auto& [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        lists.Points.push_back({static_cast<float>(mx + sx * hx), static_cast<float>(my + sy * hy), 1});
    // The corners are joined 1-2, 2-3, 3-4 and 4-1. The zeros keep this outer hoop out of
    // DrawInnerTies, which needs a group of 1 or more; the layout uses the lines for its corner
    // distances.
    for (int i = 1; i <= 4; ++i) lists.Lines.push_back({static_cast<float>(i), static_cast<float>(i % 4 + 1), 0, 0});
    AddInnerTieLines(position, column, member, rebar, lists);
    return lists;
}

void DrawInnerTies(const SectionDrawingLists& lists, const CrossTieFrame& frame, int width, gui::Color rim, gui::Color core) {
    gui::Picture* p = frame.Surface;
    if (!p) return;
    const auto at = [&lists](float number, double& x, double& y) {
        // A point number outside the list makes the whole segment drop out.
        const long i = std::lround(number);
        if (i < 1 || i > static_cast<long>(lists.Points.size())) return false;
        x = lists.Points[static_cast<std::size_t>(i - 1)].X;
        y = lists.Points[static_cast<std::size_t>(i - 1)].Y;
        return true;
    };
    const auto segment = [&](float from, float to, gui::Color c) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!at(from, x1, y1) || !at(to, x2, y2)) return;
        p->Line(frame.OriginX + frame.Scale * x1, frame.OriginY + frame.Scale * y1, frame.OriginX + frame.Scale * x2,
                frame.OriginY + frame.Scale * y2, c);
    };
    // All rims are drawn before any core, so crossing ties do not cut each other's core. A width
    // of 2 or less gets the rim colour only.
    for (int pass = 0; pass < (width > 2 ? 2 : 1); ++pass) {
        const gui::Color c = pass == 0 ? rim : core;
        p->SetDrawWidth(pass == 0 ? width : std::max(width - 2, 1));
        for (const SectionDrawingLists::Line& l : lists.Lines)
            if (l.Kind == 0 && l.Group >= 1) segment(l.From, l.To, c);
        // Slot 0 switches the extra lines on; slots 1 to 4 hold their start points and slots 6 to
        // 9 the matching ends.
        if (lists.ExtraLines[0] != 0)
            for (int i = 1; i <= 4; ++i)
                segment(lists.ExtraLines[static_cast<std::size_t>(i)], lists.ExtraLines[static_cast<std::size_t>(5 + i)], c);
    }
    p->SetDrawWidth(1);
}

CrossTieLayout CrossTiesOverTies(std::int32_t target, std::int32_t column, SectionDrawingLists& lists,
                                 const CrossTieFrame& frame, const VR& rebar) {
    if (!model::Model.ColumnTable.InRange(column)) return {};
    const VM& member = model::WorkBuffers.Vertical[0];
    VR& second = model::WorkBuffers.Rebar[1];
    VR& current = model::WorkBuffers.Rebar[0];
    // A result sheet lays out the record in work itself: what the layout
    // fills in and keeps is what it writes.
    if (target == 0) {
        current = VR(rebar);
        return LayoutColumnCrossTies(target, column, lists, frame, current, second, member);
    }
    // The editor's record is its own: the second buffer starts from its
    // counts (a layout that stores none, a square section without its
    // governing side, leaves them), and the counts kept go to the record in
    // work.
    VR work = rebar;
    second.Set(VR::ExtraLegsX, work.Get(VR::ExtraLegsX));
    second.Set(VR::ExtraLegsY, work.Get(VR::ExtraLegsY));
    const CrossTieLayout layout = LayoutColumnCrossTies(target, column, lists, frame, work, second, member);
    // Only the two counts go back; other values that the layout filled into its copy are dropped.
    current.Set(VR::ExtraLegsX, work.Get(VR::ExtraLegsX));
    current.Set(VR::ExtraLegsY, work.Get(VR::ExtraLegsY));
    return layout;
}

CrossTieLayout DrawColumnTies(std::int32_t target, std::int32_t column, const CrossTieFrame& frame, const VR& rebar,
                              gui::Color rim, gui::Color core) {
    if (!model::Model.ColumnTable.InRange(column)) return {};
    const VM& member = model::WorkBuffers.Vertical[0];
    // At least 1, since it is the divisor of the remainder below. With a divisor of 100, column
    // 203 has position 3.
    const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
    const std::int32_t position = model::Model.ColumnTable[column].Number % divisor;
    SectionDrawingLists lists = RectangularTieLists(position, column, member, rebar);
    // Drawn first so that the cross-ties lie on top. The 1 merely stands for a diameter that is
    // not negative, which gives the normal width.
    DrawInnerTies(lists, frame, CrossTieWidth(1, frame.Scale), rim, core);
    return CrossTiesOverTies(target, column, lists, frame, rebar);
}

}  // namespace virmon
