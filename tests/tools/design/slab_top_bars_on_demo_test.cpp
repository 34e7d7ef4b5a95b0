// The top bars of a thick solid slab from the least top-bar ratio: the
// area is the ratio over the design depth, the slab's thickness rounded.

#include <string>

#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabTopBarsOnDemo : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

// Ratio 0.001 with top bars of at least 8 mm, spacing at most 50 cm:
//   12.5 cm: h = 12 (the half to even), A = 0.001 x 100 x 12 = 1.2 cm2/m,
//            8 mm bars at Int(64 / 1.273 / 1.2) = Int(41.9) = 41 cm;
//            (the unrounded 12.5 would give 1.25 and Int(40.2) = 40);
//   14 cm:   A = 1.4, Int(64 / 1.273 / 1.4) = Int(35.9) = 35 cm.
TEST_F(SlabTopBarsOnDemo, TheLeastRatioTakesTheRoundedDepth) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    model::ViewerSettings& st = model::Settings;
    st.PlakMonOps = 1;
    st.PlakMonPurOps = 2;  // the least ratio only
    st.PlakMonPur = 0.001;
    st.PlakMonDmin = 10;
    st.DOSMONCAP = 8;
    st.DOSMONMAXARA = "50";
    st.DosDonAra5cm = 0;
    ASSERT_EQ(SlabEdgeCase(1), 0);
    struct Case {
        float thickness;
        int spacing;
    };
    for (const Case c : {Case{12.5f, 41}, Case{14, 35}}) {
        Model.FloorTable[1].V2 = c.thickness;
        LoadSlabFoundationValues();
        RedesignSlab(1);
        D r;
        rt::Get(SlabDesignFileNo, 1, r);
        EXPECT_EQ(r.Get(D::XMountDiameter), 8) << c.thickness;
        EXPECT_EQ(r.Get(D::XMountSpacing), c.spacing) << c.thickness;
        EXPECT_EQ(r.Get(D::YMountSpacing), c.spacing) << c.thickness;
    }
}

}  // namespace
}  // namespace virmon::test
