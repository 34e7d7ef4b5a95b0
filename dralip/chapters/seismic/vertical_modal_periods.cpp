/*
 * Prints the vertical modes in tables of up to nine mode columns. VerticalModalPeriods reads the
 * .VMod file, ModeTableLines and PercentRow build the lines of one block, and these are printed
 * top to bottom. Lines grow sideways, mode by mode, so a mode has to add the same 10 characters to
 * each of them.
 */
#include "dralip/chapters/seismic/vertical_modal_periods.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/working_folder.h"
#include "model/results/vertical_mode_file.h"

namespace dralip::seismic {

ModeTable ModeTableLines(const std::vector<double>& periods, long first, long last) {
    // The initial texts follow the member order of ModeTable; reordering the struct would swap
    // lines.
    ModeTable t{"   ÚÄÄÄÄÄÄ", common::LangText("   ¡ Mod  ¡", "   ¡ Mode ¡"), "   ¡  ì   ¡", "   ¡  T   ¡", "   ÃÄÄÄÄÄÄ", "   ÀÄÄÄÄÄÄ"};
    for (long m = first; m <= last; ++m) {
        // A mode without an entry counts as period 0 and so gets the dash.
        const double period = m >= 0 && static_cast<std::size_t>(m) < periods.size() ? periods[static_cast<std::size_t>(m)] : 0.0;
        t.Top += "ÂÄÄÄÄÄÄÄÄÄ";
        t.Head += FieldNum(static_cast<double>(m), 4, 0) + common::LangText(".mod ¡", ".mode¡");
        // A period of 0 has no frequency: a dash in its field.
        t.Omega += (period == 0 ? std::string(7, ' ') + "-" : FieldNum(6.2834 / period, 8, 2)) + " ¡";
        t.Period += FieldNum(period, 8, 4) + " ¡";
        t.Separator += "ÅÄÄÄÄÄÄÄÄÄ";
        t.Bottom += "ÁÄÄÄÄÄÄÄÄÄ";
    }
    t.Top += "¿";
    t.Separator += "´";
    t.Bottom += "Ù";
    return t;
}

// A fraction of 0.125 prints as 12.500; a mode beyond the list prints as 0.
std::string PercentRow(const std::string& label, const std::vector<double>& fractions, long first, long last) {
    std::string row = label;
    for (long m = first; m <= last; ++m)
        row += FieldNum((m >= 0 && static_cast<std::size_t>(m) < fractions.size() ? fractions[static_cast<std::size_t>(m)] : 0.0) * 100, 8, 3) + " ¡";
    return row;
}

void VerticalModalPeriods() {
    const model::VerticalModes modes = model::ReadVerticalModeFile(model::Paths.ProjectBasePath + ".VMod");
    if (!modes.Present) return;
    const long n = modes.Count();
    // Rounds up: 20 modes give 3 blocks, the last one from 19 to 20.
    const long blocks = (n + 8) / 9;
    if (Engine.LineY > Engine.UsablePageHeight - (6.0 * static_cast<double>(blocks) + 6)) PrintPageHeader(1);
    else Engine.LineY += 6;
    Line(common::LangText("                    DUSEY MODAL ANALIZ PERYODLARI", "                    VERTICAL MODAL ANALYSIS PERIODS"));
    for (long b = 1; b <= blocks; ++b) {
        const long first = 9 * b - 8, last = std::min(9 * b, n);
        const ModeTable t = ModeTableLines(modes.Period, first, last);
        for (const std::string& line : {t.Top, t.Head, t.Omega, t.Period, t.Separator, PercentRow("   ¡ Mz%  ¡", modes.Participation, first, last), t.Bottom})
            Line(line);
        Engine.LineY += 3;
    }
}

}  // namespace dralip::seismic
