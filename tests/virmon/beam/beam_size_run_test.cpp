// The set-up of the beam size optimisation on the demo read by the real
// readers: the largest steel ratio, the catalogue slab taken off the depth,
// the rows tried and the haunch depths of the line's two ends.

#include <gtest/gtest.h>

#include "beam_design_materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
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

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class DemoSizeRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        beamtest::SetUpBeamDesignMaterials();
        // A beam whose line has two pieces.
        for (std::int32_t j = 1; j <= model::Model.BeamCount && beam == 0; ++j) {
            virmon::BeamLineValues v;
            virmon::BeamSpanDesign(v, j, 0);
            if (virmon::BeamLine.ChainLast > virmon::BeamLine.ChainFirst) {
                beam = j;
                first = virmon::BeamLine.ChainFirst;
                last = virmon::BeamLine.ChainLast;
            }
        }
        ASSERT_GT(beam, 0);
    }
    void TearDown() override { rt::CloseAll(); }
    void SetSlabs(std::int16_t left, std::int16_t right, std::int16_t panel) {
        B r;
        rt::Get(model::BeamFileNo, beam, r);
        r.Set(B::LeftSlab, left);
        r.Set(B::RightSlab, right);
        r.Set(B::PanelRecord, panel);
        rt::Put(model::BeamFileNo, beam, r);
    }
    void SetFlanges(std::int16_t D1, std::int16_t D2) {
        K k;
        rt::Get(model::BeamRebarFileNo, beam, k);
        k.Set(K::FlangeD1, D1);
        k.Set(K::FlangeD2, D2);
        rt::Put(model::BeamRebarFileNo, beam, k);
    }
    testing_support::TempFolder dir;
    std::int32_t beam = 0, first = 0, last = 0;
};

// The largest steel ratio: 0.02 when A0 is above 0.01 (both in single
// precision) and the seismic code index is 1 or more, else 0.04.
TEST_F(DemoSizeRun, LargestSteelRatioBySeismicZoneAndCode) {
    struct Case {
        float A0;
        int code;
        double rho;
    };
    for (const Case c : {Case{0, 6, 0.04}, Case{0.3f, 6, 0.02}, Case{0.3f, 0, 0.04}, Case{0.01f, 6, 0.04},
                         Case{0.02f, 1, 0.02}}) {
        model::Model.ZoneCoefficient = c.A0;
        common::Materials.SeismicCodeIndex = c.code;
        engineering::SectionDesign.WorkingMaxSteelRatio = 0;
        virmon::PrepareSizeRun(beam);
        EXPECT_EQ(engineering::SectionDesign.WorkingMaxSteelRatio, c.rho) << c.A0 << " " << c.code;
    }
}

// The depth deduction: the thickness of a side slab of kind 2 (rounded to
// a whole number, halves to even), the larger of the two sides; slabs of
// other kinds and a thickness of 0 give none. Slab 1 and 2 of the demo's
// slab table take each case's kind and thickness.
//   12.5 (kind 2) and 20 (kind 1):  12
//   12.5 and 13.5 (both kind 2):    12 and 14: 14
//   10.5 and 9.5:                   10 and 10: 10
//   0 (kind 2) and 7 (kind 4):      0
//   no slab on either side:         0
TEST_F(DemoSizeRun, CatalogueSlabThicknessIsTakenOffTheDepth) {
    struct Case {
        std::int16_t left, right;
        int kind1;
        float t1;
        int kind2;
        float t2;
        double deduction;
    };
    for (const Case c : {Case{1, 2, 2, 12.5f, 1, 20, 12}, Case{1, 2, 2, 12.5f, 2, 13.5f, 14},
                         Case{1, 2, 2, 10.5f, 2, 9.5f, 10}, Case{1, 2, 2, 0, 4, 7, 0}, Case{0, 0, 2, 12, 2, 12, 0}}) {
        model::FloorEntry& s1 = model::Model.FloorTable[1];
        model::FloorEntry& s2 = model::Model.FloorTable[2];
        s1.V25 = static_cast<std::uint8_t>(c.kind1), s1.V2 = c.t1;
        s2.V25 = static_cast<std::uint8_t>(c.kind2), s2.V2 = c.t2;
        SetSlabs(c.left, c.right, 0);
        EXPECT_EQ(virmon::PrepareSizeRun(beam).SlabDeduction, c.deduction) << c.t1 << " " << c.t2;
    }
}

