// The rebar arrangement report: a line in the main window's report list for
// each member whose stirrups needed a diameter beyond the bar group's.

#include "common/helpers/lang_text.h"
#include "virmon/design/foundation_design.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

void WriteRebarArrangementLine(ReportLines& list, bool listShown, const ArrangementNote& note) {
    if (!listShown) {
        list.SetCaption(common::LangText("DONATI DUZENLEME RAPORU", "REBAR ARRANGEMENT REPORT"));
        list.Clear();
    }
    list.AddItem(ArrangementReportLine(note));
    list.Finish();
}

void ShowRebarArrangementLine(const ArrangementNote& note) {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    const bool shown = w->ZovList1.Visible();
    if (!shown) {
        // Over the plan picture, at its left edge.
        w->ZovList1.Move(w->SCR.Left() + 2, w->SCR.Top(), 700, 200);
        w->ZovList1.SetFontSize(9);
    }
    ZovListLines list(w->ZovList1);
    WriteRebarArrangementLine(list, shown, note);
    if (!shown) w->ZovList1.SetVisible(true);
}

}  // namespace virmon
