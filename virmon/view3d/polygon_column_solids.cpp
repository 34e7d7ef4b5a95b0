// BuildPolygonColumnList: one display list per polygon column, a prism over
// its element outline turned by the node angle, split around an isolator
// band like the plain columns.

#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "virmon/view3d/column_solids.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

// Storeys outside the table's 0 to 100 read as level 0.
float StoreyLevel(int s) { return s >= 0 && s <= 100 ? ViewMembers.StoreyLevels[s] : 0.0f; }

// Coordinates are 1-based, so index 0 stays unused and point n+1 repeats point 1, which lets edge
// k run from k to k+1 without wrapping. The outline is in centimetres and the centre and shifts in
// metres, hence the divisions by 100 where points are built.
struct Section {
    std::vector<double> x, y;  // section points 1..n+1 (cm), closed
    int n = 0;
    double cx = 0, cy = 0;     // section centre in plan (m)
    double dx = 0, dy = 0;     // foot shift (m)
};

// Only the bottom ring takes the foot shift, so a column with a non-zero shift is drawn leaning,
// not moved. The factor h scales the brightness of the sides and is handed on to the caps.
void PrismSegment(const Section& s, double T, double B, const Rgb& side, const Rgb& cap, double h) {
    GlCalls& gl = Gl();
    auto Q = [&](int k, double level, bool foot) {
        const std::size_t i = static_cast<std::size_t>(k);
        return ModelPoint{s.cx + s.x[i] / 100 + (foot ? s.dx : 0), level, s.cy + s.y[i] / 100 + (foot ? s.dy : 0)};
    };
    gl.Begin(glc::Quads);
    for (int k = 1; k <= s.n; ++k) {
        const ModelPoint a = Q(k, T, false), b = Q(k, B, true), c = Q(k + 1, B, true), d = Q(k + 1, T, false);
        // Three corners are enough to fix the plane of the face, and because b and c carry the
        // foot shift, a leaning side is lit by its real slope.
        const double v = common::FaceLightFactor(a.X, a.Level, a.Y, b.X, b.Level, b.Y, c.X, c.Level, c.Y);
        GlColour3(side * ((0.5 + 0.3 * v) * h));
        MemberQuad(3, a, b, c, d);
    }
    gl.End();
    if (s.n >= 4) DrawPolygonCaps(h, cap.r, cap.g, cap.b, s.cx, s.cy, T, B, s.dx, s.dy);
}

// Draws the isolator as a collar 3 cm wider than the section. Each corner moves along the bisector
// of its two edges by 3 / sin(half angle), which keeps every edge 3 cm out. At the lower left
// corner of a counterclockwise square the edges point at 90 and 0 degrees; 0 becomes 360, the
// bisector is 225, and 3 / sin(135) = 4.24 cm moves the corner by (-3, -3).
void Band(const Section& s, const IsolatorSplit& split, double h) {
    const int n = s.n;
    if (n < 3) return;
    std::vector<double> bx(static_cast<std::size_t>(n) + 2), by(static_cast<std::size_t>(n) + 2);
    double r = 0;
    for (int k = 1; k <= n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k), ip = static_cast<std::size_t>(k == 1 ? n : k - 1),
                          in = static_cast<std::size_t>(k == n ? 1 : k + 1);
        const double a1 = common::VectorAngle(s.x[i], s.x[ip], s.y[i], s.y[ip]);
        double a2 = common::VectorAngle(s.x[i], s.x[in], s.y[i], s.y[in]);
        if (a2 < a1) a2 += 2 * 3.141592653589793;
        const double m = a1 + (a2 - a1) / 2, sn = std::sin((a2 - a1) / 2);
        // When both edges point the same way the sine is zero; the corner then reuses the distance
        // of the one before it, or 0 at the first corner, instead of dividing by zero.
        if (sn != 0) r = std::abs(3 / sn);
        bx[i] = s.x[i] + r * std::cos(m);
        by[i] = s.y[i] + r * std::sin(m);
    }
    bx[static_cast<std::size_t>(n) + 1] = bx[1];
    by[static_cast<std::size_t>(n) + 1] = by[1];
    // The collar sits at the shifted foot of the column, so it uses the centre plus the foot
    // shift.
    const double ex = s.cx + s.dx, ey = s.cy + s.dy;
    const double y1 = split.Position == 1 ? split.BandTop : split.BandBottom;
    const double y2 = split.Position == 1 ? split.BandBottom : split.BandTop;
    auto R = [&](int k, double level) {
        return ModelPoint{ex + bx[static_cast<std::size_t>(k)] / 100, level, ey + by[static_cast<std::size_t>(k)] / 100};
    };
    // R gives points of the widened ring and S points of the section itself; the flat plates below
    // fill the gap between the two.
    auto S = [&](int k, double level) {
        return ModelPoint{ex + s.x[static_cast<std::size_t>(k)] / 100, level, ey + s.y[static_cast<std::size_t>(k)] / 100};
    };
    const Rgb iso = ColourSlot(GlIsolator);
    GlCalls& gl = Gl();
    gl.Begin(glc::Quads);
    for (int k = 1; k <= n; ++k) {
        // Only the plan coordinates enter the shading, so the level passed here does not matter.
        const ModelPoint a = R(k, 0), b = R(k + 1, 0);
        GlColour3(iso * ((0.6 + 0.3 * FaceShade(a.X, b.X, a.Y, b.Y)) * h));
        MemberQuad(0, R(k, y1), R(k, y2), R(k + 1, y2), R(k + 1, y1));
    }
    gl.End();
    gl.Begin(glc::Quads);
    GlColour3({iso.r + 0.3, iso.g + 0.3, iso.b + 0.3});
    // Six flat rings 6 cm apart cover 0.30 m, counted down from the band top for position 1 and up
    // from the band bottom otherwise.
    for (int j = 0; j <= 5; ++j) {
        const double z = split.Position == 1 ? split.BandTop - 0.06 * j : split.BandBottom + 0.06 * j;
        for (int k = 1; k <= n; ++k) MemberQuad(0, S(k, z), S(k + 1, z), R(k + 1, z), R(k, z));
    }
    gl.End();
}

