// The crack-width step of the slab pass after the bars of a sloped slab
// long in Y (zovdemo --sloped-slab on bays of 4 x 9 m): the Y direction is
// designed with edge case 1, which the step must see, so it leaves the
// slab's bars alone. The same slab laid flat keeps edge case 0 and takes
// the step.

#include <gtest/gtest.h>

#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlopedSlabCrack : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slopedSlab = true;
        s.spanX = 4.0;
        s.spanY = 9.0;
        return s;
    }
    static D Design(std::int32_t slab, double crackLimit) {
        model::BarLibraries.MeshUseFloors = 0;
        model::Options.Value[6][2] = crackLimit;
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
        D r;
        rt::Get(SlabDesignFileNo, slab, r);
        return r;
    }
    struct Bars {
        std::int16_t xd, xs, xbd, xbs, yd, ys, ybd, ybs;
    };
    static void ExpectBars(const D& r, const Bars& b) {
        EXPECT_EQ(r.Get(D::XStraightCode), b.xd);
        EXPECT_EQ(r.Get(D::XStraightSpacing), b.xs);
        EXPECT_EQ(r.Get(D::XBentDiameter), b.xbd);
        EXPECT_EQ(r.Get(D::XBentSpacing), b.xbs);
        EXPECT_EQ(r.Get(D::YStraightCode), b.yd);
        EXPECT_EQ(r.Get(D::YStraightSpacing), b.ys);
        EXPECT_EQ(r.Get(D::YBentDiameter), b.ybd);
        EXPECT_EQ(r.Get(D::YBentSpacing), b.ybs);
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
    gui::DialogResponder responder;
};

// The corner slab of the top storey, 15 cm, span areas AX 2.6 and AY 0.55
// cm2/m, smax 20 cm, slab bars 8 ... 32, edge-case diameter 10.
//   X: edge case stays 0 ((s12 + s43) / (s14 + s23) = 8 / 18); d = 8 gives
//      d1 = d2 = 8, s = Int(128 / 1.273 / 2.6) = 38, / 2 = 19 >= 15:
//      8 at 38 and bent 8 at 38.
//   Y: sloped and 18 / 8 > 2, so edge case 1: d1 = d2 = 10; Ly / Lx > 2
//      with a two-way slab makes the bits 1, so no bent bars;
//      s = Int(100 / 1.273 / 0.55) = 142, capped at 20: 10 at 20.
// The last direction designed (Y) left edge case 1, so a crack limit of
// 0.001 mm, which no bar meets, changes nothing.
// Flat, both directions keep edge case 0 and the step runs: no diameter
// meets the limit, so the largest (32) is taken; s starts at 20 per set
// (40 for X with its bent set) and falls by 1 for each of at most 20
// tries down to no less than 5: X 32 at 20 with bent 32 at 20, Y 32 at 5.
TEST_F(SlopedSlabCrack, TheLongWayOfASlopedSlabKeepsItsBarsFromTheCrackStep) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const int slab = b.FloorIndex(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY - 1);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    ASSERT_NE(e.V6, e.V16);
    ASSERT_EQ(SlabEdgeCase(slab), 0);
    LoadSlabFoundationValues();
    ASSERT_EQ(SlabValues(slab).Thickness, 15);
    ASSERT_EQ(LargestMainSpacing(15), 20);
    ASSERT_EQ(SlabDesign.Options.EdgeCaseDiameter, 10);
    const auto& bars = model::BarLibraries;
    ASSERT_EQ(bars.BarTable[1][1], 8);
    ASSERT_EQ(bars.BarTable[1][bars.BarGroupCount[1]], 32);
    const Bars designed{8, 38, 8, 38, 10, 20, 0, 20};
    {
        SCOPED_TRACE("sloped, no crack limit");
        const D r = Design(slab, 0);
        EXPECT_NEAR(r.Get(D::AsxSpan), 2.6, 0.01);
        EXPECT_NEAR(r.Get(D::AsySpan), 0.55, 0.01);
        ExpectBars(r, designed);
    }
    {
        SCOPED_TRACE("sloped, crack limit 0.001");
        ExpectBars(Design(slab, 0.001), designed);
    }
    e.V16 = e.V6;
    {
        SCOPED_TRACE("flat, crack limit 0.001");
        ExpectBars(Design(slab, 0.001), Bars{32, 20, 32, 20, 32, 5, 0, 0});
    }
}

