// The coupled shear-wall check of the on-screen report. A grouping pass takes
// the first segment of every beam that joins two walls with a clear span of
// at most 3.99 m and walls long enough along it, and gives its two end walls
// (and the positions of the walls they stand on) a group number; groups with
// coupling beams on fewer than 0.6 of the storeys are dropped. The table sums
// the base moments of each group's walls at the base and the couples Nv.C of
// its beams' shears.

#include "virmon/seismic/coupled_walls.h"

#include "virmon/seismic/report_head_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/walls/coupled_wall_base.h"
#include "engineering/walls/coupled_wall_core.h"
#include "model/geometry/beam_lines.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/tp_period_file.h"
#include "model/passes/seismic_pass.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

using common::FieldNum;
using common::LangText;
using model::Model;

namespace virmon {

// Filled by CoupledWallBaseMomentCheck, which resets it at the start of a run. With a seismic code
// other than 6 or 8 the check returns before that reset, so the values of the previous run stay.
CoupledWallState CoupledWalls;

namespace {

using Records = engineering::CouplingRecords;
using BeamValues = engineering::CouplingBeamValues;
using MemberValues = engineering::CouplingMemberValues;

// Integer division drops a partial last record, so a length of 1850 bytes gives 2. A file that is
// not open counts as empty.
long RecordsIn(int fileNumber) {
    if (!rt::Files.IsOpen(fileNumber)) return 0;
    return static_cast<long>(rt::LOF(fileNumber) / 900);
}

// The beam-table entries whose ".BEA" coupling flag is set and that are not
// tie beams yet run in both plan directions.
bool CouplingBothWays(const Records& rec) {
    // One beam in each direction is enough; the count per direction does not matter. Axis numbers
    // up to 2000 belong to one family and those from 2001 to the other.
    bool x = false, y = false;
    const long total = Model.BeamTotal;
    for (long k = 1; k <= total; ++k) {
        // Reads the flag from the copy in memory, not from the file, so WriteCouplingFlags has to
        // run first and keep the two equal.
        if (rec.Beam(k).Coupling == 0 || (Model.BeamTable[k].V25 & 2) != 0) continue;
        (Model.BeamTable[k].LineAxis < 2001 ? x : y) = true;
    }
    return x && y;
}

// Stores the grouping as a 0 or 1 flag per beam, both in the beam file and in rec. It is called
// once with the groups as found and once more after failing groups have been removed.
void WriteCouplingFlags(Records& rec, const CoupledWallState& s) {
    if (!rt::Files.IsOpen(model::BeamFileNo)) return;
    using BR = model::BeamRecord;
    // Index 0 of rec.Beams is unused, hence the size less one. An empty vector gives -1 and the
    // loop does not start.
    const long n = std::min<long>(Model.BeamTotal, static_cast<long>(rec.Beams.size()) - 1);
    BR r;
    // Staying within the records the file already holds means that Put rewrites records and does
    // not append new ones.
    for (long k = 1; k <= std::min(n, RecordsIn(model::BeamFileNo)); ++k) {
        const int flag = s.BeamGroup[static_cast<std::size_t>(k)] != 0 ? 1 : 0;
        // The whole record is read before it is written back, so its other fields keep their
        // values.
        rt::Get(model::BeamFileNo, k, r);
        r.Set(BR::CouplingBeam, static_cast<int8_t>(flag));
        rt::Put(model::BeamFileNo, k, r);
        rec.Beams[static_cast<std::size_t>(k)].Coupling = flag;
    }
}

// Runs after a conclusion on the groups and does nothing unless coupling beams run in both
// directions. The argument c lowers the proposed R by one.
void TieBeamOffer(const SeismicReportInputs& in, const Records& rec, int c) {
    if (!CouplingBothWays(rec)) return;
    BehaviourArrangementState& a = BehaviourArrangement;
    // A button already in use for another arrangement keeps its caption and gets this one added;
    // otherwise the button is claimed and shown here.
    if (a.ListButtonMode != 0) {
        a.ButtonCaption += LangText(" ve bag kiris duzenlemesi", " and tie beam arrangement");
    } else {
        a.ButtonCaption = LangText("R davranis ve bag kiris duzenlemesi", "R behavior factor and tie beam arrangement");
        a.ListButtonMode = 1;
        a.ButtonVisible = true;
    }
    const float r = static_cast<float>(TieBeamBaseR(in));
    a.Table[1][1] = r;
    // With a base R of 7, c = 0 puts 8 into both columns and c = 1 puts 7 there.
    a.Table[1][2] = a.Table[1][3] = r + 1 - static_cast<float>(c);
    a.Table[0][0] = 1;
}

}  // namespace

double TieBeamBaseR(const SeismicReportInputs& in) {
    if (in.BaseRx > 0) return in.BaseRx;
    // Before the first arrangement: the R of the system class, as the
    // arrangement takes it on OK, else the project's.
    const int cls = in.StructuralSystem;
    // The range test protects the table index. A class outside 1 to 12 gives 0 here and so falls
    // through to in.Rx.
    const float system = cls >= 1 && cls <= 12 ? PerformanceTargets.Classes.SystemR[static_cast<std::size_t>(cls)] : 0.0f;
    return system > 0 ? system : in.Rx;
}

bool CouplingWallAccepted(double lengthAlong, int crossings, double through) {
    return engineering::CouplingWallAccepted(lengthAlong, crossings, through);
}

bool CouplingSpan(double clearSpan, double startWallLength, double endWallLength) {
    return engineering::CouplingSpan(clearSpan, startWallLength, endWallLength);
}

// Rounding both sides to single precision lets a ratio that equals 1/3 up to rounding pass. A
// ratio of 0.30 fails, 0.40 passes with the 1/3 mark and 0.70 gets the 2/3 mark; exactly 2/3 still
// gets the 1/3 mark.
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
    Records rec;
    rec.Read(beams, columns);
    const engineering::CouplingRules rules = engineering::ScreenCouplingRules();
    engineering::CoupledGroups g = engineering::FindCoupledGroups(rec, rules, Model.BeamCount, beams, columns);
    s.ColumnGroup = g.ColumnGroup;
    s.BeamGroup = g.BeamGroup;
    const double base = std::max(in.RigidBaseX, in.RigidBaseY);
    // The flags follow the groups as first found, before KeepGroupsWithBaseMoment has worked on
    // them.
    WriteCouplingFlags(rec, s);

