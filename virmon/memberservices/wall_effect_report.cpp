/*
 * Composes the bilingual report on the seismic analysis with wall effect and shows it in the main
 * window's list. WallEffectReportLines builds the text as coloured lines from the options, the
 * seismic results and the open result files, without touching the window. ReportWallEffectSeismic
 * calls it, lays the list over the screen area and fills it. Both read the same project flag: one
 * to word the heading, the other to decide whether to offer the button that brings the walls into
 * the design.
 */
#include "virmon/memberservices/wall_effect_report.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/wall_effect_members.h"
#include "engineering/seismic/wall_effect_storey.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

WallEffectReportState WallEffectReport;

namespace {

using common::FieldNum;
using common::LangText;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

// The record count follows from the file length, and whole-number division drops an incomplete
// last record. A file that is not open counts as 0 records.
long long Records(int fileNo, long long length) {
    return rt::Files.IsOpen(fileNo) ? rt::LOF(fileNo) / length : 0;
}

// A plain function with just these three parameters, so that its address can be handed to the
// storey cell writer as its number format.
std::string ScreenField(double value, int width, int decimals) { return FieldNum(value, width, decimals); }

// Strips whatever blanks Str puts in front and adds one back, so 12 becomes " 12" and callers need
// no separator before it.
std::string Decimal(long long n) { return " " + rt::LTrim(rt::Str(static_cast<double>(n))); }

}  // namespace

