/*
 * Prints the punching-shear chapter for columns: an introductory figure, then for each listed
 * column that passes the filters a plan sketch and a text block. The chapter loop drops the cached
 * slabs and beam index, walks the member order and hands each column to the check. The check first
 * settles admission and thickness, then builds the outline, adds beam stubs, derives the critical
 * perimeter, and finally sums forces and decides. Much of the data travels through shared state:
 * the work polygon, the polygon section values, the current material, and the engine's line
 * position and report lines. The order of calls therefore matters, because a later outline or
 * material call overwrites what an earlier one left.
 */
#include "dralip/chapters/shear_punching/column_punching_chapter.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/column_punching_admission.h"
#include "dralip/chapters/shear_punching/column_punching_check.h"
#include "dralip/chapters/shear_punching/perimeter_slabs.h"
#include "dralip/chapters/shear_punching/punching_slab_lookup.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/column_outline_points.h"
#include "engineering/punching/beam_stub_outline.h"
#include "engineering/punching/critical_section.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::shear_punching {

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

constexpr int ChapterEntry = 28;
constexpr int FixedPunchingPicture = 28;
constexpr double DegPerRad = 57.2957795130823;
// Upper limit on outline points, counting the closing point that repeats the first; WorkOutline
// refuses anything longer.
constexpr std::int32_t MaxOutline = 100;

// Point arrays here count from 1 and leave slot 0 unused. The argument must not be negative, since
// the cast would turn it into a huge index.
std::size_t I(std::int32_t i) { return static_cast<std::size_t>(i); }

// The members at each column, from one reading of the beam records per job.
std::unique_ptr<FramingMemberIndex> JobIndex;

// Builds the index on the first call and returns the same object afterwards. Changes to the beam
// records are not seen until PrintColumnPunchingCheck resets JobIndex, and pointers taken from the
// index end with that reset.
const FramingMemberIndex& MembersAtColumns() {
    if (JobIndex) return *JobIndex;
    const model::ProjectModel& m = model::Model;
    std::vector<BeamAtColumn> beams;
    beams.reserve(I(std::max(m.BeamTotal, 0)));
    BR rec;
    KR kr;
    const auto thickness = [&](std::int32_t slab) {
        return m.FloorTable.InRange(slab) ? static_cast<double>(m.FloorTable[slab].V2) : 0.0;
    };
    for (std::int32_t t = 1; t <= m.BeamTotal && m.BeamTable.InRange(t); ++t) {
        rt::Get(model::BeamFileNo, t, rec);
        // Cleared before each read, so that no spacing of the previous member can carry over if a
        // read leaves fields untouched.
        kr = KR{};
        rt::Get(model::BeamRebarFileNo, t, kr);
        const model::BeamEntry& e = m.BeamTable[t];
        BeamAtColumn b;
        b.Beam = t;
        // The table holds the real beams first, up to BeamCount, and the strips and further line
        // members after them, up to BeamTotal.
        b.Real = t <= m.BeamCount;
        b.StartColumn = rec.Get(BR::StartNode), b.EndColumn = rec.Get(BR::EndNode);
        b.MemberAxis = e.LineAxis;
        b.Height = e.Depth;
        b.StartLevel = e.StartLevel, b.EndLevel = e.EndLevel;
        b.SlabSide1 = rec.Get(BR::LeftSlab), b.SlabSide2 = rec.Get(BR::RightSlab);
        // Side 2 wins whenever it names a slab: with slabs of 12 cm on side 1 and 15 cm on side 2
        // the result is 15. A slab number outside the floor table gives 0 and does not fall back
        // to the other side.
        b.SlabBeside = b.SlabSide2 > 0 ? thickness(b.SlabSide2) : b.SlabSide1 >= 1 ? thickness(b.SlabSide1) : 0;
        b.StirrupSpacing = kr.Get(KR::StirrupSpacing2) >= 1 ? kr.Get(KR::StirrupSpacing2) : kr.Get(KR::StirrupSpacing);
        beams.push_back(b);
    }
    JobIndex = std::make_unique<FramingMemberIndex>(std::move(beams));
    return *JobIndex;
}

// Moves down 3 before printing, so LineY stays at the line printed last and the next caller
// continues from there.
void BlockLine(const std::string& text) {
    int offset = 0;
    double x = Engine.LineX;
    Engine.LineY += 3;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, 8, 0);
}

// Draws 2 below the current line without moving LineY; callers that need room after the rule must
// advance it themselves.
void FullWidthRule() { PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0); }

// A column whose outline or perimeter would pass the points the check
// holds: a note line, and the chapter goes on with the next column.
void TooManyPoints(const std::string& title) {
    BlockLine(title);
    BlockLine(LangText(" ZIMBALAMA ÇEVRESİ 100 NOKTAYI AŞIYOR, HESAP YAPILMADI.",
                       " THE PUNCHING PERIMETER PASSES 100 POINTS, NOT CHECKED."));
}

// The slabs near the column, with the storey's whole list for points
// beyond their reach: the same answers as the whole list, from fewer tests.
struct NearMembers {
    double cx = 0, cy = 0, radius = 0;  // m
    // Points at the caller's list without copying it, so that list must outlive this object. Set
    // has to run before For.
    const std::vector<PerimeterMember>* all = nullptr;
    std::vector<PerimeterMember> near;
    void Set(const std::vector<PerimeterMember>& list, double x, double y, double r) {
        all = &list, cx = x, cy = y, radius = r;
        near = MembersNear(list, x, y, r);
    }
    // A point inside the radius is tested against the short list, one outside it against the whole
    // list. Setting radius to 0 therefore switches practically every query to the whole list.
    const std::vector<PerimeterMember>& For(double x, double y) const {
        return std::hypot(x - cx, y - cy) <= radius ? near : *all;
    }
};

