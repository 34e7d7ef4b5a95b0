// The building-wide end of the structural-system checks: the edge-axis walls
// and the four-fifths behaviour factor of TBDY2018, the base shear totals of
// several blocks, the storey shears bounded by the storey forces and the
// storey wall shear share table of TDY2007.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic::syscheck {

using common::FormatNum;
using common::LangText;

// The keys are whole numbers held in doubles, so comparing them for equality is exact. Walls keyed
// 213, 121, 213 give two axes, the first with two members. The iterator is taken anew after
// push_back, which may move the elements.
std::vector<EdgeAxis> EdgeAxesOf(const std::vector<EdgeAxisWall>& walls) {
    std::vector<EdgeAxis> axes;
    for (const EdgeAxisWall& w : walls) {
        auto it = std::find_if(axes.begin(), axes.end(), [&](const EdgeAxis& a) { return a.Key == w.Key; });
        if (it == axes.end()) {
            axes.push_back({w.Key, {}, {}});
            it = axes.end() - 1;
        }
        it->Members.push_back(w.Member);
        it->Moments.push_back(w.Moment);
    }
    return axes;
}

namespace {

// Numbers from 30000 up are panels, so 30045 is read as beam 45; lower ones are columns. A number
// outside its table gives the letter alone instead of reading past the end.
std::string WallLabel(const Run& r, double member) {
    const long m = static_cast<long>(member);
    if (m >= 30000) {
        const long b = m - 30000;
        return "P" + (b >= 1 && b <= model::Model.BeamTotal ? MemberLabel(model::Model.BeamTable[b].Number, r.BeamDivisor) : std::string());
    }
    return common::ElementLetter("S") + (m >= 1 && m <= model::Model.ColumnTotal ? MemberLabel(model::Model.ColumnTable[m].Number, r.ColumnDivisor) : std::string());
}

}  // namespace

