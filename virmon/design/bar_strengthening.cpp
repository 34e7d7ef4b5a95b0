/*
 * Finds the bar lines of a section that carry high tension and gives them more or thicker bars,
 * changing the shared PolygonBars and side records in place. StrengthenSectionBars surveys bars
 * and stresses, sets a stress limit for each of two load cases, collects candidate lines and
 * passes them to Work::Strengthen. That picks a new count or diameter, and ApplyLineBars lays most
 * of the changes. Afterwards the lines of each end zone are evened out. The stress lists go by bar
 * index, so they must match the order of the bars on entry; tension is negative.
 */
#include "virmon/design/bar_strengthening.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

namespace {

// Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4. This
// shifts bar counts at the limits.
double Nearest(double v) { return std::nearbyint(v); }

double TotalArea() {
    double a = 0;
    // A diameter of 20 gives 400 / 127.38 = 3.14, the square centimetres of a 20 mm bar; lengths
    // elsewhere here are in centimetres.
    for (const LaidBar& b : PolygonBars.Bars) a += b.Diameter * b.Diameter / 127.38;
    return a;
}

struct LineStats {
    std::int32_t count = 0;
    // Both stay -1 for a line without bars. Otherwise they also index the stress lists.
    std::int32_t first = -1, last = -1;  // bar indices
    double span = 0, spacing = 0;
};

// One call's working state.
struct Work {
    explicit Work(const StrengthenInput& i) : in(i) {}
    const StrengthenInput& in;
    std::int32_t lines = 0;
    double dmaxT = 0, tableMin = 0, dsm = 0, S1min = 0;
    bool allMax = false;
    // These and lastNext carry over from one line to the next within a call, so the order in which
    // lines are strengthened affects the result.
    std::int32_t raised = 0, idx = 0;
    double lastNext = 0;
    std::vector<double> span;

    SectionSideRecord& S(std::int32_t k) { return SectionGeometry.SectionSides[std::clamp(k, 0, 100)]; }
    // Two separate tests: this one goes by the side number, EndZoneLine by the zone group.
    bool ZoneLine(std::int32_t k) { return S(k).SideNumber > 100; }
    bool EndZoneLine(std::int32_t k) { return S(k).ZoneGroup > 0; }

    // Also writes to shared data: the record's BarCount is set to the bars really counted, and the
    // span is saved for the later choice of candidates. Strengthen reads that count, so the survey
    // of lines has to come first.
    LineStats Stats(std::int32_t h) {
        LineStats st;
        const auto& bars = PolygonBars.Bars;
        for (std::size_t b = 0; b < bars.size(); ++b) {
            if (bars[b].Line != h) continue;
            if (st.first < 0) st.first = static_cast<std::int32_t>(b);
            st.last = static_cast<std::int32_t>(b);
            ++st.count;
        }
        SectionSideRecord& r = S(h);
        r.BarCount = static_cast<std::int16_t>(st.count);
        const std::int32_t c = st.count - 1 + r.SkipFirstBar + r.SkipSecondBar;
        double x1 = r.FirstX, y1 = r.FirstY, x2 = r.SecondX, y2 = r.SecondY;
        const double dx = c > 0 ? (x2 - x1) / c : 1, dy = c > 0 ? (y2 - y1) / c : 1;
        if (r.SkipFirstBar == 1) x1 += dx, y1 += dy;
        if (r.SkipSecondBar == 1) x2 -= dx, y2 -= dy;
        st.span = std::hypot(x2 - x1, y2 - y1);
        // Divides by the number of bars, not of spaces: 4 bars over 60 give 15.
        st.spacing = st.count > 0 ? st.span / st.count : st.span;
        span[static_cast<std::size_t>(h)] = st.span;
        return st;
    }

    // Takes the first table row above d, which relies on rows in rising order. If no row is
    // larger, d itself comes back and lastNext equals it.
    double NextLarger(double d) {
        double next = d;
        for (std::int32_t k = std::max(in.MinBarRow, 1); k <= DesignBarRows(); ++k)
            if (DesignBarOfRow(k) > d) {
                next = DesignBarOfRow(k);
                break;
            }
        lastNext = next;
        return next;
    }

    std::int32_t Previous(std::int32_t k) const { return k == 1 ? lines : k - 1; }

    void SetLineDiameter(std::int32_t k, double d) {
        for (LaidBar& b : PolygonBars.Bars)
            if (b.Line == k) b.Diameter = d;
    }

