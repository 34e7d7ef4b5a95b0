// The coupled shear-wall check. A grouping pass takes every beam of the
// project that joins two walls with a clear span of at most 3.99 m and walls
// wide enough along it, and gives its two end walls (and the nodes of their
// linked members) a group number; groups in fewer than 0.6 of the storeys
// are dropped. The printing pass sums the base moments of each group's walls
// and the couples Nv.C of its beams' shears and prints their ratio.

#include "dralip/chapters/seismic/coupled_walls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/member_outline.h"
#include "model/geometry/beam_lines.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

CoupledWallState CoupledWalls;

namespace {

using common::LangText;
using model::Model;

constexpr int MaxGroups = 100;
constexpr int MaxCrossings = 20;
constexpr double Tolerance = 1e-6;  // the limits hold on their own values
constexpr std::initializer_list<int> Widths = {14, 31, 11, 11, 16};

struct Point {
    double x = 0, y = 0;
};

double Dot(const Point& p, const Point& e) { return p.x * e.x + p.y * e.y; }

// The fields of a ".BEA" record the check reads.
struct BeamValues {
    long StartMember = 0, EndMember = 0;
    long StartNeighbour = 0, EndNeighbour = 0;
    double StartRigid = 0, EndRigid = 0;
    double ShearX = 0, ShearY = 0;  // at the start end, first X and Y earthquake cases
};

// The fields of a ".COL" record the check reads.
struct MemberValues {
    int WallDirection = 0;
    long Linked = 0;
    long LowerStorey = 0;
    Point Plan;
    double MomentX = 0, MomentY = 0;  // bottom Mx (first X case) and My (first Y case)
};

long RecordsIn(int fileNumber) {
    try {
        return static_cast<long>(rt::LOF(fileNumber) / 900);
    } catch (const rt::VbError&) {
        return 0;  // the file is not open
    }
}

// Every record is read once.
struct Records {
    std::vector<BeamValues> Beams;
    std::vector<MemberValues> Members;

