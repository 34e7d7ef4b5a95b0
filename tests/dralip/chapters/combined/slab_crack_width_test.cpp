// Crack width of solid slabs from their span bars, and the end conditions of
// their spans (a slab in parts takes the member of its neighbour part).

#include "dralip/chapters/combined/slab_crack_width.h"

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "dralip/chapters/fea/stair_model.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"

namespace dralip::combined {
namespace {

using model::SlabDesignRecord;
using model::SlabResultRecord;

class SlabCrackWidthTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::Model.FloorTable[1].Number = 101;
        model::Model.FloorTable[2].Number = 101;
        common::Materials = common::MaterialState{};
        common::Materials.BeamColumnSteelClass = 3;
        model::Model.FloorSteelClass = 3;
        common::Materials.SteelClassStrength[3] = 4200;
        common::Materials.SteelMaterialFactor = 1.15f;
        SlabCrackSettings = SlabCrackSettingValues{};
        slab_beam::Services.CrackWidthLimit = 0.3;
        // Members on all four edges, continuous over every support.
        for (int k = 1; k <= 4; ++k) flo.Set(SlabResultRecord::EdgeSupportMember(k), 10 + k);
        dmx.Set(SlabDesignRecord::MxLeft, 1.0f);
        dmx.Set(SlabDesignRecord::MxRight, 1.0f);
        dmx.Set(SlabDesignRecord::MyLeft, 1.0f);
        dmx.Set(SlabDesignRecord::MyRight, 1.0f);
        // X: straight 10 mm bars at 15 cm; required span area 5 cm²/m
        // (1.2 x 5 is above the 5.24 given).
        dmx.Set(SlabDesignRecord::XStraightCode, std::int16_t{10});
        dmx.Set(SlabDesignRecord::XStraightSpacing, std::int16_t{15});
        dmx.Set(SlabDesignRecord::AsxSpan, 5.0f);
        dmx.Set(SlabDesignRecord::AsySpan, 5.0f);
    }
    void TearDown() override { slab_beam::Services.CrackWidthLimit = 0; }
    SlabResultRecord flo;
    SlabDesignRecord dmx;
    static SlabResultRecord NoNeighbour(std::int32_t) { return {}; }
};