// The farthest reach (cm) from the column point of the outline offset by
// `offset` cm, mitred at the corners as the marks and the perimeter are.
double OutlineReach(const PunchingOutline& o, double offset) {
    // Distances are taken from (0, 0), because outline points are stored in cm relative to the
    // column point. The result is an upper bound: corner distance plus mitre length, whatever
    // their directions. A centred 40 x 40 column with offset 10 gives 28.28 + 14.14 = 42.42.
    double reach = 0;
    const std::int32_t n = o.Count;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        // The last point repeats the first, so corner 1 has n-1 as its predecessor and corner n-1
        // has 1 as its successor. Using point n would give an edge of zero length.
        const std::int32_t p = i == 1 ? n - 1 : i - 1, q = i + 1 > n - 1 ? 1 : i + 1;
        const double a1 = common::VectorAngle(o.X[I(i)], o.X[I(p)], o.Y[I(i)], o.Y[I(p)]);
        double a2 = common::VectorAngle(o.X[I(i)], o.X[I(q)], o.Y[I(i)], o.Y[I(q)]);
        // Brings the second direction past the first, so the difference lies between 0 and a full
        // turn before it is halved.
        if (a2 < a1) a2 += 2 * 3.14159265358979;
        const double s = std::fabs(std::sin((a2 - a1) / 2));
        // The mitre is offset / sin(half the corner angle): at a right angle with offset 10 it is
        // 10 / 0.7071 = 14.14. A straight or folded-back corner takes the plain offset, which also
        // avoids dividing by zero.
        const double mitre = std::sin(a2 - a1) != 0 && s > 0 ? offset / s : offset;
        reach = std::max(reach, std::hypot(o.X[I(i)], o.Y[I(i)]) + mitre);
    }
    return reach;
}

// The placement of the plan sketch on the page: a local point (cm) at page
// ((x - Xmin + wL)·scale + left, (y - Ymin + wT)·scale + top).
struct Sketch {
    double scale = 1, left = 100, top = 0;
    // Margins in cm around the outline's box: left, right, top and bottom. They make up the zone
    // that is drawn together with the column.
    double wL = 0, wR = 0, wT = 0, wB = 0;
    double Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    // PX and PY take outline coordinates, SX and SY take cm from the zone's corner. With Xmin =
    // -20, wL = 50, scale 0.5 and left 100, PX(-20) and SX(50) both give 125.
    double PX(double x) const { return (x - Xmin + wL) * scale + left; }
    double PY(double y) const { return (y - Ymin + wT) * scale + top; }
    // Sketch cm (already measured from the zone's corner).
    double SX(double sx) const { return left + scale * sx; }
    double SY(double sy) const { return top + scale * sy; }
};

// Cuts toward zero, so callers round or floor the value first, as their printed length requires.
std::string Whole(double v) { return std::to_string(static_cast<long long>(v)); }

// Must run again whenever points are added to the outline, because the sketch's placement and the
// face probes rest on these limits. Coordinates are narrowed to single precision before they are
// compared.
void Extents(const PunchingOutline& o, Sketch& k) {
    k.Xmin = k.Ymin = 1000, k.Xmax = k.Ymax = -1000;
    for (std::int32_t i = 1; i <= o.Count; ++i) {
        k.Xmin = std::min<double>(k.Xmin, static_cast<float>(o.X[I(i)]));
        k.Xmax = std::max<double>(k.Xmax, static_cast<float>(o.X[I(i)]));
        k.Ymin = std::min<double>(k.Ymin, static_cast<float>(o.Y[I(i)]));
        k.Ymax = std::max<double>(k.Ymax, static_cast<float>(o.Y[I(i)]));
    }
}