    void Read(long beams, long columns) {
        const long beamRecords = std::min(beams, RecordsIn(model::BeamFileNo));
        const long columnRecords = std::min(columns, RecordsIn(model::ColumnFileNo));
        Beams.assign(static_cast<std::size_t>(beams) + 1, {});
        Members.assign(static_cast<std::size_t>(columns) + 1, {});
        using BR = model::BeamRecord;
        using VM = model::VerticalMemberRecord;
        for (long b = 1; b <= beamRecords; ++b) {
            BR r;
            rt::Get(model::BeamFileNo, b, r);
            BeamValues& v = Beams[static_cast<std::size_t>(b)];
            v.StartMember = r.Get(BR::StartColumn);
            v.EndMember = r.Get(BR::EndColumn);
            v.StartNeighbour = r.Get(BR::PreviousSpan);
            v.EndNeighbour = r.Get(BR::NextSpan);
            v.StartRigid = r.Get(BR::StartSupportInner);
            v.EndRigid = r.Get(BR::EndSupportInner);
            v.ShearX = r.Get(BR::LeftShear, 9);
            v.ShearY = r.Get(BR::LeftShear, 11);
        }
        for (long c = 1; c <= columnRecords; ++c) {
            VM r;
            rt::Get(model::ColumnFileNo, c, r);
            MemberValues& v = Members[static_cast<std::size_t>(c)];
            v.WallDirection = r.Get(VM::WallDirection);
            v.Linked = r.Get(VM::LinkedMember);
            v.LowerStorey = r.Get(VM::BottomStorey);
            v.Plan = {r.Get(VM::PlanX), r.Get(VM::PlanY)};
            v.MomentX = r.Get(VM::BottomMomentX, 9);
            v.MomentY = r.Get(VM::BottomMomentY, 11);
        }
    }
    const BeamValues& Beam(long b) const {
        static const BeamValues none;
        return b >= 1 && static_cast<std::size_t>(b) < Beams.size() ? Beams[static_cast<std::size_t>(b)] : none;
    }
    const MemberValues& Member(long c) const {
        static const MemberValues none;
        return c >= 1 && static_cast<std::size_t>(c) < Members.size() ? Members[static_cast<std::size_t>(c)] : none;
    }
};

// The crossing of two lines; (0, 0) for parallel lines.
Point Cross(const common::LineValue& a, const common::LineValue& b) {
    Point p;
    if (!common::CrossLines(a, b, p.x, p.y)) p = {};
    return p;
}

// The wall test of the member at column index c along the beam segment
// p1-p2 of direction e and angle `angle` (degrees): its extent along the
// beam at least 1.4 m, at most 3 crossings of a polygon outline with the
// segment, and their distance (2 m unless exactly two) at least 1.5 m.
bool WideWall(long c, const Point& p1, const Point& p2, const Point& e, double angle, double& extent) {
    extent = -2000;
    const long node = model::ColumnNode(c);
    if (node == 0) return false;
    const model::NodeEntry& n = Model.NodeTable[node];
    const Point o = {common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId)};
    BuildColumnOutline(static_cast<std::int32_t>(node), static_cast<std::int32_t>(c), 1, 37);
    const common::WorkPolygonState& w = common::WorkPolygon;
    const long count = w.WorkPolygonCount;
    const auto at = [&](long j) { return Point{o.x + w.WorkPolygonX[j] / 100.0, o.y + w.WorkPolygonY[j] / 100.0}; };
    double low = 1000, high = -1000;
    for (long j = 1; j <= count - 1; ++j) {
        const double d = Dot(at(j), e);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    int crossings = 0;
    std::array<Point, MaxCrossings + 1> cross{};
    if (n.Kind == 3) {
        for (long j = 1; j <= count - 1; ++j) {
            const Point a = at(j), b = at(j + 1);
            const double edge = common::VectorAngle(a.x, b.x, a.y, b.y) * 180 / std::numbers::pi;
            if (common::AngleDiff90(edge, angle) <= 3) continue;
            double x = 0, y = 0, near = 0;
            std::int32_t status = 0, end = 0;
            common::SegmentIntersection(a.x, a.y, b.x, b.y, p1.x, p1.y, p2.x, p2.y, x, y, status, end, near, 1);
            if (status != 2) continue;
            ++crossings;
            if (crossings <= MaxCrossings) cross[static_cast<std::size_t>(crossings)] = {x, y};
        }
    }
    extent = high - low;
    double width = 2.0;
    if (n.Kind == 3 && crossings == 2) width = std::hypot(cross[1].x - cross[2].x, cross[1].y - cross[2].y);
    return extent >= 1.4 - Tolerance && crossings <= 3 && width >= 1.5 - Tolerance;
}

struct Grouping {
    std::vector<int> NodeGroup;
    std::array<std::array<int, 100>, MaxGroups + 1> StoreyCount{};
    int Groups = 0;
};

void GroupBeam(long u, const Records& rec, Grouping& g, CoupledWallState& s) {
    const long total = Model.BeamTotal;
    const model::BeamEntry& eu = Model.BeamTable[u];
    if (eu.V15 != 0) return;
    s.BeamGroup[static_cast<std::size_t>(u)] = 0;
    const long last = model::LastBeamSegment(u, total);
    const BeamValues& first = rec.Beam(u);
    const BeamValues& end = rec.Beam(last);
    const long cs = first.StartMember, ce = end.EndMember;
    if (cs == 0 || ce == 0 || cs == ce) return;
    if (cs > Model.ColumnTotal || ce > Model.ColumnTotal || cs < 0 || ce < 0) return;
    if (rec.Member(cs).WallDirection == 0 || rec.Member(ce).WallDirection == 0) return;
    const Point p1 = Cross(model::BeamCentreLine(u), common::AxisLine(eu.StartAxis));
    const Point p2 = Cross(model::BeamCentreLine(last), common::AxisLine(Model.BeamTable[last].EndAxis));
    const double angle = common::VectorAngle(p1.x, p2.x, p1.y, p2.y) * 180 / std::numbers::pi;
    Point e = {p2.x - p1.x, p2.y - p1.y};
    const double length = std::hypot(e.x, e.y);
    if (length > 0) e = {e.x / length, e.y / length};
    const double span = common::Hypot(std::fabs(p1.x - p2.x), std::fabs(p1.y - p2.y)) - first.StartRigid - end.EndRigid;
    if (span > 3.99 + Tolerance) return;
    double es = 0, ee = 0;
    if (!WideWall(cs, p1, p2, e, angle, es) || !WideWall(ce, p1, p2, e, angle, ee)) return;
    if (0.8 * (es + ee) < span - Tolerance) return;
    const auto groupOf = [&](long b) {
        return b >= 1 && static_cast<std::size_t>(b) < s.BeamGroup.size() ? s.BeamGroup[static_cast<std::size_t>(b)] : 0;
    };
    if (groupOf(first.StartNeighbour) != 0 || groupOf(first.EndNeighbour) != 0) return;
    const long ns = model::ColumnNode(cs), ne = model::ColumnNode(ce);
    int& gs = g.NodeGroup[static_cast<std::size_t>(ns)];
    int& ge = g.NodeGroup[static_cast<std::size_t>(ne)];
    int group = 0;
    if (gs == 0 && ge == 0) {
        if (g.Groups >= MaxGroups) return;  // the table of groups is full
        group = ++g.Groups;
        gs = ge = group;
    } else if (gs != 0) {
        group = gs;
        ge = group;
    } else {
        group = ge;
        gs = group;
    }
    for (const long c : {cs, ce}) {
        const long linked = rec.Member(c).Linked;
        if (linked != 0) {
            const long node = model::ColumnNode(linked);
            if (node != 0) g.NodeGroup[static_cast<std::size_t>(node)] = group;
        }
    }
    s.ColumnGroup[static_cast<std::size_t>(cs)] = s.ColumnGroup[static_cast<std::size_t>(ce)] = group;
    s.BeamGroup[static_cast<std::size_t>(u)] = group;
    const long storey = model::MemberStorey(Model.ColumnTable[ce].Number, Model.ColumnDivisor);
    if (storey >= 0 && storey <= 99) ++g.StoreyCount[static_cast<std::size_t>(group)][static_cast<std::size_t>(storey)];
}

// Drops the groups found in fewer than 0.6 of the storeys; the groups after
// a dropped one close up.
void DropThinGroups(Grouping& g, CoupledWallState& s) {
    const long storeys = std::min<long>(Model.StoreyCount, 99);
    int k = 1;
    while (k <= g.Groups) {
        int found = 0;
        for (long st = 1; st <= storeys; ++st)
            if (g.StoreyCount[static_cast<std::size_t>(k)][static_cast<std::size_t>(st)] != 0) ++found;
        if (found >= 0.6 * Model.StoreyCount) {
            ++k;
            continue;
        }
        for (auto* list : {&s.ColumnGroup, &s.BeamGroup})
            for (int& v : *list) {
                if (v == k) v = 0;
                else if (v > k) --v;
            }
        for (int r = k; r < g.Groups; ++r) g.StoreyCount[static_cast<std::size_t>(r)] = g.StoreyCount[static_cast<std::size_t>(r) + 1];
        g.StoreyCount[static_cast<std::size_t>(g.Groups)].fill(0);
        --g.Groups;
    }
}

float StoreyLevel(long s) { return s >= 0 && s <= 99 ? Model.StoreyTable[s].Level : 0.0f; }

bool AtWallBase(long c, const Records& rec, double base) {
    const long storey = model::MemberStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor);
    if (!(StoreyLevel(storey) > base + 0.5)) return false;
    const long lower = rec.Member(c).LowerStorey;
    return lower == 0 || StoreyLevel(lower) <= base + 0.5;
}

