// BuildColumnList: one display list per plain column of the column table.

#include "virmon/view3d/column_solids.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/steel_column_body.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

// Pass 1 starts as the whole column, and each position then cuts a 0.3 m gap for the band out of
// it. Positions 2 and 3 keep pass 1 below the band and put pass 2 above it, while position 1 keeps
// pass 1 above. Code that trims the head later therefore has to change Top2 for positions 2 and 3,
// and Top otherwise.
IsolatorSplit SplitAroundIsolator(double top, double bottom, double storedBottom, double foundationLevel,
                                  std::int32_t code, double storeyLevel) {
    IsolatorSplit s;
    s.Top = top;
    s.Bottom = bottom;
    if (code == 0) return s;
    // The hundreds choose the case, so code 215 gives position 2. Position is stored even when no
    // case below matches it, and Band then stays false.
    const int k = static_cast<int>(std::floor(code / 100.0));
    s.Position = k;
    if (k == 1) {
        // With more than 0.3 m between the foundation level and the foot, the band takes the
        // lowest 0.3 m of the column: top 3, bottom 0 and foundation -1 give a solid from 0.3 to 3
        // and a band from 0 to 0.3. Top2 only carries the band's lower level here, because Passes
        // stays 1.
        if (static_cast<float>(foundationLevel + 0.3) < bottom) {
            s.Top2 = bottom;
            s.Bottom = bottom + 0.3;
        } else {
            // The foot reaches the foundation, so the band sits on the stored foot and pass 2
            // fills what lies under it. Stored bottom 0 with bottom and foundation at -1.5 ends
            // pass 1 at 0.3, puts the band from 0 to 0.3 and runs pass 2 from 0 down to -1.5.
            s.Passes = 2;
            s.Bottom2 = bottom;
            s.Top2 = storedBottom;
            s.Bottom = storedBottom + 0.3;
        }
        s.Band = true;
        s.BandBottom = s.Top2;
        s.BandTop = s.Top2 + 0.3;
    } else if (k == 2) {
        s.Passes = 2;
        // A head at 3 gives pass 2 from 3 to 2.3, the band from 2.3 to 2.0 and pass 1 from 2.0
        // down.
        s.Top2 = top;
        s.Bottom2 = top - 0.7;
        s.Top = top - 1.0;
        s.Band = true;
    } else if (k == 3) {
        s.Passes = 2;
        s.Top2 = top;
        // Half of storeyLevel is measured down from the head: top 3 and storeyLevel 3 put the band
        // between 1.2 and 1.5.
        s.Bottom2 = top - storeyLevel / 2;
        s.Top = s.Bottom2 - 0.3;
        s.Band = true;
    }
    if (s.Band && k >= 2) {
        s.BandBottom = s.Bottom2 - 0.3;
        s.BandTop = s.Bottom2;
    }
    return s;
}

