// The quantity take-off of the one-bay, one-storey demo building (zovdemo
// --one-bay), counted by hand: the frame 5 m (X) by 4 m (Y) between axes,
// 3 m high; four 30 x 30 columns, the front two (S101, S102) on the
// continuous footing S1 (web 100 x 40 cm, no flange), the back two on the
// single footings F1, F2 (1.00 x 1.00 x 0.60 m); four 30 x 50 beams, one
// 15 cm slab; the foundations' undersides at -1.20 m, the ground 0 at the
// front and 0.50 m at the back. Concrete C25 (fck 250 kg/cm², gc 1.5),
// steel S420 (fyk 4200, gs 1.15), covers 3 cm (columns), 2.5 cm (beams),
// 5 cm (foundations). The chapter runs through the printing program's
// start-up on the written project.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "dralip/quantity/rebar_items.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/demo/demo_one_bay.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

// Weight of n bars of d mm, each L m long (deformed bars: no hooks), kg.
double Weight(double n, double d, double L) { return n * d * d / 162.2 * L; }

class OneBayQuantitiesTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        demo::MakeOneBayBuilding(s);
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); }
    // The printed line holding `row`, with "|" standing for the frame's bar.
    static bool Prints(const std::string& text, std::string row) {
        for (char& c : row)
            if (c == '|') c = '\xA1';
        return text.find(row) != std::string::npos;
    }
};

// The designs the counts below start from, as the demo writes them.
TEST_F(OneBayQuantitiesTest, DemoDesignsAsCounted) {
    ASSERT_EQ(model::Model.StoreyCount, 1);
    ASSERT_EQ(model::Model.ColumnCount, 4);
    ASSERT_EQ(model::Model.BeamCount, 4);
    ASSERT_EQ(model::Model.FloorCount, 1);
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord smx;
    rt::Get(model::ColumnFileNo, 1, col);
    rt::Get(model::VerticalRebarFileNo, 1, smx);
    using V = model::VerticalRebarRecord;
    // 3 bars of 14 mm a face, ties of 8 mm at 15 cm (10 cm in the confined
    // zones), beams 50 cm deep framing in at the top.
    EXPECT_EQ(smx.Get(V::MainBarCount), 3);
    EXPECT_EQ(smx.Get(V::MainBarDiameter), 14);
    EXPECT_EQ(smx.Get(V::TieDiameter), 8);
    EXPECT_EQ(smx.Get(V::TieSpacing), 15);
    EXPECT_EQ(smx.Get(V::TieSpacingConfined), 10);
    EXPECT_EQ(col.Get(model::VerticalMemberRecord::RigidZoneX), 50);
    EXPECT_EQ(col.Get(model::VerticalMemberRecord::MemberAbove), 0);
    // Beams: one set of 8 mm stirrups, 10 cm in the middle, 20 cm at the ends;
    // the columns reach 0.15 m either side of the axis crossings.
    model::BeamRecord bea;
    model::BeamRebarRecord kmx;
    rt::Get(model::BeamFileNo, 1, bea);
    rt::Get(model::BeamRebarFileNo, 1, kmx);
    EXPECT_EQ(kmx.Get(model::BeamRebarRecord::StirrupSets), 1);
    EXPECT_EQ(kmx.Get(model::BeamRebarRecord::StirrupSpacing), 10);
    EXPECT_EQ(kmx.Get(model::BeamRebarRecord::StirrupSpacing2), 20);
    EXPECT_FLOAT_EQ(bea.Get(model::BeamRecord::StartSupportOuter), 0.15f);
    EXPECT_FLOAT_EQ(bea.Get(model::BeamRecord::StartSupportInner), 0.15f);
    // The slab: 8 mm bars at 30 cm both ways, straight and bent.
    model::SlabDesignRecord dmx;
    rt::Get(model::SlabDesignFileNo, 1, dmx);
    EXPECT_EQ(dmx.Get(model::SlabDesignRecord::XStraightCode), 8);
    EXPECT_EQ(dmx.Get(model::SlabDesignRecord::XStraightSpacing), 30);
    EXPECT_EQ(dmx.Get(model::SlabDesignRecord::XBentSpacing), 30);
    EXPECT_EQ(dmx.Get(model::SlabDesignRecord::YStraightSpacing), 30);
    // The continuous footing: 8 mm stirrups of two legs' sets, 20 cm, 10 cm
    // near the columns; 4 montage and 2 bent bars of 12 mm.
    model::FoundationDesignRecord tmx;
    rt::Get(model::FoundationDesignFileNo, 1, tmx);
    using FD = model::FoundationDesignRecord;
    EXPECT_EQ(tmx.Get(FD::StirrupLegs), 2);
    EXPECT_EQ(tmx.Get(FD::StirrupSpacing), 20);
    EXPECT_EQ(tmx.Get(FD::StirrupEndSpacing), 10);
    EXPECT_EQ(tmx.Get(FD::MontageCount), 4);
    EXPECT_EQ(tmx.Get(FD::BentCount), 2);
    EXPECT_DOUBLE_EQ(DetailingValue("FoundationCover"), 5);
}

