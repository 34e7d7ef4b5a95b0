// The panel design chapter: the web steel and slenderness worked out by hand
// and the chapter on the demo project.

#include "dralip/chapters/column_wall/panel_design.h"

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;

TEST(PanelDesignValuesTest, WebSteelAndSlenderness) {
    // Vd 60 t, Vc 20 t, fyd 3650 kg/cm², a wall 300 cm long: 40000 / 3650 / 3 = 3.65 cm²/m,
    // less than the minimum 0.25 x 30 = 7.5 for a 30 cm wall, more than the 2.5 of a 10 cm one.
    EXPECT_NEAR(cw::WallWebSteel(60, 20, 3650, 30, 300), 7.5, 1e-12);
    EXPECT_NEAR(cw::WallWebSteel(60, 20, 3650, 10, 300), 40000.0 / 3650 / 3, 1e-9);
    // A shear below the concrete share takes the minimum.
    EXPECT_NEAR(cw::WallWebSteel(10, 20, 3650, 30, 300), 7.5, 1e-12);
    // No strength or length: the minimum, no division.
    EXPECT_NEAR(cw::WallWebSteel(60, 20, 0, 30, 300), 7.5, 1e-12);
    EXPECT_DOUBLE_EQ(cw::WallSlendernessFactor(0.4), 2.0);  // 3 / 1.4 capped
    EXPECT_DOUBLE_EQ(cw::WallSlendernessFactor(2.0), 1.0);
}

class PanelDesignTest : public SlabBeamFixture {};

TEST_F(PanelDesignTest, FourRowsPerPanel) {
    const std::string text = PrintText(cw::PrintPanelDesign);
    const int panels = model::ResultFiles.PanelRecordCount;
    EXPECT_EQ(Count(text, "PANEL BETONARME HESAP SONUÇLARI"), 1);
    EXPECT_EQ(Count(text, "X-( G+Q )¡"), panels);
    EXPECT_EQ(Count(text, "¡      ¡Asw="), panels);
    EXPECT_EQ(Count(text, "¡      ¡Hk ="), panels);
    for (const std::string& l : Lines(text)) {
        if (l.rfind("¡", 0) == 0) { EXPECT_EQ(l.size(), 105u) << l; }
    }
}

TEST_F(PanelDesignTest, ExistingMaterialPanelsNameTheirExistingBars) {
    // Only a member of an existing material, and only with the existing bars
    // read: the first panel of the demo is given material 1.
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, 1, r);
    const std::int32_t b = r.Get(model::VerticalMemberRecord::PanelLink);
    ASSERT_GT(b, 0);
    model::Model.BeamTable[b].MaterialNumber = 1;
    for (const int mode : {0, 1}) {
        model::ResultFiles.ExistingRebarMode = mode;
        const std::string text = PrintText(cw::PrintPanelDesign);
        ASSERT_GT(Count(text, "X-( G+Q )¡"), 1) << mode;
        EXPECT_EQ(Count(text, "Mevcut Donat"), mode) << mode;
    }
    model::ResultFiles.ExistingRebarMode = 0;
    model::Model.BeamTable[b].MaterialNumber = 0;
}

}  // namespace
}  // namespace dralip::test
