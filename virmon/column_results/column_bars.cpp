/*
 * Turns bar lines, from the stored records or from surveyed groups, into the numbered lines and
 * single bars of the shared ColumnBars. Both sources pass through SetColumnBarLines, which
 * replaces the previous lines and bars, so ColumnBars describes one column at a time and has to be
 * read before the next load. For a non-negative column LoadColumnBars goes on to count bars per
 * standard diameter, write the summary text and measure the work polygon.
 */
#include "virmon/column_results/column_bars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/geometry/work_polygon.h"
#include "engineering/quantity/column_polygon_bars.h"
#include "model/results/column_bar_lines.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace virmon {

ColumnBarState ColumnBars;

// Returns 0 outside 1..15. An option entry of 0 falls back to the formula, so k = 6 gives 16 mm.
double StandardBarDiameter(std::int32_t k) {
    if (k < 1 || k > 15) return 0;
    const double d = model::Options.BarDiameters[k];
    return d != 0 ? d : 2.0 * k + 4;
}

namespace {

std::string Plain(double v) { return rt::Trim(rt::Str(v)); }

// Step of the bars along a line and its bars, after the one-bar rule.
void ExpandLine(ColumnBarState& s, std::int32_t k) {
    ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(k)];
    // A line without a diameter yields no single bars here, yet it stays in BarLines, where
    // LoadColumnBars may still count it as 12 mm.
    if (l.Diameter == 0) return;
    std::int32_t n = l.Bars;
    double dx = 0, dy = 0;
    if (n >= 2) {
        // The step leads from end 2 to end 1, so the first bar sits at (X2, Y2) and the last at
        // (X1, Y1): five bars from X2 = 0 to X1 = 40 have dx = 10. With n below 2 the division is
        // skipped.
        dx = (l.X1 - l.X2) / (n - 1);
        dy = (l.Y1 - l.Y2) / (n - 1);
    } else if (n == 1 && s.WallLike) {
        // Bars is cleared in the stored line as well as in n, so that the later count per diameter
        // skips the line too. In a section that is not wall-like the single bar stays, at (X2,
        // Y2).
        n = 0;
        l.Bars = 0;
    }
    // Code 103 gives edge 3; the hundreds only tell web lines from others.
    const std::int32_t edge = l.Code % 100;
    for (std::int32_t m = 1; m <= n; ++m) {
        ColumnBar b;
        b.X = static_cast<float>(l.X2 + (m - 1) * dx);
        b.Y = static_cast<float>(l.Y2 + (m - 1) * dy);
        b.Diameter = l.Diameter;
        b.LineOfBar = k;
        b.Group = k;
        b.Edge = m == 1 || m == n ? edge : 0;
        b.EndMark = m == 1 ? 1 : (m == n ? 2 : 0);
        s.Bars.push_back(b);
    }
}

}  // namespace

void SetColumnBarLines(const std::vector<ColumnBarLine>& lines, std::int32_t wallMark) {
    ColumnBarState& s = ColumnBars;
    s.BarLines.assign(1, ColumnBarLine{});
    s.Bars.assign(1, ColumnBar{});
    s.WallLike = wallMark > 0;
    for (const ColumnBarLine& l : lines) {
        if (l.Code >= 101) s.WallLike = true;
        s.BarLines.push_back(l);
    }
    // Expansion waits until all lines have been seen, because a web line late in the list still
    // makes the section wall-like and so drops single bars from earlier lines.
    for (std::int32_t k = 1; k <= s.BarLineCount(); ++k) ExpandLine(s, k);
}

