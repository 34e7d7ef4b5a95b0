// A grouping pass takes every beam that joins two walls with a clear span of
// at most 3.99 m and walls long enough along it, and gives its two end walls
// (and the positions of the members they pass their group to) a group
// number; groups with coupling beams on fewer than 0.6 of the storeys are
// dropped.

#include "engineering/walls/coupled_wall_core.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/beam_lines.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using model::Model;
using Point = CouplingPoint;

// Group numbers start at 1, so the tables indexed by group hold one entry more than this.
constexpr int MaxGroups = 100;
constexpr int MaxCrossings = 20;
// The limits hold on their own values: lengths come from single-precision
// record and outline values.
constexpr double LengthTolerance = 1e-6;

double Dot(const Point& p, const Point& e) { return p.x * e.x + p.y * e.y; }

// Direction from q to p. Coincident points give (0, 0) instead of a division by zero, and each
// projection on that vector is then 0.
Point Unit(const Point& p, const Point& q) {
    Point d{p.x - q.x, p.y - q.y};
    double l = std::hypot(d.x, d.y);
    if (l == 0) l = 1;
    return {d.x / l, d.y / l};
}

// Lines without a crossing give the origin, whatever CrossLines left in p.
Point Cross(const common::LineValue& a, const common::LineValue& b) {
    Point p;
    if (!common::CrossLines(a, b, p.x, p.y)) p = {};
    return p;
}

// Whole records of 900 bytes in an open file; a partial one at the end is not counted, and a file
// that is not open has none.
long RecordsIn(int fileNumber) {
    if (!rt::Files.IsOpen(fileNumber)) return 0;
    return static_cast<long>(rt::LOF(fileNumber) / 900);
}

// The wall at column c along the beam segment p1-p2 (direction u, angle in
// degrees); its length along the beam in `along`.
bool WallAlongBeam(long c, const Point& p1, const Point& p2, const Point& u, double angle, const CouplingRules& rules,
                   double& along) {
    along = 0;
    const long node = model::ColumnNode(c);
    if (node == 0) return false;
    const model::NodeEntry& n = Model.NodeTable[node];
    const Point o{common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId)};
    // The outline is built into the shared common::WorkPolygon, so it must be read before the next
    // build. GroupBeam calls this function twice, and the second wall replaces the outline of the
    // first.
    model::BuildColumnOutline(static_cast<std::int32_t>(node), static_cast<std::int32_t>(c), 1, 37, rules.OutlineMargin);
    const common::WorkPolygonState& w = common::WorkPolygon;
    const long count = w.WorkPolygonCount;
    // Outline points are hundredths of the axis unit, relative to the node's axis crossing; this
    // puts them into the coordinates of p1 and p2.
    const auto at = [&](long j) { return Point{o.x + w.WorkPolygonX[j] / 100.0, o.y + w.WorkPolygonY[j] / 100.0}; };
    // The start values make an outline without edges fail: high - low is then -2000, far below the
    // least wall length.
    double low = 1000, high = -1000;
    int crossings = 0;
    std::array<Point, MaxCrossings + 1> cross{};
    for (long j = 1; j <= count - 1; ++j) {
        const Point a = at(j);
        const double d = Dot(a, u);
        low = std::min(low, d);
        high = std::max(high, d);
        // Walls of other kinds are judged by their length along the beam alone: crossings stays 0
        // and through stays 2.0, and both pass.
        if (n.Kind != 3) continue;
        const Point b = at(j + 1);
        const double edge = common::VectorAngle(a.x, b.x, a.y, b.y) * 180 / std::numbers::pi;
        // Edges within 3 degrees of the beam's direction are not tested, so an edge running along
        // the beam adds no crossing.
        if (common::AngleDiff90(angle, edge) <= 3) continue;
        double x = 0, y = 0, near = 0;
        std::int32_t status = 0, end = 0;
        if (rules.BeamSegmentFirst)
            common::SegmentIntersection(p1.x, p1.y, p2.x, p2.y, a.x, a.y, b.x, b.y, x, y, status, end, near, 1);
        else
            common::SegmentIntersection(a.x, a.y, b.x, b.y, p1.x, p1.y, p2.x, p2.y, x, y, status, end, near, 1);
        // The two rule sets ask for a different least status, so the same edge can count on screen
        // and not in print.
        if (status < rules.LeastCrossingStatus) continue;
        // The list holds 20 crossings; more only count.
        if (++crossings <= MaxCrossings) cross[static_cast<std::size_t>(crossings)] = {x, y};
    }
    along = high - low;
    // The distance is measured just for two crossings. Two points 1.2 m apart give 1.2 and the
    // wall is refused; one or three crossings leave 2.0, which passes.
    const double through =
        n.Kind == 3 && crossings == 2 ? std::hypot(cross[1].x - cross[2].x, cross[1].y - cross[2].y) : 2.0;
    return CouplingWallAccepted(along, crossings, through);
}

