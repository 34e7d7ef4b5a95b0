// The coupled shear-wall check of the on-screen report. A grouping pass takes
// the first segment of every beam that joins two walls with a clear span of
// at most 3.99 m and walls long enough along it, and gives its two end walls
// (and the positions of the walls they stand on) a group number; groups with
// coupling beams on fewer than 0.6 of the storeys are dropped. The table sums
// the base moments of each group's walls at the base and the couples Nv.C of
// its beams' shears.

#include "virmon/seismic/coupled_walls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/geometry/beam_lines.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/tp_period_file.h"
#include "model/passes/seismic_pass.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

using common::FieldNum;
using common::LangText;
using model::Model;

namespace virmon {

CoupledWallState CoupledWalls;

namespace {

constexpr int MaxGroups = 100;
constexpr int MaxCrossings = 20;

struct Point {
    double x = 0, y = 0;
};

double Dot(const Point& p, const Point& e) { return p.x * e.x + p.y * e.y; }

Point Unit(const Point& p, const Point& q) {
    Point d{p.x - q.x, p.y - q.y};
    double l = std::hypot(d.x, d.y);
    if (l == 0) l = 1;
    return {d.x / l, d.y / l};
}

struct BeamValues {
    long StartColumn = 0, EndColumn = 0;
    long Previous = 0, Next = 0;
    double CutStart = 0, CutEnd = 0;
    double ShearX = 0, ShearY = 0;
    int Block = 0;
    int Coupling = 0;
};

struct MemberValues {
    int WallKind = 0;
    long Below = 0;        // the record it stands on, 0 none
    long BottomStorey = 0; // 0 on the foundation
    Point Plan;
    double MomentX = 0, MomentY = 0;
    int Block = 0;
};

long RecordsIn(int fileNumber) {
    if (!rt::Files.IsOpen(fileNumber)) return 0;
    return static_cast<long>(rt::LOF(fileNumber) / 900);
}

// Every record read once.
struct Records {
    std::vector<BeamValues> Beams;
    std::vector<MemberValues> Members;

