// The joint shear pass with the joints' geometry worked out side by side
// ahead of its walk leaves what the walk that works each joint out at its
// turn leaves: the columns' and beams' reinforcement records, the last
// column's kept beam list and the direction the geometry worked out last.

#include <algorithm>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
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
    std::vector<std::int16_t> beamList;
    double direction = 0;
    float directionS = 0;
};

class JointGeometryAheadTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // The pass; side by side with the threads through every joint before
    // the walk starts (the walk takes the geometry of the ahead made here),
    // so that every joint the threads can do is taken from them.
    PassOutcome Pass(bool sideBySide) {
        CheckRuns.JointsSideBySide = sideBySide;
        // What the pass does not leave there.
        common::Axes.LastDirectionDeg = -1;
        common::Axes.LastDirectionDegS = -1;
        std::optional<JointGeometryAhead> ahead;
        if (sideBySide) {
            ahead.emplace(std::min<std::int32_t>(model::Model.ColumnTotal, 15001));
            EXPECT_TRUE(ahead->WaitForTheThreads(60));
        }
        CheckJointShear();
        ahead.reset();
        CheckRuns.JointsSideBySide = true;
        PassOutcome out;
        out.direction = common::Axes.LastDirectionDeg;
        out.directionS = common::Axes.LastDirectionDegS;
        for (std::int32_t k = 2; k <= 15000; ++k) {
            out.beamList.push_back(JointShear.JointBeamList[k]);
            if (JointShear.JointBeamList[k] == 0) break;
        }
        out.beamList.insert(out.beamList.begin(), JointShear.JointBeamList[1]);
        for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
            VR r;
            rt::Get(model::VerticalRebarFileNo, i, r);
            out.columns.push_back(r);
        }
        for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
            KR r;
            rt::Get(model::BeamRebarFileNo, k, r);
            out.beams.push_back(r);
        }
        return out;
    }
};

void ExpectSame(const PassOutcome& a, const PassOutcome& b) {
    EXPECT_EQ(a.direction, b.direction);
    EXPECT_EQ(a.directionS, b.directionS);
    EXPECT_EQ(a.beamList, b.beamList);
    ASSERT_EQ(a.columns.size(), b.columns.size());
    for (std::size_t i = 0; i < a.columns.size(); ++i)
        EXPECT_EQ(std::memcmp(a.columns[i].data(), b.columns[i].data(), VR::Size), 0) << "column " << i + 1;
    ASSERT_EQ(a.beams.size(), b.beams.size());
    for (std::size_t i = 0; i < a.beams.size(); ++i)
        EXPECT_EQ(std::memcmp(a.beams[i].data(), b.beams[i].data(), KR::Size), 0) << "beam " << i + 1;
}

TEST_P(JointGeometryAheadTest, LeavesTheRecordsTheBeamListAndTheDirectionOfTheSerialPass) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    const PassOutcome serial = Pass(false);
    // The geometry worked out a direction, and the last column kept its beams.
    EXPECT_NE(serial.direction, -1);
    EXPECT_GE(serial.beamList.front(), 1);
    EXPECT_EQ(CheckRuns.JointsTakenAhead, 0);
    const PassOutcome ahead = Pass(true);
    EXPECT_GT(CheckRuns.JointsTakenAhead, 0);
    ExpectSame(serial, ahead);
    // And the serial pass again, after the one made ahead.
    ExpectSame(Pass(false), ahead);
}

INSTANTIATE_TEST_SUITE_P(Variants, JointGeometryAheadTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(),
                                           testing_support::ColumnVarietyDemo(),
                                           testing_support::PolygonColumnsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
