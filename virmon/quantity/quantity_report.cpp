/*
 * Builds the quantity report as one text of fixed-width framed tables and writes it to the
 * project's .KSF file. WriteQuantityReport measures the walls, then QuantityReportText reads the
 * shared Quantities and lays out concrete and formwork, walls, reinforcement and the cost summary
 * in that order. Small helpers make the frames and cells, and their widths have to agree with the
 * literal headings. The totals gathered for the first tables also feed the cost items and the
 * closing ratios, so the sections cannot be freely reordered.
 */
#include "virmon/quantity/quantity_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/whole_text_file.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/clock.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"
#include "virmon/quantity/quantity_window.h"
#include "virmon/sheets/report_fields.h"

namespace virmon {

using common::FieldNum;
using common::LangText;
using model::Model;

namespace {

// The cell border. Widths are counted in chars, so this and the frame pieces have to stay one byte
// each in the source encoding.
const std::string Bar = "¡";

std::string Dashes(std::size_t n) { return std::string(n, '\xC4'); }

// A frame line from its corner pieces and cell widths.
std::string Frame(const char* left, const char* mid, const char* right, std::initializer_list<std::size_t> cells) {
    // The middle piece goes between cells alone. Widths 22, 9, 9 and 10 with three middle pieces
    // and two corners make a line of 55 characters, the length each row of that table has to
    // match.
    std::string s = left;
    bool first = true;
    for (std::size_t w : cells) {
        if (!first) s += mid;
        s += Dashes(w);
        first = false;
    }
    return s + right;
}

std::string N(double v, int w, int d) { return FieldNum(v, w, d); }

std::string Trimmed(const std::string& s) {
    // Just trailing blanks are cut. A text of nothing but blanks has no last character to find and
    // gives an empty string.
    const std::size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values, and letters above 127 are negative where char is
    // signed, hence the step through unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string StoreyName(long s) { return Model.StoreyTable[s].Label; }

// The concrete table's row label of storey s and kind text.
std::string ConcreteLabel(long s, const std::string& kind) {
    std::string label = Bar + N(static_cast<double>(s), 2, 0) + "> " + Trimmed(StoreyName(s));
    // The word for storey is added when the name lacks it and there is room. "Zemin" as storey 1
    // makes a label of 10 characters with its border and number, so it becomes "Zemin kat". A
    // label of 13 or more is left as it is, to keep space for the kind.
    if (Upper(label).find(LangText("KAT", "STO")) == std::string::npos && label.size() < 13)
        label += LangText(" kat", " sto");
    // The 20 blanks make the label long enough for the cut at 23, which is the left border and the
    // 22 wide cell. Longer names lose their end, so the columns stay in line.
    label += " " + kind + std::string(20, ' ');
    return label.substr(0, 23) + Bar;
}

std::string Line(const std::string& s) { return s + "\r\n"; }

// The mat has no mesh column, so column 0 gives 0, as does a column outside the table.
double MatRebar(long c) {
    // The mat trailer's weights of diameter columns 1..15 (entries 3..17).
    return c >= 1 && c <= 15 ? model::ResultFiles.RaftQuantityTable[c + 2] : 0.0;
}

}  // namespace

std::string QuantityReportText(int month) {
    QuantityState& q = Quantities;
    // The storey count is held within the size of the quantity tables, since the loops below use
    // it as an index.
    const long storeys = std::clamp<long>(Model.StoreyCount, 0, QuantityStoreyLimit);
    // A retrofit project prints no slab rows: the loops over kinds then start at 2, the beams.
    const bool retrofit = model::RetrofitProject(Model) != 0;
    const std::string suffix = retrofit ? LangText(" (GUCLENDIRME)", " (RETROFIT)   ") : "";
    const std::string project = model::Paths.ProjectName;
    std::string out;

    // ---- Concrete and formwork ----
    out += Line(" " + project + LangText(" YAPISI BETON/KALIP KEŞİF METRAJI", " BLDG. CONCR./FORM ESTIMATED QUANTITY") + suffix);
    const std::string sep = Frame("Ã", "Å", "´", {22, 9, 9, 10});
    out += Line(Frame("Ú", "Â", "¿", {22, 9, 9, 10}));
    std::string heading = LangText("¡    Kat               ¡   Beton ¡  Kalıp  ¡ Asmolen  ¡",
                                   "¡     Story            ¡ Concrete¡R.C.Form ¡  Ribbed  ¡");
    std::string fillHead;
    switch (q.FrequentFillKind) {
        case 0:
        case 3: fillHead = LangText("Plak Dolgu", "Slab Fill"); break;
        case 2: fillHead = LangText("Gaz beton", "Gas conc."); break;
        case 4: fillHead = "Void Slab"; break;
        default: break;
    }
    // Character 44 is where the fourth cell starts: 1 + 22 + 1 + 9 + 1 + 9 + 1. The new words may
    // fill at most the 10 characters of that cell. For other fill kinds the heading stays as
    // written.
    if (!fillHead.empty()) heading.replace(44, fillHead.size(), fillHead);
    out += Line(heading);
    out += Line("¡                      ¡     m³  ¡    m²   ¡     m³   ¡");
    out += Line(sep);
    // Concrete stored as kind 1 at storey 0 belongs to the foundation. The sum starts the totals
    // below even when the row itself is not printed.
    double foundationConcrete = q.FoundationConcrete + q.ConcreteQty[1][0];
    if (foundationConcrete + q.FoundationFormwork > 0) {
        out += Line(LangText("¡      TEMEL           ¡", "¡    FOUNDATION        ¡") + N(foundationConcrete, 9, 2) + Bar +
                    N(q.FoundationFormwork, 9, 2) + "¡          ¡");
        out += Line(sep);
    }
    const std::string kindNames[4] = {"", LangText("Döşeme", "Slabs"), LangText("Kiriş", "Beams"),
                                      LangText("Kolon", "Columns")};
    // Two concrete sums run side by side. gConcrete takes in all three kinds and goes to the total
    // row and the cost. totalConcrete follows the printed kinds and divides the rebar weight at
    // the end, which is summed over the same kinds.
    double totalConcrete = foundationConcrete, gConcrete = foundationConcrete, gFormwork = q.FoundationFormwork,
           gFill = 0;
    for (long s = 1; s <= storeys; ++s) {
        double c = 0, f = 0;
        for (int k = retrofit ? 2 : 1; k <= 3; ++k) {
            std::string row = ConcreteLabel(s, kindNames[k]) + N(q.ConcreteQty[k][s], 9, 2) + Bar + N(q.FormworkQty[k][s], 9, 2);
            // Fill belongs to the slab row. The other kinds print an empty cell 10 wide, so that
            // the border stays in place.
            row += k == 1 ? Bar + N(q.FillQty[s], 10, 2) + Bar : std::string("¡          ¡");
            out += Line(row);
            c += q.ConcreteQty[k][s];
            f += q.FormworkQty[k][s];
        }
        for (int k = 1; k <= 3; ++k) {
            gConcrete += q.ConcreteQty[k][s];
            gFormwork += q.FormworkQty[k][s];
        }
        gFill += q.FillQty[s];
        out += Line(sep);
        out += Line(ConcreteLabel(s, "Toplam") + N(c, 9, 2) + Bar + N(f, 9, 2) + Bar + N(q.FillQty[s], 10, 2) + Bar);
        out += Line(sep);
        totalConcrete += c;
    }
    out += Line(Bar + common::PadRight(LangText(" TOPLAM", " TOTAL "), 22) + Bar + N(gConcrete, 9, 2) + Bar +
                N(gFormwork, 9, 2) + Bar + N(gFill, 10, 2) + Bar);
    out += Line(Frame("À", "Á", "Ù", {22, 9, 9, 10}));
    if (q.Excavation > 0) out += Line(LangText(" HAFRIYAT:", " EXCAVATION:") + N(q.Excavation, 9, 2) + "m³");
    out += "\r\n\r\n";

    // ---- Walls ----
    out += WallTableText();

    // ---- Reinforcement ----
    out += Line(" " + project + LangText(" YAPISI DONATI METRAJI", " BLDG. REBAR QUANTITY ") + suffix);
    const double matConcrete = model::ResultFiles.RaftQuantityTable[2];
    // Columns without any weight in foundation, mat or storeys are left out to keep the table
    // narrow. Heading, units and rows all go through this one list, which keeps their cells
    // aligned.
    std::vector<long> used;
    for (long c = 0; c <= 15; ++c) {
        bool any = q.FoundationBarWeights[c] + MatRebar(c) > 0;
        for (long s = 1; s <= storeys && !any; ++s)
            for (int k = 1; k <= 3; ++k) any = any || q.BarWeightTable[k][s][c] > 0;
        if (any) used.push_back(c);
    }
    const auto rebarFrame = [&](const char* l, const char* m, const char* r) {
        std::string s = l + Dashes(21);
        // Counting up to and including the size gives one cell more than the used diameters, for
        // the row total. Three diameters make four cells.
        for (std::size_t i = 0; i <= used.size(); ++i) s += m + Dashes(9);
        return s + r;
    };
    const std::string rsep = rebarFrame("Ã", "Å", "´");
    out += Line(rebarFrame("Ú", "Â", "¿"));
    std::string head = LangText("¡ Kat                 ¡", "¡ Story               ¡");
    for (long c : used) {
        if (c == 0) {
            head += LangText("   Hasır ¡", " Grid bar¡");
        } else {
            // The sign and number are padded and cut to 4 characters, so one and two digit
            // diameters fill the same space. With the 5 blanks before them they make the 9 wide
            // cell.
            const std::string d = "\xF8" + common::FormatNum(model::Options.BarDiameters[c], "###") + "    ";
            head += "     " + d.substr(0, 4) + Bar;
        }
    }
    head += LangText("  TOPLAM ¡", "  TOTAL  ¡");
    out += Line(head);
    std::string units = "¡ no                  ¡";
    for (std::size_t i = 0; i <= used.size(); ++i) units += "     kg  ¡";
    out += Line(units);
    out += Line(rsep);
    // Returns the printed cells and their sum in kg together, so that the totals use the same
    // values as the row. value is any function from a diameter column to a weight.
    const auto cells = [&](auto value) {
        std::string s;
        double sum = 0;
        for (long c : used) {
            const double v = value(c);
            s += N(v, 9, 1) + Bar;
            sum += v;
        }
        return std::make_pair(s + N(sum, 9, 1) + Bar, sum);
    };
    double totalRebar = 0;
    const bool hasStrips = Model.ContinuousFootingTable[1].V5 != 0;
    // A project with mat concrete and no strip in the first table entry skips this row, leaving
    // the mat row to stand for the foundation.
    if (model::ResultFiles.FoundationRecordCount >= 1 && !(matConcrete > 0 && !hasStrips)) {
        const auto row = cells([&](long c) { return q.FoundationBarWeights[c]; });
        out += Line(LangText("¡   TEMEL             ¡", "¡   FOUNDATION        ¡") + row.first);
        out += Line(rsep);
        totalRebar = row.second;
    }
    if (matConcrete > 0) {
        // The mat weights join the shared foundation weights after the foundation row is printed
        // and before columnTotal reads them. Moved up, they would show in both rows, and left out,
        // they would be missing from the total and the cost.
        for (long c = 0; c <= 15; ++c) q.FoundationBarWeights[c] += MatRebar(c);
        const auto row = cells([&](long c) { return MatRebar(c); });
        out += Line(LangText("¡  MAT  TEMEL         ¡", "¡MAT FOUNDATION       ¡") + row.first);
        out += Line(rsep);
        totalRebar = row.second;
    }
    const std::string rebarKinds[4] = {"", LangText("Döşeme ¡", "Slab   ¡"), LangText("Kiriş  ¡", "Beam   ¡"),
                                       LangText("Kolon  ¡", "Column ¡")};
    double storeyRebar = 0;
    for (long s = 1; s <= storeys; ++s) {
        // Border, number, "> ", a 10 wide name and the 7 wide kind fill the 21 wide first cell of
        // this table.
        const std::string start = Bar + N(static_cast<double>(s), 2, 0) + "> " + PadText(StoreyName(s), 10);
        for (int k = retrofit ? 2 : 1; k <= 3; ++k)
            out += Line(start + rebarKinds[k] + cells([&](long c) { return q.BarWeightTable[k][s][c]; }).first);
        out += Line(rsep);
        // The storey total adds the same kinds that were printed above it. Its sum feeds both the
        // overall weight and the weight of the storeys alone, which is later set against the slab
        // area.
        const auto total = cells([&](long c) {
            double v = 0;
            for (int k = retrofit ? 2 : 1; k <= 3; ++k) v += q.BarWeightTable[k][s][c];
            return v;
        });
        out += Line(start + LangText(" Toplam¡", " Total ¡") + total.first);
        out += Line(rsep);
        totalRebar += total.second;
        storeyRebar += total.second;
    }
    // Weight of one diameter over foundation, mat and storeys, in kg. The total row and the cost
    // items both use it, so they agree.
    const auto columnTotal = [&](long c) {
        double v = q.FoundationBarWeights[c];
        for (long s = 1; s <= storeys; ++s)
            for (int k = 1; k <= 3; ++k) v += q.BarWeightTable[k][s][c];
        return v;
    };
    out += Line(LangText("¡      TOPLAM         ¡", "¡      TOTAL          ¡") + cells(columnTotal).first);
    out += Line(rebarFrame("À", "Á", "Ù"));
    out += Line(LangText(" DONATI KEŞİF METRAJI, ÇİZİMLERDEKİ KESİN METRAJLA %10 FARKLI OLABİLİR.",
                         " REINFORCEMENT QUANTITY MEASUREMENT MAY DIFFER 10% FROM THE EXACT QUANTITY MEASUREMENT IN THE DRAWINGS."));
    out += "\r\n\r\n";

    // ---- Cost summary ----
    const auto& price = model::CodeTables.UnitPrices;
    // The switches and prices share one numbering: 1 to 6 are the concrete classes, 7 the
    // formwork, 8 the mesh, 9 and 10 the bars. Prices 13, 14 and 15 are percentages, for finance,
    // transport and tax.
    const auto& selected = model::CodeTables.TakeoffPositionSwitches;
    out += Line(" " + project + LangText(" YAPISI KEŞİF ÖZETİ", " BLDG. ESTIMATED QUANTITY SUMMARY") + suffix);
    out += Line(Frame("Ú", "Â", "¿", {12, 25, 13, 12, 19}));
    out += Line(LangText("¡Poz         ¡  Birim fiyat tarifi     ¡ Birim fiyat ¡   Miktar   ¡       Tutar       ¡",
                         "¡Ops.Pos     ¡ Unit price description  ¡  Unit price ¡   Quantity ¡       Total       ¡"));
    const std::string csep = Frame("Ã", "Å", "´", {12, 25, 13, 12, 19});
    out += Line(csep);
    double cost = 0;
    // Prints one priced row and adds its amount to the running cost. The label has to bring the
    // first two cells with their borders. Items have to come before the charges below, which are
    // taken from this sum.
    const auto item = [&](const std::string& label, long p, double quantity, const char* unit) {
        const double amount = price[p] * quantity;
        cost += amount;
        out += Line(label + AmountText(price[p], 13) + Bar + N(quantity, 8, 1) + unit + AmountText(amount, 19) + Bar);
    };
    // A second line for a long description, with empty price cells. It leaves the cost unchanged.
    const auto continuation = [&](const std::string& text) {
        out += Line("¡            ¡" + common::PadRight(text, 25) + "¡             ¡            ¡                   ¡");
    };
    long concreteItem = 0;
    // The search stops at the first switch that is on, so with several chosen the lowest class is
    // priced.
    for (long i = 1; i <= 6 && concreteItem == 0; ++i)
        if (selected[i] == 1) concreteItem = i;
    // Both lists are read with the same item number from 1 to 6. The empty entry 0 just fills the
    // unused place.
    static const char* const classes[7] = {"", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50"};
    static const char* const codes[7] = {"", "15.150.1003", "15.150.1004", "15.150.1005", "15.150.1006", "15.150.1007", "15.150.1008"};
    // No concrete item chosen: the item of the project's concrete class.
    if (concreteItem == 0)
        concreteItem = ConcreteItemOfStrength(
            common::Materials.ConcreteClassStrength[std::clamp<long>(Model.BeamColumnConcreteClass, 0, 20)]);
    item(Bar + codes[concreteItem] + " ¡" + classes[concreteItem] + LangText(" HAZIR BETON       ¡", " FACTORY CONCRETE  ¡"),
         concreteItem, gConcrete, " m³ ¡");
    item(LangText("¡15.180.1003 ¡DÜZ YÜZEYLİ BETONARME    ¡", "¡15.180.1003 ¡PLAIN SURFACE CONCRETE   ¡"), 7, gFormwork, " m² ¡");
    continuation(LangText("KALIBI", "FORM"));
    // Welded mesh is column 0. The bar columns are priced by their diameter,
    // not their place in the list (the project's list need not start at
    // 6 mm): below 14 mm with the 8-12 mm row (the thinnest bars too), 14 mm
    // and more with the 14-50 mm row. A column without a diameter of its own
    // holds 2c + 4 mm.
    double mesh = columnTotal(0) / 1000, thin = 0, thick = 0;
    for (long c = 1; c <= 15; ++c) {
        // Without a diameter of its own, column 4 stands for 12 mm and goes to the thin bars,
        // while column 5 stands for 14 mm and goes to the thick ones. The division by 1000 turns
        // kg into the tonnes that are priced.
        const double d = model::Options.BarDiameters[c] > 0 ? model::Options.BarDiameters[c] : 2.0 * c + 4;
        (d < 14 ? thin : thick) += columnTotal(c) / 1000;
    }
    if (mesh > 0) {
        item(LangText("¡15.160.1002 ¡CELIK HASIR BETONARME    ¡", "¡15.160.1002 ¡WELDED WIRE FABRIC       ¡"), 8, mesh, " tn ¡");
        continuation(LangText("DEMİRİ", "REINFORCEMENT"));
    }
    if (thin > 0) {
        // The switch changes the wording alone. Price and quantity are the same for both labels.
        item(selected[9] == 1 ? std::string("¡15.160.1003 ¡8-12 mm                  ¡")
                              : LangText("¡15.160.1003 ¡8-12 mm   NERVÜRLÜ       ¡", "¡15.160.1003 ¡8-12 mm   THIN RIBBED    ¡"),
             9, thin, " tn ¡");
        continuation(LangText("BETONARME DEMİRİ", "REINFORCEMENT"));
    }
    if (thick > 0) {
        item(selected[10] == 1 ? std::string("¡15.160.1004 ¡14-50 mm                 ¡")
                               : LangText("¡15.160.1004 ¡14-50 mm  NERVÜRLÜ       ¡", "¡15.160.1004 ¡14-50 mm  RIBBED         ¡"),
             10, thick, " tn ¡");
        continuation(LangText("BETONARME DEMİRİ", "REINFORCEMENT"));
    }
    // The first three borders end here and the last goes on, because the charges below need just a
    // wide label and an amount.
    out += Line("Ã" + Dashes(12) + "Á" + Dashes(25) + "Á" +
                Dashes(13) + "Á" + Dashes(12) + "Å" + Dashes(19) + "´");
    // 65 is the width of the four merged cells: 12 + 25 + 13 + 12 and the three borders between
    // them. The charge labels are padded to the same width.
    const std::string fullSep = "Ã" + Dashes(65) + "Å" + Dashes(19) + "´";
    const std::string totalRow = Bar + common::PadRight(LangText("          TOPLAM", "          TOTAL"), 65) + Bar;
    const auto charge = [&](const std::string& label, double amount) {
        out += Line(label + AmountText(amount, 19) + Bar);
    };
    // Each charge is taken from the cost with the earlier ones included, so the order changes the
    // result. For items of 1000, a transport of 10 % gives 1100, a tax of 20 % gives 1320, and a
    // finance charge of 2 % over 3 months adds 79.2.
    const double transport = price[14] * cost / 100;
    cost += transport;
    charge(LangText("¡          NAKLİYE % ", "¡      TRANSPORT   % ") + N(price[14], 3, 0) + std::string(42, ' ') + Bar, transport);
    out += Line(fullSep);
    out += Line(totalRow + AmountText(cost, 19) + Bar);
    const double tax = price[15] * cost / 100;
    charge(LangText("¡          KDV     % ", "¡      SALES TAX   % ") + N(price[15], 3, 0) + std::string(42, ' ') + Bar, tax);
    cost += tax;
    out += Line(fullSep);
    out += Line(totalRow + AmountText(cost, 19) + Bar);
    // The rate counts once per month without compounding. WriteQuantityReport passes the current
    // calendar month, so the same project costs more in a report made later in the year.
    const double finance = price[13] * cost / 100 * month;
    cost += finance;
    charge(LangText("¡          AYLIK ARTIŞ  % ", "¡MONTHLY FINANCE CHARGE % ") + N(price[13], 3, 0) + " × " +
               N(static_cast<double>(month), 3, 0) + std::string(31, ' ') + Bar,
           finance);
    out += Line(fullSep);
    out += Line(totalRow + AmountText(cost, 19) + Bar);
    out += Line("À" + Dashes(65) + "Á" + Dashes(19) + "Ù");
    // Both divisors are tested first, so a project without concrete or slab area prints no ratios.
    // The first is all counted rebar per m³, the second the storeys' rebar per m² of slab.
    if (totalConcrete > 0 && q.TotalSlabPlanArea > 0) {
        out += Line(LangText("Ortalama demir oranı=", "Avarage rebar ratio =") +
                    common::FormatNum(totalRebar / totalConcrete, "###.###") + " kg/m³,   " +
                    common::FormatNum(storeyRebar / q.TotalSlabPlanArea, "###.###") + " kg/m²");
    }
    return out;
}

bool WriteQuantityReport() {
    // The walls come first, since WallTableText reads the shared wall table while the report is
    // put together.
    MeasureTableWalls();
    const std::string text = QuantityReportText(rt::Now().month);
    const std::string path = model::Paths.ProjectBasePath + ".KSF";
    // The text is complete before the file is touched. A failed write is shown to the user and
    // reported as false, while other kinds of exception pass on to the caller.
    try {
        model::WriteWholeTextFile(path, text);
    } catch (const rt::VbError& e) {
        gui::MsgBox(LangText("Metraj dosyası yazılamadı, eski dosya korundu: ",
                             "The quantity file could not be written, the old file is kept: ") +
                        path + " (" + e.description + ")",
                    gui::vbExclamation | gui::vbOKOnly);
        return false;
    }
    return true;
}

}  // namespace virmon

namespace virmon {

std::string WallTableText() {
    QuantityState& q = Quantities;
    auto& w = q.WallAreaQty;
    // Row 0 of each column holds the wall thickness, and the first 0 ends the list. The limit of
    // 10 is tested first, so column 11, which holds the mortar area, is not taken for a wall type.
    int n = 0;
    while (n < 10 && w[n + 1][0] != 0) ++n;
    // Without wall types the whole table is left out, title included.
    if (n == 0) return {};
    // The columns are printed by rising thickness. Just this list of column numbers is sorted, so
    // the shared table keeps its order for its other readers.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i + 1;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (w[order[static_cast<std::size_t>(j)]][0] < w[order[static_cast<std::size_t>(i)]][0])
                std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    const auto frame = [&](const char* l, const char* m, const char* r) {
        std::string s = l + Dashes(15);
        // One cell more than the wall types, for the mortar area.
        for (int i = 0; i <= n; ++i) s += m + Dashes(11);
        return s + r;
    };
    std::string out = Line(" " + model::Paths.ProjectName + LangText(" YAPISI DUVAR METRAJI (m²)", " BUILDING WALL QUANTITY (m²)"));
    out += Line(frame("Ú", "Â", "¿"));
    std::string head = LangText("¡ Kat  no       ", "¡Story no       ");
    for (int c : order) {
        const double t = w[c][0];
        std::string cell;
        // The thickness chooses the heading: 6 cm and more shows its number, 5 is a light panel, 3
        // or less is glass. Each heading is brought to 12 characters, the border and the 11 wide
        // cell.
        if (t >= 6) cell = common::PadRight("¡    " + common::StrDot(t) + " cm", 12);
        else if (t > 3) cell = std::string(LangText("¡ Hafif panel      ", "¡ Light panel      ")).substr(0, 12);
        else cell = std::string(LangText("¡ Cam bölme        ", "¡Plate glass       ")).substr(0, 12);
        head += cell;
    }
    head += LangText("¡ Sıva alanı¡", "¡Mortar Area¡");
    out += Line(head);
    out += Line(frame("Ã", "Å", "´"));
    const long storeys = std::clamp<long>(Model.StoreyCount, 0, QuantityStoreyLimit);
    // The row after the last storey is the roof: with 3 storeys, row 4 carries that name. The wall
    // table therefore has to hold one row more than the storey count.
    for (long e = 1; e <= storeys + 1; ++e) {
        const std::string name = e <= storeys ? StoreyName(e) : LangText("ÇATI", "ROOF");
        std::string row = Bar + N(static_cast<double>(e), 2, 0) + "> " + PadText(name, 11) + Bar;
        // The number takes 9 characters and two blanks fill the 11 wide cell. The columns follow
        // the sorted list, as the heading does.
        for (int c : order) row += N(w[c][e], 9, 2) + "  ¡";
        row += N(w[11][e], 9, 2) + "  ¡";
        out += Line(row);
    }
    out += Line(frame("À", "Á", "Ù"));
    return out + "\r\n\r\n";
}

}  // namespace virmon