    void Read(long beams, long columns) {
        using BR = model::BeamRecord;
        using VM = model::VerticalMemberRecord;
        Beams.assign(static_cast<std::size_t>(std::max(beams, 0L)) + 1, {});
        Members.assign(static_cast<std::size_t>(std::max(columns, 0L)) + 1, {});
        const long nb = std::min(beams, RecordsIn(model::BeamFileNo)), nc = std::min(columns, RecordsIn(model::ColumnFileNo));
        BR r;
        for (long b = 1; b <= nb; ++b) {
            rt::Get(model::BeamFileNo, b, r);
            BeamValues& v = Beams[static_cast<std::size_t>(b)];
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
            MemberValues& v = Members[static_cast<std::size_t>(k)];
            v.WallKind = c.Get(VM::WallDirection);
            v.Below = c.Get(VM::MemberBelow);
            v.BottomStorey = c.Get(VM::BottomStorey);
            v.Plan = {c.Get(VM::PlanX), c.Get(VM::PlanY)};
            v.MomentX = c.Get(VM::BottomMomentX, 9);
            v.MomentY = c.Get(VM::BottomMomentY, 11);
            v.Block = c.Get(VM::BlockNumber);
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

Point Cross(const common::LineValue& a, const common::LineValue& b) {
    Point p;
    if (!common::CrossLines(a, b, p.x, p.y)) p = {};
    return p;
}

// The wall at column c along the beam segment p1-p2 (direction u, angle in
// degrees); its length along the beam in `along`.
bool WallAlongBeam(long c, const Point& p1, const Point& p2, const Point& u, double angle, double& along) {
    along = 0;
    const long node = model::ColumnNode(c);
    if (node == 0) return false;
    const model::NodeEntry& n = Model.NodeTable[node];
    const Point o{common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId)};
    model::BuildColumnOutline(static_cast<int32_t>(node), static_cast<int32_t>(c), 1, 37);
    const common::WorkPolygonState& w = common::WorkPolygon;
    const long count = w.WorkPolygonCount;
    const auto at = [&](long j) { return Point{o.x + w.WorkPolygonX[j] / 100.0, o.y + w.WorkPolygonY[j] / 100.0}; };
    double low = 1000, high = -1000;
    int crossings = 0;
    std::array<Point, MaxCrossings + 1> cross{};
    for (long j = 1; j <= count - 1; ++j) {
        const Point a = at(j);
        const double d = Dot(a, u);
        low = std::min(low, d);
        high = std::max(high, d);
        if (n.Kind != 3) continue;
        const Point b = at(j + 1);
        const double edge = common::VectorAngle(a.x, b.x, a.y, b.y) * 180 / std::numbers::pi;
        if (common::AngleDiff90(angle, edge) <= 3) continue;
        double x = 0, y = 0, near = 0;
        int32_t status = 0, end = 0;
        common::SegmentIntersection(p1.x, p1.y, p2.x, p2.y, a.x, a.y, b.x, b.y, x, y, status, end, near, 1);
        if (status < 1) continue;
        // The list holds 20 crossings; more only count.
        if (++crossings <= MaxCrossings) cross[static_cast<std::size_t>(crossings)] = {x, y};
    }
    along = high - low;
    const double through =
        n.Kind == 3 && crossings == 2 ? std::hypot(cross[1].x - cross[2].x, cross[1].y - cross[2].y) : 2.0;
    return CouplingWallAccepted(along, crossings, through);
}

struct Grouping {
    std::vector<int32_t> NodeGroup;
    std::array<std::array<int32_t, 100>, MaxGroups + 1> Count{};
    int Groups = 0;
};

void GroupBeam(long i, const Records& rec, Grouping& g, CoupledWallState& s) {
    const long total = Model.BeamCount;
    const model::BeamEntry& e = Model.BeamTable[i];
    if (e.V15 != 0 || (i > 1 && Model.BeamTable[i - 1].Number == e.Number)) return;
    s.BeamGroup[static_cast<std::size_t>(i)] = 0;
    const long b = model::LastBeamSegment(i, total);
    const BeamValues& first = rec.Beam(i);
    const BeamValues& last = rec.Beam(b);
    const long cs = first.StartColumn, ce = last.EndColumn;
    if (cs == 0 || ce == 0 || cs == ce || cs < 0 || ce < 0 || cs > Model.ColumnTotal || ce > Model.ColumnTotal) return;
    if (rec.Member(cs).WallKind == 0 || rec.Member(ce).WallKind == 0) return;
    const Point p1 = Cross(model::BeamCentreLine(i), common::AxisLine(e.StartAxis));
    const Point p2 = Cross(model::BeamCentreLine(b), common::AxisLine(Model.BeamTable[b].EndAxis));
    const double angle = common::VectorAngle(p1.x, p2.x, p1.y, p2.y) * 180 / std::numbers::pi;
    const Point u = Unit(p2, p1);
    const double span = common::Hypot(std::fabs(p1.x - p2.x), std::fabs(p1.y - p2.y)) - first.CutStart - last.CutEnd;
    if (!CouplingSpan(span, 1000, 1000)) return;
    double ls = 0, le = 0;
    if (!WallAlongBeam(cs, p1, p2, u, angle, ls)) return;
    if (!WallAlongBeam(ce, p1, p2, u, angle, le)) return;
    if (!CouplingSpan(span, ls, le)) return;
    const auto groupOf = [&](long q) {
        return q >= 1 && static_cast<std::size_t>(q) < s.BeamGroup.size() ? s.BeamGroup[static_cast<std::size_t>(q)] : 0;
    };
    if (groupOf(first.Previous) != 0 || groupOf(first.Next) != 0) return;
    const long ns = model::ColumnNode(cs), ne = model::ColumnNode(ce);
    int32_t& gs = g.NodeGroup[static_cast<std::size_t>(ns)];
    int32_t& ge = g.NodeGroup[static_cast<std::size_t>(ne)];
    int32_t h = 0;
    if (gs == 0 && ge == 0) {
        if (g.Groups >= MaxGroups) return;  // the group table is full
        h = ++g.Groups;
        gs = ge = h;
    } else if (gs != 0) {
        h = ge = gs;
    } else {
        h = gs = ge;
    }
    s.ColumnGroup[static_cast<std::size_t>(cs)] = s.ColumnGroup[static_cast<std::size_t>(ce)] = h;
    for (const long c : {cs, ce}) {
        const long below = model::ColumnNode(rec.Member(c).Below);
        if (below != 0) g.NodeGroup[static_cast<std::size_t>(below)] = g.NodeGroup[static_cast<std::size_t>(model::ColumnNode(c))];
    }
    s.BeamGroup[static_cast<std::size_t>(i)] = h;
    const long storey = model::MemberStorey(Model.ColumnTable[ce].Number, Model.ColumnDivisor);
    if (storey >= 0 && storey <= 99) ++g.Count[static_cast<std::size_t>(h)][static_cast<std::size_t>(storey)];
}

// Drops the groups with coupling beams on fewer than 0.6 of the storeys; the
// groups after a dropped one close up in their old order.
void DropThinGroups(Grouping& g, CoupledWallState& s) {
    const long storeys = std::min<long>(Model.StoreyCount, 99);
    std::vector<int32_t> renumber(static_cast<std::size_t>(g.Groups) + 1, 0);
    int kept = 0;
    for (int k = 1; k <= g.Groups; ++k) {
        int found = 0;
        for (long st = 1; st <= storeys; ++st)
            if (g.Count[static_cast<std::size_t>(k)][static_cast<std::size_t>(st)] >= 1) ++found;
        if (!(0.6 * Model.StoreyCount > found)) renumber[static_cast<std::size_t>(k)] = ++kept;
    }
    for (auto* list : {&s.ColumnGroup, &s.BeamGroup})
        for (int32_t& v : *list)
            if (v >= 1 && v <= g.Groups) v = renumber[static_cast<std::size_t>(v)];
    g.Groups = kept;
}

float LevelOfStorey(long s) { return s >= 0 && s <= 99 ? Model.StoreyTable[s].Level : 0.0f; }

bool BaseSegment(long c, const Records& rec, double base) {
    if (!(LevelOfStorey(model::MemberStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor)) > base + 0.5)) return false;
    const long below = rec.Member(c).BottomStorey;
    return below == 0 || !(LevelOfStorey(below) > base + 0.5);
}

// The beam-table entries whose ".BEA" coupling flag is set and that are not
// tie beams yet run in both plan directions.
bool CouplingBothWays(const Records& rec) {
    bool x = false, y = false;
    const long total = Model.BeamTotal;
    for (long k = 1; k <= total; ++k) {
        if (rec.Beam(k).Coupling == 0) continue;
        (Model.BeamTable[k].LineAxis < 2001 ? x : y) = true;
    }
    return x && y;
}

void WriteCouplingFlags(Records& rec, const CoupledWallState& s) {
    if (!rt::Files.IsOpen(model::BeamFileNo)) return;
    using BR = model::BeamRecord;
    const long n = std::min<long>(Model.BeamTotal, static_cast<long>(rec.Beams.size()) - 1);
    BR r;
    for (long k = 1; k <= std::min(n, RecordsIn(model::BeamFileNo)); ++k) {
        const int flag = s.BeamGroup[static_cast<std::size_t>(k)] != 0 ? 1 : 0;
        rt::Get(model::BeamFileNo, k, r);
        r.Set(BR::CouplingBeam, static_cast<int8_t>(flag));
        rt::Put(model::BeamFileNo, k, r);
        rec.Beams[static_cast<std::size_t>(k)].Coupling = flag;
    }
}

void TieBeamOffer(const SeismicReportInputs& in, const Records& rec, int c) {
    if (!CouplingBothWays(rec)) return;
    BehaviourArrangementState& a = BehaviourArrangement;
    if (a.ListButtonMode != 0) {
        a.ButtonCaption += LangText(" ve bag kiris duzenlemesi", " and tie beam arrangement");
    } else {
        a.ButtonCaption = LangText("R davranis ve bag kiris duzenlemesi", "R behavior factor and tie beam arrangement");
        a.ListButtonMode = 1;
        a.ButtonVisible = true;
    }
    const float r = static_cast<float>(in.BaseRx);
    a.Table[1][1] = r;
    a.Table[1][2] = a.Table[1][3] = r + 1 - static_cast<float>(c);
    a.Table[0][0] = 1;
}

}  // namespace

// The limits hold on their own values: lengths come from single-precision
// record and outline values.
constexpr double LengthTolerance = 1e-6;

bool CouplingWallAccepted(double lengthAlong, int crossings, double through) {
    return lengthAlong >= 1.4 - LengthTolerance && crossings <= 3 && through >= 1.5 - LengthTolerance;
}

bool CouplingSpan(double clearSpan, double startWallLength, double endWallLength) {
    return clearSpan <= 3.99 + LengthTolerance && clearSpan <= 0.8 * (startWallLength + endWallLength) + LengthTolerance;
}

std::string CoupledRatioMark(double ratio, bool& passes) {
    const float r = static_cast<float>(ratio);
    passes = r >= static_cast<float>(1.0 / 3.0);
    if (!passes) return " < 1/3  ñ";
    return r > static_cast<float>(2.0 / 3.0) ? " > 2/3 !ò" : " > 1/3  ò";
}

void CoupledWallBaseMomentCheck(ReportLines& out, const SeismicReportInputs& in) {
    if (in.SeismicCode != 6 && in.SeismicCode != 8) return;
    CoupledWallState& s = CoupledWalls;
    s = CoupledWallState{};
    const long columns = std::max<long>(Model.ColumnTotal, 0), beams = std::max<long>(Model.BeamTotal, 0);
    s.ColumnGroup.assign(static_cast<std::size_t>(columns) + 1, 0);
    s.BeamGroup.assign(static_cast<std::size_t>(beams) + 1, 0);
    Records rec;
    rec.Read(beams, columns);
    Grouping g;
    g.NodeGroup.assign(static_cast<std::size_t>(std::max<long>(Model.NodeCount, 0)) + 1, 0);
    const double base = std::max(in.RigidBaseX, in.RigidBaseY);
    for (long i = 1; i <= std::min<long>(Model.BeamCount, beams); ++i) GroupBeam(i, rec, g, s);
    DropThinGroups(g, s);
    WriteCouplingFlags(rec, s);

    double baseSum = 0;
    long baseSegments = 0;
    for (long c = 1; c <= columns; ++c)
        if (s.ColumnGroup[static_cast<std::size_t>(c)] != 0 && BaseSegment(c, rec, base)) {
            baseSum += std::fabs(rec.Member(c).MomentX) + std::fabs(rec.Member(c).MomentY);
            ++baseSegments;
        }
    if (baseSum == 0 || baseSegments == 0) g.Groups = 0;
    s.Groups = g.Groups;

    if (g.Groups == 0) {
        out.AddItem(LangText("    Boşluklu perde bulunmamıştır", "    Not found coupled structural wall"));
        out.AddItem("");
        return;
    }
    out.AddItem("");
    out.AddItem(LangText("    BOŞLUKLU PERDE TABAN MOMENT KONTROLU", "    COUPLED SHEARWALLS BASE MOMENT CHECK"), 12);
    out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("   ¡  Perde grubu ¡    Perdeler                   ¡    Mde    ¡   Nv . C  ¡   Nv.C/Mdev    ¡",
                         "   ¡Shearwall Grp.¡    Shearwall                  ¡   Movte   ¡   Nv . C  ¡   Nv.C/Movtr   ¡"));
    out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");

