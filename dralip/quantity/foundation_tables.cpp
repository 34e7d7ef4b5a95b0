// The two foundation tables of the quantity take-off: formwork and concrete
// (foundation beams, single footings, mat slabs), then the bar groups of
// every foundation member three to a line; between them the extra mat bars
// of ".MATBQF" are recorded.

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/mat_bar_record.h"
#include "model/results/records.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

namespace ff = model::foundationfields;
using common::LangText;
using model::Model;

namespace {

// Prints the collected foundation rows as boxed text tables and turns the bar records of a project
// file into rebar items. The parts meet in the shared Quantity state: each collected row carries a
// member code, which KindOf and IndexOf split to pick the sub-table or the printed label. The
// formwork table leaves its rows in place, while the rebar table clears both lists once it has
// printed, so the formwork table has to be printed before it.
constexpr const char* FormworkTop =
    "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ¿";
constexpr const char* FormworkSeparator =
    "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄ´";
constexpr const char* FormworkClosing =
    "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ";

constexpr const char* RebarTop =
    "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄ¿";
constexpr const char* RebarSeparator =
    "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
constexpr const char* RebarClosing =
    "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÙ";
// Same cell widths as one group in the rebar head (9, 4, 4 and 5 characters), so a line with fewer
// than three groups still reaches the right border.
constexpr const char* EmptyGroup = "         ¡    ¡    ¡     ¡";
// Stands in for the member's name from its second bar group on; six blanks, as wide as the name
// cell.
constexpr const char* ContinuationCell = "¡      ¡";

// The member kind of a row's code (kind × 1000 + index); the dowels of a
// column carry 5000 + the column index, which may pass 999.
std::int32_t KindOf(std::int32_t code) { return code >= 5000 ? 5 : code / 1000; }
// Goes through KindOf, so a dowel code past 5999 keeps its full column index: 6234 is kind 5 and
// gives 1234. A code of 4001 gives 1.
std::int32_t IndexOf(std::int32_t code) { return code - KindOf(code) * 1000; }

// The two head lines of a sub-table, kept together so that a page break can print them again.
struct SubTable {
    std::string Head, Units;
};

void OpenFormworkTable(const SubTable& t) {
    QuantityConvertedLine(FormworkTop);
    QuantityLine(PrintableText(t.Head));
    QuantityLine(PrintableText(t.Units));
    QuantityLine(FormworkSeparator);
}

// One sub-table: its rows in collection order, a page break inside closing
// and opening it again with the same head.
void PrintSubTable(const SubTable& t, bool (*member)(std::int32_t kind)) {
    OpenFormworkTable(t);
    for (const FoundationRow& row : Quantity.FoundationFormworkRows) {
        // Each sub-table walks the whole shared list and skips the kinds that belong to the
        // others.
        if (!member(KindOf(row.Member))) continue;
        // Asked before the row is written, so the row that no longer fits goes under the new head.
        if (PastPageLimit(13)) {
            CloseTable(FormworkClosing);
            PrintPageHeader(1);
            OpenFormworkTable(t);
        }
        QuantityLine(row.Text);
    }
    CloseTable(FormworkClosing);
}

// Continuous footings (1) and tie beams (3) share one sub-table; MemberCell shows which table each
// kind is read from.
bool BeamKind(std::int32_t kind) { return kind == 1 || kind == 3; }
bool FootingKind(std::int32_t kind) { return kind == 2; }
bool MatKind(std::int32_t kind) { return kind == 4; }

// Ends without a separator: the first row of a member prints one itself, and the page break in the
// middle of the table adds its own.
void PrintRebarBlock() {
    QuantityConvertedLine(PrintableText(LangText("TEMEL DONATI KEŞİF METRAJI", "FOUNDATION REBAR ESTIMATED QUANTITY")),
                          10, 1);
    QuantityConvertedLine(RebarTop);
    QuantityLine(PrintableText(
        LangText("¡Temel ¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡",
                 "¡ Fnd. ¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡")));
}

// The member cell of a row's member; an unknown kind keeps `previous`.
std::string MemberCell(std::int32_t code, const std::string& previous) {
    const std::int32_t kind = KindOf(code), index = IndexOf(code);
    const auto name = [&](const std::string& label) { return "¡" + PadCut(label, 5) + " ¡"; };
    // Checked before the label is read, since an index outside 1 to 1001 has no entry to take a
    // name from; such a row keeps the previous cell.
    const bool inTable = index >= 1 && index <= 1001;
    switch (kind) {
        case 1: return inTable ? name(ff::Strip(index).Label) : previous;
        case 2: return inTable ? name(ff::Footing(index).Label) : previous;
        case 3: return inTable ? name(ff::Tie(index).Label) : previous;
        case 4: return inTable ? name(ff::Mat(index).Label) : previous;
        case 5: {
            // A column index outside the table is labelled as number 0 instead of being read.
            const std::int32_t number = Model.ColumnTable.InRange(index) ? Model.ColumnTable[index].Number : 0;
            return "¡" + common::ElementLetter("S") +
                   PadCut(column_wall::MemberLabel(number, Model.ColumnDivisor) + "     ", 5) + "¡";
        }
        default: return previous;
    }
}

}  // namespace

