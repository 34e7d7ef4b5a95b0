// The slab strips over a beam's width taken off a beam load on the demo,
// read by the real readers: the viewer's loads sheet and the printer's
// member checks take the same strips off, catalogue slabs included (a
// catalogue code outside the catalogues weighs nothing in both).

#include <gtest/gtest.h>

#include <algorithm>

#include "dralip/plan/slab_weight.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_slab_deduction.h"

namespace dralip::test {
namespace {

class SlabWeightTwin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        virmon::ForgetLoadOwners();
        ListMemberLoads();
    }
    void TearDown() override {
        rt::CloseAll();
        MemberLoadList = MemberLoadListState{};
        virmon::ForgetLoadOwners();
    }
    // The load 10 t/m of beam j less the strips, by the viewer and by the printer.
    static std::pair<double, double> Both(std::int32_t j) {
        double viewer = 10, printer = 10;
        virmon::ReadBeamLoads(j, viewer);
        rt::Get(model::BeamFileNo, j, model::WorkBuffers.Beam[0]);
        BeamSlabOverlapDeduction(j, printer);
        return {viewer, printer};
    }
    testing_support::TempFolder dir;
};

TEST_F(SlabWeightTwin, BothProgramsTakeTheSameStripsOff) {
    // The demo's options switch the deduction off (value 2.1 = 1): on here.
    model::Options.Value[2][1] = 0;
    // A beam with a solid slab beside it that loads it (the side with the
    // lower number; the other side may count too).
    std::int32_t beam = 0, slab = 0;
    for (std::int32_t j = 1; j <= model::Model.BeamCount && beam == 0; ++j) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, j, r);
        const std::int32_t left = r.Get(model::BeamRecord::LeftSlab), right = r.Get(model::BeamRecord::RightSlab);
        const std::int32_t s = left > 0 ? left : right;
        if (s < 1 || model::Model.FloorTable[s].V25 == 2 || model::Model.FloorTable[s].V13 != 0) continue;
        if (Both(j).first < 10) beam = j, slab = s;
    }
    ASSERT_GT(beam, 0);
    model::FloorEntry& f = model::Model.FloorTable[slab];
    const double hb = model::Model.BeamTable[beam].Width / 200.0;
    const auto [viewer, printer] = Both(beam);
    EXPECT_NEAR(viewer, printer, 1e-12);
    // The chosen side's strip; the other side's is what is left.
    const double first = hb * std::min<double>(f.V3, 2.5 * f.V2 / 100);
    const double other = 10 - viewer - first;
    // A catalogue slab of catalogue 3, entry 5 at 300 kg/m2: hb x min(0.3, 2.5 t).
    f.V25 = 2;
    f.V30 = 305;
    model::LoadUse.SlabSystemLibraries[3].Items[5].Weight = 300;
    const auto [v2, p2] = Both(beam);
    EXPECT_NEAR(v2, 10 - other - hb * std::min(0.3, 2.5 * f.V2 / 100), 1e-6);
    EXPECT_NEAR(v2, p2, 1e-12);
    // Code 5 names catalogue 0: the slab weighs nothing, in both.
    f.V30 = 5;
    const auto [v3, p3] = Both(beam);
    EXPECT_NEAR(v3, 10 - other, 1e-6);
    EXPECT_NEAR(v3, p3, 1e-12);
    EXPECT_EQ(model::LoadUse.SelectedLibrary, 0);
}

}  // namespace
}  // namespace dralip::test