    // Steps (a) to (g) for line k with the spacing step q.
    void Strengthen(std::int32_t k, double q) {
        const std::int32_t kn = Previous(k);
        SectionSideRecord& r = S(k);
        const double Lk = std::hypot(r.SecondX - r.FirstX, r.SecondY - r.FirstY);
        bool diameterRuleAllowed = true;
        // Runs at most twice: the one path that continues first switches the diameter rule off,
        // and that rule cannot then be chosen again.
        for (;;) {
            const std::int32_t c = r.BarCount;
            const double dk = r.BarDiameter;
            std::int32_t c1 = c + 1;
            double D = dk;
            if (EndZoneLine(k)) q = 5;
            // One more bar is wanted, but the step q caps the count. With Lk = 60 and q = 10, a
            // line of 4 may go to 5; a line of 6 stays at 6 and takes the next larger diameter.
            if (c1 > Nearest(Lk / q)) {
                D = NextLarger(dk);
                c1 = std::max(static_cast<std::int32_t>(Nearest(Lk / q)), 1);
            }
            // Once a line has grown by the diameter rule, later lines in the same call go straight
            // to it.
            bool toDiameterRule = diameterRuleAllowed && raised > 0;
            bool toLayout = false;
            if (!toDiameterRule) {
                // Smallest table diameter with room left: one row up, and as many bars as the step
                // allows. The area test before the layout can lower that count again.
                if (dk == tableMin && c1 > c) {
                    std::int32_t row = 0;
                    for (std::int32_t j = 1; j <= DesignBarRows(); ++j)
                        if (DesignBarOfRow(j) == tableMin) row = j;
                    D = row >= 1 && row < DesignBarRows() ? DesignBarOfRow(row + 1) : tableMin;
                    c1 = static_cast<std::int32_t>(Nearest(Lk / q));
                    toLayout = true;
                } else {
                    const double s1 = c1 > 0 ? Nearest(Lk / c1) : Lk;
                    const bool zone = EndZoneLine(k), largest = dk >= dmaxT;
                    // Web lines whose bars would stand close get thicker bars instead of more.
                    // With Lk = 120 and c1 = 13 the spacing rounds to 9: the line is too short for
                    // the first test, but the second one, below 10 and longer than 40, applies.
                    if (diameterRuleAllowed && !(s1 >= 15 || zone || Lk <= 200 || largest)) toDiameterRule = true;
                    else if (diameterRuleAllowed && !(s1 >= 10 || zone || Lk <= 40 || largest)) toDiameterRule = true;
                    else {
                        if (s1 < 5) return;
                        if (lastNext == dk && c1 <= c) return;
                        // The count cannot rise, so a larger diameter on the previous line is
                        // taken over.
                        if (c1 == c && S(kn).BarDiameter > dk) D = S(kn).BarDiameter;
                        toLayout = true;
                    }
                }
            }
            if (toLayout) {
                // (e) a zone line takes the larger diameter only.
                if (ZoneLine(k) && r.BarDiameter < D) {
                    r.BarDiameter = static_cast<float>(D);
                    SetLineDiameter(k, D);
                    return;
                }
                // (f) more bars, as many as the ratio of the moments asks.
                float ratio = in.CapacityMoment != 0
                                  ? static_cast<float>(std::fabs(in.DesignMoment / in.CapacityMoment))
                                  : 2.0f;
                ratio = std::min(ratio, 2.0f);
                if (ratio > 1.2f && Lk > 40) {
                    // With Lk = 300 and base 15 there is room for 20 bars; 12 bars at a ratio of
                    // 1.5 ask for 18, so 18 are laid.
                    const double base = Lk > 200 && !allMax ? 15 : q;
                    c1 = static_cast<std::int32_t>(Nearest(Lk / base));
                    const std::int32_t target = std::max(static_cast<std::int32_t>(Nearest(ratio * c)), c);
                    c1 = std::min(c1, target);
                } else {
                    c1 = c + 1;
                    const float clear = std::max(static_cast<float>(in.MinBarClearDistance),
                                                 static_cast<float>(1.5 * D / 10));
                    // Bar and clear distance must fit the rounded spacing. A diameter of 20 needs
                    // at least 2 + 3 = 5, so a tenth bar on a length of 40, at spacing 4, is
                    // refused and the count stays at 9.
                    if (D / 10 + clear > Nearest(Lk / c1)) {
                        c1 = c;
                        if (ZoneLine(k) && r.BarDiameter == D) return;
                    }
                }
                // Thicker bars need not be as many: the count is cut to what replaces the old
                // area, rounded up. Eight bars of 16 changed to 20 need 8 * 256 / 400 = 5.12, so
                // 6.
                if (D > dk && D > 0)
                    c1 = std::min(c1, static_cast<std::int32_t>(std::ceil(BarArea(c, dk) / BarArea(1, D))));
                ApplyLineBars(k, c1, D);
                return;
            }
            // (g) the diameter rule.
            D = std::min<double>(dk, S(kn).BarDiameter);
            // D is the smaller diameter of this line and the previous one; its table row e decides
            // whether the line may grow.
            std::int32_t e = 0;
            for (std::int32_t j = std::max(in.MinBarRow, 1); j <= DesignBarRows(); ++j) {
                if (DesignBarOfRow(j) == dsm) idx = j;
                if (DesignBarOfRow(j) == D) {
                    e = j;
                    break;
                }
            }
            if (e == 0) return;           // not a diameter of the table
            // Stops growth at one row above the smallest candidate diameter. With that one in row
            // 4, a D in row 4 moves to row 5, and a D already in row 5 stays.
            if (idx + 1 <= e) return;
            if (e == DesignBarRows()) {      // cannot grow: the count rules, once
                diameterRuleAllowed = false;
                continue;
            }
            ++raised;
            const double grown = DesignBarOfRow(e + 1);
            r.BarDiameter = static_cast<float>(grown);
            // A small section takes the grown diameter on all its bars, a zone line just on its
            // own. In both cases the previous line's record follows.
            if (in.SmallSection) {
                for (LaidBar& b : PolygonBars.Bars) b.Diameter = grown;
            } else if (ZoneLine(k)) {
                SetLineDiameter(k, grown);
            }
            if (in.SmallSection || ZoneLine(k)) S(kn).BarDiameter = static_cast<float>(grown);
            return;
        }
    }
};

}  // namespace

