// The steel trusses and covers of the storey plan: truss chords as bands of
// their profile seen from above with the profile's lines along them, roof
// covers with their bracing, openings, sag rods and purlin rows, wall
// claddings as the one girt band a vertical plane shows from above.
//
// The passes read the steel tables and draw; each truss or cover drawn
// leaves its plan box in PlanMembers, never in the model. A cover's default
// spacing, rows and unit axes are worked out on a copy for every drawing.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/steel_lines.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/vectors.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/plan/steel_fields.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {

using namespace steelfields;
using common::Vec3;

namespace {

constexpr std::int32_t Code(gui::Color c) { return static_cast<std::int32_t>(c); }

constexpr gui::Color TrussFill = gui::RGB(154, 192, 173);
constexpr gui::Color TrussHighlightFill = gui::RGB(244, 244, 147);
constexpr gui::Color TrussLine = gui::RGB(122, 153, 138);
constexpr gui::Color TrussOuterLine = gui::RGB(196, 245, 220);
constexpr gui::Color BracingFill = gui::RGB(198, 247, 148);
constexpr gui::Color BracingOutlineSmall = gui::RGB(111, 206, 15);
constexpr gui::Color OpeningFill = gui::RGB(235, 165, 94);
constexpr gui::Color OpeningOutline = gui::RGB(102, 102, 102);
constexpr gui::Color PurlinHighlightFill = gui::RGB(164, 244, 147);
constexpr std::int32_t PurlinFillCode = 24;
constexpr gui::Color HiddenPurlinLine = gui::RGB(176, 176, 160);

// The perpendicular of a band, as the plan has always turned it.
constexpr double QuarterTurn = 1.57;

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }

struct PixelEnds {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

PixelEnds Pixels(const Vec3& a, const Vec3& b) {
    return {ToPixelX(a.x), ToPixelY(a.y), ToPixelX(b.x), ToPixelY(b.y)};
}

// The four band corners of a line shifted across by `near` and `far`
// pixels along the angle `across`, rounded into the screen points.
void BandPoints(const PixelEnds& e, double across, double near, double far) {
    const double cx = std::cos(across), sy = std::sin(across);
    auto& pts = Sheets.ScreenPoints;
    pts[0] = {Nearest(e.x1 + cx * near), Nearest(e.y1 + sy * near)};
    pts[1] = {Nearest(e.x2 + cx * near), Nearest(e.y2 + sy * near)};
    pts[2] = {Nearest(e.x2 + cx * far), Nearest(e.y2 + sy * far)};
    pts[3] = {Nearest(e.x1 + cx * far), Nearest(e.y1 + sy * far)};
    pts[4] = pts[0];
}

// The profile's lines across the member in SteelPlanLines' result: the
// smallest and largest offsets (mm) and the first line at each. False when
// the profile gives no line (no profile found, or a profile of no kind): a
// band from the start values would then be 20 m wide.
struct LineSpan {
    std::int32_t min = 10000, max = -10000;
    std::int32_t minLine = 0, maxLine = 0;
    bool hidden = false;
};

bool ProfileSpan(LineSpan& s) {
    const common::PlanLineState& l = common::PlanLines;
    const std::int32_t n = std::clamp<std::int32_t>(l.PlanLineCount, 0, 20);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t o = l.PlanLinePos[k];
        if (o < s.min) {
            s.min = o;
            s.minLine = k;
        }
        if (o > s.max) {
            s.max = o;
            s.maxLine = k;
        }
        if (l.PlanLineFlag[k] == 1) s.hidden = true;
    }
    return n > 0;
}

const common::SteelProfileRecord& ProfileRow(std::int32_t index) {
    // A number outside the profile table takes the empty row 0.
    if (index < 0 || index > 5000) index = 0;
    return common::SteelProfiles.SteelProfileTable[index];
}

