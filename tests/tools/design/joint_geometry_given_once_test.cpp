// A joint's geometry worked out ahead is given to the first check of its
// column in a pass, which takes its lists over: a second check of the same
// column in that pass works the geometry out itself and finds what the
// first found, as the checks of a pass without threads do.

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"

namespace virmon::test {
namespace {

using KR = model::BeamRebarRecord;

using Variant = testing_support::DemoVariant;

struct Checks {
    std::vector<int> modes;  // each column's, checked twice in a row
    std::vector<KR> beams;
};

class JointGeometryGivenOnceTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // Every column checked twice in a row, as the design run's pass checks
    // it (the kept beam list cleared each time), with the threads through
    // every joint first when side by side.
    Checks Twice(bool sideBySide) {
        CheckRuns.JointsSideBySide = sideBySide;
        Checks out;
        {
            const KeptJointIndex kept;
            const std::int32_t members = std::min<std::int32_t>(model::Model.ColumnTotal, 15001);
            JointGeometryAhead ahead(members);
            if (sideBySide) {
                EXPECT_TRUE(ahead.WaitForTheThreads(60));
            }
            for (std::int32_t i = 1; i <= members; ++i) {
                for (int k = 0; k < 2; ++k) {
                    std::int32_t mode = -1;
                    JointShearCheck(i, mode);
                    out.modes.push_back(mode);
                }
            }
        }
        CheckRuns.JointsSideBySide = true;
        for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
            KR r;
            rt::Get(model::BeamRebarFileNo, k, r);
            out.beams.push_back(r);
        }
        return out;
    }
};

TEST_P(JointGeometryGivenOnceTest, ASecondCheckOfAColumnFindsWhatTheFirstFound) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    const Checks serial = Twice(false);
    EXPECT_EQ(CheckRuns.JointsTakenAhead, 0);
    // Some joints fail, so that a check without its beams would tell.
    EXPECT_GT(std::count(serial.modes.begin(), serial.modes.end(), 1), 0);
    const Checks ahead = Twice(true);
    // Each joint taken once at most, by its first check.
    EXPECT_GT(CheckRuns.JointsTakenAhead, 0);
    EXPECT_LE(CheckRuns.JointsTakenAhead, static_cast<std::int32_t>(ahead.modes.size() / 2));
    EXPECT_EQ(ahead.modes, serial.modes);
    ASSERT_EQ(ahead.beams.size(), serial.beams.size());
    for (std::size_t i = 0; i < ahead.beams.size(); ++i)
        EXPECT_EQ(std::memcmp(ahead.beams[i].data(), serial.beams[i].data(), KR::Size), 0) << "beam " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Variants, JointGeometryGivenOnceTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(),
                                           testing_support::ColumnVarietyDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