void LoadColumnBars(std::int32_t column, std::string& summary, std::int32_t wallMark, std::int32_t webBarCode) {
    ColumnBarState& s = ColumnBars;
    const std::int32_t c = std::abs(column);
    std::vector<ColumnBarLine> lines;
    for (const model::StoredBarLine& stored : model::ReadStoredBarLines(c)) {
        ColumnBarLine l;
        l.Tag = stored.Tag;
        l.Code = stored.Code;
        l.Diameter = stored.Diameter;
        l.Bars = stored.Bars;
        l.X1 = stored.X1;
        l.Y1 = stored.Y1;
        l.X2 = stored.X2;
        l.Y2 = stored.Y2;
        l.Record = stored.Record;
        lines.push_back(l);
    }
    SetColumnBarLines(lines, wallMark);
    common::PolygonExtents();
    // A negative number ends here with lines and bars loaded; the summary, the counts and the
    // section values keep what they held before.
    if (column < 0) return;

    for (int k = 1; k <= 14; ++k) s.BarsPerDiameter[k] = 0;
    for (std::int32_t k = 1; k <= s.BarLineCount(); ++k) {
        ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(k)];
        if (l.Diameter == 0) l.Diameter = 12;
        if (l.Diameter <= 0 || l.Bars < 1) continue;
        int entry = 14;
        for (int d = 1; d <= 13; ++d) {
            // Takes the first standard diameter not thinner than the bar: with default entries 15
            // mm counts as 16. Comparing as float keeps a tiny double difference from moving a bar
            // up one size. Entry 14 remains when all thirteen are thinner.
            if (static_cast<float>(StandardBarDiameter(d)) >= static_cast<float>(l.Diameter)) {
                entry = d;
                break;
            }
        }
        const double length = std::hypot(l.X1 - l.X2, l.Y1 - l.Y2);
        // A web of single bars stands for every line of a wall-like section,
        // a welded-mesh web for its long end and edge lines.
        const bool coveredByWeb = (s.WallLike && webBarCode != 0 && webBarCode <= 10000) ||
                                  engineering::MeshWebCoversLine(s.WallLike, webBarCode, l.Code, length);
        if (!coveredByWeb) s.BarsPerDiameter[entry] += l.Bars;
    }
    summary.clear();
    for (int k = 1; k <= 13; ++k) {
        if (s.BarsPerDiameter[k] <= 0) continue;
        if (!summary.empty()) summary += "+";
        summary += Plain(s.BarsPerDiameter[k]);
        summary += static_cast<char>(248);
        summary += Plain(StandardBarDiameter(k));
    }
    // No outline is passed in, so the work polygon must already hold this column's section.
    const model::OutlineArea o = model::WorkPolygonAreaCentre();
    s.SectionArea = o.Area;
    s.SectionCentreX = o.CentreX;
    s.SectionCentreY = o.CentreY;
}

void SetExistingColumnBarLines(std::int32_t wallMark) {
    const model::ExistingRebarState& x = model::ExistingRebar;
    std::vector<ColumnBarLine> lines;
    for (std::int32_t g = 1; g <= std::min(x.WallGroupCount, model::MaxWallBarGroups); ++g) {
        const model::WallBarGroup& w = x.WallGroups[g];
        ColumnBarLine l;
        const auto code = static_cast<std::int32_t>(rt::Int(w.Code));
        // Thousands are the tag and the rest the line code: 3102 splits into Tag 3 and Code 102, a
        // web line.
        l.Tag = code >= 1000 ? code / 1000 : 0;
        l.Code = code - 1000 * l.Tag;
        l.Diameter = w.Diameter;
        l.Bars = w.BarCount;
        // The group's end becomes end 1 and its start end 2, so expansion numbers the bars from
        // the group's start.
        l.X1 = w.EndX;
        l.Y1 = w.EndY;
        l.X2 = w.StartX;
        l.Y2 = w.StartY;
        lines.push_back(l);
    }
    SetColumnBarLines(lines, wallMark);
}

void LoadPolygonColumnBarLines(std::int32_t column, bool existing, std::int32_t wallMark, std::int32_t webBarCode) {
    if (existing) SetExistingColumnBarLines(wallMark);
    // An empty survey leaves no lines, which sends an existing section to its stored design lines
    // as well.
    if (!existing || ColumnBars.BarLineCount() == 0) {
        std::string summary;
        LoadColumnBars(column, summary, wallMark, webBarCode);
    }
}

std::int32_t ColumnWallMark(std::int32_t column) {
    // The shared member buffer may still hold the record of another column
    // (the one the caller is showing, beside the labels of the columns above
    // and below): the mark is read from the column's own record.
    const std::int32_t c = std::abs(column);
    if (c < 1 || !rt::Files.IsOpen(model::ColumnFileNo))
        return model::WorkBuffers.Vertical[0].Get(model::VerticalMemberRecord::WallDirection);
    model::VerticalMemberRecord own;
    rt::Get(model::ColumnFileNo, c, own);
    return own.Get(model::VerticalMemberRecord::WallDirection);
}

void LoadColumnBars(std::int32_t column, std::string& summary) {
    const model::VerticalRebarRecord& bars = model::WorkBuffers.Rebar[0];
    // The web code is taken from the shared buffer, so the caller must have read this column's
    // record into Rebar[0] first.
    LoadColumnBars(column, summary, ColumnWallMark(column), bars.Get(model::VerticalRebarRecord::WebBarCode));
}

}  // namespace virmon
