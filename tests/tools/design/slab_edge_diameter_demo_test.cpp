// The edge-case diameter of the main bars on the sloped corner slab of
// zovdemo --sloped-slab (bays of 4 x 9 m): a slab bar list of 6, 8, 10
// has no 12 mm bar, so a stored edge-case diameter of 12 takes its 10.

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabEdgeDiameterOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slopedSlab = true;
        s.spanX = 4.0;
        s.spanY = 9.0;
        return s;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
    gui::DialogResponder responder;
};

// Y (edge case 1, AY 0.55, no bent bars): every d is raised to the bar at
// the first position of 12 mm or more, none, so that of 10 mm: 10;
// s = Int(100 / 1.273 / 0.55) = 142, capped at 20: 10 at 20 (a 12 mm bar
// would not be in the list). X (edge case 0, AX 2.6): d = 6 gives d1 = d2
// = 8, s = Int(128 / 1.273 / 2.6) = 38, / 2 = 19 >= 15: 8 at 38, bent 8.
TEST_F(SlabEdgeDiameterOnDemo, TwelveTakesTheTenOfAListWithoutA12) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const int slab = b.FloorIndex(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY - 1);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabEdgeCaseDiameter", "12");
    model::LoadNamedSettingsFromStore();
    auto& bars = model::BarLibraries;
    for (int k = 1; k <= 13; ++k) bars.BarTable[1][k] = 0;
    bars.BarTable[1][1] = 6;
    bars.BarTable[1][2] = 8;
    bars.BarTable[1][3] = 10;
    bars.BarGroupCount[1] = 3;
    model::ComputeFirstBarPositions();
    bars.MeshUseFloors = 0;
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    ASSERT_EQ(SlabDesign.Options.EdgeCaseDiameter, 12);
    DesignSlabs();
    D r;
    rt::Get(model::SlabDesignFileNo, slab, r);
    EXPECT_NEAR(r.Get(D::AsySpan), 0.55, 0.01);
    EXPECT_EQ(r.Get(D::YStraightCode), 10);
    EXPECT_EQ(r.Get(D::YStraightSpacing), 20);
    EXPECT_EQ(r.Get(D::YBentDiameter), 0);
    EXPECT_EQ(r.Get(D::XStraightCode), 8);
    EXPECT_EQ(r.Get(D::XStraightSpacing), 38);
    EXPECT_EQ(r.Get(D::XBentDiameter), 8);
}

}  // namespace
}  // namespace virmon::test
