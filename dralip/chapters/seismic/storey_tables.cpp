// The storey tables of the seismic report that list the analysis rows as
// they are: the storey mass and rigidity centre table, the wind forces and
// the storey seismic displacements with the seismic amplitude.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/report_table.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/storey_live_load.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic {

using common::LangText;
using model::SeismicResults;

namespace {

std::string Label(long row) { return "   ¡" + common::StoreyRowLabel(row, 6) + "¡"; }

// The live-load participation n of the storey of row r.
double RowLiveLoadFactor(long r) { return model::StoreyLiveLoadFactor(SeismicResults.DiaphragmStorey[r]); }

// The seismic weight Wg + n·Wq of a row, t.
double SeismicWeight(long r) { return model::SeismicRowWeight(r); }

// Gives one number when the two differ by no more than 0.01, otherwise both: 4.5 and 4.505 print
// as 4.5, while 4.5 and 6.5 print as 4.5/6.5.
std::string FactorPair(float a, float b) {
    std::string t = common::FormatNum(a, "#0.##");
    if (std::fabs(b - a) > 0.01f) t += "/" + common::FormatNum(b, "#0.##");
    return t;
}

}  // namespace

// Assembles every line from four parts so that optional columns drop out of borders, headings and
// rows alike. It also leaves the summed seismic weight in run.TotalWeight, without ForceUnit.
void PrintStoreyMassTable(const ReportValues& v, SeismicReportRun& run) {
    const long n = v.Rows;
    RoomFor(3.0 * n + 25, 5);
    Line(Converted(LangText("    KAT KÜTLESİ ve RİJİTLİK MERKEZİ     ", "    STORY MASS and RIGIDITY CENTER      ") + v.ForceUnitText), 8, 1);
    const bool fea = v.FeaModel > 0, withD = v.SpectrumCodeFlag == 1;
    const std::string w = v.Code == 4 ? "Mt" : "Wk";
    // The four parts of every line: to the R column, the D column, the four
    // centre columns, the weight column.
    struct LineParts { std::string a, d, c, w; };
    // The one place that decides which columns appear: the D column needs SpectrumCodeFlag 1, and
    // the four centre columns are left out for an Fea3d model. A line built without it would not
    // match the others.
    auto join = [&](const LineParts& p) { return p.a + (withD ? p.d : "") + (fea ? "" : p.c) + p.w; };
    const LineParts top{"   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂ", "ÄÄÄÄÄÄÄÄÄÂ", "ÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂ", "ÄÄÄÄÄÄÄÄÄÄ¿"};
    const LineParts head1{LangText("   ¡  Kat ¡    H  ¡    Wg   ¡    Wq   ¡   n  ¡    R    ¡", "   ¡ Story¡    H  ¡    Wg   ¡    Wq   ¡   n  ¡    R    ¡"),
                      "    D    ¡", "   Xg  ¡   Xr  ¡   Yg  ¡   Yr  ¡", "   ä " + w + "   ¡"};
    const LineParts head2{LangText("   ¡(dyf) ¡   (m) ¡         ¡         ¡      ¡  Rx/Ry  ¡", "   ¡(diap)¡   (m) ¡         ¡         ¡      ¡  Rx/Ry  ¡"),
                      "  Dx/Dy  ¡", "   (m) ¡   (m) ¡   (m) ¡   (m) ¡", "          ¡"};
    const LineParts sep{"   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅ", "ÄÄÄÄÄÄÄÄÄÅ", "ÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅ", "ÄÄÄÄÄÄÄÄÄÄ´"};
    const LineParts bottom{"   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁ", "ÄÄÄÄÄÄÄÄÄÁ", "ÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁ", "ÄÄÄÄÄÄÄÄÄÄÙ"};
    StoreyTable t;
    t.Head = {join(top), join(head1), join(head2), join(sep)};
    t.Bottom = join(bottom);
    t.Rows.resize(static_cast<std::size_t>(n) + 1);
    const float f = v.ForceUnit;
    double total = 0;
    for (long r = 1; r <= n; ++r) {
        // The project values are only a start, and the steps below override one another in order:
        // the row's own R, the code 0 factor, the basement factors, and last the return to the
        // project values. Changing the order changes which factor is printed.
        float rx = v.Rx, ry = v.Ry, dx = v.D, dy = v.D;
        // Per-block behaviour factors: the row takes its members' own R.
        const float rowR = model::DiaphragmBlocks.DiaphragmR[r];
        if (rowR > 0 && ReportInputs.BlockROption > 0) rx = ry = rowR;
        if (v.Code == 0) rx = ry = ReportInputs.Tdy75StructureFactor;
        // Rows up to 0.5 above the base take the basement factors. Each one replaces its value
        // only when positive, so a factor that was not determined leaves the earlier one standing.
        if (v.BaseLevelX + 0.5 > SeismicResults.DiaphragmLevel[r] && v.SpectrumCodeFlag == 1) {
            const auto& b = SeismicResults.BasementArrayA;  // Vall, Vtop (X, Y), Rbot X, Dbot X, Rbot Y, Dbot Y
            if (b[5] > 0) rx = b[5];
            if (b[7] > 0) ry = b[7];
            if (b[6] > 0) dx = b[6];
            if (b[8] > 0) dy = b[8];
        }
        // For a nonlinear or retrofit run this undoes all the replacements above, including those
        // for the basement.
        if (v.Nonlinear + v.Retrofit > 0) rx = v.Rx, ry = v.Ry, dx = dy = v.D;
        std::string rText = FactorPair(rx, ry);
        // Only the R column turns into a dash; the D column keeps its figures.
        if (v.Code == 0 && (v.AnalysisMethod == 0 || v.SpectrumKind > 1)) rText = "-";
        const double wk = SeismicWeight(r);
        // Summed without ForceUnit, which is applied only where the total is printed.
        total += wk;
        LineParts row{Label(r) + FieldNum(SeismicResults.DiaphragmLevel[r], 7, 2) + "¡" + FieldNum(f * SeismicResults.WeightG[r], 9, 2) + "¡" +
                      FieldNum(f * SeismicResults.WeightQ[r], 9, 2) + "¡" + FieldNum(RowLiveLoadFactor(r), 6, 2) + "¡" + common::CenterText(rText, 9) + "¡",
                  common::CenterText(FactorPair(dx, dy), 9) + "¡",
                  FieldNum(SeismicResults.MassCentreX[r], 7, 2) + "¡" + FieldNum(SeismicResults.CentreX[r], 7, 2) + "¡" +
                      FieldNum(SeismicResults.MassCentreY[r], 7, 2) + "¡" + FieldNum(SeismicResults.CentreY[r], 7, 2) + "¡",
                  FieldNum(f * wk, 10, 3) + "¡"};
        t.Rows[static_cast<std::size_t>(r)] = join(row);
    }
    run.TotalWeight = total;
    for (const std::string& h : t.Head) Line(h);
    PrintStoreyRows(t);
    Line(t.Bottom);
    // Puts the total under the weight column. That column starts after 88 characters, which are 83
    // blanks and the five of the label. The centre columns take 4 × 8 = 32 and the D column 10, so
    // the blanks follow the same two conditions as join.
    const long blanks = 83 - (fea ? 32 : 0) + (withD ? 10 : 0);
    Line(std::string(static_cast<std::size_t>(blanks), ' ') + (v.Code == 4 ? "äMt =" : "äWt =") + FieldNum(f * total, 10, 3));
    if (Engine.LineY > Engine.UsablePageHeight - 15) PrintPageHeader(1);
}

