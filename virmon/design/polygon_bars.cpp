/*
 * Turns the sides and zone lines of a polygonal section into single bars, and later into bar-line
 * records in a file. The outline comes from the shared work polygon and the lines from
 * SectionGeometry.SectionSides, whose entry 0 holds their number; the laid lines and bars stay in
 * PolygonBars. LayOutSectionBars fills that state, and WorkPolygonSection and WriteSectionBarLines
 * read it, so the layout has to run first. The writer counts the bars again from the single bars,
 * which makes those the reference and not the planned counts.
 */
#include "virmon/design/polygon_bars.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

PolygonBarsState PolygonBars;

std::int32_t DesignBarRows() { return std::clamp(model::BarLibraries.BarGroupCount[3], 1, 13); }
// The row is held to the table's 13 entries, not to the rows in use, so callers bound it with
// DesignBarRows where that matters.
double DesignBarOfRow(std::int32_t row) { return model::BarLibraries.BarTable[3][std::clamp(row, 1, 13)]; }

namespace {

// Halves go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4, which
// shifts bar counts at exact half spacings.
double Nearest(double v) { return std::nearbyint(v); }

double TableBar(double row) { return DesignBarOfRow(static_cast<std::int32_t>(Nearest(row))); }

struct Ends {
    double x1, y1, x2, y2;
};

// The first and last bar of a line of n bars between the record's ends, the
// shared end bars left to the neighbouring lines.
Ends BarEnds(const SectionSideRecord& r, std::int32_t n) {
    Ends e{r.FirstX, r.FirstY, r.SecondX, r.SecondY};
    // The number of gaps between the record's ends, a skipped end bar still taking its place. From
    // 0 to 100 with 3 bars and both ends skipped there are 4 gaps of 25, so the line's own bars
    // run from 25 to 75.
    const std::int32_t c = n - 1 + r.SkipFirstBar + r.SkipSecondBar;
    const double dx = c > 0 ? (e.x2 - e.x1) / c : 1, dy = c > 0 ? (e.y2 - e.y1) / c : 1;
    if (r.SkipFirstBar == 1) e.x1 += dx, e.y1 += dy;
    if (r.SkipSecondBar == 1) e.x2 -= dx, e.y2 -= dy;
    return e;
}

// Grows the list when k lies beyond it. Growth may move the entries, so a reference should not be
// kept across another call.
PolygonBarLine& LineAt(std::int32_t k) {
    if (PolygonBars.Lines.size() <= static_cast<std::size_t>(k)) PolygonBars.Lines.resize(static_cast<std::size_t>(k) + 1);
    return PolygonBars.Lines[static_cast<std::size_t>(k)];
}

}  // namespace

// Takes a snapshot of the member in work. OutlinePoints is the count before a linked seam is cut,
// which is why LayOutSectionBars reads the count again after a cut.
PolygonLayoutInput PolygonLayoutInputOfMember() {
    const engineering::BarLayoutOptions& o = ColumnRun.Bars;
    PolygonLayoutInput in;
    in.MinEndZoneBarDiameter = o.MinEndZoneBarDiameter;
    in.MinWebBarDiameter = o.MinWebBarDiameter;
    in.TieLegSpacingFactor = ColumnRun.Ties.TieLegSpacingFactor;
    in.MinBarClearDistance = o.MinBarClearDistance;
    in.WallEndTieOption = o.WallEndTieOption;
    in.SeismicCodeIndex = common::Materials.SeismicCodeIndex;
    in.CriticalRegionFlag = MemberBars.Column.Get(model::VerticalMemberRecord::CriticalHeightMark) != 0 ? 1 : 0;
    in.WallFlag = WallDirectionCode(MemberBars.Column) != 0 ? 1 : 0;
    in.TieDiameter = MemberBars.Rebar.Get(model::VerticalRebarRecord::TieDiameter);
    in.OutlinePoints = common::WorkPolygon.WorkPolygonCount;
    in.LinkedMember = MemberBars.Column.Get(model::VerticalMemberRecord::LinkedMember);
    return in;
}

