// The periods of the building's modes, sorted by direction into an X, a Y
// and a torsion column.

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "virmon/building/report_list.h"
#include "virmon/building/reports.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

// The i-th period of a direction; past the direction's last mode its list
// holds 0 (the reader rebuilds the lists at every reading).
std::string PeriodCell(const model::SeismicResultsState::DirectionSet& set, int i) {
    if (i > set.Count || static_cast<std::size_t>(i) >= set.Periods.size()) return common::FieldNum(0, 8, 4);
    return common::FieldNum(set.Periods[static_cast<std::size_t>(i)], 8, 4);
}

}  // namespace

void WriteModalPeriods(ReportLines& out) {
    using common::LangText;
    const model::SeismicResultsState& s = model::SeismicResults;
    out.SetCaption(LangText("MODAL ANALIZ SONUCLARI", "MODAL ANALYSIS RESULTS"));
    out.Clear();
    out.AddItem(TopRule("   ", {14, 12, 12, 12}));
    out.AddItem("   ¡" + LangText(" Dogrultu Mod ", "Direction Mod ") + "¡" + LangText("   X yonu   ", "   X dir.   ") + "¡" +
                LangText("   Y yonu   ", "   Y dir.   ") + "¡" + LangText("   Burulma  ", "   Torsion  ") + "¡");
    const std::string period = LangText(" Peryod(sn) ", " Period(sec)");
    out.AddItem("   ¡      no      ¡" + period + "¡" + period + "¡" + period + "¡");
    out.AddItem(SeparatorRule("   ", {14, 12, 12, 12}));
    const int modes = std::clamp(s.ModesPerDirection, 0, model::MaxDiaphragmRows);
    for (int i = 1; i <= modes; ++i)
        out.AddItem("   ¡    " + common::FieldNum(i, 4, 0) + "      ¡  " + PeriodCell(s.Directions[0], i) + "  ¡  " +
                    PeriodCell(s.Directions[1], i) + "  ¡  " + PeriodCell(s.Directions[2], i) + "  ¡");
    out.AddItem(BottomRule("   ", {14, 12, 12, 12}));
    out.Finish();
}

void ReportModalPeriods() {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    OpenReportList(*w, false);
    ZovListLines lines(w->ZovList1);
    WriteModalPeriods(lines);
}

}  // namespace virmon
