// Continuous footings: the spans, the footing's one montage set and base
// slab, additional support bars, soil pressure, and the stirrups of the web
// with the rebar arrangement report.

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "virmon/design/foundation_fixture.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/startup/project_values.h"
#include "virmon/seismic/report_lines.h"
#include "support/environment.h"

namespace virmon::test {
namespace {

using SR = model::SoilRecord;

// A 40 x 80 cm web on a 120 cm base, 25 cm slab; bars 8 .. 25 mm.
class ContinuousFootingTest : public FoundationDesignTest {
protected:
    void SetUp() override {
        FoundationDesignTest::SetUp();
        auto& bars = model::BarLibraries;
        const float d[] = {8, 10, 12, 14, 16, 20, 25};
        for (int i = 1; i <= 7; ++i) bars.BarTable[4][i] = d[i - 1];
        bars.BarGroupCount[4] = 7;
        bars.BarGroupFrom12[4] = 3;
        model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
        e.Label = "S1   ";
        e.V2 = 80;
        e.V3 = 40;
        e.V4 = 120;
        e.V5 = 2001;
        e.V18 = 25;  // base slab 25 cm
        model::Model.SubgradeModulus = 1000;
    }

    // A span from x1 to x2 (m) between joints I and J (0 none), supported
    // at the ends that have a joint, with G and Q shears of 10 and 5 t.
    static FR Span(int type, double x1, double x2, int I, int J, double spanMoment = 8) {
        FR r = Record(1, 1, type);
        r.Set(FR::StartJoint, static_cast<std::int16_t>(I));
        r.Set(FR::EndJoint, static_cast<std::int16_t>(J));
        r.Set(FR::ColumnA, static_cast<std::int16_t>(I > 0 ? 1 : 0));
        r.Set(FR::ColumnB, static_cast<std::int16_t>(J > 0 ? 1 : 0));
        for (auto f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.15f);
        r.Set(FR::X1, static_cast<float>(x1));
        r.Set(FR::X2, static_cast<float>(x2));
        r.Set(FR::FoundationValue3, 1, 10.0f);
        r.Set(FR::FoundationValue3, 2, 5.0f);
        r.Set(FR::FoundationValue4, 1, -10.0f);
        r.Set(FR::FoundationValue4, 2, -5.0f);
        r.Set(FR::MaxSpanMoment, static_cast<float>(spanMoment));
        return r;
    }
    static TD Moments(double startBottom, double startTop, double endBottom, double endTop) {
        TD t;
        t.Set(TD::StartBottomMoment, static_cast<float>(startBottom));
        t.Set(TD::StartTopMoment, static_cast<float>(startTop));
        t.Set(TD::EndBottomMoment, static_cast<float>(endBottom));
        t.Set(TD::EndTopMoment, static_cast<float>(endTop));
        return t;
    }
    // Soil records in ".ZEM": (joint, direction, G value, seismic value of case 8).
    void WriteSoil(const std::vector<std::tuple<int, int, double, double>>& rows) {
        rt::Open(model::SoilFileNo, dir.File("P.ZEM"), rt::OpenMode::Random, SR::Size);
        int n = 0;
        for (const auto& [joint, direction, g, e] : rows) {
            SR s;
            s.Set(SR::Joint, static_cast<std::int16_t>(joint));
            s.Set(SR::Direction, static_cast<std::int16_t>(direction));
            s.Set(SR::Values, 1, static_cast<float>(g));
            s.Set(SR::Values, 9, static_cast<float>(e));
            rt::Put(model::SoilFileNo, ++n, s);
        }
        FoundationDesign.SoilRecordsRead = false;
    }
};

TEST_F(ContinuousFootingTest, SpansShareOneMontageSetAndOneBaseSlab) {
    Write({Span(0, 0, 5, 1, 2, 4), Span(0, 5, 10, 2, 3, 40), Span(0, 10, 14, 3, 4, 6)},
          {Moments(2, 15, 3, 20), Moments(3, 20, 3, 20), Moments(3, 20, 2, 15)});
    WriteSoil({{1, 3, 0.01, 0}, {2, 3, 0.012, 0}, {3, 3, 0.01, 0}});
    DesignContinuousFooting(1, 3, 0);
    const TD r1 = Read(1), r2 = Read(2), r3 = Read(3);
    for (const TD& r : {r1, r2, r3}) {
        EXPECT_EQ(r.Get(TD::MontageCount), r1.Get(TD::MontageCount));
        EXPECT_EQ(r.Get(TD::MontageDiameter), r1.Get(TD::MontageDiameter));
        EXPECT_EQ(r.Get(TD::BaseSlabDepth), 25);
        EXPECT_EQ(r.Get(TD::BaseSlabBarDiameter), r1.Get(TD::BaseSlabBarDiameter));
        EXPECT_GT(r.Get(TD::StraightCount), 0);
        EXPECT_GT(r.Get(TD::StirrupDiameter), 0);
    }
    EXPECT_GE(r1.Get(TD::MontageCount), 2);
    EXPECT_GT(r1.Get(TD::BaseSlabBarDiameter), 0);
    // The middle span carries the largest moment: the largest span steel.
    EXPECT_GT(r2.Get(TD::TensionArea(5)), r1.Get(TD::TensionArea(5)));
    // Pressure 12 t/m2 on a 0.4 m cantilever strip: 0.96 tm, less than the
    // minimum 100 x 25 x 0.002 = 5 cm2.
    EXPECT_NEAR(r1.Get(TD::BaseSlabArea), 5.0, 1e-4);
    // Analysis moments stay as they were.
    EXPECT_EQ(r2.Get(TD::StartTopMoment), 20.0f);
}

TEST_F(ContinuousFootingTest, ZeroLengthSpanGetsNoSectionDesign) {
    Write({Span(0, 0, 5, 1, 2), Span(0, 5, 5, 2, 3), Span(0, 5, 10, 3, 4)},
          {Moments(2, 15, 3, 20), Moments(3, 20, 3, 20), Moments(3, 20, 2, 15)});
    DesignContinuousFooting(1, 3, 0);
    const TD r2 = Read(2);
    EXPECT_EQ(r2.Get(TD::TensionArea(5)), 0.0f);
    EXPECT_EQ(r2.Get(TD::StraightCount), 0);
    EXPECT_GT(Read(1).Get(TD::TensionArea(5)), 0.0f);
    // The footing's montage set reaches it all the same.
    EXPECT_EQ(r2.Get(TD::MontageCount), Read(1).Get(TD::MontageCount));
}

TEST_F(ContinuousFootingTest, VeryShortSpanIsDesignedButGetsNoSupportBars) {
    // 0.35 m between 15 cm faces: a clear span of 0.05 m, designed as 0.1 m;
    // the same moments on a 6 m span give support bars.
    for (const double length : {0.35, 6.0}) {
        SCOPED_TRACE(length);
        Write({Span(0, 0, length, 1, 2, 40)}, {Moments(30, 60, 30, 80)});
        DesignContinuousFooting(1, 1, 0);
        const TD r = Read(1);
        EXPECT_GT(r.Get(TD::TensionArea(5)), 0.0f);
        EXPECT_GT(r.Get(TD::StirrupSpacing), 0);
        EXPECT_EQ(r.Get(TD::LeftTopExtraCount) > 0, length > 1);
        EXPECT_EQ(r.Get(TD::RightTopExtraCount) > 0, length > 1);
    }
}

TEST_F(ContinuousFootingTest, OpenSpansMergeUpToTheNextSupportedJoint) {
    struct Case {
        const char* what;
        int types[3];
        int endSupport[3];
        int merged;
        float spanMoment;  // the larger of the first and the last merged record's
    };
    const Case cases[] = {
        {"supported end: no merge", {0, 0, 0}, {1, 1, 1}, 0, 4},
        {"two open ends: up to record 3", {0, 0, 0}, {0, 0, 1}, 2, 5},
        {"one open end: up to record 2", {0, 0, 0}, {0, 1, 1}, 1, 9},
        {"the first span's type differs from the next: none", {3, 0, 0}, {0, 0, 1}, 0, 4},
    };
    for (const Case& c : cases) {
        std::vector<FR> the = {Span(c.types[0], 0, 3, 1, 2, 4), Span(c.types[1], 3, 6, 2, 3, 9), Span(c.types[2], 6, 9, 3, 4, 5)};
        for (int i = 0; i < 3; ++i) the[static_cast<std::size_t>(i)].Set(FR::ColumnB, static_cast<std::int16_t>(c.endSupport[i]));
        Write(the, {Moments(1, 2, 3, 4), Moments(5, 6, 7, 8), Moments(9, 10, 11, 12)});
        rt::Get(model::FoundationFileNo, 1, model::WorkBuffers.Foundation[0]);
        std::int32_t merged = -1;
        MergeOpenSpans(1, merged, 1, 3);
        EXPECT_EQ(merged, c.merged) << c.what;
        const FR& rec = model::WorkBuffers.Foundation[0];
        EXPECT_EQ(rec.Get(FR::X2), static_cast<float>(3 * (1 + c.merged))) << c.what;
        EXPECT_EQ(rec.Get(FR::MaxSpanMoment), c.spanMoment) << c.what;
    }
    // Designed as one span: the merged records take the design and keep
    // their own analysis moments.
    std::vector<FR> the = {Span(0, 0, 3, 1, 2, 4), Span(0, 3, 6, 2, 3, 9), Span(0, 6, 9, 3, 4, 5)};
    the[0].Set(FR::ColumnB, std::int16_t{0});
    the[1].Set(FR::ColumnB, std::int16_t{0});
    Write(the, {Moments(1, 2, 3, 4), Moments(5, 6, 7, 8), Moments(9, 10, 11, 12)});
    DesignContinuousFooting(1, 3, 0);
    const TD r1 = Read(1), r2 = Read(2), r3 = Read(3);
    for (const TD& r : {r2, r3}) {
        EXPECT_EQ(r.Get(TD::TensionArea(5)), r1.Get(TD::TensionArea(5)));
        EXPECT_EQ(r.Get(TD::StraightCount), r1.Get(TD::StraightCount));
        EXPECT_EQ(r.Get(TD::StirrupSpacing), r1.Get(TD::StirrupSpacing));
    }
    EXPECT_EQ(r2.Get(TD::StartBottomMoment), 5.0f);
    EXPECT_EQ(r3.Get(TD::EndTopMoment), 12.0f);
}

TEST_F(ContinuousFootingTest, SpanSectionsByKindUpstandAndHangerZones) {
    // A cantilever span's section has no minimum steel; an ordinary span's has.
    Write({Span(3, 0, 2, 0, 1, 0.05)}, {Moments(0, 0, 0, 0)});
    DesignContinuousFooting(1, 1, 0);
    const double cantilever = Read(1).Get(TD::TensionArea(5));
    Write({Span(0, 0, 2, 1, 2, 0.05)}, {Moments(0, 0, 0, 0)});
    DesignContinuousFooting(1, 1, 0);
    const double ordinary = Read(1).Get(TD::TensionArea(5));
    EXPECT_LT(cantilever, ordinary);

    // An upstand 30 x 100 cm: the span designed with it for the moment,
    // and without it for the moment's share h / (h + hu); the larger kept.
    model::Model.ContinuousFootingTable[1].V12 = 30;
    model::Model.ContinuousFootingTable[1].V13 = 100;
    Write({Span(0, 0, 6, 1, 2, 60)}, {Moments(0, 0, 0, 0)});
    DesignContinuousFooting(1, 1, 0);
    const TD u = Read(1);
    auto area = [](double bB, double hB, double M) {
        const auto& mat = common::Materials;
        double h = 80, AsComp = 0, As = 0, f = 0;
        engineering::DesignFoundationSection(1, 40, h, 120, 20, bB, hB, M, AsComp, As, f,
                                             mat.CurrentFoundationConcreteClass, mat.CurrentFoundationSteelClass);
        return As;
    };
    const double withUpstand = area(30, 100, 60), without = area(0, 0, 60 * 80.0 / 180);
    EXPECT_GT(withUpstand + without, 0);
    EXPECT_NEAR(u.Get(TD::TensionArea(5)), std::max(withUpstand, without), 1e-3);
    EXPECT_EQ(u.Get(TD::VerticalBarDiameter), 12);
    EXPECT_EQ(u.Get(TD::VerticalBarSpacing), 20);  // 3 cm2/m needed, 5.65 at 20 cm
    EXPECT_EQ(u.Get(TD::HorizontalBarCount), 5);  // 100 / 20
    EXPECT_EQ(u.Get(TD::HorizontalBarDiameter), 12);
    model::Model.ContinuousFootingTable[1].V12 = 0;
    model::Model.ContinuousFootingTable[1].V13 = 0;

    // Hanger zones shorter than the web height together: no hanger steel.
    Write({Span(0, 0, 1.0, 1, 2)}, {Moments(0, 0, 0, 0)});
    DesignContinuousFooting(1, 1, 0);
    EXPECT_EQ(Read(1).Get(TD::HangerStart), 0.0f);
    EXPECT_EQ(Read(1).Get(TD::HangerEnd), 0.0f);
    Write({Span(0, 0, 6, 1, 2)}, {Moments(0, 0, 0, 0)});
    DesignContinuousFooting(1, 1, 0);
    EXPECT_GT(Read(1).Get(TD::HangerStart), 0.0f);
    EXPECT_GT(Read(1).Get(TD::HangerEnd), 0.0f);
    // The larger design shear at the critical sections, in t.
    EXPECT_GT(Read(1).Get(TD::DesignShear), 5.0f);
    EXPECT_LT(Read(1).Get(TD::DesignShear), 25.0f);
}

TEST_F(ContinuousFootingTest, SupportBarsGoToTheSpanBeforeTheSupport) {
    // Large top moments over the middle support; a cantilever (type 4)
    // after it takes the first span's larger straight bars.
    Write({Span(0, 0, 6, 1, 2, 40), Span(4, 6, 7.5, 2, 0, 1)}, {Moments(30, 60, 30, 80), Moments(30, 80, 0, 0)});
    DesignContinuousFooting(1, 2, 0);
    const TD r1 = Read(1), r2 = Read(2);
    // The first span's own start support: in its own record.
    EXPECT_GT(r1.Get(TD::LeftTopExtraCount), 0);
    // The shared support: the first span holds the bars at its end, the
    // cantilever's start fields stay empty.
    EXPECT_GT(r1.Get(TD::RightTopExtraCount), 0);
    EXPECT_EQ(r2.Get(TD::LeftTopExtraCount), 0);
    EXPECT_GE(r2.Get(TD::StraightCount) * r2.Get(TD::StraightDiameter) * r2.Get(TD::StraightDiameter),
              r1.Get(TD::StraightCount) * r1.Get(TD::StraightDiameter) * r1.Get(TD::StraightDiameter));
}

TEST_F(ContinuousFootingTest, BaseSlabOneSidedAndResized) {
    // 5 t/m2 under the footing.
    auto slabArea = [&](int oneSided, int resize, double resizeTo) {
        model::Model.ContinuousFootingTable[1].V1 = static_cast<std::int16_t>(oneSided);
        model::Model.ContinuousFootingTable[1].V4 = 240;
        model::Model.ContinuousFootingTable[1].V18 = 25;
        Write({Span(0, 0, 5, 1, 2)}, {Moments(0, 0, 0, 0)});
        WriteSoil({{1, 3, 0.005, 0}});
        FoundationDesign.ResizeSlabThickness = resizeTo;
        FoundationDesign.SizesChanged = 0;
        DesignContinuousFooting(1, 1, resize);
        return Read(1);
    };
    const TD centred = slabArea(0, 0, 0), oneSided = slabArea(1, 0, 0);
    // Cantilevers of 1.0 m and 2.0 m: 2.5 tm (the 5 cm2 minimum) against 10 tm.
    EXPECT_NEAR(centred.Get(TD::BaseSlabArea), 5.0, 1e-4);
    EXPECT_GT(oneSided.Get(TD::BaseSlabArea), 2 * centred.Get(TD::BaseSlabArea));
    EXPECT_EQ(centred.Get(TD::BaseSlabDepth), 25);
    // Resized to 15 cm: kept in the table, stored raised to the 20 cm minimum.
    const TD resized = slabArea(0, 1, 15);
    EXPECT_EQ(model::Model.ContinuousFootingTable[1].V18, 15);
    EXPECT_EQ(model::Model.ContinuousFootingTable[1].V17, 0);  // the line load untouched
    EXPECT_EQ(FoundationDesign.SizesChanged, 2);
    EXPECT_EQ(resized.Get(TD::BaseSlabDepth), 20);
}

TEST_F(ContinuousFootingTest, SoilPressureUnderAJoint) {
    // ks 1000: joint 5 settles 0.01 m under G, 0.02 m under case 8; joint 6
    // has only a rotation record.
    WriteSoil({{5, 1, 0.001, 0}, {5, 3, 0.01, 0.02}, {6, 1, 0.05, 0}, {7, 3, 0.03, 0}});
    struct Case {
        const char* what;
        int node, code;
        double length, before, after;
    };
    const Case cases[] = {
        {"the joint itself: seismic (20 + 10) / 1.33", 5, 3, 0, 0, 30 / 1.33},
        {"static only", 7, 3, 0, 0, 30},
        {"a rotation record along 2 m", 5, 1, 2, 0, (20 + 12) / 1.33},
        {"no joint record: unchanged", 6, 1, 2, 3, 3},
        {"a larger pressure stays", 7, 3, 0, 50, 50},
        {"an unknown joint", 9, 3, 0, 1, 1},
    };
    for (const Case& c : cases) {
        double p = c.before;
        FootingSoilPressure(c.node, c.code, c.length, p);
        EXPECT_NEAR(p, c.after, 1e-3) << c.what;
    }
}

// Seismic cases 20 and 21 count only when the project's seismic-direction
// value is 2 (stored by the engineer under FoundationSeismicDirectionValue).
// ks 1000: joint 8 settles 0.01 m under G and 0.05 m under case 20.
// Direction 0: sigma = 10, E = 0, (0 + 10) / 1.33 < 10: p = 10.
// Direction 2: E = 0.05, (50 + 10) / 1.33 = 45.11.
TEST_F(ContinuousFootingTest, SeismicCasesTwentyAndTwentyOneWithDirectionTwo) {
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    rt::Open(model::SoilFileNo, dir.File("P.ZEM"), rt::OpenMode::Random, SR::Size);
    SR s;
    s.Set(SR::Joint, std::int16_t{8});
    s.Set(SR::Direction, std::int16_t{3});
    s.Set(SR::Values, 1, 0.01f);
    s.Set(SR::Values, 21, 0.05f);
    rt::Put(model::SoilFileNo, 1, s);
    FoundationDesign.SoilRecordsRead = false;
    for (const auto& [direction, expected] : {std::pair{"0", 10.0}, std::pair{"2", 60 / 1.33}}) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "FoundationSeismicDirectionValue", direction);
        model::LoadNamedSettingsFromStore();
        LoadSlabFoundationValues();
        double p = 0;
        FootingSoilPressure(8, 3, 0, p);
        EXPECT_NEAR(p, expected, 1e-3) << direction;
    }
    // Case 21 alone (0.08): (1000 x 0.08 + 10)/1.33 = 67.67 under direction 2.
    s.Set(SR::Values, 21, 0.0f);
    s.Set(SR::Values, 22, 0.08f);
    rt::Put(model::SoilFileNo, 1, s);
    FoundationDesign.SoilRecordsRead = false;
    for (const auto& [direction, expected] : {std::pair{"0", 10.0}, std::pair{"2", 90 / 1.33}}) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "FoundationSeismicDirectionValue", direction);
        model::LoadNamedSettingsFromStore();
        LoadSlabFoundationValues();
        double p = 0;
        FootingSoilPressure(8, 3, 0, p);
        EXPECT_NEAR(p, expected, 1e-3) << "case 21, " << direction;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST_F(ContinuousFootingTest, DamagedFootingRecordsNeverCrash) {
    // Footings beyond the table or without sizes, end points that are no
    // numbers, a wall record past the end of ".SWL" (not open), and a
    // ".TMX" shorter than ".THE": nothing designed, nothing thrown.
    FR beyond = Span(0, 0, 5, 1, 2), none = Span(0, 0, 5, 1, 2), nan = Span(0, 0, 5, 1, 2), wall = Span(0, 0, 5, 1, 2);
    beyond.Set(FR::FoundationNumber, std::int16_t{5000});
    none.Set(FR::FoundationNumber, std::int16_t{2});
    nan.Set(FR::X2, std::nanf(""));
    wall.Set(FR::WallPanel, std::int16_t{900});
    for (const FR& r : {beyond, none, nan}) {
        Write({r}, {});
        EXPECT_NO_THROW(DesignContinuousFooting(1, 1, 0));
        EXPECT_EQ(Read(1).Get(TD::TensionArea(5)), 0.0f);
        EXPECT_EQ(Read(1).Get(TD::StraightCount), 0);
    }
    Write({wall}, {});
    EXPECT_NO_THROW(DesignContinuousFooting(1, 1, 0));
    EXPECT_EQ(Read(1).Get(TD::VerticalBarDiameter), 0);  // no wall found: no upstand bars
    EXPECT_GT(Read(1).Get(TD::StraightCount), 0);
    // A run past the end of the file is cut to the records there are.
    EXPECT_NO_THROW(DesignContinuousFooting(1, 40, 0));
}

