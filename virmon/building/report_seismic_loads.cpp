// The storey seismic forces with the kind of each storey row, the storey
// displacements under the seismic combinations and the isolated columns.

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/isolator_library.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "virmon/building/report_list.h"
#include "virmon/building/reports.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::LangText;

// Returns eight characters in either language, the width of the type column, so the frame stays
// aligned. The order of the tests matters: the top storey is tried first, then anything above the
// base, then the base itself. With a top level of 9 and a base of 0, level 9 gives the top storey,
// 6 a normal one and -3 a basement; level 0 is the isolator row if the project has isolators and a
// basement if not.
std::string RowKind(double level, float base) {
    const model::ProjectModel& m = model::Model;
    // The level is narrowed to float before the tests because the equality with the float base
    // below would rarely hold for a double carrying extra digits.
    const float l = static_cast<float>(level);
    // A positive Setting4_7 replaces the storey count as the top storey; the clamp keeps the index
    // within 0 to 99 for the storey table.
    const int top = std::clamp<int>(m.Setting4_7 > 0 ? m.Setting4_7 : m.StoreyCount, 0, 99);
    if (l >= m.StoreyTable[top].Level) return LangText(" UST KAT", "UST KAT ");
    if (l > base) return LangText(" NORMAL ", "NORMAL  ");
    if (l == base && SeismicValues.IsolatorCount >= 1) return "ISOLATOR";
    return LangText(" BODRUM ", "BASEMT  ");
}

}  // namespace

