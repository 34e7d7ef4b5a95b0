// The building rebar summary: weights by storey, member kind and bar
// diameter, over one table or two when the diameters do not fit one.

#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/building_summaries.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"

namespace dralip::quantity {

namespace {

// Nine characters of number and the border make 10, the width of one column in the frame strings
// and in the column count.
std::string Weight(double w) { return FieldNum(w, 9, 1) + "¡"; }

std::int32_t SummaryStoreys() { return std::min<std::int32_t>(model::Model.StoreyCount, QuantityStoreyLimit); }

// The first continuous footing or single footing is in use.
bool FootingsInUse() {
    return model::Model.ContinuousFootingTable[1].V5 != 0 || model::Model.SingleFootingTable[1].V1 != 0;
}

}  // namespace

// Gives each diameter slot the number of the table that shows it, or 0 when it has no column. The
// width starts at 15 and grows by 10 per used slot, so eight columns reach 95 and stay in table 1,
// and the ninth used slot opens table 2.
void RebarSummaryColumns(int (&table)[16]) {
    const std::int32_t storeys = SummaryStoreys();
    int width = 15;
    for (int s = 0; s <= 15; ++s) {
        table[s] = 0;
        bool used = Quantity.FoundationRebarWeight[s] > 0;
        // The mat has no slot 0 steel, so that column depends on the foundation and storey weights
        // alone.
        const double mat = s == 0 ? 0.0 : Quantity.MatRebarWeight[s];
        for (std::int32_t st = 1; st <= storeys && !used; ++st)
            for (int k = 1; k <= 3 && !used; ++k) used = mat + Quantity.StoreyRebarWeight[k][st][s] > 0;
        if (!used) continue;
        width += 10;
        table[s] = width > 95 ? 2 : 1;
    }
}

// Prints the same rows once per table, with that table's diameter columns. Frame strings are built
// first, then one lambda prints every weight row, and row sums pass from the first table to the
// second so that the total column, found in the last table, covers both.
void PrintRebarSummary() {
    using common::LangText;
    int columns[16];
    RebarSummaryColumns(columns);
    bool two = false;
    for (const int c : columns) two = two || c == 2;
    const int tables = two ? 2 : 1;
    const std::int32_t storeys = SummaryStoreys();
    Engine.LineY += 5;
    BreakPageBefore(100);
    QuantityLine(Engine.ProjectName + LangText(" YAPISI DONATI KEŞİF METRAJI", " BLDG. REBAR ESTIMATED QUANTITY "), 10, 1);
    // Row sums carried from the first table to the second.
    std::vector<float> carried(static_cast<std::size_t>(storeys + 1) * 4 + 3, 0.0f);
    // Four entries per storey: k = 0 is the storey total, 1 to 3 the member kinds. Storey 2,
    // beams, is entry 2 × 4 + 2 = 10. The entries of storey 0 stay unused.
    const auto carriedAt = [&](std::int32_t st, int k) -> float& {
        return carried[static_cast<std::size_t>(st) * 4 + static_cast<std::size_t>(k)];
    };
    float carriedFoundation = 0, carriedMat = 0, carriedTotal = 0;
    // A building on a mat alone drops the foundation row and shows its mat row instead; with
    // footings in use as well, both rows can appear.
    const bool foundationLine = model::ResultFiles.FoundationRecordCount > 0 &&
                                !(Quantity.MatConcreteVolume > 0 && !FootingsInUse());
    const bool matLine = Quantity.MatConcreteVolume > 0;
    for (int t = 1; t <= tables; ++t) {
        if (t == 2) {
            Engine.LineY += 3;
            BreakPageBefore(100);
        }
        const bool last = t == tables;
        std::string top = "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", head = LangText("¡ Kat                 ¡", "¡ Story               ¡");
        std::string units = "¡ no                  ¡", sep = "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", close = "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ";
        std::vector<int> shown;
        for (int s = 0; s <= 15; ++s)
            if (columns[s] == t) shown.push_back(s);
        // Adds one 10-character column to four of the five frame strings. The caller adds the
        // caption to `head` itself, and both must happen for each column or the borders drift
        // apart. `end` also closes the right edge.
        const auto columnFrame = [&](bool end) {
            top += end ? "ÂÄÄÄÄÄÄÄÄÄ¿" : "ÂÄÄÄÄÄÄÄÄÄ";
            sep += end ? "ÅÄÄÄÄÄÄÄÄÄ´" : "ÅÄÄÄÄÄÄÄÄÄ";
            close += end ? "ÁÄÄÄÄÄÄÄÄÄÙ" : "ÁÄÄÄÄÄÄÄÄÄ";
            units += "     kg  ¡";
        };
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int s = shown[i];
            if (s == 0) {
                head += LangText("   Hasır ¡", " Grid bar¡");
            } else {
                // The caption is cut to 4 characters, so one-digit and two-digit diameters fill
                // the same cell: 5 blanks, 4 characters and the border.
                std::string d = "\xF8" + common::FormatNum(model::Options.BarDiameters[s], "###") + "   ";
                head += "     " + d.substr(0, 4) + "¡";
            }
            // In the last table the total column closes the frame, so no diameter column may do it
            // there.
            columnFrame(last ? false : i + 1 == shown.size());
        }
        if (last) {
            head += LangText("  TOPLAM ¡", "  TOTAL  ¡");
            columnFrame(true);
        } else if (shown.empty()) {
            top += "¿";
            sep += "´";
            close += "Ù";
        }
        const std::string frame[5] = {top, head, units, sep, close};
        // Cells 1 to 5 keep the frame for a page break inside the storey loop: 5 closes the table
        // on the old page, and 1 to 4 reopen it on the new one. This overwrites cells left by the
        // rebar tables.
        for (int i = 0; i < 5; ++i) Quantity.RebarCellList[i + 1] = frame[i];
        for (int i = 0; i < 4; ++i) QuantityLine(frame[i]);
        // One line: the name cell, the weights of this table's columns, and
        // in the last table the row total.
        const auto line = [&](const std::string& name, auto weightOf, float& rowCarry) {
            std::string text = name;
            // The sum starts from what the first table left and is written back through the
            // reference. A row with 800 kg in table 1 and 150 kg in table 2 prints 950 as its
            // total.
            float sum = rowCarry;
            for (const int s : shown) {
                const double w = weightOf(s);
                text += Weight(w);
                sum = static_cast<float>(sum + w);
            }
            if (last) text += Weight(sum);
            rowCarry = sum;
            QuantityLine(text);
        };
        if (foundationLine) {
            line(LangText("¡   TEMEL             ¡", "¡   FOUNDATION        ¡"),
                 [](int s) { return Quantity.FoundationRebarWeight[s]; }, carriedFoundation);
            QuantityLine(sep);
        }
        if (matLine) {
            line(LangText("¡  MAT  TEMEL         ¡", "¡MAT FOUNDATION       ¡"),
                 [](int s) { return s == 0 ? 0.0 : Quantity.MatRebarWeight[s]; }, carriedMat);
            QuantityLine(sep);
        }
        const char* kindTr[4] = {"", " Döşeme¡", " Kiriş ¡", " Kolon ¡"};
        const char* kindEn[4] = {"", " Slab  ¡", " Beam  ¡", " Column¡"};
        for (std::int32_t st = 1; st <= storeys; ++st) {
            const std::string name = "¡" + FieldNum(st, 2, 0) + "> " + PadNumber(StoreyNameOf(st), 10);
            // Starts at zero for each storey and each table, so it holds just the columns now
            // being printed.
            double columnSum[16] = {};
            for (int k = 1; k <= 3; ++k)
                line(name + LangText(kindTr[k], kindEn[k]),
                     [&](int s) {
                         const double w = Quantity.StoreyRebarWeight[k][st][s];
                         // Reading a weight also adds it to the column sum. The three kind rows
                         // must therefore print before the storey total, and `line` must ask for
                         // each weight exactly once.
                         columnSum[s] += w;
                         return w;
                     },
                     carriedAt(st, k));
            QuantityLine(sep);
            line(name + LangText(" Toplam¡", " Total ¡"), [&](int s) { return columnSum[s]; }, carriedAt(st, 0));
            QuantityLine(sep);
            // Tested after a storey's block is complete, so its kind rows and its total stay on
            // one page.
            if (PastPageLimit(25)) {
                Engine.LineY += 3;
                QuantityLine(Quantity.RebarCellList[5]);
                PrintPageHeader(1);
                for (int i = 1; i <= 4; ++i) QuantityLine(Quantity.RebarCellList[i]);
            }
        }
        line(LangText("¡      TOPLAM         ¡", "¡      TOTAL          ¡"),
             [&](int s) {
                 // The building total is summed again from the accumulators, not from the printed
                 // rows. Mat steel counts under the same condition that prints the mat row, and
                 // without slot 0, as in that row.
                 double w = Quantity.FoundationRebarWeight[s] + (matLine && s > 0 ? Quantity.MatRebarWeight[s] : 0.0);
                 for (std::int32_t st = 1; st <= storeys; ++st)
                     for (int k = 1; k <= 3; ++k) w += Quantity.StoreyRebarWeight[k][st][s];
                 return w;
             },
             carriedTotal);
        QuantityLine(close);
    }
    QuantityLine(LangText(" DONATI KEŞİF METRAJI, ÇİZİMLERDEKİ KESİN METRAJLA %10 FARKLI OLABİLİR.",
                          " REINFORCEMENT QUANTITY MEASUREMENT MAY DIFFER 10% FROM THE EXACT QUANTITY MEASUREMENT IN THE DRAWINGS."));
}

}  // namespace dralip::quantity
