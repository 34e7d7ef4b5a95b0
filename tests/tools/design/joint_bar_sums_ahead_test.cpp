// The joint shear pass with the beams' bar areas and the groups' bar sums
// summed ahead on the threads (from copies of the beams' records made before
// the walk) takes a joint's sums only while every record they were summed
// from is, byte for byte, the one its turn reads: a beam whose bars changed
// after the threads read them is summed afresh at the turns of its joints.

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tests/support/records_on_file.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/check_passes.h"

namespace virmon::test {
namespace {

using KR = model::BeamRebarRecord;
using VR = model::VerticalRebarRecord;

using Variant = testing_support::DemoVariant;

struct PassOutcome {
    std::vector<VR> columns;
    std::vector<KR> beams;
    std::int32_t jointsTaken = 0, barsTaken = 0;
    // The ".KMX" buffers the sums read into, as the pass leaves them.
    std::vector<KR> buffers;
};

class JointBarSumsAheadTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // The pass; side by side with the threads through every joint before
    // `meanwhile` runs and the walk starts. With `held` the member record
    // files are held through the pass, as the design run holds them (the
    // records are then compared in the held copies).
    PassOutcome Pass(bool sideBySide, const std::function<void()>& meanwhile = {}) {
        if (!held) return PassOnFiles(sideBySide, meanwhile);
        const rt::HeldReads hold = model::HoldMemberRecordFiles();
        return PassOnFiles(sideBySide, meanwhile);
    }

    PassOutcome PassOnFiles(bool sideBySide, const std::function<void()>& meanwhile) {
        CheckRuns.JointsSideBySide = sideBySide;
        // What the pass does not leave there.
        model::WorkBuffers.BeamRebar[0] = KR{};
        model::WorkBuffers.BeamRebar[1] = KR{};
        std::optional<JointGeometryAhead> ahead;
        if (sideBySide) {
            ahead.emplace(std::min<std::int32_t>(model::Model.ColumnTotal, 15001));
            EXPECT_TRUE(ahead->WaitForTheThreads(60));
        }
        if (meanwhile) meanwhile();
        CheckJointShear();
        PassOutcome out;
        out.buffers = {model::WorkBuffers.BeamRebar[0], model::WorkBuffers.BeamRebar[1]};
        out.jointsTaken = CheckRuns.JointsTakenAhead;
        out.barsTaken = CheckRuns.JointBarsTakenAhead;
        ahead.reset();
        CheckRuns.JointsSideBySide = true;
        out.columns = testing_support::TypedRecordsOnFile<VR>(model::VerticalRebarFileNo, model::Model.ColumnTotal);
        out.beams = testing_support::TypedRecordsOnFile<KR>(model::BeamRebarFileNo, model::Model.BeamCount);
        return out;
    }

    void BarsChangedCase();

    bool held = false;
};

using testing_support::DifferentRecords;

void ExpectSame(const PassOutcome& a, const PassOutcome& b) {
    EXPECT_EQ(DifferentRecords(a.columns, b.columns), 0u);
    EXPECT_EQ(DifferentRecords(a.beams, b.beams), 0u);
    EXPECT_EQ(DifferentRecords(a.buffers, b.buffers), 0u);
}

TEST_P(JointBarSumsAheadTest, SumsTakenFromTheThreadsLeaveTheRecordsOfTheSerialPass) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    for (const bool h : {false, true}) {
    SCOPED_TRACE(h ? "files held" : "files not held");
    held = h;
    // The first pass's marks change records that joints after them read
    // (and the records the buffers are left with): the passes compared
    // start from the marks of a pass.
    Pass(false);
    const PassOutcome serial = Pass(false);
    EXPECT_EQ(serial.barsTaken, 0);
    const PassOutcome ahead = Pass(true);
    EXPECT_GT(ahead.barsTaken, 0);
    EXPECT_LE(ahead.barsTaken, ahead.jointsTaken);
    ExpectSame(serial, ahead);
    ExpectSame(Pass(false), ahead);
    }
}

// Heavy top and bottom bars at both ends of every beam at the joints of the
// middle storey's columns, written after the threads summed the old bars:
// the joints reading them are summed afresh, and the pass writes what the
// serial pass on the heavy bars writes (which differs from what it wrote
// on the old ones).
void JointBarSumsAheadTest::BarsChangedCase() {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The first pass writes the marks of the failing joints' beams into
    // records later joints read: those joints are summed afresh.
    Pass(true);
    const PassOutcome before = Pass(true);
    ASSERT_GT(before.barsTaken, 0);
    std::vector<std::int32_t> heavy;
    const std::int32_t beams = model::Model.BeamCount;
    for (std::int32_t k = beams / 3; k <= beams / 3 + beams / 6 && k <= beams; ++k) heavy.push_back(k);
    ASSERT_FALSE(heavy.empty());
    const auto heavier = [&heavy] {
        for (const std::int32_t beam : heavy) {
            KR r;
            rt::Get(model::BeamRebarFileNo, beam, r);
            for (const model::BeamBarGroup* g : {&model::BeamBars::LeftTop, &model::BeamBars::RightTop,
                                                  &model::BeamBars::LeftBottom, &model::BeamBars::RightBottom,
                                                  &model::BeamBars::Montage}) {
                r.Set(g->Count, static_cast<std::int16_t>(r.Get(g->Count) + 12));
                r.Set(g->Diameter, static_cast<std::int16_t>(32));
            }
            rt::Put(model::BeamRebarFileNo, beam, r);
        }
    };
    const PassOutcome changed = Pass(true, heavier);
    EXPECT_GT(changed.barsTaken, 0);
    EXPECT_LT(changed.barsTaken, before.barsTaken);
    // The heavy bars show in the verdicts.
    EXPECT_NE(DifferentRecords(changed.columns, before.columns), 0u);
    ExpectSame(Pass(false), changed);
}

TEST_P(JointBarSumsAheadTest, BarsChangedAfterTheThreadsReadThemAreSummedAfresh) { BarsChangedCase(); }

TEST_P(JointBarSumsAheadTest, BarsChangedAfterTheThreadsReadThemAreSummedAfreshWithTheFilesHeld) {
    held = true;
    BarsChangedCase();
}

INSTANTIATE_TEST_SUITE_P(Variants, JointBarSumsAheadTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(),
                                           testing_support::ColumnVarietyDemo(),
                                           testing_support::BeamDetailsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
