/*
 * Prints eight fixed tables of limit values as text boxes in the report. Tables describes each one
 * by titles, column widths, heading and body lines; TableText turns a description into lines of
 * equal length, with Rule drawing the borders and Cell fitting the texts. PrintRiskReferenceTables
 * then sends titles and lines to the line writer, moving the shared Engine.LineY down before each
 * one. The lines pass through Engine.ReportTextLines, whose first entries are overwritten by each
 * table.
 */
#include "dralip/office_export/risk_reference_tables.h"

#include <string>
#include <vector>

#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/strings.h"

namespace office_export {

namespace {

using dralip::Engine;

// A line of a boxed table: cells, a full separator, or a separator of every
// column but the first, which keeps its text (a cell spanning two rows).
struct TableLine {
    // Cells holds one text a column, Separator none, and InnerSeparator just the text of the first
    // column.
    enum Kind { Cells, Separator, InnerSeparator } kind = Cells;
    std::vector<std::string> cells;
};

TableLine Row(std::vector<std::string> cells) { return {TableLine::Cells, std::move(cells)}; }
TableLine Sep() { return {TableLine::Separator, {}}; }
TableLine Inner(std::string first) { return {TableLine::InnerSeparator, {std::move(first)}}; }

// Draws the border from column `from` to the last. Widths 16, 13 and 13 give 42 dashes and 4
// border characters, 46 in all; from column 1 it is 29, which the 17 characters of a border and
// the first cell bring back to 46.
std::string Rule(const std::vector<int>& widths, const char* left, const char* join, const char* right,
                 size_t from = 0) {
    std::string s = left;
    for (size_t i = from; i < widths.size(); ++i) {
        if (i > from) s += join;
        s += std::string(static_cast<size_t>(widths[i]), '\xC4');
    }
    return s + right;
}

// Padding by the full width before cutting gives exactly `width` characters for any text: a short
// one is filled up, a long one loses its end. The borders line up only because of this.
std::string Cell(const std::string& text, int width) { return rt::Left(text + std::string(width, ' '), width); }

struct ReferenceTable {
    // Room the table needs on the page, in the units of LineY: 6 for the first title, 3 for each
    // further title and 3 for each line. The last table uses its 30 in full, with 6 + 3 for two
    // titles and 7 lines of 3, so adding a row there means raising this number.
    double reserve;
    std::vector<std::string> titles;
    std::vector<int> widths;
    std::vector<TableLine> head;
    std::vector<TableLine> body;
};

std::vector<std::string> TableText(const ReferenceTable& t) {
    std::vector<std::string> lines;
    auto add = [&](const TableLine& l) {
        if (l.kind == TableLine::Separator) {
            lines.push_back(Rule(t.widths, "\xC3", "\xC5", "\xB4"));
            return;
        }
        if (l.kind == TableLine::InnerSeparator) {
            // The first cell keeps its text while the rule starts at the second column, so the
            // cell looks as if it spanned the rows above and below.
            lines.push_back("\xA1" + Cell(l.cells[0], t.widths[0]) + Rule(t.widths, "\xC3", "\xC5", "\xB4", 1));
            return;
        }
        std::string s = "\xA1";
        // A row may name fewer cells than there are columns; the missing ones print blank. Cells
        // beyond the last column are dropped.
        for (size_t i = 0; i < t.widths.size(); ++i)
            s += Cell(i < l.cells.size() ? l.cells[i] : std::string(), t.widths[i]) + "\xA1";
        lines.push_back(s);
    };
    lines.push_back(Rule(t.widths, "\xDA", "\xC2", "\xBF"));
    for (const TableLine& l : t.head) add(l);
    // The rule below the heading is added here, so a body lists only the separators between its
    // own groups.
    add(Sep());
    for (const TableLine& l : t.body) add(l);
    lines.push_back(Rule(t.widths, "\xC0", "\xC1", "\xD9"));
    return lines;
}

std::vector<ReferenceTable> Tables() {
    std::vector<ReferenceTable> t;
    // The four heading rows form one heading; blank cells place the short column titles on the
    // third line beside the long text.
    t.push_back({50,
                 {"KOLON SINIFLANDIRMA TABLOSU"},
                 {16, 44, 20},
                 {Row({"", "Aralığı s<100mm olan, her iki ucunda 135°", ""}),
                  Row({"", "kancalı etriyesi bulunan ve toplam enine", ""}),
                  Row({"Ve/Vr", "donatı alanı Ash >0.06•s•bk•(fcm/fywm)", "Diğer durumlarda"}),
                  Row({"", "denklemini sağlayan kolonlar", ""})},
                 {Row({"Ve/Vr Ë0.7", "A", "B"}), Row({"0.7< Ve/Vr Ë1.1", "B", "B"}), Row({"1.1< Ve/Vr", "B", "C"})}});
    t.push_back({30,
                 {"PERDE SINIFLANDIRMA TABLOSU"},
                 {16, 13, 13},
                 {Row({"Hw/lw", "Ve/Vr < 1.0", "1.0 Ë Ve/Vr"})},
                 {Row({"2.0 Ë Hw/lw", "A", "B"}), Row({"Hw/lw < 2.0", "B", "B"})}});
    t.push_back({30,
                 {"A grubu kolonlar için m sınır ve (ë/h) sınır değerleri"},
                 {16, 13, 13},
                 {Row({"Nk/(fcm•Ac)", "m sınır", "(ë/h) sınır"})},
                 {Row({"Ë 0.1", "5.0", "0.035"}), Row({"È 0.6", "2.5", "0.0125"})}});
    t.push_back({40,
                 {"B grubu kolonlar için m sınır ve (ë/h) sınır değerleri"},
                 {16, 13, 13, 13},
                 {Row({"Nk/(fcm•Ac)", "Ash/(sbk)", "m sınır", "(ë/h) sınır"})},
                 {Row({"Ë 0.1", "Ë 0.0005", "2.0", "0.01"}), Row({"", "È 0.0060", "5.0", "0.03"}), Sep(),
                  Row({"È 0.6", "Ë 0.0005", "1.0", "0.005"}), Row({"", "È 0.0060", "2.5", "0.0075"})}});
    t.push_back({30,
                 {"C grubu kolonlar için m sınır ve (ë/h) sınır değerleri"},
                 {13, 13},
                 {Row({"m sınır", "(ë/h) sınır"})},
                 {Row({"1.0", "0.005"})}});
    // Inner stands in the middle of each group of four rows, so the group's value in the first
    // column appears at half height, while Sep divides the two groups across all columns.
    t.push_back({80,
                 {"A grubu perdeler için m sınır ve (ë/h) sınır değerleri"},
                 {16, 15, 16, 13, 13},
                 {Row({"Nk/(fcm•Ac)", "Vc/(bw•d•fcm)", "Başlık bölgesi", "m sınır", "(ë/h) sınır"})},
                 {Row({"", "Ë 0.9", "Var", "6.0", "0.030"}), Row({"", "", "Yok", "4.0", "0.015"}), Inner("Ë 0.1"),
                  Row({"", "È 1.3", "Var", "3.5", "0.015"}), Row({"", "", "Yok", "2.0", "0.0075"}), Sep(),
                  Row({"", "Ë 0.9", "Var", "3.5", "0.020"}), Row({"", "", "Yok", "2.0", "0.010"}), Inner("È 0.25"),
                  Row({"", "È 1.3", "Var", "2.0", "0.010"}), Row({"", "", "Yok", "1.5", "0.005"})}});
    t.push_back({30,
                 {"B grubu perdeler için m sınır ve (ë/h) sınır değerleri"},
                 {16, 13, 13},
                 {Row({"Vc/(bw•d•fcm)", "m sınır", "(ë/h) sınır"})},
                 {Row({"Ë 0.9", "4.0", "0.020"}), Row({"È 1.3", "2.0", "0.010"})}});
    t.push_back({30,
                 {"Perde ve kolon eksenel gerilme ortalamasınıa bağlı", "kat kesme kuvveti orsnı sınır değerleri"},
                 {37, 25},
                 {Row({"Perde ve kolon eksenel gerilme", "Kat kesme kuvveti oranı"}),
                  Row({"ortalaması", "sınır değerleri"})},
                 {Row({"È 0.65 fcm", "0"}), Row({"0.1 fcm È", "0.35"})}});
    return t;
}

}  // namespace

void PrintRiskReferenceTables() {
    for (const ReferenceTable& t : Tables()) {
        // Checked once a table, before its title, so that a table is not split between pages. With
        // a usable height of 270 and a reserve of 80, a new page starts once LineY is beyond 190.
        // Text file output skips the check.
        if (Engine.OutputMode != dralip::OutputTextFile && Engine.LineY > Engine.UsablePageHeight - t.reserve)
            dralip::PrintPageHeader(1);
        for (size_t i = 0; i < t.titles.size(); ++i) {
            Engine.LineY += i == 0 ? 6 : 3;
            // A fresh copy for each line, so nothing the call does to x can shift Engine.LineX for
            // the following lines.
            double x = Engine.LineX;
            dralip::PrintLine(t.titles[i], x, Engine.LineY, 8, 1);
        }
        const std::vector<std::string> lines = TableText(t);
        // Written from entry 0 for every table. The first table fills entries 0 to 9, the second
        // only 0 to 5, so older lines can remain behind; the print loop must stop at this table's
        // own line count.
        for (size_t i = 0; i < lines.size(); ++i) Engine.ReportTextLines[static_cast<long>(i)] = lines[i];
        for (size_t i = 0; i < lines.size(); ++i) {
            Engine.LineY += 3;
            double x = Engine.LineX;
            dralip::PrintLine(Engine.ReportTextLines[static_cast<long>(i)], x, Engine.LineY, 8, 0);
        }
    }
}

}  // namespace office_export