// Stirrups of the web: the record in work names the span type and the
// longitudinal diameters; bw 40 x h 80 unless a case changes the width.
class FoundationStirrupTest : public ContinuousFootingTest {
protected:
    struct Result {
        double d = 0, s = 0, e1 = 0, e2 = 0;
        std::int32_t sets = -7;
    };
    Result Run(double A1, double A2, double L1, double L2, int type = 0, float Vd = 100) {
        model::WorkBuffers.Foundation[0] = Record(1, 1, type);
        TD& d = FoundationDesign.Design[0];
        d = TD{};
        d.Set(TD::MontageDiameter, std::int16_t{12});
        d.Set(TD::StraightDiameter, std::int16_t{16});
        d.Set(TD::DesignShear, Vd);
        Result r;
        DesignFoundationStirrups(1, A1, A2, L1, L2, r.d, r.s, r.e1, r.e2, r.sets, 4);
        return r;
    }
};

TEST_F(FoundationStirrupTest, DiameterSpacingAndEndZones) {
    // No stirrup area: the smallest diameter, the beam's largest spacing.
    model::BarLibraries.BarTable[4][1] = 6;
    Result r = Run(0, 0, 200, 200);
    EXPECT_EQ(r.d, 10);
    EXPECT_EQ(r.s, BeamDesign.Options.MaxStirrupSpacing);
    EXPECT_EQ(r.e1 + r.e2, 0);
    EXPECT_EQ(r.sets, -7);
    model::BarLibraries.BarTable[4][1] = 8;

    // Needs met by the middle spacing alone: no end zones, and an end
    // spacing equal to the middle one reads 0. 8 mm, one set: Av = 2 x
    // 64/127.3 = 1.006; smax = Int(min(80/2, 20)) = 20; c1 = c2 =
    // Int(250/20) + 1 = 13, 13 x 1.006 >= 2 on both halves: s = 20.
    r = Run(2, 2, 250, 250);
    EXPECT_EQ(r.d, 8);
    EXPECT_EQ(r.sets, 1);
    EXPECT_EQ(r.e1, 0);
    EXPECT_EQ(r.e2, 0);
    EXPECT_EQ(r.s, 20);

    // A cantilever never gets end zones, however much it needs.
    for (int type : {3, 4}) {
        r = Run(40, 40, 250, 250, type);
        EXPECT_EQ(r.e1, 0) << type;
        EXPECT_EQ(r.e2, 0) << type;
    }

    // A 50 cm web below the largest stirrup width (60): two sets of 12 mm,
    // one of 10 mm.
    model::Model.ContinuousFootingTable[1].V3 = 50;
    FoundationDesign.Options.MinStirrupDiameter = 12;
    EXPECT_EQ(Run(2, 2, 250, 250).sets, 2);
    FoundationDesign.Options.MinStirrupDiameter = 10;
    EXPECT_EQ(Run(2, 2, 250, 250).sets, 1);
    FoundationDesign.Options.MinStirrupDiameter = 8;
    model::Model.ContinuousFootingTable[1].V3 = 40;

    // Dense end zones asked for: the middle spacing steps by 5 cm from 20.
    FoundationDesign.Options.DenseStirrups = 1;
    r = Run(20, 20, 250, 250);
    EXPECT_EQ(static_cast<int>(r.s) % 5, 0) << r.s;
    FoundationDesign.Options.DenseStirrups = 0;
}