// The depth row is tried unless the beam is shallower than 40 with a slab
// of 1 to 9 cm on a side, or lies inside a shear wall.
//   35 deep, a 7 cm slab:            width row only
//   35 deep, 12 cm slabs both sides: both rows
//   40 deep, a 7 cm slab:            both rows
//   35 deep, 0 and 9 cm:             width row only
//   35 deep, 0 and 10 cm:            both rows
//   60 deep, 12 cm, in a shear wall: width row only
TEST_F(DemoSizeRun, DepthRowIsLeftOutForThinSlabsAndShearWalls) {
    struct Case {
        std::int16_t depth, D1, D2, panel;
        bool twoRows;
    };
    for (const Case c : {Case{35, 7, 0, 0, false}, Case{35, 12, 12, 0, true}, Case{40, 7, 0, 0, true},
                         Case{35, 0, 9, 0, false}, Case{35, 0, 10, 0, true}, Case{60, 12, 12, 1, false}}) {
        model::Model.BeamTable[beam].Depth = c.depth;
        SetFlanges(c.D1, c.D2);
        SetSlabs(0, 0, c.panel);
        const virmon::SizeRun run = virmon::PrepareSizeRun(beam);
        EXPECT_EQ(run.TwoRows, c.twoRows) << c.depth << " " << c.D1 << " " << c.D2 << " " << c.panel;
        EXPECT_EQ(run.H0, c.depth);
    }
}

// The support depths grow by the haunch of the line's first piece when its
// start code is 1 or more, and by that of the last piece when its end code
// is; the first piece's end code and the last piece's start code play no
// part. Each case: first piece (haunch, start code, end code), last piece
// (haunch, start code, end code), then the two increments.
TEST_F(DemoSizeRun, HaunchesComeFromTheLinesEndPieces) {
    struct Case {
        std::int16_t h1, i1, j1, h2, i2, j2;
        double left, right;
    };
    for (const Case c : {Case{20, 1, 0, 15, 0, 2, 20, 15}, Case{20, 0, 1, 15, 1, 0, 0, 0},
                         Case{20, -1, 0, 15, 0, -1, 0, 0}, Case{10, 3, 3, 0, 0, 1, 10, 0}}) {
        model::BeamEntry& f = model::Model.BeamTable[first];
        model::BeamEntry& l = model::Model.BeamTable[last];
        f.V9 = c.h1, f.V10 = c.i1, f.V11 = c.j1;
        l.V9 = c.h2, l.V10 = c.i2, l.V11 = c.j2;
        const virmon::SizeRun run = virmon::PrepareSizeRun(beam);
        EXPECT_EQ(run.HaunchL, c.left) << c.h1 << " " << c.i1;
        EXPECT_EQ(run.HaunchR, c.right) << c.h2 << " " << c.j2;
    }
}

// The run leaves the records of the line's last piece in the current-beam
// buffers (".BEA" and ".KMX"), whichever piece it starts from: the
// support sections of the right end read them last.
TEST_F(DemoSizeRun, CurrentBeamBuffersHoldTheLastPieceOnReturn) {
    ASSERT_NE(last, beam);
    B lastBeam, ownBeam;
    K lastBars, ownBars;
    rt::Get(model::BeamFileNo, last, lastBeam);
    rt::Get(model::BeamFileNo, beam, ownBeam);
    rt::Get(model::BeamRebarFileNo, last, lastBars);
    rt::Get(model::BeamRebarFileNo, beam, ownBars);
    ASSERT_NE(lastBeam, ownBeam);
    ASSERT_NE(lastBars, ownBars);
    model::WorkBuffers.Beam[0] = ownBeam;
    model::WorkBuffers.BeamRebar[0] = ownBars;
    virmon::PrepareSizeRun(beam);
    EXPECT_EQ(model::WorkBuffers.Beam[0], lastBeam);
    EXPECT_EQ(model::WorkBuffers.BeamRebar[0], lastBars);
}

}  // namespace
