// The tie bars across the web bars of beams in the printed beam rebar table:
// none at the named setting "QuantityBeamTieSpacing"'s table value 0 (below
// 1 none), one row per beam with web bars when an engineer stores a spacing
// under that name in the settings store (section "NamedSettings"); bit 1 of
// "QuantityBeamTieOptionWord" leaves them out of a beam without columns.

#include <cmath>
#include <map>
#include <string>

#include "quantity_demo_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

// Per beam: its web bar count and its tie bar count and length (cm).
struct BeamBars {
    int Web = 0, Ties = 0, TieLength = 0, TieDiameter = 0;
};

class BeamTieSetting : public QuantityDemoFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        QuantityDemoFixture::TearDown();
    }
    // The value stored under the name, or none.
    static void Store(const char* name, const char* value) {
        if (value)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, name);
    }
    // Every beam's record given two web bars of 12 mm (the demo's have none).
    static void GiveWebBars() {
        using K = model::BeamRebarRecord;
        for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
            K k;
            rt::Get(model::BeamRebarFileNo, j, k);
            k.Set(K::WebBarCount, std::int16_t{2});
            k.Set(K::WebBarDiameter, std::int16_t{12});
            rt::Put(model::BeamRebarFileNo, j, k);
        }
    }
    std::map<std::int32_t, BeamBars> Print(const char* stored) {
        Store("QuantityBeamTieSpacing", stored);
        model::LoadNamedSettingsFromStore();
        PrintText([] { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); });
        std::map<std::int32_t, BeamBars> beams;
        for (std::int32_t i = 1; i <= Quantity.RebarItemCount; ++i) {
            const quantity::RebarItem& r = Quantity.RebarItemList[static_cast<std::size_t>(i)];
            if (r.Kind != 2) continue;
            if (r.BarType == 3) beams[r.Member].Web += r.Count;
            if (r.BarType == 10) {
                beams[r.Member].Ties += r.Count;
                beams[r.Member].TieLength = r.Length;
                beams[r.Member].TieDiameter = r.Diameter;
            }
        }
        return beams;
    }
};

// The demo's beams carry no web bars: each beam's record is given two of
// 12 mm here. Each web bar takes a tie at every spacing along the clear span and one at
// each end: n (Ln / s + 2) ties, so halving the spacing from 50 to 25 cm adds
// about n Ln / 50 ties, and the ties of one beam keep their length.
TEST_F(BeamTieSetting, TheStoredSpacingPlacesTiesAcrossTheWebBars) {
    GiveWebBars();
    int webBeams = 0;
    for (const auto& [b, bars] : Print(nullptr)) {
        EXPECT_EQ(bars.Ties, 0) << b;
        if (bars.Web > 0) ++webBeams;
    }
    ASSERT_GT(webBeams, 0);
    // Below 1 cm: still none.
    for (const auto& [b, bars] : Print("0.5")) EXPECT_EQ(bars.Ties, 0) << b;
    const std::map<std::int32_t, BeamBars> wide = Print("50"), close = Print("25");
    for (const auto& [b, bars] : wide) {
        if (bars.Web == 0) {
            EXPECT_EQ(bars.Ties, 0) << b;
            continue;
        }
        EXPECT_GE(bars.Ties, 2 * bars.Web) << b;
        const BeamBars& c = close.at(b);
        EXPECT_GE(c.Ties, bars.Ties) << b;
        // n (Ln/25 + 2) - 2 n = 2 (n (Ln/50 + 2) - 2 n), to a tie a web bar either way.
        EXPECT_NEAR(c.Ties - 2 * c.Web, 2 * (bars.Ties - 2 * bars.Web), 2 * bars.Web) << b;
        EXPECT_EQ(c.TieLength, bars.TieLength) << b;
        EXPECT_GT(bars.TieLength, 0) << b;
    }
}

// A beam without columns: storey 1's first printed beam along X, a 5 m bay between
// the axes, with its ".BEA" record's column and neighbour fields set to 0
// (no column at either end, a span of its own). Its stored face offsets are
// half the demo's 30 cm columns, 0.15 m at each end, so Ln = 5.00 - (0.15 +
// 0.15) = 4.70 m. At the stored spacing of 50 cm its two web bars take
// Near(2 x (Near(470 / 50) + 2)) = 2 x (Near(9.4) + 2) = 2 x 11 = 22 ties
// while bit 1 of the stored option word is clear (0, 2, or none stored: the
// table value 0), and none while it is set (1, 3). A beam with a column
// keeps its ties whatever the word.
TEST_F(BeamTieSetting, TheOptionWordLeavesOutTheTiesOfABeamWithoutColumns) {
    using B = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    GiveWebBars();
    Store("QuantityBeamTieOptionWord", nullptr);
    std::int32_t lone = 0;
    for (const auto& [g, bars] : Print("50")) {
        const model::BeamEntry& e = m.BeamTable[g];
        if (lone == 0 && bars.Ties > 0 && e.Number / m.BeamDivisor == 1 && e.LineAxis > 2000) lone = g;
    }
    ASSERT_GT(lone, 0);
    const model::BeamEntry& e = m.BeamTable[lone];
    ASSERT_EQ(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis), 5.0f);
    ASSERT_EQ(common::AxisCrossY(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.StartAxis));
    B r;
    rt::Get(model::BeamFileNo, lone, r);
    ASSERT_NE(r.Get(B::StartColumn), 0);
    ASSERT_FLOAT_EQ(r.Get(B::StartSupportInner), 0.15f);
    ASSERT_FLOAT_EQ(r.Get(B::EndSupportInner), 0.15f);
    r.Set(B::StartColumn, std::int16_t{0});
    r.Set(B::EndColumn, std::int16_t{0});
    r.Set(B::PreviousSpan, std::int16_t{0});
    r.Set(B::NextSpan, std::int16_t{0});
    rt::Put(model::BeamFileNo, lone, r);
    const std::map<std::int32_t, BeamBars> plain = Print("50");
    ASSERT_EQ(plain.count(lone), 1u);
    int framed = 0;
    for (const auto& [b, bars] : plain)
        if (b != lone && bars.Ties > 0) ++framed;
    ASSERT_GT(framed, 0);
    struct Case {
        const char* word;
        int ties;
    } cases[] = {{nullptr, 22}, {"0", 22}, {"1", 0}, {"2", 22}, {"3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word ? c.word : "none stored");
        Store("QuantityBeamTieOptionWord", c.word);
        const std::map<std::int32_t, BeamBars> beams = Print("50");
        EXPECT_EQ(beams.at(lone).Web, 2);
        EXPECT_EQ(beams.at(lone).Ties, c.ties);
        for (const auto& [b, bars] : plain)
            if (b != lone) {
                EXPECT_EQ(beams.at(b).Ties, bars.Ties) << b;
            }
    }
}

}  // namespace
}  // namespace dralip::test
