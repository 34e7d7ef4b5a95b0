// The storey list of the chapter selection dialog: every storey of the
// project is listed and ticked, also in a building of more than a hundred
// storeys, and a member is printed when its storey's entry is ticked.

#include <gtest/gtest.h>

#include "../print_fixture.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

class StoreySelectionTest : public PrintFixture {
protected:
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        PrintFixture::TearDown();
    }
};

TEST_F(StoreySelectionTest, EveryStoreyOfATallBuildingIsListedAndSelectable) {
    const std::int32_t divisor = 100;
    for (int storeys : {3, 100, 120}) {
        model::Model.StoreyCount = static_cast<std::int16_t>(storeys);
        ShowPrintSelection();
        PRNSEC& d = SelectionDialog();
        ASSERT_EQ(d.List1.ListCount(), storeys + 1) << storeys;
        EXPECT_TRUE(d.List1.Selected(storeys)) << storeys;
        EXPECT_NE(Engine.StoreyPrintFlags[storeys], 0) << storeys;
        EXPECT_TRUE(slab_beam::StoreySelected(storeys * divisor + 7, divisor)) << storeys;
        // The top storey left out of the print.
        d.List1.SetSelected(storeys, false);
        int item = storeys;
        d.List1.OnItemCheck(item);
        EXPECT_EQ(Engine.StoreyPrintFlags[storeys], 0) << storeys;
        EXPECT_FALSE(slab_beam::StoreySelected(storeys * divisor + 7, divisor)) << storeys;
        EXPECT_TRUE(slab_beam::StoreySelected((storeys - 1) * divisor + 7, divisor)) << storeys;
        d.Unload();
    }
    // Beyond the storeys the table holds nothing is selected.
    EXPECT_FALSE(slab_beam::StoreySelected(1112 * divisor, divisor));
}

}  // namespace
}  // namespace dralip::test
