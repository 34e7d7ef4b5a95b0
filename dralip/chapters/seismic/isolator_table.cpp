/*
 * Walks the model's column table from index 1 and draws a boxed table through the print engine,
 * taking the properties in a row from the library entry that the column's code selects. The count
 * of columns gates the printing: when it is zero nothing is drawn and the print position stays
 * where it was. Rules, header text and row fields share one set of column widths, and a page break
 * closes the box and draws the head again.
 */
#include "dralip/chapters/seismic/isolator_table.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/libraries/isolator_library.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

namespace {

using model::Model;

// The column table's isolator code (isolator type = code mod 100, none when
// not above 0) and its number of isolator units.
int IsolatorCode(long c) { return Model.ColumnTable[c].V20; }
int IsolatorUnits(long c) { return Model.ColumnTable[c].V21; }

// The clamp keeps a loop over 1..Columns() between zero passes and index 15001, whatever count the
// model holds.
long Columns() { return std::clamp<long>(Model.ColumnCount, 0, 15001); }

}  // namespace

long IsolatedColumnCount() {
    long n = 0;
    for (long c = 1; c <= Columns(); ++c)
        if (IsolatorCode(c) > 0 && IsolatorUnits(c) > 0) ++n;
    return n;
}

void PrintIsolatorTable() {
    if (IsolatedColumnCount() == 0) return;
    // A factor that is zero or negative falls back to 1.0, so the stiffnesses Kix, Kiy and Kiz
    // print unscaled with the t/m heading. Only these three columns are multiplied by it.
    const double f = model::Options.ForceUnitFactor > 0 ? model::Options.ForceUnitFactor : 1.0;
    const std::string unit = f == 1.0 ? " (t/m)" : "(kN/m)";
    Engine.LineY += 6;
    PrintLine(Converted(common::LangText("    YAPI DEPREM ISOLATORLERI ", "    BUILDING SEISMIC ISOLATORS")) + unit, Engine.LineX, Engine.LineY, 8, 1);
    // These twelve widths must match the header text and the Pad and FieldNum widths of the row,
    // or the vertical bars no longer line up.
    const std::initializer_list<int> widths = {6, 10, 4, 7, 7, 9, 9, 9, 9, 7, 7, 7};
    const std::string top = "   " + TopRule(widths), separator = "   " + SeparatorRule(widths), bottom = "   " + BottomRule(widths);
    const std::string header =
        common::LangText("   ¡Kolon ¡ Isolator ¡Adet¡  Kix  ¡  Kiy  ¡   Kiz   ¡ Sonum % ¡Dmax (cm)¡Dtas.(cm)¡ D (cm)¡DL (cm)¡ T (cm)¡",
                         "   ¡Column¡ Isolator ¡Item¡  Kix  ¡  Kiy  ¡   Kiz   ¡Damping %¡Dmax (cm)¡Ddsg.(cm)¡ D (cm)¡DL (cm)¡ T (cm)¡");
    const auto head = [&] {
        Line(top);
        Line(header);
        Line(separator);
    };
    head();
    for (long c = 1; c <= Columns(); ++c) {
        if (IsolatorCode(c) <= 0) continue;
        // The last two digits of the code pick the library entry: code 203 reads entry 3.
        const model::IsolatorEntry& e = model::Isolators.IsolatorTable[IsolatorCode(c) % 100];
        const std::string row = "   ¡" + Pad(common::ElementLetter("S") + MemberLabel(Model.ColumnTable[c].Number, Model.ColumnDivisor), 6) + "¡" +
                                Pad(e.Name, 10) + "¡" + FieldNum(IsolatorUnits(c), 4, 0) + "¡" + FieldNum(e.Kix * f, 7, 0) + "¡" +
                                FieldNum(e.Kiy * f, 7, 0) + "¡" + FieldNum(e.Kiz * f, 9, 0) + "¡" + FieldNum(e.DampingPercent, 9, 3) + "¡" +
                                FieldNum(e.Dmax, 9, 2) + "¡" + FieldNum(e.Ddsg, 9, 2) + "¡" + FieldNum(e.D, 7, 2) + "¡" + FieldNum(e.DL, 7, 2) + "¡" +
                                FieldNum(e.T, 7, 2) + "¡";
        // The test comes before the row is written, so a row that would fall too low goes under a
        // fresh head on the next page.
        if (PastPageBottom(15)) {
            Line(bottom);
            PrintPageHeader(1);
            head();
        }
        Line(row);
    }
    Line(bottom);
    Engine.LineY += 3;
    WriteTextLine("");
}

}  // namespace dralip::seismic
