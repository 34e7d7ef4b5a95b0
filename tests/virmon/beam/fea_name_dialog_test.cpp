// The finite-element beam name dialog on a fake clock, and the moment
// sketch it draws on the plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "beam_check_fixture.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/gui/turkish_font.h"
#include "virmon/beam/fea_name_dialog.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_view.h"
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

namespace {

TEST_F(MomentSketchTest, OrdinatesAndCurvesOfTheBeamAndItsNeighbour) {
    // Beam 1 from (0, 0) to (6, 0), its right neighbour 2 from (6, 0) to
    // (12, 0); pixel = ((5 + x) 10, (10 + y) 10). The largest end moment is
    // 6, so s = (6 / 2) / 6 = 0.5. The axis runs at 0 rad: the ordinates go
    // along (cos -1.57, sin -1.57) = (0.0008, -1.0).
    // Beam 1: Mi -4, Mj -6, Vi 5, Vj -5, w = 10 / 6.
    //   A' = S + 0.5(-4)(c, d) = (-0.002, 2.0)    -> (50, 120)
    //   B' = E - 0.5(-6)(c, d) = (6.002, -3.0)    -> (110, 70)
    //   M1 = -4 - 5(1.5) + (10/6)(36/32) = -9.625 at x 1.5: (1.496, 4.81) -> (65, 148)
    //   M3 = 6 + (-5)(1.5) + 1.875 = 0.375 at x 4.5: (4.5, -0.19)        -> (95, 98)
    // Beam 2: Mi -6, Mj -3: A' (6, 3) -> (110, 130), B' (12, -1.5) -> (170, 85),
    //   M1 = -6 - 7.5 + 1.875 = -11.625 at 7.5: (7.495, 5.81) -> (125, 158),
    //   M3 = 3 - 7.5 + 1.875 = -2.625 at 10.5: (10.499, 1.31) -> (155, 113).
    gui::DrawRecorder rec;
    picture->SetScaleMode(gui::vbPixels);  // as the plan surface
    picture->AttachRecorder(&rec);
    ASSERT_TRUE(virmon::DrawBeamMomentSketch(1));
    const std::vector<gui::DrawRecord> curves = rec.OfKind(gui::DrawKind::Bezier);
    ASSERT_EQ(curves.size(), 2u) << rec.Dump();
    EXPECT_EQ(curves[0].coords, (std::vector<double>{50, 120, 65, 148, 95, 98, 110, 70}));
    EXPECT_EQ(curves[1].coords, (std::vector<double>{110, 130, 125, 158, 155, 113, 170, 85}));
    for (const gui::DrawRecord& c : curves) {
        EXPECT_EQ(c.colour, gui::QBColor(14));
        EXPECT_EQ(c.width, 2);
    }
    // The end ordinates, in yellow, from the axis to the curve's ends.
    std::vector<std::vector<double>> ordinates;
    for (const gui::DrawRecord& l : rec.OfKind(gui::DrawKind::Line))
        if (l.colour == gui::QBColor(14)) ordinates.push_back(l.coords);
    const std::vector<std::vector<double>> expected = {
        {50, 100, 50, 120}, {110, 100, 110, 70}, {110, 100, 110, 130}, {170, 100, 170, 85}};
    for (const std::vector<double>& o : expected)
        EXPECT_NE(std::find(ordinates.begin(), ordinates.end(), o), ordinates.end())
            << o[0] << " " << o[1] << " " << o[2] << " " << o[3] << "\n" << rec.Dump();

    // The ordinate direction is 1.57 rad off the axis, not a quarter turn: at
    // 250 pixels a metre the first control point lies at (5 + 1.5 - 4.8125
    // cos -1.57) 250 = 1624.04 -> 1624, where a quarter turn gives 1625.
    virmon::SheetHost.PlanScale = 250;
    rec.Clear();
    ASSERT_TRUE(virmon::DrawBeamMomentSketch(1));
    const std::vector<gui::DrawRecord> far = rec.OfKind(gui::DrawKind::Bezier);
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[0].coords[2], 1624);
    picture->AttachRecorder(nullptr);
}

}  // namespace

namespace {

TEST_F(FeaDialogTest, TheZoomCoversTheBeamLineWithItsNeighbours) {
    // Row 0 names beam 2 (6 m to 12 m on the line y = 0), between beam 1
    // (0 to 6 m) and beam 3 (12 to 18 m): the zoom spans (0, 0) to (18, 0).
    // Plan 800 x 500 pixels; margin = 500 / 5 = 100; the dialog's 3195 twips
    // at 15 twips a pixel keep 213 pixels free on the right. Across:
    // 800 - 100 - 213 = 487 pixels for 18 + 1 m, scale 487 / 19 = 25.63;
    // down: 500 - 2 x 100 = 300 pixels. Offsets: x 100 / s = 1900 / 487 = 3.901,
    // y 3.901 + (300 / s - 1) / 2 = 3.901 + (5700 / 487 - 1) / 2 = 9.254.
    AddBeam(1, 101, 25, 50, 1, 2);
    AddBeam(2, 102, 25, 50, 2, 3);
    AddBeam(3, 103, 25, 50, 3, 4);
    Join(1, 5);
    Join(2, 6);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::MainState = virmon::MainWindowState{};
    virmon::PlanView = virmon::PlanViewState{};
    virmon::SheetHost.DrawAreaWidth = 800;
    virmon::SheetHost.DrawAreaHeight = 500;
    Open(0);
    ASSERT_EQ(dialog->List1.ListIndex(), 0);
    dialog->ImageClick();
    EXPECT_EQ(model::Model.CurrentStorey, 1);
    EXPECT_NEAR(virmon::SheetHost.PlanScale, 487.0 / 19, 1e-9);
    EXPECT_NEAR(virmon::SheetHost.PlanOriginX, 1900.0 / 487, 1e-9);
    EXPECT_NEAR(virmon::SheetHost.PlanOriginY, 1900.0 / 487 + (5700.0 / 487 - 1) / 2, 1e-9);
    // A row without "-" zooms nowhere.
    virmon::SheetHost.PlanScale = 7;
    dialog->List1.SetListIndex(2);
    dialog->ImageClick();
    EXPECT_EQ(virmon::SheetHost.PlanScale, 7);
}

}  // namespace

namespace {

TEST_F(FeaDialogTest, FontsOfTheFormItsLabelsAndItsList) {
    Open(0);
    EXPECT_EQ(dialog->Font(), gui::TurkishFont("Tahoma", 8.25));
    EXPECT_FALSE(dialog->ShowInTaskbar());
    EXPECT_EQ(dialog->Label1.FontName(), "Verdana");
    EXPECT_DOUBLE_EQ(dialog->Label1.FontSize(), 8.25);
    EXPECT_EQ(dialog->Label2.FontName(), "Verdana");
    EXPECT_DOUBLE_EQ(dialog->Label2.FontSize(), 8.25);
    EXPECT_FALSE(dialog->Label1.FontBold());
    EXPECT_EQ(dialog->List1.Font(), gui::TurkishFont("Tahoma", 9, true));
}

}  // namespace
