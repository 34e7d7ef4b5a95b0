#pragma once
// The storey list beside the plan, the storey-view switch above it, the two
// report lists (the plain list List1 and the report list ZovList1 with its
// action button) and the wheel over the report list.

#include <cstdint>

namespace virmon {

class ZovMain;

void StoreyListClick(ZovMain& w);
void StoreyViewSwitchClick(ZovMain& w);
void PlainListMouseUp(ZovMain& w, int button);
void ReportListMouseUp(ZovMain& w, int button);
// Closes both report lists before another view is shown.
void CloseReportLists(ZovMain& w);
void ReportListButtonClick(ZovMain& w);
// Lines the report list scrolls for a wheel delta: -delta / 30, halves to even.
int16_t ReportListWheelLines(int delta);
void ReportListWheel(ZovMain& w, int delta);

// Sets bit values `bits` of the design flags word in record 1 of ".SMX".
void SetProjectFlags(int32_t bits);

}  // namespace virmon
