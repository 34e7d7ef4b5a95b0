/*
 * Writes the bar list, the concrete and formwork table and the wall table one below the other on a
 * single sheet, then saves and opens the workbook. FillRebarQuantitySheet walks down with one row
 * counter, so the sections have to be written in this order and the place of each depends on the
 * length of the one before. The figures come from the shared Quantity state and the names and
 * storey divisors from model::Model, so the quantity chapter must have filled its state first.
 * MemberOf serves both uses of a bar item: its number and divisor give the storey that sorts it
 * and the name printed beside it.
 */
#include "dralip/office_export/rebar_quantity_export.h"

#include <algorithm>
#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/office/open_document.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::office_export {

namespace {

using common::LangText;
using quantity::Quantity;
using quantity::RebarItem;

// One text in both languages, handed to LangText in this order. The column headings of the bar
// list use the same pair.
struct BarName {
    const char* Turkish;
    const char* English;
};

// Indexed directly by the item's BarType. Codes start at 1, so entry 0 is a blank that keeps code
// and index equal; inserting or reordering an entry changes the text of every code after it.
constexpr BarName SlabBars[17] = {{"", ""},
                                  {"X düz ", "X span"},
                                  {"X pilye", "X bentbar"},
                                  {"X montaj", "X montage"},
                                  {"Y düz", "Y span"},
                                  {"Y pilye", "Y bentbar"},
                                  {"Y montaj", "Y montage"},
                                  {"X sol ila", "X lft.add"},
                                  {"X sag ila", "X rgt.add"},
                                  {"Y sol ila", "Y lft.add"},
                                  {"Y sag ila", "Y rgt.add"},
                                  {"X dağ.", "X temp."},
                                  {"Y dağ.", "Y temp."},
                                  {"X etriye", "X stirrup"},
                                  {"Y etriye", "Y stirrup"},
                                  {"X gövde", "X web"},
                                  {"Y gövde", "Y web"}};
constexpr BarName BeamBars[11] = {{"", ""},
                                  {"Düz", "Span"},
                                  {"Pilye", "Bentbar"},
                                  {"Gövde", "Web bar"},
                                  {"Montaj", "Montage"},
                                  {"Sol Ust Ila", "Lft Top Add"},
                                  {"Sol Alt Ila", "Lft Bot Add"},
                                  {"Sag Ust Ila", "Rgt Top Add"},
                                  {"Sag Alt Ila", "Rgt Bot Add"},
                                  {"Etriye", "Stirrup"},
                                  {"Çiroz", "Tie bar"}};
constexpr BarName ColumnBars[5] = {
    {"", ""}, {"Kenar", "Edge"}, {"Gövde", "Web bar"}, {"Etriye", "Stirrup"}, {"Çiroz", "Tie bar"}};

// The bar's definition; empty for a code the kind does not list.
std::string Definition(const RebarItem& r) {
    // Each range check must follow the size of its table: 17 entries allow codes 1 to 16, 11 allow
    // 1 to 10, 5 allow 1 to 4. Kind 5 has one text whatever its code.
    const int c = r.BarType;
    switch (r.Kind) {
        case 1: return c >= 1 && c <= 16 ? LangText(SlabBars[c].Turkish, SlabBars[c].English) : std::string();
        case 2: return c >= 1 && c <= 10 ? LangText(BeamBars[c].Turkish, BeamBars[c].English) : std::string();
        case 3:
        case 4: return c >= 1 && c <= 4 ? LangText(ColumnBars[c].Turkish, ColumnBars[c].English) : std::string();
        case 5: return LangText("Düz", "Span");
        default: return {};
    }
}

// The member number and storey divisor of a recorded item.
bool MemberOf(const RebarItem& r, std::int32_t& number, std::int32_t& divisor) {
    // Kinds 2 and 4 both point into BeamTable and share its divisor. When the kind is unknown or
    // the index lies outside the table, the result is false and both outputs keep the values the
    // caller gave them.
    const auto& m = model::Model;
    const std::int32_t k = r.Member;
    switch (r.Kind) {
        case 1:
            if (!decltype(m.FloorTable)::InRange(k)) return false;
            number = m.FloorTable[k].Number;
            divisor = m.SlabDivisor;
            break;
        case 2:
        case 4:
            if (!decltype(m.BeamTable)::InRange(k)) return false;
            number = m.BeamTable[k].Number;
            divisor = m.BeamDivisor;
            break;
        case 3:
            if (!decltype(m.ColumnTable)::InRange(k)) return false;
            number = m.ColumnTable[k].Number;
            divisor = m.ColumnDivisor;
            break;
        default: return false;
    }
    // Callers divide by this value, so zero or less becomes 1.
    if (divisor <= 0) divisor = 1;
    return true;
}

// The result of MemberOf is not checked here: an unresolved member would print as its letter and
// 0. The sheet does not reach that case, because such an item has no storey and is skipped before
// its name is asked for.
std::string MemberName(const RebarItem& r) {
    if (r.Kind == 5) return LangText("MatTem", "MatFnd");
    std::int32_t number = 0, divisor = 1;
    MemberOf(r, number, divisor);
    const char* letter = r.Kind == 1 ? "D" : r.Kind == 2 ? "K" : r.Kind == 3 ? "S" : "P";
    return common::ElementLetter(letter) + std::to_string(number);
}

// The value is narrowed to float before formatting, so about seven significant digits survive even
// where the total was summed in double.
std::string Amount(double v, const char* pattern) { return common::FormatNum(static_cast<float>(v), pattern); }

std::string StoreyLabel(std::int32_t s, std::string_view name) { return FieldNum(s, 2, 0) + " > " + std::string(name); }

}  // namespace

