// The columns' moment capacities of the strong-column check, the viewer's
// beside the printed strong-column chapter of the same demo (the printing
// program run headless on the member chapters): both programs read them off
// the same forty-step table of the column's section at the column's forces.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/section_moment_capacity.h"

namespace virmon::test {
namespace {

// The printed strong-column table (the Turkish report: "GÜÇLÜ KOLON
// KONTROLU"): per direction row ("+X", "-X", "+Y", "-Y") the column cell
// "S601(6.17)" or "S601(6.17)+S501(6.75)"; each column's capacity by its
// name without its letter and the row's direction.
std::map<std::string, std::map<std::string, double>> PrintedCapacities(const std::vector<std::string>& lines) {
    std::map<std::string, std::map<std::string, double>> out;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("KOLON KONTROLU") == std::string::npos) ++i;
    for (; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() < 4) continue;
        const std::string dir = rt::Trim(c[1]);
        if (dir != "+X" && dir != "-X" && dir != "+Y" && dir != "-Y") continue;
        std::string cell = rt::Trim(c[2]);
        while (!cell.empty()) {
            const std::size_t open = cell.find('('), close = cell.find(')');
            if (open == std::string::npos || close == std::string::npos || close < open) break;
            out[cell.substr(1, open - 1)][dir] = rt::Val(cell.substr(open + 1, close - open - 1));
            cell = cell.substr(close + 1);
            if (!cell.empty() && cell[0] == '+') cell = cell.substr(1);
        }
    }
    return out;
}

class ColumnCapacityBesidePrint : public StartupFixture {
protected:
    std::string PrintedMembers() { return PrintedText(program, settings, dir.File("MEMBERS.PRN"), 1); }
};

TEST_F(ColumnCapacityBesidePrint, TheStrongColumnCheckAndTheChapterTakeTheSameCapacities) {
    const auto printed = PrintedCapacities(TextLines(PrintedMembers()));
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    int compared = 0;
    for (std::int32_t k = 1; k <= Model.ColumnTotal; ++k) {
        const std::string label = common::ElementName(Model.ColumnTable[k].Number, Model.ColumnDivisor);
        const auto found = printed.find(label);
        if (found == printed.end()) continue;
        SCOPED_TRACE(label);
        ColumnCapacities = ColumnCapacityState{};
        CapacityWork = CapacityWorkState{};
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
        JointColumnCapacities(k, x1, x2, y1, y2, rx, ry, 0);
        const std::map<std::string, double> shown = {{"+X", x1}, {"-X", x2}, {"+Y", y1}, {"-Y", y2}};
        for (const auto& [dir, value] : found->second) {
            EXPECT_NEAR(shown.at(dir), value, 0.0051) << dir;
            ++compared;
        }
    }
    EXPECT_GE(compared, 8);
}

}  // namespace
}  // namespace virmon::test
