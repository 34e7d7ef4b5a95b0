#include "virmon/startup/stair_mesh_at_start.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/results/result_files.h"
#include "model/results/stair_mesh_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

// The demo's stair model: 15 joints, 8 mesh elements, slab 1 in stair
// group 1. The start-up reads it only when the analysed model's kind is 0;
// a whole-building model (1) or any other kind leaves the tables empty.
TEST(StairMeshAtStart, ReadOnlyWhenTheModelKindIsZero) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--stair-model"}));
    const struct {
        float kind;
        int meshes, group;
    } cases[] = {{0, 8, 1}, {1, 0, 0}, {2, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        model::StairMesh = model::StairMeshTables{};
        model::ResultFiles.FeaResultsFlag = c.kind;
        ReadStairMeshAtStart();
        EXPECT_EQ(model::StairMesh.StairMeshCount, c.meshes) << c.kind;
        const std::vector<std::int16_t>& groups = model::StairMesh.SlabStairGroup;
        EXPECT_EQ(groups.size() > 1 ? groups[1] : 0, c.group) << c.kind;
    }
    model::ResultFiles.FeaResultsFlag = 0;
    model::StairMesh = model::StairMeshTables{};
    rt::Files.CloseAll();
}

}  // namespace
}  // namespace virmon
