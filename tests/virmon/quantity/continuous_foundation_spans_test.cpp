// A continuous foundation of three spans on the demo project, read through
// the real readers: the support bars, bent-up bars and web bars span by
// span, the laps of a member longer than 12 m, stirrups of two legs, the
// footing slab's bars and the bond beam, with and without an edge thickness
// of the sloped footing slab stored in the settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/foundation_quantities.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/startup/project_values.h"

namespace {

using virmon::Quantities;
using FR = model::FoundationRecord;
using FD = model::FoundationDesignRecord;

constexpr const char* EdgeRow = "DefaultFootingHeight";

class ContinuousFoundationSpans : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, EdgeRow);
        model::LoadNamedSettingsFromStore();
        rt::Files.CloseAll();
        common::Language.EnglishFlag = 0;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::LoadBarTables();
        model::PickDefaultBars();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        model::ReadUnitPricesAndTables();
        Quantities = virmon::QuantityState{};
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, EdgeRow);
        model::LoadNamedSettingsFromStore();
        rt::Files.CloseAll();
    }

    // Strip 1 along axis 2001 from axis 1001 to axis 1002 set 15 m further:
    // H 60, web 30, base 100, a bond beam 20 wide and 30 high; spans 1 to 3
    // of 5 m each with supports of 0.5 m at both ends (f2 = f3 = 0.5,
    // f1 = f4 = 0), end code 1; record 4 another member.
    static void ThreeSpans() {
        auto& m = model::Model;
        common::Axes.XAxisTable[2].Coefficient1 = common::Axes.XAxisTable[1].Coefficient1;
        common::Axes.XAxisTable[2].Coefficient2 = common::Axes.XAxisTable[1].Coefficient2 + 15;
        model::Options.Value[14][1] = 5;  // cover: stirrup legs 3 cm in
        model::BarLibraries.BarTable[4][1] = 12;
        model::ContinuousFootingEntry& strip = m.ContinuousFootingTable[1];
        strip.V2 = 60, strip.V3 = 30, strip.V4 = 100, strip.V5 = 2001, strip.V6 = 1001, strip.V7 = 1002;
        strip.V8 = 0, strip.V9 = 0, strip.V12 = 20, strip.V13 = 30;
        for (std::int32_t i = 1; i <= 3; ++i) {
            FR r;
            r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::ContinuousFootingKind));
            r.Set(FR::FoundationNumber, std::int16_t(1));
            r.Set(FR::SpanType, std::int16_t(1));
            r.Set(FR::X1, 5.0f * (i - 1));
            r.Set(FR::X2, 5.0f * i);
            r.Set(FR::StartOffset2, 0.5f);
            r.Set(FR::EndOffset1, 0.5f);
            rt::Put(model::FoundationFileNo, i, r);
            FD d;
            d.Set(FD::LeftBottomExtraCount, std::int16_t(2));  // start support bars
            d.Set(FD::LeftBottomExtraDiameter, std::int16_t(16));
            d.Set(FD::RightBottomExtraCount, std::int16_t(2));  // end support bars
            d.Set(FD::RightBottomExtraDiameter, std::int16_t(16));
            d.Set(FD::BentCount, std::int16_t(1));
            d.Set(FD::BentDiameter, std::int16_t(14));
            d.Set(FD::StirrupLegs, std::int16_t(2));
            d.Set(FD::StirrupDiameter, std::int16_t(8));
            d.Set(FD::StirrupSpacing, std::int16_t(20));
            d.Set(FD::StirrupEndSpacing, std::int16_t(10));
            d.Set(FD::BaseSlabDepth, std::int16_t(i == 3 ? 25 : 30));
            if (i == 1) {
                d.Set(FD::MontageCount, std::int16_t(2));
                d.Set(FD::MontageDiameter, std::int16_t(12));
                d.Set(FD::BaseSlabBarDiameter, std::int16_t(10));
                d.Set(FD::BaseSlabBarSpacing, std::int16_t(20));
                d.Set(FD::VerticalBarDiameter, std::int16_t(8));   // bond beam stirrups
                d.Set(FD::VerticalBarSpacing, std::int16_t(25));
                d.Set(FD::HorizontalBarCount, std::int16_t(2));
            }
            if (i == 2) {
                d.Set(FD::MontageCount, std::int16_t(3));
                d.Set(FD::StraightCount, std::int16_t(2));  // web bars
                d.Set(FD::StraightDiameter, std::int16_t(12));
                d.Set(FD::WebBarCount, std::int16_t(2));  // straight over the member
                d.Set(FD::WebBarDiameter, std::int16_t(12));
            }
            if (i == 3) d.Set(FD::MontageDiameter, std::int16_t(14));
            rt::Put(model::FoundationDesignFileNo, i, d);
        }
        FR other;
        other.Set(FR::FoundationKind, static_cast<std::int16_t>(model::ContinuousFootingKind));
        other.Set(FR::FoundationNumber, std::int16_t(2));
        rt::Put(model::FoundationFileNo, 4, other);
        rt::Put(model::FoundationDesignFileNo, 4, FD{});
        model::ResultFiles.FoundationRecordCount = static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / 700);
    }
    // kg of diameter d in the foundation row.
    static double Kg(double d) { return Quantities.FoundationBarWeights[virmon::QuantityDiameterSlot(d)]; }
};

