// The rules behind the soil-stress plan and the foundations check, worked by
// hand: the class limits and classes, the passive layer force, the
// live-load decrease, the building totals of a small hand-built model, the sliding check and the advice.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/mat_cantilevers.h"
#include "support/temp_folder.h"
#include "virmon/foundation/foundation_check.h"
#include "virmon/foundation/soil_plan_classes.h"
#include "virmon/foundation/soil_totals.h"

namespace virmon {
namespace {

using model::Model;

TEST(SoilStressClasses, TheLimitsFollowTheAllowableAndTheLargestStress) {
    struct Case {
        const char* name;
        double largest, allowable;
        double l1, l10, l11;
    };
    const Case cases[] = {
        // H = 2: the range shrinks to half the allowable stress, L(c) = c.
        {"largest below half", 8, 20, 1, 10, 11},
        // H = 1: L(c) = 2c.
        {"largest above half", 15, 20, 2, 20, 22},
        // H = 0 (largest over the allowable): the allowable's tenths.
        {"largest over", 30, 20, 2, 20, 22},
        // No largest stress: every limit is the allowable one.
        {"no largest", 0, 20, 20, 20, 22},
        // No allowable stress: the tenths of the largest below 0.
        {"no allowable", 8, 0, -7.2, 0, 0},
    };
    for (const Case& c : cases) {
        const SoilStressLimits l = SoilStressClassLimits(c.largest, c.allowable);
        EXPECT_NEAR(l.L[1], c.l1, 1e-9) << c.name;
        EXPECT_NEAR(l.L[10], c.l10, 1e-9) << c.name;
        EXPECT_NEAR(l.L[11], c.l11, 1e-9) << c.name;
    }
    const SoilStressLimits l = SoilStressClassLimits(8, 20);
    for (int c = 1; c <= 10; ++c) EXPECT_NEAR(l.L[static_cast<std::size_t>(c)], c, 1e-9) << c;
}

TEST(SoilStressClasses, AStressTakesTheLargestLimitStrictlyBelowIt) {
    const SoilStressLimits l = SoilStressClassLimits(8, 20);  // L(c) = c
    struct Case {
        double stress;
        int cls;
    };
    // Equal to L(4) is class 3; below L(1) and 0 class 1; beyond L(10) class 10.
    const Case cases[] = {{4, 3}, {4.01, 4}, {0, 1}, {0.5, 1}, {1.5, 1}, {2.5, 2}, {10, 9}, {10.5, 10}, {99, 10}};
    for (const Case& c : cases) EXPECT_EQ(SoilStressClass(l, c.stress), c.cls) << c.stress;
    // With no largest stress: class 10 above the allowable one, else 1.
    const SoilStressLimits z = SoilStressClassLimits(0, 20);
    EXPECT_EQ(SoilStressClass(z, 20.5), 10);
    EXPECT_EQ(SoilStressClass(z, 19), 1);
    // A mat not above L(1) is black, above it the colour of its class.
    EXPECT_EQ(MatSoilColour(l, 1), gui::Color(0));
    EXPECT_EQ(MatSoilColour(l, 3.5), SoilClassColour(3));
    EXPECT_EQ(SoilClassColour(1), gui::RGB(51, 50, 224));
    EXPECT_EQ(SoilClassColour(10), gui::RGB(255, 40, 40));
}

TEST(FoundationTotalsRules, ThePassiveLayerForce) {
    // K gamma z h B: a force; a layer above the ground gives none.
    EXPECT_NEAR(PassiveLayerForce(1.5, 1.8, 0.5, 1.0, 10), 13.5, 1e-12);
    EXPECT_EQ(PassiveLayerForce(1.5, 1.8, -2, 1.0, 10), 0);
}

TEST(FoundationTotalsRules, TheLiveLoadDecreaseOfBearingPressure) {
    model::VerticalMemberRecord r;
    using VM = model::VerticalMemberRecord;
    r.Set(VM::LiveLoadPermille, std::int16_t(600));
    r.Set(VM::AxialForce, 2, 10.0f);
    r.Set(VM::AxialForce, 9, 4.0f);
    r.Set(VM::AxialForce, 10, 8.0f);
    struct Case {
        const char* name;
        std::int32_t flags;
        int loadCase;
        float factor;
    };
    const Case cases[] = {
        {"switch off", 0, 2, 1},
        {"live load reduced", 2, 2, 0.6f},
        {"a case below Qn keeps 1", 2, 9, 1},
        {"a case above Qn takes Qn over it", 2, 10, 0.75f},
        {"other bits only", 5, 2, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(SoilLiveLoadFactor(r, c.loadCase, c.flags), c.factor, 1e-6) << c.name;
    // A reduction value outside (0, 1] counts as 1.
    r.Set(VM::LiveLoadPermille, std::int16_t(1500));
    EXPECT_EQ(SoilLiveLoadFactor(r, 2, 2), 1);
    r.Set(VM::LiveLoadPermille, std::int16_t(0));
    EXPECT_EQ(SoilLiveLoadFactor(r, 2, 2), 1);
}

class HandBuiltFoundations : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        common::Axes = common::AxisState{};
        auto& a = common::Axes;
        // X axes x = 0 (1001) and x = 20 (1002); Y axes y = 0 (2001), y = 10
        // (2002) and y = 30 (2003).
        a.XAxisTable[2].Coefficient2 = 20;
        a.YAxisTable[2].Coefficient2 = 10;
        a.YAxisTable[3].Coefficient2 = 30;
        model::ContinuousFootingEntry& s = Model.ContinuousFootingTable[1];
        s.V5 = 1001, s.V6 = 2001, s.V7 = 2002;  // 10 m along x = 0
        s.V8 = 50, s.V9 = 50;                   // 0.5 m beyond each end
        s.V4 = 80, s.V2 = 100;                  // base 0.8 m wide, 1.0 m deep
        s.V17 = 200;                            // 2 t/m more
        Model.ColumnDivisor = 1000;
        Model.NodeCount = 1;
        Model.NodeTable[1].XAxisId = 1002, Model.NodeTable[1].YAxisId = 2003;  // (20, 30)
        Model.NodeTable[1].Kind = 1;  // a 40 x 40 column on it
        Model.ColumnCount = 1;
        Model.ColumnTable[1].Number = 1001, Model.ColumnTable[1].SizeX = 40, Model.ColumnTable[1].SizeY = 40;
        model::SingleFootingEntry& f = Model.SingleFootingTable[1];
        f.V1 = 1001, f.V2 = 200, f.V3 = 300, f.V6 = 60;  // 2 x 3 m, 0.6 m deep, centred on the column
        // The soil's unit weight and friction angle of the project text, as
        // the model completion makes a 0 of them.
        Model.Setting9_3 = 1.8, Model.Setting9_4 = 30;
    }
};

// W L = 0.8 x 11 and B L = 2 x 3: area 14.8 m²; self-weights 22 and 9 t and
// the footing's 22 t more: 53 t; the deepest foundation 1.0 m is the
// foundation layer, 0.5 m deep at its middle, 3 m wide across X (the
// footing's extent) and 2 m across Y; divided by 1.4.
TEST_F(HandBuiltFoundations, TheTotalsOfAContinuousAndASingleFooting) {
    float mean = -1, load = 0, area = 0, weight = 0, px = 0, py = 0;
    FoundationTotals(mean, load, area, weight, px, py);
    EXPECT_NEAR(area, 14.8, 1e-4);
    EXPECT_NEAR(load, 53, 1e-4);
    EXPECT_NEAR(mean, 53 / 14.8, 1e-4);
    EXPECT_NEAR(weight, 53, 1e-4);
    const double k = 1 + std::sin(30 / 57.297);
    EXPECT_NEAR(px, k * 1.8 * 0.5 * 1.0 * 3 / 1.4, 1e-4);
    EXPECT_NEAR(py, k * 1.8 * 0.5 * 1.0 * 2 / 1.4, 1e-4);
}

// A mat on x = 20 / x = 0 (first and second axes) and y = 10 / y = 0 (third
// and fourth), 50 cm thick with 1 t/m² more: 20 x 10 = 200 m², self-weight
// 200 x 2.5 x 0.5 = 250 t, 200 t more, mean 450 / 200 = 2.25 t/m². With its
// raft record the switched sides move out: the first and third axes by
// +1 m and +0.5 m (x = 21, y = 10.5), the second and fourth by -1.5 m and
// -2 m (x = -1.5, y = -2).
TEST_F(HandBuiltFoundations, AMatGrowsByTheCantileversOfItsSwitchedSides) {
    Model.ContinuousFootingTable[1].V5 = 0;
    Model.SingleFootingTable[1].V1 = 0;
    model::SlabFoundationEntry& e = Model.SlabFoundationTable[1];
    e.V1 = 50, e.V2 = 1002, e.V3 = 1001, e.V4 = 2002, e.V5 = 2001, e.V7 = 100;
    struct Case {
        const char* name;
        int first, second, third, fourth;  // switches
        double area;                       // m²
    };
    const Case cases[] = {
        {"no raft file", -1, -1, -1, -1, 20 * 10},
        {"all four sides", 1, 1, 1, 1, 22.5 * 12.5},
        {"the first side", 1, 0, 0, 0, 21 * 10},
        {"the second side", 0, 1, 0, 0, 21.5 * 10},
        {"the third side", 0, 0, 1, 0, 20 * 10.5},
        {"the fourth side", 0, 0, 0, 1, 20 * 12},
    };
    testing_support::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::CloseAll();
        model::ResultFiles.RaftRecordCount = 0;
        if (c.first >= 0)
            testing_support::WriteMatCantilevers(dir.File("P.RHE"), {static_cast<std::int16_t>(c.first), static_cast<std::int16_t>(c.second),
                                                                     static_cast<std::int16_t>(c.third), static_cast<std::int16_t>(c.fourth)});
        float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
        FoundationTotals(mean, load, area, weight, px, py);
        EXPECT_NEAR(area, c.area, 1e-3);
        // Self-weight and the area load; no member loads: the sliding weight
        // is the total load.
        EXPECT_NEAR(load, c.area * 2.5 * 0.5 + c.area * 1.0, 1e-3);
        EXPECT_NEAR(weight, load, 1e-3);
        EXPECT_NEAR(mean, 2.25, 1e-5);
    }
    rt::CloseAll();
    model::ResultFiles.RaftRecordCount = 0;
}

// The loads of the members on the foundation: per column axis the first
// column in table order whose two support fields are 0, then every wall
// whose two support fields are 0. Axis 1 has columns 1 (G 100), 2 (G 40,
// Q 10) and 3 (G 7); axis 2 column 4 (G 5). Walls: G 30 Q 20, and a held
// one G 1000. The live-load switch is off: Q counts whole.
//   all free: 100 + 5 + 30 + 20 = 155
//   column 1 held: 40 + 10 + 5 + 50 = 105 (the next column of the axis)
//   columns 1 and 2 held below: 7 + 5 + 50 = 62
//   every column of axis 1 held: 5 + 50 = 55 (nothing for the axis)
TEST_F(HandBuiltFoundations, EachColumnAxisCarriesItsFirstFreeColumnAndEveryFreeWall) {
    using VM = model::VerticalMemberRecord;
    Model.ContinuousFootingTable[1].V5 = 0;
    Model.SingleFootingTable[1].V1 = 0;
    Model.NodeCount = 2;
    Model.ColumnTotal = 4;
    Model.ColumnTable[1].Number = 1001, Model.ColumnTable[2].Number = 2001;
    Model.ColumnTable[3].Number = 3001, Model.ColumnTable[4].Number = 1002;
    testing_support::TempFolder dir;
    rt::CloseAll();
    rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, 900);
    rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, 900);
    model::ResultFiles.PanelRecordCount = 2;
    const auto member = [](int file, long at, float g, float q, std::int16_t storey, std::int16_t below) {
        VM r;
        r.Set(VM::AxialForce, 1, g), r.Set(VM::AxialForce, 2, q);
        r.Set(VM::BottomStorey, storey), r.Set(VM::MemberBelow, below);
        rt::Put(file, at, r);
    };
    struct Case {
        const char* name;
        std::int16_t held1, held2, held3;  // the support fields of columns 1, 2, 3
        double members;
    };
    const Case cases[] = {
        {"all free", 0, 0, 0, 155},
        {"column 1 held", 1, 0, 0, 105},
        {"columns 1 and 2 held", 1, 1, 0, 62},
        {"the whole axis held", 1, 1, 1, 55},
    };
    float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    member(model::ColumnFileNo, 1, 0, 0, 0, 0);
    for (int k = 2; k <= 4; ++k) member(model::ColumnFileNo, k, 0, 0, 0, 0);
    member(model::PanelFileNo, 1, 0, 0, 0, 0);
    member(model::PanelFileNo, 2, 0, 0, 0, 0);
    FoundationTotals(mean, load, area, weight, px, py);
    const float base = load;  // the foundations' own weights only
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        member(model::ColumnFileNo, 1, 100, 0, c.held1, 0);
        member(model::ColumnFileNo, 2, 40, 10, 0, c.held2);
        member(model::ColumnFileNo, 3, 7, 0, c.held3, c.held3);
        member(model::ColumnFileNo, 4, 5, 0, 0, 0);
        member(model::PanelFileNo, 1, 30, 20, 0, 0);
        member(model::PanelFileNo, 2, 1000, 0, 2, 0);
        FoundationTotals(mean, load, area, weight, px, py);
        EXPECT_NEAR(load - base, c.members, 1e-3);
    }
    rt::CloseAll();
    model::ResultFiles.PanelRecordCount = 0;
}