// The reinforcement sketch: the bands of bars across the open sides, their
// bar rows, the zone length and the dotted contour of the reinforced zone.
void DrawPunchingRebar(const Sketch& k, const std::array<bool, 5>& open, double z, double spacing, std::int32_t wall) {
    // Everything is placed in sketch cm from the zone's corner: the outline's box starts at (wL,
    // wT) and measures W by H.
    const double W = k.Xmax - k.Xmin, H = k.Ymax - k.Ymin, wL = k.wL, wT = k.wT;
    const auto bar = [&](double x1, double y1, double x2, double y2) {
        PrintLineSegment(k.SX(x1), k.SY(y1), k.SX(x2), k.SY(y2), 0, -1, 2, 0);
    };
    struct Band {
        double a, b;
    };
    // The x band.
    double xa = wL + 3, xb = wL + W - 3;
    // At an open side the bars run z beyond the face; at a closed side they stop 3 cm inside it.
    if (open[4]) xa = wL - z;
    if (open[2]) xb = wL + W + z;
    double ym = wT + H / 2;
    // The band is 25 cm wide and normally centred. Next to a closed side it moves to the face, so
    // its bars lie 5 and 30 cm inside: 17.5 - 12.5 and 17.5 + 12.5. If sides 1 and 3 are both
    // closed, the later line wins and the band sits at side 3.
    if (!open[1]) ym = wT + 17.5;
    if (!open[3]) ym = wT + H - 17.5;
    const double yt = ym - 12.5, yb = ym + 12.5;
    // The zone length.
    const double xd = open[4] ? k.SX(xa) : k.SX(xb) - z * k.scale;
    // The dimension line goes 15 outside the band, below it when side 3 is open and above it
    // otherwise.
    const double yd = open[3] ? k.SY(yb) + 15 : k.SY(yt) - 15;
    PrintLineSegment(xd, yd, xd + z * k.scale, yd, 8, -1, 1, 0);
    PrintLineSegment(xd, yd - 1, xd, yd + 1, 0, -1, 1, 0);
    PrintLineSegment(xd + z * k.scale, yd - 1, xd + z * k.scale, yd + 1, 0, -1, 1, 0);
    PrintSmallTextAt("Lk=" + common::FormatNum(z, "###") + " cm", xd + 0.4 * z * k.scale, yd - 1);
    std::vector<Band> xBands;
    // With code 1 the x bars enter 50 cm from both ends instead of crossing the section, and the y
    // bars form two bands near the ends. Code 2 is the same picture turned by a quarter. Any other
    // code gets one crossing band in each direction.
    if (wall == 1) {
        for (const double y : {yt, yb}) bar(xa, y, wL + 50, y), bar(xb, y, wL + W - 50, y);
        xBands = {{yt, yb}};
    } else if (wall == 2) {
        for (const double y : {wT + 5, wT + 30, wT + H - 30, wT + H - 5}) bar(xa, y, xb, y);
        xBands = {{wT + 5, wT + 30}, {wT + H - 30, wT + H - 5}};
    } else {
        bar(xa, yt, xb, yt), bar(xa, yb, xb, yb);
        xBands = {{yt, yb}};
    }
    // Counts the gaps between bar rows, with 5 cm kept free at both ends of the zone. For z = 50
    // and spacing 10 this is floor(40 / 10) + 1 = 5 gaps, and the loops draw 6 rows.
    const std::int32_t n = spacing > 0 ? static_cast<std::int32_t>(std::floor((z - 10) / spacing)) + 1 : 1;
    // The step is rounded to a whole page unit: 40 cm at scale 0.5 over 5 gaps gives 4. A zone
    // shorter than 10 cm can bring n to 0, hence the guard on the division.
    const double st = n != 0 ? std::nearbyint((z - 10) * k.scale / n) : 0;
    for (std::int32_t i = 0; i <= n; ++i)
        for (const Band& band : xBands) {
            if (open[4]) {
                // Rows start 5 cm inside the outer bar end and step toward the column; on the
                // opposite side the step is subtracted for the same effect.
                const double x = k.SX(xa + 5) + i * st;
                PrintLineSegment(x, k.SY(band.a) - 1, x, k.SY(band.b) + 1, 0, -1, 2, 0);
            }
            if (open[2]) {
                const double x = k.SX(xb - 5) - i * st;
                PrintLineSegment(x, k.SY(band.a) - 1, x, k.SY(band.b) + 1, 0, -1, 2, 0);
            }
        }
    // The y band.
    double ya = wT + 3, yb2 = wT + H - 3;
    // The y band follows the rules of the x band with the sides exchanged: 1 and 3 lengthen it, 4
    // and 2 shift it.
    if (open[1]) ya = wT - z;
    if (open[3]) yb2 = wT + H + z;
    double xm = wL + W / 2;
    if (!open[4]) xm = wL + 17.5;
    if (!open[2]) xm = wL + W - 17.5;
    const double xl = xm - 12.5, xr = xm + 12.5;
    std::vector<Band> yBands;
    if (wall == 2) {
        for (const double x : {xl, xr}) bar(x, ya, x, wT + 50), bar(x, yb2, x, wT + H - 50);
        yBands = {{xl, xr}};
    } else if (wall == 1) {
        for (const double x : {wL + 5, wL + 30, wL + W - 30, wL + W - 5}) bar(x, ya, x, yb2);
        yBands = {{wL + 5, wL + 30}, {wL + W - 30, wL + W - 5}};
    } else {
        bar(xl, ya, xl, yb2), bar(xr, ya, xr, yb2);
        yBands = {{xl, xr}};
    }
    for (std::int32_t i = 0; i <= n; ++i)
        for (const Band& band : yBands) {
            if (open[1]) {
                const double y = k.SY(ya + 5) + i * st;
                PrintLineSegment(k.SX(band.a) - 1, y, k.SX(band.b) + 1, y, 0, -1, 2, 0);
            }
            if (open[3]) {
                const double y = k.SY(yb2 - 5) - i * st;
                PrintLineSegment(k.SX(band.a) - 1, y, k.SX(band.b) + 1, y, 0, -1, 2, 0);
            }
        }
    // The dotted contour of the reinforced zone.
    const double up = wall == 2 ? wT + 5 : yt, low = wall == 2 ? wT + H - 5 : yb;
    const double left = wall == 1 ? wL + 5 : xl, right = wall == 1 ? wL + W - 5 : xr;
    struct P {
        double x, y;
    };
    // Contour corners lie 25 cm inside the bar ends. P6 and P11 belong to side 4, P7 and P12 to
    // side 2, P8 and P13 to side 1, P9 and P14 to side 3.
    const P P6{xa + 25, up}, P11{xa + 25, low}, P7{xb - 25, up}, P12{xb - 25, low};
    const P P8{left, ya + 25}, P13{right, ya + 25}, P9{left, yb2 - 25}, P14{right, yb2 - 25};
    const auto dotted = [&](P a, P b) { PrintLineSegment(k.SX(a.x), k.SY(a.y), k.SX(b.x), k.SY(b.y), 12, -1, 1, 2); };
    // Each open side draws its own straight piece. A slanted piece joins two neighbouring open
    // sides and is requested from just one of them, so no corner is drawn twice; next to a closed
    // side the contour stays open.
    if (open[4]) {
        dotted(P11, P6);
        if (open[1]) dotted(P6, P8);
        if (open[3]) dotted(P9, P11);
    }
    if (open[3]) {
        dotted(P14, P9);
        if (open[2]) dotted(P12, P14);
    }
    if (open[2]) {
        dotted(P12, P7);
        if (open[1]) dotted(P13, P7);
    }
    if (open[1]) dotted(P13, P8);
}

// Swaps a work copy into the column's row of the table while the outline is
// built from it, and puts the row back.
class WorkColumnEntry {
public:
    // The original row is saved in the initialiser list, before the body overwrites it; swapping
    // that order would lose it.
    WorkColumnEntry(std::int32_t column, const model::ColumnEntry& work)
        : column_(column), own_(model::Model.ColumnTable[column]) {
        model::Model.ColumnTable[column] = work;
    }
    // The row comes back on any way out of the scope. Copying is disabled because a second object
    // would write the row back a second time, possibly over newer values.
    ~WorkColumnEntry() { model::Model.ColumnTable[column_] = own_; }
    WorkColumnEntry(const WorkColumnEntry&) = delete;
    WorkColumnEntry& operator=(const WorkColumnEntry&) = delete;

private:
    std::int32_t column_;
    model::ColumnEntry own_;
};

// Copies the shared work polygon as the latest ColumnOutlinePoints call left it, so no other
// outline may be built in between. Four points are the minimum: a triangle and its closing point.
// On false the caller's outline is untouched.
bool WorkOutline(PunchingOutline& o) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t n = w.WorkPolygonCount;
    if (n > MaxOutline || n < 4) return false;
    o = PunchingOutline{};
    o.Resize(n);
    for (std::int32_t i = 1; i <= n; ++i) o.X[I(i)] = w.WorkPolygonX[i], o.Y[I(i)] = w.WorkPolygonY[i];
    return true;
}

}  // namespace

