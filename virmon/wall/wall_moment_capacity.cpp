/*
 * Follows one shear wall through its storeys and works out the factors that raise its design
 * shear: betaX and betaY from moment capacity over design moment, betaV for the dynamic effect.
 * WallMomentCapacity walks the column records down and then up from the member and fills one table
 * row per storey; signs, critical storeys, capacities and factors are then taken from that table,
 * in that order. With a nonzero mode it also draws the moment diagram, the shear lines and the
 * second-mode panel from the same rows. The table, critical storeys and hinges stay in
 * WallMomentCapacityRun until the next call.
 */
#include "virmon/wall/wall_moment_capacity.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/walls/second_mode_factor.h"
#include "engineering/walls/wall_stack_factors.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/startup_log.h"
#include "model/project/structural_system_flags.h"
#include "model/results/building_word.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/column_run.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/wall/shear_wall_second_mode.h"

namespace virmon {

WallMomentCapacityState WallMomentCapacityRun;

namespace {

using VM = model::VerticalMemberRecord;
using common::LangText;

// A storey outside the table counts as level 0, so callers can ask for the level under the lowest
// storey without a check of their own.
double Level(std::int32_t s) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(s) ? t[s].Level : 0;
}

using engineering::LargerInMagnitude;

std::string FN(double v) { return common::FormatNum(v, "###0.0#"); }
std::string FN2(double v) { return common::FormatNum(v, "##0.0#"); }

gui::PointApi Pt(double x, double y) {
    return {static_cast<int>(rt::RoundEven(x)), static_cast<int>(rt::RoundEven(y))};
}

// The storey is the whole part of Number over ColumnDivisor: number 305 with divisor 100 lies on
// storey 3. A divisor below 1 is taken as 1, which rules out a division by zero.
std::int32_t StoreyOf(std::int32_t column) {
    const auto& t = model::Model.ColumnTable;
    const std::int32_t d = std::max(model::Model.ColumnDivisor, 1);
    return t.InRange(column) ? t[column].Number / d : 0;
}

// For a record number below 1 or a closed column file the caller gets a default-constructed
// record.
VM ReadColumn(std::int32_t r) {
    VM v;
    if (r >= 1 && rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, r, v);
    return v;
}

// The project values the routine reads, in one place.
struct Values {
    bool xWall = false, yWall = false;
    std::int32_t secondMode = 0;      // the second-mode setting
    double option = 0;                // walls' capacity-design shear option
    double minDynamic = 1;            // the least dynamic shear factor of walls
    bool reportFlag = false;          // the building's seismic report flag
    bool existing = false;
    bool extraCases = false;
    double collapseX = 0, collapseY = 0;
    // Both factors go into printed text only. Comparisons work in the stored units, so a change of
    // display units cannot change which case governs.
    double F = 1, Mu = 1;
};

// Step 2 and 3 of the stack: one storey's values from its record.
void Fill(WallMomentCapacityState& s, const Values& v, std::int32_t g, const VM& r, bool upper) {
    auto& T = s.Table;
    // Columns 6 and 7 take the second-mode moments, 8 and 9 the shears, the even column for X and
    // the odd one for Y. Later steps rely on this when they address them as 6 + d and 8 + d.
    if (v.secondMode >= 2) {
        if (v.xWall) {
            T[g][6] = r.Get(VM::BottomMomentX, 21);
            if (upper && g + 1 <= WallStackRows) T[g + 1][6] = r.Get(VM::TopMomentX, 21);
            T[g][8] = r.Get(VM::ShearX, 21);
        } else if (v.yWall) {
            T[g][7] = r.Get(VM::BottomMomentY, 22);
            if (upper && g + 1 <= WallStackRows) T[g + 1][7] = r.Get(VM::TopMomentY, 22);
            T[g][9] = r.Get(VM::ShearY, 22);
        }
    }
    // A row holds the moment at the foot of its storey. The moment at the upper end goes into row
    // g + 1 and is overwritten as soon as the walk up reaches that storey, so in a stack without
    // gaps it survives only above the topmost storey, where the diagram needs it to close the last
    // band.
    if (v.xWall) {
        T[g][1] = LargerInMagnitude(r.Get(VM::BottomMomentX, 9), r.Get(VM::BottomMomentX, 10));
        if (upper && g + 1 <= WallStackRows)
            T[g + 1][1] = LargerInMagnitude(r.Get(VM::TopMomentX, 9), r.Get(VM::TopMomentX, 10));
    }
    if (v.yWall) {
        T[g][3] = LargerInMagnitude(r.Get(VM::BottomMomentY, 11), r.Get(VM::BottomMomentY, 12));
        if (upper && g + 1 <= WallStackRows)
            T[g + 1][3] = LargerInMagnitude(r.Get(VM::TopMomentY, 11), r.Get(VM::TopMomentY, 12));
    }
}

// The drawing's frame and scales of one direction.
struct Panel {
    // Frame in pixels, with s pixels per unit of moment and vs pixels per unit of height. Moments
    // grow to the left from x0 and levels grow upwards from yBase, since screen y runs downwards.
    double L = 600, T = 10, R = 1000, B = 750;
    double s = 1, vs = 1, yBase = 0, x0 = 0;
    double y(std::int32_t k) const { return yBase - rt::Int(Level(k) * vs); }
    double x(double m) const { return x0 - rt::Int(s * m); }
};

// The diagram of one direction (moment column mc, capacity column cc).
void Diagram(gui::Picture& p, const WallMomentCapacityState& st, const Panel& P, int mc, int cc) {
    const auto& T = st.Table;
    const auto holds = [&](std::int32_t i) { return i >= 0 && i <= WallStackRows && T[i][0] >= 1; };
    p.SetFillStyle(gui::vbFSSolid);
    p.SetForeColor(gui::RGB(0, 255, 0));
    p.SetFillColor(gui::RGB(192, 255, 192));
    for (std::int32_t i = st.Bottom; i <= st.Top; ++i) {
        std::int32_t k = i - 1;
        // A storey without a record of its own is bridged by the band above it. With rows 1, 2 and
        // 4 filled and Bottom 1, the band of row 4 finds row 3 empty and reaches down to level 2
        // instead of level 3.
        if (!holds(i - 1) && st.Bottom < i - 1) k = i - 2;
        if (!holds(i)) continue;
        const gui::PointApi pts[4] = {Pt(P.x(T[i][cc]), P.y(k)), Pt(P.x0, P.y(k)), Pt(P.x0, P.y(i)),
                                      Pt(P.x(T[i][cc]), P.y(i))};
        p.Polygon(pts, 4);
    }
    // The moments come second because both fills are solid: drawn first, they would disappear
    // under the capacity bands.
    p.SetForeColor(gui::RGB(255, 128, 0));
    p.SetFillColor(gui::RGB(255, 224, 192));
    for (std::int32_t j = st.Bottom; j <= st.Top; ++j) {
        if (!holds(j)) continue;
        std::int32_t k = j - 1;
        if (!holds(j - 1) && st.Bottom < j - 1) k = j - 2;
        // The upper edge of a band takes the foot moment of the next storey that has a record:
        // with row 3 empty below Top 4, row 2 joins up with row 4. At the top storey it takes row
        // Top + 1, the upper-end moment left there by Fill.
        std::int32_t up = j + 1;
        if (!holds(j + 1) && j + 1 < st.Top) up = j + 2;
        const double upper = up <= WallStackRows ? T[up][mc] : 0;
        const gui::PointApi pts[4] = {Pt(P.x(T[j][mc]), P.y(k)), Pt(P.x0, P.y(k)), Pt(P.x0, P.y(j)), Pt(P.x(upper), P.y(j))};
        p.Polygon(pts, 4);
    }
    p.Line(P.x0, P.y(st.Top), P.x0 + 1, P.y(st.Bottom - 1), gui::QBColor(7), gui::BoxMode::Filled);
}

void Values8(gui::Picture& p, const WallMomentCapacityState& st, const Panel& P, int mc, int cc, double Mu) {
    const auto& T = st.Table;
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(gui::QBColor(0));
    p.SetForeColor(gui::QBColor(0));
    for (std::int32_t k = st.Bottom; k <= st.Top; ++k) {
        if (k < 0 || k > WallStackRows || T[k][0] < 1) continue;
        // Column 5 is the storey below, so the text sits at the lower edge of the band even where
        // the band spans an empty storey.
        const std::int32_t v = static_cast<std::int32_t>(T[k][5]);
        DrawSmallText(FN(Mu * T[k][mc]), P.x(T[k][mc]) + 5, P.y(v) - 5, 1);
        // Capacities too near the top of the sheet are left out, as the design-shear lines are
        // written there: with T = 10 the last of them starts at 115.
        if (P.y(v) - 5 > 120) DrawSmallText(FN(Mu * T[k][cc]), P.x(T[k][cc]) + 5, P.y(v) - 5, 1);
    }
}

// The critical storey's marks of one direction.
void CriticalMarks(gui::Picture& p, const WallMomentCapacityState& st, const Panel& P, std::int32_t row, int mc, int cc,
                   bool label) {
    const auto& T = st.Table;
    const double Md = std::fabs(T[row][mc]), Mp = T[row][cc];
    const double y = P.y(static_cast<std::int32_t>(T[row][5])) + 1;
    // Both lines start from the zero line at the foot of the critical storey. The capacity line
    // goes first, so where the two overlap the colour of the Md line shows.
    p.Line(P.x0, y, P.x(Mp), y, gui::QBColor(3));
    if (label) DrawSmallText(LangText("PERDE TABANI", "SHEAR WALL BASEMENT"), P.L + 150, y - 1 + 8, 4);
    p.Line(P.x0, y, P.x(Md), y, gui::QBColor(4));
}

// The scales of one direction in panel P.
void Scale(Panel& P, double maxCap, double Md, double minM) {
    // Fits the widest range of moments into the frame less 50 pixels. With L 600, R 1000, a
    // largest capacity of 1200, a smaller Md and minM -200, the span is 1400 and s is 350 / 1400 =
    // 0.25. The zero line x0 is then -50 + 970 = 920, so 1200 lands at 620 and -200 at 970. An
    // empty range falls back to scale 1 instead of dividing by zero.
    const double span = std::max(maxCap, Md) - minM;
    P.s = span > 0 ? (P.R - P.L - 50) / span : 1;
    P.x0 = P.s * minM + (P.R - 30);
}

// Part of the design-shear lines: the chosen case pairs of one direction.
struct Pair {
    int main = 0, cross = 0;
};

// The design-shear lines of one direction in panel P; returns Vd.
double ShearLines(const VM& own, const WallMomentCapacityState& st, const Panel& P, bool x, Pair A, Pair B,
                  bool basement, double betaV, const Values& v, bool orthogonal) {
    const auto& T = st.Table;
    const rt::LoadCaseField V = x ? VM::ShearX : VM::ShearY;
    const auto mag = [&](int k) { return std::fabs(static_cast<double>(own.Get(V, k))); };
    double GQ = 0;
    // Case 1 is added to each of cases 2 to 6 with its sign before the absolute value is taken, so
    // opposite shears cancel: 50 with -10 counts as 40, 50 with 20 as 70.
    for (int k = 2; k <= 6; ++k) GQ = std::max(GQ, std::fabs(static_cast<double>(own.Get(V, 1) + own.Get(V, k))));
    const double f = x ? st.FactorX : st.FactorY, g = x ? st.FactorY : st.FactorX, c = st.Orthogonal;
    const std::int32_t row = x ? st.CriticalX : st.CriticalY;
    const double Mp = T[row][x ? 2 : 4], Md = std::fabs(T[row][x ? 1 : 3]);
    const double ratio = Md != 0 ? Mp / Md : 0;
    // Pair B holds the cases for Vd, pair A those for the amplified Va. With main 100 and cross 40
    // in both pairs, GQ 30, c 0.3 and both factors 3.5, Vd is 100 + 30 + 12 = 142 and Va is 42 +
    // 350 + 30 = 422.
    const double Vd = mag(B.main) + GQ + mag(B.cross) * c;
    double Va = mag(A.cross) * g * c + mag(A.main) * f + GQ;
    // The capacity shear, which competes with Va as an upper limit. With betaV 1.5, ratio 1.4 and
    // Vd 142 it is 298.2; against a Va of 422 the text below gives Ve as 298.2. When Vc is not
    // below Va, the text gives Va.
    const double Vc = betaV * ratio * Vd;
    const double F = v.F;
    const bool modern = common::Materials.SeismicCodeIndex >= 6;
    const double x1 = P.L + 10;
    std::string line = std::string(x ? "V(G+Q+E,Bax+0.3×Bay)=" : "V(G+Q+E,Bay+0.3×Bax)=") + "(" + FN(F * GQ) + "+" +
                       FN(F * mag(B.main));
    if (orthogonal) line += "+ 0.3×" + FN(F * mag(B.cross));
    line += ") =" + FN(F * Vd);
    DrawCourierText(line, x1, P.T + 30, 1);
    line = std::string(modern ? "Ve(G+Q+1.2×D×E)=" : "Ve(Ra=2)=") + FN(F * GQ) + "+" + FN(mag(A.main) * F * f);
    if (orthogonal) line += " + 0.3 × " + FN(mag(A.cross) * F * g);
    line += "=" + FN(F * Va);
    DrawCourierText(line, x1, P.T + 45, 1);
    if (model::WallShearHalfFloor(PanelRun.WallShearOptionBits)) {
        const float half = (x ? st.VeX : st.VeY) * 0.5f;
        DrawCourierText(std::string("Ve=Ved/2=") + (modern ? "Ved(G+Q+1.2×D×E)/2=" : "Ved(Ra=2)/2=") + FN(F * half), x1,
                        P.T + 60, 1);
        // Half the limit shear at the critical storey can only raise Va, never lower it. It has to
        // come before the comparison with Vc further down, which uses the raised value.
        if (half > static_cast<float>(Va)) Va = half;
    }
    DrawCourierText("â=(Mp)t/(Md)t= " + FN(v.Mu * Mp) + " / " + FN(v.Mu * Md) + " = " + FN(ratio), x1, P.T + 75, 1);
    // A basement storey prints Vd as its design shear and takes no part in the comparison of Vc
    // with Va.
    if (basement) {
        line = std::string(x ? "Ve= Vd =" : "Ve= Vd=") + FN(F * Vd) + ",   Rb=1.5";
    } else {
        line = "Ve=" + rt::LTrim(rt::Str(betaV)) + "× " + FN(ratio) + "×" + FN(F * Vd) + " =" + FN(F * Vc);
        line += Vc < Va ? " < " + FN(F * Va) + " >> Ve=" + FN(F * Vc) : " > " + FN(F * Va) + " >> Ve=" + FN(F * Va);
    }
    DrawCourierText(line, x1, P.T + 90, 1);
    return Vd;
}

}  // namespace

