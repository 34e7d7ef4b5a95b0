/*
 * Paints six small frames of one axis on the result picture, each showing which beams a vertical
 * load pattern covers. The beams on the axis are gathered first, because their extent along it
 * fixes the scale that the panels share. Then the columns the axis cuts are measured once, along
 * the axis and down from the top storey, so that a panel merely scales and shifts them. Whether a
 * span is marked as loaded is decided panel by panel in PatternLoadsBeam.
 */
#include "virmon/beam/load_patterns.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/column_axis_points.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using B = model::BeamRecord;

// A storey index outside the table counts as level 0 instead of being read.
float Level(std::int32_t s) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(s) ? t[s].Level : 0.0f;
}

struct Axis {
    std::int32_t id = 0, family = 0, index = 0;
    double c = 1;  // cosine of the axis angle
    // Position of a plan point along the axis.
    double Along(double x, double y) const { return family == 2 ? x : y; }
};

// Splits an axis id into family and index: 2003 gives family 2, index 3. An index outside 1 to
// 1000 reads no table and leaves slope 0, so c is 1.
Axis AxisOf(std::int32_t id) {
    Axis a;
    a.id = id;
    a.family = id / 1000;
    a.index = id - 1000 * a.family;
    const auto& ax = common::Axes;
    double slope = 0;
    if (a.family == 2 && a.index >= 1 && a.index <= 1000) slope = ax.YAxisTable[a.index].Coefficient1;
    else if (a.index >= 1 && a.index <= 1000) slope = ax.XAxisTable[a.index].Coefficient1;
    // Dividing a plan coordinate by c gives the true length along a slanted axis: slope 1 gives c
    // = 0.707, so 5 m in plan become 7.07 m. c is used as a divisor, hence the guard against 0.
    a.c = std::abs(std::cos(std::atan(slope)));
    if (a.c == 0) a.c = 1;
    return a;
}

struct Panel {
    std::int32_t pattern;
    const char* label;
};
// Patterns 1 and 2 both load every beam, so they share the first panel.
constexpr Panel Panels[6] = {{1, "1,2"}, {3, " 3"}, {4, " 4"}, {5, " 5"}, {6, " 6"}, {7, " 7"}};

// Where axis `a` crosses the section of column k on node `node`: the two
// crossing points of its outline (P1 nearer the axis's start), or false when
// the axis misses it. A polygon section is crossed by a work line 1 cm beside
// the axis, so that an axis along one of its edges still finds both faces.
bool AxisCutsColumn(std::int32_t k, std::int32_t node, const Axis& a, AxisFacePoints& r) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t kind = model::sheetfields::NodeKind(node);
    const std::int32_t n1 = model::sheetfields::NodeAxis1(node), n2 = model::sheetfields::NodeAxis2(node);
    std::int32_t found = 0;
    if (kind < 2) {
        model::BuildColumnOutline(node, k, 0, 37);
        NodeAxisGeometry(node, a.id, 0, n1, n2, found, r);
    } else if (kind == 2) {
        // SizeX is halved and turned from centimetres into metres: 60 gives 0.3.
        CircleAxisCrossings(m.ColumnTable[k].SizeX / 200.0, node, a.id, 0, n1, n2, found, r);
    } else {
        // Polygon columns are numbered after the ordinary ones, so their own table starts at
        // ColumnCount.
        const std::int32_t p = k - m.ColumnCount;
        if (!m.PolygonColumnTable.InRange(p)) return false;
        common::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
        common::PolygonExtents();
        const auto& w = common::WorkPolygon;
        // The extents across the axis: y for family 2, whose positions run along x, and x
        // otherwise. They are read from the shared WorkPolygon, so the load and the extents call
        // must come first.
        const double lo = a.family == 2 ? w.PolygonMinY : w.PolygonMinX, hi = a.family == 2 ? w.PolygonMaxY : w.PolygonMaxX;
        AxisLine line = AxisLineOf(a.id);
        // The shift goes towards the side where the polygon reaches further: extents 0 to 0.5 give
        // +0.01, -0.5 to 0 give -0.01.
        line.Offset += std::abs(lo) < hi ? 0.01 : -0.01;
        NodeAxisLineGeometry(node, line, n1, n2, found, r);
    }
    return found != 0;
}

}  // namespace