// Sets result to -1 when the column gets no check, also when the point-limit note was printed. It
// stays 0 when no section can be formed, and otherwise carries the outcome's code. Sketch and text
// start from the current Engine.LineY, so the caller must have made room on the page.
void CheckColumnPunching(std::int16_t& result, std::int32_t column) {
    using namespace model::sheetfields;
    model::ProjectModel& m = model::Model;
    const ShearPunchingSettingValues& opt = ShearPunchingSettings;
    result = 0;
    if (!m.ColumnTable.InRange(column) || m.ColumnTable[column].Number == 0) {
        result = -1;
        return;
    }
    // The admission: the records, the punching bars, the members at the
    // column, the slab search and the thickness.
    const model::ColumnEntry ce = m.ColumnTable[column];
    VM col;
    VR bars;
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    // The number packs storey and node. With a divisor of 1000, column 3012 is storey 3, node 12.
    const std::int32_t storey = ce.Number / divisor, node = ce.Number - divisor * storey;
    if (!m.NodeTable.InRange(node)) {
        result = -1;
        return;
    }
    common::SetElementMaterial(ce.MaterialNumber);
    const PunchingBars pb = DecodePunchingBars(bars.Get(VR::PunchTieCode), bars.Get(VR::PunchTieZone));
    const std::int32_t kind = NodeSectionKind(node);
    const double cx = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node));
    const double cy = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
    const StoreyPunchingMembers& storeyMembers = PunchingMembersOf(storey);
    const std::int32_t columnNumber = col.Get(VM::TopJoint);
    const std::vector<const BeamAtColumn*> at = MembersAtColumns().AtColumn(columnNumber);
    AdmissionColumn ac;
    ac.ColumnNumber = columnNumber;
    ac.Width = ce.SizeX, ac.Depth = ce.SizeY, ac.Kind = kind;
    ac.HeadKind = ce.V5, ac.HeadWidth = ce.V6, ac.HeadLength = ce.V7, ac.HeadThickness = ce.V8;
    // The wall-panel ends the start-up counted at the column; the slab-search
    // byte and the flag beside it are the start-up's copies of its record's.
    ac.WallJoinCount = model::PanelEndCountOf(column);
    // The search runs when the no-search flag is 0 and the search byte is set; otherwise Found
    // stays false and the thickness 0.
    if (model::NoSlabSearchFlagOf(column) == 0 && model::SlabSearchByteOf(column) != 0) {
        ColumnOutlinePoints(node, column, 5);
        const common::WorkPolygonState& w = common::WorkPolygon;
        float h = 0;
        for (std::int32_t i = 1; i <= w.WorkPolygonCount - 1; ++i) {
            // Outline points are cm around the column point, while the slab lookup expects plan
            // coordinates in metres.
            const double x = w.WorkPolygonX[i] / 100.0 + cx, y = w.WorkPolygonY[i] / 100.0 + cy;
            const PointMember k = MemberAtPoint(storeyMembers.Lookup, x, y);
            if (k.Index <= 0) continue;
            ac.SlabSearchFound = true;
            const float t = static_cast<float>(PointMemberThickness(k));
            // Keeps the smallest thickness met, with 0 standing for not yet set: 15, 12, 20 ends
            // at 12. Found is kept separately, so a slab of thickness 0 still counts as found.
            if (h == 0 || h > t) h = t;
        }
        ac.SlabSearchThickness = h;
    }
    AdmissionOptions ao;
    ao.BeamSupported = opt.BeamSupportedPunching;
    ao.Cover1 = opt.SlabCover, ao.Cover2 = opt.BeamCover;
    PunchingAdmission a = AdmitColumnPunching(ac, at, ao);
    if (!a.Admitted) {
        result = -1;
        return;
    }
    const double h = a.h, d = a.d;
    const std::string title =
        PunchingTitleLine(common::ElementLetter("S"), column_wall::MemberLabel(ce.Number, divisor),
                          PrintableText(LangText(" KOLONU ZIMBALAMA KONTROLU", " COLUMN PUNCHING SHEAR CHECK")));
    // The current material is shared state, so it is set again here for the strengths read further
    // down.
    common::SetElementMaterial(ce.MaterialNumber);

    // The column outline, enlarged to its head.
    model::ColumnEntry work = ce;
    bool headEnlarged = false;
    std::vector<double> ownX, ownY;
    // Applies to rectangles and circles with a head length, when the head width is 0 or the head
    // is thinner than 5 cm.
    if ((kind == 1 || kind == 2) && ce.V5 > 2 && ce.V7 > 0 && (ce.V6 == 0 || ce.V8 < 5)) {
        // The shorter side grows to the head length and the other side by the same amount: 40 x 60
        // with length 100 gives L = 60 and an outline of 100 x 120. A circle grows to the head
        // length itself.
        const double L = kind == 2 || ce.SizeX < ce.SizeY ? ce.V7 - ce.SizeX : ce.V7 - ce.SizeY;
        work.SizeX = static_cast<std::int16_t>(std::nearbyint(L + ce.SizeX));
        work.SizeY = static_cast<std::int16_t>(std::nearbyint(L + ce.SizeY));
        headEnlarged = true;
        // The column's own outline is taken before the enlarged one is built, because both pass
        // through the same work polygon. It is kept for drawing inside the head.
        ColumnOutlinePoints(node, column, kind == 1 ? -1 : 0);
        const common::WorkPolygonState& w = common::WorkPolygon;
        for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) ownX.push_back(w.WorkPolygonX[i]), ownY.push_back(w.WorkPolygonY[i]);
    }
    // A reference into the admission, so a side cleared below is also cleared in the input of the
    // verdict.
    std::array<std::int32_t, 5>& side = a.SideMember;
    {
        if (kind == 2) work.SizeY = work.SizeX;
        // The inner scope ends right after the outline is built, so later readers of the table see
        // the column's real size again. A polygon column is built from its own row unchanged.
        const WorkColumnEntry swap(column, kind == 3 ? ce : work);
        const bool any = side[1] > 0 || side[2] > 0 || side[3] > 0 || side[4] > 0;
        ColumnOutlinePoints(node, column, kind == 1 ? (any ? 1 : -1) : 0);
    }
    PunchingOutline o;
    if (!WorkOutline(o)) {
        TooManyPoints(title);
        result = -1;
        return;
    }
    {
        // The four results are dropped with this block. The sign below reads PolygonOrientation
        // from the shared section state, so the call must stay ahead of it.
        float area = 0, iy = 0, ix = 0, pxy = 0;
        common::PolygonAreaCentroid(area, iy, ix, pxy);
    }
    const double sign = common::PolygonSections.PolygonOrientation == 1 ? 1 : -1;
    const double angle = kind == 1 ? NodeAngle(node) / DegPerRad : 0;
    for (std::int32_t i = 1; i <= o.Count; ++i) o.Thickness[I(i)] = h;
    // The outline before beam stubs are added, moved to count from 0. It is drawn later with a
    // heavier line so the column stands out from its stubs.
    const std::vector<double> savedX(o.X.begin() + 1, o.X.begin() + o.Count + 1),
        savedY(o.Y.begin() + 1, o.Y.begin() + o.Count + 1);
    Sketch k;
    Extents(o, k);
    // The slabs near the column: the reach of the outline, its beam stubs
    // and the perimeter.
    NearMembers lookup, marks;
    const double stubs = 2 * a.MaxBeamHeight;
    // Covers the outline offset by the larger of 2h and d, stubs of twice the greatest beam
    // height, and 20 cm to spare. The list radius adds another 0.3 m, so a reach of 100 cm
    // collects slabs within 1.3 m.
    const double reachCm = OutlineReach(o, std::max(2 * h, d)) + stubs + 20;
    lookup.Set(storeyMembers.Lookup, cx, cy, reachCm / 100 + 0.3);
    marks.Set(storeyMembers.Marks, cx, cy, reachCm / 100 + 0.3);
    const auto slabAt = [&](double x, double y) { return MemberAtPoint(lookup.For(x, y), x, y).Index; };

    // Faces with slab beyond them.
    for (const std::size_t s : {4u, 2u, 1u, 3u}) {
        // Each remaining side is probed at one point, h outside the outline's box and level with
        // the column point. With Xmin = -20 and h = 15, side 4 is tested 35 cm to the left. The
        // side is cleared if no slab lies there.
        if (side[s] <= 0) continue;
        double x = cx, y = cy;
        if (s == 4) x = (k.Xmin - h) / 100 + cx;
        if (s == 2) x = (k.Xmax + h) / 100 + cx;
        if (s == 1) y = (k.Ymin - h) / 100 + cy;
        if (s == 3) y = (k.Ymax + h) / 100 + cy;
        if (slabAt(x, y) == 0) side[s] = 0;
    }
    // Slab marks, the second admission and the beam stubs.
    const auto markSlabs = [&] {
        // The reach is measured anew at each call, because the stubs added between the two calls
        // enlarge the outline. If the near list no longer covers it, the storey's whole list is
        // used.
        const bool near = OutlineReach(o, d) / 100 + 0.3 <= marks.radius;
        MarkPerimeterSlabs(o, near ? marks.near : *marks.all, cx, cy, d, sign);
    };
    markSlabs();
    std::int32_t marked = 0;
    double P = 0, F = 0;
    for (std::int32_t i = 1; i <= o.Count; ++i)
        if (o.VertexMark[I(i)] > 0 || o.EdgeMark[I(i)] > 0) ++marked;
    // P is the full outline length and F the part whose edges have slab beyond them; edge i runs
    // from point i to point i + 1.
    for (std::int32_t i = 1; i <= o.Count - 1; ++i) {
        const double L = common::Hypot(o.X[I(i + 1)] - o.X[I(i)], o.Y[I(i + 1)] - o.Y[I(i)]);
        P += L;
        if (o.EdgeMark[I(i)] > 0) F += L;
    }
    // Without a beam slab and without a single mark, nothing can punch through and the column is
    // left out.
    if (a.HBeamSlab == 0 && marked == 0) {
        result = -1;
        return;
    }
    // The own outline is drawn inside the head just when every point carries a mark; the enlarged
    // outline stays in use for the check either way.
    if (headEnlarged && marked < o.Count) headEnlarged = false;
    // With a beam slab, at least a fifth of the outline must border on slab. For P = 200 and F =
    // 30 the limit of 40 is missed and the column is skipped; F = 40 passes.
    if (a.HBeamSlab > 0 && 0.2 * P > F) {
        result = -1;
        return;
    }
    std::fill(o.VertexMark.begin(), o.VertexMark.end(), 0);
    std::fill(o.EdgeMark.begin(), o.EdgeMark.end(), 0);
    BR stubRecord;
    for (const std::int32_t code : {4, 2, 1, 3})
        for (const FramingMember& fm : a.Members) {
            // Only real beams get a stub; strips and further line members leave the outline as it
            // is. Each stub changes the outline that the next one is added to.
            if (!fm.Real || fm.Side != code) continue;
            rt::Get(model::BeamFileNo, fm.Beam, stubRecord);
            engineering::BeamStubInput in = engineering::BeamStubOf(m.BeamTable[fm.Beam]);
            in.Ax = stubRecord.Get(BR::OutlineStoredX1), in.Ay = stubRecord.Get(BR::OutlineStoredY1);
            in.Bx = stubRecord.Get(BR::OutlineStoredX2), in.By = stubRecord.Get(BR::OutlineStoredY2);
            in.Cx = stubRecord.Get(BR::OutlineStoredX3), in.Cy = stubRecord.Get(BR::OutlineStoredY3);
            in.Dx = stubRecord.Get(BR::OutlineStoredX4), in.Dy = stubRecord.Get(BR::OutlineStoredY4);
            in.ColumnX = cx, in.ColumnY = cy;
            in.StartsHere = stubRecord.Get(BR::StartNode) == columnNumber;
            const engineering::BeamStubResult cut = engineering::AddBeamStubToOutline(o, in, engineering::PrintedBeamStubRules);
            if (cut == engineering::BeamStubResult::NoLength || cut == engineering::BeamStubResult::TooManyPoints) {
                TooManyPoints(title);
                result = -1;
                return;
            }
        }
    o.Resize(o.Count);
    // The stubs renumber the points, so earlier marks would sit on the wrong edges. Marks and
    // extents are worked out afresh on the final outline.
    std::fill(o.VertexMark.begin(), o.VertexMark.end(), 0);
    std::fill(o.EdgeMark.begin(), o.EdgeMark.end(), 0);
    Extents(o, k);
    markSlabs();

    // The sketch's place below the current line.
    const double rebarArea = bars.Get(VR::ShearAllowOrPunching);
    std::array<double*, 5> widths{nullptr, &k.wT, &k.wR, &k.wB, &k.wL};
    for (std::size_t s = 1; s <= 4; ++s) {
        double& w = *widths[s];
        // Later lines override this choice, so their order counts. A side without slab or with a
        // real beam gets h / 2 and an open one the bar zone's length; without punching bars every
        // margin becomes h, and a head width limit replaces them all.
        w = side[s] == 0 || a.RealBeamSideMember[s] != 0 ? h / 2 : rebarArea > 0 ? pb.ZoneLength : 100;
        if (rebarArea == 0) w = h;
        if (a.HeadWidthLimit > 0) w = 0.7 * a.HeadWidthLimit;
    }
    const double ex = k.Xmax - k.Xmin, ey = k.Ymax - k.Ymin;
    // Fits the zone and 10 cm to spare into 90 x 50 on the page and takes the smaller scale. A 40
    // x 40 outline with margins of 50 gives 90 / 150 = 0.6 and 50 / 150 = 0.33, so 0.33 is used.
    const double sx = ex == 0 ? 100000 : 90 / (ex + k.wL + k.wR + 10);
    const double sy = ey == 0 ? 100000 : 50 / (ey + k.wT + k.wB + 10);
    k.scale = std::min(sx, sy);
    const double W = (k.wR + k.wL + ex) * k.scale;
    // A zone narrower than 90 is moved right so that it ends at 190; the free space stays on the
    // text side.
    k.left = W < 90 ? 190 - W : 100;
    k.top = Engine.LineY + 3;

    // The critical perimeter, its hull and segments.
    engineering::CriticalSectionRules rules;
    rules.d = d, rules.h = h, rules.OrientationSign = sign;
    rules.SideFactor = opt.Ts500Edition != 0 ? 3 : 2;
    rules.PanelEndCount = model::PanelEndCountOf(column);
    rules.DirectionCode = col.Get(VM::WallDirection);
    rules.Circle = kind == 2;
    if (OutlineReach(o, d) / 100 + 0.3 > lookup.radius) lookup.radius = 0;  // beyond the near list: the whole one
    // The section works in cm around the column point, so the callback converts each query to plan
    // metres before asking for a slab.
    const engineering::CriticalSection cs = engineering::BuildCriticalSection(
        o, rules, [&](double x, double y) { return slabAt(x / 100 + cx, y / 100 + cy); });
    const std::int32_t n = o.Count;
    const auto page = [&](const engineering::CriticalSegment& g, double& x1, double& y1, double& x2, double& y2) {
        x1 = k.PX(g.X1), y1 = k.PY(g.Y1), x2 = k.PX(g.X2), y2 = k.PY(g.Y2);
    };
    for (const engineering::CriticalSegment& g : cs.Dropped) {
        double x1, y1, x2, y2;
        page(g, x1, y1, x2, y2);
        double L = std::hypot(x2 - x1, y2 - y1);
        const double ux = L != 0 ? (x2 - x1) / L : 1, uy = L != 0 ? (y2 - y1) / L : 0;
        // A dropped piece is lengthened where the neighbouring edge does have slab, by 50 cm at
        // sketch scale but at most 5 on the page. At scale 0.33 that is 5, at 0.05 it is 2.5.
        const double e = std::min(50 * k.scale, 5.0);
        const std::int32_t u = g.Source, u0 = u <= 1 ? n - 1 : u - 1, u1 = u + 1 > n - 1 ? 1 : u + 1;
        if (o.EdgeMark[I(u0)] > 0) x1 -= ux * e, y1 -= uy * e;
        if (o.EdgeMark[I(u1)] > 0) x2 += ux * e, y2 += uy * e;
        PrintLineSegment(x1, y1, x2, y2, 7, -1, 2, 0);
    }
    for (const engineering::CriticalSegment& g : cs.Kept) {
        double x1, y1, x2, y2;
        page(g, x1, y1, x2, y2);
        PrintLineSegment(x1, y1, x2, y2, 0, -1, 1, 2);
        const double L = std::hypot(g.X2 - g.X1, g.Y2 - g.Y1);
        // Cut to whole cm; the outline's single-precision points leave a
        // 55 cm side a few millionths short, which is not cut away.
        PrintSmallTextAt(Whole(std::floor(L + 0.0005)), (x1 + x2) / 2 + 1, (y1 + y2) / 2 - 1);
    }
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const double x1 = k.PX(o.X[I(i)]), y1 = k.PY(o.Y[I(i)]), x2 = k.PX(o.X[I(i + 1)]), y2 = k.PY(o.Y[I(i + 1)]);
        PrintLineSegment(x1, y1, x2, y2, 0, -1, 1, 0);
        const double L = std::hypot(o.X[I(i + 1)] - o.X[I(i)], o.Y[I(i + 1)] - o.Y[I(i)]);
        // Outline sides are rounded to the nearest cm, unlike the perimeter pieces above, which
        // are cut down.
        PrintSmallTextAt(Whole(std::nearbyint(L)), (x1 + x2) / 2 + 1, (y1 + y2) / 2 - 1);
    }
    const auto outline = [&](const std::vector<double>& xs, const std::vector<double>& ys, double width) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
            PrintLineSegment(k.PX(xs[i]), k.PY(ys[i]), k.PX(xs[i + 1]), k.PY(ys[i + 1]), 0, -1, width, 0);
    };
    outline(savedX, savedY, 2);
    if (headEnlarged) outline(ownX, ownY, 1);
    // The column's own area and centroid over the final outline.
    {
        float A = 0, Sx = 0, Sy = 0;
        for (std::int32_t i = 1; i <= n - 1; ++i) {
            // Cross product of two successive points, summed in single precision. Its sign depends
            // on the outline's direction but cancels when the moments are divided by the area. A
            // 40 x 40 square with a corner at the origin gives A = 1600, Sx = 32000 and a centroid
            // at 20.
            const float c = static_cast<float>(o.Y[I(i + 1)] * o.X[I(i)] - o.Y[I(i)] * o.X[I(i + 1)]);
            A += c / 2;
            Sx += c * static_cast<float>(o.X[I(i + 1)] + o.X[I(i)]) / 6;
            Sy += c * static_cast<float>(o.Y[I(i + 1)] + o.Y[I(i)]) / 6;
        }
        // Written to the shared section state; an outline of zero area gives 0 and no division.
        common::PolygonSections.SectionCentroidX = A != 0 ? Sx / A : 0;
        common::PolygonSections.SectionCentroidY = A != 0 ? Sy / A : 0;
    }
    // The section properties.
    ColumnPunchingInput in;
    engineering::PunchingSection& sec = in.Section;
    sec.NodeKind = kind;
    sec.ColumnWidth = ce.SizeX;
    sec.DirectionCode = col.Get(VM::WallDirection);
    sec.Angle = angle;
    sec.Ap = cs.Ap;
    // At this point the sketch is already on the page and result is still 0, so the chapter loop
    // closes the column with its rule. Up is read from sec below, so this call has to come first.
    if (!engineering::PunchingSectionProperties(cs.Kept, d, h, sec)) return;  // no section: the rule alone

    // The loads and the verdict.
    const common::MaterialState& mat = common::Materials;
    const bool aci = mat.DesignCodeIndex == 3;
    const std::int32_t cls = mat.CurrentConcreteClass;
    in.h = h, in.d = d, in.Ac = sec.Up * d;
    in.ColumnDepth = ce.SizeY;
    in.fctd = engineering::PunchingTensileStrength(common::ConcreteStrength(cls), common::MaterialFactor(5), aci,
                                                   mat.ConcreteClassStrength.InRange(cls) ? mat.ConcreteClassStrength[cls] : 0);
    const std::int32_t seismic = mat.SeismicCodeIndex;
    in.StrengthSeismicCode = seismic == 6 || seismic == 8 || seismic == 9;
    in.D = opt.OverstrengthD;
    engineering::PunchingFactors& f = in.Factors;
    f.DeadFactor = opt.DeadFactor, f.LiveFactor = opt.LiveFactor;
    f.LiveReduction = 1;
    if (model::LiveLoadReductionOfVerticalMembers(column_wall::ColumnWallSettings.LiveLoadReductionOptions)) {
        const double r = col.Get(VM::LiveLoadPermille) / 1000.0;
        // The record holds thousandths: 800 gives 0.8. Zero, negative or above 1000 means no
        // reduction.
        f.LiveReduction = r > 0 && r <= 1 ? r : 1;
    }
    // Under the strength-based codes the factor never falls below 1: 2.5 stays 2.5 and 0.8 becomes
    // 1. Other codes use 1.
    f.SeismicMultiplier = in.StrengthSeismicCode ? std::max(static_cast<double>(static_cast<float>(opt.OverstrengthD)), 1.0) : 1.0;
    f.Aci = aci;
    f.GravityReduction = mat.PhiFactors[4], f.SeismicReduction = mat.PhiFactors[5];
    in.PunchingRebarArea = rebarArea;
    in.PunchingBarCode = bars.Get(VR::PunchTieCode);
    in.Bars = pb;
    in.SideMember = side;
    in.RealBeamSideMember = a.RealBeamSideMember;
    const double gs = mat.SteelMaterialFactor > 0 ? mat.SteelMaterialFactor : 1;
    in.fyd = common::SteelStrength(mat.CurrentSteelClass) / gs;
    VM upper;
    const std::int32_t above = col.Get(VM::MemberAbove);
    // Read when a member stands above; otherwise the force sums get a null pointer in place of
    // this empty record.
    if (above > 0) rt::Get(model::ColumnFileNo, above, upper);
    // Sized in full before the loop, because each FramingEnds keeps a pointer to its record and a
    // growing vector would move them.
    std::vector<BR> records(a.Members.size());
    std::vector<FramingEnds> ends;
    for (std::size_t j = 0; j < a.Members.size(); ++j) {
        const FramingMember& fm = a.Members[j];
        rt::Get(model::BeamFileNo, fm.Beam, records[j]);
        const model::BeamEntry& e = m.BeamTable[fm.Beam];
        const double dx = common::AxisCrossX(e.LineAxis, e.StartAxis) - common::AxisCrossX(e.LineAxis, e.EndAxis);
        const double dy = common::AxisCrossY(e.LineAxis, e.StartAxis) - common::AxisCrossY(e.LineAxis, e.EndAxis);
        double L = std::sqrt(dx * dx + dy * dy);
        // Keeps the direction cosines defined for a member without length; both then come out as
        // 0.
        if (L == 0) L = 0.1;
        FramingEnds fe;
        fe.Record = &records[j];
        fe.AtStart = records[j].Get(BR::StartNode) == columnNumber;
        fe.AtEnd = records[j].Get(BR::EndNode) == columnNumber;
        fe.CosB = dx / L, fe.SinB = dy / L;
        // A wall-panel piece adds nothing at a column where wall panels end.
        const bool panelAtWall = records[j].Get(BR::PanelRecord) > 0 && model::PanelEndCountOf(column) > 0;
        // Strips and further line members add their forces; real beams do so when beam-supported
        // slabs are checked too. The panel rule comes first and excludes both kinds.
        fe.Adds = !panelAtWall && (!fm.Real || opt.BeamSupportedPunching == 1);
        ends.push_back(fe);
    }
    const engineering::PunchingCaseForces sums =
        PunchingCaseSums(model::ResultFiles.FeaResultsFlag, col, above > 0 ? &upper : nullptr, ends);
    const ColumnPunchingOutcome out = DecideColumnPunching(in, sums);
    result = static_cast<std::int16_t>(out.Result);

    // The punching reinforcement's sketch and the block.
    if (out.DesignRebar) DrawPunchingRebar(k, OpenPunchingSides(in), pb.ZoneLength, pb.Spacing, sec.DirectionCode);
    const std::vector<std::string> lines = ColumnPunchingBlock(title, in, out);
    // Starts at 1 so that text line i lands in report line i; entry 0 is not printed. Lines beyond
    // the report's range are still printed on the page.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Engine.ReportTextLines.InRange(static_cast<long>(i))) Engine.ReportTextLines[static_cast<long>(i)] = lines[i];
        BlockLine(lines[i]);
    }
}

