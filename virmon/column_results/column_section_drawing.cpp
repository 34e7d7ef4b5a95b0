/*
 * Draws the cross-section of a reinforced concrete column on the current result picture: outline
 * with pattern, ties, bars, axes and a legend of bar diameters. DrawColumnSection picks a path by
 * the column's shape kind, and for each drawing loads the material, records, outline and bars into
 * shared state before it calls a drawing routine, because those routines read that state rather
 * than take it as arguments. A column with a linked jacket is drawn in two calls: the first fits
 * the scale and stores the origin in SectionPair, the second reuses both. Afterwards the shared
 * buffers are filled again with the requested column's own records.
 */
#include "virmon/column_results/column_section_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/column_ties.h"
#include "virmon/column_results/section_brushes.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/inner_ties.h"
#include "virmon/columns/cross_ties.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/wall/outline_rotation.h"

namespace virmon {

// Pixel position of the section origin and the pixels per cm of the latest drawing; the second
// drawing of a pair overwrites the values of the first.
SectionDrawFrameState SectionDrawFrame;
// Carries a pair from one drawing to the next: the link offset in cm, set by PairOffset, and the
// pixel origin, set by the first drawing and read by the second.
SectionPairState SectionPair;

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
// Angles in the node table are in degrees; dividing by this gives radians.
constexpr double DegPerRad = 57.29577951308;

// The result may be null, so callers test it before they draw.
gui::Picture* Current() { return SheetHost.ResultPictures[SheetHost.ResultPictureIndex]; }

// Plan-surface size (pixels, less 5); the picture's own size when the
// layout has not set it.
double SurfaceWidth(const gui::Picture& p) { return MainState.PlanWidth > 0 ? MainState.PlanWidth : p.PixelWidth() - 5; }
double SurfaceHeight(const gui::Picture& p) {
    return MainState.PlanHeight > 0 ? MainState.PlanHeight : p.PixelHeight() - 5;
}

std::int32_t Round(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }

// Sets outside 1 to 10 give type 0, which matches none of the special types 2 and 5 tested below.
// The strength lookup that follows accepts set 0 as well.
std::int32_t MaterialTypeOf(std::int32_t set) {
    return set >= 1 && set <= 10 ? model::Model.MaterialTable[set].V5 : 0;
}
double MaterialStrengthOf(std::int32_t set) {
    return set >= 0 && set <= 10 ? model::Model.MaterialTable[set].MaterialConcreteStrength : 0;
}

// The colour code of a bar: its slot of the colour order, code 7 for bars
// under 10 mm; bars past the last slot take the last slot's code.
std::int32_t BarCode(const BarColourSlots& order, double d) {
    if (d < 10) return 7;
    // Slots advance by 2 mm from 10 mm: 10 mm gives 10 / 2 - 4 = 1, 16 mm gives 4, and 15 mm gives
    // 3.5, rounded down to 3.
    return order[std::clamp(static_cast<int>(std::floor(d / 2 - 4)), 1, 20)];
}

// Leaves the fill style transparent, so that circles drawn later, such as ties and axis marks, do
// not cover what lies inside them.
void Disc(gui::Picture& p, double x, double y, double r, gui::Color fill) {
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(fill);
    p.Circle(x, y, r, gui::QBColor(0));
    p.SetFillStyle(gui::vbFSTransparent);
}

// Shadow on the top and left edges and highlight on the bottom and right ones make the strip look
// pressed in. The filled box must come first or it would cover the edges.
void SunkenBox(gui::Picture& p, double x1, double y1, double x2, double y2) {
    p.Line(x1, y1, x2, y2, gui::vbButtonFace, gui::BoxMode::Filled);
    p.Line(x1, y1, x2, y1, gui::vbButtonShadow);
    p.Line(x1, y1, x1, y2, gui::vbButtonShadow);
    p.Line(x1, y2, x2, y2, gui::vb3DHighlight);
    p.Line(x2, y1, x2, y2 + 1, gui::vb3DHighlight);
}

// The legend of the column bar diameters from the first allowed one: a
// sunken strip with a coloured dot per diameter and the diameter below it.
void BarLegend(gui::Picture& p, const BarColourSlots& order, double xL, double yL) {
    const model::BarLibraryState& lib = model::BarLibraries;
    // A group count under 3 is taken as not usable and the full 13 entries are shown; a larger
    // count is capped at 13.
    const std::int32_t last = lib.BarGroupCount[3] >= 3 ? std::min(lib.BarGroupCount[3], 13) : 13;
    const std::int32_t first = std::clamp(static_cast<std::int32_t>(lib.FirstColumnBarB), 1, last);
    // The number of gaps, one less than the number of dots. With first 3 and last 13, n is 10 and
    // the strip is 20 * 10 + 20 = 220 pixels wide for eleven dots.
    const std::int32_t n = last - first;
    SunkenBox(p, xL, yL + 5, xL + 20 * n + 20, yL + 25);
    for (std::int32_t j = first; j <= last; ++j) {
        const double d = lib.BarTable[3][j];
        const double cx = xL + 20 * (j - first) + 10, cy = yL + 10;
        Disc(p, cx, cy, 2, RebarColour(order[std::clamp(static_cast<int>(std::floor(d / 2 - 4)), 1, 20)]));
        DrawSmallText(rt::Str(d), cx - 5, cy + 12, 1);
    }
}

// The style returns to solid before the origin circle is drawn, and stays solid for the caller.
void DashDotAxes(gui::Picture& p, double x0, double y0, double top, double bottom, double left, double right) {
    p.SetDrawWidth(1);
    p.SetDrawStyle(gui::vbDashDot);
    p.Line(x0, top, x0, bottom, gui::QBColor(12));
    p.Line(left, y0, right, y0, gui::QBColor(12));
    p.SetDrawStyle(gui::vbSolid);
    p.Circle(x0, y0, 3, gui::QBColor(12));
}

// Centre offset (cm) of a column from its axis crossing along one direction.
double CentreOffset(double offsetMm, double size) {
    // The offset is in mm and the size in cm. An offset of -200 with size 50 gives -20 + 25 = 5,
    // and +200 gives 20 - 25 = -5; zero means the column is centred on the axis.
    if (offsetMm < 0) return offsetMm / 10 + size / 2;
    if (offsetMm > 0) return offsetMm / 10 - size / 2;
    return 0;
}

// The polygonal section turned to its node's angle as the capacity checks
// turn it: the outline and the drawn bars together.
void TurnSection(std::int32_t position, double angle) {
    // The rotation works on the bars of MemberSection, so the column bars are handed over first
    // and only the turned X and Y are copied back; diameters and side numbers in ColumnBars stay.
    // The smaller of the two counts bounds the copy.
    SectionBarsFromColumnBars();
    RotateOutlineByMemberAngle(position, angle);
    const auto& s = engineering::MemberSection;
    for (std::int32_t i = 1; i <= std::min(s.SectionBarCount, ColumnBars.BarCount()); ++i) {
        ColumnBars.Bars[static_cast<std::size_t>(i)].X = s.SectionBars[i].X;
        ColumnBars.Bars[static_cast<std::size_t>(i)].Y = s.SectionBars[i].Y;
    }
}

// Offset of the second drawing of a pair: the column at `inner` (position
// p, sizes of column `innerColumn`) seen from the column at position q.
void PairOffset(std::int32_t p, std::int32_t innerColumn, std::int32_t q) {
    const model::NodeEntry& a = model::Model.NodeTable[p];
    const model::NodeEntry& b = model::Model.NodeTable[q];
    const model::ColumnEntry& e = model::Model.ColumnTable[innerColumn];
    // Node offsets are in mm and axis crossings in m, and both are brought to cm. With both
    // columns on the same crossing, an inner offset of -200 mm at size 50 and an outer offset of
    // 0, the X result is 5 cm.
    const double ex = CentreOffset(a.OffsetX, e.SizeX), ey = CentreOffset(a.OffsetY, e.SizeY);
    const double dx = b.OffsetX / 10.0 - (common::AxisCrossX(a.XAxisId, a.YAxisId) - common::AxisCrossX(b.XAxisId, b.YAxisId)) * 100;
    const double dy = b.OffsetY / 10.0 - (common::AxisCrossY(a.XAxisId, a.YAxisId) - common::AxisCrossY(b.XAxisId, b.YAxisId)) * 100;
    const double th = (a.Angle + b.Angle) / DegPerRad;
    SectionPair.LinkOffsetX = ex + dx * std::cos(th);
    SectionPair.LinkOffsetY = ey + dy * std::cos(th);
}

void ReadRecords(std::int32_t column) { ReadColumnRecords(column); }

void UseExisting(std::int32_t column) {
    int kind = 1;
    model::UseExistingRebar(kind, column, 0);
}

// Polygonal columns are numbered after the ordinary ones: with ColumnCount 40, column 43 uses
// entry 3. The count is cleared first, so a number outside the table leaves an empty outline
// instead of the previous column's.
void LoadPolygon(std::int32_t column) {
    common::WorkPolygon.WorkPolygonCount = 0;
    const std::int32_t k = column - model::Model.ColumnCount;
    if (k >= 1 && k <= 4001) common::LoadElementPolygon(model::Model.PolygonColumnTable[k].OutlineTag);
    common::PolygonExtents();
}

// Bars are numbered from 1, so an empty list still holds the unused entry 0.
void NoBars() {
    ColumnBars.Bars.assign(1, ColumnBar{});
}

// Tells whether the current material takes bars. It reads the shared steel class, so
// SetElementMaterial has to run for the column first.
bool BarMaterial() {
    const std::int32_t s = common::Materials.CurrentSteelClass;
    return s < 6 || s == 9;
}

}  // namespace

