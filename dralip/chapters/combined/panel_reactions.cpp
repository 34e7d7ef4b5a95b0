/*
 * Adds the reactions of the columns at both ends of a bottom wall panel to the panel's own and
 * prints the sums. A first pass over the panel file counts how many panels meet at each column
 * number. The second pass divides a column's forces by that count, so a column between two panels
 * is not taken twice, moves them to the panel's centre and prints one block per panel. The two
 * public ratio functions share one calculation and differ in the option that switches it on.
 */
#include "dralip/chapters/combined/panel_reactions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::combined {

using model::BeamRecord;
using model::VerticalMemberRecord;
using VM = model::VerticalMemberRecord;

namespace {

// The reduction factor of slot k once the reduction is in force.
double StrengthRatio(const VerticalMemberRecord& r, int k) {
    // A stored 850 gives 0.85. Zero, negative or more than 1000 per mille counts as no reduction.
    double c = r.Get(VM::LiveLoadPermille) / 1000.0;
    if (c > 1 || c <= 0) c = 1;
    if (k <= 2) return c;
    const double q = c * r.Get(VM::AxialForce, 2), nk = r.Get(VM::AxialForce, k);
    // With c = 0.6 and N_2 = 100 the reduced live load is 60. A pattern of 80 gets 60 / 80 = 0.75,
    // one of 200 gets the floor of 0.4 instead of 0.3, and one of 50 stays whole. The test for nk
    // > 0 also keeps the division defined.
    if (nk > 0 && nk > q) return std::max(q / nk, 0.4);
    return 1;
}

}  // namespace

double FoundationStrengthRatio(const VerticalMemberRecord& r, int k) {
    if (!model::LiveLoadReductionOfFoundationLoads(column_wall::ColumnWallSettings.LiveLoadReductionOptions)) return 1;
    return StrengthRatio(r, k);
}

double MemberStrengthRatio(const VerticalMemberRecord& r, int k) {
    if (!model::LiveLoadReductionOfVerticalMembers(column_wall::ColumnWallSettings.LiveLoadReductionOptions)) return 1;
    return StrengthRatio(r, k);
}

namespace {

// The frame lines: "Ä" fills the label and value columns.
std::string Frame(const std::string& left, const std::string& middle, const std::string& right) {
    // The widths 10 and 80 must match the rows: a label of 10 characters and eight values of 10.
    // The bar is built by appending because "Ä" is a string that can take more than one byte.
    std::string bar;
    for (int i = 0; i < 10; ++i) bar += "Ä";
    std::string wide;
    for (int i = 0; i < 80; ++i) wide += "Ä";
    return left + bar + middle + wide + right;
}

void Line(const std::string& text, bool convert) {
    double x = Engine.LineX;
    int offset = 0;
    PrintLine(convert ? ConvertTurkishChars(text, offset) : text, x, Engine.LineY, 8, 0);
}

void OpenTable() {
    double x = Engine.LineX;
    PrintLine(PrintableText(common::LangText("PANEL+BAŞLIK TOPLAM REAKSİYONLARI", "PANEL+COLUMN TOTAL REACTION      ")), x, Engine.LineY, 10, 1);
    Engine.LineY += 3;
    Line(Frame("Ú", "Â", "¿"), false);
}

void CloseTable() {
    Engine.LineY += 3;
    Line(Frame("À", "Á", "Ù"), false);
}

// Adds one end column to the panel's totals, with its moments taken about the panel centre (cx,
// cy). A column number outside the table, or a divisor that is not positive, adds nothing.
void AddColumnShare(PanelTotals& t, std::int32_t column, double cx, double cy, const std::vector<std::uint8_t>& shares) {
    const model::ProjectModel& M = model::Model;
    if (column < 1 || column > 15001 || M.ColumnDivisor <= 0) return;
    VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, column, r);
    const std::int32_t number = M.ColumnTable[column].Number;
    // The remainder is the column's number without its storey part: with a divisor of 1000, number
    // 2015 gives 15. It must be formed as in the share pass, since it indexes the same array.
    const std::int32_t n = number - number / M.ColumnDivisor * M.ColumnDivisor;
    // A count of zero or a number outside the array becomes a share of 1, so the divisions below
    // are defined.
    const double w = n >= 0 && n <= 5000 && shares[static_cast<std::size_t>(n)] > 0 ? shares[static_cast<std::size_t>(n)] : 1;
    // A rectangular section turned in plan turns its moments with it.
    double phi = 0;
    if (n >= 1 && n <= 10001 && M.NodeTable[n].Kind == 1) phi = M.NodeTable[n].Angle / 57.295;
    // The column's plan position as its record gives it (offsets included).
    const double x = r.Get(VM::PlanX), y = r.Get(VM::PlanY);
    const double c = std::cos(std::fabs(phi)), s = std::sin(std::fabs(phi)), dx = x - cx, dy = y - cy;
    for (int k = 1; k <= 16; ++k) {
        const double nk = r.Get(VM::AxialForce, k), mx = r.Get(VM::BottomMomentX, k), my = r.Get(VM::BottomMomentY, k);
        const double ratio = k >= 2 && k <= 7 ? FoundationStrengthRatio(r, k) : 1;
        // For slot 1 with nk = 50, two sharing panels and dx = 2, N grows by 25 and Mx by 50 * 2 /
        // 2 = 50 besides the column's own moment.
        t.N[static_cast<std::size_t>(k)] += nk * ratio / w;
        t.Mx[static_cast<std::size_t>(k)] += (c * mx - s * my) / w + nk * dx / w;
        t.My[static_cast<std::size_t>(k)] += (s * mx + c * my) / w + nk * dy / w;
    }
    // Shared by the same w as N[2], so that N[2] / N[0] stays a true reduction ratio for the whole
    // block.
    t.N[0] += r.Get(VM::AxialForce, 2) / w;
}

}  // namespace