// Runs the chapter from heading to last column. Both caches are dropped at the start, so the
// current model is read, and again at the end, so nothing stale reaches a later check.
void PrintColumnPunchingCheck() {
    ForgetPunchingMembers();
    JobIndex.reset();
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    Engine.LineY -= 3;
    column_wall::StartChapterEntry(ChapterEntry, "KOLON ZIMBALAMA KONTROLU", "COLUMN PUNCHING CHECK");
    {
        int offset = 0;
        double x = Engine.LineX;
        Engine.LineY += 3;
        PrintLine(ConvertTurkishChars(LangText("KOLON ZIMBALAMA KONTROLU", "COLUMN PUNCHING CHECK"), offset), x, Engine.LineY, 10, 1);
    }
    // The printer gets the picture painted, while the graphic file gets an entry that carries the
    // picture's number. Other output modes draw nothing here but still advance by the same height.
    if (Engine.OutputMode == OutputPrinter)
        print::ProgramPrinter().PaintPicture(ColumnPunchingFigure(common::Language.EnglishFlag != 0), 15 + Engine.PageOffsetX,
                                             Engine.LineY + 5 + Engine.PageOffsetY, 170, 110);
    else if (Engine.OutputMode == OutputGraphicFile)
        PrintLineSegment(15, Engine.LineY + 5, 0, 0, 0, -3, 0, FixedPunchingPicture);
    // Room for the figure: 5 above it, 110 for its height and 5 below.
    Engine.LineY += 120;
    FullWidthRule();
    const model::ProjectModel& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    for (long k = 1; Engine.MemberOrderList.InRange(k); ++k) {
        const std::int32_t column = Engine.MemberOrderList[k];
        // The list ends at its first empty or unusable entry, so this leaves the loop, while the
        // filters below merely skip one column.
        if (column == 0 || !m.ColumnTable.InRange(column) || m.ColumnTable[column].Number == 0) break;
        // Emptied for each column, so a short block does not keep lines of the column before it.
        for (long i = 1; i <= 20; ++i) Engine.ReportTextLines[i].clear();
        const std::int32_t number = m.ColumnTable[column].Number;
        const std::int32_t storey = number / divisor, node = number - divisor * storey;
        // The clamp keeps an odd storey number inside the range 0 to 1111 of the flags.
        if (Engine.StoreyPrintFlags[std::clamp(storey, 0, 1111)] == 0) continue;
        if (!m.NodeTable.InRange(node)) continue;
        const model::NodeEntry& ne = m.NodeTable[node];
        const double x = common::AxisCrossX(ne.XAxisId, ne.YAxisId), y = common::AxisCrossY(ne.XAxisId, ne.YAxisId);
        // The test takes a line by its two ends; a column passes its point as both.
        if (slab_beam::BeyondSymmetry(x, y, x, y)) continue;
        // The sketch is up to about 50 high and starts 3 below the line, so at least 55 must be
        // free or a new page begins.
        if (Engine.UsablePageHeight - 55 < Engine.LineY) {
            PrintPageHeader(1);
            Engine.LineY -= 3;
        }
        std::int16_t result = 0;
        CheckColumnPunching(result, column);
        // A column without a check gets neither the spacing nor the closing rule.
        if (result < 0) continue;
        Engine.LineY += 2;
        FullWidthRule();
    }
    JobIndex.reset();
    ForgetPunchingMembers();
}

