// The non-structural members dialog driven by keys, wheel turns and list
// picks, the file it leaves on closing, and the stair storey selection.

#include <QApplication>

#include <cstdlib>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/non_structural.h"
#include "dralip/chapters/seismic/non_structural_dialog.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"
#include "platform/gui/gui_events.h"
#include "platform/rt/filesys.h"
#include "non_structural_fixture.h"

namespace dralip::test {
namespace {

using seismic::NONSTRUT;

class NonStructuralDialogTest : public NonStructuralTest {
protected:
    void TearDown() override {
        if (open_) seismic::NonStructuralDialog().Unload();
        NonStructuralTest::TearDown();
    }
    NONSTRUT& Open() {
        seismic::ShowNonStructuralDialog();
        open_ = true;
        // The dialog is made the active window at once: the focus moves the
        // test makes must not wait for the X server's activation, which comes
        // late when the machine is busy and then refocuses the first box.
        QApplication::setActiveWindow(&seismic::NonStructuralDialog());
        QApplication::processEvents();
        return seismic::NonStructuralDialog();
    }
    void Close() {
        seismic::NonStructuralDialog().Unload();
        open_ = false;
    }
    // A key pressed in a box of the grid.
    static void Key(gui::TextBox& box, int key) {
        gui::testing::KeyClick(box.Widget(), key);
        QApplication::processEvents();
    }
    bool open_ = false;
};

TEST_F(NonStructuralDialogTest, PicksAndKeysFillARow) {
    testing_support::WriteFile(seismic::NonStructuralPath(), "1,1,1,2.5,1000,\"Elevator\"\r\n");
    NONSTRUT& d = Open();
    EXPECT_EQ(d.tex2[0].Text(), "Elevator");
    EXPECT_EQ(d.tex5[0].Text(), "1000");
    EXPECT_EQ(d.Lab[9].Caption(), " 10");
    if (const char* keep = std::getenv("ZOV_KEEP_SNAPSHOT")) d.grab().save(keep);
    // Row 2: its storey box lists the storeys; a pick fills it and moves on
    // to the name box, which lists the kinds.
    d.tex1[1].SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(d.Mode(), NONSTRUT::StoreyList);
    EXPECT_EQ(d.List1.ListCount(), model::Model.StoreyCount);
    d.List1.SetListIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(d.tex1[1].Text(), "2- " + model::Model.StoreyTable[2].Name + ".sto");
    ASSERT_EQ(d.Mode(), NONSTRUT::KindList);
    d.List1.SetListIndex(2);  // air conditioner
    QApplication::processEvents();
    EXPECT_EQ(d.tex2[1].Text(), "Air conditioner");
    EXPECT_EQ(d.tex4[1].Text(), "2.5");
    EXPECT_EQ(d.tex5[1].Text(), "40");
    // A typed mass becomes the kind's default.
    d.tex5[1].SetText("55");
    EXPECT_FLOAT_EQ(seismic::NonStructural.KindMass[3], 55);
    // Turning the rows away and back refills the boxes without touching it.
    d.Wheel(-120);
    d.Wheel(120);
    EXPECT_EQ(d.Offset(), 0);
    EXPECT_FLOAT_EQ(seismic::NonStructural.KindMass[3], 55);
    d.tex5[1].SetFocus();
    // Enter in the mass box goes to the storey box of the next row.
    Key(d.tex5[1], Qt::Key_Return);
    EXPECT_EQ(d.CurrentRow(), 2);
    Close();
    EXPECT_EQ(testing_support::ReadFile(seismic::NonStructuralPath()),
              "1,1,1,2.5,1000,\"Elevator\"\r\n2,3,1,2.5,55,\"Air conditioner\"\r\n");
}

TEST_F(NonStructuralDialogTest, KeysScrollToSixtyTheBarAndWheelToEightyNine) {
    NONSTRUT& d = Open();
    d.tex3[9].SetFocus();
    Key(d.tex3[9], Qt::Key_Down);
    EXPECT_EQ(d.Offset(), 1);
    for (int k = 0; k < 10; ++k) Key(d.tex3[9], Qt::Key_PageDown);
    EXPECT_EQ(d.Offset(), 60);
    Key(d.tex3[9], Qt::Key_Down);
    EXPECT_EQ(d.Offset(), 60);
    Key(d.tex3[0], Qt::Key_PageUp);
    EXPECT_EQ(d.Offset(), 50);
    // The wheel moves the bar three rows a turn, within its range.
    d.VScroll1.SetValue(0);
    d.Wheel(-120);
    EXPECT_EQ(d.Offset(), 3);
    for (int k = 0; k < 40; ++k) d.Wheel(-120);
    EXPECT_EQ(d.Offset(), 89);
    EXPECT_EQ(d.Lab[9].Caption(), " 99");
    d.Wheel(120);
    EXPECT_EQ(d.Offset(), 86);
}

TEST_F(NonStructuralDialogTest, DeleteAllAndCloseDeleteTheFile) {
    testing_support::WriteFile(seismic::NonStructuralPath(), "1,1,1,2.5,1000,\"Elevator\"\r\n3,8,2.5,2.5,200,\"Chimney\"\r\n");
    NONSTRUT& d = Open();
    d.DeleteAll();
    EXPECT_EQ(d.tex2[1].Text(), "");
    EXPECT_EQ(d.tex3[1].Text(), "0");
    EXPECT_TRUE(rt::FileExists(seismic::NonStructuralPath()));
    Close();
    EXPECT_FALSE(rt::FileExists(seismic::NonStructuralPath()));
}

TEST_F(NonStructuralDialogTest, PrintWritesTheChapterAndClosesWithoutHiddenDialogs) {
    testing_support::WriteFile(seismic::NonStructuralPath(), "1,1,1,2.5,1000,\"Elevator\"\r\n");
    PRNSEC& s = SelectionDialog();
    s.Option2[1].SetValue(true);  // text file
    NONSTRUT& d = Open();
    d.PrintClick();
    open_ = false;
    const std::string text = testing_support::ReadFile(OutputFilePath());
    EXPECT_NE(text.find("NONSTRUCTURAL MEMBERS SEISMIC LOADS"), std::string::npos);
    EXPECT_NE(text.find("Elevator"), std::string::npos);
    // The question mode is off after the job: the next print asks again.
    EXPECT_EQ(Engine.FileChoiceAnswer, 0);
    EXPECT_TRUE(s.Enabled());
}

TEST_F(NonStructuralDialogTest, StairStoreySelectionSetsTheFlags) {
    for (int k = 0; k <= 100; ++k) Engine.StairStoreyFlags[k] = 1;
    seismic::ShowStairStoreyDialog();
    seismic::StorySelFrm& f = seismic::StairStoreyDialog();
    ASSERT_EQ(f.List1.ListCount(), model::Model.StoreyCount);
    EXPECT_TRUE(f.List1.Selected(0));
    f.Unload();
    EXPECT_EQ(Engine.StairStoreyFlags[1], 1);  // closed unchanged
    seismic::ShowStairStoreyDialog();
    for (int i = 0; i < f.List1.ListCount(); ++i) f.List1.SetSelected(i, false);
    f.List1.SetSelected(1, true);
    f.Unload();
    EXPECT_EQ(Engine.StairStoreyFlags[0], 1);
    EXPECT_EQ(Engine.StairStoreyFlags[1], 0);
    EXPECT_EQ(Engine.StairStoreyFlags[2], 1);
    EXPECT_EQ(Engine.StairStoreyFlags[3], 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The dialog's own controls: the header band under the column heads, the
// banded background of the ten row numbers and the drawn scroll bar, whose
// arrow steps the grid one row and whose track pages it by ten.
TEST_F(NonStructuralTest, TheGridLiesOnItsBandsAndTurnsWithTheDrawnBar) {
    seismic::ShowNonStructuralDialog();
    NONSTRUT& d = seismic::NonStructuralDialog();
    EXPECT_EQ(d.LabBack1.LHeight(), 22);
    EXPECT_EQ(d.LabBack1.Y_Bay(), 10);
    // The heads on the band and the row numbers on the background, each
    // within its surface (in the surface's own scale).
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d.LABEL[i].BackStyle(), 0) << i;
        EXPECT_EQ(d.LABEL[i].Widget()->parentWidget(), d.ZOVbanner1.ClientWidget()) << i;
        EXPECT_LE(d.LABEL[i].Top() + d.LABEL[i].Height(), d.ZOVbanner1.ScaleHeight()) << i;
    }
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(d.Lab[r].Widget()->parentWidget(), d.LabBack1.ClientWidget()) << r;
        EXPECT_LE(d.Lab[r].Top() + d.Lab[r].Height(), d.LabBack1.ScaleHeight()) << r;
    }
    EXPECT_EQ(d.VScroll1.LargeChange(), 10);
    const double downArrow = d.VScroll1.ScaleHeight() - 5;
    d.VScroll1.MouseDown(1, downArrow);
    d.VScroll1.RepeatTick();  // the arrow steps on the repeat timer
    d.VScroll1.MouseUp();
    EXPECT_EQ(d.Offset(), 1);
    const double track = d.VScroll1.ThumbTop() + d.VScroll1.ThumbHeight() + 10;
    d.VScroll1.MouseDown(1, track);
    d.VScroll1.MouseUp();
    EXPECT_EQ(d.Offset(), 11);
    EXPECT_EQ(d.Lab[0].Caption(), " 12");
    if (const char* keep = std::getenv("ZOV_KEEP_SNAPSHOT")) d.grab().save(keep);
    d.Unload();
}

}  // namespace
}  // namespace dralip::test