// Cuts a linked member off the outline where the polygon comes back to a point it has already
// passed, leaving a closed outline and four sides. It changes the shared polygon and side records
// in place and returns false, with nothing changed, when no such seam is found.
bool CutLinkedSeam() {
    common::WorkPolygonState& w = common::WorkPolygon;
    auto& S = SectionGeometry.SectionSides;
    const std::int32_t N = std::min<std::int32_t>(w.WorkPolygonCount, w.WorkPolygonX.UBound());
    std::int32_t k = 0;
    // The search runs from the end and takes the highest point that a later one meets within 2.
    // The last point stays out, because it closes the outline on the first. If points 5 and 9 of
    // 10 coincide, k becomes 5.
    for (std::int32_t i = N - 2; i >= 1 && k == 0; --i)
        for (std::int32_t j = i + 1; j <= N - 1; ++j)
            if (std::hypot(w.WorkPolygonX[i] - w.WorkPolygonX[j], w.WorkPolygonY[i] - w.WorkPolygonY[j]) < 2) {
                k = i;
                break;
            }
    // Four sides need points 1 to 4 and a fifth to close them, so a seam before point 5 cannot
    // leave a full outline.
    if (k < 5 || S[0].SideNumber < 4) return false;
    if (std::hypot(w.WorkPolygonX[k + 1] - w.WorkPolygonX[k], w.WorkPolygonY[k + 1] - w.WorkPolygonY[k]) >= 11)
        return false;
    w.WorkPolygonCount = k;
    w.WorkPolygonX[k] = w.WorkPolygonX[1];
    w.WorkPolygonY[k] = w.WorkPolygonY[1];
    // Dropping the count to 4 also drops the zone lines stored after the sides.
    S[0].SideNumber = 4;
    SectionSideRecord& last = S[4];
    const SectionSideRecord& first = S[1];
    last.SecondX = first.FirstX;
    last.SecondY = first.FirstY;
    // The shared corner gets exactly one bar: side 4 leaves it out when side 1 places it, and
    // places it when side 1 skips it.
    last.SkipSecondBar = first.SkipFirstBar == 0 ? 1 : 0;
    return true;
}

