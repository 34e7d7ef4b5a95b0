// The storey seismic displacements of the four seismic combinations and the
// seismic amplitude of the building.

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/results/seismic_results.h"
#include "virmon/seismic/seismic_report.h"

using namespace model;
using common::FieldNum;
using common::LangText;

namespace virmon {

// Prints the table from the top analysed storey down, then works out one amplitude per direction
// from the top row. Combinations 9 and 10 (indices 1 and 2) act in x, 11 and 12 (indices 3 and 4)
// in y, and the closing amplitudes rely on that pairing.
void ReportDisplacements(ReportLines& out, const SeismicReportInputs& in) {
    const SeismicResultsState& s = SeismicResults;
    out.AddItem(LangText("     Kat Deprem deplasmanları", "     Story Seismic displacement"), 12);
    out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("   ¡  Kat ¡     9. yükleme    ¡   10. yükleme     ¡    11. yükleme    ¡    12. yükleme    ¡",
                         "   ¡Story ¡   9. combination  ¡  10. combination  ¡  11. combination  ¡  12. combination  ¡"));
    out.AddItem("   ¡      ÃÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ´");
    out.AddItem("   ¡  no  ¡  ëx (m) ¡ éz (rad)¡  ëx (m) ¡ éz (rad)¡ ëy (m)  ¡ éz (rad)¡  ëy (m) ¡ éz (rad)¡");
    out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    const int top = s.AnalysisStoreyCount;
    for (int d = top; d >= 1; --d) {
        std::string row = "   ¡" + common::StoreyRowLabel(d, 6) + "¡";
        // Index k is the combination number less 8, so k=3 fills the two columns under combination
        // 11. Each pair is 9 + 9 characters plus separators, which must match the frame lines.
        for (int k = 1; k <= 4; ++k)
            row += FieldNum(s.SeismicDisp[k][d], 9, 7) + "¡" + FieldNum(s.SeismicRot[k][d], 9, 7) + "¡";
        out.AddItem(row);
    }
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    // The height comes from the model's storey count, while the displacements come from the
    // analysed count, and the two may differ. Both indices are clamped before the arrays are read.
    const double h = in.StoreyLevel[std::clamp(in.StoreyCount, 0, 100)];
    const int t = std::clamp(top, 0, MaxDiaphragmRows);
    bool validX = false, validY = false;
    // Each call reports through its own flag whether a value exists, so x can show a number while
    // y shows "-".
    const double ax = engineering::SeismicAmplitude(s.SeismicDisp[1][t], s.SeismicDisp[2][t], h, validX);
    const double ay = engineering::SeismicAmplitude(s.SeismicDisp[3][t], s.SeismicDisp[4][t], h, validY);
    // Without a building height the amplitude is not defined: "-".
    const std::string line = LangText("    Deprem yapı salınımı: x= ", "    Seismic amplitude   : x= ") +
                             (validX ? FieldNum(ax, 8, 5) : std::string("       -")) + "  y= " +
                             (validY ? FieldNum(ay, 8, 5) : std::string("       -"));
    out.AddItem(line);
    SummaryLine(line);
    out.AddItem("");
}

}  // namespace virmon