// Per bar: kg = count x length x d² / 162.2 (ribbed steel, no hooks).
// Quarter lengths q = max(0.7, (5 - 0.5 - 0.5) / 4 + 0.5) = 1.5 m; an end
// with no neighbour 0.7 m. Lt = 15 m > 12: k = Int(15 / 12) + 1 = 2 laps.
// Start support bars 2 x 16: span 1 1.5 + 0.7 + 0.6 = 2.8, span 2
// 1.5 + 1.5 + 0.6 = 3.6 (i < first + 2), span 3 3.0; the end support bars
// the other way round, 3.0, 3.6, 2.8: 2 x 2 x 9.4 x 256 / 162.2 = 59.344.
// Bent-up 1 x 14: span 1 5 + 0.6 + 1.5 + 0.6 = 7.7, span 2
// 5 + 1.5 + 1.5 + 0.6 = 8.6, span 3 5 + 1.5 + 0.6 + 0.6 = 7.7: 24.0 m,
// 29.001 kg. Continuous with end bends: the largest count 3 and diameter
// 14, 1.2 + 15 + 2 x 50 x 14 / 1000 = 17.6 m: 3 x 17.6 x 196 / 162.2 =
// 63.803 kg; 14 mm 92.804 kg.
// Web bars 2 x 12 on span 2 only: 0 + 5 + 0.5 + (5 + 0.6) + (5 + 0.6) = 16.7
// m, 29.652 kg; straight over the member 2 x 12, 15 + 1.2 = 16.2 m, 28.764
// kg; slab distribution Int(70 / 20) + 4 = 7 x 12 over 16.2 m, 100.675 kg;
// 12 mm 159.091 kg.
// Stirrups: 500 - 240 = 260 > 100, Int(260 / 20) + 2 x Int(120 / 10) = 37
// per span, two legs 74, loop width nearest(24 x 2 / 3) = 16: 0.32 + 1.08 =
// 1.40 m, 3 x 74 x 1.40 x 64 / 162.2 = 122.634 kg; bond beam stirrups 8 mm,
// Int(15 / 0.25) + 1 = 61 of nearest(40) / 50 + 0.5 + 0.15 = 1.45 m, 34.901
// kg, and 2 x 2 bars over 15 m, 23.674 kg; 8 mm 181.209 kg.
// Slab transverse bars Int(1500 / 20) + 1 = 76 of 10 mm, B + 2 te'' - 0.3.
// Concrete: the bond beam 15 x 0.2 x 0.3 = 0.9 m³ and
// ((te' + 30) x 70 / 100 / 200 + 0.3 x 0.6) x 15.
TEST_F(ContinuousFoundationSpans, ThreeSpansWithAndWithoutAStoredEdgeThickness) {
    ThreeSpans();
    const auto& mat = common::Materials;
    ASSERT_GE(mat.SteelClassStrength[mat.CurrentFoundationSteelClass], 3200);
    const struct {
        const char* stored;
        double concrete, kg10;
    } cases[] = {
        // te' = the root thickness 30: 0.9 + (0.21 + 0.18) x 15 = 6.75;
        // te'' = the last span's root 25: 1.0 + 0.5 - 0.3 = 1.2 m, 56.227 kg.
        {nullptr, 6.75, 76 * 1.2 * 100 / 162.2},
        // te' = te = 20: 0.9 + (0.175 + 0.18) x 15 = 6.225; te'' = 20:
        // 1.0 + 0.4 - 0.3 = 1.1 m, 51.541 kg.
        {"20", 6.225, 76 * 1.1 * 100 / 162.2},
    };
    for (const auto& c : cases) {
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, EdgeRow, c.stored);
        model::LoadNamedSettingsFromStore();
        Quantities.FoundationBarWeights.Erase();
        std::int32_t first = 0, last = 0;
        double concrete = 0, formwork = 0;
        virmon::ContinuousFoundationQuantities(2, first, last, concrete, formwork);
        const std::string label = c.stored ? c.stored : "none";
        EXPECT_EQ(first, 1) << label;
        EXPECT_EQ(last, 3) << label;
        EXPECT_NEAR(concrete, c.concrete, 1e-4) << label;
        EXPECT_EQ(formwork, 0) << label;
        EXPECT_NEAR(Kg(16), 59.344, 0.01) << label;
        EXPECT_NEAR(Kg(14), 92.804, 0.01) << label;
        EXPECT_NEAR(Kg(12), 159.091, 0.01) << label;
        EXPECT_NEAR(Kg(10), c.kg10, 0.01) << label;
        EXPECT_NEAR(Kg(8), 181.209, 0.01) << label;
    }
}

