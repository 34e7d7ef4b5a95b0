/*
 * Builds the fixed-width text of the limit check table and remembers whether the table is open and
 * where it began. OpenRiskCheckTable writes title and heading, the row functions only return
 * strings for the caller to add, and CloseRiskCheckTable ends the table. The title and the m cell
 * depend on the rule year and pass held in RiskyReport, so those must be set before. Cells are
 * padded by hand to the widths in RowCells, so text and rule widths have to change together.
 */
#include "virmon/risk/risky_building_check_table.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/building/report_list.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

RiskCheckTableState RiskCheckTable;

namespace {

using common::FieldNum;
using common::FormatNum;

// The nine widths add to 102, and with ten rule characters a line is 112 wide; the heading's seven
// merged cells give 104 + 8, the same width.
constexpr std::initializer_list<int> RowCells = {7, 2, 8, 20, 1, 9, 10, 28, 17};

const char* const Directions[5] = {"", "¡-X", "¡+X", "¡-Y", "¡+Y"};

}  // namespace

std::string RiskSeparatorRule() { return SeparatorRule("", RowCells); }
std::string RiskBottomRule() { return BottomRule("", RowCells); }

void OpenRiskCheckTable(ReportLines& out, const RiskyReportInputs&) {
    const RiskyReportState& r = RiskyReport;
    RiskCheckTable.Opened = true;
    RiskCheckTable.FirstLine = out.Count();
    std::string title;
    // The 2019 rules use one title for either pass, with the storey checked. The pass matters only
    // for other years, where any pass but 1 names the storey of the largest drift.
    if (r.RiskRuleYear == 2019) {
        title = rt::LTrim(rt::Str(r.CheckedStorey)) +
                common::LangText(". KAT, KOLON ve PERDELERİN RİSK SINIR KONTROLU",
                                 ". STORY, COLUMN and SHEAR WALL RISKY LIMITATION CHECK");
    } else if (r.RiskCheckPass == 1) {
        title = common::LangText("KRİTİK KAT, KOLON ve PERDELERİN RİSK SINIR KONTROLU",
                                 "CRITICAL STORY, COLUMN and SHEAR WALL RISKY LIMITATION CHECK");
    } else {
        title = rt::RTrim(common::LangText("KAT ÖTELEMESİ EN BÜYÜK KATTA, KOLON ve PERDELERİN RİSK SINIR KONTROLU",
                                           "LARGEST STOREY DRIFT COLUMN and SHEAR WALL RISKY LIMITATION CHECK")) +
                "   (" + rt::Str(r.LargestDriftStorey) + common::LangText(". kat  ë/h=", ". story  ë/h=") +
                FormatNum(r.LargestDrift, "#0.000000") + ")";
    }
    out.AddItem(title, 12);
    if (r.RiskRuleYear == 2013 && r.RiskCheckPass == 2)
        out.AddItem(common::LangText("Kat ötelemesi en büyük katta, sadece kat öteleme sınır değerleri kontrol edilir",
                                     "The story drift limit values are checked just in Largest story drift."));
    out.AddItem(TopRule("", {10, 8, 22, 9, 10, 28, 17}));
    out.AddItem("¡ KOLON    ¡    N   ¡    Ve / Vr ,    SINIF¡N/(Ac.fc)¡V/(Ac.fct)¡        m=Mgqe / Mr         ¡      (ë/h)      ¡");
    out.AddItem(RiskSeparatorRule());
}

void CloseRiskCheckTable(ReportLines& out) {
    if (!RiskCheckTable.Opened) return;  // nothing of the table was written
    RiskCheckTable.Opened = false;
    // Drops the last line, normally a separator, so that the bottom rule takes its place instead
    // of following it.
    if (out.Count() > RiskCheckTable.FirstLine) out.RemoveFrom(out.Count() - 1);
    out.AddItem(RiskBottomRule());
    out.AddItem("");
}