// The dense-stirrup option. h 80, bw 40, bars 12/16: sh = min(Int(80/4),
// Int(8 x 12/10), 15) = 9 and sd = 9 (the least spacing 10 is not
// smaller); 8 mm, one set, Av = 1.0055; the foundation classes are 0, so
// Vr = 0 never takes a spacing.
TEST_F(FoundationStirrupTest, DenseStirrupsStepByFiveOrTakeShOverTheWholeLength) {
    FoundationDesign.Options.DenseStirrups = 1;
    struct Case {
        const char* what;
        double A, L;
        Result expected;
    };
    const Case cases[] = {
        // Zones of 80 + 50 = 130 on halves of 250 (Lm 240): steps of 5.
        // s = 20: c = 13 (13.07), zoned at sd Int(120/20) + Int(130/9) + 1
        // = 21 (21.12), both below 22; s = 15: Int(120/15) + 14 + 1 = 23
        // (23.13) >= 22. Steps of 1 would stop at 17 (7 + 14 + 1 = 22).
        {"steps of 5", 22, 250, {8, 15, 9, 9, 1}},
        // Halves of 100: 200 < 2 x 130, no zones, dense over the whole
        // length; at s = 20 c = Int(100/20) + 1 = 6 (6.03) >= 5 on both
        // halves, and 20 >= sh gives sh with no end zones (the zones at sd
        // would give 20 with both ends at 9).
        {"dense over the whole length", 5, 100, {8, 9, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.A, c.A, c.L, c.L);
        EXPECT_EQ(r.d, c.expected.d) << c.what;
        EXPECT_EQ(r.s, c.expected.s) << c.what;
        EXPECT_EQ(r.e1, c.expected.e1) << c.what;
        EXPECT_EQ(r.e2, c.expected.e2) << c.what;
        EXPECT_EQ(r.sets, c.expected.sets) << c.what;
    }
    FoundationDesign.Options.DenseStirrups = 0;
}

// Under the TS500 minimum the largest spacing keeps the least stirrup
// area: C20 / S420, (Av/s)min = 0.3 x 10.427 x 40 / 3652.17 = 0.034260,
// Int(1.0055 / 0.034260) = 29 below Int(min(80/2, 40)) = 40; at 29, c =
// Int(250/29) + 1 = 9 (9.05) covers 2 on both halves. Without the rule 40.
TEST_F(FoundationStirrupTest, TheTs500MinimumCapsTheLargestSpacing) {
    auto& m = common::Materials;
    m.CurrentFoundationConcreteClass = 3;
    m.CurrentFoundationSteelClass = 2;
    FoundationDesign.Options.MaxStirrupSpacing = 40;
    const int saved = engineering::SectionDesign.Ts500Rules;
    for (int ts500 : {1, 0}) {
        engineering::SectionDesign.Ts500Rules = ts500;
        const Result r = Run(2, 2, 250, 250);
        EXPECT_EQ(r.d, 8) << ts500;
        EXPECT_EQ(r.s, ts500 ? 29 : 40) << ts500;
        EXPECT_EQ(r.e1 + r.e2, 0) << ts500;
    }
    engineering::SectionDesign.Ts500Rules = saved;
}

TEST_F(FoundationStirrupTest, EndZoneSpacings) {
    // h 80, bw 40, longitudinal bars 12/16: phi_l = 12; sh = min(Int(80/4),
    // Int(8 x 12/10), 15) = 9; the least spacing 8 gives sd = 8. End zones
    // e = 80 + 50 = 130 on halves of 250; Lm = 240, 1.5 x 130 < 240: not
    // dense over the whole length. 8 mm, one set: Av = 128/127.3 = 1.0055.
    // At s = 20: c = Int(250/20) + 1 = 13 -> 13.07; zoned at sh
    // Int(120/20) + Int(130/9) + 1 = 21 -> 21.12; at sd 6 + 16 + 1 = 23 -> 23.13.
    FoundationDesign.Options.MinStirrupSpacing = 8;
    struct Case {
        double A1, A2;
        double e1, e2;
    };
    const Case cases[] = {
        {15, 10, 9, 0},  // half 2 met by c, half 1 by its zone at sh
        {10, 15, 0, 9},  // the mirror: end spacing 2 = sh
        {15, 15, 8, 8},  // neither alone: both zones at sd
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.A1 << " / " << c.A2);
        const Result r = Run(c.A1, c.A2, 250, 250);
        EXPECT_EQ(r.d, 8);
        EXPECT_EQ(r.sets, 1);
        EXPECT_EQ(r.s, 20);
        EXPECT_EQ(r.e1, c.e1);
        EXPECT_EQ(r.e2, c.e2);
    }
}