// Searches outwards from the diameter's own slot, the lower neighbour before the higher. For 16 mm
// the order is slot 4, then 3, 5, 2, 6 and so on; twenty steps reach both ends of the table from
// any start, and colour 0 is left when no slot is filled.
gui::Color RebarColourOf(double diameter) {
    BarColourSlots table;
    RebarColourOrder(table);
    const int k = std::clamp(static_cast<int>(std::floor(diameter / 2 - 4)), 1, 20);
    // The nearest entry that the bar group fills; thin and thick bars included.
    for (int step = 0; step <= 20; ++step) {
        for (const int j : {k - step, k + step})
            if (j >= 1 && j <= 20 && table[j] != 0) return RebarColour(table[j]);
    }
    return RebarColour(0);
}

// With scale 0 or less the section is fitted to the surface and gets a legend; with a positive
// scale originX and originY are the centre itself and no legend is drawn. SizeX is the outer and
// SizeY the inner diameter. The bar record must already be in the shared buffer, because this
// method does not read it.
void DrawCircularColumnSection(std::int32_t column, double originX, double originY, double scale) {
    gui::Picture* pp = Current();
    if (!pp || column < 1 || column > 15000) return;
    gui::Picture& p = *pp;
    BarColourSlots order;
    RebarColourOrder(order);
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const double D = e.SizeX, d = e.SizeY;
    if (!(D > 0)) return;
    const std::int32_t type = MaterialTypeOf(e.MaterialNumber);
    const double cover = MemberBars.Options.BarCover;
    VR& r = model::WorkBuffers.Rebar[0];

    double W = SurfaceWidth(p), H = SurfaceHeight(p);
    const bool fit = !(scale > 0);
    double cx = originX, cy = originY;
    if (fit) {
        // Below 400 pixels the drawing gets half the width and only the height that remains under
        // originY.
        if (originY > 400) {
            W /= 2;
            H -= originY;
        }
        // Fitted by height alone, with 50 pixels free above and below. A height of 600 and a
        // diameter of 100 cm give 5 pixels per cm; a surface of 100 pixels or less draws nothing.
        scale = (H - 100) / D;
        if (!(scale > 0)) return;
        cx = originX + W / 2;
        cy = originY + H / 2;
    }
    const double R = D * scale / 2;
    if (fit) {
        const model::BarLibraryState& lib = model::BarLibraries;
        const std::int32_t last = lib.BarGroupCount[3] >= 3 ? std::min(lib.BarGroupCount[3], 13) : 13;
        const std::int32_t first = std::clamp(static_cast<std::int32_t>(lib.FirstColumnBarB), 1, last);
        SunkenBox(p, cx + R, originY + 5, cx + R + 20 + 20 * (last - first), originY + 25);
        for (std::int32_t i = first; i <= last; ++i) {
            const double dd = lib.BarTable[3][i];
            const double x = cx + R + 10 + 20 * (i - first), y = originY + 10;
            // The dot of each diameter in its entry of the colour order; 8 and
            // 9 mm have entry 0 (black), as their bars on the ring.
            Disc(p, x, y, 2, RebarColour(order[std::clamp(static_cast<int>(std::floor(dd / 2 - 4)), 0, 20)]));
            DrawSmallText(rt::Str(dd), x - 5, y + 12, 1);
        }
    }

    // Disc with its pattern, and the core of a hollow section.
    p.SetFillColor(gui::QBColor(7));
    p.SetFillStyle(gui::vbFSSolid);
    p.Circle(cx, cy, R, gui::QBColor(15));
    p.SetFillStyle(gui::vbFSTransparent);
    const gui::Region disc = gui::Region::Ellipse(Round(cx - R), Round(cy - R), Round(cx + R), Round(cy + R));
    p.FillRgn(disc, SectionBrush(type == 5 ? 6 : 0));
    // The inner diameter counts as a hole only if it is clearly smaller than the outer one. With D
    // 60 and d 55, type 2 is hollow (59 > 55), while the other types are drawn solid (50 is not
    // above 55).
    const double tolerance = type == 2 ? 1 : 10;
    const bool hollow = static_cast<float>(D - tolerance) > d && d >= 1;
    // A wall thicker than 14 cm gets a second ring of bars and an inner tie: D 100 with d 60 has a
    // 20 cm wall and qualifies.
    const bool thickWall = hollow && (D - d) / 2 > 14;
    if (hollow) {
        p.SetFillStyle(gui::vbFSSolid);
        p.SetFillColor(gui::QBColor(0));
        p.Circle(cx, cy, d * scale / 2, gui::QBColor(0));
        p.SetFillStyle(gui::vbFSTransparent);
    }
    // The outline is drawn again because the pattern and the core were painted after the first
    // one.
    p.Circle(cx, cy, R, gui::QBColor(15));

    // This changes the shared record, not a copy, so the ties are gone for later readers as well
    // until the record is read again; DrawColumnSection does so before it returns.
    if (type == 5) r.Set(VR::TieDiameter, std::int16_t{0});
    if (r.Get(VR::TieDiameter) >= 1) {
        // The tie runs 1 cm plus one pen width outside the outer bar ring, and the inner tie 1 cm
        // inside the inner ring. A wide dark circle and then a narrower light one on the same
        // radius give a band with dark edges: at scale 4 the widths are 4 and 2 pixels.
        const int w = std::max(Round(scale / 2) + 2, 3);
        const double rt = (D / 2 - cover + 1) * scale + w, rti = (cover + d / 2 - 1) * scale;
        for (const auto& [width, colour] : {std::pair{w, gui::QBColor(1)}, std::pair{std::max(w - 2, 1), gui::RGB(0, 141, 202)}}) {
            p.SetDrawWidth(width);
            p.Circle(cx, cy, rt, colour);
            if (thickWall) p.Circle(cx, cy, rti, colour);
        }
        p.SetDrawWidth(1);
    }
    // The centre lines run over the drawing area, which starts at originY
    // when the section was fitted below it.
    DashDotAxes(p, cx, cy, originY + 20, (fit && originY > 400 ? originY : 0) + H - 25, originX + 20, originX + W + 30);

    const std::int32_t count = r.Get(VR::MainBarCount), dia = r.Get(VR::MainBarDiameter);
    if (dia != 0 && count != 0 && type != 5) {
        // The diameter's entry of the colour order: 8 and 9 mm have entry 0
        // (black), thinner and thicker bars the nearest entry.
        const gui::Color fill = RebarColour(order[std::clamp(static_cast<int>(std::floor(dia / 2.0 - 4)), 0, 20)]);
        // Bars here have a fixed radius of 0.8 cm whatever their diameter, which shows only in the
        // colour; the lower limits keep them visible at small scales.
        double rb = std::max(0.8 * scale, 1.0);
        if (rb < 2 && fit) rb = 2;
        // With a thick wall the bars are split between the rings and the odd one goes outside: 25
        // bars give 12 inner and 13 outer. An inner ring of fewer than three bars is not drawn.
        const std::int32_t inner = thickWall ? count / 2 : 0, outer = count - inner;
        const auto ring = [&](std::int32_t n, double radius) {
            for (std::int32_t k = 1; k <= n; ++k) {
                // The turn of -1.57 rad, about a quarter circle, puts the last bar of the ring at
                // the top, since pixel y grows downwards.
                const double a = k * 2 * M_PI / n - 1.57;
                Disc(p, cx + radius * std::cos(a), cy + radius * std::sin(a), rb, fill);
            }
        };
        ring(outer, (D / 2 - cover) * scale);
        if (inner >= 3) ring(inner, (cover + d / 2) * scale);
    }
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetDrawWidth(1);
    p.SetDrawStyle(gui::vbSolid);
    p.SetForeColor(gui::QBColor(15));
    SectionDrawFrame = {cx, cy, scale};
}

