/*
 * Prints the modes of the ".VMod" file as bordered tables and adds nothing when that file is
 * absent. For each table four text lines grow by one cell per mode and are added to the report
 * once the group is complete.
 */
#include "virmon/seismic/vertical_modal_periods.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/vertical_mode_file.h"

using common::FieldNum;
using common::LangText;

namespace virmon {

namespace {

// The borders are built from whole cells of several characters, so a string is repeated instead of
// a single character.
std::string Repeat(const std::string& s, int k) {
    std::string t;
    for (int i = 0; i < k; ++i) t += s;
    return t;
}

}  // namespace

void VerticalModalPeriods(ReportLines& out, const SeismicReportInputs& in) {
    const model::VerticalModes modes = model::ReadVerticalModeFile(in.BasePath + ".VMod");
    if (!modes.Present) return;
    out.AddItem(LangText("                    DUSEY MODAL ANALIZ PERYODLARI", "                    VERTICAL MODAL ANALYSIS PERIODS"), 4);
    const int n = static_cast<int>(modes.Count());
    // With 20 modes the tables hold modes 1 to 9, 10 to 18 and 19 to 20; k is 9, 9 and 2, and sets
    // the border width.
    for (int first = 1; first <= n; first += 9) {
        const int last = std::min(first + 8, n);
        const int k = last - first + 1;
        std::string mode = LangText("   ¡ Mod  ¡", "   ¡ Mode ¡"), freq = "   ¡  ì   ¡", period = "   ¡  T   ¡", mz = "   ¡ Mz%  ¡";
        for (int j = first; j <= last; ++j) {
            // Modes are indexed from 1. A period of 0.5 gives 6.2834 / 0.5 = 12.57.
            const double t = modes.Period[static_cast<std::size_t>(j)];
            mode += FieldNum(j, 4, 0) + LangText(".mod ¡", ".mode¡");
            // A period of 0 has no frequency.
            freq += (t != 0 ? FieldNum(6.2834 / t, 8, 2) : std::string("       -")) + " ¡";
            period += FieldNum(t, 8, 4) + " ¡";
            mz += FieldNum(100 * modes.Participation[static_cast<std::size_t>(j)], 8, 3) + " ¡";
        }
        out.AddItem("   ÚÄÄÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄ", k) + "¿");
        out.AddItem(mode);
        out.AddItem(freq);
        out.AddItem(period);
        out.AddItem("   ÃÄÄÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄ", k) + "´");
        out.AddItem(mz);
        out.AddItem("   ÀÄÄÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄ", k) + "Ù");
        out.AddItem(" ");
    }
}

}  // namespace virmon
