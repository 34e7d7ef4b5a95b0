// The joint checks' threads work from a copy of the beams' ".KMX" records
// made before each walk, in the storage the last walk's copy left: a
// record changed between two walks is copied afresh, so that the joints
// reading it are still taken from the threads (a stale copy would differ
// from the record and send them to their turn). The byte changed is one
// that neither check reads, so that the outcome stays the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/strong_column_ahead.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/check_passes.h"

namespace virmon::test {
namespace {

using KR = model::BeamRebarRecord;
using VR = model::VerticalRebarRecord;
using Variant = testing_support::DemoVariant;

// The last byte of a ".KMX" record: no field.
constexpr std::size_t UnusedByte = KR::Size - 1;
static_assert(model::BeamRebarRecord::DiagonalShear.offset + 4 <= UnusedByte);

class AheadBarCopiesKeptTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // The strong-column run with the threads through every joint first;
    // the joints taken from them.
    static std::int32_t StrongColumnRun() {
        {
            const KeptJointIndex index;
            StrongJointsAhead ahead(model::Model.ColumnTotal);
            EXPECT_TRUE(ahead.WaitForTheThreads(60));
            RunStrongColumnCheck();
        }
        return CheckRuns.StrongJointsTakenAhead;
    }

    // The joint shear pass on the held files, the threads through every
    // joint first; the joints whose bar sums were taken from them.
    static std::int32_t JointShearPass() {
        const rt::HeldReads hold = model::HoldMemberRecordFiles();
        {
            JointGeometryAhead ahead(std::min<std::int32_t>(model::Model.ColumnTotal, 15001));
            EXPECT_TRUE(ahead.WaitForTheThreads(60));
            CheckJointShear();
        }
        return CheckRuns.JointBarsTakenAhead;
    }

    // Every beam's unused byte set to `value`.
    static void MarkEveryBeam(std::uint8_t value) {
        for (std::int32_t k = 1; k <= model::Model.BeamTotal; ++k) {
            KR r;
            rt::Get(model::BeamRebarFileNo, k, r);
            r.data()[UnusedByte] = value;
            rt::Put(model::BeamRebarFileNo, k, r);
        }
    }

    static std::vector<VR> ColumnBars() {
        std::vector<VR> out;
        for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
            VR r;
            rt::Get(model::VerticalRebarFileNo, i, r);
            out.push_back(r);
        }
        return out;
    }
};

TEST_P(AheadBarCopiesKeptTest, TheStrongColumnRunCopiesTheRecordsChangedSinceTheLastRun) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    StrongColumnRun();
    const std::int32_t before = StrongColumnRun();
    ASSERT_GT(before, 0);
    for (const std::uint8_t value : {0x5a, 0xa5}) {
        MarkEveryBeam(value);
        EXPECT_EQ(StrongColumnRun(), before) << int(value);
    }
}

TEST_P(AheadBarCopiesKeptTest, TheJointShearPassCopiesTheRecordsChangedSinceTheLastPass) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    JointShearPass();
    const std::int32_t before = JointShearPass();
    const std::vector<VR> verdicts = ColumnBars();
    ASSERT_GT(before, 0);
    for (const std::uint8_t value : {0x5a, 0xa5}) {
        MarkEveryBeam(value);
        EXPECT_EQ(JointShearPass(), before) << int(value);
        const std::vector<VR> now = ColumnBars();
        ASSERT_EQ(now.size(), verdicts.size());
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_TRUE(std::equal(now[i].data(), now[i].data() + VR::Size, verdicts[i].data())) << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, AheadBarCopiesKeptTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(), testing_support::ColumnVarietyDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
