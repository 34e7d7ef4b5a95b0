// Slab bar areas, the bars of a required area and the re-selected support
// bars of a slab edge, against the worked values of the transfer check.

#include "virmon/wall/slab_transfer_bars.h"

#include <gtest/gtest.h>

#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/slab_design.h"

namespace virmon {
namespace {

using D = model::SlabDesignRecord;

TEST(SlabBarAreaTest, SpacingRibPackedAndZeroForms) {
    struct Case {
        double d, v, rib, area;
    };
    const Case cases[] = {
        {12, 15, 0, 144 / 127.3 * 100 / 15},     // 7.54 cm²/m
        {12, 2, 50, 144 / 127.3 * 2 * 100 / 50},  // 4.52 cm²/m
        {11120, 15, 0, 144 / 127.3 * 100 / 15},  // group 1, one bar, 12 mm
        {100, 20, 0, 10000 / 127.3 * 100 / 20},  // 100 itself is a diameter
        {-12, 15, 0, 144 / 127.3 * 100 / 15},
        {12, 0, 0, 0},
        {0, 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.v << " " << c.rib);
        EXPECT_NEAR(SlabBarAreaPerMetre(c.d, c.v, c.rib), c.area, 1e-4);
    }
    EXPECT_NEAR(SlabBarAreaPerMetre(12, 15, 0), 7.54, 0.005);
    EXPECT_NEAR(SlabBarAreaPerMetre(12, 2, 50), 4.52, 0.005);
}

class SlabTransferBarsTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::BarLibraries = model::BarLibraryState{};
        SlabDesign = SlabDesignState{};
        SlabTransferBars = SlabTransferBarState{};
        SlabDesign.Options.MinMainDiameter = 8;
        SlabDesign.Options.MinRibBarDiameter = 10;
        SlabDesign.Options.MinBarSpacing = 7;
        SlabDesign.Options.MaxSlabBarSpacing = 25;
        Bars(1, {8, 10, 12, 14, 16});
        Bars(2, {12, 14, 16, 20, 25});
        Bars(3, {12, 14, 16});
        rt::Open(model::SlabDesignFileNo, dir.File("P.DMX"), rt::OpenMode::Random, 250);
        rt::Put(model::SlabDesignFileNo, 1, D{});
        model::Model.FloorTable[1].Number = 101;
        model::Model.FloorCount = 1;
    }
    void TearDown() override { rt::Files.CloseAll(); }
    static void Bars(int list, std::initializer_list<float> d) {
        int j = 0;
        for (const float v : d) model::BarLibraries.BarTable[list][++j] = v;
        model::BarLibraries.BarGroupCount[list] = j;
    }
    static D Record() {
        D r;
        rt::Get(model::SlabDesignFileNo, 1, r);
        return r;
    }
    testing_support::TempFolder dir;
};

TEST_F(SlabTransferBarsTest, BarsOfARequiredAreaTakeTheLastBeamBar) {
    std::int32_t n = 0, d = 0;
    TransferBarCount(10, n, d);
    EXPECT_EQ(d, 25);
    EXPECT_EQ(n, 3);  // 10 / 4.91 = 2.04
    TransferBarCount(4.9, n, d);
    EXPECT_EQ(n, 1);
}

TEST_F(SlabTransferBarsTest, SpacingFormSupportBarsAndTheirLowerBound) {
    // 8 mm: floor(50.27 / 5) = 10 cm lies between 7 and 25.
    AddSlabTransferBars(1, 2, 5.0, 1.5);
    D r = Record();
    EXPECT_EQ(r.Get(D::XRightAddCode), 8);
    EXPECT_EQ(r.Get(D::XRightAddSpacing), 10);
    EXPECT_EQ(r.Get(D::TransferFlags), 4);
    // 1.035 cm²/m is designed; 1.03 clears the pair.
    AddSlabTransferBars(1, 1, 1.035, 1.5);
    EXPECT_NE(Record().Get(D::YLeftAddCode), 0);
    AddSlabTransferBars(1, 1, 1.03, 1.5);
    EXPECT_EQ(Record().Get(D::YLeftAddCode), 0);
    EXPECT_EQ(Record().Get(D::YLeftAddSpacing), 0);
    // A cleared edge is marked as chosen by the transfer check too.
    AddSlabTransferBars(1, 3, 1.03, 1.5);
    EXPECT_EQ(Record().Get(D::YRightAddCode), 0);
    EXPECT_NE(Record().Get(D::TransferFlags) & 8, 0);
    // Slab 0: nothing read or written.
    AddSlabTransferBars(0, 1, 5, 1.5);
}