// Two continuous foundations meeting at node 7 (the crossing of axes 1001
// and 2002, x = 0, y = 4): strip 1 along 2002 from 1001 to 1002 (x 0 to 5),
// web 40 centred, so its outline is y 3.8 to 4.2 from x = 0; strip 2 along
// 1001 from 2001 to 2003 (y 0 to 8), web 40: x -0.2 to 0.2. Their overlap is
// 0.2 x 0.4 = 0.08 m2 whichever is the base.
// a) Strip 2 runs through the node with two spans, strip 1 ends there with
// one: strip 2 (2 spans) is the base although strip 1 is listed first.
// Deducted for strip 1: its web 0.08 x 0.60 = 0.048; its slab (B 100 > bw
// 40), t = 30 and te' = t, Lo = 0.08 / 40 x 100 = 0.2 m: 0.6 x (30 + 30) /
// 200 x 0.2 = 0.036; its bond beam 20 x 30 x the base's bond width 25 / 10^6
// = 0.015; 0.099 m3 in all. With an edge thickness of 20 stored: te' = 20,
// 0.6 x 50 / 200 x 0.2 = 0.030, 0.093 m3.
// b) Strip 2 with one span ending at the node: equal counts, strip 1 (met
// first) is the base. Deducted for strip 2: its web 0.08 x 0.80 = 0.064, no
// slab (B = bw), its bond beam 25 x 40 x strip 1's 20 / 10^6 = 0.020; 0.084.
// The nodes where one foundation ends alone take nothing.
TEST_F(ContinuousFoundationSpans, TheCrossingOfTwoFoundationsIsTakenOffOnce) {
    auto& m = model::Model;
    ASSERT_NEAR(common::AxisCrossX(1001, 2002), 0, 1e-9);
    ASSERT_NEAR(common::AxisCrossY(1001, 2002), 4, 1e-9);
    ASSERT_NEAR(common::AxisCrossX(1002, 2002), 5, 1e-9);
    ASSERT_NEAR(common::AxisCrossY(1001, 2003), 8, 1e-9);
    model::ContinuousFootingEntry& s1 = m.ContinuousFootingTable[1];
    s1.V2 = 60, s1.V3 = 40, s1.V4 = 100, s1.V5 = 2002, s1.V6 = 1001, s1.V7 = 1002;
    s1.V8 = 0, s1.V9 = 0, s1.V10 = 0, s1.V12 = 20, s1.V13 = 30;
    model::ContinuousFootingEntry& s2 = m.ContinuousFootingTable[2];
    s2.V2 = 80, s2.V3 = 40, s2.V4 = 40, s2.V5 = 1001, s2.V6 = 2001, s2.V7 = 2003;
    s2.V8 = 0, s2.V9 = 0, s2.V10 = 0, s2.V12 = 25, s2.V13 = 40;
    const auto put = [](std::int32_t i, std::int16_t member, std::int16_t from, std::int16_t to) {
        FR r;
        r.Set(FR::FoundationKind, static_cast<std::int16_t>(member == 0 ? 0 : model::ContinuousFootingKind));
        r.Set(FR::FoundationNumber, member);
        r.Set(FR::StartJoint, from);
        r.Set(FR::EndJoint, to);
        rt::Put(model::FoundationFileNo, i, r);
        FD d;
        d.Set(FD::BaseSlabDepth, std::int16_t(member == 1 ? 30 : 0));
        rt::Put(model::FoundationDesignFileNo, i, d);
    };
    const struct {
        bool through;
        const char* stored;
        double deducted;
    } cases[] = {{true, nullptr, 0.099}, {true, "20", 0.093}, {false, nullptr, 0.084}};
    for (const auto& c : cases) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, EdgeRow);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, EdgeRow, c.stored);
        model::LoadNamedSettingsFromStore();
        put(1, 1, 7, 8);
        put(2, 2, 5, 7);
        if (c.through) put(3, 2, 7, 9);
        else put(3, 0, 0, 0);
        put(4, 0, 0, 0);
        model::ResultFiles.FoundationRecordCount = 4;
        double concrete = 1, formwork = 2;
        virmon::DeductFoundationCrossings(concrete, formwork);
        EXPECT_NEAR(1 - concrete, c.deducted, 1e-6) << c.through << (c.stored ? c.stored : "");
        EXPECT_EQ(formwork, 2);
    }
}