TEST_F(HandBuiltFoundations, ShallowFootingsStillTakeTheFoundationLayerAsDeepAsEightyCentimetres) {
    Model.ContinuousFootingTable[1].V2 = 40;
    float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    FoundationTotals(mean, load, area, weight, px, py);
    const double k = 1 + std::sin(30 / 57.297);
    EXPECT_NEAR(px, k * 1.8 * 0.4 * 0.8 * 3 / 1.4, 1e-4);
}

TEST_F(HandBuiltFoundations, NoFoundationLeavesTheMeanStressAsTheCallerHadIt) {
    Model.ContinuousFootingTable[1].V5 = 0;
    Model.SingleFootingTable[1].V1 = 0;
    float mean = 7, load = 1, area = 5, weight = 0, px = 0, py = 0;
    FoundationTotals(mean, load, area, weight, px, py);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(mean, 7);
    EXPECT_EQ(load, 0);
}

TEST(FoundationCheckRules, TheSlidingCheckTakesTheGoverningDirection) {
    common::Language.EnglishFlag = 1;
    // RX = 100 x 0.5 + 0.3 x 20 = 56, RY = 50 + 0.3 x 40 = 62.
    const FoundationSlidingCheck x = SlidingCheckOfFoundations(28, 31, 100, 20, 40, 0);  // equal ratios: X
    ASSERT_TRUE(x.Made);
    EXPECT_FALSE(x.YGoverns);
    EXPECT_NEAR(x.R, 56, 1e-9);
    EXPECT_TRUE(x.Sufficient);
    EXPECT_EQ(x.Line1, "Ve=28.0<Wgq·tanë+0.3·Rpt=100.0·0.5+0.3·20.0=56.0");
    EXPECT_EQ(x.Line2, "Shear control of foundations is sufficient ò");
    const FoundationSlidingCheck y = SlidingCheckOfFoundations(28, 70, 100, 20, 40, 0);
    EXPECT_TRUE(y.YGoverns);
    EXPECT_FALSE(y.Sufficient);
    EXPECT_EQ(y.Line2, "Shear control of foundations is insufficient ñ");
    // R equal to V fails (R must exceed V).
    EXPECT_FALSE(SlidingCheckOfFoundations(56, 0, 100, 20, 40, 0).Sufficient);
    // Masonry, or no resistance: no check.
    EXPECT_FALSE(SlidingCheckOfFoundations(28, 31, 100, 20, 40, 2).Made);
    EXPECT_FALSE(SlidingCheckOfFoundations(28, 31, 0, 0, 40, 0).Made);
    common::Language.EnglishFlag = 0;
}