// Writes up to three tables in a fixed order: storey forces, storey displacements and, when the
// project has isolators, the isolated columns. The first two share the same row count and run from
// the highest row down, so the page reads like an elevation of the building.
void WriteSeismicLoads(ReportLines& out) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const model::ProjectModel& m = model::Model;
    // The stored count is limited to the size of the result arrays; with a count of 0 both tables
    // keep their headings and frames but get no rows.
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    out.SetCaption(LangText("YAPI DEPREM YUKU VE DEPLASMANLARI", "SEISMIC LOAD & RELATED DISPLACEMENTS"));
    out.Clear();
    // The storey forces.
    out.AddItem(LangText("YAPI DEPREM YUKU", "BUILDING SEISMIC FORCE"));
    out.AddItem(TopRule("   ", {6, 44, 44}));
    out.AddItem("   ¡      ¡" + Centred(LangText("X yonu", "X dir."), 44) + "¡" + Centred(LangText("Y yonu", "Y dir."), 44) + "¡");
    // Each 44 wide direction heading splits into four cells here: 11 + 11 + 11 + 8 plus three
    // dividers makes 44, so the widths of the two rules must change together.
    out.AddItem("   ¡      " + FrameRule("", {11, 11, 11, 8}, "Ã", "Â", "") + FrameRule("", {11, 11, 11, 8}, "Å", "Â", "´"));
    out.AddItem("   ¡" + LangText("  Kat ", "Story ") + "¡" + LangText("   Modal   ", "   Modal   ") + "¡" +
                LangText("  Eşdeğer  ", "  Seismic  ") + "¡" + LangText("   Deprem  ", "   Seismic ") + "¡" +
                LangText("  Kat   ", " Story  ") + "¡" + LangText("    Modal  ", "    Modal  ") + "¡" +
                LangText("  Eşdeğer  ", "  Seismic  ") + "¡" + LangText("   Deprem  ", "   Seismic ") + "¡" +
                LangText("  Kat   ", " Story  ") + "¡");
    out.AddItem("   ¡" + LangText("   no ", " (dia)") + "¡" + LangText("  Analiz   ", "  Analysis ") + "¡" +
                LangText(" dep.yön.  ", "code forces") + "¡" + LangText("   yükü    ", "   forces  ") + "¡" +
                LangText("  tipi  ", "  type  ") + "¡" + LangText("   Analiz  ", "  Analysis ") + "¡" +
                LangText("  dep.yön. ", "code forces") + "¡" + LangText("    yükü   ", "   forces  ") + "¡" +
                LangText("  tipi  ", "  type  ") + "¡");
    out.AddItem(SeparatorRule("   ", {6, 11, 11, 11, 8, 11, 11, 11, 8}));
    // Each direction has its own base level, so one row can be a basement for X and a normal
    // storey for Y.
    const float baseX = m.SeismicLoadLevel, baseY = m.Setting7_6;
    for (int r = rows; r >= 1; --r)
        out.AddItem("   ¡ " + FieldNum(r, 4, 0) + " ¡ " + FieldNum(s.ModalForceX[r], 9, 3) + " ¡ " + FieldNum(s.CodeForceX[r], 9, 3) +
                    " ¡ " + FieldNum(s.DesignForceX[r], 9, 3) + " ¡" + RowKind(s.DiaphragmLevel[r], baseX) + "¡ " +
                    FieldNum(s.ModalForceY[r], 9, 2) + " ¡ " + FieldNum(s.CodeForceY[r], 9, 3) + " ¡ " +
                    FieldNum(s.DesignForceY[r], 9, 3) + " ¡" + RowKind(s.DiaphragmLevel[r], baseY) + "¡");
    out.AddItem(BottomRule("   ", {6, 11, 11, 11, 8, 11, 11, 11, 8}));
    out.AddItem("");
    // The displacements under the combinations 9 to 12.
    out.AddItem(LangText("     Kat Deprem deplasmanları", "     Story Seismic displacement"));
    out.AddItem(TopRule("   ", {6, 19, 19, 19, 19}));
    out.AddItem("   ¡" + LangText("  Kat ", "Story ") + "¡" + LangText("     9. yükleme    ", "   9. combination  ") + "¡" +
                LangText("   10. yükleme     ", "  10. combination  ") + "¡" + LangText("    11. yükleme    ", "  11. combination  ") +
                "¡" + LangText("    12. yükleme    ", "  12. combination  ") + "¡");
    out.AddItem("   ¡      " + FrameRule("", {9, 9}, "Ã", "Â", "") + FrameRule("", {9, 9}, "Å", "Â", "") +
                FrameRule("", {9, 9}, "Å", "Â", "") + FrameRule("", {9, 9}, "Å", "Â", "´"));
    out.AddItem("   ¡  no  ¡  ëx (m) ¡ éz (rad)¡  ëx (m) ¡ éz (rad)¡ ëy (m)  ¡ éz (rad)¡  ëy (m) ¡ éz (rad)¡");
    out.AddItem(SeparatorRule("   ", {6, 9, 9, 9, 9, 9, 9, 9, 9}));
    for (int r = rows; r >= 1; --r) {
        std::string line = "   ¡ " + FieldNum(r, 4, 0) + " ¡";
        // Index k runs over combinations 9 to 12, k = 1 being the ninth. Each pair is a
        // displacement and a rotation of 9 characters with a divider between, which fills the 19
        // characters of the combination's heading.
        for (int k = 1; k <= 4; ++k) line += FieldNum(s.SeismicDisp[k][r], 9, 7) + "¡" + FieldNum(s.SeismicRot[k][r], 9, 7) + "¡";
        out.AddItem(line);
    }
    out.AddItem(BottomRule("   ", {6, 9, 9, 9, 9, 9, 9, 9, 9}));
    out.AddItem("");
    // The list is finished before the isolator test, so the early return below leaves a complete
    // report; with isolators more lines follow and the list is finished once more at the end.
    out.Finish();
    if (SeismicValues.IsolatorCount == 0) return;
    // The isolated columns and the stiffnesses of their isolators.
    out.AddItem(LangText("     YAPI DEPREM ISOLATORLERI", "    BUILDING SEISMIC ISOLATORS"));
    out.AddItem(TopRule("   ", {9, 11, 10, 10, 10}));
    out.AddItem("   ¡" + LangText("Kolon    ", "Column   ") + "¡  Isolator ¡    Kix   ¡    Kiy   ¡    Kiz   ¡");
    out.AddItem(SeparatorRule("   ", {9, 11, 10, 10, 10}));
    // A polygon column appended after the plain ones may stand on an isolator too.
    const int columns = std::min<int>(std::max(m.ColumnTotal, m.ColumnCount), 15001);
    for (int i = 1; i <= columns; ++i) {
        // A column without a positive code stands on no isolator and gets no line.
        const int code = m.ColumnTable[i].V20;
        if (code <= 0) continue;
        // The last two digits of the code choose the isolator: 203 gives 203 - 100 * 2 = 3.
        const int t = code - 100 * (code / 100);
        const model::IsolatorEntry& e = model::Isolators.IsolatorTable[std::clamp(t, 0, 101)];
        const std::string label =
            common::PadRight(common::ElementLetter("S") + common::FormatNum(m.ColumnTable[i].Number, "#####"), 6);
        out.AddItem("   ¡  " + label + " ¡ " + common::PadRight(e.Name, 10) + "¡" + FieldNum(e.Kix, 10, 0) + "¡" +
                    FieldNum(e.Kiy, 10, 0) + "¡" + FieldNum(e.Kiz, 10, 0) + "¡");
    }
    out.AddItem(BottomRule("   ", {9, 11, 10, 10, 10}));
    out.AddItem("");
    out.Finish();
}

// The list has to be opened before the line sink is wrapped round it; without a main window
// nothing is written.
void ReportSeismicLoads() {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    OpenReportList(*w, true);
    ZovListLines lines(w->ZovList1);
    WriteSeismicLoads(lines);
}

}  // namespace virmon