    // The group members once, in table order.
    std::vector<std::vector<long>> groupColumns(static_cast<std::size_t>(g.Groups) + 1), groupBeams(groupColumns.size());
    for (long c = 1; c <= columns; ++c) {
        const int32_t k = s.ColumnGroup[static_cast<std::size_t>(c)];
        if (k >= 1 && k <= g.Groups && BaseSegment(c, rec, base)) groupColumns[static_cast<std::size_t>(k)].push_back(c);
    }
    for (long b = 1; b <= beams; ++b) {
        const int32_t k = s.BeamGroup[static_cast<std::size_t>(b)];
        if (k >= 1 && k <= g.Groups &&
            LevelOfStorey(model::MemberStorey(Model.BeamTable[b].Number, Model.BeamDivisor)) > base + 0.5)
            groupBeams[static_cast<std::size_t>(k)].push_back(b);
    }
    std::array<std::array<int, 2>, 51> blockPass{};
    std::vector<char> groupPasses(static_cast<std::size_t>(g.Groups) + 1, 0);
    bool lastX = false;
    const double mu = in.MomentUnit;
    for (int k = 1; k <= g.Groups; ++k) {
        double mx = 0, my = 0, nx = 0, ny = 0;
        int block = 0;
        std::string walls;
        for (const long c : groupColumns[static_cast<std::size_t>(k)]) {
            const MemberValues& m = rec.Member(c);
            mx += std::fabs(m.MomentX);
            my += std::fabs(m.MomentY);
            if (!walls.empty()) walls += "+";
            walls += common::ElementLetter("S") + common::ElementName(Model.ColumnTable[c].Number, Model.ColumnDivisor);
            if (m.Block != 0) block = m.Block;
        }
        for (const long b : groupBeams[static_cast<std::size_t>(k)]) {
            const model::BeamEntry& e = Model.BeamTable[b];
            const long last = model::LastBeamSegment(b, Model.BeamCount);
            const BeamValues& v = rec.Beam(b);
            const Point ps = rec.Member(v.StartColumn).Plan, pe = rec.Member(rec.Beam(last).EndColumn).Plan;
            const Point p1 = Cross(common::AxisLine(e.LineAxis), common::AxisLine(e.StartAxis));
            const Point p2 = Cross(common::AxisLine(Model.BeamTable[last].LineAxis), common::AxisLine(Model.BeamTable[last].EndAxis));
            const Point u = Unit(p2, p1);
            const double lever = std::fabs(Dot(ps, u) - Dot(pe, u));
            nx += std::fabs(v.ShearX * lever * u.x);
            ny += std::fabs(v.ShearY * lever * u.y);
            if (v.Block != 0) block = v.Block;
        }
        lastX = nx > ny;
        if (walls.size() < 5 || !(nx + ny > 0)) continue;
        const bool x = nx > ny;
        const double movte = x ? mx : my, nvc = x ? nx : ny, ratio = nvc / (movte + nvc);
        if (static_cast<float>(ratio) > static_cast<float>(1.0 / 3.0)) {
            (x ? s.PassingMomentX : s.PassingMomentY) += movte + nvc;
            blockPass[static_cast<std::size_t>(std::clamp(block, 0, 50))][x ? 0 : 1] = 1;
        }
        bool passes = false;
        const std::string mark = CoupledRatioMark(ratio, passes);
        if (passes) {
            ++s.Passing;
            groupPasses[static_cast<std::size_t>(k)] = 1;
        }
        out.AddItem("   ¡     " + common::PadRight(std::to_string(k), 6) + (x ? "X" : "Y") + "  ¡" + common::PadRight(walls, 31) +
                    "¡" + FieldNum(mu * movte, 10, 2) + " ¡" + FieldNum(mu * nvc, 10, 2) + " ¡" + FieldNum(ratio, 5, 3) + mark +
                    "  ¡");
    }
    out.AddItem("   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    out.AddItem(LangText("    Mdev = Mde + Nv.C", "    Movtr = Movte + Nv.C"));

    const int cls = in.StructuralSystem;
    const int c = cls == 2 || cls == 4 || cls == 6 || cls == 8 ? 1 : 0;
    const std::string coupledR = LangText("    R davranış katsayısını, boşluklu perde olarak alabilirsiniz.",
                                          "    R behavior coefficient, you can get as a coupled structural wall");
    const std::string solidR = LangText("    R davranış katsayısını, boşluksuz perde olarak alabilirsiniz.",
                                        "    R behavior coefficient, you can get as a solid structural wall");
    if (s.Passing == g.Groups) {
        out.AddItem(LangText("    Tüm boşluklu perdelerde, Nv.C/Mdev  > 1/3  koşulu sağlanmıştır ò ",
                             "    All coupled structural wall,   Nv.C/Mdev  > 1/3 condition provided ò"));
        if (c == 0) out.AddItem(coupledR);
        TieBeamOffer(in, rec, c);
    } else if (s.Passing < 1) {
        if (cls == 2 || cls == 4)
            out.AddItem(LangText("    Boşluklu perdeler, Nv.C/Mdev  > 1/3  koşulu sağlanmamıştır  ñ ",
                                 "    Coupled structural walls, Nv.C/Mdev  > 1/3  condition not provided  ñ "));
        else
            out.AddItem(LangText("    Boşluklu perde Nv.C/Mdev  > 1/3 koşulu sağlanmadığı için boşluksuz perde seçilmiştir.",
                                 "    Coupled structural wall  Nv.C/Mdev > 1/3 is not met, solid walls were chosen."));
        if (c == 1) out.AddItem(solidR);
    } else {
        out.AddItem(LangText("    Bazı boşluklu perdelerde, Nv.C/Mdev  > 1/3  koşulu sağlanmıştır ò ",
                             "    Some coupled structural wall,   Nv.C/Mdev  > 1/3 condition provided ò"));
        double mox = StoreyForces.BuildingBaseMomentX, moy = StoreyForces.BuildingBaseMomentY;
        if (mox == 0 || moy == 0) mox = moy = 100000;
        const double rho = lastX ? s.PassingMomentX / mox : s.PassingMomentY / moy;
        std::string line;
        if (rho <= 0.3 && c == 1) line = solidR;
        else if (rho > 0.3 && c == 0) line = coupledR;
        out.AddItem(line);
        if (!line.empty()) {
            int passSum = 0;
            const int blocks = model::DiaphragmBlocks.BlockCount;
            for (int b = 1; b <= std::min(blocks, 50); ++b) passSum += blockPass[static_cast<std::size_t>(b)][0] + blockPass[static_cast<std::size_t>(b)][1];
            if (passSum >= 2 * blocks || blocks < 2) {
                // The beams of the groups that fail lose their coupling flags.
                for (long b = 1; b <= beams; ++b) {
                    int32_t& k = s.BeamGroup[static_cast<std::size_t>(b)];
                    if (k >= 1 && k <= g.Groups && !groupPasses[static_cast<std::size_t>(k)]) k = 0;
                }
                WriteCouplingFlags(rec, s);
            }
            TieBeamOffer(in, rec, c);
        }
    }
    out.AddItem("");
    out.AddItem("");
    if (ReportRun.SummaryMode == 1)
        model::WritePeriodFileMarker(model::PeriodFilePath(in.BasePath, in.FiniteElementMode != 0), g.Groups, 1);
}

}  // namespace virmon
