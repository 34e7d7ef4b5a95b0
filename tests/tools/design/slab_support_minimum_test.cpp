// The support minimum of a solid slab from the stored option bits: bit 0
// raises the supports to a third of the span area (before the bars) and to
// a third of the span bars provided (after them), bit 1 to the stored
// ratio of the thickness. The flat corner slab of zovdemo --sloped-slab on
// bays of 4 x 9 m, its X1 support moment cleared so that its designed
// support area is 0.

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

class SlabSupportMinimum : public StartupFixture {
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

// Slab 15 cm, X span area 2.6 cm2/m, X bars 8 at 38 with bent 8 at 38.
//   bits 0: X1 stays 0;
//   bits 1: before the bars v = 2.6 / 3 = 0.867; after them the provided
//      area 2 x 0.5027 x 100 / 38 = 2.646, a third 0.882 > 0.867: 0.882;
//   bits 2 (ratio 0.002): 0.002 x 100 x 15 = 3.0, no raise after the bars;
//   bits 3: max(0.867, 3.0) = 3.0, which the 0.882 after the bars leaves.
TEST_F(SlabSupportMinimum, TheStoredBitsRaiseTheSupportArea) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const int slab = b.FloorIndex(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY - 1);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    e.V16 = e.V6;
    ASSERT_EQ(model::Settings.PlakMonOps, 0);
    model::SlabResultRecord flo;
    rt::Get(model::SlabResultFileNo, slab, flo);
    ASSERT_GE(flo.Get(model::SlabResultRecord::EdgeSupportMember(1)), 1);
    const struct {
        const char* bits;
        double x1;
    } cases[] = {{"0", 0}, {"1", 0.882}, {"2", 3.0}, {"3", 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSupportMinOptions", c.bits);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSupportMinRatio", "0.002");
        model::LoadNamedSettingsFromStore();
        D before;
        rt::Get(model::SlabDesignFileNo, slab, before);
        before.Set(D::MxLeft, 0.0f);
        rt::Put(model::SlabDesignFileNo, slab, before);
        model::BarLibraries.MeshUseFloors = 0;
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
        D r;
        rt::Get(model::SlabDesignFileNo, slab, r);
        EXPECT_NEAR(r.Get(D::AsxSpan), 2.6, 0.01);
        EXPECT_EQ(r.Get(D::XStraightCode), 8);
        EXPECT_EQ(r.Get(D::XStraightSpacing), 38);
        EXPECT_EQ(r.Get(D::XBentDiameter), 8);
        EXPECT_EQ(r.Get(D::XBentSpacing), 38);
        EXPECT_NEAR(r.Get(D::AsxLeft), c.x1, 0.001);
    }
}

}  // namespace
}  // namespace virmon::test