// Formwork, concrete and excavation of every member group.
TEST_F(OneBayQuantitiesTest, FormworkConcreteAndExcavation) {
    const std::string text = PrintText(Chapter);
    // Continuous footing, one span of 5.00 m: concrete (B - Bo = 0) 1.00 x
    // 0.40 x 5.00 = 2.0 m³; its formwork is the side faces, counted apart.
    EXPECT_TRUE(Prints(text, "|S1   S101-S102    |  5.00|   40 |  100 |      |  100 |       |    2.0|"));
    // Single footings, flat: 1.00 x 1.00 x 0.60 = 0.6 m³, 0.60 x 2 x 2.00 = 2.4 m².
    EXPECT_TRUE(Prints(text, "|F1   S103         |  1.00| 1.00 |   60 |      |   0.0|    2.4|    0.6|"));
    EXPECT_TRUE(Prints(text, "|F2   S104         |  1.00| 1.00 |   60 |      |   0.0|    2.4|    0.6|"));
    // Foundation: concrete 2.0 + 2 x 0.6 = 3.20; formwork 2 x 2.4 + the
    // footing's faces (2 x 5.00 + 2 x 1.00) x 0.40 = 4.80, together 9.60.
    EXPECT_TRUE(Prints(text, "|      TEMEL           |     3.20|     9.60|          |"));
    // Slab between the beams' faces: (5.00 - 2 x 0.15) x (4.00 - 2 x 0.15) =
    // 4.70 x 3.70 = 17.39 m²; x 0.15 = 2.6085 m³; no free edge.
    EXPECT_TRUE(Prints(text, "|D101  |   15|  4.70|  4.70|  3.70|  3.70|    17.39|     2.61|      0.00|"));
    // Beams: the slab on one side, d1 50, d2 50 - 15 = 35; clear spans 5.00 -
    // 0.30 = 4.70 and 4.00 - 0.30 = 3.70; F = (50 + 35 + 30) x Ln / 100 =
    // 5.405 and 4.255 m²; C = 0.50 x 0.30 x Ln = 0.705 and 0.555 m³.
    EXPECT_TRUE(Prints(text, "|K101  |   30|   50|   50|   35|  4.70|     5.41|     0.70|"));
    EXPECT_TRUE(Prints(text, "|K102  |   30|   50|   35|   50|  4.70|     5.41|     0.70|"));
    EXPECT_TRUE(Prints(text, "|K103  |   30|   50|   50|   35|  3.70|     4.26|     0.55|"));
    EXPECT_TRUE(Prints(text, "|K104  |   30|   50|   35|   50|  3.70|     4.26|     0.55|"));
    // Beam totals 2 x 5.405 + 2 x 4.255 = 19.32 m², 2 x 0.705 + 2 x 0.555 = 2.52 m³.
    EXPECT_NEAR(Quantity.StoreyFormworkArea[quantity::KindBeam][1], 19.32, 1e-4);
    EXPECT_NEAR(Quantity.StoreyConcreteVolume[quantity::KindBeam][1], 2.52, 1e-4);
    // Columns: Uk = 120 cm, Hk = 3.00 m: 1.20 x 3.00 = 3.60 m² less the two
    // beams framing in, 2 x 0.30 x 0.50 = 0.30, gives 3.30; 0.09 x 3.00 = 0.27 m³.
    for (const char* c : {"S101", "S102", "S103", "S104"})
        EXPECT_TRUE(Prints(text, std::string("|") + c + "  | Dikdortgen |   30|   30|  120|  3.00|     3.30|     0.27|")) << c;
    EXPECT_NEAR(Quantity.StoreyFormworkArea[quantity::KindColumn][1], 13.2, 1e-4);
    EXPECT_NEAR(Quantity.StoreyConcreteVolume[quantity::KindColumn][1], 1.08, 1e-4);
    // Storey: 2.61 + 2.52 + 1.08 = 6.21 m³ and 17.39 + 19.32 + 13.20 = 49.91 m²;
    // building 3.20 + 6.21 = 9.41 m³ and 9.60 + 49.91 = 59.51 m².
    EXPECT_TRUE(Prints(text, "| 1> 1          Toplam |     6.21|    49.91|      0.00|"));
    EXPECT_TRUE(Prints(text, "| TOPLAM               |     9.41|    59.51|      0.00|"));
    // Excavation: the bottom outline 1 m outside the axes, 7 x 6 = 42 m²; the
    // top one widens by a third of the depth: 1 + 1.2 / 3 = 1.40 at the front
    // corners, 1 + 1.7 / 3 = 1.5667 at the back, a trapezium (7.80 + 8.1333) /
    // 2 x 6.9667 = 55.501 m²; mean depth over the bottom perimeter 26 m:
    // (1.20 x 7 + 1.45 x 6 + 1.70 x 7 + 1.45 x 6) / 26 = 1.45 m. The side
    // bands' areas add up to the top less the bottom, so both estimates are
    // (42 + 55.501) / 2 x 1.45 = 70.69 m³.
    EXPECT_DOUBLE_EQ(Quantity.LowestFoundationLevel, static_cast<double>(-1.2f));
    EXPECT_NE(text.find(" HAFRIYAT:    70.69m"), std::string::npos);
    // Area ratio: four 0.09 m² columns on the floor area of the mass file,
    // 5 x 4 = 20 m²: 0.36 / 20 = 1.8 %.
    EXPECT_TRUE(Prints(text, "|   1     (1)     |   20.00       |    0.36      %1.800 |"));
}

