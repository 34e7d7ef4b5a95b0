/*
 * Prints the mode shapes as boxed text tables, first X, then Y, then torsion, with one column per
 * mode and one row per storey. The effective modal masses are worked out once, before the tables,
 * and the X and Y tables take their percentages and the mode-number check from them. The torsion
 * table has shapes alone. Row and mode counts are clamped at the start, and all loops and borders
 * depend on these two numbers.
 */
#include "virmon/seismic/modal_vectors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/modal_masses.h"
#include "model/results/seismic_results.h"

using common::FieldNum;
using common::LangText;
using model::SeismicResults;

namespace virmon {

namespace {

// Modes and rows count from 1. A mode or row that the shapes do not hold reads as 0, so a short
// result file prints zeros and the table keeps its form.
double Shape(const model::SeismicResultsState::DirectionSet& set, int mode, int row) {
    if (mode < 1 || static_cast<std::size_t>(mode) >= set.Shapes.size()) return 0;
    const auto& s = set.Shapes[static_cast<std::size_t>(mode)];
    return row >= 1 && static_cast<std::size_t>(row) < s.size() ? s[static_cast<std::size_t>(row)] : 0;
}

// Takes a string and not a character, since the border pieces are several characters long. A count
// of 0 gives an empty text, and the box then has just its storey column.
std::string Repeat(const char* s, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += s;
    return t;
}

}  // namespace

void ModalVectorsReport(ReportLines& out, const SeismicReportInputs& in) {
    const auto& s = SeismicResults;
    const int n = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    const int k = std::clamp(s.ModesPerDirection, 0, 1000);
    // In summary mode the marks are plain ASCII; otherwise they are the special characters used by
    // the report.
    const std::string pass = ReportRun.SummaryMode == 1 ? " Ok" : " ò";
    const std::string fail = ReportRun.SummaryMode == 1 ? "  !" : " ñ";
    engineering::ModalMassInputs masses;
    masses.Rows = n;
    masses.Modes = k;
    for (int b = 0; b <= 100; ++b) masses.StoreyLevel.push_back(in.StoreyLevel[b]);
    masses.BasementLevelX = in.RigidBaseX;
    masses.BasementLevelY = in.RigidBaseY;
    const engineering::ModalMasses p = engineering::ModalMassesOf(s, masses, engineering::ScreenModalMassRules);
    const std::string top = "   ÚÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄ", k) + "¿";
    std::string head = LangText("   ¡ Kat¡", "   ¡ Sto¡");
    // Four places for the number, ".mod" and a blank fill the nine columns between two bars. The
    // cells of the shape rows and of the mass row below add up to nine as well, so a changed field
    // width must be matched in all of them and in the borders.
    for (int j = 1; j <= k; ++j) head += FieldNum(j, 4, 0) + ".mod ¡";
    const std::string separator = "   ÃÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄ", k) + "´";
    const std::string bottom = "   ÀÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄ", k) + "Ù";
    // The argument picks the direction set: 0 is X, 1 is Y and 2 is torsion.
    const auto rows = [&](int set) {
        for (int r = 1; r <= n; ++r) {
            std::string line = "   ¡" + FieldNum(r, 3, 0) + " ¡ ";
            for (int i = 1; i <= k; ++i) line += FieldNum(Shape(s.Directions[set], i, r), 7, 4) + " ¡ ";
            out.AddItem(line);
        }
    };
    const double ratio = in.RequiredMassRatio;
    const auto table = [&](bool x) {
        out.AddItem(x ? common::ReplaceCharPairs(LangText("     X YÖNÜ DİNAMİK ANALİZ  DEPLASMAN VEKTÖRLERİ",
                                                          "     X DIR. MODAL ANALYSIS DISPLACEMENT VECTORS "))
                      : common::ReplaceCharPairs(LangText("     Y YÖNÜ DİNAMİK ANALİZ  DEPLASMAN VEKTÖRLERİ",
                                                          "     Y DIR. MODAL ANALYSIS DISPLACEMENT VECTORS")),
                    x ? 12 : 0);
        out.AddItem(top);
        out.AddItem(head);
        out.AddItem(separator);
        rows(x ? 0 : 1);
        out.AddItem(separator);
        const std::vector<double>& pc = x ? p.Rx : p.Ry;
        std::string line = "   ¡ M% ¡";
        double total = 0;
        for (int i = 1; i <= k; ++i) {
            line += FieldNum(pc[static_cast<std::size_t>(i)], 7, 2) + "  ¡";
            total += pc[static_cast<std::size_t>(i)];
        }
        // The cap at 100 touches the printed sum alone; the check below works with the masses
        // themselves.
        out.AddItem(line + (x ? "  = " : "   = ") + FieldNum(std::min(total, 100.0), 7, 2));
        out.AddItem(bottom);
        const double sum = x ? p.Ex : p.Ey;
        // A mass equal to the required share is enough. With a ratio of 0.9 and a total of 1000, a
        // sum of 920 passes because 900 is not above it.
        const bool enough = !(ratio * p.Total > sum);
        // The force unit scales just the printed masses, both sides alike, so the comparison holds
        // in any unit.
        out.AddItem(std::string(x ? "     Mxr=ä[(äm.â)²/Mr]= " : "     Myr=ä[(äm.â)²/Mr]= ") +
                    FieldNum(in.ForceUnit * sum, 10, 2) + (enough ? " > " : " < ") + FieldNum(ratio, 5, 2) +
                    " × äm= " + FieldNum(in.ForceUnit * ratio * p.Total, 10, 2) + " " + in.ForceUnitText);
        std::string check;
        if (enough) {
            check = LangText("    Dinamik kütle oranı yeterli.", x ? "    mode number  OK.            " : "    mode number  OK.") + pass;
        } else {
            check = LangText("    Dinamik kütle oranı yetersiz.", x ? "    Insufficient mode number     " : "    Insufficient mode number");
            // More modes are advised only while there are fewer modes than storey rows, since a
            // direction with n rows has no more than n modes to add.
            if (k < n) check += LangText(" mod sayısını artırın", " increase no.of modes");
            check += fail;
        }
        out.AddItem(check);
        // The summary receives the check of the X direction; that of Y stands in the report alone.
        if (x) SummaryLine(check);
        out.AddItem("");
    };
    table(true);
    table(false);
    out.AddItem(common::ReplaceCharPairs(LangText("    BURULMA DİNAMİK ANALİZ  DEPLASMAN VEKTÖRLERİ",
                                                  "   TORSIONAL MODAL ANALYSIS DISPLACEMENT VECTORS")));
    out.AddItem(top);
    out.AddItem(head);
    out.AddItem(separator);
    rows(2);
    out.AddItem(bottom);
    out.AddItem("");
}

}  // namespace virmon