QImage ColumnPunchingFigure(bool english) {
    // 680 x 440 pixels match the 170 x 110 print area at 4 pixels per unit, so the figure is not
    // distorted. Changing one size means changing the other.
    QImage image(680, 440, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    p.setFont(font);
    // The column in the slab, the critical perimeter at d/2 and the
    // effective depth in the section below.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(120, 90, 80, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The dashed square lies 30 pixels outside the column on all four sides and stands for the
    // distance d/2.
    p.drawRect(90, 60, 140, 140);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(236, 64, QStringLiteral("Up"));
    p.drawText(96, 54, QStringLiteral("d/2"));
    p.drawLine(40, 300, 280, 300);
    p.drawLine(40, 340, 280, 340);
    p.drawRect(130, 340, 60, 70);
    p.drawLine(90, 300, 60, 340);
    p.drawLine(230, 300, 260, 340);
    p.drawText(290, 324, QStringLiteral("d"));
    p.drawText(330, 80, u"Vp = \u03B3 \u00B7 fctd \u00B7 Up \u00B7 d > Vd"_qs);
    // For ex = 10, ey = 0 and Ap = 3600 the printed formula gives 1 / (1 + 15 / 60) = 0.8.
    // Formulas are the same in both languages; the two notes below are translated.
    p.drawText(330, 120, u"\u03B3 = 1 / (1 + 1.5 (ex + ey) / \u221A(Ap))"_qs);
    p.drawText(330, 160, u"Ac = Up \u00B7 d"_qs);
    p.drawText(330, 200, english ? QStringLiteral("critical perimeter at d/2 from the column")
                                 : QStringLiteral("kolondan d/2 uzaklıkta kritik çevre"));
    p.drawText(330, 240, english ? QStringLiteral("free slab edges do not count")
                                 : QStringLiteral("serbest döşeme kenarları sayılmaz"));
    return image;
}

}  // namespace dralip::shear_punching