// Every bar group of the storey: count, length and weight, and the lap of the
// columns' bars.
TEST_F(OneBayQuantitiesTest, StoreyBarGroups) {
    // Lap of a 14 mm column bar: fctd = 1.1 x sqrt(250) / 1.5 = 11.594,
    // fyd = 4200 / 1.15 = 3652.2, a seismic code: factor 1.5;
    // 0.12 x 1.5 x 3652.2 x 1.4 / 11.594 = 79.4 cm, above 20 and 40 diameters (56).
    EXPECT_EQ(quantity::LapSpliceLength(1.4, 0, 1, 0), 79);
    // The project's material 0 with a strength of its own, 300 kg/cm2, is
    // taken as it stands: fctd = 1.1 x sqrt(300) / 1.5 = 12.702;
    // 0.12 x 1.5 x 3652.2 x 1.4 / 12.702 = 72.5 cm, above 56: 72. The
    // printer's lap and the viewer's development length are one rule.
    {
        auto& own = common::Materials.MaterialTable[0].MaterialConcreteStrength;
        const auto kept = own;
        own = 300;
        EXPECT_EQ(quantity::LapSpliceLength(1.4, 0, 1, 0), 72);
        for (std::int32_t set = 0; set <= 10; ++set) {
            for (std::int32_t second = 0; second <= 1; ++second)
                EXPECT_EQ(quantity::LapSpliceLength(1.4, set, 1, second), common::AnchorageLength(1.4, set, 1, second))
                    << set << " " << second;
        }
        own = kept;
    }
    PrintText(Chapter);
    struct Group {
        std::uint8_t kind;
        std::int32_t member;
        int d, n, length;  // mm, bars, cm
        std::uint8_t type;
    };
    std::vector<Group> expected = {
        // Slab: Lx 5.00, Ly 4.00 (0.4 x 15 = 6 is not below the spans, so the
        // record spans and each edge's mean allowance, 0.15, hold).
        // X bars over Ly - 0.30 = 3.70: Int(370 / 30) + 1 = 13; Y bars over
        // 4.70: Int(470 / 30) + 1 = 16. Straight 0.15 + L + 0.15; bent
        // L + 0.8 x 0.15 + 2 x (0.15 + 0.15): 5.30, 5.72, 4.30, 4.72.
        {1, 1, 8, 13, 530, 1},
        {1, 1, 8, 13, 572, 2},
        {1, 1, 8, 16, 430, 4},
        {1, 1, 8, 16, 472, 5},
    };
    // Beams: no beam continues past its columns, so each end turns down
    // 0.50 - 3 x 0.025 = 0.425 and crosses the support 0.15: 0.575.
    // Montage and span bars L + 2 x 0.575: 6.15 (X), 5.15 (Y). Support bars
    // Ln / 4 + 0.15 + 0.575: 1.90 and 1.65. Stirrups: ends 2 x Int(100 / 20)
    // + 2 = 12 over 2.40 m; middle Near((Ln - 2.40) / 0.10) + 12 + 2:
    // 23 + 14 = 37 and 13 + 14 = 27; length 2 x (80 - 4 x 1.0) / 100 + 2 x 0.10 = 1.72.
    for (std::int32_t b = 1; b <= 4; ++b) {
        const bool x = b <= 2;
        expected.push_back({2, b, 14, 2, x ? 615 : 515, 4});
        expected.push_back({2, b, 14, 3, x ? 615 : 515, 1});
        expected.push_back({2, b, 16, 1, x ? 190 : 165, 5});
        expected.push_back({2, b, 16, 1, x ? 190 : 165, 7});
        expected.push_back({2, b, 8, x ? 37 : 27, 172, 9});
    }
    // Columns: 2 x 3 bars of 14 mm, 3.00 m plus at the stack's top the lap
    // less the cover less the beam depth: Near(79 - 3) / 100 - 0.50 = 0.26
    // (above the hook 1.2 x 14 - 3 = 14 cm): 3.26 m. Ties: confined length
    // max(30, 50, (300 - 50) / 6) = 50; Int(100 / 10) + Int(50 / 10) + 1 = 16
    // in the zones, Int((300 - 10 x 16) / 15) = 9 between: 25; length
    // 2 x 60 - 8 x 1.5 = 108 cm plus two 8 cm hooks: 1.24 m.
    for (std::int32_t c = 1; c <= 4; ++c) {
        expected.push_back({3, c, 14, 6, 326, 2});
        expected.push_back({3, c, 8, 25, 124, 3});
    }
    ASSERT_EQ(Quantity.RebarItemCount, static_cast<std::int32_t>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const quantity::RebarItem& r = Quantity.RebarItemList[k + 1];
        const Group& g = expected[k];
        EXPECT_EQ(r.Kind, g.kind) << k;
        EXPECT_EQ(r.Member, g.member) << k;
        EXPECT_EQ(r.Diameter, g.d) << k;
        EXPECT_EQ(r.Count, g.n) << k;
        EXPECT_EQ(r.Length, g.length) << k;
        EXPECT_EQ(r.BarType, g.type) << k;
    }
    // Storey weights by member group (kg): slab 8 mm
    // 13 x (5.30 + 5.72) + 16 x (4.30 + 4.72) = 287.58 m: 113.47 kg; beams
    // 8 mm 2 x 37 x 1.72 + 2 x 27 x 1.72 = 220.16 m: 86.87; 14 mm
    // 2 x 5 x 6.15 + 2 x 5 x 5.15 = 113.0 m: 136.55; 16 mm 4 x 1.90 + 4 x 1.65
    // = 14.2 m: 22.41; columns 14 mm 4 x 6 x 3.26 = 78.24 m: 94.54; 8 mm
    // 4 x 25 x 1.24 = 124 m: 48.93.
    const auto groupWeight = [](int kind) {
        double w = 0;
        for (int s = 0; s <= 15; ++s) w += Quantity.StoreyRebarWeight[kind][1][s];
        return w;
    };
    EXPECT_NEAR(groupWeight(quantity::KindSlab), Weight(1, 8, 287.58), 0.01);
    EXPECT_NEAR(groupWeight(quantity::KindBeam), Weight(1, 8, 220.16) + Weight(1, 14, 113.0) + Weight(1, 16, 14.2), 0.01);
    EXPECT_NEAR(groupWeight(quantity::KindColumn), Weight(1, 14, 78.24) + Weight(1, 8, 124), 0.01);
}

