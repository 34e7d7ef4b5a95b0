// The strong-column run prepares its columns' capacity jobs in the storage
// the last run left: a job prepared into storage that held another member's
// job is the job prepared afresh, field for field; and a run after one
// input changed alone (one column's bars) leaves what the run that works
// every capacity out at its joint's turn leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/support/records_on_file.h"
#include "tools/checks/capacity_job_values.h"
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
    std::vector<double> sums;
    bool operator==(const RunOutcome&) const = default;
};

class KeptCapacityStorageTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    RunOutcome Run(bool capacitiesSideBySide) {
        CheckRuns.CapacitiesSideBySide = capacitiesSideBySide;
        RunStrongColumnCheck();
        CheckRuns.CapacitiesSideBySide = true;
        RunOutcome o;
        const std::int32_t columns = model::Model.ColumnTotal;
        o.columns = testing_support::RecordsOnFile<VM>(model::ColumnFileNo, columns);
        o.columnBars = testing_support::RecordsOnFile<VR>(model::VerticalRebarFileNo, columns);
        o.beamBars = testing_support::RecordsOnFile<KR>(model::BeamRebarFileNo, model::Model.BeamTotal);
        o.result = CheckRuns.StrongColumnResult;
        for (std::int32_t i = 1; i <= columns; ++i) o.fails.push_back(CheckRuns.StrongColumnFail[i]);
        const StrongColumnSums& s = CheckRuns.Sums;
        for (const auto* v : {&s.Vsx, &s.Vkx, &s.Vsy, &s.Vky}) o.sums.insert(o.sums.end(), v->begin(), v->end());
        return o;
    }
};

// Each member's job prepared into the storage of every other kind of job
// before it (the one before it in the table, a polygon's with its outline
// and bars, a circle's without asks) is the job prepared afresh.
TEST_P(KeptCapacityStorageTest, AJobPreparedInKeptStorageIsTheJobPreparedAfresh) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    ASSERT_GT(columns, 2);
    std::vector<JointCapacityJob> fresh(static_cast<std::size_t>(columns) + 1);
    std::vector<std::int32_t> kinds(4, 0);  // a member of each section kind
    for (std::int32_t m = 1; m <= columns; ++m) {
        fresh[static_cast<std::size_t>(m)] = PrepareJointColumnCapacities(m, 0);
        kinds[static_cast<std::size_t>(ColumnSectionKindOf(m))] = m;
    }
    std::int32_t compared = 0;
    for (std::int32_t m = 1; m <= columns; ++m) {
        for (const std::int32_t before : {m > 1 ? m - 1 : columns, kinds[1], kinds[2], kinds[3]}) {
            if (before < 1) continue;
            JointCapacityJob kept = fresh[static_cast<std::size_t>(before)];
            PrepareJointColumnCapacities(m, 0, kept);
            EXPECT_EQ(JobValues(kept), JobValues(fresh[static_cast<std::size_t>(m)])) << m << " after " << before;
            ++compared;
        }
    }
    EXPECT_GT(compared, columns);
}

// The values of every joint as the checks of a pass see them: inside a
// kept index with the capacities prepared ahead (`ahead`), else each
// worked out at its check.
std::vector<double> Joints(bool ahead) {
    std::vector<double> v;
    const auto each = [&v] {
        for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
            StrongColumnJoint j;
            StrongColumnJointCheck(i, 0, j);
            v.insert(v.end(), {double(j.Complete), double(j.CodeX), double(j.CodeY)});
            for (int s = 0; s < 4; ++s) v.insert(v.end(), {j.Below[s], j.Above[s], j.Beams[s]});
        }
    };
    if (!ahead) {
        each();
        return v;
    }
    const KeptJointIndex index;
    KeepColumnCapacities(0);
    each();
    return v;
}

// One column's bars made thinner between two passes: the second pass, its
// jobs prepared in the first one's storage, sees at every joint the
// capacities worked out at the joint's check, the changed column's own
// among them; and the whole run on the changed bars leaves what the run
// working each capacity out at its turn leaves.
TEST_P(KeptCapacityStorageTest, APassAfterOneColumnsBarsChangedSeesTheCapacitiesWorkedOutAtEachCheck) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    ASSERT_GT(columns, 2);
    // A rectangular column with a member above.
    std::int32_t column = 0;
    for (std::int32_t i = 1; i <= columns && column == 0; ++i) {
        VM col;
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::MemberAbove) >= 1 && ColumnSectionKindOf(i) == 1) column = i;
    }
    ASSERT_GE(column, 1);
    const std::vector<double> first = Joints(true);
    ASSERT_EQ(first, Joints(false));
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
    JointColumnCapacities(column, x1, x2, y1, y2, rx, ry, 0);
    // The same bars, thinner: the section's bars stay as many, their diameters change.
    VR bars;
    rt::Get(model::VerticalRebarFileNo, column, bars);
    bars.Set(VR::MainBarDiameter, static_cast<std::int16_t>(6));
    rt::Put(model::VerticalRebarFileNo, column, bars);
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    JointColumnCapacities(column, X1, X2, Y1, Y2, rx, ry, 0);
    ASSERT_LT(X1, x1) << "the change does not reach the capacity";
    const std::vector<double> kept = Joints(true);
    EXPECT_NE(kept, first);
    EXPECT_EQ(kept, Joints(false));
    // The changed column's own capacity, +X below at its joint.
    const std::size_t below = (static_cast<std::size_t>(column) - 1) * 15 + 3;
    EXPECT_EQ(kept[below], static_cast<double>(static_cast<float>(X1)));
    const RunOutcome run = Run(true);
    EXPECT_TRUE(run == Run(false));
}

// The beam records a pass keeps are read afresh by the next pass, in the
// storage of the last one's: one beam's spans changed between two passes
// (the joints' beams gathered at their turn) give the joints the check
// without kept records gives.
TEST_P(KeptCapacityStorageTest, APassAfterOneBeamRecordChangedReadsItAfresh) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    CheckRuns.StrongJointsSideBySide = false;
    const std::vector<double> first = Joints(true);
    ASSERT_EQ(first, Joints(false));
    // A beam of a joint with a neighbour beyond it, cut from its neighbours.
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal && beam == 0; ++i) {
        StrongColumnJoint j;
        StrongColumnJointCheck(i, 0, j);
        for (long n = 1; n <= static_cast<long>(j.BeamCount) && beam == 0; ++n) {
            model::BeamRecord r;
            rt::Get(model::BeamFileNo, JointData.JointBeams[n], r);
            if (r.Get(model::BeamRecord::PreviousSpan) >= 1 && r.Get(model::BeamRecord::NextSpan) >= 1)
                beam = JointData.JointBeams[n];
        }
    }
    ASSERT_GE(beam, 1);
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    r.Set(model::BeamRecord::PreviousSpan, static_cast<std::int16_t>(0));
    r.Set(model::BeamRecord::NextSpan, static_cast<std::int16_t>(0));
    rt::Put(model::BeamFileNo, beam, r);
    const std::vector<double> fresh = Joints(false);
    ASSERT_NE(fresh, first) << "the change does not reach the joints";
    EXPECT_EQ(Joints(true), fresh);
    CheckRuns.StrongJointsSideBySide = true;
}

INSTANTIATE_TEST_SUITE_P(Variants, KeptCapacityStorageTest,
                         ::testing::Values(testing_support::ColumnVarietyDemo(), testing_support::PolygonColumnsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