// Reuses the line's bars in their order, then appends the missing ones at the end of the list or
// removes the surplus. Removal moves later bars to lower indices, so bar indices taken before the
// call may no longer hold.
void ApplyLineBars(std::int32_t line, std::int32_t count, double diameter) {
    SectionSideRecord& r = SectionGeometry.SectionSides[std::clamp(line, 0, 100)];
    r.BarDiameter = static_cast<float>(diameter);
    r.BarCount = static_cast<std::int16_t>(count);
    // Skipped end bars count as spaces. For 4 bars from 0 to 60 with the first skipped, the step
    // is 60 / 4 = 15 and the bars lie at 15, 30, 45 and 60.
    const std::int32_t c = count - 1 + r.SkipFirstBar + r.SkipSecondBar;
    double x1 = r.FirstX, y1 = r.FirstY, x2 = r.SecondX, y2 = r.SecondY;
    const double dx = c > 0 ? (x2 - x1) / c : 1, dy = c > 0 ? (y2 - y1) / c : 1;
    if (r.SkipFirstBar == 1) x1 += dx, y1 += dy;
    if (r.SkipSecondBar == 1) x2 -= dx, y2 -= dy;
    // At least 1, so that a single bar does not divide by zero; it goes to the first end.
    const std::int32_t steps = std::max(count - 1, 1);
    const double sx = (x2 - x1) / steps, sy = (y2 - y1) / steps;
    auto& bars = PolygonBars.Bars;
    std::int32_t met = 0;
    bool surplus = false;
    for (LaidBar& b : bars) {
        if (b.Line != line) continue;
        ++met;
        if (met <= count) {
            b.X = x1 + (met - 1) * sx;
            b.Y = y1 + (met - 1) * sy;
            b.Diameter = diameter;
        } else {
            // Every surplus bar leaves: a line asked for n bars holds n.
            b.Line = 0;
            surplus = true;
        }
    }
    for (std::int32_t a = met + 1; a <= count && bars.size() < engineering::MaxPolygonBars; ++a)
        bars.push_back({x1 + (a - 1) * sx, y1 + (a - 1) * sy, diameter, line});
    if (surplus) std::erase_if(bars, [](const LaidBar& b) { return b.Line == 0; });
}

