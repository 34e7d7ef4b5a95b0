// The building concrete and formwork summary.

#include "common/helpers/lang_text.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/building_summaries.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/project/project_model.h"

namespace dralip::quantity {

namespace {

// Prints the building's concrete, formwork and slab-fill table from the shared Quantity totals and
// the foundation totals handed in. The box-drawing strings and row builders share fixed column
// widths of 22, 9, 9 and 10 characters, so a change to one needs the same change in the others.
// Rows run from the foundation through each storey's slabs, beams, columns and total to the
// building total and the excavation line. The head is kept in Quantity so that it can be repeated
// after a page break, and the collection passes must have filled Quantity beforehand.
constexpr const char* Top = "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿";
constexpr const char* Units = "¡                      ¡     m³  ¡    m²   ¡     m³   ¡";
constexpr const char* Separator = "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´";
constexpr const char* Closing = "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";
constexpr const char* EmptyFiller = "¡          ¡";

// The head with the filler column named by the dominant fill kind.
std::string Head() {
    std::string head = common::LangText("¡Kat > Kat ismi        ¡   Beton ¡  Kalıp  ¡  Asmolen ¡",
                                        "¡Sto. > Story name     ¡ Concrete¡R.C.Form ¡  Ribbed  ¡");
    std::string word;
    // A kind not listed leaves the word empty, and the replacement below then keeps the default
    // "Asmolen" or "Ribbed" heading.
    switch (Quantity.DominantSlabFillKind) {
        case 0:
        case 3: word = common::LangText("Plak Dolgu", "Slab Fill"); break;
        case 2: word = common::LangText("Gaz beton", "Gas conc."); break;
        case 4: word = "Void Slab"; break;
        default: break;
    }
    // Characters 45 on (the filler cell) take the word, at most 10 of them.
    if (word.size() > 10) word.resize(10);
    // Offset 44 is 1+22+1+9+1+9+1, counting one byte per printed character. Equal lengths are
    // swapped, so the closing border stays in place.
    if (head.size() >= 44 + word.size()) head.replace(44, word.size(), word);
    return head;
}

// The cell fills the 22-character first column: 2 for the number, 2 for "> ", 10 for the name and
// 8 for the label.
std::string NameCell(std::int32_t st, std::string_view label) {
    return "¡" + FieldNum(st, 2, 0) + "> " + PadNumber(StoreyNameOf(st), 10) + PadPrintText(label, 8) + "¡";
}

}  // namespace

void PrintConcreteSummary(FoundationTotals& foundation) {
    using common::LangText;
    const std::int32_t storeys = std::min<std::int32_t>(model::Model.StoreyCount, QuantityStoreyLimit);
    // The storey loops start at 1, so slab concrete held at index 0 reaches the table through the
    // foundation row. This changes the caller's total; a second call would add it again.
    foundation.Concrete += Quantity.StoreyConcreteVolume[KindSlab][0];
    Engine.LineY += 5;
    BreakPageBefore(100);
    QuantityLine(Engine.ProjectName + LangText(" YAPISI BETON/KALIP KEŞİF METRAJI", " BLDG. CONCR./FORM ESTIMATED QUANTITY"),
                 10, 1);
    const std::string head[4] = {Top, Head(), Units, Separator};
    for (int i = 0; i < 4; ++i) {
        // Slots 1 to 4 keep the head for the page break below; whatever they held before is
        // overwritten.
        Quantity.RebarCellList[i + 1] = head[i];
        QuantityLine(head[i]);
    }
    if (foundation.Concrete + foundation.Formwork > 0) {
        QuantityLine(LangText("¡      TEMEL           ¡", "¡    FOUNDATION        ¡") + FieldNum(foundation.Concrete, 9, 2) +
                     "¡" + FieldNum(foundation.Formwork, 9, 2) + EmptyFiller);
        QuantityLine(Separator);
    }
    const char* kindTr[4] = {"", " Döşeme", " Kiriş ", " Kolon "};
    const char* kindEn[4] = {"", " Slabs  ", " Beams  ", " Columns"};
    for (std::int32_t st = 1; st <= storeys; ++st) {
        double concrete = 0, formwork = 0;
        for (int k = 1; k <= 3; ++k) {
            const double c = Quantity.StoreyConcreteVolume[k][st], f = Quantity.StoreyFormworkArea[k][st];
            std::string line = NameCell(st, LangText(kindTr[k], kindEn[k])) + FieldNum(c, 9, 2) + "¡" + FieldNum(f, 9, 2);
            // Fill belongs to slabs, so beam and column rows print an empty cell.
            line += k == 1 ? "¡" + FieldNum(Quantity.StoreyRibbedFillVolume[st], 10, 2) + "¡" : EmptyFiller;
            QuantityLine(line);
            concrete += c;
            formwork += f;
        }
        QuantityLine(Separator);
        QuantityLine(NameCell(st, LangText(" Toplam", " Total")) + FieldNum(concrete, 9, 2) + "¡" +
                     FieldNum(formwork, 9, 2) + "¡" + FieldNum(Quantity.StoreyRibbedFillVolume[st], 10, 2) + "¡");
        // The box is closed before the page changes. After the last storey no new page is started,
        // since no storey rows follow.
        if (PastPageLimit(25)) {
            QuantityLine(Closing);
            if (st != storeys) {
                PrintPageHeader(1);
                for (int i = 1; i <= 4; ++i) QuantityLine(Quantity.RebarCellList[i]);
            }
        } else {
            QuantityLine(Separator);
        }
    }
    // The building total starts from the foundation, including the index 0 slab concrete added
    // above.
    double concrete = foundation.Concrete, formwork = foundation.Formwork, filler = 0;
    for (std::int32_t st = 1; st <= storeys; ++st) {
        for (int k = 1; k <= 3; ++k) {
            concrete += Quantity.StoreyConcreteVolume[k][st];
            formwork += Quantity.StoreyFormworkArea[k][st];
        }
        filler += Quantity.StoreyRibbedFillVolume[st];
    }
    QuantityLine("¡" + PadPrintText(LangText(" TOPLAM", " TOTAL "), 22) + "¡" + FieldNum(concrete, 9, 2) + "¡" +
                 FieldNum(formwork, 9, 2) + "¡" + FieldNum(filler, 10, 2) + "¡");
    QuantityLine(Closing);
    if (foundation.Excavation > 0)
        QuantityLine(LangText(" HAFRIYAT:", " EXCAVATION:") + FieldNum(foundation.Excavation, 9, 2) + "m³");
    Engine.LineY += 3;
}

}  // namespace dralip::quantity
