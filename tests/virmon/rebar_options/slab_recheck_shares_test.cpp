// The slab pass after a restore on the demo project: what a neighbour slab
// lends at the shared edge, the mesh ratio on packed bar codes, the raise of
// a short slab, and the end of the walk at the ten-thousandth slab.

#include <gtest/gtest.h>

#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/sufficiency_passes.h"

namespace virmon {
namespace {

using model::Model;
using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

constexpr float Fck = 250, Factor = 1.5f;

class SlabRecheckSharesTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir);
        if (HasFatalFailure()) return;
        ASSERT_NE(Model.FloorTable[2].Number, 0);
        RebarBackups = RebarBackupState{};
        keptMaterials = common::Materials;
        keptOptions = SlabDesign.Options;
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.DesignCodeIndex = 0;
        for (int c = 0; c <= 20; ++c) m.ConcreteClassStrength[c] = Fck;
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = Factor;
        // Slab steel 5000 and mesh steel 4000: R = 5000 / 4000 = 1.25.
        m.SteelClassStrength[1] = 5000;
        m.SteelClassStrength[2] = 4000;
        SlabDesign.Options.SlabSteelClass = 1;
        SlabDesign.Options.MeshSteelClass = 2;
        for (std::int32_t s : {1, 2}) {
            Model.FloorTable[s].V5 = 0;  // two-way
            Model.FloorTable[s].V7 = Model.FloorTable[s].V8 = 0;  // not ribbed
            Model.FloorTable[s].V24 = 0;
        }
    }
    void TearDown() override {
        common::Materials = keptMaterials;
        SlabDesign.Options = keptOptions;
        RebarBackups = RebarBackupState{};
        rt::Files.CloseAll();
    }

    // A slab record with no bars and no requirement.
    static D Bare(std::int32_t slab) {
        D r;
        rt::Get(model::SlabDesignFileNo, slab, r);
        for (std::size_t o = 96; o <= 146; o += 2) r.Set(model::I16{o}, std::int16_t{0});
        for (model::R32 f : {D::AsxLeft, D::AsxRight, D::AsxSpan, D::AsyLeft, D::AsyRight, D::AsySpan}) r.Set(f, 0.0f);
        return r;
    }
    // Slab 1's edges: the X-left neighbour `left` (0 none), nothing released.
    static void Edges(std::int32_t left) {
        F res;
        rt::Get(model::SlabResultFileNo, 1, res);
        for (int k = 1; k <= 4; ++k) {
            res.Set(F::EdgeNeighbourSlab(k), static_cast<std::int16_t>(k == 1 ? left : 0));
            res.Set(F::EdgeNoExtras(k), std::int8_t{0});
        }
        res.Set(F::SupportCodeX, std::int8_t{0});
        res.Set(F::SupportCodeY, std::int8_t{0});
        rt::Put(model::SlabResultFileNo, 1, res);
    }
    testing_support::TempFolder dir;
    common::MaterialState keptMaterials;
    SlabDesignOptions keptOptions;
};

// Slab 1 has only an X-left extra of a plain 10 mm diameter at 20 cm (count
// -1); slab 2, its X-left neighbour, has an X-right extra 3Ø8 at 25 cm
// (code 3080).
// With the neighbour the own count becomes 3:
//   own 10·10·3/127.3·100/20 = 11.783, the neighbour's 8·8·3/127.3·100/25
//   = 6.033, provided 11.783 + 6.033 + 0.01 = 17.826;
//   the governing count 3 > 0 takes R: As 14.0 needs 0.995·1.25·14 = 17.41
//   (sufficient), As 14.5 needs 18.03 (short; with factor 1 it would be
//   14.43 and sufficient).
// Without it the count stays -1 and the factor 1:
//   provided 10·10/127.3·100/20 + 0.01 = 3.938; As 3.5 needs 3.4825
//   (sufficient; with R 4.35, short), As 4.0 needs 3.98 (short).
TEST_F(SlabRecheckSharesTest, AnXLeftNeighbourLendsItsCountAndItsExtraAndTheCountTakesTheMeshRatio) {
    struct Case {
        std::int32_t neighbour;
        float as;
        float mark;
    };
    const Case cases[] = {
        {2, 14.0f, Fck / Factor},
        {2, 14.5f, Fck},
        {0, 3.5f, Fck / Factor},
        {0, 4.0f, Fck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.neighbour << " " << c.as);
        D own = Bare(1);
        own.Set(D::XLeftAddCode, std::int16_t{10});
        own.Set(D::XLeftAddSpacing, std::int16_t{20});
        own.Set(D::AsxLeft, c.as);
        rt::Put(model::SlabDesignFileNo, 1, own);
        D nb = Bare(2);
        nb.Set(D::XRightAddCode, std::int16_t{3080});
        nb.Set(D::XRightAddSpacing, std::int16_t{25});
        rt::Put(model::SlabDesignFileNo, 2, nb);
        Edges(c.neighbour);
        RecheckSlabBars();
        D r;
        rt::Get(model::SlabDesignFileNo, 1, r);
        EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(1)), c.mark);
        for (int k = 2; k <= 6; ++k) EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(k)), Fck / Factor) << k;
        EXPECT_EQ(SlabDesign.InsufficientMark[1], c.mark == Fck ? 1 : 0);
        // The count taken from the neighbour is not written into the bars.
        EXPECT_EQ(r.Get(D::XLeftAddCode), 10);
    }
}

// With the raise on, a short slab is listed as (1, slab, 0), redesigned, and
// all six marks are fck / 1.5 = 166.67; its short flag is cleared.
TEST_F(SlabRecheckSharesTest, AShortSlabIsRedesignedAndListedWhenTheRaiseIsOn) {
    D own = Bare(1);
    own.Set(D::AsxSpan, 500.0f);
    rt::Put(model::SlabDesignFileNo, 1, own);
    Edges(0);
    RebarBackups.RaiseInsufficient = 1;
    RecheckSlabBars();
    ASSERT_FALSE(RebarBackups.RaisedMemberList.empty());
    const RaisedMember& first = RebarBackups.RaisedMemberList.front();
    EXPECT_EQ(first.Kind, 1);
    EXPECT_EQ(first.Member, 1);
    EXPECT_EQ(first.How, 0);
    D r;
    rt::Get(model::SlabDesignFileNo, 1, r);
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(k)), Fck / Factor) << k;
    EXPECT_EQ(SlabDesign.InsufficientMark[1], 0);
}

// A slab table of 10001 entries: the pass writes slabs 1 to 10000 only, so
// the design file ends at record 10000.
TEST_F(SlabRecheckSharesTest, TheWalkStopsAtTheTenThousandthSlab) {
    for (std::int32_t i = 1; i <= 10001; ++i)
        if (Model.FloorTable[i].Number == 0) Model.FloorTable[i].Number = 1000 + i;
    Model.FloorTable[10002].Number = 0;
    RecheckSlabBars();
    EXPECT_EQ(rt::LOF(model::SlabDesignFileNo), 10000LL * D::Size);
}

}  // namespace
}  // namespace virmon