// Draws one section from the outline in WorkPolygon and the bars in ColumnBars. A scale of 0 asks
// for a fit, and the result is handed back through the reference; a positive scale marks the
// second drawing of a pair, placed by SectionPair. ColumnSheet.LinkedColumn and the current
// material must be set before the call.
void DrawColumnReinforcement(std::int32_t selected, double& scale, double x, double y, std::int32_t other,
                             std::int32_t hatch, std::int32_t existing) {
    gui::Picture* pp = Current();
    if (!pp) return;
    gui::Picture& p = *pp;
    BarColourSlots order;
    RebarColourOrder(order);
    const model::ColumnEntry& sel = model::Model.ColumnTable[selected];
    const std::int32_t position = ColumnPositionOf(selected);
    const std::int32_t kind = ColumnShapeKindOf(selected);
    const double angleDeg = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Angle : 0;
    const std::int32_t link = ColumnSheet.LinkedColumn;
    const std::int32_t type = MaterialTypeOf(sel.MaterialNumber);
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    common::WorkPolygonState& w = common::WorkPolygon;
    const bool second = scale > 0;
    // True for the first drawing of a pair, where the extents must also leave room for the column
    // drawn next.
    const bool widened = !second && link >= 1;

    // Drawing area and the extents of a pair.
    const double W = SurfaceWidth(p) / 2, H = SurfaceHeight(p) - y;
    // Only the Y extents are enlarged, in the shared polygon state. In the usual case they become
    // the union with the other column: an offset of 10 and a size of 50 cover -15 to 35. Two
    // polygonal columns instead add half the other's size on both sides, and only if it has no
    // material of its own.
    if (widened && other >= 1 && other <= 15000) {
        const double b2 = model::Model.ColumnTable[other].SizeY;
        if (kind == 3 && ColumnShapeKindOf(other) == 3) {
            if (model::Model.ColumnTable[other].MaterialNumber == 0) {
                w.PolygonMinY = static_cast<float>(w.PolygonMinY - b2 / 2);
                w.PolygonMaxY = static_cast<float>(w.PolygonMaxY + b2 / 2);
            }
        } else {
            w.PolygonMinY = static_cast<float>(std::min<double>(w.PolygonMinY, SectionPair.LinkOffsetY - b2 / 2));
            w.PolygonMaxY = static_cast<float>(std::max<double>(w.PolygonMaxY, SectionPair.LinkOffsetY + b2 / 2));
        }
    }
    const float ex = w.PolygonMaxX - w.PolygonMinX, ey = w.PolygonMaxY - w.PolygonMinY;
    const double sx = ex == 0 ? 100000 : (W - 40) / ex, sy = ey == 0 ? 100000 : (H - 50) / ey;
    if (!second) scale = std::min(sx, sy);
    if (!(scale > 0)) return;
    double x0 = 0, y0 = 0;
    if (!second) {
        // Moves the polygon's minimum to the margin and shares the unused room equally. With W
        // 440, a width of 100 cm from -50 to 50 and scale 4, the origin lies at x + 20 + 200 + 0.
        x0 = x + 20 - w.PolygonMinX * scale + (W - 40 - ex * scale) / 2;
        y0 = y + 30 - w.PolygonMinY * scale + (H - 50 - ey * scale) / 2;
        SectionPair.OriginX = x0;
        SectionPair.OriginY = y0;
    } else {
        // The second section keeps the first one's pixel origin and moves by the link offset, so
        // both stay in true position to each other.
        x0 = SectionPair.LinkOffsetX * scale + SectionPair.OriginX;
        y0 = SectionPair.LinkOffsetY * scale + SectionPair.OriginY;
    }
    SectionDrawFrame = {x0, y0, scale};
    const auto X = [&](double u) { return u * scale + x0; };
    const auto Y = [&](double v) { return v * scale + y0; };

    // Lays out the outer ties in ColumnTies, so it has to precede the drawing of the tie lines
    // below. Only a polygonal column passes its angle.
    if (kind >= 1) ColumnTieLayout(selected, kind == 3 ? angleDeg / DegPerRad : 0);

    // Outline with its pattern.
    std::int32_t pattern = hatch;
    // The steel class overrides the caller's hatch, and material type 5 overrides both.
    if (steel == 6) pattern = 2;
    else if (steel == 7) pattern = 3;
    else if (steel == 10) pattern = 4;
    if (type == 5) pattern = 6;
    // A negative brush number draws the edge only. The null brush keeps Polygon from painting over
    // the pattern just filled, and the old brush and pen are put back afterwards.
    const auto filled = [&](const std::vector<gui::PointApi>& pts, std::int32_t brush, gui::Color edge, int width) {
        if (pts.size() < 3) return;
        if (brush >= 0) {
            const gui::Region rgn = gui::Region::Polygon(pts.data(), static_cast<int>(pts.size()), gui::ALTERNATE);
            p.FillRgn(rgn, SectionBrush(brush));
        }
        p.SetFillColor(gui::QBColor(7));
        const auto oldBrush = p.SelectBrush(gui::Brush::MakeNull());
        const auto oldPen = p.SelectPen(gui::Pen{gui::PS_SOLID, width, edge});
        p.Polygon(pts.data(), static_cast<int>(pts.size()));
        p.SelectBrush(oldBrush);
        p.SelectPen(oldPen);
    };
    const std::vector<std::vector<std::array<float, 2>>>& parts = ColumnBars.SectionParts;
    // Part 0 is the concrete and the later parts are the steel pieces; the concrete is drawn only
    // for kind 1.
    if (sel.ProfileNumber != 0 && kind <= 1 && parts.size() > 1) {
        // A steel profile: the concrete (when encased) and the profile's pieces.
        const auto pixels = [&](const std::vector<std::array<float, 2>>& part) {
            std::vector<gui::PointApi> pts;
            for (const auto& q : part) pts.push_back({Round(X(q[0])), Round(Y(q[1]))});
            if (!pts.empty()) pts.push_back(pts.front());
            return pts;
        };
        if (kind == 1) filled(pixels(parts[0]), hatch, gui::QBColor(15), 1);
        // All thick black edges come before any fill. The fills then cover the edges where pieces
        // touch, so the black line remains around the profile as a whole and not across it.
        for (std::size_t k = 1; k < parts.size(); ++k) filled(pixels(parts[k]), -1, gui::QBColor(0), 3);
        for (std::size_t k = 1; k < parts.size(); ++k)
            filled(pixels(parts[k]), kind == 1 ? 3 : 5, kind == 1 ? gui::RGB(176, 176, 176) : gui::RGB(255, 255, 255), 1);
    } else {
        std::vector<gui::PointApi> pts;
        for (std::int32_t k = 1; k <= std::min(w.WorkPolygonCount, 5000); ++k)
            pts.push_back({Round(X(w.WorkPolygonX[k])), Round(Y(w.WorkPolygonY[k]))});
        filled(pts, pattern, gui::QBColor(15), 1);
    }
    // The cut that joins the two rings of a holed polygon is drawn over.
    const std::int32_t pc = w.WorkPolygonCount - 1;
    // Looks for two closed rings stored one after the other. With 11 points pc is 10 and hh is 5:
    // points 1 and 5 must coincide, as must 6 and 10, and the cut runs from point 1 to point 6.
    if (kind == 3 && pc >= 10 && pc % 2 == 0) {
        const std::int32_t hh = pc / 2;
        if (std::hypot(w.WorkPolygonX[1] - w.WorkPolygonX[hh], w.WorkPolygonY[1] - w.WorkPolygonY[hh]) < 0.001 &&
            std::hypot(w.WorkPolygonX[hh + 1] - w.WorkPolygonX[pc], w.WorkPolygonY[hh + 1] - w.WorkPolygonY[pc]) < 0.001)
            p.Line(X(w.WorkPolygonX[1]), Y(w.WorkPolygonY[1]), X(w.WorkPolygonX[hh + 1]), Y(w.WorkPolygonY[hh + 1]),
                   pattern <= 1 ? SectionBrushColour(pattern) : gui::QBColor(7));
    }
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetDrawStyle(gui::vbSolid);
    p.SetFillColor(gui::QBColor(0));
    p.SetForeColor(gui::QBColor(0));
    // These materials show only their outline: no ties, bars, axes or legend. The scale and the
    // frame are already set, so a second drawing can still follow.
    if (type == 5 || steel == 6 || steel == 7 || steel == 8) return;

    // Ties.
    SectionDrawingLists& T = ColumnTies.Ties;
    // Lines from this index on are the inner ties added below; the colours depend on it.
    const std::size_t T0 = T.Lines.size();
    // For the new design the record of the selected column replaces whatever the caller left in
    // the buffer. With existing bars the buffer must stay as the caller filled it.
    if (existing == 0 && rt::Files.IsOpen(model::VerticalRebarFileNo))
        rt::Get(model::VerticalRebarFileNo, selected, model::WorkBuffers.Rebar[0]);
    const VR& r = model::WorkBuffers.Rebar[0];
    if (!widened && sel.ProfileNumber == 0)
        AddInnerTieLines(position, selected, model::WorkBuffers.Vertical[0], r, T);
    // Without a tie diameter the lines are dropped, which also leaves pixelPoints empty for the
    // hook ties.
    if (r.Get(VR::TieDiameter) == 0) T.Lines.clear();
    // At scale 10 the dark line is 7 + 1 = 8 pixels wide and the light one 6.
    const int wide = std::max(Round(scale * 0.7) + 1, 1), thin = std::max(wide - 2, 1);
    std::int32_t G = 0;
    for (const auto& l : T.Lines) G = std::max(G, l.Group);
    // Tie lines refer to points by numbers from 1 held as float, hence the rounding and the shift
    // by one; a number out of range gives a default point.
    const auto tiePoint = [&T](float k) {
        const std::size_t i = static_cast<std::size_t>(std::lround(k));
        return i >= 1 && i <= T.Points.size() ? T.Points[i - 1] : SectionDrawingLists::Point{};
    };
    std::vector<std::array<double, 2>> pixelPoints;
    // Each group gets its dark and its light pass before the next group starts, so a higher group
    // appears to lie over a lower one where they cross.
    for (std::int32_t k = 0; k <= G; ++k) {
        p.SetDrawWidth(wide);
        for (std::size_t i = 0; i < T.Lines.size(); ++i) {
            const auto& l = T.Lines[i];
            if (l.Group != k) continue;
            const auto a = tiePoint(l.From), b = tiePoint(l.To);
            const gui::Color c = i >= T0 ? gui::RGB(48, 48, 96) : gui::QBColor(l.Kind != 0 ? 4 : 1);
            p.Line(X(a.X), Y(a.Y), X(b.X), Y(b.Y), c);
            // Collects the start point of each line in drawing order; the hook ties below take the
            // first four as the corners of the outer tie.
            if (kind == 1) pixelPoints.push_back({X(a.X), Y(a.Y)});
        }
        // Lines under 3 pixels have no room for a light core, so the dark pass stands alone.
        if (wide < 3) continue;
        p.SetDrawWidth(thin);
        gui::Color last = gui::RGB(0, 141, 202);
        for (std::size_t i = 0; i < T.Lines.size(); ++i) {
            const auto& l = T.Lines[i];
            if (l.Group != k) continue;
            last = l.Kind != 0 ? gui::RGB(253, 119, 119) : gui::RGB(0, 141, 202);
            if (i >= T0) last = l.Group == 1 ? gui::RGB(86, 186, 153) : l.Group == 2 ? gui::RGB(183, 160, 113) : last;
            const auto a = tiePoint(l.From), b = tiePoint(l.To);
            p.Line(X(a.X), Y(a.Y), X(b.X), Y(b.Y), last);
        }
        // Entry 0 names the group after which the extra lines are drawn, entries 1 to 4 hold their
        // start points and 6 to 9 their end points. They take the colour of the group's last line.
        if (T.ExtraLines[0] == k && T.ExtraLines[1] != 0)
            for (int j = 1; j <= 4; ++j) {
                const auto a = tiePoint(T.ExtraLines[static_cast<std::size_t>(j)]), b = tiePoint(T.ExtraLines[static_cast<std::size_t>(j + 5)]);
                p.Line(X(a.X), Y(a.Y), X(b.X), Y(b.Y), last);
            }
    }
    // Hook ties of a rectangular column at the last pair of main bars.
    bool swapLabels = false;
    // The selected column's own record: in the first drawing of a pair the
    // record buffer holds its jacket's.
    VM own = model::WorkBuffers.Vertical[0];
    if (widened && rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, selected, own);
    if (kind == 1) {
        const std::int32_t wallMark = own.Get(VM::WallDirection);
        swapLabels = wallMark == 2 && !second;
        std::int32_t m = wallMark;
        // An existing member of its own material set is wall-like from the ratio 5.
        const VerticalDesignOptions& o = MemberBars.Options;
        // Here the direction comes from the sizes and replaces the record's mark: 25 by 150 gives
        // 2, since 150 is at least 125, while 25 by 100 gives 0 and no hook ties.
        if (ColumnSheet.ExistingBarsShown == 1 && o.RetrofitProject * o.RetrofitSwitch >= 1 && sel.MaterialNumber != 0)
            m = sel.SizeY >= 5 * sel.SizeX ? 2 : sel.SizeX >= 5 * sel.SizeY ? 1 : 0;
        const ColumnBarState& s = ColumnBars;
        const bool shaped = position >= 1 && position <= 10001 && model::Model.NodeTable[position].V11 != 0;
        // Both bar numbers must exceed 2, because each hook also reads the bar two places before
        // its own.
        if (s.TieBarFirst > 2 && m >= 1 && s.TieBarSecond > 2 && s.TieBarFirst <= s.BarCount() && s.TieBarSecond <= s.BarCount()) {
            for (int hook = 1; hook <= 2; ++hook) {
                const std::int32_t b = hook == 1 ? s.TieBarFirst : s.TieBarSecond;
                const double L = (hook == 1 ? 1.8 : 1.4) * scale;
                const ColumnBar& P = s.Bars[static_cast<std::size_t>(b)];
                const ColumnBar& Q = s.Bars[static_cast<std::size_t>(b - 2)];
                const double Px = X(P.X), Py = Y(P.Y), Qx = X(Q.X), Qy = Y(Q.Y);
                // The y values are negated because pixel y grows downwards. The hook points then
                // leave the two bars at about 135 and 45 degrees (2.355 and 0.785 rad) to the line
                // between them.
                const double a = common::VectorAngle(Px, Qx, -Py, -Qy);
                double P1x = Px + L * std::cos(2.355 - a), P1y = Py + L * std::sin(2.355 - a);
                double Q1x = Qx + L * std::cos(0.785 - a), Q1y = Qy + L * std::sin(0.785 - a);
                std::vector<PixelLine> lines;
                if (shaped) {
                    lines = TieOutlineAroundBarRows(x0, y0, scale, hook == 1 ? 3 : 5, hook == 1 ? 4 : 6);
                } else if (pixelPoints.size() >= 4) {
                    const auto& t1 = pixelPoints[0];
                    const auto& t2 = pixelPoints[1];
                    const auto& t3 = pixelPoints[2];
                    const auto& t4 = pixelPoints[3];
                    // The two hook points are brought onto the long sides of the outer tie, so
                    // that each hook tie closes as a four-sided loop: the first with corners t1
                    // and t2, the second with t3 and t4.
                    common::ProjectPointOnLine(t1[0], t1[1], t4[0], t4[1], Q1x, Q1y);
                    common::ProjectPointOnLine(t2[0], t2[1], t3[0], t3[1], P1x, P1y);
                    const auto L2 = [](double x1, double y1, double x2, double y2) {
                        return PixelLine{Round(x1), Round(y1), Round(x2), Round(y2)};
                    };
                    if (hook == 1)
                        lines = {L2(P1x, P1y, Q1x, Q1y), L2(Q1x, Q1y, t1[0], t1[1]), L2(t1[0], t1[1], t2[0], t2[1]),
                                 L2(t2[0], t2[1], P1x, P1y)};
                    else
                        lines = {L2(P1x, P1y, Q1x, Q1y), L2(P1x, P1y, t3[0], t3[1]), L2(t3[0], t3[1], t4[0], t4[1]),
                                 L2(t4[0], t4[1], Q1x, Q1y)};
                }
                for (const auto& [width, colour] : {std::pair{wide, gui::RGB(112, 80, 48)}, std::pair{thin, gui::RGB(221, 171, 1)}}) {
                    p.SetDrawWidth(width);
                    for (const PixelLine& l : lines) p.Line(l.X1, l.Y1, l.X2, l.Y2, colour);
                }
            }
        }
        // The cross-ties laid out over the ties just drawn, their counts
        // kept in the record; a jacket pair or a built-in steel profile gets
        // none, nor a column without ties.
        if (link == 0 && sel.ProfileNumber == 0 && r.Get(VR::TieDiameter) > 0)
            CrossTiesOverTies(0, selected, T, CrossTieFrame{&p, x0, y0, scale, ColumnBars.EndZoneBarLength}, r);
    }
    p.SetDrawWidth(1);

    // Axes through the origin, by the last drawing of a set.
    const std::int32_t recordLink = model::WorkBuffers.Vertical[0].Get(VM::LinkedMember);
    if ((!second && recordLink == 0) || (second && recordLink >= 1)) {
        DashDotAxes(p, x0, y0, y + 20, SurfaceHeight(p) - 25, x + 20, x + W + 30);
        DrawSmallText(swapLabels ? "Y" : "X", x + W + 30, y0 + 2, 15);
        DrawSmallText(swapLabels ? "X" : "Y", x0 - 3, y + 15, 15);
    }

    // Bars.
    const ColumnBarState& s = ColumnBars;
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
        const ColumnBar& b = s.Bars[static_cast<std::size_t>(i)];
        // Half the diameter in mm, divided by 10, is the radius in cm, held between 0.6 and 1.1:
        // 16 mm gives 0.8, 10 mm is raised to 0.6 and 26 mm lowered to 1.1.
        const double rr = std::max(std::clamp(b.Diameter / 20, 0.6, 1.1) * scale, 1.0);
        Disc(p, X(b.X), Y(b.Y), rr, RebarColour(BarCode(order, b.Diameter)));
    }

    // Legend of the column bar diameters.
    const model::BarLibraryState& lib = model::BarLibraries;
    const std::int32_t last = lib.BarGroupCount[3] >= 3 ? std::min(lib.BarGroupCount[3], 13) : 13;
    const std::int32_t n = last - std::clamp(static_cast<std::int32_t>(lib.FirstColumnBarB), 1, last);
    // The strip is 20 * n + 20 pixels wide, so this start puts its right end at the edge of the
    // surface; for a drawing below 400 pixels it is placed from the middle instead.
    double xL = y > 400 ? SurfaceWidth(p) / 2 - 20 * n + 80 : SurfaceWidth(p) - 20 * n - 20;
    double yL = y;
    // Under finite-element results the legend of a wall column (a
    // rectangular column with a linked wall record) goes to the foot of the
    // surface.
    if (model::ResultFiles.FeaResultsFlag == 1.0f && kind == 1 && own.Get(VM::PanelLink) > 0) {
        xL = 940 - 20 * n;
        yL = SurfaceHeight(p) - 28;
    }
    BarLegend(p, order, xL, yL);
}

