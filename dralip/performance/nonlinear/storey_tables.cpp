/*
 * Turns the storey results held in NonlinearReport into framed text tables, with one line per
 * storey row from the highest row index down to 1 and one column group per push 1 to 4. A head
 * function prints the table head and stores the matching rules in TableFrame, so it must run
 * before rows or closing rules are printed. While the rows are built, the largest share of a zone
 * and its push go back into NonlinearReport, and the Max. row is printed from there. MaxSharePush
 * is used by the three tables in turn, so a later table overwrites the pushes of the one before.
 */
#include "dralip/performance/nonlinear/storey_tables.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::nonlinear {

NonlinearReportState NonlinearReport;

namespace {

using common::FieldNum;
using common::LangText;

// The rules of the table being printed. They live outside the head functions because a page break
// in a row loop needs Bottom, and the end of a table needs both, long after the head has returned.
struct Frame {
    std::string Separator, Bottom;
};
Frame TableFrame;

// The step is added before printing, so it is the gap above the text. The default of 3 is the same
// 3 per row that the room tests count with.
void Line(const std::string& text, double step = 3, double size = 8, int bold = 0) {
    PrintEngineState& e = Engine;
    e.LineY += step;
    PrintLine(text, e.LineX, e.LineY, size, bold);
}

// Less than `mm` left on a printed or graphic page.
bool LittleRoom(double mm) {
    // Text file output gives false at any LineY, so the room tests never break a table there.
    const PrintEngineState& e = Engine;
    return e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - mm;
}

// The analysis storey rows, at most the table's rows.
long StoreyRows() { return std::min<long>(common::NumberText.SeismicStoreyCount, MaxStoreyRows); }

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty text is found at every position and the
// loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size())) text.replace(p, from.size(), to);
    return text;
}

// A percentage in 4 characters with one decimal; a text that does not fit
// is cut to its first 4 characters (100.0 prints as "100."), where the
// shared field gives its over-limit mark.
std::string Cell(double percent) {
    const std::string field = FieldNum(percent, 4, 1);
    if (field.find('\xCA') == std::string::npos) return field;
    return common::FormatNum(percent, "#0.0").substr(0, 4);
}

// The "Max." row of a four-zone table.
template <class Shares>
std::string MaxRow(const Shares& share) {
    const NonlinearReportState& r = NonlinearReport;
    std::string row = "¡ Max. ¡ ";
    // A zone's maximum stands under the push that gave it and the other three pushes get blanks.
    // With MaxSharePush[2] = 3 and a share of 0.25, "25.0" appears in the second column of the
    // third group. A push of 0 matches no group and leaves the zone blank.
    for (int k = 1; k <= 4; ++k)
        for (int z = 1; z <= 4; ++z) row += (r.MaxSharePush[z] == k ? Cell(100.0 * share[z]) : std::string(4, ' ')) + "¡ ";
    return row;
}

}  // namespace

void CloseTableLine(const std::string& text) { Line(text); }

// Three head lines and the separator take 12 of LineY. The frame is set before the separator is
// printed from it.
void FourZoneHead() {
    std::string zones = LangText("¡   NO ¡  MH ¡  BH ¡  IH ¡  GB ¡  MH ¡  BH ¡  IH ¡  GB ¡  MH ¡  BH ¡  IH ¡  GB ¡  MH ¡  BH ¡  IH ¡  GB ¡",
                                 "¡   NO ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡");
    // Both texts have two characters, so the bars stay aligned. The English zone names do not
    // contain MH and stay as they are.
    if (engineering::HingeSectionInputs.NewCodeFlag == 1) zones = Replaced(zones, "MH", "SH");
    TableFrame = {"ÃÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄ´",
                  "ÀÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÙ"};
    Line("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    Line(LangText("¡  KAT ¡         (-X)          ¡         (+X)          ¡         (-Y)          ¡         (+Y)          ¡",
                  "¡Story ¡         (-X)          ¡         (+X)          ¡         (-Y)          ¡         (+Y)          ¡"));
    Line(zones);
    CloseTableLine(TableFrame.Separator);
}

void JointColumnHead() {
    // The two slots split the four zones after the first zone for indexes below 6 and after the
    // second from 6 on. PrintColumnShearDistribution picks its title with the same test, so the
    // two must be changed together.
    const bool older = model::Options.SeismicCodeIndex() < 6;
    std::string zones =
        older ? LangText("¡   NO ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡",
                         "¡   NO ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡")
              : LangText("¡   NO ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡",
                         "¡   NO ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡");
    if (engineering::HingeSectionInputs.NewCodeFlag == 1) zones = Replaced(zones, "MH", "SH");
    TableFrame = {"ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´",
                  "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ"};
    Line("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    Line(LangText("¡  KAT ¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡",
                  "¡ STORY¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡"));
    Line(zones);
    CloseTableLine(TableFrame.Separator);
}