void Frame(const std::string& text) { Line(Converted(text)); }

std::string HeaderLine() {
    return LangText("   ¡  Perde grubu ¡    Perdeler                   ¡    Mde    ¡   Nv . C  ¡   Nv.C/Mdev    ¡",
                    "   ¡Shearwall Grp.¡    Shearwall                  ¡   Movte   ¡   Nv . C  ¡   Nv.C/Movtr   ¡");
}

}  // namespace

void CoupledWallBaseMomentCheck() {
    const ReportValues v = ReportValuesOfProject();
    if (v.Code != 6 && v.Code != 8) return;
    CoupledWallState& s = CoupledWalls;
    const long columns = Model.ColumnTotal, beams = Model.BeamTotal;
    s = CoupledWallState{};
    s.ColumnGroup.assign(static_cast<std::size_t>(std::max<long>(columns, 0)) + 1, 0);
    s.BeamGroup.assign(static_cast<std::size_t>(std::max<long>(beams, 0)) + 1, 0);
    Records rec;
    rec.Read(beams, columns);
    Grouping g;
    g.NodeGroup.assign(static_cast<std::size_t>(std::max<int>(Model.NodeCount, 0)) + 1, 0);
    const double base = std::min(v.BaseLevelX, v.BaseLevelY);
    for (long u = 1; u <= Model.BeamCount; ++u) GroupBeam(u, rec, g, s);
    DropThinGroups(g, s);

    double baseSum = 0;
    long baseMembers = 0;
    for (long c = 1; c <= columns; ++c)
        if (s.ColumnGroup[static_cast<std::size_t>(c)] != 0 && AtWallBase(c, rec, base)) {
            baseSum += std::fabs(rec.Member(c).MomentX) + std::fabs(rec.Member(c).MomentY);
            ++baseMembers;
        }
    if (baseSum == 0 || baseMembers == 0) g.Groups = 0;
    s.Groups = g.Groups;

    if (g.Groups == 0) {
        Line(Converted(LangText("    Boşluklu perde bulunmamıştır", "    Not found coupled structural wall")));
        Engine.LineY += 3;
        WriteTextLine("");
        return;
    }
    Engine.LineY += 5;
    if (PastPageBottom(3.0 * g.Groups + 21)) PrintPageHeader(1);
    Line(Converted(LangText("    BOŞLUKLU PERDE TABAN MOMENT KONTROLU", "    COUPLED SHEARWALLS BASE MOMENT CHECK")), 10, 1);
    const std::string top = "   " + TopRule(Widths), separator = "   " + SeparatorRule(Widths), bottom = "   " + BottomRule(Widths);
    Engine.TableRepeatLines[1] = top;
    Engine.TableRepeatLines[2] = Converted(HeaderLine());
    Engine.TableRepeatLines[3] = separator;
    Engine.TableRepeatLines[4] = bottom;
    Frame(top);
    Line(Converted(HeaderLine()));
    Frame(separator);

    const double fu = v.ForceUnit;
    double lastNx = 0, lastNy = 0;
    for (int k = 1; k <= g.Groups; ++k) {
        double wx = 0, wy = 0, nx = 0, ny = 0;
        std::string members, joint;
        for (long c = 1; c <= columns; ++c) {
            if (s.ColumnGroup[static_cast<std::size_t>(c)] != k || !AtWallBase(c, rec, base)) continue;
            wx += std::fabs(rec.Member(c).MomentX);
            wy += std::fabs(rec.Member(c).MomentY);
            members += joint + common::ElementLetter("S") + MemberLabel(Model.ColumnTable[c].Number, Model.ColumnDivisor);
            joint = "+";
        }
        for (long b = 1; b <= beams; ++b) {
            if (s.BeamGroup[static_cast<std::size_t>(b)] != k) continue;
            const model::BeamEntry& e = Model.BeamTable[b];
            if (!(StoreyLevel(model::MemberStorey(e.Number, Model.BeamDivisor)) > base + 0.5)) continue;
            const BeamValues& bv = rec.Beam(b);
            const long last = model::LastBeamSegment(b, beams);
            const Point ps = rec.Member(bv.StartMember).Plan, pe = rec.Member(rec.Beam(last).EndMember).Plan;
            const common::LineValue axis = common::AxisLine(e.LineAxis);
            const Point p1 = Cross(axis, common::AxisLine(e.StartAxis)), p2 = Cross(axis, common::AxisLine(e.EndAxis));
            Point d = {p1.x - p2.x, p1.y - p2.y};
            const double length = std::hypot(d.x, d.y);
            if (length > 0) d = {d.x / length, d.y / length};
            const double lever = std::fabs(Dot(ps, d) - Dot(pe, d));
            nx += std::fabs(bv.ShearX * lever * d.x);
            ny += std::fabs(bv.ShearY * lever * d.y);
        }
        lastNx = nx;
        lastNy = ny;
        if (!(nx + ny > 0) || members.size() <= 4) continue;
        const bool x = nx > ny;
        const double w = x ? wx : wy, n = x ? nx : ny, ratio = n / (w + n);
        if (ratio > 1.0 / 3) (x ? s.CoupledMomentX : s.CoupledMomentY) += w + n;
        std::string mark = " < 1/3  ñ";
        if (ratio >= 1.0 / 3) {
            ++s.Satisfied;
            mark = ratio > 2.0 / 3 ? " > 2/3 !ò" : " > 1/3  ò";
        }
        Line(Converted("   ¡     " + Pad(std::to_string(k), 6) + (x ? "X" : "Y") + "  ¡" + Pad(members, 31) + "¡" + FieldNum(w * fu, 10, 2) +
                       " ¡" + FieldNum(n * fu, 10, 2) + " ¡" + FieldNum(ratio, 5, 3) + mark + "  ¡"));
    }
    Frame(bottom);
    Line(Converted(LangText("    Mdev = Mde + Nv.C", "    Movtr = Movte + Nv.C")));

    const int cls = v.StructuralSystemClass;
    const bool coupledSystem = cls == 2 || cls == 4 || cls == 6 || cls == 8;
    const std::string coupledR = LangText("    R davranış katsayısını, boşluklu perde olarak alabilirsiniz.",
                                          "    R behavior coefficient, you can get as a coupled structural wall");
    const std::string solidR = LangText("    R davranış katsayısını, boşluksuz perde olarak alabilirsiniz.",
                                        "    R behavior coefficient, you can get as a solid structural wall");
    if (s.Satisfied == g.Groups) {
        Line(Converted(LangText("    Tüm boşluklu perdelerde, Nv.C/Mdev  > 1/3  koşulu sağlanmıştır ò ",
                                "    All coupled structural wall,   Nv.C/Mdev  > 1/3 condition provided ò")));
        if (!coupledSystem) Line(Converted(coupledR));
    } else if (s.Satisfied == 0) {
        if (cls == 2 || cls == 4)
            Line(Converted(LangText("    Boşluklu perdeler, Nv.C/Mdev  > 1/3  koşulunu sağlanmamıştır  ñ ",
                                    "    Coupled structural walls do not provide the Nv.C/Mdev  > 1/3 condition  ñ ")));
        else
            Line(Converted(LangText("    Boşluklu olabilecek perdeler Nv.C/Mdev  > 1/3 koşulu sağlanmadığı için boşluksuz perde seçilmiştir.",
                                    "    Coupled structural wall can be  Nv.C/Mdev > 1/3 is not met, solid walls were chosen.")));
        if (coupledSystem) Line(Converted(solidR));
    } else {
        Line(Converted(LangText("    Bazı boşluklu perdelerde, Nv.C/Mdev  > 1/3  koşulu sağlanmıştır ò ",
                                "    Some coupled structural wall,   Nv.C/Mdev  > 1/3 condition provided ò")));
        // The share is measured against the building's base overturning
        // moment of the direction; without one no share is stated.
        const bool x = lastNx > lastNy;
        const double mo = x ? SystemTables.BaseMomentX : SystemTables.BaseMomentY;
        if (mo > 0) {
            s.Share = (x ? s.CoupledMomentX : s.CoupledMomentY) / mo;
            if (s.Share <= 0.3 && coupledSystem) Line(Converted(solidR));
            if (s.Share > 0.3 && !coupledSystem) Line(Converted(coupledR));
        }
    }
    Engine.LineY += 6;
    WriteTextLine("");
    WriteTextLine("");
}

}  // namespace dralip::seismic