TEST_F(SlabTransferBarsTest, TheSpacingListHoldsTheEvenDiametersAndSixteen) {
    Bars(1, {8, 10});
    Bars(2, {8, 10});
    Bars(3, {8, 10});
    AddSlabTransferBars(1, 4, 3, 1.5);
    EXPECT_EQ(SlabTransferBars.List0, (std::vector<float>{8, 10, 16}));
}

TEST_F(SlabTransferBarsTest, RibFormCountsBarsPerRibWithinTheRibWidth) {
    model::FloorEntry& f = model::Model.FloorTable[1];
    f.V5 = 0;   // two-way
    f.V8 = 50;  // rib spacing
    f.V13 = 305;
    for (const auto& [width, most] : {std::pair{12, 2}, std::pair{13, 3}}) {
        SCOPED_TRACE(width);
        f.V7 = static_cast<std::int16_t>(width);
        ASSERT_EQ(SlabIsContinuous(1), 1);
        // Far more than the ribs take: the last bar, as many as fit.
        AddSlabTransferBars(1, 1, 200, 0.5);
        const D r = Record();
        EXPECT_EQ(r.Get(D::YLeftAddCode), 16);
        EXPECT_EQ(r.Get(D::YLeftAddSpacing), most);
        // 0.9 m or less: no extra bars.
        EXPECT_EQ(r.Get(D::TransferByte2), 0);
    }
    // Longer than 0.9 m: extra bars in the topping.
    AddSlabTransferBars(1, 1, 200, 1.0);
    EXPECT_EQ(Record().Get(D::TransferByte2) & 2, 2);
    EXPECT_GT(Record().Get(D::TransferByte3), 0);
}

// The support bar area of one slab edge, by hand: every edge holds 12 mm
// bars with the value 4, read as a spacing of 4 cm (144 / 127.3 x 100 / 4 =
// 28.28 cm²/m) or as 4 bars per 50 cm rib (144 / 127.3 x 4 x 100 / 50 =
// 9.05 cm²/m). A ribbed slab reads every edge per rib when it spans both
// ways, edges 1 and 3 per rib when it spans one way in mode 1 and edges 2
// and 4 in mode 2; a solid slab reads every edge as spacings. Extra transfer
// bars of 10 mm at 20 cm (3.93 cm²/m) on edge 1 count on a ribbed slab's face
// longer than 0.9 m only.
TEST_F(SlabTransferBarsTest, EdgeSupportBarAreaReadsItsFormAndTheExtraBars) {
    model::FloorEntry& f = model::Model.FloorTable[1];
    f.V7 = 12;  // rib width
    f.V13 = 305;
    D r = Record();
    for (std::int32_t edge = 1; edge <= 4; ++edge) {
        r.Set(EdgeSupportDiameter(edge), std::int16_t{12});
        r.Set(EdgeSupportValue(edge), std::int16_t{4});
    }
    r.Set(D::TransferByte2, std::uint8_t{2});
    r.Set(D::TransferByte3, std::uint8_t{10});
    r.Set(D::TransferValue, std::int16_t{20});
    rt::Put(model::SlabDesignFileNo, 1, r);
    const double spacing = 144 / 127.3 * 100 / 4, rib = 144 / 127.3 * 4 * 100 / 50, extra = 100 / 127.3 * 100 / 20;
    struct Case {
        const char* name;
        std::int16_t ribSpacing, mode;
        bool ribForm[5];  // per edge 1..4
    };
    const Case cases[] = {
        {"ribbed, two-way", 50, 0, {false, true, true, true, true}},
        {"ribbed, one-way mode 1", 50, 1, {false, true, false, true, false}},
        {"ribbed, one-way mode 2", 50, 2, {false, false, true, false, true}},
        {"solid", 0, 0, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        f.V8 = c.ribSpacing;
        f.V5 = c.mode;
        for (std::int32_t edge = 1; edge <= 4; ++edge) {
            SCOPED_TRACE(std::string(c.name) + " edge " + std::to_string(edge));
            float area = -1;
            SlabEdgeSupportBarArea(1, edge, area, 0.9);
            EXPECT_NEAR(area, c.ribForm[edge] ? rib : spacing, 1e-4);
            SlabEdgeSupportBarArea(1, edge, area, 0.91);
            const bool extras = edge == 1 && c.ribSpacing > 0;
            EXPECT_NEAR(area, (c.ribForm[edge] ? rib : spacing) + (extras ? extra : 0), 1e-4);
        }
    }
    float area = -1;
    SlabEdgeSupportBarArea(0, 1, area, 2);
    EXPECT_EQ(area, 0);
}

}  // namespace
}  // namespace virmon
