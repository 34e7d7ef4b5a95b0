/*
 * Prints storey tables line by line through the shared Engine line position, turning the page when
 * that position gets too low.
 */
#include "dralip/chapters/seismic/report_table.h"

#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"

namespace dralip::seismic {

void PrintStoreyRows(const StoreyTable& t) {
    const std::vector<std::string>& again = t.RepeatHead.empty() ? t.Head : t.RepeatHead;
    // The size is tested first because an empty vector's unsigned size() - 1 would wrap to a huge
    // index. Four entries print rows 3, 2 and 1.
    for (std::size_t r = t.Rows.size() > 0 ? t.Rows.size() - 1 : 0; r >= 1; --r) {
        Line(t.Rows[r]);
        if (r > 1 && Engine.LineY > Engine.UsablePageHeight - 15) {
            Line(t.Bottom);
            PrintPageHeader(1);
            for (const std::string& h : again) Line(h);
        }
    }
}

void PrintStoreyTable(const StoreyTable& t) {
    for (const std::string& h : t.Head) Line(h);
    PrintStoreyRows(t);
    Line(t.Bottom);
}

void RoomFor(double room, double step) {
    Engine.LineY += step;
    if (Engine.UsablePageHeight - room < Engine.LineY) PrintPageHeader(1);
}

}  // namespace dralip::seismic