// The foundation's bar groups, and the summaries against the member tables.
TEST_F(OneBayQuantitiesTest, FoundationBarsAndSummaries) {
    const std::string text = PrintText(Chapter);
    // Continuous footing, one span of 5.00 m, H 40: bent bars 5.00 + 0.40 (the
    // first span's end) + max(0.7, 0.15 - 0.30 / 4) + 0.40 = 6.50 m; stirrups
    // Int((500 - 160) / 20) + 2 x Int(80 / 10) = 33 sets of two: 66, the
    // inner width Near((100 - 2 x 3) x 2 / 3) = 63: 2 x 0.63 + 2 x 0.34 = 1.94 m;
    // montage 2 x 0.40 + 5.00 = 5.80 m (no lap below 12 m).
    EXPECT_TRUE(Prints(text, "|S1    |Pilye    |   2| 12 |  650|Etriye   |  66|  8 |  194|Montaj   |   4| 12 |  580|"));
    // Single footings: 1.00 + (2 x 0.60 - 0.10) - 0.10 = 2.00 m each way.
    EXPECT_TRUE(Prints(text, "|F1    |X D\xFCz    |   4| 14 |  200|Y D\xFCz    |   4| 14 |  200|"));
    // Dowels, 2 x 3 bars of 14 mm: 0.40 + 1.10 = 1.50 m on the continuous
    // footing, 0.60 + 0.50 + 1.10 = 2.20 m on a single footing.
    EXPECT_TRUE(Prints(text, "|S101  |Filiz    |   6| 14 |  150|"));
    EXPECT_TRUE(Prints(text, "|S103  |Filiz    |   6| 14 |  220|"));
    // Foundation steel: 8 mm 66 x 1.94 = 128.04 m: 50.52 kg; 12 mm
    // 2 x 6.50 + 4 x 5.80 = 36.2 m: 32.14; 14 mm 2 x (4 + 4) x 2.00 +
    // 2 x 6 x 1.50 + 2 x 6 x 2.20 = 76.4 m: 92.32; 175.0 in all.
    EXPECT_TRUE(Prints(text, "|   TEMEL             |     50.5|     32.1|     92.3|      0.0|    175.0|"));
    // The storey row is the sum of the member tables' groups: 8 mm
    // 113.47 + 86.87 + 48.93 = 249.27, 14 mm 136.55 + 94.54 = 231.09, 16 mm
    // 22.41: 502.8; the building adds the foundation.
    EXPECT_TRUE(Prints(text, "| 1> 1          Toplam|    249.3|      0.0|    231.1|     22.4|    502.8|"));
    EXPECT_TRUE(Prints(text, "|      TOPLAM         |    299.8|     32.1|    323.4|     22.4|    677.8|"));
    double items = 0;
    for (std::int32_t k = 1; k <= Quantity.RebarItemCount; ++k) {
        const quantity::RebarItem& r = Quantity.RebarItemList[static_cast<std::size_t>(k)];
        items += Weight(r.Count, r.Diameter, r.Length / 100.0);
    }
    double storey = 0, foundation = 0;
    for (int kind = 1; kind <= 3; ++kind)
        for (int s = 0; s <= 15; ++s) storey += Quantity.StoreyRebarWeight[kind][1][s];
    for (int s = 0; s <= 15; ++s) foundation += Quantity.FoundationRebarWeight[s];
    EXPECT_NEAR(storey, items, 0.01);
    EXPECT_NEAR(foundation, Weight(1, 8, 128.04) + Weight(1, 12, 36.2) + Weight(1, 14, 76.4), 0.01);
    // The storey's concrete and formwork rows are the member tables' totals.
    double concrete = 0, formwork = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        concrete += Quantity.StoreyConcreteVolume[kind][1];
        formwork += Quantity.StoreyFormworkArea[kind][1];
    }
    EXPECT_NEAR(concrete, 2.6085 + 2.52 + 1.08, 1e-3);
    EXPECT_NEAR(formwork, 17.39 + 19.32 + 13.2, 1e-2);
}