void LayOutSectionBars(const PolygonLayoutInput& in, double spacing, double diameter) {
    PolygonBarsState& st = PolygonBars;
    // Bars already laid are kept, so Bars must be emptied before another member or another spacing
    // is laid out.
    if (!st.Bars.empty()) return;
    auto& S = SectionGeometry.SectionSides;
    const auto& lib = model::BarLibraries;
    const std::int32_t count = DesignBarRows();
    const double largest = lib.BarTable[3][count];
    spacing = std::max(spacing, 1.0);

    // The smallest end-zone bar, raised by the end-zone tie spacing rule,
    // then taken to the table.
    double dmin = Nearest(in.MinEndZoneBarDiameter);
    if (in.CriticalRegionFlag > 0 && in.SeismicCodeIndex == 6 && in.WallEndTieOption > 100) {
        const double s = in.WallEndTieOption - 100;
        // An option of 110 gives s = 10, 10 / 1.2 rounded up is 9, and the bar becomes 18 mm; the
        // largest table bar and 20 mm cap it.
        double d = 2 * std::ceil(s / 1.2);
        if (largest < d) d = Nearest(largest);
        d = std::min(d, 20.0);
        if (d > dmin) dmin = d;
    }
    // Relies on the table rising row by row: the first bar not below dmin is taken, so 18 becomes
    // 20 when the rows go from 16 to 20. Above the last row dmin stays as it is.
    for (std::int32_t k = 1; k <= count; ++k) {
        const double t = lib.BarTable[3][k];
        if (t == dmin) break;
        if (t > dmin) {
            dmin = Nearest(t);
            break;
        }
    }

    std::int32_t outline = in.OutlinePoints;
    if (in.LinkedMember > 0 && CutLinkedSeam()) outline = common::WorkPolygon.WorkPolygonCount;

    // Read only after the possible seam cut, which changes the number of records.
    const std::int32_t records = std::clamp<std::int32_t>(S[0].SideNumber, 0, 100);
    st.Lines.assign(static_cast<std::size_t>(records) + 1, PolygonBarLine{});
    const double d14 = Nearest(TableBar(lib.BarGroupFrom14[3]));
    const double d12 = Nearest(TableBar(lib.BarGroupFrom12[3]));

    // Sides: counts by nearest, the area minimum by floor, the end bars
    // placed for the count before the minimums.
    for (std::int32_t i = 1; i <= records; ++i) {
        SectionSideRecord& r = S[i];
        if (r.SideNumber >= 100) continue;
        const double L = std::hypot(r.FirstX - r.SecondX, r.FirstY - r.SecondY);
        const std::int32_t B = r.SkipFirstBar + r.SkipSecondBar;
        // L = 100 at spacing 20 gives 5 gaps and 6 bars; with one end bar left to the neighbour, 5
        // remain.
        std::int32_t m = static_cast<std::int32_t>(Nearest(L / spacing)) + 1 - B;
        if (m < 2) m = L > 15 ? 2 : 1;
        if (B == 0 && m < 2) m = 2;
        // Must stay ahead of the minimums. From 0 to 40 with both ends skipped and 2 bars, the
        // ends fall at 13.3 and 26.7; if a zone then asks for 3, the third goes between them at
        // 20.
        const Ends e = BarEnds(r, m);
        double d = 0;
        if (r.ZoneGroup > 0) {
            m = std::max(m, 3);
            d = diameter > 0 ? Nearest(diameter) : d14;
            d = std::max(d, dmin);
            // The diameter has to be final here, since the number of bars asked for depends on it.
            m = std::max(m, static_cast<std::int32_t>(std::floor(ZoneBarsAsked(r, d))));
        } else {
            d = in.WallFlag == 0 ? d14 : d12;
            if (diameter > 0) d = Nearest(diameter);
            // Applied last, so the web minimum also overrides a diameter the caller asked for.
            if (in.MinWebBarDiameter > d) d = Nearest(in.MinWebBarDiameter);
        }
        // A very short side keeps one bar whatever the zone minimums gave, and it stands at the
        // line's first position.
        if (L < 5) {
            m = 1;
            if (in.WallFlag > 0) d = d14;
        }
        r.BarCount = static_cast<std::int16_t>(m);
        r.BarDiameter = static_cast<float>(d);
        st.Lines[static_cast<std::size_t>(i)] = {i, m, d, e.x1, e.y1, e.x2, e.y2, 0};
    }

    // Zone lines: counts by floor, the area minimum rounded up, a bar more
    // where the tie legs would stand too far apart, and no more bars than
    // the clear distance lets in.
    const double tie = in.TieDiameter > 0 ? in.TieDiameter : Nearest(TableBar(lib.BarGroupFrom8[3]));
    // The tie diameter is in mm and the limit in cm: factor 25 with a 10 mm tie gives 25.
    const double Smax = in.TieLegSpacingFactor * tie / 10;
    // A closed outline of 5 points has 4 sides, so record 5 is the first that can be a zone line.
    for (std::int32_t s = std::max(outline, 1); s <= records; ++s) {
        SectionSideRecord& r = S[s];
        if (r.SideNumber <= 100) continue;
        const double L = std::hypot(r.FirstX - r.SecondX, r.FirstY - r.SecondY);
        const std::int32_t B = r.SkipFirstBar + r.SkipSecondBar;
        std::int32_t m = static_cast<std::int32_t>(std::floor(L / spacing)) + 1 - B;
        if (m < 2) m = L > 15 ? 2 : 1;
        if (B == 0 && m < 2) m = 2;
        if (r.ZoneGroup > 0 && m < 3 && in.CriticalRegionFlag == 1) m = 3;
        double d = diameter > 0 ? Nearest(diameter) : d14;
        d = std::max(d, dmin);
        // The cast to float drops tiny excesses, so that 4.0000000001 bars asked for stay 4 and do
        // not become 5.
        m = std::max(m, static_cast<std::int32_t>(std::ceil(static_cast<float>(ZoneBarsAsked(r, d)))));
        // Twice the bar spacing, compared with the leg limit. L = 40 with 3 bars gives 27, with 4
        // bars 20; a limit of 25 lies between them, so one bar is added. Where one more bar would
        // not meet the limit, the count stays.
        const double G1 = Nearest(2 * L / m), G2 = Nearest(2 * L / (m + 1));
        if (Smax < G1 && tie > 8 && Smax > G2) ++m;
        const Ends e = BarEnds(r, m);
        const double Lp = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
        // The clear-distance cap comes last and so outranks the area minimum. Over 30 cm, with a
        // distance of 10 and 20 mm bars, 30 / 7 rounds up to 5 bars.
        const auto fit = static_cast<std::int32_t>(std::ceil(Lp / (in.MinBarClearDistance / 2 + d / 10)));
        if (m > fit) m = std::max(fit, 1);
        r.BarCount = static_cast<std::int16_t>(m);
        r.BarDiameter = static_cast<float>(d);
        st.Lines[static_cast<std::size_t>(s)] = {r.SideNumber, m, d, e.x1, e.y1, e.x2, e.y2,
                                                 r.ZoneGroup > 0 && r.ZoneLine > 0 ? r.ZoneGroup : 0};
    }
    st.BarLineCountSaved = records;

    // A zone line covering a side of its own number along its direction
    // takes that side's bars over.
    for (std::int32_t j = 1; j <= records; ++j) {
        const PolygonBarLine& z = st.Lines[static_cast<std::size_t>(j)];
        if (z.Code <= 100) continue;
        const std::int32_t p = z.Code % 100;
        const double len = std::hypot(z.EndX - z.StartX, z.EndY - z.StartY);
        if (len <= 0) continue;
        const double ux = (z.EndX - z.StartX) / len, uy = (z.EndY - z.StartY) / len;
        const float a1 = static_cast<float>(z.StartX * ux + z.StartY * uy);
        const float a2 = static_cast<float>(z.EndX * ux + z.EndY * uy);
        for (std::int32_t k = 1; k <= records; ++k) {
            PolygonBarLine& e = st.Lines[static_cast<std::size_t>(k)];
            if (e.Code != p) continue;
            const float b1 = static_cast<float>(e.StartX * ux + e.StartY * uy);
            const float b2 = static_cast<float>(e.EndX * ux + e.EndY * uy);
            // Both lines are compared by their positions along the zone line, with 0.1 of
            // tolerance at each end. Equal diameters are left alone, so both lines then keep their
            // bars.
            if (a1 - 0.1f < b1 && a2 + 0.1f > b2 && e.Diameter != z.Diameter) {
                e.Diameter = z.Diameter;
                // The laid line loses its bars, so none are generated for it below, while the side
                // record keeps a count of 1.
                e.BarCount = 0;
                S[k].BarDiameter = static_cast<float>(z.Diameter);
                S[k].BarCount = 1;
            }
        }
    }

    // The single bars, evenly between each line's first and last bar.
    for (std::int32_t k = 1; k <= records; ++k) {
        const PolygonBarLine& l = st.Lines[static_cast<std::size_t>(k)];
        const std::int32_t n = l.BarCount;
        const double dx = n >= 2 ? (l.EndX - l.StartX) / (n - 1) : 1, dy = n >= 2 ? (l.EndY - l.StartY) / (n - 1) : 1;
        // A single bar stands at the start point and never uses the step. Bars beyond the
        // section's maximum are dropped, the last lines losing theirs first.
        for (std::int32_t b = 1; b <= n && st.Bars.size() < engineering::MaxPolygonBars; ++b)
            st.Bars.push_back({l.StartX + (b - 1) * dx, l.StartY + (b - 1) * dy, l.Diameter, k});
    }
}