// Working state of one grouping pass. NodeGroup is indexed by node, so columns of different
// storeys on the same node share a group. Count holds the coupling beams per group and storey 0 to
// 99, from which DropThinGroups decides what stays.
struct Grouping {
    std::vector<std::int32_t> NodeGroup;
    std::array<std::array<std::int32_t, 100>, MaxGroups + 1> Count{};
    int Groups = 0;
};

// Tries beam entry i as a coupling beam. It returns without a group as soon as one condition
// fails, the cheap record tests before the wall outlines. On success the end walls' nodes, the end
// columns and the beam entry all receive the same group number.
void GroupBeam(long i, const CouplingRecords& rec, const CouplingRules& rules, Grouping& g, CoupledGroups& s) {
    const model::BeamEntry& e = Model.BeamTable[i];
    if (e.V15 != 0) return;
    // An entry with the number of the one before it is a later segment of the same beam.
    if (rules.FirstSegmentsOnly && i > 1 && Model.BeamTable[i - 1].Number == e.Number) return;
    s.BeamGroup[static_cast<std::size_t>(i)] = 0;
    // The start wall comes from segment i and the end wall from the last segment, so the span
    // covers the whole beam from i on.
    const long b = model::LastBeamSegment(i, Model.BeamTotal);
    const CouplingBeamValues& first = rec.Beam(i);
    const CouplingBeamValues& last = rec.Beam(b);
    const long cs = first.StartColumn, ce = last.EndColumn;
    // Column 0 means no support at that end, and a beam with the same column at both ends joins no
    // pair.
    if (cs == 0 || ce == 0 || cs == ce || cs < 0 || ce < 0 || cs > Model.ColumnTotal || ce > Model.ColumnTotal) return;
    if (rec.Member(cs).WallDirection == 0 || rec.Member(ce).WallDirection == 0) return;
    const Point p1 = Cross(model::BeamCentreLine(i), common::AxisLine(e.StartAxis));
    const Point p2 = Cross(model::BeamCentreLine(b), common::AxisLine(Model.BeamTable[b].EndAxis));
    const double angle = common::VectorAngle(p1.x, p2.x, p1.y, p2.y) * 180 / std::numbers::pi;
    const Point u = Unit(p2, p1);
    // Distance between the ends less both rigid ends: 5.0 - 0.6 - 0.6 gives 3.8, short enough.
    const double span = common::Hypot(std::fabs(p1.x - p2.x), std::fabs(p1.y - p2.y)) - first.CutStart - last.CutEnd;
    // Wall lengths of 1000 put the second limit at 1600, so this call tests just the 3.99 limit
    // and spares long beams the outline work.
    if (!CouplingSpan(span, 1000, 1000)) return;
    double ls = 0, le = 0;
    if (!WallAlongBeam(cs, p1, p2, u, angle, rules, ls)) return;
    if (!WallAlongBeam(ce, p1, p2, u, angle, rules, le)) return;
    // Now with the real lengths: walls of 1.5 and 1.8 m allow 0.8 * 3.3 = 2.64 m.
    if (!CouplingSpan(span, ls, le)) return;
    const auto groupOf = [&](long q) {
        return q >= 1 && static_cast<std::size_t>(q) < s.BeamGroup.size() ? s.BeamGroup[static_cast<std::size_t>(q)] : 0;
    };
    // Of two neighbouring spans the one tried first takes the group and the other stays out, so
    // the result depends on the table order.
    if (groupOf(first.Previous) != 0 || groupOf(first.Next) != 0) return;
    const long ns = model::ColumnNode(cs), ne = model::ColumnNode(ce);
    // These are references into NodeGroup, so the assignments below number the nodes themselves.
    std::int32_t& gs = g.NodeGroup[static_cast<std::size_t>(ns)];
    std::int32_t& ge = g.NodeGroup[static_cast<std::size_t>(ne)];
    std::int32_t h = 0;
    // Two unnumbered nodes open a new group; otherwise a number already there is taken over. If
    // both have one, the start wall's wins: 2 at the start and 5 at the end make the end node 2.
    if (gs == 0 && ge == 0) {
        if (g.Groups >= MaxGroups) return;  // the group table is full
        h = ++g.Groups;
        gs = ge = h;
    } else if (gs != 0) {
        h = ge = gs;
    } else {
        h = gs = ge;
    }
    // Passing the number on lets a beam on another storey find the group when that member stands
    // on a different node.
    for (const long c : {cs, ce}) {
        const CouplingMemberValues& m = rec.Member(c);
        const long node = model::ColumnNode(rules.GroupLinkedMember ? m.Linked : m.Below);
        if (node != 0) g.NodeGroup[static_cast<std::size_t>(node)] = h;
    }
    s.ColumnGroup[static_cast<std::size_t>(cs)] = s.ColumnGroup[static_cast<std::size_t>(ce)] = h;
    s.BeamGroup[static_cast<std::size_t>(i)] = h;
    // The beam is counted in the storey of its end wall. Several beams in one storey still count
    // as one storey when thin groups are dropped.
    const long storey = model::MemberStorey(Model.ColumnTable[ce].Number, Model.ColumnDivisor);
    if (storey >= 0 && storey <= 99) ++g.Count[static_cast<std::size_t>(h)][static_cast<std::size_t>(storey)];
}