// Kinds 0 and 1 take their bars from the design layout, kind 2 is circular and kind 3 polygonal.
// The order within a case matters: material, records, outline, bars, turning, then drawing, since
// each step uses the shared state left by the ones before. Numbers outside 1 to 15000 draw
// nothing.
void DrawColumnSection(std::int32_t column, double x, double y, std::int32_t existing) {
    if (column < 1 || column > 15000) return;
    const std::int32_t kind = ColumnShapeKindOf(column);
    const std::int32_t id = ColumnPositionOf(column);
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    ColumnSheet.ExistingBarsShown = existing;
    // The area below the sheet's table starts empty (a switch between the
    // new design and the existing bars draws over the last drawing).
    if (gui::Picture* p = Current())
        p->Line(0, y + 6, p->PixelWidth(), p->PixelHeight(), p->BackColor(), gui::BoxMode::Filled);
    ReadRecords(column);
    std::int32_t link = model::WorkBuffers.Vertical[0].Get(VM::LinkedMember);
    // A link outside the column table counts as no link.
    if (link < 1 || link > 15000) link = 0;
    // Set before any drawing, because DrawColumnReinforcement uses it to recognise a pair and to
    // leave out cross-ties.
    ColumnSheet.LinkedColumn = link;
    const std::int32_t base = model::Model.ColumnCount;
    // Zero makes the first drawing fit the scale; the same variable then passes that scale to the
    // second.
    double scale = 0;
    const auto angleOf = [](std::int32_t pos) {
        return pos >= 1 && pos <= 10001 ? static_cast<double>(model::Model.NodeTable[pos].Angle) : 0.0;
    };

    switch (kind) {
    case 0:
        common::SetElementMaterial(e.MaterialNumber);
        ColumnDesignBarLayout(id, column, 1);
        DrawColumnReinforcement(column, scale, x, y, column, 0, existing);
        break;
    case 1:
        // Only numbers above ColumnCount are polygonal columns, whose outline LoadPolygon can
        // find.
        if (link > base) {
            // The polygonal jacket first, the column on top at its scale.
            const model::ColumnEntry& j = model::Model.ColumnTable[link];
            common::SetElementMaterial(j.MaterialNumber);
            const std::int32_t jid = ColumnPositionOf(link);
            // The offset must be known before the jacket is drawn, as the first drawing already
            // makes room for the inner column.
            PairOffset(id, column, jid);
            ReadRecords(link);
            LoadPolygon(link);
            // The recorded existing bars are used only for a jacket with its own material set;
            // otherwise the jacket shows its design bars.
            if (j.MaterialNumber == 0 || existing == 0) {
                std::string summary;
                LoadColumnBars(link, summary);
            } else {
                UseExisting(link);
            }
            // The inner column is drawn along its own axes, so its angle is taken off the jacket.
            TurnSection(jid, -angleOf(id));
            std::int32_t hatch = 1;
            // A jacket of this strength is shown with pattern 3 and no bars.
            if (MaterialStrengthOf(j.MaterialNumber) > 2000) {
                hatch = 3;
                NoBars();
            }
            DrawColumnReinforcement(column, scale, x, y, column, hatch, existing);
        }
        common::SetElementMaterial(e.MaterialNumber);
        // The buffers still hold the jacket's records and must be filled again before the inner
        // column's bars are laid out.
        ReadRecords(column);
        if (existing == 1) UseExisting(column);
        ColumnDesignBarLayout(id, column, 1);
        DrawColumnReinforcement(column, scale, x, y, column, 0, existing);
        break;
    case 2:
        common::SetElementMaterial(e.MaterialNumber);
        if (existing == 1) UseExisting(column);
        DrawCircularColumnSection(column, x, y, 0);
        break;
    case 3: {
        // Cleared so that no offset of an earlier pair remains when this column has no link.
        SectionPair.LinkOffsetX = SectionPair.LinkOffsetY = 0;
        std::int32_t m = 0;
        if (link >= 1) {
            m = ColumnPositionOf(link);
            PairOffset(m, link, id);
        }
        common::SetElementMaterial(e.MaterialNumber);
        ReadRecords(column);
        LoadPolygon(column);
        // Emptied first, so that a material without bars does not show those of the column drawn
        // before.
        NoBars();
        std::string summary;
        if (BarMaterial()) {
            if (existing == 0) LoadColumnBars(column, summary);
            else UseExisting(column);
        }
        // Without a link m is 0, the angle is 0 and nothing is taken off.
        TurnSection(id, -angleOf(m));
        // Run after the turn, so that the sides are found on the outline as it will be drawn.
        ColumnSectionGeometry(column);
        const double strength = MaterialStrengthOf(e.MaterialNumber);
        const std::int32_t steel = common::Materials.CurrentSteelClass;
        const std::int32_t hatch = steel == 6 ? 2 : (strength > 2000 || steel == 7) ? 3 : 0;
        DrawColumnReinforcement(column, scale, x, y, link, hatch, existing);
        if (link >= 1) {
            const model::ColumnEntry& l = model::Model.ColumnTable[link];
            common::SetElementMaterial(l.MaterialNumber);
            ReadRecords(link);
            if (existing == 1) UseExisting(link);
            if (ColumnShapeKindOf(link) == 1) {
                // A rectangular inner column gets outline and bars from the design layout and
                // needs no turning; a polygonal one repeats the steps used for the outer column.
                ColumnDesignBarLayout(m, link, 1);
            } else {
                LoadPolygon(link);
                NoBars();
                if (BarMaterial()) {
                    if (existing == 0) LoadColumnBars(link, summary);
                    else UseExisting(link);
                }
                if (MaterialTypeOf(e.MaterialNumber) == 2) NoBars();
                TurnSection(id, -angleOf(m));
                ColumnSectionGeometry(column);
            }
            DrawColumnReinforcement(column, scale, x, y, link, 1, existing);
        }
        break;
    }
    default:
        break;
    }

    // The column's own data for the caller.
    ReadRecords(column);
    common::SetElementMaterial(e.MaterialNumber);
    ColumnSheet.LinkedColumn = link;
    const VR& r = model::WorkBuffers.Rebar[0];
    // Codes above 10000 stand for a mesh: 10257 is entry 257 of the mesh library, and entries past
    // 1000 are ignored.
    const std::int32_t web = r.Get(VR::WebBarCode);
    if (kind == 3 && web > 10000 && web - 10000 <= 1000) {
        const double meshBar = model::BarLibraries.MeshLibrary[web - 10000].MeshDiameter1;
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
            ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
            const std::int32_t j = std::min<std::int32_t>(static_cast<std::int32_t>(std::lround(b.LineOfBar)), 100);
            // Bars on sides longer than 100 cm with a side number under 100 take the mesh
            // diameter. This happens after the drawing, so it changes the bar list the caller
            // reads and not the picture.
            if (j >= 1 && j <= SectionGeometry.SideCount && SectionGeometry.SectionSides[j].SideLength > 100 &&
                SectionGeometry.SectionSides[j].SideNumber < 100)
                b.Diameter = meshBar;
        }
    }
}

}  // namespace virmon
