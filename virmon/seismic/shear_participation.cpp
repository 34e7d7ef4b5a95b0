/*
 * Lists, for seismic code 5, how much of each storey's shear the walls carry. The analysis rows
 * are first summed by storey, then turned into ratios and text lines, and the lines are added from
 * the top down. The row shears in StoreyForces must be filled beforehand; the ratios and lines are
 * stored back there.
 */
#include "virmon/seismic/shear_participation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "virmon/seismic/storey_seismic_forces.h"

using common::FieldNum;
using common::LangText;

namespace virmon {

void ShearParticipationTable(ReportLines& out, const SeismicReportInputs& in) {
    if (in.SeismicCode != 5) return;
    StoreyForceWork& w = StoreyForces;
    const auto& s = model::SeismicResults;
    out.AddItem(LangText("    DEPREM PERDELERI KESME KUVVETININ, TOPLAM KAT KESME KUVVETINE ORANI   à=Vp/äVs",
                         "    SEISMIC SHEARWALL SHEAR FORCE / TOTAL STORY SHEAR FORCE   à=Vp/äVs"),
                1);
    out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿");
    out.AddItem(LangText("   ¡  Kat ¡   Vpx    ¡   äVsx   ¡  àx  ¡   Vpy    ¡   äVsy   ¡  ày  ¡",
                         "   ¡Story ¡   Vpx    ¡   äVsx   ¡  àx  ¡   Vpy    ¡   äVsy   ¡  ày  ¡"));
    out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´");
    // Both counts are limited to the size of the row tables, so neither loop can run past them,
    // and a negative count gives an empty table.
    const int storeys = std::clamp(in.StoreyCount, 0, model::MaxDiaphragmRows);
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    // The rows of every storey in one pass over the analysis rows.
    std::vector<std::array<double, 5>> sums(static_cast<std::size_t>(storeys) + 1);
    for (int r = 1; r <= rows; ++r) {
        const int st = s.DiaphragmStorey[r];
        // Several rows may belong to one storey and are added together. Rows assigned to no listed
        // storey are left out.
        if (st < 1 || st > storeys) continue;
        // Columns 1 and 2 are the wall shear in X and Y, columns 3 and 4 the total shear in X and
        // Y.
        for (int k = 1; k <= 4; ++k) sums[static_cast<std::size_t>(st)][static_cast<std::size_t>(k)] += w.RowWallShear[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
    }
    const double f = in.ForceUnit;
    for (int st = 1; st <= storeys; ++st) {
        const auto& v = sums[static_cast<std::size_t>(st)];
        // A wall shear of 300 in a total of 500 gives 0.6. A storey without shear gets 0 instead
        // of a division by zero.
        const double ax = v[3] != 0 ? v[1] / v[3] : 0, ay = v[4] != 0 ? v[2] / v[4] : 0;
        // The force unit scales the printed forces; the ratios need no scaling, as it would cancel
        // out.
        w.RowLines[static_cast<std::size_t>(st)] = "   ¡" + FieldNum(st, 6, 0) + "¡" + FieldNum(f * v[1], 10, 2) + "¡" +
                                                   FieldNum(f * v[3], 10, 2) + "¡" + FieldNum(ax, 6, 3) + "¡" +
                                                   FieldNum(f * v[2], 10, 2) + "¡" + FieldNum(f * v[4], 10, 2) + "¡" +
                                                   FieldNum(ay, 6, 3) + "¡";
        // Columns 5 and 6 are indexed by storey, unlike columns 1 to 4, which are indexed by
        // analysis row. A reader of these results has to keep the two apart.
        w.RowWallShear[static_cast<std::size_t>(st)][5] = ax;
        w.RowWallShear[static_cast<std::size_t>(st)][6] = ay;
    }
    // The top storey is listed only in a one-storey building.
    for (int st = storeys >= 2 ? storeys - 1 : storeys; st >= 1; --st) out.AddItem(w.RowLines[static_cast<std::size_t>(st)]);
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ");
    out.AddItem(LangText("    Sadece yapı boyunca olan deprem perdelerinin kesme kuvveti alınmıştır.",
                         "    ShearWall shear force consider only building along."));
    out.AddItem("");
}

}  // namespace virmon
