// The shear cells of the member capacity ratio table, the viewer's beside
// the printed one on the same existing demo building (the printing program
// run headless on its performance chapters): every column and wall case row
// shows the same shear capacity Vr (the direction's (0.8·Vc + Vw)·f, or
// (Vc + Vw)·f for a wall, capped at Vmax) in both, as both take it from the
// one shear routine with the section, ties, strengths and axial forces of
// the same project files. Where the viewer's and the printed capacity runs
// leave the same case axial force, N and N/(Ac.fc) agree as well.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/capacity/capacity_inputs.h"

namespace virmon::test {
namespace {

struct ShearCells {
    double Ve = 0, Vr = 0, N = 0, axial = 0;
};
using TableCells = std::map<std::string, std::map<std::string, ShearCells>>;

// Per member label and case row the shear cells of the member capacity
// ratio table; `cells` splits a row at its rules.
template <typename Split>
TableCells RatioTableCells(const std::vector<std::string>& lines, Split cells) {
    TableCells out;
    for (const auto& [member, cases] : CapacityRatioTableRows(lines, cells))
        for (const auto& [dir, c] : cases) out[member][dir] = ShearCells{rt::Val(c[3]), rt::Val(c[4]), rt::Val(c[6]), rt::Val(c[7])};
    return out;
}

class RatioRowShearBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityBranches = true;  // a surveyed column with a tie code
        return s;
    }
};

TEST_F(RatioRowShearBesidePrint, BothTablesShowTheSameShearCapacities) {
    const TableCells printed =
        RatioTableCells(TextLines(PrintedText(program, settings, dir.File("PERFORMANCE.PRN"), 4)), [](const std::string& l) { return RowCells(l); });
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::vector<std::string> lines = ViewerCapacityRatioLines();
    const TableCells shown = RatioTableCells(lines, ViewerRowCells);
    ASSERT_FALSE(shown.empty());
    // The columns whose survey gives a tie code: both tables take their
    // legs from it (with code 0 the printed table keeps the section's legs).
    std::set<std::string> coded;
    for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount; ++c) {
        if (Model.ColumnTable[c].MaterialNumber < 1) continue;
        rt::Get(model::VerticalRebarFileNo, c, model::WorkBuffers.Rebar[0]);
        int kind = 1;
        model::UseExistingRebar(kind, c, 0);
        if (model::WorkBuffers.Rebar[0].Get(model::VerticalRebarRecord::TieLegCode) > 0)
            coded.insert("S" + common::ElementName(Model.ColumnTable[c].Number, CapacityRun.In.ColumnDivisor));
    }
    ASSERT_FALSE(coded.empty());
    int columns = 0, walls = 0, axial = 0, capacities = 0;
    for (const auto& [member, cases] : shown) {
        SCOPED_TRACE(member);
        const auto found = printed.find(member);
        ASSERT_NE(found, printed.end());
        const bool sameLegs = member[0] == 'P' || coded.count(member) != 0;
        for (const auto& [dir, v] : cases) {
            SCOPED_TRACE(dir);
            const auto p = found->second.find(dir);
            ASSERT_NE(p, found->second.end());
            EXPECT_NEAR(v.Ve, p->second.Ve, 0.0101);
            if (sameLegs) {
                EXPECT_NEAR(v.Vr, p->second.Vr, 0.0101);
                ++capacities;
            }
            if (std::fabs(v.N - p->second.N) < 0.005) {
                EXPECT_NEAR(v.axial, p->second.axial, 0.0011);
                ++axial;
            }
        }
        (member[0] == 'P' ? walls : columns) += 1;
    }
    EXPECT_GE(capacities, 8);
    EXPECT_GE(columns, 8);
    EXPECT_GE(walls, 1);
    EXPECT_GT(axial, 0);
}

}  // namespace
}  // namespace virmon::test