void DrawTrussChord(std::int32_t t, std::int32_t m, const Vec3& base, const Vec3& dir, bool highlight,
                    PixelEnds& drawn, bool& any) {
    const double s = PlanScale();
    const Vec3 p1 = common::Vec3AddScaled(base, dir, TrussMemberStart(t, m) + TrussMemberStartCut(t, m) / 1000.0);
    const Vec3 p2 = common::Vec3AddScaled(base, dir, TrussMemberEnd(t, m) - TrussMemberEndCut(t, m) / 1000.0);
    const PixelEnds e = Pixels(p1, p2);
    std::string name = TrussMemberProfile(t, m);
    std::int32_t index = 0, source = 0;
    common::FindSteelProfile(name, index, source);
    const double a = common::VectorAngle(e.x1, e.x2, e.y1, e.y2);
    common::SteelPlanLines(source, TrussMemberAngle(t, m) - 180.0);
    LineSpan span;
    if (!ProfileSpan(span)) return;
    gui::Picture* p = PlanPicture();
    BandPoints(e, a + QuarterTurn, s * span.min / 1000.0, s * span.max / 1000.0);
    FillPlanPolygon(4, Code(TrussLine), Code(highlight ? TrussHighlightFill : TrussFill));
    const bool builtUp = source == 2;
    if (builtUp) {
        // The gap between the parts of a built-up section, along its axis.
        p->SetDrawWidth(std::max(1, Nearest(s * 0.008)));
        DrawPlanLine(e.x1, e.y1, e.x2, e.y2, p->BackColor());
        p->SetDrawWidth(1);
    }
    const common::PlanLineState& l = common::PlanLines;
    const double cx = std::cos(a + QuarterTurn), sy = std::sin(a + QuarterTurn);
    for (std::int32_t j = 1; j <= std::min<std::int32_t>(l.PlanLineCount, 20); ++j) {
        const double o = s * l.PlanLinePos[j] / 1000.0;
        const bool dotted = (builtUp && (j == 2 || j == 5)) || l.PlanLineFlag[j] == 1;
        p->SetDrawStyle(dotted ? 2 : 0);
        const bool outer = j == span.minLine || j == span.maxLine;
        DrawPlanLine(e.x1 + cx * o, e.y1 + sy * o, e.x2 + cx * o, e.y2 + sy * o, outer ? TrussOuterLine : TrussLine);
    }
    if (builtUp) DrawPlanLine(e.x1, e.y1, e.x2, e.y2, p->BackColor());
    drawn = e;
    any = true;
}

// ---- Covers ----

// The working copy of a cover: what the drawing reads, with its defaults
// and axes filled in.
struct CoverWork {
    std::int16_t kind = 0, sagLines = 0, rows = 0;
    Vec3 corner[5];
    Vec3 n, e1, e2;
    std::vector<double> position;  // rows 1..N, element 0 unused
    std::int32_t drawnRows = 0;
};

std::int32_t Row(double r) { return static_cast<std::int32_t>(r); }

double Position(const CoverWork& w, std::int32_t r) {
    return r >= 1 && r < static_cast<std::int32_t>(w.position.size()) ? w.position[static_cast<std::size_t>(r)] : 0;
}

// Fills the row positions: stored ones kept, zeros evenly spaced over the
// row length from the start inset. A stored count of 0 takes the count from
// the spacing for this filling only: the rows drawn are those of the stored
// count (none for 0), the filled positions serve the bracing bays.
void FillRows(std::int32_t c, CoverWork& w, double rowLength) {
    const double spacing = CoverSpacing(c) == 0 ? 2.0 : CoverSpacing(c);
    const std::int32_t stored = std::clamp<std::int32_t>(CoverRowCount(c), 0, CoverRowLimit);
    double wanted = stored;
    if (stored == 0) wanted = rt::RoundEven(rowLength / spacing) + 1;
    // Within the row table also for a damaged spacing (negative, tiny, not a number).
    const std::int32_t n = wanted >= 2 && wanted <= CoverRowLimit ? static_cast<std::int32_t>(wanted)
                           : wanted > CoverRowLimit              ? CoverRowLimit
                                                                 : 2;
    w.position.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int32_t r = 1; r <= n; ++r) w.position[static_cast<std::size_t>(r)] = CoverRowPosition(c, r);
    if (w.position[1] == 0) w.position[1] = CoverStartInset(c);
    for (std::int32_t r = 2; r <= n; ++r)
        if (w.position[static_cast<std::size_t>(r)] == 0)
            w.position[static_cast<std::size_t>(r)] = w.position[static_cast<std::size_t>(r) - 1] + rowLength / (n - 1);
    w.drawnRows = stored;
}