// The same slab laid flat, its X1 edge carried by member m. It is a
// special support when m lies strictly between the beam count B and the
// column codes (100000 and above), and its main bars then start at 10 mm
// (special-edge diameter 10):
//   X (AX 2.6): d = 10, s = Int(200 / 1.273 / 2.6) = 60, / 2 = 30, capped
//      at smax 20: 10 at 40 with bent 10 at 40;
//   Y (AY 0.55, straight only): s = Int(100 / 1.273 / 0.55) = 142, capped
//      at 20: 10 at 20.
// Otherwise the bars stay those worked above: X 8 at 38 (bent 8 at 38),
// Y 8 at 20 (the first bar, 8, is at most the least main diameter 8).
// A value stored under the old limit key changes nothing.
TEST_F(SlopedSlabCrack, AnEdgeOnASpecialSupportTakesNoBarsUnder10) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const int slab = b.FloorIndex(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY - 1);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    e.V16 = e.V6;
    const std::int32_t B = model::Model.BeamCount;
    struct Case {
        const char* what;
        std::int32_t member;
        const char* stored;  // a value stored under the old limit key, nullptr: none
        bool special;
    };
    const Case cases[] = {{"B + 1, the first member after the beams", B + 1, nullptr, true},
                          {"99999, the last below the column codes", 99999, nullptr, true},
                          {"100000, the column-code base", 100000, nullptr, false},
                          {"100001, column 1", 100001, nullptr, false},
                          {"B, the last beam", B, nullptr, false},
                          {"B + 1 with 0 stored under the old key", B + 1, "0", true}};
    model::SlabResultRecord flo;
    rt::Get(model::SlabResultFileNo, slab, flo);
    ASSERT_GE(flo.Get(model::SlabResultRecord::EdgeSupportMember(1)), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSpecialMemberLimit", c.stored);
        model::LoadNamedSettingsFromStore();
        flo.Set(model::SlabResultRecord::EdgeSupportMember(1), c.member);
        rt::Put(model::SlabResultFileNo, slab, flo);
        ExpectBars(Design(slab, 0), c.special ? Bars{10, 40, 10, 40, 10, 20, 0, 20} : Bars{8, 38, 8, 38, 8, 20, 0, 20});
    }
}

// The clear span of X is the span less half the four half widths of the
// supports at the ends of X1 and X2, or the span itself over a special
// support. With the four half widths at 0.5 m the clear span is
// Lx - 2.0 / 2 = 3.0 m on a 4 m span; the least span of bent bars stored at
// 3.5 m then lies between the two:
//   X1 on member B + 1 (special): clear span 4.0 >= 3.5, the bent set stays:
//      X 10 at 40 with bent 10 at 40 (worked above), Y 10 at 20;
//   X1 on member B (the last beam): clear span 3.0 < 3.5, no bent bars:
//      d = 8, s = Int(64 / 1.273 / 2.6) = Int(19.34) = 19 (at most 20):
//      X 8 at 19 (bent 0, its spacing the same 19), Y 8 at 20.
// Were the special support's span shortened too, X would take 10 mm with
// no bent set: s = Int(100 / 1.273 / 2.6) = 30, capped at 20: 10 at 20.
TEST_F(SlopedSlabCrack, ASpecialSupportKeepsTheWholeSpanForTheBentBars) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const int slab = b.FloorIndex(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY - 1);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    e.V16 = e.V6;
    using R = model::SlabResultRecord;
    R flo;
    rt::Get(model::SlabResultFileNo, slab, flo);
    ASSERT_FLOAT_EQ(flo.Get(R::SpanX), 4.0f);
    for (auto f : {R::EdgeHalfWidthX1Start, R::EdgeValue(1), R::EdgeValue(2), R::EdgeHalfWidthX2End})
        flo.Set(f, 0.5f);
    model::Options.Value[9][10] = 3.5;
    const std::int32_t B = model::Model.BeamCount;
    const struct {
        const char* what;
        std::int32_t member;
        Bars bars;
    } cases[] = {{"special support", B + 1, Bars{10, 40, 10, 40, 10, 20, 0, 20}},
                 {"beam", B, Bars{8, 19, 0, 19, 8, 20, 0, 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        flo.Set(R::EdgeSupportMember(1), c.member);
        rt::Put(model::SlabResultFileNo, slab, flo);
        const D r = Design(slab, 0);
        ASSERT_DOUBLE_EQ(SlabDesign.Options.MinBentSpan, 3.5);
        ExpectBars(r, c.bars);
    }
}

}  // namespace
}  // namespace virmon::test