TEST_F(SlabCrackWidthTest, HandWorkedWidths) {
    // c 2 cm: A = 15 (4 + 1 + 1) = 90 cm², fs = 0.7 x 4200 / 1.15 = 2556.5,
    // wk = 1.3e-5 fs (2 x 90)^0.333.
    EXPECT_NEAR(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0.187326, 1e-6);
    struct Case {
        const char* name;
        void (*change)(SlabDesignRecord&);
        double wk;
    } cases[] = {
        {"bent-up bars halve the area per bar; 7.85 cm² > 1.2 x 5 divides by 1.2",
         [](SlabDesignRecord& d) {
             d.Set(SlabDesignRecord::XBentDiameter, std::int16_t{10});
             d.Set(SlabDesignRecord::XBentSpacing, std::int16_t{30});
         },
         0.123929},
        {"Y bars of 12 at 20 give the larger value",
         [](SlabDesignRecord& d) {
             d.Set(SlabDesignRecord::YStraightCode, std::int16_t{12});
             d.Set(SlabDesignRecord::YStraightSpacing, std::int16_t{20});
         },
         0.208423},
        {"a straight code of 10000 or more gives no value",
         [](SlabDesignRecord& d) { d.Set(SlabDesignRecord::XStraightCode, std::int16_t{10010}); }, 0},
        {"no bars", [](SlabDesignRecord& d) { d.Set(SlabDesignRecord::XStraightSpacing, std::int16_t{0}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlabDesignRecord d = dmx;
        c.change(d);
        EXPECT_NEAR(SlabCrackWidth(1, flo, d, NoNeighbour), c.wk, 1e-6);
    }
    // fy is the slab steel's, not the beams' and columns': class 2 of 5000
    // gives fs = 0.7 x 5000 / 1.15 = 3043.5 and wk = 0.187326 x 5000 / 4200.
    common::Materials.SteelClassStrength[2] = 5000;
    model::Model.FloorSteelClass = 2;
    EXPECT_NEAR(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0.223007, 1e-6);
    model::Model.FloorSteelClass = 3;
    // Steel below 3500 kg/cm²: times 1.7.
    common::Materials.SteelClassStrength[3] = 3000;
    EXPECT_NEAR(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0.227468, 1e-6);
}

TEST_F(SlabCrackWidthTest, SlabsWithoutAWidth) {
    slab_beam::Services.CrackWidthLimit = 0;
    EXPECT_EQ(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0);
    slab_beam::Services.CrackWidthLimit = 0.3;
    model::Model.FloorTable[1].V8 = 40;  // ribbed
    EXPECT_EQ(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0);
    model::Model.FloorTable[1].V8 = 0;
    model::Model.FloorTable[1].V25 = 1;  // stair slab
    EXPECT_EQ(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0);
    model::Model.FloorTable[1].V25 = 0;
    // X free at its start: only Y could give a value, and Y has no bars.
    flo.Set(SlabResultRecord::EdgeSupportMember(1), 0);
    dmx.Set(SlabDesignRecord::MxLeft, 0.0f);
    EXPECT_EQ(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0);
}

TEST_F(SlabCrackWidthTest, EndConditionCodes) {
    struct Case {
        std::int32_t startMember, endMember;
        float startMoment, endMoment;
        std::int16_t code;
    } cases[] = {
        {1, 2, 1, 1, 0}, {1, 2, 0, 1, 1}, {1, 2, 1, 0, 2}, {0, 2, 0, 1, 3},
        {1, 0, 1, 0, 4}, {1, 2, 0, 0, 5}, {0, 0, 0, 0, 6}, {-1, 2, 1, 1, 6}, {1, 2, -1, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SlabResultRecord f;
        SlabDesignRecord d;
        f.Set(SlabResultRecord::EdgeSupportMember(1), c.startMember);
        f.Set(SlabResultRecord::EdgeSupportMember(2), c.endMember);
        d.Set(SlabDesignRecord::MxLeft, c.startMoment);
        d.Set(SlabDesignRecord::MxRight, c.endMoment);
        std::int16_t x = -1, y = -1;
        SlabEndConditions(1, f, d, x, y, NoNeighbour);
        EXPECT_EQ(x, c.code);
        EXPECT_EQ(y, 6);
    }
}

TEST_F(SlabCrackWidthTest, PartOfASplitSlabTakesTheNeighbourPartsMember) {
    // X start without a member; across it slab 2, a part of the same slab
    // (number 101), whose X start member is 7.
    flo.Set(SlabResultRecord::EdgeSupportMember(1), 0);
    flo.Set(SlabResultRecord::EdgeNeighbourSlab(1), std::int16_t{2});
    const auto neighbour = [](std::int32_t slab) {
        SlabResultRecord r;
        if (slab == 2) r.Set(SlabResultRecord::EdgeSupportMember(1), 7);
        return r;
    };
    std::int16_t x = -1, y = -1;
    SlabEndConditions(1, flo, dmx, x, y, neighbour);
    EXPECT_EQ(x, 0);
    EXPECT_NEAR(SlabCrackWidth(1, flo, dmx, neighbour), 0.187326, 1e-6);
    // A slab of another number across the edge lends nothing.
    model::Model.FloorTable[2].Number = 102;
    SlabEndConditions(1, flo, dmx, x, y, neighbour);
    EXPECT_EQ(x, 6);
}


// A slab of a stair group with an edge on no member takes the group's
// support mode plus 1 and has no crack width, whatever its kind; with
// members on every edge it counts by its kind alone.
TEST_F(SlabCrackWidthTest, SlabsOfAStairGroup) {
    fea::Stairs = fea::StairModelState{};
    fea::Stairs.SlabGroup.assign(3, 0);
    fea::Stairs.SlabGroupKind.assign(3, 0);
    fea::Stairs.SlabGroup[1] = 1;
    fea::Stairs.SlabGroupKind[1] = 2;
    EXPECT_EQ(StairSlabCode(1, flo), 0);  // members on all four edges: an ordinary slab
    EXPECT_GT(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0);
    flo.Set(SlabResultRecord::EdgeSupportMember(3), 0);
    EXPECT_EQ(StairSlabCode(1, flo), 3);
    dmx.Set(SlabDesignRecord::MyLeft, 0.0f);  // Y free at its start, X still supported
    EXPECT_EQ(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0);
    fea::Stairs.SlabGroupKind[1] = 0;
    EXPECT_EQ(StairSlabCode(1, flo), 1);
    fea::Stairs.SlabGroup[1] = 0;
    EXPECT_EQ(StairSlabCode(1, flo), 0);
    EXPECT_GT(SlabCrackWidth(1, flo, dmx, NoNeighbour), 0);
    fea::Stairs = fea::StairModelState{};
}

}  // namespace
}  // namespace dralip::combined