void DrawBracing(std::int32_t c, const CoverWork& w) {
    const double s = PlanScale();
    double h0 = ProfileRow(CoverPurlinProfile(c)).ProfileWidth / 2000.0;
    if (CoverBracingSide(c) != 0) h0 = -h0;
    const std::int32_t outline = s >= 30 ? 0 : Code(BracingOutlineSmall);
    const std::int32_t bays = CoverBayCount(c);
    for (std::int32_t p = 1; p <= bays; ++p) {
        const model::SteelShellRowC& bay = CoverBay(c, p);
        // A bay's band runs from the row where the bay before it ends (row 1
        // for the first) to its own end row.
        const double j1 = p == 1 ? 1 : rt::RoundEven(CoverBay(c, p - 1).V2);
        const double j2 = rt::RoundEven(bay.V2);
        if (!(j1 >= 1 && j1 <= CoverRowLimit && j2 >= 1 && j2 <= CoverRowLimit)) continue;
        const double half = ProfileRow(bay.V1).ProfileWidth / 2000.0;
        struct Diagonal {
            Vec3 a, b;
            double startClear, endClear;
        };
        const Diagonal diagonals[2] = {
            {common::Vec3AddScaled(w.corner[1], w.e2, h0 + Position(w, Row(j1))),
             common::Vec3AddScaled(w.corner[2], w.e2, h0 + Position(w, Row(j2))), bay.V5, bay.V8},
            {common::Vec3AddScaled(w.corner[2], w.e2, h0 + Position(w, Row(j1))),
             common::Vec3AddScaled(w.corner[1], w.e2, h0 + Position(w, Row(j2))), bay.V9, bay.V10},
        };
        for (const Diagonal& d : diagonals) {
            const Vec3 u = common::Vec3UnitDirection(d.a, d.b);
            const Vec3 a = common::Vec3AddScaled(d.a, u, -(d.startClear + 0.1));
            const Vec3 b = common::Vec3AddScaled(d.b, u, d.endClear + 0.1);
            const PixelEnds e = Pixels(a, b);
            const double angle = common::VectorAngle(e.x1, e.x2, e.y1, e.y2);
            BandPoints(e, angle + QuarterTurn, s * half, 0);
            // The far side along a + 4.712, the other way across.
            const double fx = std::cos(angle + 4.712), fy = std::sin(angle + 4.712);
            auto& pts = Sheets.ScreenPoints;
            pts[2] = {Nearest(e.x2 + fx * s * half), Nearest(e.y2 + fy * s * half)};
            pts[3] = {Nearest(e.x1 + fx * s * half), Nearest(e.y1 + fy * s * half)};
            FillPlanPolygon(4, outline, Code(BracingFill));
        }
    }
    const std::int32_t openings = CoverOpeningCount(c);
    for (std::int32_t q = 1; q <= openings; ++q) {
        const model::PointRow& o = CoverOpening(c, q);
        const std::int32_t count = std::clamp<std::int32_t>(o.PointCount, 0, 10);
        if (count < 3) continue;  // no area to show
        auto& pts = Sheets.ScreenPoints;
        for (std::int32_t k = 1; k <= count; ++k) {
            Vec3 pt = common::Vec3AddScaled(w.corner[1], w.e1, o.Points[k].A);
            pt = common::Vec3AddScaled(pt, w.e2, o.Points[k].B);
            pts[static_cast<std::size_t>(k - 1)] = {Nearest(ToPixelX(pt.x)), Nearest(ToPixelY(pt.y))};
        }
        pts[static_cast<std::size_t>(count)] = pts[0];
        FillPlanPolygon(count, Code(OpeningOutline), Code(OpeningFill));
    }
}

