// The chapter selection dialog on the demo project: the lay-out tab's turning
// buttons and its select-all caption, the drawing-compatible rebar boxes
// that the project's option offers, and the output choice on the
// performance tab.

#include <gtest/gtest.h>

#include <cstdlib>

#include "../print_fixture.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/startup/print_startup.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"

namespace dralip::test {
namespace {

class SelectionDialogTest : public PrintFixture {
protected:
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        PrintFixture::TearDown();
    }
    static int TickedLayouts(PRNSEC& d) {
        int n = 0;
        for (int k = 0; k < d.List2.ListCount(); ++k) n += d.List2.Selected(k) ? 1 : 0;
        return n;
    }
};

TEST_F(SelectionDialogTest, TheTurningButtonsChooseHowTheLayoutsAreTurned) {
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    d.StoreChoices();
    EXPECT_EQ(Choices.LayoutTurning, -1) << "neither button chosen: each plan turns by its shape";
    d.Prn90[1].SetValue(true);
    d.StoreChoices();
    EXPECT_EQ(Engine.LayoutRotation, 1);
    EXPECT_EQ(Choices.LayoutTurning, 1);
    d.Prn90[0].SetValue(true);
    d.StoreChoices();
    EXPECT_EQ(Engine.LayoutRotation, 0);
    EXPECT_EQ(Choices.LayoutTurning, 0);
    d.SetTab(5);
    if (const char* keep = std::getenv("ZOV_KEEP_SNAPSHOT")) d.grab().save(keep);
}

TEST_F(SelectionDialogTest, TheFirstClickOnTheLayoutCaptionClearsAllAndTheNextTicksAll) {
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    const int items = model::Model.StoreyCount + 1;
    ASSERT_EQ(d.List2.ListCount(), items);
    ASSERT_EQ(TickedLayouts(d), items);
    d.Label5.OnClick();
    EXPECT_EQ(TickedLayouts(d), 0);
    d.Label5.OnClick();
    EXPECT_EQ(TickedLayouts(d), items);
    // The dialog shown again starts with the toggle set.
    d.Label5.OnClick();
    d.Unload();
    ShowPrintSelection();
    SelectionDialog().Label5.OnClick();
    EXPECT_EQ(TickedLayouts(SelectionDialog()), 0);
}

// The firm name typed in the dialog outlasts the program: a print keeps it,
// the next start puts it in the firm box again, and the viewer's graphic
// report file heads its pages with the same name (the settings store).
TEST_F(SelectionDialogTest, TheFirmNameOfAPrintIsKeptForTheNextStartAndTheViewer) {
    ShowPrintSelection();
    SelectionDialog().Texfir.SetText("ZOV ENGINEERING");
    SelectionDialog().Button1.OnClick();  // the PDF button
    EXPECT_EQ(Engine.FirmName, "ZOV ENGINEERING");
    SelectionDialog().Unload();
    SetPrintEngineStartValues();
    EXPECT_EQ(Engine.FirmName, "ZOV ENGINEERING");
    ShowPrintSelection();
    EXPECT_EQ(SelectionDialog().Texfir.Text(), "ZOV ENGINEERING");
}

TEST_F(SelectionDialogTest, ThePdfButtonIsOfferedOnlyBesideAnotherCurrentPrinter) {
    ShowPrintSelection();
    // The tests' printer is the PDF printer itself.
    EXPECT_EQ(Engine.PdfPrinterState, 2);
    EXPECT_FALSE(SelectionDialog().Button1.Visible());
}

TEST_F(SelectionDialogTest, TheDrawingCompatibleBoxesFollowTheProjectsOption) {
    // The start-up loads the option from its named setting.
    EXPECT_EQ(slab_beam::Services.DrawingCompatibleOption, model::NamedSettingWhole("DrawingCompatibleOption"));
    for (int option : {1, 0}) {
        slab_beam::Services.DrawingCompatibleOption = option;
        ShowPrintSelection();
        PRNSEC& d = SelectionDialog();
        EXPECT_EQ(d.Check7[0].Visible(), option != 0) << option;
        EXPECT_EQ(d.Check7[1].Visible(), option != 0) << option;
        // The ticked box is honoured only where it is offered, also without a window.
        ASSERT_NE(d.Check7[0].Value(), 0);
        d.StoreChoices();
        EXPECT_EQ(Choices.DrawingCompatibleRebar, option) << option;
        EXPECT_EQ(Choices.CombinedDrawingCompatibleRebar, option) << option;
        d.Unload();
        SetDefaultChoices();
        EXPECT_EQ(Choices.DrawingCompatibleRebar, option) << option;
        EXPECT_EQ(Choices.CombinedDrawingCompatibleRebar, option) << option;
    }
    slab_beam::Services.DrawingCompatibleOption = 1;
}

TEST_F(SelectionDialogTest, EachTabsDrawingCompatibleBoxDrivesItsOwnChapters) {
    slab_beam::Services.DrawingCompatibleOption = 1;
    struct Case {
        int member, combined;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{0, 0}, Case{1, 1}}) {
        ShowPrintSelection();
        PRNSEC& d = SelectionDialog();
        d.Check7[0].SetValue(c.member ? gui::vbChecked : gui::vbUnchecked);
        d.Check7[1].SetValue(c.combined ? gui::vbChecked : gui::vbUnchecked);
        d.StoreChoices();
        EXPECT_EQ(Choices.DrawingCompatibleRebar, c.member) << c.member << c.combined;
        EXPECT_EQ(Choices.CombinedDrawingCompatibleRebar, c.combined) << c.member << c.combined;
        d.Unload();
    }
    SetDefaultChoices();
    EXPECT_EQ(Choices.CombinedDrawingCompatibleRebar, 1);
}

TEST_F(SelectionDialogTest, ThePrinterOnThePerformanceTabOffersTheCapacityCurveOnlyWithoutMasonry) {
    struct Case {
        int masonryClass;
        bool enabled;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        model::BuildingClass.MasonryClass = c.masonryClass;
        ShowPrintSelection();
        PRNSEC& d = SelectionDialog();
        d.SetTab(4);
        d.Option2[1].SetValue(true);
        EXPECT_FALSE(d.Check4[5].Enabled()) << c.masonryClass;
        EXPECT_EQ(d.Check4[5].Value(), 0) << c.masonryClass;
        EXPECT_TRUE(d.Label9.Visible()) << "the left space goes with the text file";
        d.Option2[0].SetValue(true);
        EXPECT_EQ(d.Check4[5].Enabled(), c.enabled) << c.masonryClass;
        EXPECT_FALSE(d.Label9.Visible());
        d.Unload();
    }
    model::BuildingClass.MasonryClass = 0;
}

}  // namespace
}  // namespace dralip::test