    // Works on g after s has taken its copies, and only the count is taken over below. The loops
    // further on therefore test a group number against g.Groups before they use it as an index.
    engineering::KeepGroupsWithBaseMoment(g, rec, columns, base);
    s.Groups = g.Groups;

    // Leaves before the period file marker at the end as well, so that marker is written only when
    // there are groups.
    if (g.Groups == 0) {
        out.AddItem(LangText("    Boşluklu perde bulunmamıştır", "    Not found coupled structural wall"));
        out.AddItem("");
        return;
    }
    out.AddItem("");
    out.AddItem(LangText("    BOŞLUKLU PERDE TABAN MOMENT KONTROLU", "    COUPLED SHEARWALLS BASE MOMENT CHECK"), 12);
    // Entries 1 to 3 open the table at once, while entry 4 waits in the shared array until the
    // rows are done and then closes it.
    ReportHeadLines[1] = "   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
    ReportHeadLines[2] = LangText("   ¡  Perde grubu ¡    Perdeler                   ¡    Mde    ¡   Nv . C  ¡   Nv.C/Mdev    ¡",
                                  "   ¡Shearwall Grp.¡    Shearwall                  ¡   Movte   ¡   Nv . C  ¡   Nv.C/Movtr   ¡");
    ReportHeadLines[3] = "   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
    ReportHeadLines[4] = "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";
    for (int k = 1; k <= 3; ++k) out.AddItem(ReportHeadLines[k]);