bool CoverOnPlan(std::int32_t c, std::int32_t storey) {
    if (CoverStorey(c) == storey) return true;
    if (CoverKind(c) <= 0 || storey < 1) return false;
    return CoverCorner(c, 1).z > planfields::StoreyLevel(storey - 1) &&
           CoverCorner(c, 3).z < static_cast<float>(planfields::StoreyLevel(storey) + 1.5);
}

void DrawCover(std::int32_t c) {
    gui::Picture* p = PlanPicture();
    const double s = PlanScale();
    PlanSteelValues& box = CoverValues(c);
    float minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    CoverWork w;
    for (int k = 1; k <= 4; ++k) {
        w.corner[k] = CoverCorner(c, k);
        minX = std::min(minX, w.corner[k].x);
        maxX = std::max(maxX, w.corner[k].x);
        minY = std::min(minY, w.corner[k].y);
        maxY = std::max(maxY, w.corner[k].y);
    }
    box = {box.Highlight, 1, minX - 0.5f, maxX + 0.5f, minY - 0.5f, maxY + 0.5f};

    w.kind = CoverKind(c);
    w.sagLines = CoverSagLines(c);
    w.e1 = common::Vec3Sub(w.corner[2], w.corner[1]);
    common::Vec3Normalize(w.e1);
    w.e2 = common::Vec3Sub(w.corner[3], w.corner[1]);
    common::Vec3Normalize(w.e2);
    w.n = common::Vec3UnitCross(w.e2, w.e1);
    const bool roof = w.kind == 0;

    const double rowLength = std::fabs(common::Vec3Distance(w.corner[1], w.corner[3]) - CoverStartInset(c) -
                                       CoverEndInset(c));
    FillRows(c, w, rowLength);

    if (roof) DrawBracing(c, w);

    // Purlin lines: the purlin stands on the cover's upper side (a roof) or
    // on the side its plane offset points to (a wall).
    double side = 1;
    if (roof) {
        if (w.n.z < 0) w.n = common::Vec3Negate(w.n);
    } else {
        const float po = CoverPlaneOffset(c);
        side = po > 0 ? 1 : po < 0 ? -1 : 0;
    }
    const common::SteelProfileRecord& purlin = ProfileRow(CoverPurlinProfile(c));
    const double f = CoverPlaneOffset(c) + purlin.ProfileDepth * side / 2000.0;
    const Vec3 start = common::Vec3AddScaled(common::Vec3AddScaled(w.corner[1], w.n, f), w.e1, CoverEndOffset1(c) + 0.01);
    const Vec3 end = common::Vec3AddScaled(common::Vec3AddScaled(w.corner[2], w.n, f), w.e1, -(CoverEndOffset2(c) + 0.01));
    const double sagSpan = common::Vec3Distance(w.corner[1], w.corner[2]) / (w.sagLines + 1.0);
    const double gap = w.sagLines == 1 ? 0 : 0.03;

    double psi = 90;
    if (roof) {
        const double dy = w.corner[1].y - w.corner[3].y, dx = w.corner[1].x - w.corner[3].x;
        psi = std::fabs(dy) >= std::fabs(dx) ? (dy > 0 ? 0 : 180) : (dx > 0 ? 0 : 180);
    }
    std::int32_t index = CoverPurlinProfile(c);
    if (index < 0 || index > 5000) index = 0;
    common::SteelProfileOutline(index, 0);
    const std::int32_t source = common::SteelProfiles.CurrentProfile.ProfileKind == 6 ? 2 : 1;
    common::SteelPlanLines(source, psi);
    LineSpan span;
    const bool hasLines = ProfileSpan(span);

    const std::int32_t rows = roof ? w.drawnRows : 1;
    if (roof && w.sagLines >= 1) {
        Vec3 w1, w2;
        const std::int32_t rod = Code(gui::QBColor(7));
        for (std::int32_t r = 1; r <= rows; ++r) {
            const Vec3 a = common::Vec3AddScaled(start, w.e2, Position(w, r));
            const Vec3 b = common::Vec3AddScaled(end, w.e2, Position(w, r));
            if (r == 1) {
                w1 = common::Vec3AddScaled(a, w.e1, 0.1);
                w2 = common::Vec3AddScaled(b, w.e1, -0.1);
                continue;
            }
            const Vec3 n1 = common::Vec3AddScaled(a, w.e1, sagSpan - gap);
            const Vec3 n2 = common::Vec3AddScaled(b, w.e1, -(sagSpan - gap));
            const PixelEnds e1 = Pixels(w1, n1);
            DrawPlanHaloLine(e1.x1, e1.y1, e1.x2, e1.y2, rod);
            if (w.sagLines > 1 || r == 2) {
                const PixelEnds e2 = Pixels(w2, n2);
                DrawPlanHaloLine(e2.x1, e2.y1, e2.x2, e2.y2, rod);
            }
            w1 = n1;
            w2 = n2;
        }
    }

    // A purlin whose profile gives no lines has no band to draw.
    if (!hasLines) return;
    const double a = common::VectorAngle(w.corner[1].x, w.corner[2].x, w.corner[1].y, w.corner[2].y);
    const std::int32_t fill = box.Highlight != 0 ? Code(PurlinHighlightFill) : PurlinFillCode;
    const common::PlanLineState& l = common::PlanLines;
    const double cx = std::cos(a + QuarterTurn), sy = std::sin(a + QuarterTurn);
    for (std::int32_t r = 1; r <= rows; ++r) {
        const PixelEnds e = Pixels(common::Vec3AddScaled(start, w.e2, Position(w, r)),
                                   common::Vec3AddScaled(end, w.e2, Position(w, r)));
        BandPoints(e, a + QuarterTurn, s * span.min / 1000.0, s * span.max / 1000.0);
        FillPlanPolygon(4, 0, fill);
        if (!span.hidden) continue;
        p->SetDrawStyle(2);
        for (std::int32_t k = 1; k <= std::min<std::int32_t>(l.PlanLineCount, 20); ++k) {
            if (l.PlanLineFlag[k] != 1) continue;
            const double o = s * l.PlanLinePos[k] / 1000.0;
            DrawPlanLine(e.x1 + cx * o, e.y1 + sy * o, e.x2 + cx * o, e.y2 + sy * o, HiddenPurlinLine);
        }
        p->SetDrawStyle(0);
    }
}

}  // namespace

