// The finite-element beam name dialog on a fake clock, and the moment
// sketch it draws on the plan.

#include <gtest/gtest.h>

#include "beam_check_fixture.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/beam/fea_name_dialog.h"
#include "virmon/sheets/sheet_host.h"

namespace {

using beam_test::BeamCheckFixture;
using B = model::BeamRecord;

class FeaDialogTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        virmon::FeaNameDialog = virmon::FeaNameDialogState{};
        virmon::FeaNameDialog.Clock = [this] { return now; };
        virmon::FeaNameDialog.Rows = {{"K101-K102 >> K101", 2, true}, {"K103-K104 >> K103-K105", 4, false},
                                      {"K106 >> K107", 6, true}};
    }
    void Open(double startMode) {
        virmon::FeaNameDialog.StartMode = startMode;
        dialog = std::make_unique<virmon::KirFeaFrm>();
        dialog->Load();
        for (const auto& r : virmon::FeaNameDialog.Rows) dialog->List1.AddItem(r.Text);
        dialog->Activate();
    }
    double now = 1000;
    std::unique_ptr<virmon::KirFeaFrm> dialog;
};

TEST_F(FeaDialogTest, WithoutAStartModeThereIsNoCountdown) {
    Open(0);
    EXPECT_FALSE(dialog->Timer1.Enabled());
    EXPECT_FALSE(dialog->ProgBar1.Visible());
    EXPECT_TRUE(dialog->List1.Selected(0));
    EXPECT_FALSE(dialog->List1.Selected(1));
    EXPECT_TRUE(dialog->List1.Selected(2));
    EXPECT_EQ(dialog->List1.ListIndex(), 0);
}

TEST_F(FeaDialogTest, ClosesItselfAfterFifteenIdleSecondsConfirmingNothing) {
    Open(64);
    EXPECT_TRUE(dialog->Timer1.Enabled());
    now += 10;
    dialog->TimerTick();
    EXPECT_FALSE(dialog->Closed);
    EXPECT_NEAR(dialog->ProgBar1.Value(), 10.0 / 15, 1e-9);
    // Mouse over the list restarts the countdown.
    dialog->ListMouseMove(0);
    EXPECT_EQ(dialog->ProgBar1.Value(), 0);
    now += 15;  // exactly 15 s: not yet
    dialog->TimerTick();
    EXPECT_FALSE(dialog->Closed);
    now += 1;
    dialog->TimerTick();
    EXPECT_TRUE(dialog->Closed);
    EXPECT_EQ(virmon::FeaNameDialog.RenameConfirmed, 0);
    EXPECT_TRUE(virmon::FeaNameDialog.RowTicks.empty());
}

TEST_F(FeaDialogTest, OkStoresTheTicks) {
    Open(0);
    dialog->List1.SetSelected(2, false);
    dialog->List1.SetSelected(1, true);
    dialog->Ok();
    EXPECT_EQ(virmon::FeaNameDialog.RenameConfirmed, 1);
    EXPECT_EQ(virmon::FeaNameDialog.RowTicks, (std::vector<std::int16_t>{-1, -1, 0}));
}

TEST_F(FeaDialogTest, MouseBelowTheLastRowChangesNothing) {
    Open(0);
    const double rowTwips = gui::PixelsToTwips(dialog->List1.Height()) / 8.0;
    dialog->ListMouseMove(static_cast<float>(rowTwips * 1.5));
    EXPECT_EQ(dialog->List1.ListIndex(), 1);
    const double top = dialog->Image1.Top();
    dialog->ListMouseMove(static_cast<float>(rowTwips * 5.5));
    EXPECT_EQ(dialog->List1.ListIndex(), 1);
    EXPECT_EQ(dialog->Image1.Top(), top);
}

class MomentSketchTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        picture = std::make_unique<gui::Picture>(400, 300);
        virmon::SheetHost = virmon::SheetHostState{};
        virmon::SheetHost.PlanPicture = picture.get();
        virmon::SheetHost.PlanScale = 10;
        virmon::SheetHost.PlanOriginX = 5;
        virmon::SheetHost.PlanOriginY = 10;
        AddBeam(1, 101, 25, 50, 1, 2);
        AddBeam(2, 101, 25, 50, 2, 3);
        Join(1, 5);
        B r = Beam(1);
        r.Set(B::LeftMoment, 1, -4.0f);
        r.Set(B::RightMoment, 1, -6.0f);
        r.Set(B::LeftShear, 1, 5.0f);
        r.Set(B::RightShear, 1, -5.0f);
        Put(1, r);
        B n = Beam(2);
        n.Set(B::LeftMoment, 1, -6.0f);
        n.Set(B::RightMoment, 1, -3.0f);
        n.Set(B::LeftShear, 1, 5.0f);
        n.Set(B::RightShear, 1, -5.0f);
        Put(2, n);
    }
    std::unique_ptr<gui::Picture> picture;
};

TEST_F(MomentSketchTest, DrawsTheLineAndResetsThePen) {
    picture->SetForeColor(gui::QBColor(1));
    EXPECT_TRUE(virmon::DrawBeamMomentSketch(1));
    EXPECT_EQ(picture->DrawWidth(), 1);
    EXPECT_EQ(picture->ForeColor(), gui::QBColor(14));
    // The given beam's axis in light red, the neighbour's (2) in dark yellow.
    EXPECT_EQ(picture->Point(80, 100), gui::QBColor(12));
    EXPECT_EQ(picture->Point(140, 100), gui::QBColor(6));
}

TEST_F(MomentSketchTest, NothingWithoutLengthOrMoments) {
    picture->SetDrawWidth(3);
    for (int j = 1; j <= 2; ++j) {
        B r = Beam(j);
        r.Set(B::LeftMoment, 1, 0.0f);
        r.Set(B::RightMoment, 1, 0.0f);
        Put(j, r);
    }
    EXPECT_FALSE(virmon::DrawBeamMomentSketch(1));
    model::Model.BeamTable[1].EndAxis = 1001;  // a beam of length 0
    EXPECT_FALSE(virmon::DrawBeamMomentSketch(1));
    EXPECT_EQ(picture->DrawWidth(), 3);
}

TEST_F(MomentSketchTest, ZeroLengthNeighbourIsSkipped) {
    model::Model.BeamTable[2].EndAxis = 1002;  // the neighbour's ends meet
    EXPECT_TRUE(virmon::DrawBeamMomentSketch(1));
}

}  // namespace