// Two spans, 2 m and 5 m (supports 0.5 m at both ends), member 7 m long (no
// laps), H 60, web and base 30 (no slab projection): concrete 0.3 x 0.6 x 7
// = 1.26 m3. The first span's end code 3 takes its start bars (2 x 16)
// over H + L + q(nothing before) = 0.6 + 2 + 0.7 = 3.3 m, the last span's
// end code 4 its end bars (2 x 16) over 0.6 + 5 + 0.7 = 6.3 m: 2 x 9.6 x 256
// / 162.2 = 30.304 kg. The bent-up bar of the second span: the first rule
// that applies is "first + 1 after a span shorter than 3 m", a = 0.6 + 2 =
// 2.6, and b keeps q(nothing after) = 0.7 (the "last span" rule is not
// reached): 5 + 2.6 + 0.7 + 0.6 = 8.9 m, 1 x 8.9 x 196 / 162.2 = 10.755 kg.
// The bars with end bends of span 1, 2 x 12 over 1.2 + 7 = 8.2 m: 14.560 kg.
TEST_F(ContinuousFoundationSpans, EndCodesAndAShortFirstSpan) {
    auto& m = model::Model;
    common::Axes.XAxisTable[2].Coefficient1 = common::Axes.XAxisTable[1].Coefficient1;
    common::Axes.XAxisTable[2].Coefficient2 = common::Axes.XAxisTable[1].Coefficient2 + 7;
    model::ContinuousFootingEntry& strip = m.ContinuousFootingTable[1];
    strip.V2 = 60, strip.V3 = 30, strip.V4 = 30, strip.V5 = 2001, strip.V6 = 1001, strip.V7 = 1002;
    strip.V8 = 0, strip.V9 = 0, strip.V12 = 0, strip.V13 = 0;
    const struct {
        float x1, x2;
        std::int16_t code;
    } spans[] = {{0, 2, 3}, {2, 7, 4}};
    for (std::int32_t i = 1; i <= 2; ++i) {
        FR r;
        r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::ContinuousFootingKind));
        r.Set(FR::FoundationNumber, std::int16_t(1));
        r.Set(FR::SpanType, spans[i - 1].code);
        r.Set(FR::X1, spans[i - 1].x1);
        r.Set(FR::X2, spans[i - 1].x2);
        r.Set(FR::StartOffset2, 0.5f);
        r.Set(FR::EndOffset1, 0.5f);
        rt::Put(model::FoundationFileNo, i, r);
        FD d;
        if (i == 1) {
            d.Set(FD::LeftBottomExtraCount, std::int16_t(2));
            d.Set(FD::LeftBottomExtraDiameter, std::int16_t(16));
            d.Set(FD::MontageCount, std::int16_t(2));
            d.Set(FD::MontageDiameter, std::int16_t(12));
        } else {
            d.Set(FD::RightBottomExtraCount, std::int16_t(2));
            d.Set(FD::RightBottomExtraDiameter, std::int16_t(16));
            d.Set(FD::BentCount, std::int16_t(1));
            d.Set(FD::BentDiameter, std::int16_t(14));
        }
        rt::Put(model::FoundationDesignFileNo, i, d);
    }
    FR other;
    other.Set(FR::FoundationNumber, std::int16_t(2));
    rt::Put(model::FoundationFileNo, 3, other);
    rt::Put(model::FoundationDesignFileNo, 3, FD{});
    model::ResultFiles.FoundationRecordCount = 3;
    Quantities.FoundationBarWeights.Erase();
    std::int32_t first = 0, last = 0;
    double concrete = 0, formwork = 0;
    virmon::ContinuousFoundationQuantities(1, first, last, concrete, formwork);
    EXPECT_EQ(last, 2);
    EXPECT_NEAR(concrete, 1.26, 1e-5);
    EXPECT_NEAR(Kg(16), 30.304, 0.005);
    EXPECT_NEAR(Kg(14), 10.755, 0.005);
    EXPECT_NEAR(Kg(12), 14.560, 0.005);
}

