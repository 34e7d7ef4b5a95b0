// The chapter selection dialog's box for the quantity take-off's
// spreadsheet: beside the chapter's box on the general tab, read into the
// job's choices, unticked by default.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QPixmap>

#include "../print_fixture.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"

namespace dralip::test {
namespace {

class QuantityBoxTest : public PrintFixture {
protected:
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        PrintFixture::TearDown();
    }
};

TEST_F(QuantityBoxTest, TheBoxSitsBesideTheChapterAndFeedsTheChoices) {
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    EXPECT_EQ(d.MetExcell.Caption(), "Excell Metraj");
    EXPECT_EQ(d.MetExcell.Value(), 0);
    EXPECT_TRUE(d.MetExcell.Visible());
    EXPECT_EQ(d.MetExcell.Widget()->y(), d.Check1[10].Widget()->y());
    EXPECT_GT(d.MetExcell.Widget()->x(), d.Check1[10].Widget()->x());
    d.StoreChoices();
    EXPECT_EQ(Choices.QuantityWorkbook, 0);
    d.MetExcell.SetValue(gui::vbChecked);
    d.StoreChoices();
    EXPECT_EQ(Choices.QuantityWorkbook, 1);
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) d.ClientWidget()->grab().save(QString::fromUtf8(keep) + "_dialog.png");
    SetDefaultChoices();
    EXPECT_EQ(Choices.QuantityWorkbook, 0) << "a headless job writes no spreadsheet unless asked";
}

}  // namespace
}  // namespace dralip::test