// Relies on all beams having been counted. NodeGroup is not renumbered, since nothing reads it
// after this step.
void DropThinGroups(Grouping& g, CoupledGroups& s) {
    const long storeys = std::min<long>(Model.StoreyCount, 99);
    std::vector<std::int32_t> renumber(static_cast<std::size_t>(g.Groups) + 1, 0);
    int kept = 0;
    for (int k = 1; k <= g.Groups; ++k) {
        int found = 0;
        for (long st = 1; st <= storeys; ++st)
            if (g.Count[static_cast<std::size_t>(k)][static_cast<std::size_t>(st)] >= 1) ++found;
        // With 8 storeys the limit is 4.8, so a group needs beams on 5 of them.
        if (!(0.6 * Model.StoreyCount > found)) renumber[static_cast<std::size_t>(k)] = ++kept;
    }
    // If group 2 of 3 is dropped, 1 stays 1, 2 becomes 0 and 3 becomes 2.
    for (auto* list : {&s.ColumnGroup, &s.BeamGroup})
        for (std::int32_t& v : *list)
            if (v >= 1 && v <= g.Groups) v = renumber[static_cast<std::size_t>(v)];
    s.Groups = kept;
}

}  // namespace

void CouplingRecords::Read(long beams, long columns) {
    using BR = model::BeamRecord;
    using VM = model::VerticalMemberRecord;
    // Both lists get their full size before reading, with index 0 unused. If a file holds fewer
    // records than asked for, the remaining entries keep their zero defaults.
    Beams.assign(static_cast<std::size_t>(std::max(beams, 0L)) + 1, {});
    Members.assign(static_cast<std::size_t>(std::max(columns, 0L)) + 1, {});
    const long nb = std::min(beams, RecordsIn(model::BeamFileNo)), nc = std::min(columns, RecordsIn(model::ColumnFileNo));
    BR r;
    for (long b = 1; b <= nb; ++b) {
        rt::Get(model::BeamFileNo, b, r);
        CouplingBeamValues& v = Beams[static_cast<std::size_t>(b)];
        v.StartColumn = r.Get(BR::StartColumn);
        v.EndColumn = r.Get(BR::EndColumn);
        v.Previous = r.Get(BR::PreviousSpan);
        v.Next = r.Get(BR::NextSpan);
        v.CutStart = r.Get(BR::StartSupportInner);
        v.CutEnd = r.Get(BR::EndSupportInner);
        v.ShearX = r.Get(BR::LeftShear, 9);
        v.ShearY = r.Get(BR::LeftShear, 11);
        v.Block = r.Get(BR::BlockNumber);
        v.Coupling = r.Get(BR::CouplingBeam);
    }
    VM c;
    for (long k = 1; k <= nc; ++k) {
        rt::Get(model::ColumnFileNo, k, c);
        CouplingMemberValues& v = Members[static_cast<std::size_t>(k)];
        v.WallDirection = c.Get(VM::WallDirection);
        v.Linked = c.Get(VM::LinkedMember);
        v.Below = c.Get(VM::MemberBelow);
        v.BottomStorey = c.Get(VM::BottomStorey);
        v.Plan = {c.Get(VM::PlanX), c.Get(VM::PlanY)};
        v.MomentX = c.Get(VM::BottomMomentX, 9);
        v.MomentY = c.Get(VM::BottomMomentY, 11);
        v.Block = c.Get(VM::BlockNumber);
    }
}