// Handles one table row. A number of 0 means a full build, anything above it a rebuild of that
// row's list. The early returns come before a list is taken, so a row that is filtered out or has
// no usable node leaves the list tables alone.
void BuildOnePolygonColumn(std::int32_t& counter, std::int32_t number, std::int32_t i,
                           const MemberNumberSet& insufficient) {
    const PolygonColumnEntry& e = Model.PolygonColumnTable[i];
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 1000;
    // A member number is storey times divisor plus node: with a divisor of 1000, 3012 is node 12
    // of storey 3.
    const int s = static_cast<int>(std::floor(static_cast<double>(e.Number) / divisor));
    const int p = e.Number - s * divisor;
    if (p < 1 || p > 10001) return;
    const std::int32_t cc = Model.ColumnCount + i;  // its copy in the column table
    const ColumnDerived& derived = PreparedMembers.Columns[cc <= 15001 ? cc : 15001];
    const int below = ViewPolygonBelow(i);
    // With the current storey at -1, a column that has no column below it is drawn whatever the
    // storey filter says.
    if (!(Model.CurrentStorey == -1 && below <= 0) && !StoreyInView(s)) return;

    const NodeEntry& node = Model.NodeTable[p];
    const double X = common::AxisCrossX(node.XAxisId, node.YAxisId);
    const double Y = common::AxisCrossY(node.XAxisId, node.YAxisId);

    // Levels.
    const double lift = (Scene.View3DOptions & OptColumnTopFace) ? 0.02 : 0.0;
    const double T0 = ViewPolygonTop(i) + lift;
    // The base as the foundation pass left it for this polygon column.
    double B0 = ViewPolygonBase(i);
    // The foundation pass keeps polygon columns in the same vector as the plain ones, starting
    // after PolygonSlot; a row beyond its end keeps the base from the view tables.
    const std::size_t base = static_cast<std::size_t>(NodeFoundations.PolygonSlot) + static_cast<std::size_t>(i);
    if (base < NodeFoundations.ColumnBaseLevel.size())
        B0 = NodeFoundations.ColumnBaseLevel[base];
    double B = B0;
    const double F = NodeFoundations.NodeFoundationLevel[p];
    // A column with none below is run down to its foundation when the gap is under 2 m or it
    // stands on storey 1. A base of 0 over a foundation at -1.5 is drawn from -1.5. Foundation
    // levels of 100 or more are left out.
    if (F < 100 && below <= 0 && (B - F < 2 || s == 1)) B = F;
    if (View3D.StoreyLimitedView == 1 && Scene.OnlySelectedStorey == 1 && Model.CurrentStorey > 0) {
        const float floor = StoreyLevel(Scene.BuildStorey - 1);
        // With just the selected storey in view, nothing is drawn below the floor it stands on.
        if (static_cast<float>(B) < floor) B = floor;
    }
    const IsolatorSplit split = SplitAroundIsolator(T0, B, B0, F, e.V9 > 0 ? e.V9 : 0, StoreyLevel(s));

    // Section.
    common::LoadElementPolygon(e.OutlineTag);
    // The work polygon is shared, so it must be loaded, turned and copied into the section in that
    // order. The angle is stored in degrees and divided down to radians.
    common::RotatePolygon(node.Angle / 57.29577951308232);
    const auto& wp = common::WorkPolygon;
    Section sec;
    sec.n = wp.WorkPolygonCount - 1;
    if (sec.n == 0) return;  // an element without points
    sec.n = std::max(sec.n, 0);
    // Two extra places hold the unused index 0 and the closing point n+1.
    sec.x.assign(static_cast<std::size_t>(sec.n) + 2, 0);
    sec.y.assign(static_cast<std::size_t>(sec.n) + 2, 0);
    for (int k = 1; k <= sec.n + 1; ++k) {
        sec.x[static_cast<std::size_t>(k)] = wp.WorkPolygonX[k];
        sec.y[static_cast<std::size_t>(k)] = wp.WorkPolygonY[k];
    }
    sec.cx = X + node.OffsetX / 1000.0;
    sec.cy = Y + node.OffsetY / 1000.0;
    // Only the lowest column of a node takes the foot shift, stored in millimetres.
    if (derived.LowestOfNode == -1) {
        sec.dx = node.V9 / 1000.0;
        sec.dy = node.V10 / 1000.0;
    }

    const std::int32_t L = TakeMemberList(counter, number, MemberListIds.PolygonColumn, i);
    // The list is also entered under the row of the column-table copy, so a lookup by column row
    // finds it too. A rebuild keeps the list it has and skips this.
    if (number == 0) {
        if (static_cast<std::size_t>(cc) >= MemberListIds.Column.size())
            MemberListIds.Column.resize(static_cast<std::size_t>(cc) + 1, 0);
        MemberListIds.Column[static_cast<std::size_t>(cc)] = L;
    }
    RecordList(L, PickKind::PolygonColumn, i, static_cast<float>(std::abs(split.Top - split.Bottom) / 2 + 2),
               static_cast<float>(X), static_cast<float>(Y), static_cast<float>((split.Top + split.Bottom) / 2));

    // Colours.
    Rgb side, cap;
    const bool failing = View3D.InsufficientMode && insufficient.count(e.Number) > 0;
    if (failing) {
        side = cap = {0.85f, 0.4f, 0.6f};
        if (number == 0) ListAt(L).Insufficient = true;
    } else {
        // The material test comes after the joint darkening and replaces it, so a column of such a
        // material is light grey whatever its joint code.
        side = ColourSlot(GlColumn) * (ViewColumnJoint(cc) == 1 ? 0.7 : 1.0);
        const int mat = e.V3;
        if (mat >= 0 && mat <= 10 && Model.MaterialTable[mat].V5 == 2) side = {0.8, 0.8, 0.8};
        // Taken before the performance colour is applied, so the caps keep the plain colour while
        // the sides change.
        cap = {static_cast<float>(side.r), static_cast<float>(side.g), static_cast<float>(side.b)};
        if (e.PerformanceCode > 100) side = {0.4, 0.6, 0.7};
    }
    const double h = Scene.HighlightBuild > 0 && number > 0 ? 1.5 : 1.0;

    OpenMemberList(L);
    if (sec.n >= 1) {
        PrismSegment(sec, split.Top, split.Bottom, side, cap, h);
        if (split.Passes == 2) PrismSegment(sec, split.Top2, split.Bottom2, side, cap, h);
        if (split.Band) Band(sec, split, h);
    }
    CloseMemberList();
}

}  // namespace

// The set of failing numbers is fetched once and shared by all rows. A full build stops at the
// first row with number 0, so used rows must be contiguous.
void BuildPolygonColumnList(std::int32_t& counter, std::int32_t number) {
    const MemberNumbers insufficient = View3D.InsufficientMode ? InsufficientMemberNumbers({3}) : NoMemberNumbers();
    if (number > 0) {
        if (number <= 4001) BuildOnePolygonColumn(counter, number, number, *insufficient);
        return;
    }
    for (std::int32_t i = 1; i <= 4001; ++i) {
        if (Model.PolygonColumnTable[i].Number == 0) break;
        BuildOnePolygonColumn(counter, 0, i, *insufficient);
    }
}

}  // namespace virmon
