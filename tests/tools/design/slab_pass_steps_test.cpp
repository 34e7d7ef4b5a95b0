// Three steps of the slab pass on the demo with its balcony, read by the
// real readers: the support extras kept as wall-transfer bars in a run of
// the slabs alone; the reach test that designs a direction its support
// cases left out; the X span of a slab spanning in Y, which takes
// distribution bars worked out from the Y span steel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabPassSteps : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.cantileverSlab = true;
        return s;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        DesignRuns.RedesignMask = 0;
        StartupFixture::TearDown();
    }
    // A slab pass without meshes and without the crack-width change, so
    // that the bars are the main-bar choice's own.
    static void Design() {
        model::BarLibraries.MeshUseFloors = 0;
        model::Options.Value[6][2] = 0;
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
    }
    static D Record(std::int32_t slab) {
        D r;
        rt::Get(SlabDesignFileNo, slab, r);
        return r;
    }
    gui::DialogResponder responder;
};

// Slab 1 with the X1 (16) and Y2 (8) extras marked and four extras of its
// own on file. A run of the slabs alone gives the two marked extras back as
// they were and designs the other two afresh; a run with the columns (mask
// 1 + 4) clears the marks and designs all four.
TEST_F(SlabPassSteps, MarkedTransferExtrasKeepTheirBarsInARunOfTheSlabsAlone) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    struct Extra {
        model::I16 code, spacing;
        std::int16_t d, s;
        bool marked;
    };
    const Extra extras[] = {{D::XLeftAddCode, D::XLeftAddSpacing, 13, 17, true},
                            {D::XRightAddCode, D::XRightAddSpacing, 11, 29, false},
                            {D::YLeftAddCode, D::YLeftAddSpacing, 9, 31, false},
                            {D::YRightAddCode, D::YRightAddSpacing, 15, 23, true}};
    for (const std::int32_t mask : {1, 5}) {
        SCOPED_TRACE(mask);
        D r = Record(1);
        for (const Extra& e : extras) {
            r.Set(e.code, e.d);
            r.Set(e.spacing, e.s);
        }
        r.Set(D::TransferFlags, std::uint8_t{16 | 8});
        rt::Put(SlabDesignFileNo, 1, r);
        DesignRuns.RedesignMask = mask;
        Design();
        const D out = Record(1);
        EXPECT_EQ(out.Get(D::TransferFlags), mask == 1 ? 16 + 8 : 0);
        for (const Extra& e : extras) {
            const bool kept = out.Get(e.code) == e.d && out.Get(e.spacing) == e.s;
            EXPECT_EQ(kept, e.marked && mask == 1) << "extra at " << e.code.offset;
        }
    }
}

// The balcony: SpanX 5 m with no slab across X1 or X2, SpanY 1.5 m with the
// 4 m slab behind it across Y1; both support cases 6 (design flags 0) and
// no span moments (A = 0). A direction left at flag 0 takes the start
// diameter at 20 cm; the reach test turns the flag to 1 when the reach
// exceeds the limit, and the full choice with A = 0.0001 then runs the
// spacing up to smax = min(3 x 15 cm, 25) = 25 cm (options 9.7 = 3, 9.6 = 25;
// straight bars only). Reach X = 5 m, reach Y = 1.5 + 0.25 x 4 = 2.5 m:
//   limit 1000 or 500 cm: X 20, Y 20 (5 m is not above 5 m);
//   499 cm: X 25, Y 20;  250 cm: X 25, Y 20;  249 cm: X 25, Y 25.
TEST_F(SlabPassSteps, TheReachTestDesignsADirectionItsCasesLeftOut) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t balcony = model::Model.FloorCount;
    ASSERT_EQ(SlabValues(balcony).Thickness, 15);
    ASSERT_EQ(SlabValues(balcony).SpanMode, 0);
    struct Case {
        const char* limit;
        std::int16_t x, y;
    };
    for (const Case c : {Case{"1000", 20, 20}, Case{"500", 20, 20}, Case{"499", 25, 20}, Case{"250", 25, 20},
                         Case{"249", 25, 25}}) {
        SCOPED_TRACE(c.limit);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSpanReachLimit", c.limit);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabBarOptions", "1");
        model::LoadNamedSettingsFromStore();
        model::Options.Value[9][6] = 25;
        model::Options.Value[9][7] = 3;
        Design();
        const D r = Record(balcony);
        EXPECT_EQ(r.Get(D::XStraightSpacing), c.x);
        EXPECT_EQ(r.Get(D::YStraightSpacing), c.y);
        EXPECT_EQ(r.Get(D::XBentDiameter), 0);
        EXPECT_EQ(r.Get(D::YBentDiameter), 0);
    }
}

// Slab 1 spanning in Y only: its X span section is not designed (area,
// compression steel and check value 0) and its X bars are the distribution
// bars of the Y span steel A: under code 0 with A > 0.1 the first slab
// diameter d whose spacing Nearest(500 d^2 / 127.3 / A) reaches 15 cm, the
// spacing at most option 9.6, 1.5 x thickness and 30; stored as straight
// bars without bent bars (the support pass then sets the arrangement by
// the extras it lays).
TEST_F(SlabPassSteps, ASlabSpanningInYTakesDistributionBarsInX) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    model::Model.FloorTable[1].V5 = 2;
    // A span moment of 6 t m/m in Y asks about 14 cm2/m, so that the
    // distribution spacing falls below the caps and shows where it comes from.
    D in = Record(1);
    in.Set(D::MySpan, 6.0f);
    rt::Put(SlabDesignFileNo, 1, in);
    model::Options.Value[9][6] = 30;
    Design();
    const D r = Record(1);
    EXPECT_EQ(r.Get(D::AsxSpan), 0.0f);
    EXPECT_EQ(r.Get(D::AsComp(3)), 0.0f);
    EXPECT_EQ(r.Get(D::SectionCheck(3)), 0.0f);
    const double A = r.Get(D::AsySpan), t = SlabValues(1).Thickness;
    ASSERT_GT(A, 0.1);
    ASSERT_EQ(common::Materials.DesignCodeIndex, 0);
    const auto& bars = model::BarLibraries;
    const int n = std::clamp(bars.BarGroupCount[1], 0, 13);
    ASSERT_GE(n, 1);
    double d = 0, s = 0;
    for (int k = 1; k <= n; ++k) {
        d = bars.BarTable[1][k];
        s = rt::RoundEven(500 * d * d / 127.3 / A);
        if (s >= 15) break;
    }
    ASSERT_LT(s, std::min(30.0, 1.5 * t));
    s = std::min({s, model::Options.Value[9][6], 1.5 * t, 30.0});
    EXPECT_EQ(r.Get(D::XStraightCode), static_cast<std::int16_t>(d));
    EXPECT_EQ(r.Get(D::XStraightSpacing), static_cast<std::int16_t>(rt::RoundEven(s)));
    EXPECT_EQ(r.Get(D::XBentDiameter), 0);
}

}  // namespace
}  // namespace virmon::test