// An index outside the list gives an entry of zeros, so callers can follow a column or span number
// without checking it. A reference into the list holds until the next Read.
const CouplingBeamValues& CouplingRecords::Beam(long b) const {
    static const CouplingBeamValues none;
    return b >= 1 && static_cast<std::size_t>(b) < Beams.size() ? Beams[static_cast<std::size_t>(b)] : none;
}

// For an unknown member WallDirection is 0, which GroupBeam takes as no wall, and the moments are
// 0.
const CouplingMemberValues& CouplingRecords::Member(long c) const {
    static const CouplingMemberValues none;
    return c >= 1 && static_cast<std::size_t>(c) < Members.size() ? Members[static_cast<std::size_t>(c)] : none;
}

bool CouplingWallAccepted(double lengthAlong, int crossings, double through) {
    // Without the tolerance a stored single-precision 1.4, slightly below 1.4 as a double, would
    // be refused.
    return lengthAlong >= 1.4 - LengthTolerance && crossings <= 3 && through >= 1.5 - LengthTolerance;
}

bool CouplingSpan(double clearSpan, double startWallLength, double endWallLength) {
    return clearSpan <= 3.99 + LengthTolerance && clearSpan <= 0.8 * (startWallLength + endWallLength) + LengthTolerance;
}

CoupledGroups FindCoupledGroups(const CouplingRecords& rec, const CouplingRules& rules, long tried, long beams,
                                long columns) {
    CoupledGroups s;
    s.ColumnGroup.assign(static_cast<std::size_t>(std::max(columns, 0L)) + 1, 0);
    s.BeamGroup.assign(static_cast<std::size_t>(std::max(beams, 0L)) + 1, 0);
    Grouping g;
    g.NodeGroup.assign(static_cast<std::size_t>(std::max<long>(Model.NodeCount, 0)) + 1, 0);
    // The smaller of the two limits keeps i inside BeamGroup, which is sized by beams.
    for (long i = 1; i <= std::min(tried, beams); ++i) GroupBeam(i, rec, rules, g, s);
    DropThinGroups(g, s);
    return s;
}

// Projects the plan points of the two walls on the beam's direction; the difference is the lever.
// For a lever of 6 and direction (0.6, 0.8), shears of 10 and 5 give nx = 10 * 6 * 0.6 = 36 and ny
// = 5 * 6 * 0.8 = 24.
void BeamCouple(long b, const CouplingRecords& rec, const CouplingRules& rules, double& nx, double& ny) {
    const model::BeamEntry& e = Model.BeamTable[b];
    const long last = model::LastBeamSegment(b, Model.BeamTotal);
    const CouplingBeamValues& v = rec.Beam(b);
    // The end wall comes from the last segment under both rule sets; LeverToLastSegment changes
    // just the direction u.
    const Point ps = rec.Member(v.StartColumn).Plan, pe = rec.Member(rec.Beam(last).EndColumn).Plan;
    const model::BeamEntry& end = rules.LeverToLastSegment ? Model.BeamTable[last] : e;
    const Point p1 = Cross(common::AxisLine(e.LineAxis), common::AxisLine(e.StartAxis));
    const Point p2 = Cross(common::AxisLine(end.LineAxis), common::AxisLine(end.EndAxis));
    const Point u = Unit(p2, p1);
    const double lever = std::fabs(Dot(ps, u) - Dot(pe, u));
    nx = std::fabs(v.ShearX * lever * u.x);
    ny = std::fabs(v.ShearY * lever * u.y);
}

CouplingRules ScreenCouplingRules() {
    CouplingRules r;
    r.OutlineMargin = model::RectangleMargin::AnyNonZero;
    r.BeamSegmentFirst = true;
    r.LeastCrossingStatus = 1;
    r.FirstSegmentsOnly = true;
    r.GroupLinkedMember = false;
    r.LeverToLastSegment = true;
    return r;
}

// Each rule has the opposite setting to ScreenCouplingRules, so the two sets can group the same
// building differently.
CouplingRules PrintedCouplingRules() {
    CouplingRules r;
    r.OutlineMargin = model::RectangleMargin::OutwardOnly;
    r.BeamSegmentFirst = false;
    r.LeastCrossingStatus = 2;
    r.FirstSegmentsOnly = false;
    r.GroupLinkedMember = true;
    r.LeverToLastSegment = false;
    return r;
}

}  // namespace engineering