void PrintFoundationFormworkTable() {
    std::int32_t footings = 0, mats = 0, rest = 0;
    for (const FoundationRow& row : Quantity.FoundationFormworkRows) {
        const std::int32_t kind = KindOf(row.Member);
        if (kind == 2) ++footings;
        else if (kind == 4) ++mats;
        else ++rest;
    }
    // With no rows at all, neither the title nor a page break is printed.
    if (footings == 0 && mats == 0 && rest == 0) return;
    BreakPageBefore(50);
    QuantityConvertedLine(
        LangText("TEMEL KALIP VE BETON KEŞİF METRAJI", "FOUNDATION FORMWORK AND CONCRETE ESTIMATED QUANTITY"), 10, 1);
    if (rest > 0)
        PrintSubTable({LangText("¡Temel kiris       ¡   L  ¡   H  ¡   Bo ¡D amp.¡B amp.¡ Kalıp ¡ Beton ¡",
                                "¡Foundation Beam   ¡   L  ¡   H  ¡   Bo ¡D slab¡B slab¡Form W.¡ Concr.¡"),
                       "¡  no              ¡   m  ¡   cm ¡   cm ¡   cm ¡   cm ¡   m²  ¡   m³  ¡"},
                      BeamKind);
    if (footings > 0) {
        BreakPageBefore(50);
        PrintSubTable({LangText("¡Tekil Temel       ¡   Bx ¡   By ¡   D  ¡  Dk  ¡   H  ¡ Kalıp ¡ Beton ¡",
                                "¡Single footing    ¡   Bx ¡   By ¡   D  ¡  Dk  ¡   H  ¡Form W.¡ Concr.¡"),
                       "¡  no              ¡   m  ¡   m  ¡  cm  ¡  cm  ¡  cm  ¡   m²  ¡   m³  ¡"},
                      FootingKind);
    }
    if (mats > 0) {
        BreakPageBefore(50);
        PrintSubTable({LangText("¡Radye plak        ¡   Lx ¡   Ly ¡   D  ¡      ¡      ¡ Kalıp ¡ Beton ¡",
                                "¡Mat slab          ¡   Lx ¡   Ly ¡   D  ¡      ¡      ¡Form W.¡ Concr.¡"),
                       "¡  no              ¡   m  ¡   m  ¡   cm ¡      ¡      ¡   m²  ¡   m³  ¡"},
                      MatKind);
    }
}

void RecordExtraMatBars() {
    const std::string path = ProjectBasePath() + ".MATBQF";
    if (!rt::FileExists(path)) return;
    constexpr int FileNo = 55;
    rt::Open(FileNo, path, rt::OpenMode::Random, 8);
    // The file has no header or record count, so the number of 8-byte records comes from its
    // length: 240 bytes are 30 records.
    const auto count = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(rt::LOF(FileNo)) / 8));
    model::MatBarRecord r;
    const std::string label = LangText("Mat Duz  ¡", "Mat Str.  ¡");
    for (std::int32_t k = 1; k <= count; ++k) {
        rt::Get(FileNo, k, r);
        const double bars = r.Get(model::MatBarRecord::BarCount), d = r.Get(model::MatBarRecord::Diameter);
        // The record's length is divided by 100 before it is passed on: 650 becomes 6.50.
        const double length = r.Get(model::MatBarRecord::Length) / 100.0;
        // Remembered to tell whether AddRebarItem really added an item; without a new one, the
        // line below would overwrite the kind of an older item.
        const std::int32_t before = Quantity.RebarItemCount;
        // The mat bars' text cells are never printed: each starts the cell
        // list again, so that a file of any length stays within it.
        Quantity.RebarCellCount = 0;
        AddRebarItem(0, bars, d, length, KindMatBar, 0, label, 0);
        if (Quantity.RebarItemCount > before)
            Quantity.RebarItemList[static_cast<std::size_t>(Quantity.RebarItemCount)].Kind = KindMatBar;
        // The file's bars are all put under the first mat (kind 4, index 1). This has to be set
        // before the line is added, because the member is not among the arguments.
        Quantity.CurrentFoundationMember = 4001;
        AddMatBarLine(bars, d, length, label);
    }
    rt::Close(FileNo);
}

void PrintFoundationRebarTable() {
    std::vector<FoundationRow>& rows = Quantity.FoundationRebarRows;
    if (rows.empty()) return;
    BreakPageBefore(50);
    PrintRebarBlock();
    // No member has code 0, so the first row always counts as a new member and opens with a
    // separator and a name.
    std::int32_t previous = 0;
    int groups = 0;
    std::string line, cell;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int32_t c = rows[i].Member;
        cell = MemberCell(c, cell);
        // Only neighbouring rows are compared: the groups of a member must follow each other in
        // the list, or its name is printed again under a new separator.
        if (c == previous) {
            cell = ContinuationCell;
            ++groups;
        } else {
            QuantityLine(RebarSeparator);
            groups = 1;
            line = cell;
        }
        line += rows[i].Text;
        // Looks one row ahead; 0 after the last row differs from its code and so forces the last
        // line out.
        const std::int32_t next = i + 1 < rows.size() ? rows[i + 1].Member : 0;
        if (groups == 3 || next != c) {
            // Fills a short line up to three groups. A member with five groups gets one full line
            // and a second one with a single empty group.
            for (int g = groups; g < 3; ++g) line += EmptyGroup;
            QuantityLine(line);
            groups = 0;
            // After a full line the cell is already the blank one, as the third group cannot be a
            // member's first. After a member's last line this text is replaced by the next name.
            line = cell;
        }
        // Asked after every group, also while a line is half built; that line stays in the buffer
        // and is printed on the new page.
        if (PastPageLimit(13)) {
            CloseTable(RebarClosing);
            PrintPageHeader(1);
            PrintRebarBlock();
            QuantityLine(RebarSeparator);
        }
        previous = c;
    }
    CloseTable(RebarClosing);
    Engine.LineY += 5;
    // Emptied so that a later collection does not print these rows a second time.
    rows.clear();
    Quantity.FoundationFormworkRows.clear();
}

}  // namespace dralip::quantity