std::vector<ReportLine> WallEffectReportLines() {
    std::vector<ReportLine> out;
    // Colour 0 is the default; the heading and the two emphasized sentences pass their own.
    auto add = [&](std::string text, std::uint8_t colour = 0) { out.push_back({std::move(text), colour}); };
    const auto& o = model::Options;
    const auto& rf = model::ResultFiles;
    const auto& sr = model::SeismicResults;
    const double f = o.ForceUnitFactor;
    const std::string& u = o.ForceUnitText;
    // Bit 1 of the project flags tells whether the member design takes the walls into account.
    const bool inDesign = (model::ReadProjectFlags() & 1) != 0;

    // 3: heading.
    add(LangText("     DUVAR ETKILI DEPREM ANALIZI RAPORU", "     SEISMIC REPORT WITH WALL EFFECT   "), 12);
    add("");
    add(inDesign ? LangText("   Yapı eleman tasarımında, duvar etkisi dikkate alınmıştır.",
                            "   Wall effect takes into building members design")
                 : LangText("   Yapı eleman tasarımında, duvar etkisi dikkate alınmamıştır.",
                            "   Wall effect don't takes into building members design"),
        1);
    std::string code = LangText("   Duvar rijitliği, TDY2007 ve FEMA356 ya göre düzenlenmiştir.",
                                "   Wall rigidty arrangement code TDY2007 and FEMA356");
    // Replacing the name after the language is chosen lets one call serve both texts, as both
    // contain "TDY2007".
    if (o.SeismicCodeIndex() == 6) code = rt::Replace(code, "TDY2007", "TBDY2018");
    add(code);
    // These are the exponents of the formulas in the next line, placed by blanks: -0.4 belongs to
    // the bracket (è·hc) and ¼ to the square bracket of è. A change to either line has to keep the
    // columns together.
    add("               -0.4                                         ¼");
    add("   a=0.175·(è·hc) · r ,       è=[(Ew·tw·Sin2é)/(4·Ec·Ik·hw)] ,   k=a·tw·Ew/r");
    add("");
    add(LangText("   Boşluklu duvarlar, sadece basınca çalışan sonlu elemanlarla iterasyonla hesaplanmıştır.",
                 "   Wall with open iteration calculate only compression finite element.                    "));
    add(LangText("   Duvar etkili yapı analizinde; yapı deprem yükleri, duvarların kat taşıma kapasitesine göre "
                 "kontrol edilerek yapılmıştır.",
                 "   Seismic forces of wall effect is corrected according to walls ultimate capacity.          "
                 "                              "));
    add("");
    // The unit text goes on the four force lines only; it belongs to the factor f that is passed
    // on with the storey values below.
    add(LangText("   Ve  :  Duvarsız kat deprem yükü", "   Ve  :  Story seismic force without wall") + u);
    add(LangText("   Vwr :  Duvar kat Kesme Kapasitesi", "   Vwr :  Wall story Shear Capacity ") + u);
    add(LangText("   Vew :  Duvarlı deprem kat yükü", "   Vew :  Story seismic force with wall") + u);
    add(LangText("   äVw :  Toplam duvar kat kesme kuvveti", "   äVw :  Total wall story shear force  ") + u);
    add(LangText("   Xr  :  Duvar etkili X rjitlik merkezi", "   Xr  :  X Rigidty center with wall effect"));
    add(LangText("   Yr  :  Duvar etkili Y rjitlik merkezi", "   Yr  :  Y Rigidty center with wall effect"));
    add("");

    // 4: one table per direction case; every storey row of the results.
    const int n = std::clamp(sr.DiaphragmCount, 0, model::MaxDiaphragmRows);
    // The blank first entry lets the case number d, 1 to 4, index the labels directly.
    const char* labels[5] = {"", "-X", "+X", "-Y", "+Y"};
    for (int d = 1; d <= 4; ++d) {
        add("     " + std::string(labels[d]) + LangText(" DUVARLI DEPREM ANALIZI", " SEISMIC ANALYSIS WITH WALL EFFECT"));
        // Frame, heading and cells line up by character count alone: columns of 5, 8 and 8, four
        // of 9 and three of 13. A wider text in one row shifts everything to its right.
        add("   ÚÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        add(LangText("   ¡ Kat ¡   Xr   ¡   Yr   ¡   Ve    ¡   Vwr   ¡   Vew   ¡   äVw   ¡      ëx     ¡      ëy     ¡      éz     ¡",
                     "   ¡Story¡   Xr   ¡   Yr   ¡   Ve    ¡   Vwr   ¡   Vew   ¡   äVw   ¡      ëx     ¡      ëy     ¡      éz     ¡   "));
        add("   ¡  no ¡    m   ¡    m   ¡         ¡         ¡         ¡         ¡       m     ¡       m     ¡    (rad)    ¡");
        add("   ÃÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        // Runs downwards so that the highest row is printed first, as a building stands; the
        // period table further down counts upwards.
        for (int i = n; i >= 1; --i) {
            // The force without walls is worked out here for each row and case, then handed to the
            // cell writer with the stored results.
            const double Ve = engineering::StoreyForceWithoutWalls(sr, i, d, model::Model.AnalysisMethod, o.SeismicCodeIndex(),
                                                                   engineering::ViewerWallEffectRules);
            add("   " + engineering::WallEffectStoreyCells(rf, sr, i, d, Ve, f, &ScreenField));
        }
        add("   ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
        add("");
    }

    // 5: periods with the walls.
    add(LangText("      DUVARLI DEPREM ANALIZI PERYODLARI (sn)", "      SEISMIC ANALYSIS PERIODS WITH WALLS (sn)"));
    add("   ÚÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    add("   ¡  T  ¡   +X    ¡   -X    ¡   +Y    ¡   -Y    ¡");
    add("   ÃÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    for (int i = 1; i <= n; ++i) {
        const auto& T = rf.WallDirectionTable3[i];
        // Rows of four digits take the blank before the number.
        const std::string row = i < 1000 ? " " + FieldNum(static_cast<double>(i), 3, 0) : FieldNum(static_cast<double>(i), 4, 0);
        // Each period takes 8 places and a blank, which fills the 9-wide columns of the frame; the
        // row number takes 4 and a blank for the 5-wide one.
        add("   ¡" + row + " ¡" + FieldNum(T[1], 8, 4) + " ¡" + FieldNum(T[2], 8, 4) +
            " ¡" + FieldNum(T[3], 8, 4) + " ¡" + FieldNum(T[4], 8, 4) + " ¡");
    }
    add("   ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    add("");

    // 6: beams whose seismic forces grow with the walls.
    const long long beams = Records(model::BeamFileNo, B::Size);
    // The count comes from the file and not from the beam table, so a closed beam file makes the
    // sentence report 0 beams.
    const long long grown = engineering::BeamsWithLargerWallEffect(beams);
    add(LangText("   Deprem moment ve kesme kuvveti kontrolunda; duvar etkili analizde,",
                 "   Seismic moment and shear check with wall effect,                  "),
        4);
    add("   " + Decimal(beams) + LangText(" adet kirişin, ", " in total beams,") + Decimal(grown) +
        LangText(" kirişinde, duvar etkisi büyük çıkmıştır.", " beam, wall effect larger.               "));

    // 7: columns and shear walls together.
    const long long columns = Records(model::ColumnFileNo, V::Size), panels = Records(model::PanelFileNo, V::Size);
    // Columns and panels share one record type, hence the same record size for both files, and the
    // sentence gives a single total: 30 columns and 12 panels are reported as 42.
    const long long members = columns + panels;
    // The two counts go in separately, since the members lie in two files.
    const long long grownColumns = engineering::ColumnsWithLargerWallEffect(columns, panels);
    add("   " + Decimal(members) + LangText(" adet kolonun, ", " in total columns,") + Decimal(grownColumns) +
        LangText(" kolonunda, duvar etkisi büyük çıkmıştır.", " columns, wall effect larger.            "));
    return out;
}

void ReportWallEffectSeismic() {
    // Counted before the window is looked up, so a run without a main window counts too.
    ++WallEffectReport.Runs;
    ZovMain* w = MainWindow();
    // Built ahead of the window test, so the report is computed even when there is nowhere to show
    // it.
    const std::vector<ReportLine> lines = WallEffectReportLines();
    if (!w) return;
    // 1, 2
    common::ZovList& list = w->ZovList1;
    list.SetCaption(LangText("DUVAR ETKILI DEPREM RAPORU", "SEISMIC REPORT WITH WALL EFFECT"));
    list.Move(w->SCR.Left() + 2, w->SCR.Top(), w->SCR.Width(), w->SCR.Height() - 2);
    // Screens narrower than 1000 pixels get the smaller font, because the storey tables are over
    // 100 characters wide.
    list.SetFontSize(MainState.ScreenWidthPx < 1000 ? 8 : 11);
    // Empties the list of its earlier content; without this a second run would append its lines to
    // the first report.
    list.Clear();
    // The button is offered only while the design leaves the walls out. Its caption and action are
    // set before it is made visible; with the flag set, the button is left as it is.
    if ((model::ReadProjectFlags() & 1) == 0) {
        w->ZovListButton.SetCaption(LangText("Duvar deprem etkilerini elemanlarda dikkate al", "Wall effect takes into members"));
        MainEvents.ListButtonAction = 0;
        w->ZovListButton.SetVisible(true);
    }
    list.SetVisible(true);
    w->Command[5].SetEnabled(true);
    // Keeps the order of the lines, on which the tables depend, and gives each line its own
    // colour.
    for (const ReportLine& l : lines) list.AddItem(l.Text, l.Colour);
}

}  // namespace virmon
