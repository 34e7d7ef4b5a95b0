/*
 * Prints the seismic report with wall effect from tables that are read from the job's file at the
 * start of every run. PrintWallEffectSeismicReport first checks that there is something to report,
 * then prints the legend, four direction tables, the periods and the member counts. Everything is
 * placed through the shared Engine.LineY, which each printed line moves down, so the order of the
 * calls is the order on the page. Storey rows pass through the shared Engine.ReportTextLines
 * buffer.
 */
#include "dralip/chapters/wall_effect/wall_effect_report.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/seismic/wall_effect_members.h"
#include "engineering/seismic/wall_effect_storey.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/wall_direction_file.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/strings.h"

namespace dralip::wall_effect {

namespace {

using common::LangText;

// Bounds the storey loops, the page test and the table read in one place. A negative count becomes
// 0, which prints the tables with their frames and headings but no rows.
int StoreyCount() { return std::clamp<int>(common::NumberText.SeismicStoreyCount, 0, 1111); }

// A line after `step` mm at the left margin, size 8, not bold.
void Line(const std::string& text, double step = 3) {
    Engine.LineY += step;
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}

// One horizontal rule of a table. The widths count the characters between the vertical bars: {5,
// 9} gives the left corner, 5 dashes, the tee, 9 dashes and the right corner, 17 characters in
// all.
std::string Frame(char left, char tee, char right, std::initializer_list<int> widths) {
    std::string s(1, left);
    bool first = true;
    for (int w : widths) {
        if (!first) s += tee;
        first = false;
        s += std::string(static_cast<std::size_t>(w), '\xC4');
    }
    return s + right;
}

// The page test before a table: the table must fit whole.
void KeepTableOnPage() {
    // With 10 storeys the test asks for 3 * 10 + 25 = 55 mm. The longer table then prints 16 lines
    // of 3 mm, 48 mm, so the rest is reserve. A new heading or frame line uses up 3 mm of that
    // reserve.
    if (Engine.UsablePageHeight - (3.0 * StoreyCount() + 25) < Engine.LineY) PrintPageHeader(1);
}

void DirectionTable(int d) {
    static const char* const names[5] = {"", "-X", "+X", "-Y", "+Y"};
    const auto& rf = model::ResultFiles;
    const auto& sr = model::SeismicResults;
    const double f = model::Options.ForceUnitFactor;
    const int n = StoreyCount();
    Engine.LineY += 3;
    KeepTableOnPage();
    Line("     " + std::string(names[d]) + LangText(" DUVARLI DEPREM ANALIZI", " SEISMIC ANALYSIS WITH WALL EFFECT"));
    const std::initializer_list<int> widths{5, 8, 8, 9, 9, 9, 9, 13, 13, 13};
    Line(Frame('\xDA', '\xC2', '\xBF', widths));
    Line(LangText("¡ Kat ¡   Xr   ¡   Yr   ¡   Ve    ¡   Vwr   ¡   Vew   ¡   äVw   ¡      ëx     ¡      ëy     ¡      éz     ¡",
                  "¡Story¡   Xr   ¡   Yr   ¡   Ve    ¡   Vwr   ¡   Vew   ¡   äVw   ¡      ëx     ¡      ëy     ¡      éz     ¡"));
    Line("¡  no ¡    m   ¡    m   ¡         ¡         ¡         ¡         ¡       m     ¡       m     ¡    (rad)    ¡");
    Line(Frame('\xC3', '\xC5', '\xB4', widths));
    for (int s = 1; s <= n; ++s) {
        // The force without walls is worked out for each storey and direction from the analysis
        // method and the code index, then handed to the cell builder with the force unit factor
        // for printing.
        const double ve = engineering::StoreyForceWithoutWalls(sr, s, d, model::Model.AnalysisMethod, SeismicCodeIndex(),
                                                               engineering::PrintedWallEffectRules);
        // The rows are built from the lowest storey up but printed from the top storey down, as
        // the building stands, so they wait in the shared line buffer. Whatever the buffer held in
        // entries 1 to n is overwritten.
        Engine.ReportTextLines[s] = engineering::WallEffectStoreyCells(rf, sr, s, d, ve, f, &FieldNum);
    }
    for (int s = n; s >= 1; --s) Line(Engine.ReportTextLines[s]);
    Line(Frame('\xC0', '\xC1', '\xD9', widths));
    Engine.LineY += 3;
}

void PeriodsTable() {
    const auto& rf = model::ResultFiles;
    Engine.LineY += 5;
    KeepTableOnPage();
    Line(LangText("      DUVARLI DEPREM ANALIZI PERYODLARI (sn)", "      SEISMIC ANALYSIS PERIODS WITH WALLS (sn)"));
    const std::initializer_list<int> widths{5, 9, 9, 9, 9};
    Line(Frame('\xDA', '\xC2', '\xBF', widths));
    Line("¡  T  ¡   +X    ¡   -X    ¡   +Y    ¡   -Y    ¡");
    Line(Frame('\xC3', '\xC5', '\xB4', widths));
    // The table has as many period rows as there are storeys.
    for (int i = 1; i <= StoreyCount(); ++i) {
        // The cells must fill the frame widths exactly: a blank, 3 places and a blank make the
        // first 5, and 8 places and a blank make each of the four 9s. Changing a field width means
        // changing `widths` too.
        std::string row = "¡ " + FieldNum(i, 3, 0) + " ¡";
        for (int d = 1; d <= 4; ++d) row += FieldNum(rf.WallDirectionTable3[i][d], 8, 4) + " ¡";
        Line(row);
    }
    Line(Frame('\xC0', '\xC1', '\xD9', widths));
    Engine.LineY += 3;
}

}  // namespace

BrokenSentence BreakSentence(const std::string& text) {
    if (text.size() > 100) {
        // Index 99 is the 100th character. In a text of 120 characters with blanks at 95 and 104,
        // the first is passed over, First takes 105 characters and Second gets three blanks and
        // the remaining 15. A long text without a blank from there on stays whole.
        const std::size_t p = text.find(' ', 99);
        if (p != std::string::npos) return {text.substr(0, p + 1), "   " + text.substr(p + 1)};
    }
    return {text, ""};
}

// The gate comes before any output, so a job without wall results leaves no empty page. The
// direction tables must be read before DirectionTable and PeriodsTable run, because both print
// straight from model::ResultFiles.
void PrintWallEffectSeismicReport() {
    const std::string& base = model::Paths.ProjectBasePath;
    // 1: only for an analysis with the walls' effect.
    if (!rt::FileExists(model::ResultPath(base, ".Wmem")) || model::ResultFiles.WallMemberRecordCount == 0 ||
        model::Model.Setting8_10 == 0)
        return;
    // 2: the wall-direction tables from the file of this job, zeros without it.
    model::ReadWallDirectionTables(base, StoreyCount());
    // 3: title and the wall stiffness model.
    PrintPageHeader(1);
    int row = 0;
    PrintLine(ConvertTurkishChars(LangText("     DUVAR ETKILI DEPREM ANALIZI RAPORU", "     SEISMIC REPORT WITH WALL EFFECT"), row),
              Engine.LineX, Engine.LineY, 10, 1);
    std::string code = LangText("   Duvar rijitliği, TDY2007  ve FEMA356 ya göre düzenlenmiştir.",
                                "   Wall rigidty arrangement code TDY2007  and FEMA356");
    // The searched text includes one of the two blanks after the year, so 8 characters replace 8
    // and the words behind it keep their column and one separating blank.
    if (SeismicCodeIndex() == 6) code = rt::Replace(code, "TDY2007 ", "TBDY2018");
    Line(code);
    // The exponents of the formula on the next line, set one line higher. Their blanks place them
    // over the terms they belong to, so both strings must be edited together.
    Line("               -0.4                                         ¼");
    Line("   a=0.175·(è·hc) · r ,       è=[(Ew·tw·Sin2é)/(4·Ec·Ik·hw)] ,   k=a·tw·Ew/r");
    Line(LangText("   Boşluklu duvarlar, sadece basınca çalışan sonlu elemanlarla iterasyonla hesaplanmıştır.",
                  "   Wall with open iteration calculate only compression finite element.                    "),
         5);
    const BrokenSentence capacity = BreakSentence(
        LangText("   Duvar etkili yapı analizinde; yapı deprem yükleri, duvarların kat taşıma kapasitesine göre kontrol edilerek yapılmıştır.",
                 "   Seismic forces of wall effect is corrected according to walls ultimate capacity.                                        "));
    // The second line is printed even when it is empty, so the legend below starts at the same
    // height whether or not the sentence was broken.
    Line(capacity.First);
    Line(capacity.Second);
    const std::string& u = model::Options.ForceUnitText;
    Line(LangText("   Ve  :  Duvarsız kat deprem yükü", "   Ve  :  Story seismic force without wall") + u, 5);
    Line(LangText("   Vwr :  Duvar kat Kesme Kapasitesi", "   Vwr :  Wall story Shear Capacity ") + u);
    Line(LangText("   Vew :  Duvarlı deprem kat yükü", "   Vew :  Story seismic force with wall") + u);
    Line(LangText("   äVw :  Toplam duvar kat kesme kuvveti", "   äVw :  Total wall story shear force  ") + u);
    Line(LangText("   Xr  :  Duvar etkili X rjitlik merkezi", "   Xr  :  X Rigidty center with wall effect"));
    Line(LangText("   Yr  :  Duvar etkili Y rjitlik merkezi", "   Yr  :  Y Rigidty center with wall effect"));
    Engine.LineY += 3;
    // 4, 5: the direction tables and the periods.
    for (int d = 1; d <= 4; ++d) DirectionTable(d);
    PeriodsTable();
    // 6: members whose seismic forces grow with the walls.
    const long beams = model::Model.BeamTotal;
    const long columns = model::Model.ColumnTotal, panels = model::ResultFiles.PanelRecordCount;
    Line(LangText("   Deprem moment ve kesme kuvveti kontrolunda; duvar etkili analizde,",
                  "   Seismic moment and shear check with wall effect,                  "));
    Line("   " + CountText(beams) + LangText(" adet kirişin, ", " in total beams,") +
         CountText(static_cast<long>(engineering::BeamsWithLargerWallEffect(beams))) +
         LangText(" kirişinde, duvar etkisi büyük çıkmıştır.", " beam, wall effect larger.               "));
    // Panels are counted as columns here: 40 columns and 6 panels are reported as 46, and both
    // totals also go to the count of the larger ones.
    Line("   " + CountText(columns + panels) + LangText(" adet kolonun, ", " in total columns,") +
         CountText(static_cast<long>(engineering::ColumnsWithLargerWallEffect(columns, panels))) +
         LangText(" kolonunda, duvar etkisi büyük çıkmıştır.", " columns, wall effect larger.            "));
}

}  // namespace dralip::wall_effect