// Only the forces are multiplied by ForceUnit; the eccentricities are lengths in metres and print
// as stored. The X force stands beside its ey and the Y force beside its ex, because the lever arm
// lies across the force.
void PrintWindForces(const ReportValues& v) {
    const long n = v.Rows;
    RoomFor(3.0 * n + 20, 5);
    Line(Converted(LangText("    Rüzgar kuvvetleri  ", "    Wind forces        ") + v.ForceUnitText), 8, 1);
    StoreyTable t;
    t.Head = {"   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
              Converted(LangText("   ¡  Kat ¡   X-yönü F  ¡  X-yönü ey  ¡   Y-yönü F  ¡  Y-yönü ex  ¡", "   ¡Story ¡   X-dir. F  ¡  X-dir. ey  ¡   Y-dir. F  ¡  Y-dir. ex  ¡")),
              LangText("   ¡ (dyf)¡             ¡      m      ¡             ¡      m      ¡", "   ¡ (dia)¡             ¡      m      ¡             ¡      m      ¡"),
              "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´"};
    t.Bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";
    t.Rows.resize(static_cast<std::size_t>(n) + 1);
    for (long r = 1; r <= n; ++r)
        t.Rows[static_cast<std::size_t>(r)] = Label(r) + FieldNum(v.ForceUnit * SeismicResults.WindForceX[r], 10, 3) + "   ¡" +
                                              FieldNum(SeismicResults.WindEccA[r], 10, 3) + "   ¡" +
                                              FieldNum(v.ForceUnit * SeismicResults.WindForceY[r], 10, 3) + "   ¡" +
                                              FieldNum(SeismicResults.WindEccB[r], 10, 3) + "   ¡";
    PrintStoreyTable(t);
    WriteTextLine("");
}

