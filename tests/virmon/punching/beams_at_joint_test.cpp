// The beams at a joint as the punching checks find them: in table order, a
// beam whose two ends share one joint at none, the same list from the run's
// index as from a search of the beam table, for every joint of the demo.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "punching_demo.h"
#include "support/temp_folder.h"
#include "virmon/punching/slab_lookup.h"

namespace {

using model::sheetfields::EndJoint;
using model::sheetfields::StartJoint;

std::vector<std::int32_t> Listed(std::span<const std::int32_t> s) { return {s.begin(), s.end()}; }

class BeamsAtJointTest : public testing::Test {
protected:
    void TearDown() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::PreparedMembers = model::PreparedMemberState{};
    }
};

TEST_F(BeamsAtJointTest, TableOrderWithoutABeamWhoseEndsShareAJoint) {
    model::ResetProjectModel();
    model::PreparedMembers = model::PreparedMemberState{};
    // Beam: start joint, end joint. Beam 3 has both ends at joint 7; beam 4
    // one end at joint 0; beam 6 runs from 7 back to 5.
    const std::int16_t ends[][2] = {{5, 7}, {9, 5}, {7, 7}, {0, 5}, {12, 9}, {7, 5}};
    model::Model.BeamCount = 4;
    model::Model.BeamTotal = 6;
    for (std::int32_t b = 1; b <= 6; ++b) StartJoint(b) = ends[b - 1][0], EndJoint(b) = ends[b - 1][1];
    const struct {
        std::int32_t joint;
        std::vector<std::int32_t> beams;
    } cases[] = {{5, {1, 2, 4, 6}}, {7, {1, 6}}, {9, {2, 5}}, {12, {5}}, {0, {4}}, {6, {}}, {13, {}}, {-1, {}}, {400, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joint);
        EXPECT_EQ(Listed(virmon::BeamsAtJoint(c.joint)), c.beams);
        const virmon::PunchingRunIndexScope run;
        EXPECT_EQ(Listed(virmon::BeamsAtJoint(c.joint)), c.beams);
    }
}

TEST_F(BeamsAtJointTest, TheRunsIndexGivesWhatTheSearchGivesForEveryJointOfTheDemo) {
    for (const std::vector<std::string>& variant : {std::vector<std::string>{"--flat-slab-punching"}, {}}) {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenPunchingDemo(dir, variant));
        rt::Files.CloseAll();
        std::int32_t top = 0;
        for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) top = std::max<std::int32_t>({top, StartJoint(b), EndJoint(b)});
        ASSERT_GT(top, 10);
        std::vector<std::vector<std::int32_t>> searched;
        for (std::int32_t j = -1; j <= top + 1; ++j) searched.push_back(Listed(virmon::BeamsAtJoint(j)));
        std::size_t found = 0;
        const virmon::PunchingRunIndexScope run;
        for (std::int32_t j = -1; j <= top + 1; ++j) {
            SCOPED_TRACE(j);
            const std::vector<std::int32_t> indexed = Listed(virmon::BeamsAtJoint(j));
            EXPECT_EQ(indexed, searched[static_cast<std::size_t>(j + 1)]);
            found += indexed.size();
        }
        EXPECT_GT(found, static_cast<std::size_t>(model::Model.BeamCount));
    }
}

}  // namespace
