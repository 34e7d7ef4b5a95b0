#include "dralip/plan/slab_weight.h"

#include "model/libraries/load_use.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "plan_fixture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

class SlabWeightTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        model::Options = model::OptionsState{};
        model::LoadUse = model::LoadUseState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        model::Model.BeamTotal = 2;
        model::Model.BeamTable[1].Width = 40;
        model::Model.BeamTable[2].Width = 30;
        Slab(1, 20, 0.6f);   // capped at 2.5 x 0.2 = 0.5
        Slab(2, 12, 0.2f);
        // Loads of beam 1 come from slab 1 and from an outside source; beam 2 carries slab 2.
        rt::Open(model::LoadFileNo, dir.Path() + "/P.LOA", rt::OpenMode::Random, 32);
        PutLoad(1, 1, 0);
        PutLoad(2, 1, 1);
        PutLoad(3, 2, 2);
        ListMemberLoads();
    }
    void TearDown() override {
        rt::CloseAll();
        MemberLoadList = MemberLoadListState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        PlanTest::TearDown();
    }
    static void Slab(int s, float thickness, float weight) {
        model::Model.FloorTable[s].V2 = thickness;
        model::Model.FloorTable[s].V3 = weight;
    }
    static void PutLoad(long k, std::int32_t owner, std::int16_t source) {
        model::MemberLoadRecord r;
        r.Set(model::MemberLoadRecord::LoadRef, owner);
        r.Set(model::MemberLoadRecord::SourceCode, source);
        rt::Put(model::LoadFileNo, k, r);
    }
    static void Beside(std::int16_t s1, std::int16_t s2) {
        model::WorkBuffers.Beam[0].Set(model::BeamRecord::LeftSlab, s1);
        model::WorkBuffers.Beam[0].Set(model::BeamRecord::RightSlab, s2);
    }
    testing_support::TempFolder dir;
};

TEST_F(SlabWeightTest, DeductsTheCarriedSlabsOverHalfTheWidth) {
    struct Case {
        std::int32_t beam;
        std::int16_t s1, s2;
        double load, expected;
    } cases[] = {
        {1, 1, 0, 3, 3 - 0.2 * 0.5},          // one side; the weight capped at 2.5 t
        {1, 1, 2, 3, 3 - 0.2 * 0.5},          // beam 1 carries no load of slab 2
        {2, 2, 0, 3, 3 - 0.15 * 0.2},
        {1, 0, 0, 3, 3},                      // no slab beside it
        {1, 1, 0, 0.05, 0},                   // never below 0
        {1, 2, 0, 3, 3},                      // its loads name neither slab
    };
    for (const Case& c : cases) {
        Beside(c.s1, c.s2);
        double load = c.load;
        BeamSlabOverlapDeduction(c.beam, load);
        EXPECT_NEAR(load, c.expected, 1e-6) << c.beam << " " << c.s1 << " " << c.s2;
    }
}

TEST_F(SlabWeightTest, CatalogueSlabsTakeTheCatalogueWeight) {
    model::Model.FloorTable[1].V25 = 2;
    model::Model.FloorTable[1].V30 = 305;
    model::LoadUse.SlabSystemLibraries[3].Items[5].Weight = 300;  // kg/m2
    Beside(1, 0);
    double load = 3;
    BeamSlabOverlapDeduction(1, load);
    EXPECT_NEAR(load, 3 - 0.2 * 0.3, 1e-6);
    // Catalogue 0 or entry 0 (the catalogues and their entries are numbered
    // from 1) and a catalogue past 20 weigh nothing, as on the viewer's
    // sheet: the slab's own area load does not stand in for them.
    for (const std::int32_t code : {5, 300, 2105}) {
        model::Model.FloorTable[1].V30 = code;
        load = 3;
        BeamSlabOverlapDeduction(1, load);
        EXPECT_EQ(load, 3) << code;
    }
}

TEST_F(SlabWeightTest, SwitchedOffOrSteelOrUnknownBeamKeepsItsLoad) {
    Beside(1, 0);
    double load = 3;
    model::Options.Value[2][1] = 1;
    BeamSlabOverlapDeduction(1, load);
    EXPECT_EQ(load, 3);
    model::Options.Value[2][1] = 0;
    model::Model.BeamTable[1].ProfileNumber = 4;
    BeamSlabOverlapDeduction(1, load);
    EXPECT_EQ(load, 3);
    BeamSlabOverlapDeduction(3, load);
    EXPECT_EQ(load, 3);
}

}  // namespace
}  // namespace dralip::test