// With room false no space is requested and the table starts where the page stands.
void PrintStoreyDisplacements(const ReportValues& v, bool room) {
    const long n = v.Rows;
    if (room) RoomFor(3.0 * n + 25, 5);
    Line(PrintableText(LangText("     Kat Deprem deplasmanları", "     Story Seismic displacement")), 8, 1);
    StoreyTable t;
    t.Head = {"   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
              PrintableText(LangText("   ¡  Kat ¡     9. yükleme    ¡   10. yükleme     ¡    11. yükleme    ¡    12. yükleme    ¡",
                                     "   ¡Story ¡   9. combination  ¡  10. combination  ¡  11. combination  ¡  12. combination  ¡")),
              "   ¡      ÃÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ´",
              LangText("   ¡ (dyf)¡  ëx (m) ¡ éz (rad)¡  ëx (m) ¡ éz (rad)¡ ëy (m)  ¡ éz (rad)¡  ëy (m) ¡ éz (rad)¡",
                       "   ¡ (dia)¡  ëx (m) ¡ éz (rad)¡  ëx (m) ¡ éz (rad)¡ ëy (m)  ¡ éz (rad)¡  ëy (m) ¡ éz (rad)¡"),
              "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´"};
    t.Bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ";
    t.Rows = DisplacementRows(n);
    PrintStoreyTable(t);
    WriteTextLine("");
}

// Entry r holds row r and entry 0 stays empty, as in the other tables. A zero or negative n gives
// just the empty entry. Cases 1 to 4 land under the headings 9 to 12, the first two with X and the
// last two with Y displacements, each followed by its rotation.
std::vector<std::string> DisplacementRows(long n) {
    std::vector<std::string> rows(static_cast<std::size_t>(std::max(0L, n)) + 1);
    for (long r = 1; r <= n; ++r) {
        std::string row = Label(r);
        for (long c = 1; c <= 4; ++c)
            row += FieldNum(SeismicResults.SeismicDisp[c][r], 9, 7) + "¡" + FieldNum(SeismicResults.SeismicRot[c][r], 9, 7) + "¡";
        rows[static_cast<std::size_t>(r)] = row;
    }
    return rows;
}

void PrintSeismicAmplitude(const ReportValues& v) {
    // Without rows, n would point at row 0, which is not an analysis row.
    if (v.FeaModel != 0 || v.Rows < 1) return;
    const long n = v.Rows;
    bool valid = false;
    // Works from the last row alone and the building height: cases 1 and 2 give the x value, cases
    // 3 and 4 the y value.
    const double x = engineering::SeismicAmplitude(SeismicResults.SeismicDisp[1][n], SeismicResults.SeismicDisp[2][n], v.H(), valid);
    const double y = engineering::SeismicAmplitude(SeismicResults.SeismicDisp[3][n], SeismicResults.SeismicDisp[4][n], v.H(), valid);
    Line(Converted(LangText("    Deprem yapı salınımı: x= ", "    Seismic amplitude   : x= ") + FieldNum(x, 8, 5) + "  y= " + FieldNum(y, 8, 5)));
    WriteTextLine("");
}

}  // namespace dralip::seismic