// A cell is the zone's beam count over the sum of the four zones for that row and push. Counts of
// 6, 3, 1 and 0 print as 60.0, 30.0, 10.0 and 0.0.
void PrintBeamDamagePercentages() {
    NonlinearReportState& r = NonlinearReport;
    PrintEngineState& e = Engine;
    const long n = StoreyRows();
    // Asks for room for the table as a whole: with 10 rows, a new page starts when less than 60 is
    // left. A table that is still too long is broken inside the row loop.
    if (LittleRoom(30 + 3.0 * n)) PrintPageHeader(0);
    // The page number is held at 32767 because a larger one does not fit the 16-bit field and the
    // cast would change its value.
    if (e.OutputMode != OutputTextFile) ChapterIndexList[53].StartPage = static_cast<std::int16_t>(std::min<std::int32_t>(e.PageCounter, 32767));
    Line(LangText("BINA PERFORMANSI", "BUILDING PERFORMANCE"), 3, 12, 1);
    Line(LangText("KİRİŞ HASAR YÜZDELERİ", "BEAMS DAMAGE PERCANTAGE"), 6, 8, 10);
    FourZoneHead();
    for (int z = 0; z <= 4; ++z) {
        r.BeamZoneMaxShare[z] = 0;
        r.MaxSharePush[z] = 0;
    }
    for (long s = n; s >= 1; --s) {
        std::string row = "¡" + common::StoreyRowLabel(s, 6) + "¡ ";
        for (int k = 1; k <= 4; ++k) {
            int total = 0;
            for (int z = 1; z <= 4; ++z) total += r.StoreyBeamZoneCount[z][s][k];
            // With no beam counted in the four zones, a divisor of 1 gives four cells of 0.0
            // instead of a division by zero.
            if (total == 0) total = 1;
            for (int z = 1; z <= 4; ++z) {
                const int count = r.StoreyBeamZoneCount[z][s][k];
                row += Cell(count * 100.0 / total) + "¡ ";
                // Both operands are int, so without the cast any share below 1 would become 0.
                const double share = static_cast<double>(count) / total;
                // A share must be above 0 to set the push, so a zone without beams keeps push 0
                // and blank Max. cells.
                if (share > r.BeamZoneMaxShare[z]) {
                    r.BeamZoneMaxShare[z] = share;
                    r.MaxSharePush[z] = k;
                }
            }
        }
        // The row is built but not yet printed, so after a break it falls under the repeated head.
        // The 25 also covers what follows the last row: the row, two rules and the Max. row take
        // 12 and have no room test of their own.
        if (LittleRoom(25)) {
            CloseTableLine(TableFrame.Bottom);
            PrintPageHeader(0);
            FourZoneHead();
        }
        Line(row);
    }
    Line(TableFrame.Separator);
    Line(MaxRow(r.BeamZoneMaxShare));
    Line(TableFrame.Bottom);
    // These lists run from row 1 up, the reverse of the table's order, for example "12,12,8" for
    // three rows.
    std::string xs, ys;
    for (long s = 1; s <= n; ++s) {
        xs += (s > 1 ? "," : "") + std::to_string(r.StoreyBeamCount[s][1]);
        ys += (s > 1 ? "," : "") + std::to_string(r.StoreyBeamCount[s][2]);
    }
    Line(LangText("X yönü kiriş sayısı=", "X dir. beams number=") + xs);
    Line(LangText("Y yönü kiriş sayısı=", "Y dir. beams number=") + ys);
    WriteTextLine("");
    e.LineY += 5;
}