namespace {

// The check mark the column's sheet and checks keep for it (0 none).
std::int16_t ColumnStateFlag(std::int32_t c) {
    const std::vector<std::int16_t>& v = ColumnSheet.CheckState;
    return c >= 0 && static_cast<std::size_t>(c) < v.size() ? v[static_cast<std::size_t>(c)] : std::int16_t{0};
}

// An index outside 0 to 100 reads as level 0, which also covers the call with BuildStorey - 1 when
// BuildStorey is 0.
float StoreyLevel(int s) { return s >= 0 && s <= 100 ? ViewMembers.StoreyLevels[s] : 0.0f; }

// The section outline at the node, as plan points 1..n (m), with the outline
// closed at n + 1.
struct Outline {
    std::vector<double> x, y;  // index 1..n+1
    int n = 0;
};

// Reads the shared work polygon, whose coordinates are relative to the node and 100 times smaller
// in model units. Its count is one more than the points used, so a count of 5 gives n = 4 and
// index 5 repeats point 1. A count of 0 or 1 gives n = 0, which the caller draws as nothing.
Outline NodeOutline(double X, double Y) {
    const auto& wp = common::WorkPolygon;
    Outline o;
    const int count = std::min<int>(wp.WorkPolygonCount, 500);
    o.n = std::max(0, count - 1);
    o.x.assign(static_cast<std::size_t>(o.n) + 2, X);
    o.y.assign(static_cast<std::size_t>(o.n) + 2, Y);
    for (int i = 1; i <= o.n; ++i) {
        o.x[static_cast<std::size_t>(i)] = X + wp.WorkPolygonX[i] / 100.0;
        o.y[static_cast<std::size_t>(i)] = Y + wp.WorkPolygonY[i] / 100.0;
    }
    if (o.n > 0) {
        o.x[static_cast<std::size_t>(o.n) + 1] = o.x[1];
        o.y[static_cast<std::size_t>(o.n) + 1] = o.y[1];
    }
    return o;
}

struct ColumnWork {
    std::int32_t row = 0;
    Outline outline;
    double dx = 0, dy = 0;     // foot shift
    Rgb side, kept;            // side colour S and kept colour K
    bool zur = false;
    double h = 1.0;
    bool strip = false;        // curved rectangle: top and bottom as a strip of quads
};

// The top or bottom face at `level`, points shifted by (sx, sy).
void EndFace(const ColumnWork& w, double level, double sx, double sy) {
    const Outline& o = w.outline;
    GlCalls& gl = Gl();
    auto P = [&](int i) {
        return ModelPoint{o.x[static_cast<std::size_t>(i)] + sx, level, o.y[static_cast<std::size_t>(i)] + sy};
    };
    if (w.strip) {
        // A GL polygon must be convex, which a curved outline is not, so the face is cut into
        // quads between the two long sides. With 8 points m is 4 and the quads are 1-2-7-8,
        // 2-3-6-7 and 3-4-5-6.
        const int m = static_cast<int>(std::nearbyint(o.n / 2.0));
        gl.Begin(glc::Quads);
        for (int i = 1; i <= m - 1; ++i) MemberQuad(0, P(i), P(i + 1), P(2 * m - i), P(2 * m - i + 1));
        gl.End();
    } else {
        gl.Begin(glc::Polygon);
        for (int i = 1; i <= o.n; ++i) MemberVertex(P(i));
        gl.End();
    }
}

// Draws the sides, then the top and the bottom. Head points stay at the node and foot points take
// the shift (dx, dy), so a shifted column leans. The work record is passed by reference because
// the side colour may change on the way.
void Prism(ColumnWork& w, double T, double B) {
    const Outline& o = w.outline;
    GlCalls& gl = Gl();
    auto at = [&](int i, double level, bool foot) {
        return ModelPoint{o.x[static_cast<std::size_t>(i)] + (foot ? w.dx : 0), level,
                          o.y[static_cast<std::size_t>(i)] + (foot ? w.dy : 0)};
    };
    gl.Begin(glc::Quads);
    for (int i = 1; i <= o.n; ++i) {
        const std::size_t a = static_cast<std::size_t>(i), b = a + 1;
        const double v = FaceShade(o.x[a], o.x[b], o.y[a], o.y[b]);
        GlColour3(w.side * (w.h * (0.3 * v + 0.5)));
        MemberQuad(3, at(i, T, false), at(i, B, true), at(i + 1, B, true), at(i + 1, T, false));
    }
    gl.End();
    // Only a four-sided outline fits a single DXF face, so other outlines get no end faces through
    // these calls.
    if (o.n == 4) {
        MemberDxfFace(3, at(1, T, false), at(2, T, false), at(3, T, false), at(4, T, false));
        MemberDxfFace(3, at(1, B, true), at(2, B, true), at(3, B, true), at(4, B, true));
    }
    // The separate tint is for the sides alone. Switching back here gives both end faces the kept
    // colour, and it stays in force for a later pass of the same column.
    if (w.zur) w.side = w.kept;
    const int opts = Scene.View3DOptions;
    if ((opts & OptFloorDrawing) && (opts & OptTransparentFloor) && !(opts & OptColumnTopFace))
        GlColour3(ColourSlot(GlSlab) * w.h);
    else
        SetGlColour(w.side.r * w.h, w.side.g * w.h, w.side.b * w.h);
    EndFace(w, T, 0, 0);
    GlColour3(w.side * 0.4);
    EndFace(w, B, w.dx, w.dy);
}

// The isolator band around the outline between y1 and y2, with six plates.
void IsolatorBand(const ColumnWork& w, double X, double Y, const IsolatorSplit& s) {
    const auto& wp = common::WorkPolygon;
    const int n = w.outline.n;
    if (n < 3) return;
    const double y1 = s.Position == 1 ? s.BandTop : s.BandBottom;
    const double y2 = s.Position == 1 ? s.BandBottom : s.BandTop;
    const double ex = X + w.dx, ey = Y + w.dy;
    std::vector<double> rx(static_cast<std::size_t>(n) + 2), ry(static_cast<std::size_t>(n) + 2);
    for (int i = 1; i <= n; ++i) {
        const int ip = i == 1 ? n : i - 1, in = i == n ? 1 : i + 1;
        const double xi = wp.WorkPolygonX[i], yi = wp.WorkPolygonY[i];
        const double a1 = common::VectorAngle(xi, wp.WorkPolygonX[ip], yi, wp.WorkPolygonY[ip]);
        double a2 = common::VectorAngle(xi, wp.WorkPolygonX[in], yi, wp.WorkPolygonY[in]);
        // Adding a full turn makes the angle run forward from the previous corner to the next, so
        // the bisector stays on the same side of the outline at each corner.
        if (a2 < a1) a2 += 2 * 3.141592653589793;
        const double m = a1 + (a2 - a1) / 2;
        double sn = std::sin((a2 - a1) / 2);
        // The corner moves 3 / sin(half angle) along the bisector, which shifts both adjoining
        // edges by 3 units, or 0.03 m. A right angle gives 3 / 0.707 = 4.24. A nearly folded
        // corner would shoot out more than 30 units, so it falls back to 3.
        if (std::abs(sn) < 0.1) sn = 1;
        const double r = std::abs(3 / sn);
        rx[static_cast<std::size_t>(i)] = ex + (xi + r * std::cos(m)) / 100;
        ry[static_cast<std::size_t>(i)] = ey + (yi + r * std::sin(m)) / 100;
    }
    rx[static_cast<std::size_t>(n) + 1] = rx[1];
    ry[static_cast<std::size_t>(n) + 1] = ry[1];
    const Rgb iso = ColourSlot(GlIsolator);
    GlCalls& gl = Gl();
    gl.Begin(glc::Quads);
    for (int i = 1; i <= n; ++i) {
        const std::size_t a = static_cast<std::size_t>(i), b = a + 1;
        const double v = FaceShade(rx[a], rx[b], ry[a], ry[b]);
        GlColour3(iso * (w.h * (0.3 * v + 0.6)));
        MemberQuad(3, {rx[a], y1, ry[a]}, {rx[a], y2, ry[a]}, {rx[b], y2, ry[b]}, {rx[b], y1, ry[b]});
    }
    gl.End();
    // The plates: four-sided outlines as quadrilaterals (also in the DXF),
    // others as polygons.
    GlColour3({iso.r + 0.3, iso.g + 0.3, iso.b + 0.3});
    gl.Begin(n == 4 ? glc::Quads : glc::Polygon);
    // Six plates 0.06 apart cover the band from 0 to 0.30, both ends included. Quads can share one
    // Begin block, but each polygon needs its own, hence the restart for j > 0.
    for (int j = 0; j <= 5; ++j) {
        const double z = s.Position == 1 ? s.BandTop - 0.06 * j : s.BandBottom + 0.06 * j;
        if (n != 4 && j > 0) {
            gl.End();
            gl.Begin(glc::Polygon);
        }
        auto P = [&](int i) { return ModelPoint{ex + wp.WorkPolygonX[i] / 100.0, z, ey + wp.WorkPolygonY[i] / 100.0}; };
        if (n == 4)
            MemberQuad(3, P(1), P(2), P(3), P(4));
        else
            for (int i = 1; i <= n; ++i) MemberVertex(P(i));
    }
    gl.End();
}

void BuildOneColumn(std::int32_t& counter, std::int32_t number, std::int32_t c,
                    const MemberNumberSet& insufficient) {
    const ColumnEntry& e = Model.ColumnTable[c];
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 1000;
    // The column number holds storey and node: 3012 with divisor 1000 is storey 3, node 12.
    const int s = static_cast<int>(std::floor(static_cast<double>(e.Number) / divisor));
    const int p = e.Number - s * divisor;
    if (p < 1 || p > 10001) return;  // no node: nothing to place it at
    const ColumnDerived& derived = PreparedMembers.Columns[c];
    // In a limited view either the build storey alone is shown, or everything up to it together
    // with columns whose bottom storey is 0 or less.
    if (View3D.StoreyLimitedView == 1 && !(Model.CurrentStorey == -1 && derived.BottomStorey == 0)) {
        if (Scene.OnlySelectedStorey == 1) {
            if (s != Scene.BuildStorey) return;
        } else if (s > Scene.BuildStorey && derived.BottomStorey > 0) {
            return;
        }
    }
    const bool steel = e.ProfileNumber > 0;
    const NodeEntry& node = Model.NodeTable[p];
    const common::AxisPoint at = common::AxisCrossing(node.XAxisId, node.YAxisId);
    const double X = at.x;
    const double Y = at.y;

    ColumnWork w;
    w.row = c;
    if (derived.LowestOfNode == -1) {
        w.dx = node.V9 / 1000.0;
        w.dy = node.V10 / 1000.0;
    }
    // Levels: the head and the foot as the preparation of the model and of
    // the 3D view left them.
    const double lift = (Scene.View3DOptions & OptColumnTopFace) && !steel ? 0.02 : 0.0;
    const double topLevel = ViewColumnTop(c);
    double storedBottom = ViewColumnBase(c);
    if (static_cast<std::size_t>(c) < NodeFoundations.ColumnBaseLevel.size())
        storedBottom = NodeFoundations.ColumnBaseLevel[static_cast<std::size_t>(c)];
    double T = topLevel + lift, B = storedBottom;
    const double F = NodeFoundations.NodeFoundationLevel[p];
    const int below = ViewColumnBelow(c);
    // The foot is extended to the foundation only where no column stands below. The gap must be
    // under 2 m unless the column is in storey 1: a foot at 0 goes down to -1.5, but to -3 only in
    // storey 1.
    if (F < 100 && below <= 0 && (static_cast<float>(B - F) < 2 || s == 1)) B = F;
    // This clip follows the foundation step so that a single-storey view cuts off the extension
    // too.
    if (View3D.StoreyLimitedView == 1 && Scene.OnlySelectedStorey == 1 && Model.CurrentStorey > 0) {
        const double floor = StoreyLevel(Scene.BuildStorey - 1);
        if (B < floor) B = floor;
    }
    if (steel) {
        // Steel drops the foundation extension and the storey clip made above, so this has to come
        // after both.
        B = storedBottom;
        T = topLevel;
    }
    IsolatorSplit split = SplitAroundIsolator(T, B, storedBottom, F, e.V20, StoreyLevel(s));
    T = split.Top;
    B = split.Bottom;
    const bool link = ViewColumnJoint(c) == 1;
    // Applied after the split, so the 1 cm overlap at each end belongs to pass 1.
    if (node.Kind == 2 && link) {
        T += 0.01;
        B -= 0.01;
    }

    // Colours.
    w.side = ColourSlot(GlColumn) * (link ? 0.7 : 1.0);
    const int mat = e.MaterialNumber;
    if (mat > 0 && mat <= 10 && static_cast<int>(Model.MaterialTable[mat].SteelClass) == 6) w.side = ColourSlot(GlBrickColumn);
    if (e.PerformanceCode > 100) {
        w.zur = true;
        w.kept = w.side;
        w.side = {0.4, 0.6, 0.7};
    } else {
        w.kept = w.side;
    }
    const bool failing = View3D.InsufficientMode && insufficient.count(e.Number) > 0;
    // The kept colour was taken before this, so a column with the separate tint loses the failing
    // colour on its end faces, while others show it there too.
    if (failing) w.side = {1.0, 0.5, 0.4};
    w.h = Scene.HighlightBuild > 0 && number > 0 ? 1.5 : 1.0;

    const std::int32_t L = TakeMemberList(counter, number, MemberListIds.Column, c);
    // The extent is half the mean plan size plus half the height, centred at mid-height: sizes 40
    // and 60 with a height of 3 give 0.5 + 1.5 = 2.
    RecordList(L, PickKind::Column, c,
               static_cast<float>(std::abs(static_cast<std::int16_t>(e.SizeX + e.SizeY)) / 200.0 + std::abs(T - B) / 2),
               static_cast<float>(X), static_cast<float>(Y), static_cast<float>((T + B) / 2));
    if (failing && number == 0) ListAt(L).Insufficient = true;

    OpenMemberList(L);
    bool blended = false;
    if (steel) {
        SteelColumnInput steelIn;
        steelIn.Column = c;
        steelIn.Node = p;
        steelIn.X = X, steelIn.Y = Y;
        steelIn.Top = T, steelIn.Bottom = B;
        steelIn.ShiftX = w.dx, steelIn.ShiftY = w.dy;
        steelIn.Highlight = w.h;
        steelIn.Picked = w.h > 1;
        steelIn.Marked = failing;
        steelIn.ListArgument = counter;
        DrawSteelColumnBody(steelIn);
        // The steel body already has its own copy of the foot level, so this raises the encasement
        // alone.
        if (derived.LowestOfNode == -1 && below == 0) B += 0.05;
        // A position with a concrete section shows it as a see-through
        // encasement around the steel.
        if (node.Kind <= 0) {
            CloseMemberList();
            return;
        }
        // The encasement stops at the trimmed top of the column: the top of
        // the one pass, or of the second pass above an isolator below the
        // head (positions 2 and 3), where the first pass and the band keep
        // their place; an isolator at the foot stands on the trimmed top.
        if (split.Position == 2 || split.Position == 3) {
            split.Top2 = split.Top2 - e.V24 + 0.01;
        } else {
            T = T - e.V24 + 0.01;
            split.Top2 = T;
            if (split.Position == 1) {
                split.BandBottom = T;
                split.BandTop = T + 0.3;
            }
        }
        GlCalls& gl = Gl();
        // Blending reads what is already drawn, so the steel body has to come before its
        // encasement.
        gl.BlendFunc(glc::SrcAlpha, 0x0300);  // source colour
        gl.Enable(glc::Blend);
        blended = true;
        // A column whose checks left a mark is tinted apart. A wrapped
        // column's end faces keep the column colour.
        w.side = ColumnStateFlag(c) != 0 ? Rgb{0.8, 0.4, 0.5} : Rgb{0.8, 0.6, 0.4};
    }
    // A position without a section of its own gets the rectangle of the
    // column's sizes from the outline builder, never a stale outline.
    BuildColumnOutline(p, c, 0.5, 37);
    // The outline is copied right after it is built, but the band reads the shared polygon again,
    // so nothing between here and IsolatorBand may refill it.
    w.outline = NodeOutline(X, Y);
    w.strip = node.Kind == 1 && node.V11 != 0;
    if (w.outline.n >= 2) {
        Prism(w, T, B);
        if (split.Passes == 2) Prism(w, split.Top2, split.Bottom2);
        if (split.Band) IsolatorBand(w, X, Y, split);
    }
    // Blending is switched off inside the list, or it would carry over to whatever is drawn next.
    if (blended) Gl().Disable(glc::Blend);
    CloseMemberList();
}

}  // namespace

// A positive number rebuilds that one table row, and 0 or less builds them all. Rows end at 15001,
// and the full build also stops at the first row whose Number is 0, so rows after a gap are not
// drawn.
void BuildColumnList(std::int32_t& counter, std::int32_t number) {
    const MemberNumbers insufficient = View3D.InsufficientMode ? InsufficientMemberNumbers({3}) : NoMemberNumbers();
    if (number > 0) {
        if (number <= 15001) BuildOneColumn(counter, number, number, *insufficient);
        return;
    }
    for (std::int32_t c = 1; c <= Model.ColumnCount && c <= 15001; ++c) {
        if (Model.ColumnTable[c].Number == 0) break;
        BuildOneColumn(counter, 0, c, *insufficient);
    }
}

}  // namespace virmon