void FillRebarQuantitySheet(office::Workbook& book) {
    // The cap bounds the storey index in the take-off's tables; the wall table goes one level
    // further, to storeys + 1.
    const std::int32_t storeys = std::min<std::int32_t>(model::Model.StoreyCount, quantity::QuantityStoreyLimit);
    book.SetFormula(1, 1, LangText("DONATI METRAJI", "REBAR BOQ"));
    const BarName heads[6] = {{"ELEMAN ISMI", "MEMBER NAME"}, {"ADET", "ITEM"},        {"CAP", "DIA"},
                              {"BOY", "LENGTH"},          {"TANIM", "DEFINITION"}, {"AGIRLIK", "WEIGHT"}};
    for (int c = 0; c < 6; ++c) book.SetFormula(2, c + 1, LangText(heads[c].Turkish, heads[c].English));
    // Holds the last row written, so each write is preceded by an increment; the first bar lands
    // in row 3.
    int row = 2;
    float group = 0, grand = 0;
    const std::int32_t n = Quantity.RebarItemCount;
    const auto& list = Quantity.RebarItemList;
    // Gives 0 past the end of the list, which differs from every printed kind, so the last item
    // also closes its group.
    const auto kindAt = [&](std::int32_t k) {
        return k >= 1 && static_cast<std::size_t>(k) < list.size() ? list[static_cast<std::size_t>(k)].Kind : 0;
    };
    // Each item's storey, worked out once.
    std::vector<std::int32_t> storeyOf(static_cast<std::size_t>(n) + 1, -1);
    // Items count from 1, so the list must hold RebarItemCount + 1 entries. The integer division
    // yields the storey: number 305 with divisor 100 is storey 3. Items that MemberOf cannot
    // resolve stay at -1 and match no pass below.
    for (std::int32_t k = 1; k <= n; ++k) {
        const RebarItem& r = list[static_cast<std::size_t>(k)];
        std::int32_t number = 0, divisor = 1;
        if (r.Kind >= 1 && r.Kind <= 4 && MemberOf(r, number, divisor))
            storeyOf[static_cast<std::size_t>(k)] = number / divisor;
    }
    // One pass over the whole list per storey, starting at 0 for members whose number is below
    // their divisor. Members above the last storey counted are neither listed nor added to the
    // totals.
    for (std::int32_t j = 0; j <= storeys; ++j) {
        for (std::int32_t k = 1; k <= n; ++k) {
            const RebarItem& r = list[static_cast<std::size_t>(k)];
            if (r.Kind >= 1 && r.Kind <= 4) {
                if (storeyOf[static_cast<std::size_t>(k)] != j) continue;
            } else if (r.Kind == 5) {
                // Kind 5 has no storey of its own and is listed once, in pass 0.
                if (j >= 1) continue;
            }
            if (r.Kind >= 1 && r.Kind <= 5) {
                ++row;
                // d²/162.2 is the usual weight in kg of one metre of steel bar of d mm, and the
                // length is divided by 100 to get metres. Ten bars of diameter 12 and length 350
                // give 144 / 162.2 * 3.5 * 10 = 31.07, printed as 31.1. The first cast keeps the
                // product in floating point.
                const auto w = static_cast<float>(static_cast<float>(r.Diameter) * r.Diameter / 162.2f *
                                                  (static_cast<float>(r.Length) / 100.0f) * r.Count);
                book.SetFormula(row, 1, MemberName(r));
                book.SetFormula(row, 2, std::to_string(r.Count));
                book.SetFormula(row, 3, std::to_string(r.Diameter));
                book.SetFormula(row, 4, std::to_string(r.Length));
                book.SetFormula(row, 5, Definition(r));
                book.SetFormula(row, 6, Amount(w, "######0.0"));
                group += w;
                grand += w;
            }
            // The comparison is with the next item in list order, not with the next one printed,
            // so the subtotals depend on how the list is ordered. Only the group sum restarts; the
            // grand total runs on.
            if (r.Kind != kindAt(k + 1)) {
                ++row;
                book.SetFormula(row, 1, "TOPLAM");
                book.SetFormula(row, 6, Amount(group, "######0.0"));
                group = 0;
            }
        }
    }
    ++row;
    book.SetFormula(row, 1, "GENEL TOPLAM");
    book.SetFormula(row, 6, Amount(grand, "######0.0"));

    row += 3;
    const std::string project = Engine.ProjectName;
    book.SetFormula(row, 1, project + LangText(" YAPISI BETON/KALIP METRAJI", " BLDG. CONCR./FORM QUANTITY"));
    ++row;
    book.SetFormula(row, 1, LangText("Kat", "Story"));
    book.SetFormula(row, 3, LangText("Beton", "Concrete") + " m³");
    book.SetFormula(row, 4, LangText("Kalıp", "R.C.Form") + " m²");
    double concreteTotal = 0, formworkTotal = 0;
    // Storey 0 has a pass in the bar list but no row here. The inner loop adds the three parts
    // kept separately for each storey.
    for (std::int32_t s = 1; s <= storeys; ++s) {
        ++row;
        double c = 0, f = 0;
        for (int k = 1; k <= 3; ++k) {
            c += Quantity.StoreyConcreteVolume[k][s];
            f += Quantity.StoreyFormworkArea[k][s];
        }
        book.SetFormula(row, 1, StoreyLabel(s, quantity::StoreyNameOf(s)));
        book.SetFormula(row, 3, Amount(c, "#######0.0"));
        book.SetFormula(row, 4, Amount(f, "#######0.0"));
        // The totals add the unrounded values, so they may differ from the sum of the printed
        // rows: two storeys of 10.04 print as 10.0 each, their total as 20.1.
        concreteTotal += c;
        formworkTotal += f;
    }
    ++row;
    book.SetFormula(row, 1, LangText(" TOPLAM", " TOTAL"));
    book.SetFormula(row, 3, Amount(concreteTotal, "#######0.0"));
    book.SetFormula(row, 4, Amount(formworkTotal, "#######0.0"));

    // The wall kinds in use, thinnest first; column 2 stays empty.
    const auto& walls = Quantity.StoreyWallQuantity;
    // Column 0 of a kind's row is its thickness and column s its area at level s. The scan stops
    // at the first zero thickness, so the kinds in use must be packed from 1 without gaps.
    std::vector<int> kinds;
    for (int k = 1; k <= 10 && walls[k][0] != 0; ++k) kinds.push_back(k);
    // Without any wall kind the sheet ends here, and the mortar areas are not written either.
    if (kinds.empty()) return;
    // Only the indices are exchanged; the shared table keeps its order. Thicknesses 20, 10 and 15
    // for kinds 1, 2 and 3 give the order 2, 3, 1.
    for (std::size_t a = 0; a < kinds.size(); ++a)
        for (std::size_t i = a + 1; i < kinds.size(); ++i)
            if (walls[kinds[a]][0] > walls[kinds[i]][0]) std::swap(kinds[a], kinds[i]);
    row += 3;
    book.SetFormula(row, 1, project + LangText(" YAPISI DUVAR METRAJI (m²)", " BUILDING WALL QUANTITY (m²)"));
    ++row;
    book.SetFormula(row, 1, LangText("Kat", "Story"));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Up to 3 is glass, from 6 on a wall headed with its thickness, and anything between a
        // light panel.
        const float t = walls[kinds[i]][0];
        std::string head;
        if (t <= 3) head = LangText("Cam bölme", "Plate glass");
        else if (t >= 6) head = rt::Trim(rt::Str(t)) + "cm " + LangText("duvar", "wall");
        else head = LangText("Hafif panel", "Light panel");
        book.SetFormula(row, static_cast<int>(i) + 3, head);
    }
    // The mortar column follows the last kind: three kinds fill columns 3 to 5 and mortar takes
    // column 6.
    book.SetFormula(row, static_cast<int>(kinds.size()) + 3, LangText("Sıva alanı", "Mortar Area"));
    // The levels of the printed wall table: storeys 1.. and the roof.
    for (std::int32_t s = 1; s <= storeys + 1; ++s) {
        ++row;
        const std::string name = s <= storeys ? quantity::StoreyNameOf(s) : LangText("ÇATI", "ROOF");
        book.SetFormula(row, 1, StoreyLabel(s, name));
        for (std::size_t i = 0; i < kinds.size(); ++i)
            book.SetFormula(row, static_cast<int>(i) + 3, Amount(walls[kinds[i]][s], "#######0.0"));
        // Row 11 lies beyond the ten kinds scanned above and holds the mortar area of each level.
        book.SetFormula(row, static_cast<int>(kinds.size()) + 3, Amount(walls[11][s], "#######0.0"));
    }
}

std::string RebarQuantityWorkbookPath() { return model::Paths.ProjectBasePath + "_METRAJ.xlsx"; }

void ExportRebarQuantitiesToSpreadsheet() {
    if (Choices.QuantityWorkbook == 0) return;
    office::Workbook book;
    FillRebarQuantitySheet(book);
    const std::string path = RebarQuantityWorkbookPath();
    std::string error;
    // No message of its own: the error goes to the dispatcher, which tells
    // the chapter that failed and ends the tab there.
    if (!book.Save(path, &error)) rt::Raise(rt::ErrPathFileAccess, error);
    // The mere presence of either variable, whatever its value, keeps the saved workbook from
    // being opened.
    if (!std::getenv("ZOV_TEST") && !std::getenv("ZOV_PRINT")) office::OpenDocument(path);
}

}  // namespace dralip::office_export
