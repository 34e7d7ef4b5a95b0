// The tie bars across the web bars of beams in the printed beam rebar table:
// none at the named setting "QuantityBeamTieSpacing"'s table value 0 (below
// 1 none), one row per beam with web bars when an engineer stores a spacing
// under that name in the settings store (section "NamedSettings").

#include <cmath>
#include <map>
#include <string>

#include "quantity_demo_fixture.h"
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
    std::map<std::int32_t, BeamBars> Print(const char* stored) {
        if (stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "QuantityBeamTieSpacing", stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "QuantityBeamTieSpacing");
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
    using K = model::BeamRebarRecord;
    for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
        K k;
        rt::Get(model::BeamRebarFileNo, j, k);
        k.Set(K::WebBarCount, std::int16_t{2});
        k.Set(K::WebBarDiameter, std::int16_t{12});
        rt::Put(model::BeamRebarFileNo, j, k);
    }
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

}  // namespace
}  // namespace dralip::test