TEST(FoundationCheckRules, TheAdviceAfterTheEffectiveStress) {
    common::Language.EnglishFlag = 1;
    // Effective over allowable: too much load.
    EXPECT_EQ(FoundationStressAdvice(20, 21, 30, true), "  TOO MUCH BUILDING LOADS ACCORDING TO FOUNDATION AREA");
    // Largest over allowable and below twice the effective stress.
    EXPECT_EQ(FoundationStressAdvice(20, 15, 25, true), "  TO MAKE BIGGER FOUNDATION RIGIDTY.");
    EXPECT_EQ(FoundationStressAdvice(20, 15, 25, false), "  INCREASE FOUNDATION SIZE.");
    // Largest at least twice the effective one: nothing.
    EXPECT_EQ(FoundationStressAdvice(20, 12.5, 25, true), "");
    // Largest within the allowable one: nothing.
    EXPECT_EQ(FoundationStressAdvice(20, 15, 20, true), "");
    common::Language.EnglishFlag = 0;
}

}  // namespace
}  // namespace virmon

// The mean stress of a continuous-foundation segment: the end forces of
// cases 1 and 2 over the segment's length and the larger of the table width
// and the design width. Segment (0,0)-(3,4): length 5 m; table entry 1 with
// a base 80 cm wide, design width 100 cm: b = 1.0 m; start forces -3 and -1,
// end forces 5 and 2: (3 + 1 + 5 + 2) / 5 / 1.0 = 2.2 t/m².
// With a design width of 40 cm the table width holds: 11 / 5 / 0.8 = 2.75.
// Without a ".ZEM" record both joint stresses are 0.
TEST(SegmentSoilStressTest, TheMeanStressOfASegment) {
    model::ResetProjectModel();
    model::Model.ContinuousFootingTable[1].V4 = 80;
    const virmon::FoundationSheetValues v{};
    const model::SoilJointIndex soil;
    const virmon::SoilStressLimits limits = virmon::SoilStressClassLimits(8, 20);
    for (const auto& [design, mean] : {std::pair{100.0f, 2.2}, std::pair{40.0f, 2.75}}) {
        model::FoundationRecord r;
        r.Set(model::FoundationRecord::X2, 3);
        r.Set(model::FoundationRecord::Y2, 4);
        r.Set(model::FoundationRecord::FoundationNumber, 1);
        r.Set(model::FoundationRecord::DesignWidth, design);
        r.SetLoadCase(model::FoundationRecord::FoundationValue3.offset, 1, -3);
        r.SetLoadCase(model::FoundationRecord::FoundationValue3.offset, 2, -1);
        r.SetLoadCase(model::FoundationRecord::FoundationValue4.offset, 1, 5);
        r.SetLoadCase(model::FoundationRecord::FoundationValue4.offset, 2, 2);
        const virmon::SegmentSoilStress s = virmon::SegmentSoilStresses(r, soil, v, limits);
        EXPECT_NEAR(s.Mean, mean, 1e-6) << design;
        EXPECT_EQ(s.Start, 0);
        EXPECT_EQ(s.End, 0);
        // L(c) = c·20/10/2 = c (20 / 8 gives H = 2): 2.2 and 2.75 lie in class 2.
        EXPECT_EQ(s.MeanClass, 2) << design;
    }
}

