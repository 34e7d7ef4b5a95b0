// The joint shear check's yield moments of a nonlinear run take the earthquake
// end moments of the second result set, which the analysis writes behind the
// first records of every line member: on a demo building with slab strips
// (more line members than beams) and a second record set, read by the real
// readers, the record of beam n there is not the one at the beam count.

#include <gtest/gtest.h>

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"

namespace virmon::test {
namespace {

using BR = model::BeamRecord;

class JointSecondResultSet : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.capacityRun = true;
        s.slabStrips = true;
        return s;
    }
    void TearDown() override {
        JointShear = JointShearState{};
        StartupFixture::TearDown();
    }
    // Earthquake end moments of cases 9 to 12 at the start of `record`.
    static void SetQuake(std::int32_t record, float moment) {
        BR r;
        rt::Get(model::BeamFileNo, record, r);
        for (int c = 9; c <= 12; ++c) r.Set(BR::LeftMoment, c, c == 10 ? -moment : moment / 2);
        rt::Put(model::BeamFileNo, record, r);
    }
};

TEST_F(JointSecondResultSet, TheYieldMomentsTakeTheSecondRecordBehindEveryLineMember) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.BeamTotal, m.BeamCount) << "the demo has slab strips";
    ASSERT_EQ(rt::LOF(model::BeamFileNo) / static_cast<long long>(BR::size()), 2LL * m.BeamTotal) << "and a second record set";
    const std::int32_t beam = 1;
    EXPECT_EQ(model::SecondSetBeamRecord(m, beam), m.BeamTotal + beam);
    SetQuake(model::SecondSetBeamRecord(m, beam), 30.0f);
    SetQuake(m.BeamCount + beam, 5.0f);  // a slab strip's first record

    JointShear.Options.SecondResultBlock = 1;
    JointShearWork w;
    w.Beams.resize(2);
    w.Beams[1].Beam = beam;
    w.Beams[1].End = 2;  // the joint at the beam's start
    JointYieldMoments(w);
    // R times the largest earthquake moment of the second record, |-30|.
    EXPECT_NEAR(w.Beams[1].RMeq, m.BehaviourFactorX * 30.0, 1e-4);
}

}  // namespace
}  // namespace virmon::test