// The demo's first single footing made 2 m x 2 m and 60 cm deep, without an
// edge height of its own, on a 40 x 40 cm column (20 cm each side of its
// joint, 2000 hundredths in the record), 10 bars of 14 mm each way.
// Nothing stored: flat, 2.4 m3, 2 x 4 x 0.6 = 4.8 m2, bars 2 + 1.2 - 0.2 =
// 3.0 m, 2 x 10 x 3.0 x 196 / 162.2 = 72.503 kg. An edge thickness of 30
// stored: 4 x 0.3 + (0.16 + 4) / 2 x 0.3 = 1.824 m3, 2 x 4 x 0.3 = 2.4 m2,
// bars 2 + 0.6 - 0.2 = 2.4 m, 58.002 kg. Nothing stored but an own edge
// height of 30 below the 60: the footing slopes down to its own edge and
// its bars bend up over it, the same 1.824 m3, 2.4 m2 and 58.002 kg (bending
// up over the whole 60 would weigh 72.503 kg).
TEST_F(ContinuousFoundationSpans, ASingleFootingSlopesByTheStoredEdgeThickness) {
    auto& m = model::Model;
    ASSERT_NE(m.SingleFootingTable[1].V1, 0);
    m.SingleFootingTable[1].V2 = 200;
    m.SingleFootingTable[1].V3 = 200;
    m.SingleFootingTable[1].V6 = 60;
    m.SingleFootingTable[1].V9 = 0;
    FR r;
    r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::SingleFootingKind));
    r.Set(FR::FoundationNumber, std::int16_t(1));
    for (const auto f : {FR::X1, FR::X2, FR::Y1, FR::Y2}) r.Set(f, 2000.0f);
    rt::Put(model::FoundationFileNo, 1, r);
    FD d;
    d.Set(FD::BottomXCount, std::int16_t(10));
    d.Set(FD::BottomXDiameter, std::int16_t(14));
    d.Set(FD::BottomYCount, std::int16_t(10));
    d.Set(FD::BottomYDiameter, std::int16_t(14));
    rt::Put(model::FoundationDesignFileNo, 1, d);
    FR other;
    other.Set(FR::FoundationNumber, std::int16_t(2));
    rt::Put(model::FoundationFileNo, 2, other);
    model::ResultFiles.FoundationRecordCount = 2;
    const struct {
        const char* stored;
        std::int16_t ownEdge;
        double concrete, formwork, kg;
    } cases[] = {{nullptr, 0, 2.4, 4.8, 72.503}, {"30", 0, 1.824, 2.4, 58.002}, {nullptr, 30, 1.824, 2.4, 58.002}};
    for (const auto& c : cases) {
        m.SingleFootingTable[1].V9 = c.ownEdge;
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, EdgeRow);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, EdgeRow, c.stored);
        model::LoadNamedSettingsFromStore();
        Quantities.FoundationBarWeights.Erase();
        std::int32_t first = 0, last = 0;
        double concrete = 0, formwork = 0;
        virmon::SingleFootingQuantities(1, first, last, concrete, formwork);
        const std::string label = std::string(c.stored ? c.stored : "none") + " own " + std::to_string(c.ownEdge);
        EXPECT_NEAR(concrete, c.concrete, 1e-5) << label;
        EXPECT_NEAR(formwork, c.formwork, 1e-5) << label;
        EXPECT_NEAR(Kg(14), c.kg, 0.005) << label;
    }
}

}  // namespace
