// The wall panels' direction rows of the risky-building check under the
// 2013 rules, the viewer's beside the printed ones on the same demo: each
// row takes the panel's moment capacity of its own direction, and its
// axial force and moment demand (with the couple of the end columns) from
// the earthquake case of that direction.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/risk/risky_demo_project.h"
#include "virmon/risk/panel_capacity_terms.h"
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

// The same demo with a shear-wall bar shortfall of 15 % (project value
// 12.7). The printed check keeps the walls' shortfall while it works out the
// capacities (it clears only the beams' and the columns'), so its P201 rows
// take the panel capacities with the shortfall in force, which the viewer's
// panel routine gives under the same shortfall.
class RiskyWallRowsWithWallShortfall : public RiskyWallRowsBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RiskyWallRowsBesidePrint::Spec();
        s.headerValues = "12.7=15";
        return s;
    }
};

// P201's first end column S201 (150 x 25) is a wall-like column (the
// start-up's member pass gives it wall direction 1), so its existing bars
// lose the wall's 15 %; the small S202 keeps them whole (no column
// shortfall). By hand: the survey gives both columns 2 bars of 12 mm a face
// and a corrosion of 10 %, As = 2 x 0.00785 x 2 x 144 x 0.9 = 4.06944 cm²;
// S201 at (0, 0) and S202 at (5, 0) stand 2.5 m from the panel's centre
// (2.5, 0); fy = 2200 kgf/cm², data level factor k = 0.9. S201 then loses
// 0.15 x 4.06944 = 0.610416 cm², that is 0.610416 x 2200 / 1000 = 1.3429152 t
// from both its tension and its compression force, and both X terms lose
// 2.5 x 1.3429152 x 0.9 = 3.0215592 t·m: 1227.10 and 355.00 without the
// shortfall become 1224.08 and 351.98; the Y terms (dy = 0) keep theirs.
TEST_F(RiskyWallRowsWithWallShortfall, BothProgramsTakeTheWallShortfallOfTheWallLikeEndColumn) {
    const auto printed = PanelRows(TextLines(PrintedText(program, settings, dir.File("RETROFIT.PRN"), 4)));
    ASSERT_TRUE(printed.count("P201 -X") && printed.count("P201 +X")) << "the printed check lists P201";
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::WallRebarLossPercent(model::Model), 15);
    ASSERT_EQ(model::ColumnRebarLossPercent(model::Model), 0);

    // P201: the panel whose beam line starts at the 150 x 25 column.
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    const std::int32_t panel = PanelAtTheWallLikeColumn();
    ASSERT_GT(panel, 0);
    std::int32_t line = 0;
    model::VerticalMemberRecord swl;
    rt::Get(model::PanelFileNo, panel, swl);
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, swl.Get(model::VerticalMemberRecord::PanelLink), beam);
    const std::int32_t s201 = beam.Get(model::BeamRecord::StartColumn);
    ASSERT_NE(model::ColumnWallFlagOf(s201), 0) << "S201 is wall-like";
    PanelCapacityTable.assign(static_cast<std::size_t>(panels) + 1, PanelCapacityEntry{});
    PanelCapacityTerms(panel, line, 2);
    const PanelCapacityEntry withShortfall = PanelCapacityTable[static_cast<std::size_t>(panel)];
    model::Model.Setting12_7 = 0;
    PanelCapacityTerms(panel, line, 2);
    const PanelCapacityEntry without = PanelCapacityTable[static_cast<std::size_t>(panel)];
    model::Model.Setting12_7 = 15;

    EXPECT_NEAR(without.Term[0] - withShortfall.Term[0], 3.0215592, 1e-3);
    EXPECT_NEAR(without.Term[1] - withShortfall.Term[1], 3.0215592, 1e-3);
    EXPECT_NEAR(without.Term[2], withShortfall.Term[2], 1e-4);
    EXPECT_NEAR(without.Term[3], withShortfall.Term[3], 1e-4);
    EXPECT_NEAR(without.Term[0], 1227.10, 0.005);
    EXPECT_NEAR(without.Term[1], 355.00, 0.005);
    const double minusX = std::stod(DemandAndCapacity(printed.at("P201 -X")[5]).second);
    const double plusX = std::stod(DemandAndCapacity(printed.at("P201 +X")[5]).second);
    EXPECT_NEAR(minusX, 1224.08, 0.005) << "printed";
    EXPECT_NEAR(plusX, 351.98, 0.005) << "printed";
    EXPECT_NEAR(withShortfall.Term[0], minusX, 0.005) << "shown beside printed";
    EXPECT_NEAR(withShortfall.Term[1], plusX, 0.005) << "shown beside printed";
}

// With the survey of the existing panels the wall's own bars are found too
// (6 of 16 mm at each end, 22 of 10 mm in the web), and the shortfall thins
// them in both programs (an existing panel of a retrofit): every bar is
// (1 - 0.15) x (1 - 0.10) = 0.765 of itself with the survey's corrosion of
// the panel, which the viewer's panel routine is shown to do by hand
// (PanelCapacityTermsOnDemo). The printed P201 rows take the same thinned
// capacities as the viewer's routine, and less than without the shortfall.
class RiskyWallRowsWithSurveyedPanels : public RiskyWallRowsWithWallShortfall {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RiskyWallRowsWithWallShortfall::Spec();
        s.panelSurvey = true;
        return s;
    }
};

TEST_F(RiskyWallRowsWithSurveyedPanels, BothProgramsThinTheSurveyedPanelsBars) {
    const auto printed = PanelRows(TextLines(PrintedText(program, settings, dir.File("RETROFIT.PRN"), 4)));
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    const std::int32_t panel = PanelAtTheWallLikeColumn();
    ASSERT_GT(panel, 0);
    std::int32_t line = 0;
    PanelCapacityTable.assign(static_cast<std::size_t>(panels) + 1, PanelCapacityEntry{});
    PanelCapacityTerms(panel, line, 2);
    const PanelCapacityEntry thinned = PanelCapacityTable[static_cast<std::size_t>(panel)];
    model::Model.Setting12_7 = 0;
    PanelCapacityTerms(panel, line, 2);
    const PanelCapacityEntry whole = PanelCapacityTable[static_cast<std::size_t>(panel)];
    model::Model.Setting12_7 = 15;
    int compared = 0;
    const char* rows[4] = {"P201 -X", "P201 +X", "P201 -Y", "P201 +Y"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_LT(thinned.Term[k], whole.Term[k]) << rows[k];
        const auto found = printed.find(rows[k]);
        if (found == printed.end()) continue;
        const auto cell = DemandAndCapacity(found->second[5]);
        if (cell.second.empty()) continue;
        EXPECT_NEAR(thinned.Term[k], std::stod(cell.second), 0.005) << rows[k];
        ++compared;
    }
    EXPECT_GE(compared, 2) << "the printed X rows of P201";
}

}  // namespace
}  // namespace virmon::test
