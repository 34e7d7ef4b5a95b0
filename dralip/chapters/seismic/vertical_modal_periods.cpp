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

void VerticalModalPeriods() {
    const model::VerticalModes modes = model::ReadVerticalModeFile(model::Paths.ProjectBasePath + ".VMod");
    if (!modes.Present) return;
    const long n = modes.Count();
    const long blocks = (n + 8) / 9;
    if (Engine.LineY > Engine.UsablePageHeight - (6.0 * static_cast<double>(blocks) + 6)) PrintPageHeader(1);
    else Engine.LineY += 6;
    Line(common::LangText("                    DUSEY MODAL ANALIZ PERYODLARI", "                    VERTICAL MODAL ANALYSIS PERIODS"));
    for (long b = 1; b <= blocks; ++b) {
        const long first = 9 * b - 8, last = std::min(9 * b, n);
        std::string top = "   ÚÄÄÄÄÄÄ", head = common::LangText("   ¡ Mod  ¡", "   ¡ Mode ¡"), omega = "   ¡  ì   ¡",
                    period = "   ¡  T   ¡", separator = "   ÃÄÄÄÄÄÄ", mass = "   ¡ Mz%  ¡", bottom = "   ÀÄÄÄÄÄÄ";
        for (long m = first; m <= last; ++m) {
            const double t = modes.Period[static_cast<std::size_t>(m)];
            top += "ÂÄÄÄÄÄÄÄÄÄ";
            head += FieldNum(static_cast<double>(m), 4, 0) + common::LangText(".mod ¡", ".mode¡");
            // A period of 0 has no frequency: a dash in its field.
            omega += (t == 0 ? std::string(7, ' ') + "-" : FieldNum(6.2834 / t, 8, 2)) + " ¡";
            period += FieldNum(t, 8, 4) + " ¡";
            separator += "ÅÄÄÄÄÄÄÄÄÄ";
            mass += FieldNum(modes.Participation[static_cast<std::size_t>(m)] * 100, 8, 3) + " ¡";
            bottom += "ÁÄÄÄÄÄÄÄÄÄ";
        }
        for (const std::string& line : {top + "¿", head, omega, period, separator + "´", mass, bottom + "Ù"}) Line(line);
        Engine.LineY += 3;
    }
}

}  // namespace dralip::seismic
