// The wall panels' direction rows of the risky-building check under the
// 2013 rules, the viewer's beside the printed ones on the same demo: each
// row takes the panel's moment capacity of its own direction, and its
// axial force and moment demand (with the couple of the end columns) from
// the earthquake case of that direction.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

// The cells after the direction of every wall panel's direction rows, by
// panel and direction ("P201 -X").
std::map<std::string, std::vector<std::string>> PanelRows(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<std::string>> out;
    std::string member;
    for (const std::string& line : lines) {
        const std::vector<std::string> c = RowCells(line);
        if (c.size() < 11) continue;
        const std::string dir = rt::Trim(c[2]);
        if (dir != "-X" && dir != "+X" && dir != "-Y" && dir != "+Y") continue;
        const std::string left = rt::Trim(c[1]);
        const bool label = left.size() >= 2 && left[0] >= 'A' && left[0] <= 'Z' && left[1] >= '0' && left[1] <= '9';
        if (label) member = left[0] == 'P' ? left : std::string();
        if (member.empty()) continue;
        out[member + " " + dir] = std::vector<std::string>(c.begin() + 3, c.begin() + 10);
    }
    return out;
}

// Md and Mr of a moment cell "Md/Mr=m> limit mark"; empty when the cell
// holds the wall share note instead.
std::pair<std::string, std::string> DemandAndCapacity(const std::string& cell) {
    const std::size_t slash = cell.find('/'), equals = cell.find('=');
    if (slash == std::string::npos || equals == std::string::npos || equals < slash) return {};
    return {rt::Trim(cell.substr(0, slash)), cell.substr(slash + 1, equals - slash - 1)};
}

class RiskyWallRowsBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.riskyBuilding = s.riskCheck = s.infillWalls = true;
        return s;  // the demo's seismic code: the 2013 rules
    }
    void TearDown() override {
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
        ColumnCapacities.RiskyBuildingRun = 0;
        StartupFixture::TearDown();
    }
};

// The critical storey's panel P201 stands between the wall-like column
// S201 (150 x 25) and S202 (30 x 30): its capacity with the large column
// as the compression chord is not that with the small one, so its -X and
// +X rows have capacities of their own (1227.10 and 355.00 t·m). Both
// programs give each row the capacity of its place in the panel's four
// (-X, +X, -Y, +Y), the same Md and the same axial force. Before, the
// printed check took the +X capacity for -X and the -X one for +X
// (6000.31/355.00 printed on -X, 6000.31/1227.10 shown).
TEST_F(RiskyWallRowsBesidePrint, EachRowTakesTheCapacityOfItsDirection) {
    const auto printed = PanelRows(TextLines(PrintedText(program, settings, dir.File("RETROFIT.PRN"), 4)));
    ASSERT_FALSE(printed.empty()) << "the printed check lists the demo's panels";
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportLineList out;
    WriteRiskyBuildingReport(out, RiskyReportInputsOfProject(), nullptr);
    std::vector<std::string> lines;
    for (const auto& l : out.lines) lines.push_back(l.first);
    const auto shown = PanelRows(lines);
    int compared = 0;
    for (const auto& [key, cells] : printed) {
        SCOPED_TRACE(key);
        const auto found = shown.find(key);
        ASSERT_NE(found, shown.end());
        EXPECT_EQ(found->second[0], cells[0]) << "N";
        const auto p = DemandAndCapacity(cells[5]), s = DemandAndCapacity(found->second[5]);
        if (p.first.empty() || s.first.empty()) continue;
        EXPECT_EQ(s, p) << "Md and Mr";
        ++compared;
    }
    ASSERT_TRUE(printed.count("P201 -X") && printed.count("P201 +X"));
    const auto minusX = DemandAndCapacity(printed.at("P201 -X")[5]), plusX = DemandAndCapacity(printed.at("P201 +X")[5]);
    EXPECT_NE(minusX.second, plusX.second) << "the panel's two X capacities differ";
    EXPECT_GT(compared, 4);
}

}  // namespace
}  // namespace virmon::test
