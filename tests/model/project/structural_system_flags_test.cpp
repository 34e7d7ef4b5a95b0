// The beamless-system and two-stage flags by structural system, slabs,
// retrofit and beams.

#include "model/project/structural_system_flags.h"

#include <gtest/gtest.h>

#include <memory>

namespace model {
namespace {

TEST(StructuralSystemFlagsTest, TableOfProjects) {
    struct Case {
        int system, slabs, beams, strips, retrofit;
        double beamless;
        int twoStage;
    } cases[] = {
        {2, 10, 0, 8, 0, 1, 1},    // wall system over beamless slabs
        {3, 10, 0, 8, 0, 1, 1},
        {11, 10, 0, 8, 0, 1, 1},
        {1, 10, 0, 8, 0, 0, 0},    // a frame system: one stage
        {4, 10, 0, 8, 0, 0, 0},
        {2, 0, 20, 0, 0, 0, 0},    // no slabs
        {2, 10, 0, 8, 1, 0, 0},    // a retrofit project
        // Real beams, more beam records than slabs and more slabs than
        // strips: still two stages, but no beamless-slab reminder.
        {2, 10, 12, 2, 0, 0, 1},
        {2, 10, 5, 2, 0, 1, 1},    // fewer beam records than slabs
        {2, 10, 12, 10, 0, 1, 1},  // as many strips as slabs
    };
    for (const Case& c : cases) {
        auto m = std::make_unique<ProjectModel>();
        m->Setting10_7 = c.system;
        m->FloorCount = c.slabs;
        m->BeamCount = c.beams;
        m->SlabBeamCount = c.strips;
        m->BeamTotal = c.beams + c.strips;
        m->OptionBit1 = c.retrofit;
        const StructuralSystemFlagValues f = StructuralSystemFlags(*m);
        EXPECT_EQ(f.BeamlessWallSystem, c.beamless) << c.system << " " << c.slabs << " " << c.beams << " " << c.strips << " " << c.retrofit;
        EXPECT_EQ(f.TwoStageSeismic, c.twoStage) << c.system << " " << c.slabs << " " << c.beams << " " << c.strips << " " << c.retrofit;
    }
}

}  // namespace
}  // namespace model