// Reads the polygon as it stands now, so after a seam cut it describes the shortened outline.
// Measuring comes last because it needs all points and bars in place.
engineering::PolygonSection WorkPolygonSection() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    engineering::PolygonSection s;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        s.X.push_back(w.WorkPolygonX[i]);
        s.Y.push_back(w.WorkPolygonY[i]);
    }
    for (const LaidBar& b : PolygonBars.Bars) s.Bars.push_back({b.X, b.Y, b.Diameter});
    engineering::MeasurePolygonSection(s);
    return s;
}

// The counter enters as the last record used and leaves as the last one written. The returned
// range stays at 0 when no line has a record to write.
PmxRange WriteSectionBarLines(std::int32_t& counter, std::int32_t member) {
    PolygonBarsState& st = PolygonBars;
    const auto& S = SectionGeometry.SectionSides;
    const std::int32_t records = std::clamp<std::int32_t>(S[0].SideNumber, 0, 100);
    // The lines' counts and largest diameters from the single bars.
    std::vector<std::int32_t> count(101, 0);
    std::vector<double> largest(101, 0.0);
    for (const LaidBar& b : st.Bars) {
        // The sign of the line number is ignored, so bars marked with a negative number still
        // count for their line.
        const auto k = static_cast<std::int32_t>(Nearest(std::fabs(static_cast<double>(b.Line))));
        if (k < 0 || k > 100) continue;
        ++count[static_cast<std::size_t>(k)];
        if (static_cast<float>(largest[static_cast<std::size_t>(k)]) < b.Diameter)
            largest[static_cast<std::size_t>(k)] = b.Diameter;
    }
    // Each line's diameter is its largest bar now (0 without bars); the
    // records carry the segment's diameter.
    for (std::int32_t k = 1; k <= std::min<std::int32_t>(st.BarLineCountSaved, 100); ++k) {
        PolygonBarLine& l = LineAt(k);
        l.Diameter = largest[static_cast<std::size_t>(k)];
        if (count[static_cast<std::size_t>(k)] == 0) l.BarCount = 0, l.StartX = l.StartY = l.EndX = l.EndY = 0;
    }
    PmxRange range;
    // With the file closed the counter and the range still advance; only the writing is left out.
    const bool open = rt::Files.IsOpen(model::PmxFileNo);
    const auto write = [&](std::int32_t i, std::int32_t code) {
        const SectionSideRecord& r = S[i];
        const std::int32_t n = count[static_cast<std::size_t>(i)];
        // The ends are worked out again for the counted bars, not taken from the layout.
        const Ends e = BarEnds(r, n);
        PolygonBarLine& l = LineAt(i);
        l.BarCount = n;
        l.StartX = e.x1, l.StartY = e.y1, l.EndX = e.x2, l.EndY = e.y2;
        l.Zone = r.ZoneGroup;
        if (code <= 0) return;
        model::PmxRecord p;
        p.Set(model::PmxRecord::Member, static_cast<std::int16_t>(member));
        p.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(code));
        p.Set(model::PmxRecord::Diameter, static_cast<std::int16_t>(Nearest(r.BarDiameter)));
        p.Set(model::PmxRecord::BarCount, static_cast<std::int16_t>(n));
        // The A point receives the line's last bar and the B point its first; readers depend on
        // this order.
        p.Set(model::PmxRecord::AX, static_cast<float>(e.x2));
        p.Set(model::PmxRecord::AY, static_cast<float>(e.y2));
        p.Set(model::PmxRecord::BX, static_cast<float>(e.x1));
        p.Set(model::PmxRecord::BY, static_cast<float>(e.y1));
        ++counter;
        if (open) rt::Put(model::PmxFileNo, counter, p);
        if (range.First == 0) range.First = counter;
        range.Last = counter;
    };
    // Two passes put all sides ahead of the zone lines in the file, whatever their order in the
    // table.
    for (std::int32_t i = 1; i <= records; ++i)
        if (count[static_cast<std::size_t>(i)] > 0 && S[i].SideNumber < 100) write(i, S[i].SideNumber);
    for (std::int32_t i = 1; i <= records; ++i)
        if (count[static_cast<std::size_t>(i)] > 0 && S[i].SideNumber > 100)
            write(i, S[i].SideNumber + 1000 * S[i].ZoneGroup);
    // New records make an index built earlier out of date, so it is dropped once any record has
    // been counted.
    if (range.First != 0) model::InvalidatePmxIndex();
    return range;
}

}  // namespace virmon
