// The drawn shear check of a column of a building of nominal ductility, as
// the shear design check screen draws it: the resistance takes the concrete
// share and the ties of the member's own record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/shear_design_check.h"
#include "virmon/design/member_bars.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

// The number after `key` in the first of `texts` that holds it (-1 when none).
double ValueAfter(const std::vector<gui::DrawRecord>& texts, const std::string& key) {
    for (const gui::DrawRecord& t : texts) {
        const std::size_t p = t.text.find(key);
        if (p != std::string::npos) return std::stod(t.text.substr(p + key.size()));
    }
    return -1;
}

// A demo column (C25, ties of 8 mm at 15 cm, 10 cm in the confinement
// zones, S420) made 50 x 30 cm in a building of nominal ductility under the
// 2007 code: Ac = 1500 cm², fctd = 1.106 x sqrt(250) / 1.5 = 11.658 kg/cm²,
// Vc = 0.65 x 11.658 x 1500 / 1000 = 11.367 t, 0.8 Vc = 9.094 t; the ties
// count at the confined spacing 10 cm with fywd = 4200 / 1.15 = 3652.2, a
// leg 0.00785 x 8² = 0.5024 cm², 3 legs along the 50 cm side and 2 along
// the 30 cm one (the tie rule's cross tie on the long side):
// Vwx = 3 x 0.5024 x 50 x 3652.2 / 10 / 1000 = 27.523 t, Vrx = 36.616 t;
// Vwy = 2 x 0.5024 x 30 x 3652.2 / 10 / 1000 = 11.009 t, Vry = 20.103 t.
// Both below Vmax = 0.22 x 1500 x 166.67 / 1000 = 55 t.
TEST_F(StartupFixture, TheDrawnShearCheckAddsTheTiesToTheConcreteShare) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t column = 18;
    ASSERT_LE(column, Model.ColumnCount);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 5);
    Model.HighDuctility = 0;
    Model.ColumnTable[column].SizeX = 50;
    Model.ColumnTable[column].SizeY = 30;
    // The design's record of the member in work is not this column's.
    MemberBars.Rebar = model::VerticalRebarRecord{};
    gui::Picture picture{1100, 720};
    gui::DrawRecorder recorder;
    picture.AttachRecorder(&recorder);
    gui::Picture* saved = SheetHost.ResultPictures[0];
    const std::int32_t savedIndex = SheetHost.ResultPictureIndex;
    SheetHost.ResultPictures[0] = &picture;
    SheetHost.ResultPictureIndex = 0;
    ShearDesignCheck(column);
    SheetHost.ResultPictures[0] = saved;
    SheetHost.ResultPictureIndex = savedIndex;
    picture.AttachRecorder(nullptr);
    const std::vector<gui::DrawRecord> texts = recorder.OfKind(gui::DrawKind::Text);
    EXPECT_NEAR(ValueAfter(texts, " fctd="), 11.66, 1e-9);
    EXPECT_NEAR(ValueAfter(texts, "Vrx="), 36.62, 1e-9);
    EXPECT_NEAR(ValueAfter(texts, "Vry="), 20.1, 1e-9);
}

}  // namespace
}  // namespace virmon::test
