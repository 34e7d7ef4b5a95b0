// The infill wall weight of the demo's steel beam: its own weight comes from
// the profile list of the program folder, as the start-up reads it.

#include <gtest/gtest.h>

#include "common/helpers/steel_profile_state.h"
#include "demo_report_fixture.h"
#include "model/libraries/profile_lists.h"
#include "model/project/project_model.h"
#include "virmon/seismic/infill_wall_weights.h"

namespace virmon {
namespace {

TEST(InfillWallProfileOnDemo, TheSteelBeamWeighsItsProfile) {
    testing_support::TempFolder dir;
    // The profile list of the demo's program folder first (the reader takes
    // file 1), then the project as the report opens it.
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir));
    rt::Files.CloseAll();
    common::SteelProfiles = common::SteelProfileState{};
    model::ReadProfileLists();
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir));
    long row = 0;
    for (long i = 1; i <= model::Model.BeamTotal && row == 0; ++i)
        if (model::Model.BeamTable[i].ProfileNumber == 11) row = i;
    ASSERT_GT(row, 0) << "the demo's steel beam";
    ASSERT_LE(row, model::Model.BeamCount);
    // The demo's steel beam carries no line load: no wall on it. Its own
    // weight, 0.0422 t/m, must not take (0 - 0.0422) x span off the walls.
    ASSERT_EQ(model::Model.BeamTable[row].V4, 0);
    {
        const InfillWallInputs all = InfillWallInputsOfProject();
        InfillWallInputs one;
        one.Beams = {InfillBeam{}, all.Beams[static_cast<std::size_t>(row)]};
        one.Items = {InfillWallItem{}};
        EXPECT_EQ(InfillWallWeights(one)[0], 0.0f);
    }
    // 10 t/m on the beam, so that the wall weight stays above 0.
    model::Model.BeamTable[row].V4 = 1000;
    const InfillWallInputs all = InfillWallInputsOfProject();
    ASSERT_LT(static_cast<std::size_t>(row), all.Beams.size());
    const InfillBeam& b = all.Beams[static_cast<std::size_t>(row)];
    // Profile 11 of the list, "IPE 300": 42.2424 on its second line, the
    // mass per metre in kg/m (its area 53.812 cm² x 0.785 = 42.2424).
    EXPECT_FLOAT_EQ(static_cast<float>(b.ProfileWeight), 42.2424f);
    // Alone: g = 42.2424 kg/m = 0.0422424 t/m, W = (10 - 0.0422424) x the
    // clear span.
    InfillWallInputs one;
    one.Beams = {InfillBeam{}, b};
    one.Items = {InfillWallItem{}};
    const double span = b.Length - b.CutStart - b.CutEnd;
    ASSERT_GT(span, 0);
    EXPECT_NEAR(InfillWallWeights(one)[0], (10 - 0.0422424) * span, 1e-4);
    common::SteelProfiles = common::SteelProfileState{};
    model::ResetProjectModel();
}

}  // namespace
}  // namespace virmon