std::string RiskRowText(const RiskRow& w, const RiskyReportInputs& in) {
    const RiskyReportState& r = RiskyReport;
    const double f = in.ForceUnit, mf = in.MomentUnit;
    std::string s = w.Member + Directions[std::clamp(w.Row, 1, 4)];
    s += "¡" + FieldNum(w.Values.N * f, 8, 2);
    // A Vr of 0 prints the ratio as 0.00 instead of dividing by zero.
    const double veVr = w.Values.Vr != 0 ? w.Values.Ve / w.Values.Vr : 0;
    s += "¡" + common::PadRight(FormatNum(w.Values.Ve * f, "######0.00") + "/" + FormatNum(w.Values.Vr * f, "######0.00") + "=" + FormatNum(veVr, "##0.00"), 20);
    // Class 1 gives A (64 + 1 = 65), 2 gives B and 3 gives C.
    s += "¡" + std::string(1, static_cast<char>(64 + w.Class));
    const std::string dash = "-";
    s += "¡" + (w.Values.Defined ? FieldNum(w.Values.Nu, 8, 3) : common::PadRight(std::string(7, ' ') + dash, 8)) + " ";
    s += "¡" + (w.Values.Defined ? FieldNum(w.Values.Tau, 9, 3) : common::PadRight(std::string(8, ' ') + dash, 9)) + " ";
    const bool overM = w.Values.Defined && w.Values.M >= w.Values.Limits.MomentLimit;
    const char* mark = !w.Values.Defined ? "  " : overM ? " ñ" : " ò";
    std::string m;
    // This pass judges only the drift, so the m cell holds one character near its middle: 13 + 1 +
    // 14 = 28.
    if (r.RiskRuleYear == 2013 && r.RiskCheckPass == 2) {
        m = std::string(13, ' ') + "Ä" + std::string(14, ' ');
    } else if (w.Values.Limits.MomentLimit == 100.0) {
        // The wall share rule leaves m unjudged: the cell always holds.
        m = common::PadRight(r.RiskRuleYear == 2019 ? " às > 0.4, (ë/h) <0.0075" : " às > 0.5, (ë/h) <0.0075", 26) +
            (w.Values.Defined ? " ò" : "  ");
    } else {
        // 20 for the ratio, 1 for the sign, 5 for the limit and 2 for the mark fill the 28 of the
        // cell.
        m = common::PadRight(FormatNum(w.Values.Moment * mf, "######0.00") + "/" + FormatNum(w.Values.Capacity * mf, "######0.00") + "=" + FormatNum(w.Values.M, "##0.00"), 20) +
            (!w.Values.Defined ? " " : overM ? ">" : "<") + FieldNum(w.Values.Limits.MomentLimit, 5, 2) + mark;
    }
    s += "¡" + m;
    // Both flags are needed: a row without section values or without height prints the dash and
    // the limit, with neither sign nor mark.
    const bool driftKnown = w.Values.Defined && w.DriftDefined;
    const bool overD = driftKnown && w.Values.Drift >= w.Values.Limits.DriftLimit;
    const std::string drift = driftKnown ? FormatNum(w.Values.Drift, "#0.0#####") + (overD ? ">" : "<") : dash + " ";
    // A drift such as 0.012346 (8), the sign (1) and the limit (6) make 15, then 2 follow for the
    // mark.
    s += "¡" + common::PadRight(drift + FieldNum(w.Values.Limits.DriftLimit, 6, 4), 15) + (!driftKnown ? "  " : overD ? " ñ" : " ò");
    return s + "¡";
}

std::string RiskNoteRow(const std::string& member, std::int32_t row, const std::string& note) {
    return common::PadRight(member + Directions[std::clamp(row, 1, 4)] + "¡  " + note, 111) + "¡";
}

// A line shorter than 12 characters is taken whole; substr from 0 does not throw.
std::string RiskShortLine(const std::string& line) { return common::PadRight(line.substr(0, 12), 111) + "¡"; }

std::string RiskPairBarText(std::int32_t n1, std::int32_t d1, std::int32_t n2, std::int32_t d2) {
    std::string s = "2×" + rt::LTrim(rt::Str(n1)) + "\xF8" + rt::LTrim(rt::Str(d1));
    if (n2 > 0) s += " + 2×" + rt::LTrim(rt::Str(n2)) + "\xF8" + rt::LTrim(rt::Str(d2));
    return s;
}

std::string RiskStirrupText(std::int32_t diameter, std::int32_t spacing) {
    return common::LangText("¡  Etriye¡í", "¡ Stirrup¡í") + rt::LTrim(rt::Str(diameter)) + "/" + rt::LTrim(rt::Str(spacing));
}

std::string RiskDetailMiddle(double legsX, double legsY, double ashX, double ashY, bool wall, double hwOverLw) {
    std::string s = common::LangText(" X kol:", " X tie:") + FieldNum(legsX, 2, 0) + common::LangText("¡  Y kol:", "¡  Y tie:") +
                    FieldNum(legsY, 2, 0) + "¡";
    s += "Ash=" + FieldNum(ashX, 5, 2) + "/" + FieldNum(ashY, 5, 2);
    // The 13 blanks match the 7 + 5 + 1 characters of the wall's part, so the closing rule stays
    // in one column.
    s += wall ? " Hw/Lw=" + FieldNum(hwOverLw, 5, 2) + " ¡" : std::string(13, ' ') + "¡";
    return s;
}

}  // namespace virmon