namespace virmon {
namespace {

model::SoilRecord SoilAt(std::int16_t joint, std::int16_t kind, float dead) {
    model::SoilRecord r;
    r.Set(model::SoilRecord::Joint, joint);
    r.Set(model::SoilRecord::Direction, kind);
    r.Set(model::SoilRecord::Values, 1, dead);
    return r;
}

// The stresses at the two ends of a segment from a small ".ZEM": joint 7
// holds 10 under it and 2 per metre in the first direction, joint 8 holds 4
// under it and 1 per metre in the second. Only the dead-load slot is used,
// the factor is 1 and no increase applies, so a stress is G + e·m.
// The table base is 80 cm: e = 0.4 m on the axis, 0.8 m when one-sided.
//   joint 7: direction 1: 10 + 2·0.4 = 10.8 (11.6 one-sided); direction 2: 10
//   joint 8: direction 1: 4; direction 2: 4 + 1·0.4 = 4.4
// The direction goes by the signed differences: (3,0)-(0,0) has -3 < 0, so
// it is 2; (0,3)-(0,0) has 0 >= -3, so it is 1. A missing id (0 or below)
// takes the other end's joint. Classes with L(c) = c (20 over 8):
// 11.6 and 10.8 are class 10, 4.4 class 4; 10 and 4 equal L(10) and L(4), so
// they are classes 9 and 3.
TEST(SegmentSoilStressTest, TheStressesAtTheEndsOfASegment) {
    model::ResetProjectModel();
    model::Model.ContinuousFootingTable[1].V4 = 80;
    model::SoilJointIndex soil;
    std::vector<std::uint8_t> bytes;
    for (const model::SoilRecord& r : {SoilAt(7, 1, 2), SoilAt(7, 3, 10), SoilAt(8, 2, 1), SoilAt(8, 3, 4)})
        bytes.insert(bytes.end(), r.data(), r.data() + model::SoilRecord::Size);
    soil.BuildFromBytes(bytes);
    FoundationSheetValues v{};
    v.SoilStressFactor = 1;
    const SoilStressLimits limits = SoilStressClassLimits(8, 20);
    const struct {
        const char* what;
        float x1, y1, x2, y2;
        std::int16_t i, j, oneSided;
        double start, end;
        std::int32_t startClass, endClass;
    } cases[] = {
        {"start id 0: both at the end joint", 0, 0, 3, 0, 0, 7, 0, 10.8, 10.8, 10, 10},
        {"one-sided: the whole width", 0, 0, 3, 0, 0, 7, 1, 11.6, 11.6, 10, 10},
        {"second direction: no record of it", 0, 0, 0, 3, 0, 7, 0, 10, 10, 9, 9},
        {"backwards in x is the second direction; end id 0", 3, 0, 0, 0, 7, 0, 0, 10, 10, 9, 9},
        {"backwards in y is the first direction", 0, 3, 0, 0, 7, 8, 0, 10.8, 4, 10, 3},
        {"two joints in the second direction", 0, 0, 0, 3, 7, 8, 0, 10, 4.4, 9, 4},
        {"a negative start id", 0, 0, 0, 3, -1, 8, 0, 4.4, 4.4, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model::Model.ContinuousFootingTable[1].V1 = c.oneSided;
        model::FoundationRecord r;
        r.Set(model::FoundationRecord::X1, c.x1);
        r.Set(model::FoundationRecord::Y1, c.y1);
        r.Set(model::FoundationRecord::X2, c.x2);
        r.Set(model::FoundationRecord::Y2, c.y2);
        r.Set(model::FoundationRecord::StartJoint, c.i);
        r.Set(model::FoundationRecord::EndJoint, c.j);
        r.Set(model::FoundationRecord::FoundationNumber, 1);
        const SegmentSoilStress s = SegmentSoilStresses(r, soil, v, limits);
        EXPECT_NEAR(s.Start, c.start, 1e-6);
        EXPECT_NEAR(s.End, c.end, 1e-6);
        EXPECT_EQ(s.StartClass, c.startClass);
        EXPECT_EQ(s.EndClass, c.endClass);
    }
}

}  // namespace
}  // namespace virmon
