// The coupled wall groups of the shear-wall base moment table: the panels
// whose panel beams the start-up gave one group number (the connected panels
// of the structural-walls demo, P201 and P210 at the front left corner) make
// one row "P201+P210" whose moments are the group's overturning moments
// about the area centroid of its panels and end columns. The viewer's report
// and the printed report show the same row, the same wall moment ratio, and
// neither shows the check of the seismic loads carried by the walls alone
// when that ratio stays below 0.4.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_building.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/wall_panel_base_check.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

// The cells of the first table row whose label cell reads `label`; empty
// when there is none.
std::vector<std::string> RowOf(const std::string& text, const std::string& label) {
    for (const std::string& line : TextLines(text)) {
        const std::vector<std::string> c = RowCells(line);
        if (c.size() > 9 && rt::Trim(c[1]) == label) return c;
    }
    return {};
}

// The value after "Mdev/Mo=" (the smaller wall moment share); -1 when the
// line is missing.
double WallShareOf(const std::string& text) {
    const std::size_t at = text.find("Mdev/Mo=");
    return at == std::string::npos ? -1 : rt::Val(text.substr(at + 8, 8));
}

// A group's overturning moments about the area centroid of its panels and
// end columns, X and Y, worked out from the result records.
struct GroupMoments {
    double x = 0, y = 0;
};

GroupMoments HandGroupMoments(const std::vector<int>& panelBeams) {
    const model::ProjectModel& m = model::Model;
    struct Member {
        double area, x, y;
        VM rec;
    };
    std::vector<Member> members;
    std::vector<long> columns;
    BR beam;
    for (const int b : panelBeams) {
        rt::Get(model::BeamFileNo, b, beam);
        const model::BeamEntry& e = m.BeamTable[b];
        const double l = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                    common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
        Member p{e.Width / 100.0 * (l - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)), 0, 0, {}};
        rt::Get(model::PanelFileNo, beam.Get(BR::PanelRecord), p.rec);
        p.x = p.rec.Get(VM::PlanX);
        p.y = p.rec.Get(VM::PlanY);
        members.push_back(p);
        for (const long j : {static_cast<long>(beam.Get(BR::StartColumn)), static_cast<long>(beam.Get(BR::EndColumn))})
            if (j > 0 && std::find(columns.begin(), columns.end(), j) == columns.end()) columns.push_back(j);
    }
    // The demo's columns are rectangles square to the axes.
    for (const long j : columns) {
        Member c{m.ColumnTable[j].SizeX * m.ColumnTable[j].SizeY / 10000.0, 0, 0, {}};
        rt::Get(model::ColumnFileNo, j, c.rec);
        c.x = c.rec.Get(VM::PlanX);
        c.y = c.rec.Get(VM::PlanY);
        members.push_back(c);
    }
    double a = 0, ax = 0, ay = 0;
    for (const Member& k : members) a += k.area, ax += k.area * k.x, ay += k.area * k.y;
    const double xg = ax / a, yg = ay / a;
    // With every axis square to the plan the own moments enter as they are:
    // the first component under the X earthquake (case 9), the second,
    // without its sign, under the Y earthquake (case 11).
    GroupMoments g;
    for (const Member& k : members) {
        g.x += (k.x - xg) * k.rec.Get(VM::AxialForce, 9) + k.rec.Get(VM::BottomMomentX, 9);
        g.y += (k.y - yg) * k.rec.Get(VM::AxialForce, 11) + std::fabs(k.rec.Get(VM::BottomMomentY, 11));
    }
    return g;
}

// The group's end-column moments: each end column once, with its own bottom
// moment under the earthquake of the direction of the first panel that
// reaches it (panels in record order; the columns above it carry opposite
// end moments, so the own moment governs). A corner column shared by an X
// and a Y panel thus counts in the first panel's direction only.
GroupMoments HandEndColumnMoments(const std::vector<int>& panelBeams) {
    const model::ProjectModel& m = model::Model;
    std::vector<long> seen;
    GroupMoments g;
    BR beam;
    VM c;
    for (const int b : panelBeams) {
        rt::Get(model::BeamFileNo, b, beam);
        const bool alongX = m.BeamTable[b].LineAxis > 2000;
        for (const long j : {static_cast<long>(beam.Get(BR::StartColumn)), static_cast<long>(beam.Get(BR::EndColumn))}) {
            if (j <= 0 || std::find(seen.begin(), seen.end(), j) != seen.end()) continue;
            seen.push_back(j);
            rt::Get(model::ColumnFileNo, j, c);
            if (alongX) g.x += std::fabs(c.Get(VM::BottomMomentX, 9));
            else g.y += std::fabs(c.Get(VM::BottomMomentY, 11));
        }
    }
    return g;
}

class WallGroupRowsBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        return s;
    }
    std::string Printed() { return PrintedText(program, settings, dir.File("GENERAL.PRN")); }
};

TEST_F(WallGroupRowsBesidePrint, GroupRowAndWallShareAsPrinted) {
    const std::string printed = Printed();
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);

    // The two panels of the group, by their names, and the group the
    // start-up gave their panel beams.
    const model::ProjectModel& m = model::Model;
    std::vector<int> group;
    for (const int number : {201, 210})
        for (int b = 1; b <= m.BeamTotal; ++b)
            if (m.BeamTable[b].Number == number && m.BeamTable[b].V15 != 0) group.push_back(b);
    ASSERT_EQ(group.size(), 2u);
    ASSERT_GT(model::PreparedMembers.Beams[group[0]].PanelGroup, 0);
    ASSERT_EQ(model::PreparedMembers.Beams[group[1]].PanelGroup, model::PreparedMembers.Beams[group[0]].PanelGroup);
    for (const int b : group) ASSERT_EQ(common::AxisLine(m.BeamTable[b].LineAxis).Slope, 0.0);
    const GroupMoments hand = HandGroupMoments(group);
    ASSERT_GT(hand.x, 1.0);
    ASSERT_GT(hand.y, 1.0);
    const GroupMoments ends = HandEndColumnMoments(group);
    ASSERT_GT(ends.x, 0.01);
    ASSERT_GT(ends.y, 0.01);

    common::Language.EnglishFlag = 1;
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    const std::string viewer = lines.Text();
    // The group's moments as the viewer's pass formed them.
    const CoupledGroup& formed = PanelPass.Groups[static_cast<std::size_t>(model::PreparedMembers.Beams[group[0]].PanelGroup)];
    EXPECT_EQ(formed.Panels, group);
    EXPECT_NEAR(formed.Table[5], hand.x, 1e-3);
    EXPECT_NEAR(formed.Table[6], hand.y, 1e-3);

    // The printed job goes on with the quantity take-off, whose column tables
    // list the panels by name too: the rows looked at are the seismic part's.
    const std::string seismic = [&] {
        std::string part = printed;
        for (const char* table : {"\xA1Kolon \xA1     tip", "\xA1" "Column\xA1     type"}) {
            const std::size_t at = part.find(table);
            if (at != std::string::npos) part.resize(at);
        }
        return part;
    }();
    for (const std::string* text : {&viewer, &seismic}) {
        SCOPED_TRACE(text == &viewer ? "viewer" : "print");
        // One row for the group, none of its own for either panel.
        const std::vector<std::string> row = RowOf(*text, "P201+P210");
        ASSERT_FALSE(row.empty());
        EXPECT_TRUE(RowOf(*text, "P201").empty());
        EXPECT_TRUE(RowOf(*text, "P210").empty());
        // Mx, ΣMxk, ΣMxr and My, ΣMyk, ΣMyr: the group's moment, the end
        // columns' own earthquake moments (small beside the walls') and
        // their sum.
        EXPECT_NEAR(rt::Val(row[2]), hand.x, 0.006);
        EXPECT_GE(rt::Val(row[3]), 0.0);
        EXPECT_LT(rt::Val(row[3]), 0.01 * hand.x);
        EXPECT_NEAR(rt::Val(row[4]), rt::Val(row[2]) + rt::Val(row[3]), 0.011);
        EXPECT_NEAR(rt::Val(row[6]), hand.y, 0.006);
        EXPECT_GE(rt::Val(row[7]), 0.0);
        EXPECT_LT(rt::Val(row[7]), 0.01 * hand.y);
        EXPECT_NEAR(rt::Val(row[8]), rt::Val(row[6]) + rt::Val(row[7]), 0.011);
        // Both programs count the end columns in the group, once each.
        EXPECT_NEAR(rt::Val(row[3]), ends.x, 0.006);
        EXPECT_NEAR(rt::Val(row[7]), ends.y, 0.006);
        // The group alone carries about 0.3 of the overturning moment, below
        // the 0.4 from which the walls-only check is made.
        const double share = WallShareOf(*text);
        EXPECT_NEAR(share, 0.30, 1e-9);
        EXPECT_EQ(text->find("7.6.1.3"), std::string::npos);
    }
    for (const std::size_t cell : {3u, 4u, 7u, 8u})
        EXPECT_EQ(RowOf(viewer, "P201+P210")[cell], RowOf(printed, "P201+P210")[cell]) << cell;
    EXPECT_EQ(RowOf(viewer, "P201+P210")[5], RowOf(printed, "P201+P210")[5]);
    EXPECT_EQ(RowOf(viewer, "P201+P210")[9], RowOf(printed, "P201+P210")[9]);
}

}  // namespace
}  // namespace virmon::test
