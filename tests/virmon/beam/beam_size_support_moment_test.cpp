// The support moment the size trials choose the bottom bars with: that of
// the current beam's own rebar record, whichever piece of its line it is.

#include <gtest/gtest.h>

#include "beam_design_materials.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/design/beam_line.h"

namespace {

using K = model::BeamRebarRecord;

class DemoSizeSupportMoment : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        beamtest::SetUpBeamDesignMaterials();
    }
    void TearDown() override { rt::CloseAll(); }
    static void SetTops(std::int32_t j, float mtL, float rtL, float mtR, float rtR) {
        K k;
        rt::Get(model::BeamRebarFileNo, j, k);
        k.Set(K::MaxMomentTopLeft, mtL);
        k.Set(K::CorrectedMomentTopLeft, rtL);
        k.Set(K::MaxMomentTopRight, mtR);
        k.Set(K::CorrectedMomentTopRight, rtR);
        rt::Put(model::BeamRebarFileNo, j, k);
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoSizeSupportMoment, ComesFromTheCurrentPiecesOwnRecord) {
    std::int32_t beam = 0;
    for (std::int32_t j = 1; j <= model::Model.BeamCount && beam == 0; ++j) {
        virmon::BeamLineValues v;
        virmon::BeamSpanDesign(v, j, 0);
        if (virmon::BeamLine.ChainLast > virmon::BeamLine.ChainFirst) beam = j;
    }
    ASSERT_GT(beam, 0);
    virmon::BeamLineValues v;
    virmon::BeamSpanDesign(v, beam, 0);
    const std::int32_t first = virmon::BeamLine.ChainFirst, last = virmon::BeamLine.ChainLast;
    ASSERT_LT(first, last);
    // Each case: the two pieces' top moments and reductions (left M, R,
    // right M, R) and the piece priced.
    //   first piece priced: |−10| − |1| = 9 and |−6| − |−2| = 4: Ms = 9
    //     (the line's right end, the last piece, holds 30 − 0: not its own);
    //   last piece priced: |−5| − 0 = 5 and |−7| − |−0.5| = 6.5: Ms = 6.5
    //     (the line's left end, the first piece, holds 40 − 0).
    struct Case {
        float firstTops[4], lastTops[4];
        bool priceFirst;
        double ms;
    };
    for (const Case& c : {Case{{-10, 1, -6, -2}, {-5, 0, -30, 0}, true, 9},
                          Case{{-40, 0, -6, -2}, {-5, 0, -7, -0.5f}, false, 6.5}}) {
        SetTops(first, c.firstTops[0], c.firstTops[1], c.firstTops[2], c.firstTops[3]);
        SetTops(last, c.lastTops[0], c.lastTops[1], c.lastTops[2], c.lastTops[3]);
        const virmon::SizeRun run = virmon::PrepareSizeRun(c.priceFirst ? first : last);
        EXPECT_NEAR(virmon::BottomBarSupportMoment(run), c.ms, 1e-6) << c.priceFirst;
    }
}

}  // namespace
