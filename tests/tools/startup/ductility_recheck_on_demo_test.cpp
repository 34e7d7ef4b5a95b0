// The insufficient-member recheck of the start-up on the high-ductility
// demo: a project whose last run left the recheck mark set in ".GER" gets
// the whole-building shear and joint checks, the member check and the plan
// again, and the mark is cleared; a project without the mark gets none of
// it. Prints the seconds of both start-ups.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "common/ui/ductility_run.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/settings/options_file.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/checks/check_pass_times.h"

namespace virmon::test {
namespace {

class DuctilityRecheckOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.highDuctility = true;
        return s;
    }
    // The list a save leaves when no member is listed: the end record alone
    // (kind 0, index 0) with the recheck mark in its fourth byte.
    void WriteRecheckMark(char mark) const {
        testing_support::WriteFile(data + "/DEMO.GER", std::string{'\0', '\0', '\0', mark});
    }
    double TimedStart() {
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(Start("0"), StartOutcome::Started);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

TEST_F(DuctilityRecheckOnDemo, WithoutTheMarkNothingIsRechecked) {
    WriteRecheckMark(0);
    const double joints = CheckTimes.JointShear;
    const double seconds = TimedStart();
    std::printf("start-up without the recheck mark: %.2f s\n", seconds);
    EXPECT_EQ(SaveState.DuctilityRecheckFlag, 0);
    // The start-up's own member check only.
    EXPECT_EQ(BuildingChecks.MemberSectionRuns, 1);
    EXPECT_EQ(CheckTimes.JointShear, joints);
}

TEST_F(DuctilityRecheckOnDemo, TheMarkRunsTheChecksAndIsCleared) {
    WriteRecheckMark(1);
    const double joints = CheckTimes.JointShear;
    const double seconds = TimedStart();
    std::printf("start-up with the recheck mark: %.2f s\n", seconds);
    // The demo is of the high ductility class in a seismic zone, with the
    // joint check on (seismic code factor 1 or 2): beam shear, the joint
    // check and, under option 8.8, the column and panel shear run; the set
    // counts as run.
    ASSERT_EQ(Model.HighDuctility, 1.0f);
    ASSERT_GT(Model.ZoneCoefficient, 0.01f);
    ASSERT_GT(Options.SeismicCodeFactor, 0);
    // The joint check walked the columns (its pass timer summed its time).
    EXPECT_GT(CheckTimes.JointShear, joints);
    // The start-up's member check, then the recheck's own.
    EXPECT_EQ(BuildingChecks.MemberSectionRuns, 2);
    // The recheck is done: the mark is cleared and nothing runs the checks now.
    EXPECT_EQ(SaveState.DuctilityRecheckFlag, 0);
    EXPECT_EQ(common::DuctilityRun.DuctilityCheckRunning, 0);
}

}  // namespace
}  // namespace virmon::test