// Mode 0 only computes, any other mode also draws on the current result picture, and mode 1 can
// start the animation as well. An early return for a bad member or a closed file leaves betaX and
// betaY at 1 and betaV as the caller passed it.
void WallMomentCapacity(std::int32_t& member, std::int32_t memberNo, double& betaX, double& betaY, double& betaV,
                        std::int32_t mode) {
    (void)memberNo;
    WallMomentCapacityState& st = WallMomentCapacityRun;
    // The sheet count is the one value carried over the reset; it goes up by one per drawn sheet,
    // while everything else in the state belongs to a single call.
    const std::int32_t sheets = st.Sheets;
    st = WallMomentCapacityState{};
    st.Sheets = sheets;
    betaX = betaY = 1;
    const model::ProjectModel& m = model::Model;
    const auto& columns = m.ColumnTable;
    if (member < 1 || !columns.InRange(member) || !rt::Files.IsOpen(model::ColumnFileNo)) return;
    auto& T = st.Table;

    // 1. Storey and directions.
    const VM own = ReadColumn(member);
    Values v;
    const std::int32_t dirs = own.Get(VM::WallDirection);
    v.xWall = (dirs & 1) != 0;
    v.yWall = (dirs & 2) != 0;
    v.secondMode = model::SecondModeSetting();
    v.option = ColumnRun.WallShearFactorOption;
    v.minDynamic = PanelRun.WallMinDynamicFactor;
    v.reportFlag = model::WebRatioReliefHolds(model::ResultFiles.DesignFlagsWord);
    v.existing = model::RetrofitProject(m) == 1;
    v.extraCases = model::StructuralSystemFlags(m).TwoStageSeismic >= 1;
    v.collapseX = model::ResultFiles.PackedFactorB;
    v.collapseY = model::ResultFiles.PackedFactorA;
    v.F = model::Options.ForceUnitFactor;
    v.Mu = common::NumberText.MomentUnitFactor;
    const std::int32_t M = StoreyOf(member);
    // One row short of the table's last index, so the loops that run to storeys + 1 for the upper
    // end of the top storey stay inside the table.
    const std::int32_t storeys = std::clamp<std::int32_t>(m.StoreyCount, 0, WallStackRows - 1);
    std::vector<bool> seen(static_cast<std::size_t>(columns.UBound()) + 1, false);
    seen[static_cast<std::size_t>(member)] = true;
    // Ends a walk. A link below 1 is the normal end of the stack; a record outside the table, one
    // already visited or a storey without a row marks the stack as broken and logs it, while the
    // rows filled so far stay in use. It also marks the record as seen, so it must be called once
    // per step: a second call for the same record would report a loop.
    const auto stop = [&](std::int32_t r, std::int32_t storey) {
        if (r < 1) return true;
        if (!columns.InRange(r) || seen[static_cast<std::size_t>(r)] || storey < 0 || storey >= WallStackRows) {
            st.BrokenStack = true;
            model::LogProjectError("WALL STACK OF COLUMN " + std::to_string(member) + " STOPPED AT RECORD " +
                                   std::to_string(r));
            return true;
        }
        seen[static_cast<std::size_t>(r)] = true;
        return false;
    };

    // 2. Walk down.
    std::int32_t prev = std::clamp(M, 0, WallStackRows - 1);
    // The walk starts at the member below, as the member itself is read by the walk up. Fill gets
    // upper = false because the row above is already filled or will be by the walk up, and a
    // top-end moment would land on its foot moment.
    for (std::int32_t r = own.Get(VM::MemberBelow); !stop(r, StoreyOf(r));) {
        const VM rec = ReadColumn(r);
        const std::int32_t f = StoreyOf(r);
        T[f][0] = r;
        Fill(st, v, f, rec, false);
        T[prev][5] = f;
        prev = f;
        r = rec.Get(VM::MemberBelow);
    }
    st.Bottom = prev;
    // 3. Walk up.
    std::int32_t last = std::clamp(M, 0, WallStackRows - 1);
    // The member was marked before the walk down so that a link leading back to it stops there.
    // The mark has to go now, otherwise the walk up would end at its first record. Records below
    // stay marked.
    seen[static_cast<std::size_t>(member)] = false;
    for (std::int32_t r = member; !stop(r, StoreyOf(r));) {
        const VM rec = ReadColumn(r);
        const std::int32_t g = StoreyOf(r);
        T[g][0] = r;
        Fill(st, v, g, rec, true);
        // The link from storey M downwards was already set by the walk down, so only storeys above
        // M are linked here.
        if (g > M) T[g][5] = last;
        last = g;
        r = rec.Get(VM::MemberAbove);
    }
    st.Top = last;

    // 4. Second-mode sign.
    double s8 = 0, s9 = 0;
    // The sum of the storey shears decides the sense of the mode: -40, -25 and 10 add up to -55,
    // so they become 40, 25 and -10. Moments turn together with the shears, and the later search
    // for the lowest moment depends on this common sense of sign.
    for (std::int32_t i = 1; i <= storeys; ++i) s8 += T[i][8], s9 += T[i][9];
    // The row above the top storey holds the top storey's upper end, which
    // turns with the rest.
    for (std::int32_t i = 1; i <= storeys + 1 && i <= WallStackRows; ++i) {
        if (v.xWall && s8 < 0) T[i][8] = -T[i][8], T[i][6] = -T[i][6];
        if (v.yWall && s9 < 0) T[i][9] = -T[i][9], T[i][7] = -T[i][7];
    }
    // 5. Critical storeys and the storeys below.
    for (std::int32_t i = 1; i <= storeys; ++i) {
        if (T[i][0] > 0) {
            // The comparison is strict, so of two storeys with equal moments the lower one becomes
            // critical. A wall without any moment in a direction leaves the critical storey of
            // that direction as it was after the reset.
            if (std::fabs(T[i][1]) > st.MdX) st.CriticalX = i, st.MdX = std::fabs(T[i][1]);
            if (std::fabs(T[i][3]) > st.MdY) st.CriticalY = i, st.MdY = std::fabs(T[i][3]);
        }
        // Fills the link for rows the walks did not reach, the empty ones included: with rows 1, 2
        // and 4 filled, row 3 gets 2. The lowest row of a wall that starts higher up finds nothing
        // below and keeps 0.
        if (i >= 2 && T[i][5] == 0)
            for (std::int32_t n = i - 1; n >= 1; --n)
                if (T[n][0] > 0) {
                    T[i][5] = n;
                    break;
                }
    }
    // 6. Factors.
    const model::ColumnEntry& e = columns[member];
    const bool orthogonal = e.OrthogonalFlag != 0;
    st.Orthogonal = orthogonal ? 0.3 : 0;
    // Factors that bring the earthquake shears to the amplified level. Below code index 6 it is
    // the behaviour factor over 2, so 7 gives 3.5; from index 6 on, both directions share 1.2
    // times one project setting.
    if (common::Materials.SeismicCodeIndex < 6) {
        st.FactorX = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2.0;
        st.FactorY = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2.0;
    } else {
        st.FactorX = st.FactorY = 1.2 * m.Setting11_1;
    }
    const double c = st.Orthogonal;
    // 7, 8. Capacities and the amplified shears at the critical storeys.
    double cap[6] = {0, 0, 0, 0, 0, 0};
    // One call returns the capacities of both directions: cap[0] and cap[1] are used for X, cap[2]
    // and cap[3] for Y. At this point only critical storeys are evaluated; the other rows get
    // theirs when the diagram is drawn.
    const auto capacities = [&](std::int32_t row) {
        JointColumnCapacities(static_cast<std::int32_t>(T[row][0]), cap[0], cap[1], cap[2], cap[3], cap[4], cap[5], 1);
    };
    if (st.CriticalX >= 1) {
        const std::int32_t row = st.CriticalX;
        capacities(row);
        T[row][2] = LargerInMagnitude(cap[0], cap[1]);
        // Turns the whole column so that the moment at the critical storey is positive and
        // comparable with its capacity. Turning every row, including the one above the top storey,
        // keeps the signs between storeys and thus the shape of the diagram.
        if (T[row][1] < 0)
            for (std::int32_t i = 1; i <= storeys + 1 && i <= WallStackRows; ++i) T[i][1] = -T[i][1];
        if (T[row][0] >= 1) {
            const VM r = ReadColumn(static_cast<std::int32_t>(T[row][0]));
            const engineering::WallDirectionShears V = engineering::WallDirectionShearsOf(r, VM::ShearX, 9, 16, 11);
            st.VeX = static_cast<float>(engineering::WallLimitShear(V, st.FactorX, st.FactorY, c, v.extraCases));
        }
    }
    if (st.CriticalY >= 1) {
        const std::int32_t row = st.CriticalY;
        // When both directions are critical at the same storey, cap still holds the values of that
        // storey from the X step and the call is spared.
        if (row != st.CriticalX) capacities(row);
        T[row][4] = LargerInMagnitude(cap[2], cap[3]);
        if (T[row][3] < 0)
            for (std::int32_t i = 1; i <= storeys + 1 && i <= WallStackRows; ++i) T[i][3] = -T[i][3];
        if (T[row][0] >= 1) {
            const VM r = ReadColumn(static_cast<std::int32_t>(T[row][0]));
            const engineering::WallDirectionShears V = engineering::WallDirectionShearsOf(r, VM::ShearY, 11, 17, 9);
            st.VeY = static_cast<float>(engineering::WallLimitShear(V, st.FactorY, st.FactorX, c, v.extraCases));
        }
    }
    // 9.
    if (st.CriticalX == 0 && st.CriticalY == 0) st.CriticalX = st.CriticalY = 1;
    // 10. Results.
    betaV = engineering::FirstShearAmplification(v.reportFlag || v.existing, m.Setting10_7, v.minDynamic);
    const engineering::WallFactorRules& rules = engineering::ViewerWallColumnRules;
    const bool capOn = model::WallShearCollapseCap(PanelRun.WallShearOptionBits);
    if (v.xWall && st.CriticalX >= 1)
        betaX = engineering::WallColumnOverstrength(T[st.CriticalX][2], st.MdX, capOn, v.collapseX, rules);
    if (v.yWall && st.CriticalY >= 1)
        betaY = engineering::WallColumnOverstrength(T[st.CriticalY][4], st.MdY, capOn, v.collapseY, rules);

    // 11. Continuation.
    if (m.ZoneCoefficient == 0) return;
    // Without drawing, the only reason to go on is second-mode setting 3, whose result still
    // changes betaV further down.
    const bool secondModeOnly = v.secondMode == 3 && mode == 0;
    if (mode == 0 && !secondModeOnly) return;
    gui::Picture* pp = mode != 0 ? CurrentResultPicture() : nullptr;
    // With no picture to draw on, the call ends here, after the factors of step 10 have been
    // returned but before the second-mode step.
    if (mode != 0 && pp == nullptr) return;
    const bool both = v.xWall && v.yWall;
    const int mc = v.xWall ? 1 : 3, cc = v.xWall ? 2 : 4;
    const std::int32_t row = v.xWall ? st.CriticalX : st.CriticalY;
    Panel P1, P2;
    if (MainState.ScreenWidthPx <= 1050) P1.T = 5, P1.R = 970, P1.B = 690;
    // The second panel has the width of the first and lies 10 pixels to its right: 600 to 1000
    // gives 1010 to 1410. With second-mode setting 3 the two change places, so the second-mode
    // panel comes first.
    P2 = P1;
    P2.L = P1.R + 10;
    P2.R = 2 * P1.R + 10 - P1.L;
    if (v.secondMode == 3) std::swap(P1.L, P2.L), std::swap(P1.R, P2.R);
    double Vd = 0;

    if (pp != nullptr) {
        gui::Picture& p = *pp;
        ++st.Sheets;
        // The diagram.
        DrawHingeMarker(P1.L, P1.T, P1.R, P1.B, 15);
        // The diagram needs a capacity in every storey, unlike the factors. The minima start at 0,
        // so they stay there unless a moment is negative and the zero line never leaves the frame
        // on that side.
        double maxX = 0, maxY = 0, minX = 0, minY = 0;
        for (std::int32_t i = 1; i <= storeys; ++i) {
            if (T[i][0] < 1) continue;
            JointColumnCapacities(static_cast<std::int32_t>(T[i][0]), cap[0], cap[1], cap[2], cap[3], cap[4], cap[5], 1);
            T[i][2] = LargerInMagnitude(cap[0], cap[1]);
            T[i][4] = LargerInMagnitude(cap[2], cap[3]);
            maxX = std::max(maxX, std::fabs(T[i][2]));
            maxY = std::max(maxY, std::fabs(T[i][4]));
            minX = std::min(minX, T[i][1]);
            minY = std::min(minY, T[i][3]);
        }
        const double height = Level(st.Top) - Level(st.Bottom - 1);
        // The storeys fill the frame less 50 pixels. With T 10, B 750 and levels from 0 to 30, vs
        // is 690 / 30 = 23; the foot of the wall lies at 730 and its top at 40.
        P1.vs = height > 0 ? (P1.B - P1.T - 50) / height : 1;
        P1.yBase = Level(st.Bottom - 1) * P1.vs + (P1.B - 20);
        Scale(P1, v.xWall ? maxX : maxY, v.xWall ? st.MdX : st.MdY, v.xWall ? minX : minY);
        Diagram(p, st, P1, mc, cc);
        Values8(p, st, P1, mc, cc, v.Mu);
        DrawArialText((both ? LangText("X YONU ", "X DIR. ") : std::string()) +
                          LangText("PERDE DEPREM MOMENTI VE KAPASITESI", "SHEAR WALL SEISMIC MOMENT AND CAPACITY"),
                      P1.L + 30, P1.T + 10, 1, 8, 1);
        CriticalMarks(p, st, P1, row, mc, cc, true);
        DrawSmallText("Mp", P1.x(T[1][cc]), P1.B - 8, 3);
        DrawSmallText("Me", P1.x0 - 50, P1.B - 8, 4);

        // The design-shear lines, only where walls take the capacity-design
        // shear; without it the sheet ends here, second-mode panel and all.
        if (v.option == 0) return;
        {
            Pair AX, AY, BX, BY;
            double bestX = 0, bestY = 0, plainX = 0, plainY = 0;
            const auto Vx = [&](int k) { return std::fabs(static_cast<double>(own.Get(VM::ShearX, k))); };
            const auto Vy = [&](int k) { return std::fabs(static_cast<double>(own.Get(VM::ShearY, k))); };
            const double fX = st.FactorX, fY = st.FactorY;
            // The first pass amplifies the main shear and picks pair A, the second leaves it plain
            // and picks pair B. Each of cases 9 and 10 is tried with each of 11 and 12, in both
            // roles, and the strict comparison keeps the first of equal results.
            for (const bool factored : {true, false}) {
                double& bx = factored ? bestX : plainX;
                double& by = factored ? bestY : plainY;
                Pair& px = factored ? AX : BX;
                Pair& py = factored ? AY : BY;
                const double kx = factored ? fX : 1, ky = factored ? fY : 1;
                for (const int vv : {9, 10})
                    for (const int mm : {11, 12}) {
                        if (double t = Vx(mm) * fY * c + Vx(vv) * kx; t > bx) bx = t, px = {vv, mm};
                        if (double t = Vx(vv) * fX * c + Vx(mm) * ky; t > bx) bx = t, px = {mm, vv};
                        if (double t = Vy(vv) * fX * c + Vy(mm) * ky; t > by) by = t, py = {mm, vv};
                        if (double t = Vy(mm) * fY * c + Vy(vv) * kx; t > by) by = t, py = {vv, mm};
                    }
                if (v.extraCases) {
                    // Cases 16 and 17 replace the pair only if they exceed the best of the
                    // ordinary cases. The maximum itself need not be updated, since it is not read
                    // again in this pass.
                    if (Vx(17) * fY * c + Vx(16) * kx > bx) px = {16, 17};
                    if (Vy(16) * fX * c + Vy(17) * ky > by) py = {17, 16};
                }
            }
            // A pair stays at 0 when no combination exceeds 0. ShearLines reads pair A
            // unconditionally, so it gets ordinary cases here; pair B is tested with main >= 1
            // before the calls instead.
            if (AX.main == 0) AX = {9, 11};
            if (AY.main == 0) AY = {11, 9};
            const float level = static_cast<float>(Level(M));
            const bool ruleOn = model::ModalBasementRule();
            // A storey counts as basement while its level is less than half a unit above the
            // reference level: for reference 0, a storey at 0.4 is basement and one at 0.5 is not.
            // Both sides are compared as float.
            const bool basementX = v.xWall && ruleOn && static_cast<float>(m.SeismicLoadLevel + 0.5f) > level;
            const bool basementY = v.yWall && ruleOn && static_cast<float>(m.Setting7_6 + 0.5f) > level;
            // A basement storey takes no overstrength, and the second-mode panel later prints this
            // 1 as well.
            if (basementX) betaX = 1;
            if (basementY) betaY = 1;
            if (v.xWall && BX.main >= 1) Vd = ShearLines(own, st, P1, true, AX, BX, basementX, betaV, v, orthogonal);
            DrawCourierText("ßv=" + FN(betaV), P1.L + 10, P1.T + 105, 1);
            if (both) {
                // The Y panel beside the X one, placed afresh from the X
                // panel (with the second-mode panel first, right of it).
                P2.L = P1.R + 10;
                P2.R = 2 * P1.R + 10 - P1.L;
                DrawHingeMarker(P2.L, P2.T, P2.R, P2.B, 15);
                DrawArialText(LangText("Y YONU PERDE DEPREM MOMENTI VE KAPASITESI",
                                       "Y DIR. SHEAR WALL SEISMIC MOMENT AND CAPACITY"),
                              P2.L + 30, P2.T + 10, 1, 8, 1);
                // The vertical scale is shared, so the storeys of both panels lie at the same
                // height on the sheet.
                P2.vs = P1.vs, P2.yBase = P1.yBase;
                Scale(P2, maxY, st.MdY, minY);
                CriticalMarks(p, st, P2, st.CriticalY, 3, 4, false);
                DrawSmallText("Mp", P2.x(T[1][4]), P2.B - 8, 3);
                DrawSmallText("Me", P2.x0 - 50, P2.B - 8, 4);
                Diagram(p, st, P2, 3, 4);
                // The label was held back in CriticalMarks and is written after Diagram, whose
                // solid fills could otherwise cover it.
                const double y = P2.y(static_cast<std::int32_t>(T[st.CriticalY][5])) + 1;
                DrawSmallText(LangText("PERDE TABANI", "SHEAR WALL BASEMENT"), P2.L + 150, y - 1 + 8, 4);
                Values8(p, st, P2, 3, 4, v.Mu);
                // When this runs for a wall of both directions it replaces the Vd of the X call,
                // so the Y value is the one kept in LastDesignShear.
                if (BY.main >= 1) Vd = ShearLines(own, st, P2, false, AY, BY, basementY, betaV, v, orthogonal);
            } else if (v.yWall && BY.main >= 1) {
                Vd = ShearLines(own, st, P1, false, AY, BY, basementY, betaV, v, orthogonal);
            }
        }
        st.LastDesignShear = Vd;
    }

    // The second-mode step, for a wall of one direction; a word with both
    // direction bits among others takes the direction of the larger moment.
    if (dirs == 3 || model::ResultFiles.FeaResultsFlag == 1.0f || v.secondMode == 0) return;
    // d is 0 for X and 1 for Y and serves as a column offset from here on. For a word such as 7,
    // with MdX 800 and MdY 500, it becomes 0; equal moments give 1.
    const int d = both ? (st.MdX > st.MdY ? 0 : 1) : (v.xWall ? 0 : 1);
    const std::int32_t top = std::clamp(st.Top, 0, WallStackRows - 1);
    // 1, 2. The storey forces of the mode and the height where they change sign.
    engineering::SecondModeSeries series;
    series.Top = top;
    series.Holds = [&](std::int32_t i) { return T[i][0] >= 1; };
    series.Shear = [&](std::int32_t i) { return T[i][8 + d]; };
    series.Level = Level;
    const double z = engineering::SecondModeSignChange(series);
    st.SecondModeHeight = z;
    // 3, 4. Maxima and the hinge storeys.
    double maxM = 0, maxV = 0, maxMY = 0, maxVY = 0;
    // Finds the storey with the lowest second-mode moment, which becomes the second hinge. It
    // relies on the signs settled in step 4. On equal moments the lower storey stays, and a
    // remains 1 if no moment lies below the starting value of 10000.
    std::int32_t a = 1;
    double low = 10000;
    for (std::int32_t k = st.Bottom; k <= top; ++k) {
        maxM = std::max(maxM, std::fabs(T[k][6]));
        maxV = std::max(maxV, std::fabs(T[k][8]));
        maxMY = std::max(maxMY, std::fabs(T[k][7]));
        maxVY = std::max(maxVY, std::fabs(T[k][9]));
        if (T[k][0] < 1) continue;
        if (T[k][6 + d] < low) low = T[k][6 + d], a = k;
    }
    const std::int32_t b = engineering::LargestShearStorey(series, st.Bottom, WallStackRows, rules);
    if (d == 1) maxM = std::max(maxM, maxMY), maxV = std::max(maxV, maxVY);
    st.SecondHinge = a, st.FirstHinge = b;
    // 5-7. ß and the amplification.
    const double Hb = Level(m.StoreyCount) * 2 / 3;
    // Midway between the foot of storey b and the height of the sign change: with the foot at 0
    // and z at 24, h is 12. For a building 30 high, Hb is 20 and the panel prints the quotient as
    // 20 over 12.
    const double h = (Level(b - 1) + z) / 2;
    const double computed = engineering::SecondModeBeta(Level(m.StoreyCount), h, engineering::ViewerSecondModeRules);
    // The reported ß falls back to the least dynamic factor under the report flag or for an
    // existing building. ShearFactorAfterSecondMode still receives the computed value, together
    // with the same condition.
    const double beta = v.reportFlag || v.existing ? v.minDynamic : computed;
    st.SecondModeBeta = beta;
    betaV = engineering::ShearFactorAfterSecondMode(betaV, computed, v.secondMode == 3, v.reportFlag || v.existing,
                                                    m.Setting10_7, v.minDynamic, rules);
    // Must stay after the second-mode update, since it overrides whatever betaV has become by
    // then.
    if (v.existing && model::RiskyBuildingRules(m) == 1) betaV = 1;
    // The calculation for mode 0 is complete here; everything below only draws.
    if (pp == nullptr) return;

    // 9-20. The panel beside the diagram.
    gui::Picture& p = *pp;
    const Panel& Q = P2;
    const double W2 = Q.R - Q.L - 50, H2 = Q.B - Q.T - 50;
    // The zero line is in the middle of this panel, so the largest moment gets half the usable
    // width: for a frame 400 wide that is 175 pixels, or 0.25 per unit at maxM 700. Unlike in the
    // first diagram, positive values run to the right.
    const double sM = maxM > 0 ? W2 / 2 / maxM : 1;
    const double range = Level(top) - Level(st.Bottom - 1);
    const double vs = range > 0 ? H2 / range : 1;
    const double yBase = Level(st.Bottom - 1) * vs + (Q.B - 20);
    const auto y = [&](std::int32_t k) { return yBase - rt::Int(Level(k) * vs); };
    const double x0 = (Q.L + Q.R) / 2;
    const double area = SheetHost.DrawAreaWidth;
    // Widens the frame by 200 pixels if there is room, otherwise up to 10 pixels from the edge of
    // the drawing area. For a width of 1500 and Q.R at 1410 that is 80. The pictures and result
    // texts shift by ext, the diagram itself does not.
    double ext = 0;
    if (Q.R < area - 200) ext = 200;
    else if (Q.R < area - 10) ext = area - Q.R - 10;
    DrawHingeMarker(Q.L, Q.T, Q.R + ext, Q.B, 15);
    p.PaintPicture(DetailPicture("Picture1", 21), ext + Q.R - 170, Q.T + 5);
    const auto holds = [&](std::int32_t k) { return k >= 0 && k <= WallStackRows && T[k][0] >= 1; };
    p.SetFillStyle(gui::vbFSSolid);
    p.SetForeColor(gui::RGB(255, 128, 0));
    p.SetFillColor(gui::RGB(255, 224, 192));
    const int Mc = 6 + d, Vc = 8 + d;
    for (std::int32_t l = st.Bottom; l <= top; ++l) {
        if (!holds(l)) continue;
        // Empty storeys are bridged here by the same rule as in Diagram, downwards for the foot
        // and upwards for the upper edge.
        std::int32_t k = l - 1;
        if (!holds(l - 1) && st.Bottom < l - 1) k = l - 2;
        std::int32_t up = l + 1;
        if (!holds(l + 1) && l + 1 < top) up = l + 2;
        const double upper = up <= WallStackRows ? T[up][Mc] : 0;
        const gui::PointApi pts[4] = {Pt(x0 + rt::Int(sM * T[l][Mc]), y(k)), Pt(x0, y(k)), Pt(x0, y(l)),
                                      Pt(x0 + rt::Int(sM * upper), y(l))};
        p.Polygon(pts, 4);
    }
    for (std::int32_t k = st.Bottom; k <= top; ++k)
        if (holds(k)) DrawSmallText(FN(v.Mu * T[k][Mc]), x0 + rt::Int(sM * T[k][Mc]) + 5, y(k - 1) - 5, 4);
    const double sV = maxV > 0 ? W2 / 2 / maxV : 1;
    // The mask mode combines the colours bit by bit, so the moment areas stay visible under the
    // shears: (255, 224, 192) with (192, 192, 255) gives (192, 192, 192), a grey where the two
    // overlap.
    p.SetDrawMode(gui::vbMaskPen);
    p.SetForeColor(gui::RGB(0, 0, 255));
    p.SetFillColor(gui::RGB(192, 192, 255));
    for (std::int32_t k = st.Bottom; k <= top; ++k) {
        if (!holds(k)) continue;
        // Each storey has a single shear, so its area is a rectangle, while the moments run from
        // one end of the storey to the other.
        const double xv = x0 + rt::Int(sV * T[k][Vc]);
        const gui::PointApi pts[4] = {Pt(xv, y(k - 1)), Pt(x0, y(k - 1)), Pt(x0, y(k)), Pt(xv, y(k))};
        p.Polygon(pts, 4);
    }
    // Back to plain drawing, otherwise the zero line and what follows would be masked with the
    // colours beneath them.
    p.SetDrawMode(gui::vbCopyPen);
    p.SetFillStyle(gui::vbFSTransparent);
    p.Line(x0, y(top), x0 + 1, y(st.Bottom - 1), gui::QBColor(7), gui::BoxMode::Filled);
    for (std::int32_t k = st.Bottom; k <= top; ++k)
        if (holds(k)) DrawSmallText(FN(v.F * T[k][Vc]), x0 + rt::Int(sV * T[k][Vc]) + 5, y(k - 1) - 5, 1);
    DrawArialText(LangText("PERDE 2. MOD KESME ETKISI Ra=2", "SHEAR WALL 2. MODE SHEAR EFFECT Ra=2"), Q.L + 30, Q.T + 10,
                  1, 8, 1);
    // The arrow for the second hinge ends at the tip of the moment at the foot of storey a, so it
    // must use the same scale and rounding as the moment polygons above.
    const double xa = x0 + rt::Int(sM * T[a][Mc]), ya = y(a - 1), yb = y(b) - 20;
    DrawArrowWithText("", ext + Q.L + 10, yb - 10, xa - 2, ya, 9);
    DrawSmallText(LangText("2. PLASTIKLESME NOKTASI", "2. PLASTIC HINGES"), Q.L + 10, yb, 1);
    DrawSmallText("M", xa - 15, ya - 6, 4);
    DrawSmallText("M", xa + 70, ya - 6, 4);
    DrawSmallText("V", x0 + rt::Int(sV * T[top][Vc]) + 5, Q.T + 40, 1);
    DrawSmallText(LangText("1. PLASTIKLESME NOKTASI", "1. PLASTIC HINGES"), Q.L + 10, y(b - 1), 1);
    DrawArrowWithText("", x0 - 30, y(b - 1), x0 - 4, y(b - 1), 9);
    // Takes the overstrength of the governing direction as it stands now, after the
    // critical-storey ratio and a possible basement reset.
    const double hat = d == 0 ? betaX : betaY;
    const double xf = ext + Q.L + 220;
    DrawCourierText("ß=" + FN2(Hb) + "/" + FN2(h) + "=" + FN2(beta), xf, Q.T + 180, 0);
    DrawCourierText("â=(Mp)t/(Md)t= " + FN2(hat), xf, Q.T + 195, 0);
    DrawCourierText("Ve=" + FN(beta) + "×" + FN(hat) + "×" + FN(v.F * std::fabs(Vd)) + "= " +
                        FN(v.F * std::fabs(hat * beta * Vd)),
                    xf, Q.T + 210, 1);
    p.PaintPicture(DetailPicture("Picture1", 22), ext + Q.R - 170, Q.T + 220);
    DrawCourierText(LangText("YAPI GOCME YUKU", "BUILDING COLLAPSE LOADS"), ext + Q.L + 270, Q.T + 232, 1);
    const double cf = d == 0 ? v.collapseX : v.collapseY;
    DrawCourierText("=" + FN2(cf), ext + Q.R - 40, Q.T + 269, 0);
    DrawCourierText("Vlim=ß×è×Vu=" + FN(v.F * beta * cf * Vd), ext + Q.L + 230, Q.T + 358, 1);
    // The animation belongs to mode 1 and needs a screen at least 1201 pixels wide. The position
    // is saved in MainEvents beside the first picture drawn at the same place, so both must be
    // changed together.
    if (mode == 1 && MainState.ScreenWidthPx >= 1201) {
        MainEvents.WallPictureX = static_cast<std::int32_t>(Q.L + 2);
        MainEvents.WallPictureY = static_cast<std::int32_t>(Q.T + 20);
        p.PaintPicture(DetailPicture("ANimod", 0), Q.L + 2, Q.T + 20);
        // Without a main window the timer is left alone, but the animation kind and step are still
        // set.
        if (ZovMain* w = MainWindow()) {
            w->Timer1.SetInterval(400);
            w->Timer1.SetEnabled(true);
        }
        MainState.AnimationKind = 4;
        MainEvents.AnimationStep = -1;
    }
}

}  // namespace virmon