// Runs after the wall lines, which fill EdgeWalls and set the bits of OneThird.
void EdgeAxisRules(Run& r) {
    const bool retrofit = r.V.Retrofit == 1;
    // A class outside 1 to 12 gives 0 instead of an index beyond the table, and the message that R
    // was lowered is then not printed for the edge axes.
    const float rsys = r.V.StructuralSystemClass >= 1 && r.V.StructuralSystemClass <= 12 ? PerformanceTargets.BehaviourFactorBySystem[r.V.StructuralSystemClass] : 0.0f;
    const float rUsed = r.V.Rx;
    if (r.Code == 6) SystemTables.SystemRx = SystemTables.SystemRy = rsys;
    // True when the R in use is at most four fifths of the system's R, with 0.01 to absorb
    // rounding. For a system value of 7, an R of 5.6 passes (28.01 > 28) and 6 does not (28.01 <
    // 30).
    const bool reduced = 4 * rsys + 0.01 > 5 * rUsed;
    int sixth = 0;
    if (r.Code == 6 && r.Sds >= 0.5f && !r.EdgeWalls.empty()) {
        const std::vector<EdgeAxis> axes = EdgeAxesOf(r.EdgeWalls);
        // Both totals must be nonzero, since the ratio of each axis divides by one of them.
        if (r.Mox != 0 && r.Moy != 0 && !axes.empty() && !retrofit) {
            // Reserves room for the whole table at three lines per axis, so four axes ask for 37
            // lines.
            if (PastPageBottom(25 + 3.0 * static_cast<double>(axes.size()))) PrintPageHeader(1);
            Line(Converted("    Kenar aks perdeleri için devrilme moment oranları"), 8, 1);
            Line(Converted("   ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
            Line(Converted(LangText("   ¡Blk/Yon¡               Perde                 ¡                  Mdev                 ¡ ä Mdev / äMo  ¡",
                                    "   ¡Blk/Dir¡             Shear wall              ¡                  Movtr                ¡ ä Movtr / äMo ¡")));
            Line(Converted("   ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´"));
            for (const EdgeAxis& a : axes) {
                // Takes the key apart again: 213 gives block 2 and digit 1, direction X.
                const long key = static_cast<long>(a.Key), block = key / 100, digit = (key - 100 * block) / 10;
                std::string labels, moments;
                double sum = 0;
                for (std::size_t k = 0; k < a.Members.size(); ++k) {
                    labels += (k > 0 ? "+" : "") + WallLabel(r, a.Members[k]);
                    moments += (k > 0 ? "+" : "") + FormatNum(a.Moments[k], "####0.##");
                    sum += a.Moments[k];
                }
                const double mo = digit == 1 ? r.Mox : r.Moy;
                const double ratio = sum / mo;
                // One axis below a sixth is enough to set the mark: a sum of 100 against 1000
                // gives 0.1.
                if (ratio < 1.0 / 6) sixth = 1;
                Line(Converted(Pad("   ¡" + FieldNum(block, 2, 0) + (digit == 1 ? "   X ¡" : "   Y ¡") + labels, 49) + "¡" + Pad(moments, 39) + "¡ " +
                               Pad(FieldNum(ratio, 5, 3) + (ratio < 1.0 / 6 ? " < 1/6 ñ" : " > 1/6 ò"), 14) + "¡"));
            }
            Line("   ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
            if (sixth && rsys > 0 && reduced) {
                Line(Converted(LangText("   R => 4/5 R alınmıştır.", "   R => 4/5 R has been.") + " ò"));
                sixth = 0;
                // Cleared as well, because the one-third test further down would otherwise print
                // the message about the lowered R a second time.
                r.OneThird = 0;
            }
            if (sixth)
                Line(" " + LangText("   Kenar aks perdelerinde, Mdev", "Edge axle ShearWall, Movtr") + "/Mo < 1/6  >>  R => 4/5 R " +
                     LangText("alınmalıdır.", "should be taken.") + " ñ");
            Engine.LineY += 3;
        }
    } else {
        // Also reached for the other codes, which print nothing here but still get the spacing.
        if (r.Code == 6 && !retrofit) {
            if (r.Sds < 0.5f) Line("    Sds<0.5 " + LangText("Kenar aks perdeleri kontrolu yapılmaz.", "Edge axle ShearWall are not controlled"));
            else Line(LangText("    Kenar aks perdesi bulunmamıştır.", "    No side axle ShearWall found"));
        }
        Engine.LineY += 3;
    }
    // Any bit left means that some block had a wall moment above a third of the total. If R is not
    // yet lowered, the flag set below records that it has to be.
    if (r.Code == 6 && r.OneThird != 0 && !retrofit) {
        if (reduced) {
            Line(" " + LangText("   M/Mo>1/3 nedeniyle, R => 4/5 R alınmıştır.", "   M/Mo>1/3 for R => 4/5 R has been.") + " ò");
            r.OneThird = 0;
        } else {
            Line(" " + LangText("   Perdelerde,  Mdev", "   ShearWall in, Movtr") + "/Mo > 1/3  >>  R => 4/5 R " + LangText("alınmalıdır.", "should be taken.") + " ñ");
            SystemTables.FourFifthsRFlag = 1;
        }
    }
}

// In the row table, columns 1 and 2 hold the shears of the counted walls and columns 3 and 4 the
// totals in X and Y. The adjustments to the totals apply to every code; only the printed table is
// limited to code 5.
void WallShearShares(Run& r) {
    const model::SeismicResultsState& s = model::SeismicResults;
    auto& t = SystemTables.RowWallShear;
    // With several base rows the base shear is the sum over those rows. It must be read before the
    // storey bounds below, which may overwrite columns 3 and 4.
    if (r.BaseRowList.size() >= 2) {
        r.Vtx = r.Vty = 0;
        // With two or more base rows every block was visited.
        const std::size_t n = std::min<std::size_t>(r.BaseRowList.size(), static_cast<std::size_t>(r.Blocks));
        for (std::size_t k = 0; k < n; ++k) {
            const long row = r.BaseRowList[k].first;
            if (row < 0 || static_cast<std::size_t>(row) >= t.size()) continue;
            r.Vtx += t[static_cast<std::size_t>(row)][3];
            r.Vty += t[static_cast<std::size_t>(row)][4];
        }
    }
    const long storeys = std::min(r.Storeys, r.Rows);
    if (ReportInputs.BlockROption == 0 && storeys >= 1) {
        // The two extra slots give the top storey a zero entry above it to start the sum from.
        std::vector<double> cx(static_cast<std::size_t>(storeys) + 2, 0.0), cy(static_cast<std::size_t>(storeys) + 2, 0.0);
        // Adds the design forces from the top down to get storey shears: forces of 10, 20 and 30
        // from storey 1 upward give 60, 50 and 30.
        for (long i = storeys; i >= 1; --i) {
            cx[static_cast<std::size_t>(i)] = s.DesignForceX[i] + cx[static_cast<std::size_t>(i) + 1];
            cy[static_cast<std::size_t>(i)] = s.DesignForceY[i] + cy[static_cast<std::size_t>(i) + 1];
        }
        for (long i = 1; i <= storeys; ++i) {
            auto& row = t[static_cast<std::size_t>(i)];
            // Once a row's total passes 90 % of the storey shear it is set to that shear, whether
            // this raises or lowers it. Against 50, a total of 46 or 53 becomes 50 and one of 44
            // stays.
            if (0.9 * cx[static_cast<std::size_t>(i)] < row[3]) row[3] = cx[static_cast<std::size_t>(i)];
            if (0.9 * cy[static_cast<std::size_t>(i)] < row[4]) row[4] = cy[static_cast<std::size_t>(i)];
        }
    }
    if (r.Code != 5) return;
    Engine.LineY += 5;
    if (PastPageBottom(3.0 * r.Rows + 20)) PrintPageHeader(1);
    Line(Converted(LangText("    DEPREM PERDELERI KESME KUVVETININ, TOPLAM KAT KESME KUVVETINE ORANI   à=Vp/äVs",
                            "    SEISMIC SHEARWALL SHEAR FORCE / TOTAL STORY SHEAR FORCE   à=Vp/äVs            ")),
         8, 1);
    Line(Converted("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿"));
    Line(Converted(LangText("   ¡  Kat ¡   Vpx    ¡   äVsx   ¡  àx  ¡   Vpy    ¡   äVsy   ¡  ày  ¡", "   ¡Story ¡   Vpx    ¡   äVsx   ¡  àx  ¡   Vpy    ¡   äVsy   ¡  ày  ¡")));
    Line(Converted("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´"));
    // Several rows can belong to one storey, so their shears are added before the ratio is formed.
    // Averaging the ratios of the rows would give a different result.
    std::vector<std::array<double, 5>> sums(static_cast<std::size_t>(r.Storeys) + 1, {0, 0, 0, 0, 0});
    for (long d = 1; d <= r.Rows && static_cast<std::size_t>(d) < t.size(); ++d) {
        const long st = r.RowStorey(d);
        if (st < 1 || st > r.Storeys) continue;
        for (int c = 1; c <= 4; ++c) sums[static_cast<std::size_t>(st)][static_cast<std::size_t>(c)] += t[static_cast<std::size_t>(d)][static_cast<std::size_t>(c)];
    }
    const double fu = r.V.ForceUnit;
    for (long st = r.Storeys; st >= 1; --st) {
        const auto& v = sums[static_cast<std::size_t>(st)];
        // A storey without total shear shows a share of 0 instead of dividing by zero. The shares
        // use the unscaled sums, so the force unit does not affect them: 300 of 400 gives 0.75.
        const double ax = v[3] != 0 ? v[1] / v[3] : 0, ay = v[4] != 0 ? v[2] / v[4] : 0;
        Line("   ¡" + FieldNum(st, 6, 0) + "¡" + FieldNum(v[1] * fu, 10, 2) + "¡" + FieldNum(v[3] * fu, 10, 2) + "¡" + FieldNum(ax, 6, 3) + "¡" +
             FieldNum(v[2] * fu, 10, 2) + "¡" + FieldNum(v[4] * fu, 10, 2) + "¡" + FieldNum(ay, 6, 3) + "¡");
    }
    Line(Converted("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ"));
    Line(Converted(LangText("    Sadece yapı boyunca olan deprem perdelerinin kesme kuvveti alınmıştır.",
                            "    ShearWall shear force consider only building along.                   ")));
    WriteTextLine("");
}

}  // namespace dralip::seismic::syscheck