void DrawPlanTrusses(std::int32_t storey) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    const std::int32_t count = TrussCount();
    for (std::int32_t t = 1; t <= count; ++t) {
        if (TrussStorey(t) != storey) continue;
        // The truss axis runs from its start point to its end point, as the
        // 3D view lays it out (the stored axis lines are set by the 3D view
        // and may be stale or empty in a project read from the file).
        const Vec3 from = TrussStart(t), to = TrussEnd(t);
        const Vec3 dir = common::Vec3UnitDirection(to, from);
        const Vec3 base = common::Vec3AddScaled(from, dir, TrussAxisOffset(t) / 1000.0);
        PlanSteelValues& box = TrussValues(t);
        const bool highlight = box.Highlight >= 1;
        PixelEnds last;
        bool any = false;
        const std::int32_t members = TrussMemberCount(t);
        for (std::int32_t m = 1; m <= members; ++m)
            if (TrussMemberKind(t, m) == 1) DrawTrussChord(t, m, base, dir, highlight, last, any);
        box = {box.Highlight, 1, std::min(from.x, to.x) - 0.5f, std::max(from.x, to.x) + 0.5f,
               std::min(from.y, to.y) - 0.5f, std::max(from.y, to.y) + 0.5f};
        // A truss with no chord drawn has no place for its name.
        if (!any) continue;
        const double s = PlanScale();
        DrawPlanLabel(rt::RTrim(Truss(t).Name), (last.x1 + last.x2) / 2 - s * 0.1, (last.y1 + last.y2) / 2 - s * 0.1,
                      PlanView.LabelHeight, 15, 0);
    }
}

void DrawPlanCovers(std::int32_t storey) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    p->SetDrawStyle(0);
    p->SetFillStyle(1);
    const std::int32_t count = CoverCount();
    for (std::int32_t c = 1; c <= count; ++c)
        if (CoverOnPlan(c, storey)) DrawCover(c);
    p->SetDrawStyle(0);
    p->SetFillStyle(1);
}

}  // namespace virmon