void PrintPanelReactions() {
    const model::ProjectModel& M = model::Model;
    // When either file is closed the count is 0: the page header and an empty table are still
    // printed, and no record is read.
    const bool panels = rt::Files.IsOpen(model::PanelFileNo) && rt::Files.IsOpen(model::BeamFileNo);
    const std::int32_t count = panels ? static_cast<std::int32_t>(rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength) : 0;
    // Share pass: how many counted panels end at each column number of a storey.
    std::vector<std::uint8_t> shares(5001, 0);
    std::int32_t lastCounted = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        VerticalMemberRecord p;
        rt::Get(model::PanelFileNo, i, p);
        if (p.Get(VM::MemberBelow) != 0 || p.Get(VM::SecondDiaphragmRow) != 0) continue;
        // The highest record that passes this filter. The print pass draws a separator below a
        // panel only when its record number is lower.
        lastCounted = i;
        const std::int32_t beam = p.Get(VM::PanelLink);
        if (beam < 1) continue;
        BeamRecord b;
        rt::Get(model::BeamFileNo, beam, b);
        for (const std::int32_t c : {static_cast<std::int32_t>(b.Get(BeamRecord::StartColumn)), static_cast<std::int32_t>(b.Get(BeamRecord::EndColumn))}) {
            if (c < 1 || c > 15001 || M.ColumnDivisor <= 0) continue;
            const std::int32_t number = M.ColumnTable[c].Number;
            const std::int32_t n = number - number / M.ColumnDivisor * M.ColumnDivisor;
            // The counter is one byte; stopping at 255 keeps it from wrapping to 0, which would
            // read as unshared.
            if (n >= 0 && n <= 5000 && shares[static_cast<std::size_t>(n)] < 255) ++shares[static_cast<std::size_t>(n)];
        }
    }
    PrintPageHeader(0);
    OpenTable();
    const bool thermal = M.Setting7_2 != 0;
    const float kf = model::Options.ForceUnitFactor, km = common::NumberText.MomentUnitFactor;
    const std::string V = "¡";
    for (std::int32_t i = 1; i <= count; ++i) {
        VerticalMemberRecord p;
        rt::Get(model::PanelFileNo, i, p);
        const std::int32_t beam = p.Get(VM::PanelLink);
        // A block needs a panel of the bottom storey with nothing below it and a linked beam
        // inside BeamTable, since the beam supplies both the end columns and the axes.
        if (p.Get(VM::MemberBelow) != 0 || p.Get(VM::BottomStorey) != 0 || beam < 1 || beam > 30001) continue;
        BeamRecord b;
        rt::Get(model::BeamFileNo, beam, b);
        const model::BeamEntry& e = M.BeamTable[beam];
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double L = std::hypot(x2 - x1, y2 - y1);
        // A panel of zero length gets a zero direction instead of a division by zero.
        const double ux = L > 0 ? (x2 - x1) / L : 0, uy = L > 0 ? (y2 - y1) / L : 0;
        const double a1 = b.Get(BeamRecord::StartSupportInner), a2 = b.Get(BeamRecord::EndSupportInner);
        // The centre lies midway between the inner faces of the supports, not between the axis
        // crossings. With x1 = 0, x2 = 6, a1 = 0.5 and a2 = 0.3 along X it is (0.5 + 5.7) / 2 =
        // 3.1.
        const double cx = (x1 + a1 * ux + x2 - a2 * ux) / 2, cy = (y1 + a1 * uy + y2 - a2 * uy) / 2;
        const common::LineValue axis = common::AxisLine(e.LineAxis);
        const double theta = e.LineAxis < 2001 ? std::atan(axis.Slope) : -std::atan(axis.Slope);
        const double c = std::cos(std::fabs(theta)), s = std::sin(std::fabs(theta));
        PanelTotals t;
        for (int k = 1; k <= 16; ++k) {
            const double mx = p.Get(VM::BottomMomentX, k), my = p.Get(VM::BottomMomentY, k);
            // Slots 2 to 7 are the full live load and its patterns, the only ones that are
            // reduced. The factor applies to N here; the moments enter as stored.
            const double ratio = k >= 2 && k <= 7 ? FoundationStrengthRatio(p, k) : 1;
            t.N[static_cast<std::size_t>(k)] = p.Get(VM::AxialForce, k) * ratio;
            t.Mx[static_cast<std::size_t>(k)] = c * mx - s * my;
            t.My[static_cast<std::size_t>(k)] = c * my + s * mx;
        }
        t.N[0] = p.Get(VM::AxialForce, 2);
        AddColumnShare(t, b.Get(BeamRecord::StartColumn), cx, cy, shares);
        AddColumnShare(t, b.Get(BeamRecord::EndColumn), cx, cy, shares);
        // A block takes eight lines of 3 units and the closing frame one more, 27 in all, so the
        // table moves to a new page when fewer than 30 are left. A text file has no page breaks.
        if (Engine.LineY > Engine.UsablePageHeight - 30 && Engine.OutputMode != OutputTextFile) {
            CloseTable();
            PrintPageHeader(1);
            OpenTable();
        }
        const auto f = [](double v) { return FieldNum(v, 10, 2); };
        const auto row = [&](const std::array<double, 17>& a, int from, double k) {
            std::string s;
            for (int j = from; j < from + 8; ++j) s += f(a[static_cast<std::size_t>(j)] * k);
            return s;
        };
        std::string head = "¡P" + (column_wall::MemberLabel(e.Number, M.BeamDivisor) + std::string(6, ' ')).substr(0, 8) +
                           PrintableText(common::LangText(" ¡    GGGGGG    QQQQQQ    Q_Q_Q_    _Q_Q_Q    QQ_QQ_    _QQ_QQ    Q_QQ_Q     Zemin¡",
                                                          " ¡    GGGGGG    QQQQQQ    Q_Q_Q_    _Q_Q_Q    QQ_QQ_    _QQ_QQ    Q_QQ_Q     Soil ¡"));
        // With the thermal setting on, slot 8 is headed as thermal instead of soil. Both words
        // have five characters, which keeps the frame aligned.
        if (thermal) {
            const std::string soil = common::LangText("Zemin", "Soil ");
            const std::size_t at = head.find(soil);
            if (at != std::string::npos) head.replace(at, soil.size(), common::LangText("ISI  ", "THERM"));
        }
        // The ratio shown is that of the panel and column sums together, not the panel's own
        // factor: 80 reduced from 100 prints 0.800. Without live load it is 1.
        const double ratio = t.N[0] != 0 ? t.N[2] / t.N[0] : 1;
        const std::string mxLabel = PrintableText(common::LangText("¡    Alt Mx¡", "¡    Bot Mx¡"));
        const std::string myLabel = PrintableText(common::LangText("¡    Alt My¡", "¡    Bot My¡"));
        // The first N row prints slots 1, 2 and 8 only. The reduction note fills exactly the 50
        // characters of the five pattern columns 3 to 7, so a change in its text or field widths
        // shifts the soil column.
        const std::string lines[8] = {
            head,
            "¡      N   ¡" + f(t.N[1] * kf) + f(t.N[2] * km) + PrintableText(common::LangText(" (azaltma   Nq=", " (reduction Nq=")) +
                f(t.N[0] * km) + "×" + FieldNum(ratio, 5, 3) + " =" + FieldNum(t.N[2] * km, 8, 2) + ")        " + f(t.N[8] * km) + V,
            mxLabel + row(t.Mx, 1, km) + V,
            myLabel + row(t.My, 1, km) + V,
            PrintableText(common::LangText("¡          ¡  Deprem+X  Deprem-X  Deprem+Y  Deprem-Y  Rüzgar+X  Rüzgar-X  Rüzgar+Y  Rüzgar-Y¡",
                                           "¡          ¡ Seismic+X Seismic-X Seismic+Y Seismic-Y   Wind+X    Wind-X    Wind+Y    Wind-Y ¡")),
            "¡      N   ¡" + row(t.N, 9, km) + V,
            mxLabel + row(t.Mx, 9, km) + V,
            myLabel + row(t.My, 9, km) + V,
        };
        for (int j = 0; j < 8; ++j) {
            Engine.LineY += 3;
            Line(lines[j], j != 4);
        }
        // Near the bottom of a page the separator is left out, because the next panel can begin by
        // closing the table there.
        if (i < lastCounted && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 32)) {
            Engine.LineY += 3;
            Line(Frame("Ã", "Å", "´"), false);
        }
    }
    CloseTable();
}

}  // namespace dralip::combined