// In StoreyColumnShear[row][push][slot], slot 0 is the divisor, slots 1 to 4 fill the first table
// and slots 5 and 6 the second. The slots hold forces, not shares: 50 in a slot with 200 in slot 0
// prints as 25.0.
void PrintColumnShearDistribution() {
    NonlinearReportState& r = NonlinearReport;
    PrintEngineState& e = Engine;
    const long n = StoreyRows();
    const std::int32_t topStorey = model::Model.StoreyCount;
    if (LittleRoom(30 + 3.0 * n)) PrintPageHeader(0);
    Line(LangText("KOLON KESME KUVVETİ DAĞILIMI", "COLUMN SHEAR FORCE DISTRIBUTION"), 3, 8, 1);
    FourZoneHead();
    for (int z = 0; z <= 4; ++z) {
        r.ColumnZoneMaxShare[z] = r.TopStoreyColumnZoneMaxShare[z] = 0;
        r.MaxSharePush[z] = 0;
    }
    for (long s = n; s >= 1; --s) {
        std::string row = "¡" + common::StoreyRowLabel(s, 6) + "¡ ";
        // A row index is not a storey number, so the row is mapped through SeismicRowStorey first.
        // If no row maps to the model's last storey, the top storey maxima stay 0.
        const bool top = common::NumberText.SeismicRowStorey[s] == topStorey;
        for (int k = 1; k <= 4; ++k) {
            float total = r.StoreyColumnShear[s][k][0];
            if (total == 0) total = 1;
            for (int z = 1; z <= 4; ++z) {
                const float slot = r.StoreyColumnShear[s][k][z];
                row += Cell(100.0 * slot / total) + "¡ ";
                const float share = slot / total;
                // On equal shares the first one found stays, which is the one with the higher row
                // index and, within a row, the lower push.
                if (share > r.ColumnZoneMaxShare[z]) {
                    r.ColumnZoneMaxShare[z] = share;
                    r.MaxSharePush[z] = k;
                }
                // The top storey's shares count in both sets of maxima, but its push is not kept
                // separately.
                if (top && share > r.TopStoreyColumnZoneMaxShare[z]) r.TopStoreyColumnZoneMaxShare[z] = share;
            }
        }
        if (LittleRoom(25)) {
            CloseTableLine(TableFrame.Bottom);
            PrintPageHeader(0);
            FourZoneHead();
        }
        Line(row);
    }
    Line(TableFrame.Separator);
    Line(MaxRow(r.ColumnZoneMaxShare));
    Line(TableFrame.Bottom);
    WriteTextLine("");
    e.LineY += 5;
    if (LittleRoom(25 + 3.0 * n)) PrintPageHeader(0);

    const bool older = model::Options.SeismicCodeIndex() < 6;
    Line(older ? LangText("ALT VE ÜST KESİTLERİNDE MİNİMUM HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                          "JOINTS COLUMN OVER MINIMUM DAMAGE SHEAR FORCE DISTRIBUTION")
               : LangText("ALT VE ÜST KESİTLERİNDE BELİRGİN HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                          "JOINTS COLUMN OVER SIGNIFICANT DAMAGE SHEAR FORCE DISTRIBUTION"),
         5, 8, 1);
    JointColumnHead();
    // Entries 3 and 4 of MaxSharePush still hold the first table's pushes. The Max. row below is
    // therefore built from entries 1 and 2 alone and not by MaxRow.
    r.JointColumnMaxShare[1] = r.JointColumnMaxShare[2] = 0;
    r.MaxSharePush[1] = r.MaxSharePush[2] = 0;
    for (long s = n; s >= 1; --s) {
        std::string row = "¡" + common::StoreyRowLabel(s, 6) + "¡";
        for (int k = 1; k <= 4; ++k) {
            float total = r.StoreyColumnShear[s][k][0];
            if (total == 0) total = 1;
            const float below = r.StoreyColumnShear[s][k][5], beyond = r.StoreyColumnShear[s][k][6];
            row += "  " + Cell(100.0 * below / total) + "  ¡   " + Cell(100.0 * beyond / total) + "   ¡";
            // The two slots are compared separately, so their maxima can come from different rows
            // and pushes and need not add up to 100.
            if (below / total > r.JointColumnMaxShare[1]) {
                r.JointColumnMaxShare[1] = below / total;
                r.MaxSharePush[1] = k;
            }
            if (beyond / total > r.JointColumnMaxShare[2]) {
                r.JointColumnMaxShare[2] = beyond / total;
                r.MaxSharePush[2] = k;
            }
        }
        // The repeated head must be this table's own, because it also sets the frame that the
        // closing rules are taken from.
        if (LittleRoom(25)) {
            CloseTableLine(TableFrame.Bottom);
            PrintPageHeader(0);
            JointColumnHead();
        }
        Line(row);
    }
    Line(TableFrame.Separator);
    std::string max = "¡ Max. ¡";
    for (int k = 1; k <= 4; ++k) {
        max += "  " + (r.MaxSharePush[1] == k ? Cell(100.0 * r.JointColumnMaxShare[1]) : std::string(4, ' ')) + "  ¡   ";
        max += (r.MaxSharePush[2] == k ? Cell(100.0 * r.JointColumnMaxShare[2]) : std::string(4, ' ')) + "   ¡";
    }
    Line(max);
    Line(TableFrame.Bottom);
    WriteTextLine("");
    e.LineY += 5;
    if (LittleRoom(40)) PrintPageHeader(0);
}

}  // namespace dralip::nonlinear
