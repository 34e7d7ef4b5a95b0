// Rebar groups of a polygon section: forming them from the section geometry
// and adding or removing end groups at edge corners.

#include "virmon/toolwindows/polygon_rebar_groups.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "common/geometry/line_foot.h"
#include "model/results/records.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/bar_line_adjustment.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/column_menus.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {

namespace {

struct Point {
    double x = 0, y = 0;
};

ColumnBarLine& Line(std::int32_t g) { return ColumnBars.BarLines[static_cast<std::size_t>(g)]; }

void Refuse(const std::string& text) {
    ColumnEditor.ColumnEditorMessage = text;
    ShowTool2CNote(text);
}

std::string TooManyGroups() {
    return common::LangText("EN FAZLA " + std::to_string(MaxEditorBarLines) + " DONATI GRUBU",
                            "AT MOST " + std::to_string(MaxEditorBarLines) + " REBAR GROUPS");
}

std::string TooManyBars() {
    return common::LangText("EN FAZLA " + std::to_string(MaxEditorBars) + " DONATI",
                            "AT MOST " + std::to_string(MaxEditorBars) + " BARS");
}

// The end-zone bar: the first column bar of at least 14 mm, at least the
// least end-zone diameter, in whole millimetres.
double EndZoneDiameter() {
    const double first14 = std::trunc(ColumnBarDiameter(MainBarRow()));
    return std::max<double>(first14, std::trunc(ColumnEditor.Options.MinEndZoneDiameter));
}


// The bar count a side of length L takes at 20 cm, less the end positions
// its neighbours hold.
std::int32_t SideBars(double L, std::int32_t f1, std::int32_t f2) {
    std::int32_t n = static_cast<std::int32_t>(L / 20) + 1 - f1 - f2;
    if (n < 2) n = L > 15 ? 2 : 1;
    if (f1 + f2 == 0 && n < 2) n = 2;
    return n;
}

// Line of n bars on record r: the record's end point moved one position
// inwards when the neighbour holds it, likewise the start point.
ColumnBarLine GroupOn(const SectionSideRecord& r, std::int32_t n, std::int32_t placedBars, double d, std::int32_t code) {
    const std::int32_t f1 = r.SkipFirstBar, f2 = r.SkipSecondBar;
    const std::int32_t p = placedBars + f1 + f2;
    double dx = 1, dy = 1;
    if (p >= 2) dx = (r.SecondX - r.FirstX) / (p - 1), dy = (r.SecondY - r.FirstY) / (p - 1);
    ColumnBarLine l;
    l.Code = code;
    l.Bars = n;
    l.Diameter = d;
    l.X2 = r.FirstX + (f1 == 1 ? dx : 0);
    l.Y2 = r.FirstY + (f1 == 1 ? dy : 0);
    l.X1 = r.SecondX - (f2 == 1 ? dx : 0);
    l.Y1 = r.SecondY - (f2 == 1 ? dy : 0);
    return l;
}

double Length(const SectionSideRecord& r) { return std::hypot(r.FirstX - r.SecondX, r.FirstY - r.SecondY); }

// Vertex k of the cover polygon, on which the edge records lie.
Point Vertex(std::int32_t k) { return {SectionGeometry.CoverPolygonX[k], SectionGeometry.CoverPolygonY[k]}; }

Point Along(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void Redraw() {
    LinkBarLinesToSides();
    ExpandBarLines();
    RedrawColumnEditor(ColumnEditor.CurrentMemberNumber);
}

}  // namespace

std::int32_t FindGroupByCode(std::int32_t code) {
    for (std::int32_t g = ColumnBars.BarLineCount(); g >= 1; --g)
        if (Line(g).Code == code && Line(g).Bars > 0) return g;
    return 0;
}

std::int32_t EndZoneBarCount(const SectionSideRecord& r, std::int32_t n, double d, bool zoneLine) {
    // The steel the record asks for, as the design pass lays it.
    const double bars = ZoneBarsAsked(r, d);
    if (r.ZoneGroup != 0) n = std::max(n, 3);
    return std::max(n, static_cast<std::int32_t>(zoneLine ? std::ceil(bars) : bars));
}

bool FormEndZones() {
    ColumnEditorState& e = ColumnEditor;
    // The geometry with its end zones on, on both legs of a corner when the
    // settings ask for two zones.
    const std::int32_t kept = e.Options.WallEndZoneOption;
    const SectionGeometryState before = SectionGeometry;
    e.Options.WallEndZoneOption = (kept & 2) != 0 ? 3 : 1;
    ColumnSectionGeometry(e.CurrentMemberNumber);
    e.Options.WallEndZoneOption = kept;
    auto& S = SectionGeometry.SectionSides;
    const std::int32_t sides = std::min<std::int32_t>(SectionGeometry.SideCount, 100);
    const std::int32_t zones = std::clamp<std::int32_t>(S[0].OppositeSide, 0, 100 - sides);
    const double dZone = EndZoneDiameter();
    std::vector<ColumnBarLine> groups(1);
    for (std::int32_t i = 1; i <= sides; ++i) {
        SectionSideRecord& r = S[i];
        const std::int32_t placed = SideBars(Length(r), r.SkipFirstBar, r.SkipSecondBar);
        std::int32_t n = placed;
        double d = ColumnBarDiameter(MinBarRow());
        if (r.ZoneGroup != 0) {
            d = dZone;
            n = EndZoneBarCount(r, n, d, false);
        }
        r.BarCount = static_cast<std::int16_t>(n);
        r.BarDiameter = static_cast<float>(d);
        // The points follow the count before an end zone raised it.
        groups.push_back(GroupOn(r, n, placed, d, i));
    }
    for (std::int32_t c = 1; c <= zones; ++c) {
        SectionSideRecord& r = S[sides + c];
        if (r.SideNumber < 101) continue;
        std::int32_t n = SideBars(Length(r), r.SkipFirstBar, r.SkipSecondBar);
        n = EndZoneBarCount(r, n, dZone, true);
        r.BarCount = static_cast<std::int16_t>(n);
        r.BarDiameter = static_cast<float>(dZone);
        groups.push_back(GroupOn(r, n, n, dZone, r.SideNumber));
    }
    std::int32_t bars = 0;
    for (const ColumnBarLine& l : groups) bars += l.Bars;
    if (static_cast<std::int32_t>(groups.size()) - 1 > MaxEditorBarLines || bars > MaxEditorBars) {
        SectionGeometry = before;
        Refuse(bars > MaxEditorBars ? TooManyBars() : TooManyGroups());
        return false;
    }
    ColumnBars.BarLines = std::move(groups);
    e.SelectedLine = std::clamp(e.SelectedLine, 1, std::max(ColumnBars.BarLineCount(), 1));
    RebuildLineBars(false);
    LinkBarLinesToSides();
    RedrawColumnEditor(e.CurrentMemberNumber);
    return true;
}

bool AddEndGroup(int end) {
    ColumnEditorState& e = ColumnEditor;
    const std::int32_t s = e.SelectedLine;
    const std::int32_t corners = SectionGeometry.SideCount;
    if ((end != 1 && end != 2) || s < 1 || s > ColumnBars.BarLineCount() || corners < 3) return true;
    // Only an edge group takes end groups; its number is its edge.
    const std::int32_t edge = Line(s).Code;
    if (edge < 1 || edge > std::min(corners, 99) || edge != s) return true;
    const Point pa = Vertex(edge), pb = Vertex(edge == 1 ? corners : edge - 1);
    const double L = std::hypot(pa.x - pb.x, pa.y - pb.y);
    if (L < 50) return true;
    if (ColumnBars.BarLineCount() >= MaxEditorBarLines) {
        Refuse(TooManyGroups());
        return false;
    }
    if (ColumnBars.BarCount() + 2 > MaxEditorBars) {
        Refuse(TooManyBars());
        return false;
    }
    auto& S = SectionGeometry.SectionSides;
    const std::int32_t o = S[s].SideOfLine >= 1 ? S[s].SideOfLine : edge;
    SectionSideRecord& zone = S[o];
    // The zone's thickness between its bar lines; an edge outside the end
    // zones has none, and the group takes the least 30 cm.
    const double thickness = zone.ZoneGroup != 0 ? zone.LegGap : 0.0;
    const double r = std::max(thickness + 2.0 * e.Options.ColumnCover, 30.0);
    ColumnBarLine g;
    g.Bars = 2;
    g.Diameter = ColumnBarDiameter(MainBarRow());
    ColumnBarLine& line = Line(s);
    if (end == 1) {
        g.Code = edge + 100;
        g.X2 = pa.x, g.Y2 = pa.y;
        const Point start = Along(pa, pb, r / 2 / L), moved = Along(pa, pb, r / L);
        g.X1 = start.x, g.Y1 = start.y;
        line.X2 = moved.x, line.Y2 = moved.y;
        zone.FirstX = static_cast<float>(moved.x), zone.FirstY = static_cast<float>(moved.y);
    } else {
        g.Code = edge + 200;
        g.X1 = pb.x, g.Y1 = pb.y;
        const Point endPoint = Along(pb, pa, r / 2 / L), moved = Along(pb, pa, r / L);
        g.X2 = endPoint.x, g.Y2 = endPoint.y;
        line.X1 = moved.x, line.Y1 = moved.y;
        zone.SecondX = static_cast<float>(moved.x), zone.SecondY = static_cast<float>(moved.y);
    }
    ColumnBars.BarLines.push_back(g);
    Redraw();
    return true;
}

void RemoveEndGroup(int end, std::int32_t barUnderMouse) {
    ColumnEditorState& e = ColumnEditor;
    if ((end != 1 && end != 2) || barUnderMouse < 1 || barUnderMouse > ColumnBars.BarCount()) return;
    std::int32_t E = ColumnBars.Bars[static_cast<std::size_t>(barUnderMouse)].Group;
    if (E < 1 || E > ColumnBars.BarLineCount()) return;
    std::int32_t s = e.SelectedLine;
    if (s < 1 || s > ColumnBars.BarLineCount()) {
        s = Line(E).Code % 100;
        e.SelectedLine = s;
    } else {
        const std::int32_t first = end == 1 ? s + 100 : s + 200, second = end == 1 ? s + 300 : s + 400;
        for (std::int32_t g = ColumnBars.BarLineCount(); g >= 1; --g)
            if (Line(g).Code == first || Line(g).Code == second) {
                E = g;
                break;
            }
    }
    auto& S = SectionGeometry.SectionSides;
    if (s >= 1 && s <= ColumnBars.BarLineCount() && s <= 100 && E != s && S[s].SkipFirstBar == 0 && Line(s).Code < 100) {
        // The edge group and its record take the corner back.
        ColumnBarLine& line = Line(s);
        const ColumnBarLine& removed = Line(E);
        const std::int32_t o = S[s].SideOfLine >= 1 ? S[s].SideOfLine : s;
        if (end == 1) {
            line.X2 = static_cast<float>(removed.X2), line.Y2 = static_cast<float>(removed.Y2);
            S[o].FirstX = static_cast<float>(line.X2), S[o].FirstY = static_cast<float>(line.Y2);
        } else {
            line.X1 = static_cast<float>(removed.X1), line.Y1 = static_cast<float>(removed.Y1);
            S[o].SecondX = static_cast<float>(line.X1), S[o].SecondY = static_cast<float>(line.Y1);
        }
    }
    // The emptied group keeps its number.
    Line(E).Bars = 0;
    Redraw();
}

std::int32_t SideRecordOfGroup(std::int32_t g) {
    if (g < 1 || g > 100 || g > ColumnBars.BarLineCount()) return 0;
    const std::int32_t r = SectionGeometry.SectionSides[g].SideOfLine;
    return r >= 1 && r <= 100 ? r : 0;
}

void KeepGroupInSideRecord(std::int32_t g) {
    const std::int32_t r = SideRecordOfGroup(g);
    if (r == 0) return;
    SectionSideRecord& rec = SectionGeometry.SectionSides[r];
    const ColumnBarLine& l = Line(g);
    // One bar step along the group, from its end point to its start point.
    const double dx = l.Bars >= 2 ? (l.X1 - l.X2) / (l.Bars - 1) : 0, dy = l.Bars >= 2 ? (l.Y1 - l.Y2) / (l.Bars - 1) : 0;
    rec.FirstX = static_cast<float>(l.X2 - rec.SkipFirstBar * dx), rec.FirstY = static_cast<float>(l.Y2 - rec.SkipFirstBar * dy);
    rec.SecondX = static_cast<float>(l.X1 + rec.SkipSecondBar * dx), rec.SecondY = static_cast<float>(l.Y1 + rec.SkipSecondBar * dy);
    rec.BarCount = static_cast<std::int16_t>(l.Bars);
}

void AlignGroupToParallel(std::int32_t g) {
    if (g < 1 || g > ColumnBars.BarLineCount() || g > 100) return;
    const std::int32_t edge = Line(g).Code % 100;
    if (edge < 1 || edge > std::min(SectionGeometry.SideCount, 100)) return;
    // The group's bars and all others as the design's bar list, each kept on
    // the side record of its group, lined up by the design's own routine.
    const PolygonBarsState design = PolygonBars;
    PolygonBars = PolygonBarsState{};
    std::vector<std::int32_t> lineOf;
    for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
        const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        const std::int32_t side = SideRecordOfGroup(b.Group);
        PolygonBars.Bars.push_back({b.X, b.Y, b.Diameter, side});
        lineOf.push_back(side);
    }
    SectionSideRecord& rec = SectionGeometry.SectionSides[edge];
    const SectionSideRecord before = rec;
    AlignToParallelBars(edge, lineOf);
    PolygonBars = design;
    if (rec.BarCount != before.BarCount || rec.FirstX != before.FirstX || rec.FirstY != before.FirstY ||
        rec.SecondX != before.SecondX || rec.SecondY != before.SecondY) {
        // The group from the side's ends, a position in at an end its
        // neighbour holds.
        ColumnBarLine& l = Line(g);
        const std::int32_t n = std::max<std::int32_t>(rec.BarCount, 1);
        const std::int32_t positions = n + rec.SkipFirstBar + rec.SkipSecondBar;
        const double dx = positions >= 2 ? (rec.SecondX - rec.FirstX) / (positions - 1) : 0;
        const double dy = positions >= 2 ? (rec.SecondY - rec.FirstY) / (positions - 1) : 0;
        l.Bars = n;
        l.X2 = rec.FirstX + rec.SkipFirstBar * dx, l.Y2 = rec.FirstY + rec.SkipFirstBar * dy;
        l.X1 = rec.SecondX - rec.SkipSecondBar * dx, l.Y1 = rec.SecondY - rec.SkipSecondBar * dy;
    }
    Redraw();
}

}  // namespace virmon