bool StrengthenSectionBars(const StrengthenInput& in) {
    Work w(in);
    const auto& lib = model::BarLibraries;
    auto& bars = PolygonBars.Bars;
    w.lines = std::clamp(PolygonBars.BarLineCountSaved, 0, 100);
    w.span.assign(101, 0.0);
    w.dmaxT = lib.BarTable[3][DesignBarRows()];
    w.tableMin = DesignBarOfRow(in.MinBarRow);

    // 2. The smallest bar and the area before.
    double dminBars = Nearest(w.dmaxT);
    for (const LaidBar& b : bars)
        if (b.Diameter < dminBars) dminBars = Nearest(b.Diameter);
    const double A0 = TotalArea();
    // True when no bar is smaller than the table's largest, so that growth can come from the count
    // alone.
    w.allMax = w.dmaxT == dminBars;

    // 3. Survey: the smallest stresses of each case over all bars; the end
    // zones' diameters and widest spacing; the web's smallest diameter.
    double S1min = 0, S2min = 0;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        // The minimum starts at 0 and therefore stays 0 when no bar is in tension. Bars beyond the
        // end of a stress list are passed over.
        if (b < in.Stress1.size()) S1min = std::min(S1min, in.Stress1[b]);
        if (b < in.Stress2.size()) S2min = std::min(S2min, in.Stress2[b]);
    }
    w.S1min = S1min;
    std::int32_t nZ = 0;
    double dZmin = 50, dZmax = 0, sZmax = 0, dWmin = 50;
    for (std::int32_t h = 1; h <= w.lines; ++h) {
        const SectionSideRecord& r = w.S(h);
        if (r.ZoneGroup > 0) {
            ++nZ;
            dZmin = std::min<double>(dZmin, r.BarDiameter);
            dZmax = std::max<double>(dZmax, r.BarDiameter);
            const double L = std::hypot(r.SecondX - r.FirstX, r.SecondY - r.FirstY);
            const std::int32_t div = r.BarCount - 1 + r.SkipFirstBar + r.SkipSecondBar;
            sZmax = std::max(sZmax, div > 0 ? L / div : L);
        } else {
            dWmin = std::min<double>(dWmin, r.BarDiameter);
        }
    }

    // 4. Stress limits.
    float ratio = 0.6f;
    // A capacity of 90 against a design moment of 100 gives 0.72. With fewer than two end-zone
    // lines the value is replaced by 0.5.
    if (in.DesignMoment != 0)
        ratio = std::clamp(0.8f * std::fabs(static_cast<float>(in.CapacityMoment / in.DesignMoment)), 0.6f, 0.8f);
    if (nZ < 2) ratio = 0.5f;
    float lim1 = static_cast<float>(in.Fyd), lim2 = lim1;
    // The limit is the larger of Fyd and a share of the greatest tension: Fyd 400, tension 800 and
    // ratio 0.6 give 480.
    lim1 = std::max(lim1, ratio * std::fabs(static_cast<float>(S1min)));
    lim2 = std::max(lim2, ratio * std::fabs(static_cast<float>(S2min)));

    // 5. Whether the web lines take part.
    bool W = false;
    // With two or more end-zone lines the web joins once these have little left to give: spacing
    // below 7, one common diameter, and that either the table's largest or more than 3 above the
    // web's smallest.
    if (nZ <= 1) W = true;
    else W = (sZmax < 7 && dZmin == dZmax && dZmax == w.dmaxT) || (sZmax < 7 && dZmin == dZmax && dZmax - dWmin > 3);
    if (in.FramedByBeams) W = false;
    // Overrides the beam exclusion above when zones and web are at the largest diameter.
    if (!W && dZmin == w.dmaxT && dZmax == w.dmaxT && dWmin == w.dmaxT) W = true;

    // 6. Candidates: lines whose two end bars are both well in tension.
    struct Candidate {
        std::int32_t line;
        double stress;
    };
    std::vector<Candidate> cand;
    const auto stress = [&](const std::vector<double>& s, std::int32_t b) {
        return b >= 0 && static_cast<std::size_t>(b) < s.size() ? s[static_cast<std::size_t>(b)] : 0.0;
    };
    for (std::int32_t h = 1; h <= w.lines && cand.size() < 100; ++h) {
        const LineStats st = w.Stats(h);
        const bool endZone = w.EndZoneLine(h);
        if (!endZone && !W) continue;
        if (st.count == 0) continue;
        // Sets how unequal the two end stresses may be. Ends of -600 and -250 fail with 2, as -300
        // is not above -250, but pass with 3, as -200 is.
        const double div = endZone ? 2 : nZ <= 1 ? 3 : 5;
        const auto test = [&](const std::vector<double>& A, const std::vector<double>& B, float lim) {
            double sa = stress(A, st.first), sb = stress(A, st.last);
            // An end compressed in this case but in tension in the other counts with a third of
            // that tension: +50 here and -600 there gives -200.
            if (stress(A, st.first) > 0 && stress(A, st.last) < 0 && stress(B, st.first) < 0) sa = stress(B, st.first) / 3;
            if (stress(A, st.last) > 0 && stress(A, st.first) < 0 && stress(B, st.last) < 0) sb = stress(B, st.last) / 3;
            if (std::fabs(static_cast<float>(sb)) > std::fabs(static_cast<float>(sa))) std::swap(sa, sb);
            const double avg = (sa + sb) / 2;
            if (sa < 0 && sb < 0 && static_cast<float>(sa / div) > static_cast<float>(sb) &&
                lim + 0.1f < static_cast<float>(-avg) && st.spacing > 5) {
                cand.push_back({h, avg});
                return true;
            }
            return false;
        };
        // The second case is tried only if the first did not accept the line, so a line enters the
        // list once at most.
        if (!test(in.Stress1, in.Stress2, lim1)) test(in.Stress2, in.Stress1, lim2);
    }

    // 7. Of several, the lines met once with a span above 15 cm.
    if (cand.size() > 1) {
        std::vector<Candidate> chosen;
        for (std::size_t i = 0; i < cand.size(); ++i) {
            bool again = false;
            for (std::size_t j = i + 1; j < cand.size(); ++j) again = again || cand[j].line == cand[i].line;
            if (!again && w.span[static_cast<std::size_t>(cand[i].line)] > 15) chosen.push_back(cand[i]);
        }
        // If no line passes, the full list is kept instead of an empty one.
        if (!chosen.empty()) cand = chosen;
    }

    // 8. The smallest diameter of the candidate lines; the largest tension first.
    w.dsm = w.dmaxT;
    for (const Candidate& c : cand) w.dsm = std::min<double>(w.dsm, w.S(c.line).BarDiameter);
    const double baseStep = w.dsm == w.dmaxT ? 5 : 10;
    for (std::size_t i = 0; i < cand.size(); ++i)
        for (std::size_t j = i + 1; j < cand.size(); ++j)
            if (std::fabs(cand[i].stress) < std::fabs(cand[j].stress)) std::swap(cand[i], cand[j]);

    // 9. Strengthen.
    const auto step = [&](double s) {
        // A stress within 1000 of the greatest first-case tension gets the tight step of 5: 3300
        // against 4000 does, 2500 does not unless the base step is 5 anyway.
        return std::fabs(std::fabs(static_cast<float>(S1min)) - std::fabs(static_cast<float>(s))) < 1000.0f ? 5.0
                                                                                                         : baseStep;
    };
    if (!cand.empty()) {
        for (const Candidate& c : cand) w.Strengthen(c.line, step(c.stress));
    } else if (w.allMax) {
        // Without candidates lines are strengthened only when no diameter can grow; otherwise the
        // call goes straight on to the end zones.
        for (std::int32_t k = 1; k <= w.lines; ++k) {
            // The line's own smallest first-case stress stands for it.
            double s = 0;
            bool any = false;
            for (std::size_t b = 0; b < bars.size(); ++b)
                if (bars[b].Line == k && b < in.Stress1.size()) {
                    s = any ? std::min(s, in.Stress1[b]) : in.Stress1[b];
                    any = true;
                }
            w.Strengthen(k, any ? step(s) : baseStep);
        }
    }

    // 10. Even out the lines of each end zone.
    for (std::int32_t i = 1; i <= w.lines - 1; ++i) {
        SectionSideRecord& ri = w.S(i);
        if (ri.ZoneGroup == 0) continue;
        double dU = ri.BarDiameter;
        const std::int32_t cI = ri.BarCount;
        for (std::int32_t j = i + 1; j <= w.lines; ++j) {
            const SectionSideRecord& rj = w.S(j);
            if (rj.ZoneGroup != ri.ZoneGroup) continue;
            if (rj.BarDiameter > dU) dU = rj.BarDiameter;
            // For a pair whose ZoneLine values add up to 2, the line with more bars sets the
            // diameter, even if its own is smaller.
            if (ri.ZoneLine + rj.ZoneLine == 2 && rj.BarCount > cI) dU = rj.BarDiameter;
        }
        if (dU != ri.BarDiameter) {
            ri.BarDiameter = static_cast<float>(dU);
            ApplyLineBars(i, cI, dU);
        }
        for (std::int32_t j = i + 1; j <= w.lines; ++j) {
            SectionSideRecord& rj = w.S(j);
            if (rj.ZoneGroup != ri.ZoneGroup) continue;
            bool changed = false;
            if (rj.BarDiameter != dU) rj.BarDiameter = static_cast<float>(dU), changed = true;
            // Such a pair also shares its count, taken from the earlier line i.
            if (ri.ZoneLine + rj.ZoneLine == 2 && rj.BarCount != cI) rj.BarCount = static_cast<std::int16_t>(cI), changed = true;
            if (changed) ApplyLineBars(j, rj.BarCount, dU);
        }
    }

    // 11.
    return static_cast<float>(A0 + 0.01) < static_cast<float>(TotalArea());
}

}  // namespace virmon