TEST_F(FoundationStirrupTest, ShearCapacityAboveTheForceTakesTheSpacing) {
    // The geometry of EndZoneSpacings (sd = 8, Av = 1.0055) with C20 / S420:
    // fctd = 1.106 x sqrt(200)/1.5 = 10.427, fywd = 4200/1.15 = 3652.2.
    // Vc = 0.65 x 10.427 x 80 x 40/1000 = 21.689 t,
    // Vw = 80 x 1.0055 x 3652.2/8/1000 = 36.723 t, Vr = 58.41 t.
    // A1 = A2 = 23.5: at s = 20 the zones at sd give 23.13 < 23.5, but
    // (2 x RoundUp(130/8) + RoundUp(240/20) + 1) x Av = 47 x 1.0055 = 47.26 > 47:
    // Vr above Vd takes s = 20 with both ends at sd. Otherwise s steps down to
    // 17, where Int(120/17) + 16 + 1 = 24 -> 24.13 >= 23.5.
    FoundationDesign.Options.MinStirrupSpacing = 8;
    auto& m = common::Materials;
    m.CurrentFoundationConcreteClass = 3;
    m.CurrentFoundationSteelClass = 2;
    struct Case {
        int code;
        float Vd;
        double s;
    };
    // ACI 318 (phi 0.65 for the concrete, 0.85 the shear factor): fctd =
    // 15.641 x 0.65 = 10.167, Vc = 21.147, Vr = (21.147 + 36.723) x 0.85 = 49.19.
    const Case cases[] = {{0, 50, 20}, {0, 100, 17}, {3, 49, 20}, {3, 50, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " Vd " << c.Vd);
        m.DesignCodeIndex = c.code;
        m.PhiFactors[5] = 0.65f;
        m.PhiFactors[2] = 0.85f;
        const Result r = Run(23.5, 23.5, 250, 250, 0, c.Vd);
        EXPECT_EQ(r.d, 8);
        EXPECT_EQ(r.s, c.s);
        EXPECT_EQ(r.e1, 8);
        EXPECT_EQ(r.e2, 8);
    }
}

