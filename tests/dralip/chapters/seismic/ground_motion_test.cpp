// The ground-motion Sds and a storey's overstrength factor.

#include "dralip/chapters/seismic/ground_motion.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

TEST_F(SeismicFixture, SdsOfTheGroundMotionLevel) {
    model::ProjectModel& m = model::Model;
    m.Setting12_2 = 1.5f;
    m.SpectralAccelerationS = 1.0f;
    m.Setting11_9 = 0;
    m.Setting12_4 = 0.3f;
    // The three accelerations differ, so each result shows which one was taken: level 1 gives 1.5
    // and level 4 gives 0.3. Levels 2 and 3 give 1.0, and so do 0 and 5, which lie outside 1 to 4.
    const std::pair<int, float> cases[] = {{1, 1.5f}, {2, 1.0f}, {3, 1.0f}, {4, 0.3f}, {0, 1.0f}, {5, 1.0f}};
    for (const auto& [level, sds] : cases) {
        m.Setting11_6Tens = level;
        EXPECT_FLOAT_EQ(seismic::GroundMotionSds(), sds) << level;
    }
}

TEST_F(SeismicFixture, OverstrengthOfBasementAndUpperStoreys) {
    model::ProjectModel& m = model::Model;
    model::Options.Value[22][3] = 6;
    m.Setting11_1 = 3;
    m.BehaviourFactorX = m.BehaviourFactorY = 8;
    m.StoreyTable[1].Level = 3;
    m.StoreyTable[2].Level = 6;
    m.SeismicLoadLevel = 0;
    m.Setting7_6 = 0;
    EXPECT_FLOAT_EQ(seismic::StoreyOverstrengthFactor(1), 3);  // no basement: D
    // Storey 1 at level 3 does not rise above this level, while storey 2 at level 6 does and keeps
    // the factor 3.
    m.SeismicLoadLevel = 3;
    // A reference, so the later v[1] = 0 changes the shared results that the next call reads.
    auto& v = model::SeismicResults.BasementValues;
    v[1] = 2, v[2] = 2, v[3] = 4, v[4] = 4;
    EXPECT_NEAR(seismic::StoreyOverstrengthFactor(1), 1.8f, 1e-6);  // at the basement level: a basement storey
    EXPECT_FLOAT_EQ(seismic::StoreyOverstrengthFactor(2), 3);
    v[1] = 0;
    EXPECT_FLOAT_EQ(seismic::StoreyOverstrengthFactor(1), 1.5f);
    // Only the option changes here, so the step from 1.5 back to 3 shows that the basement rule
    // applies with 6 and not with 5.
    model::Options.Value[22][3] = 5;
    EXPECT_FLOAT_EQ(seismic::StoreyOverstrengthFactor(1), 3);
}

}  // namespace
}  // namespace dralip::test