// "BagKirOps" of the settings store: with 1, a foundation shallower than
// storey 0's level takes that level as the dowels' depth. Storey 0 at 0.80 m:
// the continuous footing's 0.40 becomes 0.80, dowels 0.80 + 1.10 = 1.90 m;
// the single footing's 0.60 + 0.50 = 1.10 stays, 1.10 + 1.10 = 2.20 m.
TEST_F(OneBayQuantitiesTest, DowelsReachStoreyZerosLevelWithTheTieBeamSetting) {
    model::Model.StoreyTable[0].Level = 0.8f;
    // The printer's start-up reads the stored setting, as the viewer's does.
    rt::SaveSetting(model::SettingsApp, "ZOVKOL", "BagKirOps", "1");
    model::ReadColumnBarSettings();
    const std::string raised = PrintText(Chapter);
    rt::DeleteSetting(model::SettingsApp, "ZOVKOL", "BagKirOps");
    model::ReadColumnBarSettings();
    const std::string plain = PrintText(Chapter);
    EXPECT_TRUE(Prints(raised, "|S101  |Filiz    |   6| 14 |  190|")) << raised;
    EXPECT_TRUE(Prints(raised, "|S103  |Filiz    |   6| 14 |  220|"));
    EXPECT_TRUE(Prints(plain, "|S101  |Filiz    |   6| 14 |  150|"));
}

}  // namespace
}  // namespace dralip::test