TEST_F(FoundationStirrupTest, AGroupWithoutFourteenMillimetresIsSearchedFurther) {
    // Bars 8, 10, 12: the ordinary search ends at the first row of 12 mm
    // (row 3) and fails; that row is the group's last, so 12 + 2 = 14 mm is
    // appended and tried, and the member is reported with it. One 14 mm
    // set (bw 40 <= 45) gives Av = 3.08, far short: the last row, 14 mm.
    auto& bars = model::BarLibraries;
    for (int i = 4; i <= 7; ++i) bars.BarTable[4][i] = 0;
    bars.BarGroupCount[4] = 3;
    bars.BarGroupFrom12[4] = 3;
    const Result r = Run(400, 400, 250, 250);
    EXPECT_EQ(bars.BarGroupCount[4], 4);
    EXPECT_EQ(bars.BarTable[4][4], 14.0f);
    EXPECT_EQ(r.d, 14);
    ASSERT_EQ(FoundationDesign.ArrangementNotes.size(), 1u);
    EXPECT_EQ(FoundationDesign.ArrangementNotes[0].Diameter, 14);
}

TEST_F(FoundationStirrupTest, BeyondTheGroupTheMemberIsReported) {
    // Bars 8 .. 14 only, and far more stirrup area than 14 mm can give:
    // a 16 mm row is added and the member named once in the report.
    model::BarLibraries.BarGroupCount[4] = 4;
    const Result r = Run(400, 400, 250, 250);
    EXPECT_EQ(model::BarLibraries.BarGroupCount[4], 5);
    EXPECT_EQ(model::BarLibraries.BarTable[4][5], 16.0f);
    EXPECT_EQ(r.d, 16);
    ASSERT_EQ(FoundationDesign.ArrangementNotes.size(), 1u);
    EXPECT_EQ(FoundationDesign.ArrangementNotes[0].Member, "S1");
    EXPECT_EQ(FoundationDesign.ArrangementNotes[0].Diameter, 16);

    // The report list: the caption and the line when it opens, the line
    // alone when it is shown already.
    ReportLineList list;
    list.AddItem("earlier");
    WriteRebarArrangementLine(list, false, FoundationDesign.ArrangementNotes[0]);
    WriteRebarArrangementLine(list, true, {"S7", 18});
    ASSERT_EQ(list.lines.size(), 2u);
    EXPECT_EQ(list.caption, "DONATI DUZENLEME RAPORU");
    EXPECT_EQ(list.lines[0].first, "S1 TEMELINDE KESMEDEN DOLAYI, ETRIYE DONATI CAPI \xED" "16 ALINMISTIR");
    EXPECT_EQ(list.lines[1].first, "S7 TEMELINDE KESMEDEN DOLAYI, ETRIYE DONATI CAPI \xED" "18 ALINMISTIR");

    // The project may suppress the report.
    FoundationDesign.ArrangementNotes.clear();
    FoundationDesign.Options.NoArrangementReport = 1;
    Run(400, 400, 250, 250);
    EXPECT_TRUE(FoundationDesign.ArrangementNotes.empty());
}

}  // namespace
}  // namespace virmon::test
