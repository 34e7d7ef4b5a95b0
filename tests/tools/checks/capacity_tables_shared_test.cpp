// The strong-column run with the columns' interaction tables shared by
// columns alike (on each thread that computes them) leaves what the run
// working out every column's own tables leaves; and after one column's bars
// changed alone, that column no longer takes the table of the columns it
// was alike with.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/support/records_on_file.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;
using Variant = testing_support::DemoVariant;

struct RunOutcome {
    std::vector<std::vector<std::uint8_t>> columns, columnBars, beamBars;
    std::int32_t result = 0;
    std::vector<std::int32_t> fails;
    std::vector<double> sums, joints;
    bool operator==(const RunOutcome&) const = default;
};

class CapacityTablesSharedTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // The run, then every joint's capacities as a kept pass sees them.
    static RunOutcome Run(bool shared) {
        CheckRuns.CapacityTablesShared = shared;
        RunStrongColumnCheck();
        RunOutcome o;
        const std::int32_t columns = model::Model.ColumnTotal;
        o.columns = testing_support::RecordsOnFile<VM>(model::ColumnFileNo, columns);
        o.columnBars = testing_support::RecordsOnFile<VR>(model::VerticalRebarFileNo, columns);
        o.beamBars = testing_support::RecordsOnFile<KR>(model::BeamRebarFileNo, model::Model.BeamTotal);
        o.result = CheckRuns.StrongColumnResult;
        for (std::int32_t i = 1; i <= columns; ++i) o.fails.push_back(CheckRuns.StrongColumnFail[i]);
        const StrongColumnSums& s = CheckRuns.Sums;
        for (const auto* v : {&s.Vsx, &s.Vkx, &s.Vsy, &s.Vky}) o.sums.insert(o.sums.end(), v->begin(), v->end());
        {
            const KeptJointIndex index;
            KeepColumnCapacities(0);
            for (std::int32_t i = 1; i <= columns; ++i) {
                StrongColumnJoint j;
                StrongColumnJointCheck(i, 0, j);
                for (int k = 0; k < 4; ++k) o.joints.insert(o.joints.end(), {j.Below[k], j.Above[k]});
            }
        }
        CheckRuns.CapacityTablesShared = true;
        return o;
    }
};

TEST_P(CapacityTablesSharedTest, TheRunLeavesWhatTheRunOfOwnTablesLeaves) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    const RunOutcome own = Run(false);
    EXPECT_TRUE(Run(true) == own);
    // A rectangular column with the same section, bars and material as
    // another: the two share a table.
    const std::int32_t columns = model::Model.ColumnTotal;
    std::int32_t column = 0;
    for (std::int32_t i = 1; i <= columns && column == 0; ++i) {
        if (ColumnSectionKindOf(i) != 1) continue;
        const JointCapacityJob a = PrepareJointColumnCapacities(i, 0);
        for (std::int32_t k = i + 1; k <= columns && column == 0; ++k) {
            if (ColumnSectionKindOf(k) != 1) continue;
            const JointCapacityJob b = PrepareJointColumnCapacities(k, 0);
            if (!a.Asks.empty() && a.Section.BarDiameter == b.Section.BarDiameter && a.Section.BarX == b.Section.BarX &&
                a.Section.BarY == b.Section.BarY && a.Section.X == b.Section.X && a.Section.Y == b.Section.Y &&
                a.Asks.size() == b.Asks.size() && a.Asks[0].Material.fcd == b.Asks[0].Material.fcd)
                column = k;
        }
    }
    ASSERT_GE(column, 1) << "no two columns alike";
    // Its bars thinner, as many as before: its section is no longer the
    // other's, and its capacities fall.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
    JointColumnCapacities(column, x1, x2, y1, y2, rx, ry, 0);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, column, bars);
    bars.Set(VR::MainBarDiameter, static_cast<std::int16_t>(bars.Get(VR::MainBarDiameter) - 4));
    rt::Put(model::VerticalRebarFileNo, column, bars);
    double X1 = 0;
    JointColumnCapacities(column, X1, x2, y1, y2, rx, ry, 0);
    ASSERT_LT(X1, x1) << "the change does not reach the capacity";
    const RunOutcome changed = Run(false);
    EXPECT_FALSE(changed == own);
    EXPECT_TRUE(Run(true) == changed);
}

INSTANTIATE_TEST_SUITE_P(Variants, CapacityTablesSharedTest,
                         ::testing::Values(testing_support::ColumnVarietyDemo(), testing_support::PolygonColumnsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