    // The group members once, in table order.
    std::vector<std::vector<long>> groupColumns(static_cast<std::size_t>(g.Groups) + 1), groupBeams(groupColumns.size());
    // Index 0 of both lists stays empty, so a group number indexes them directly. Walls are taken
    // only at the base and beams only above it, which gives the two parts of the overturning
    // moment.
    for (long c = 1; c <= columns; ++c) {
        const int32_t k = s.ColumnGroup[static_cast<std::size_t>(c)];
        if (k >= 1 && k <= g.Groups && engineering::CoupledWallAtBase(c, rec, base)) groupColumns[static_cast<std::size_t>(k)].push_back(c);
    }
    for (long b = 1; b <= beams; ++b) {
        const int32_t k = s.BeamGroup[static_cast<std::size_t>(b)];
        if (k >= 1 && k <= g.Groups &&
            engineering::AboveCouplingBase(model::MemberStorey(Model.BeamTable[b].Number, Model.BeamDivisor), base))
            groupBeams[static_cast<std::size_t>(k)].push_back(b);
    }
    // Indexed by block and then by direction, 0 for X and 1 for Y. The entries are flags, so
    // several passing groups in one block and direction count once.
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
            // Absolute values keep the moments of two walls with opposite signs from cancelling in
            // the sum.
            mx += std::fabs(m.MomentX);
            my += std::fabs(m.MomentY);
            if (!walls.empty()) walls += "+";
            walls += common::ElementLetter("S") + common::ElementName(Model.ColumnTable[c].Number, Model.ColumnDivisor);
            if (m.Block != 0) block = m.Block;
        }
        for (const long b : groupBeams[static_cast<std::size_t>(k)]) {
            const BeamValues& v = rec.Beam(b);
            double bx = 0, by = 0;
            engineering::BeamCouple(b, rec, rules, bx, by);
            nx += bx;
            ny += by;
            // The last nonzero block wins, and since beams come after walls, a beam's block
            // overrides that of the walls.
            if (v.Block != 0) block = v.Block;
        }
        // Set before the skip below, so the last group decides the direction even when it gets no
        // row. The share rho further down uses it.
        lastX = nx > ny;
        // The first test is on the length of the joined label text: "S1+S2" has five characters
        // and stays. The second makes the larger couple positive, so the ratio below cannot divide
        // by zero. A skipped group still counts in g.Groups, which rules out the conclusion that
        // all groups pass.
        if (walls.size() < 5 || !(nx + ny > 0)) continue;
        const bool x = nx > ny;
        // The direction with the larger couple is the one judged. A wall moment of 600 and a
        // couple of 400 give 400 / 1000 = 0.4. The moment unit cancels in the ratio and is applied
        // only when the row is printed.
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
    out.AddItem(ReportHeadLines[4]);
    out.AddItem(LangText("    Mdev = Mde + Nv.C", "    Movtr = Movte + Nv.C"));

    const int cls = in.StructuralSystem;
    // Decides which advice can appear: with c = 1 the text may propose solid walls, with c = 0
    // coupled ones.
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
        // A missing base moment is taken as a large one, for the later
        // readers too.
        double& mox = StoreyForces.CheckedBaseMomentX;
        double& moy = StoreyForces.CheckedBaseMomentY;
        if (mox == 0 || moy == 0) mox = moy = 100000;
        // Share of the base moment that the passing groups hold in the direction of the last
        // group: 4000 of 10000 gives 0.4, which is above the 0.3 limit. The replacement just above
        // keeps the divisor from being zero.
        const double rho = lastX ? s.PassingMomentX / mox : s.PassingMomentY / moy;
        std::string line;
        // In the two remaining combinations the line stays empty, and then neither the beam flags
        // nor the arrangement button are touched.
        if (rho <= 0.3 && c == 1) line = solidR;
        else if (rho > 0.3 && c == 0) line = coupledR;
        out.AddItem(line);
        if (!line.empty()) {
            int passSum = 0;
            const int blocks = model::DiaphragmBlocks.BlockCount;
            for (int b = 1; b <= std::min(blocks, 50); ++b) passSum += blockPass[static_cast<std::size_t>(b)][0] + blockPass[static_cast<std::size_t>(b)][1];
            // Each block can add two flags, so three blocks need a sum of 6, a passing group in
            // both directions in each. With fewer than two blocks the condition holds whatever the
            // sum is.
            if (passSum >= 2 * blocks || blocks < 2) {
                // The beams of the groups that fail lose their coupling flags.
                for (long b = 1; b <= beams; ++b) {
                    // A reference, so the beam also leaves its group in the shared state; the
                    // column groups stay as they are.
                    int32_t& k = s.BeamGroup[static_cast<std::size_t>(b)];
                    if (k >= 1 && k <= g.Groups && !groupPasses[static_cast<std::size_t>(k)]) k = 0;
                }
                // Has to come before TieBeamOffer, which looks at the flags in rec to see whether
                // coupling beams still run both ways.
                WriteCouplingFlags(rec, s);
            }
            TieBeamOffer(in, rec, c);
        }
    }
    out.AddItem("");
    out.AddItem("");
    if (ReportRun.SummaryMode == 1)
        model::WritePeriodFileMarker(ReportPeriodFilePath(in), g.Groups, 1);
}

}  // namespace virmon