bool PatternLoadsBeam(std::int32_t p, std::int32_t s, std::int32_t patternIndex, std::int32_t top,
                      std::int32_t optionBits) {
    if (p == 1 || p == 2) return true;
    if (p == 3 || p == 4) {
        // Storey and pattern index together form a chequerboard: pattern 3 takes the odd sums,
        // pattern 4 the even ones. Adding 2 before the second remainder keeps r at 0 or 1 for a
        // negative sum too.
        const std::int32_t r = ((s + patternIndex) % 2 + 2) % 2;
        return p == 3 ? r == 1 : r == 0;
    }
    if ((optionBits & 4) != 0) return false;
    // Two of every three neighbouring spans are loaded, and each beam is left out by exactly one
    // of patterns 5 to 7. For a top-storey beam with pattern index 1 the sums are 4, 5 and 6, so r
    // is 1, 2 and 0: patterns 5 and 6 load it, 7 does not.
    const std::int32_t r = ((2 * patternIndex + top - s + p - 3) % 3 + 3) % 3;
    return r == 1 || r == 2;
}

void DrawAxisLoadPatterns(std::int32_t beam, std::int32_t axisId) {
    gui::Picture* pic = CurrentResultPicture();
    const model::ProjectModel& m = model::Model;
    if (pic == nullptr || beam < 1 || !m.BeamTable.InRange(beam)) return;
    const Axis a = AxisOf(axisId);
    const double divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const double columnDivisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    const std::int32_t top = m.StoreyCount;
    const double W = SheetHost.DrawAreaWidth, H = SheetHost.DrawAreaHeight;
    // Result pictures are black: the beams and columns are drawn in white.
    pic->SetBackColor(gui::QBColor(0));
    pic->Cls();
    DrawSmallText(common::ElementLetter("K") + " " + common::StrDot(m.BeamTable[beam].Number) + " KIRISI" +
                      " GENEL YUK KOMBINASYONU",
                  140, 10, 14);

    // The beams of the axis, once: their end points along the axis.
    struct Span {
        std::int32_t k;
        double u1, u2;
    };
    std::vector<Span> spans;
    double lo = 1, hi = -1;
    for (std::int32_t k = 1; k <= m.BeamTotal && m.BeamTable.InRange(k); ++k) {
        const model::BeamEntry& e = m.BeamTable[k];
        if (e.LineAxis != axisId) continue;
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        spans.push_back({k, a.Along(x1, y1), a.Along(x2, y2)});
        lo = std::min({lo, a.Along(x1, y1), a.Along(x2, y2)});
        hi = std::max({hi, a.Along(x1, y1), a.Along(x2, y2)});
    }
    const double L = (hi - lo + 5) / a.c;
    const double topLevel = Level(top);
    // Three panels share the width and two the height, and the smaller scale wins so that both
    // fit. With W 1020, L 25, H 670 and a top level of 30 the width allows 12 and the height 10,
    // so 10 is used.
    double scale = (W - 120) / L / 3;
    if (topLevel > 0) scale = std::min(scale, (H - 70) / topLevel / 2);
    // Written as a negation so that a NaN scale is refused as well as zero or a negative one.
    if (!(scale > 0)) return;
    const double w = (W - 120) / 3;
    const std::int32_t bits = static_cast<std::int32_t>(rt::RoundEven(BeamChecks.LoadOptionBits));

    // The columns the axis cuts, from the top of their storey to their foot:
    // a section 1.3 m or longer along the axis as a wall between the two
    // crossings, a smaller one as a line at its node.
    struct Cut {
        double x1, x2, yTop, yFoot;  // x along the axis (scale 1, from x0), y from the top storey (m)
        bool wall, base;
    };
    std::vector<Cut> cuts;
    for (std::int32_t k = 1; k <= m.ColumnTotal && m.ColumnTable.InRange(k); ++k) {
        const std::int32_t number = m.ColumnTable[k].Number;
        // A column number is storey times divisor plus node: 305 with divisor 100 is node 5 on
        // storey 3.
        const std::int32_t s = static_cast<std::int32_t>(number / columnDivisor);
        const std::int32_t node = number - static_cast<std::int32_t>(s * columnDivisor);
        if (!m.NodeTable.InRange(node)) continue;
        AxisFacePoints r{};
        if (!AxisCutsColumn(k, node, a, r)) continue;
        const std::int32_t n1 = model::sheetfields::NodeAxis1(node), n2 = model::sheetfields::NodeAxis2(node);
        model::VerticalMemberRecord v;
        rt::Get(model::ColumnFileNo, k, v);
        const std::int16_t foot = v.Get(model::VerticalMemberRecord::BottomStorey);
        double footLevel = Level(foot);
        const float nodeFoot = model::sheetfields::NodeBaseLevel(node);
        // A positive base level of the node replaces the storey level when the column goes down to
        // storey 0, or when it lies higher than the foot storey. It can therefore shorten a column
        // that ends on an upper storey, but not lengthen it.
        if (nodeFoot > 0 && (foot == 0 || nodeFoot > Level(foot))) footLevel = nodeFoot;
        // Heights are turned into depths below the top storey because y grows downwards on the
        // picture: top level 12 and column top 9 give yTop 3.
        Cut c{0, 0, topLevel - Level(s), topLevel - footLevel, false, foot == 0};
        const double along = a.family == 2 ? std::abs(r[0] - r[2]) : std::abs(r[1] - r[3]);
        if (along >= 1.3) {
            // From the crossing with the node's other axis to the two faces, to the millimetre.
            const std::int32_t other = a.family == 2 ? n1 : n2;
            const double px = common::AxisCrossX(a.id, other), py = common::AxisCrossY(a.id, other);
            const double d1 = rt::RoundEven(std::hypot(r[0] - px, r[1] - py) * 1000) / 1000;
            const double d2 = rt::RoundEven(std::hypot(r[2] - px, r[3] - py) * 1000) / 1000;
            // Only the crossing needs dividing by c, since d1 and d2 are already lengths along the
            // axis. A crossing at 5.0 with faces 0.8 and 1.1 away gives a wall from 4.2 to 6.1.
            const double p0 = a.Along(px, py) / a.c;
            c.wall = true;
            c.x1 = p0 - d1;
            c.x2 = p0 + d2;
        } else {
            c.x1 = a.Along(common::AxisCrossX(n1, n2), common::AxisCrossY(n1, n2)) / a.c;
        }
        cuts.push_back(c);
    }

    for (int i = 0; i < 6; ++i) {
        const Panel& panel = Panels[i];
        // x0 is where plan coordinate 0 falls in this panel. With W 1020, w is 300 and the three
        // columns start at 20, 340 and 660.
        const double x0 = (w + 20) * (i % 3) + 20;
        const double y0 = i < 3 ? 30 : H / 2 + 30;
        DrawSmallText(panel.label, x0 - 10, y0 - 5, 10);
        for (const Span& sp : spans) {
            const model::BeamEntry& e = m.BeamTable[sp.k];
            B r;
            rt::Get(model::BeamFileNo, sp.k, r);
            const double x1 = scale * sp.u1 / a.c + x0, x2 = scale * sp.u2 / a.c + x0;
            const std::int32_t s = static_cast<std::int32_t>(e.Number / divisor);
            const double y = std::floor((topLevel - Level(s)) * scale) + y0;
            pic->Line(x1, y, x2, y, gui::QBColor(15), gui::BoxMode::Box);
            const gui::Color grey = gui::QBColor(7);
            // Draws a small triangle with its tip on the beam, as a support mark. The second side
            // starts where the first ended, so these two calls must stay together and in this
            // order.
            auto mark = [&](double x) {
                pic->Line(x, y, x + 2, y + 4, grey);
                pic->LineFromCurrent(x - 2, y + 4, grey);
                pic->Line(x, y, x - 2, y + 4, grey);
            };
            const std::int16_t cond = r.Get(B::EndCondition);
            // An end without a column gets the mark, unless end condition 3 (start) or 4 (end)
            // rules it out. Adjacent table entries with the same number are pieces of one beam, so
            // the joint between them stays unmarked. The index tests come first to keep the
            // neighbour lookup inside the table.
            if (r.Get(B::StartColumn) == 0 && cond != 3 && (sp.k == 1 || m.BeamTable[sp.k - 1].Number != e.Number))
                mark(x1);
            if (r.Get(B::EndColumn) == 0 && cond != 4 &&
                (!m.BeamTable.InRange(sp.k + 1) || m.BeamTable[sp.k + 1].Number != e.Number))
                mark(x2);
            if (PatternLoadsBeam(panel.pattern, s, r.Get(B::PatternIndex), top, bits))
                pic->Line(x1 + 3, y - 8, x2 - 3, y - 2, gui::QBColor(12), gui::BoxMode::Filled);
        }
        // Drawn after the beams, so that a filled wall covers the beam lines running through it.
        for (const Cut& c : cuts) {
            const double yt = c.yTop * scale + y0, yb = c.yFoot * scale + y0;
            if (c.wall) {
                const double x1 = c.x1 * scale + x0, x2 = c.x2 * scale + x0;
                pic->Line(x1, yt, x2, yb, gui::QBColor(1), gui::BoxMode::Filled);
                pic->Line(x1, yt, x2, yb, gui::QBColor(9), gui::BoxMode::Box);
                if (c.base) pic->Line(x1 - 5, yb, x2 + 5, yb, gui::QBColor(15));
            } else {
                const double x = std::floor(scale * c.x1) + x0;
                pic->Line(x, yt, x, yb, gui::QBColor(15));
                if (c.base) pic->Line(x - 5, yb, x + 5, yb, gui::QBColor(15));
            }
        }
    }
}

void BeamCombinationResults(std::int32_t beam) {
    // Checked here too, because LineAxis is read before DrawAxisLoadPatterns makes its own check.
    if (beam < 1 || !model::Model.BeamTable.InRange(beam)) return;
    DrawAxisLoadPatterns(beam, model::Model.BeamTable[beam].LineAxis);
}

}  // namespace virmon
