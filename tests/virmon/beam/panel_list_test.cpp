// The panel list of a shear wall over the storeys: rows top storey first,
// the scroll position of the current panel, bar texts and ratios.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "beam_check_fixture.h"
#include "common/helpers/number_text.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "virmon/beam/panel_list.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/panel_stack_copy.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace {

using beam_test::BeamCheckFixture;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

class PanelListTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        virmon::PanelList = virmon::PanelListState{};
        rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::PanelRebarFileNo, dir.File("P.SWX"), rt::OpenMode::Random, 300);
    }
    void TearDown() override {
        virmon::CloseColumnSizeWindow();
        rt::Close(model::PanelFileNo);
        rt::Close(model::PanelRebarFileNo);
        BeamCheckFixture::TearDown();
    }
    // A wall over storeys 1..n: wall record s, panel beam s on storey s.
    void Wall(int n) {
        model::Model.StoreyCount = static_cast<std::int16_t>(n);
        for (int s = 1; s <= n; ++s) {
            AddBeam(s, s * 100 + 1, 25, 300, 1, 2);
            model::Model.BeamTable[s].V15 = 1;
            B b;
            b.Set(B::PanelRecord, static_cast<std::int16_t>(s));
            Put(s, b);
            V v;
            v.Set(V::PanelLink, static_cast<std::int16_t>(s));
            v.Set(V::MemberBelow, static_cast<std::int16_t>(s - 1));
            v.Set(V::MemberAbove, static_cast<std::int16_t>(s < n ? s + 1 : 0));
            rt::Put(model::PanelFileNo, s, v);
            R r;
            r.Set(R::MainBarCount, std::int16_t{4});
            r.Set(R::MainBarDiameter, std::int16_t{16});
            r.Set(R::WebBarCount, std::int16_t{10});
            r.Set(R::WebBarCode, std::int16_t{10});
            rt::Put(model::PanelRebarFileNo, s, r);
        }
    }
};

TEST_F(PanelListTest, ScrollPositionOfTheCurrentPanel) {
    Wall(20);
    // Row 12 (storey 9) of 20: the sixth visible row.
    virmon::ShowPanelRebarEditor(9);
    EXPECT_EQ(virmon::PanelList.PanelRowCount, 20);
    EXPECT_EQ(virmon::PanelList.PanelRows[1], 20);
    EXPECT_EQ(virmon::PanelList.PanelTopRow, 6);
    EXPECT_EQ(virmon::PanelList.PanelCursorRow, 5);
    EXPECT_EQ(virmon::PanelList.Visible[5].Button, "P901");
    // Row 18 (storey 3) of 20: the last ten rows, the eighth of them.
    virmon::ShowPanelRebarEditor(3);
    EXPECT_EQ(virmon::PanelList.PanelTopRow, 10);
    EXPECT_EQ(virmon::PanelList.PanelCursorRow, 7);
    EXPECT_EQ(virmon::PanelList.Visible[7].Button, "P301");
    ASSERT_NE(virmon::CurrentColumnSizeWindow(), nullptr);
    EXPECT_TRUE(virmon::CurrentColumnSizeWindow()->VScroll1.Visible());
}

TEST_F(PanelListTest, ATenRowListKeepsItsScrollBarAndItsHeader) {
    Wall(10);
    virmon::ShowPanelRebarEditor(3);
    ASSERT_NE(virmon::CurrentColumnSizeWindow(), nullptr);
    EXPECT_TRUE(virmon::CurrentColumnSizeWindow()->VScroll1.Visible());
    // Only a list of fewer than 10 rows stretches its header: 14 as laid out.
    EXPECT_DOUBLE_EQ(virmon::CurrentColumnSizeWindow()->LABEL[6].Height(), 14);
}

TEST_F(PanelListTest, BarTextsRatiosAndBlankRows) {
    Wall(3);
    virmon::ShowPanelRebarEditor(2);
    const auto& s = virmon::PanelList;
    ASSERT_TRUE(s.Shown);
    EXPECT_EQ(s.PanelCursorRow, 1);
    EXPECT_EQ(s.Visible[0].Bars, "2\xD7" "4\xF8" "16+2x10\xF8" "10 (gov.)");
    // A = 10 φ10 + 4 φ16 = 7.855 + 8.043 cm², each a single and summed as
    // singles, Ac = 25 · 100 · 6 m, ratio 2 A / Ac.
    const double A = static_cast<float>(static_cast<float>(10 * 100 / 127.3) + static_cast<float>(4 * 256 / 127.3));
    EXPECT_NEAR(s.PanelAreas[2], A, 1e-9);
    EXPECT_NEAR(s.PanelAreas[0], A, 1e-9);
    EXPECT_EQ(s.Visible[0].Ratio, "=" + common::FormatNum(2 * A / 15000, "#0.0000"));
    EXPECT_FALSE(s.Visible[3].Visible);
    EXPECT_EQ(s.Visible[3].Bars, "");
    EXPECT_FALSE(virmon::CurrentColumnSizeWindow()->VScroll1.Visible());
    // End zones without bars start with the web bars; no web bars end with "+".
    R r;
    rt::Get(model::PanelRebarFileNo, 3, r);
    r.Set(R::MainBarCount, std::int16_t{0});
    rt::Put(model::PanelRebarFileNo, 3, r);
    rt::Get(model::PanelRebarFileNo, 1, r);
    r.Set(R::WebBarCount, std::int16_t{0});
    rt::Put(model::PanelRebarFileNo, 1, r);
    virmon::FillPanelRebarRows();
    EXPECT_EQ(s.Visible[0].Bars.substr(0, 2), "2x");
    EXPECT_EQ(s.Visible[2].Bars, "2\xD7" "4\xF8" "16+");
}

TEST_F(PanelListTest, WallWithOnePanelOpensNothing) {
    Wall(1);
    virmon::ShowPanelRebarEditor(1);
    EXPECT_FALSE(virmon::PanelList.Shown);
    EXPECT_EQ(virmon::CurrentColumnSizeWindow(), nullptr);
}

TEST_F(PanelListTest, PanelOfZeroLengthCountsAsHalfAMetre) {
    Wall(2);
    for (int s = 1; s <= 2; ++s) model::Model.BeamTable[s].EndAxis = 1001;
    virmon::ShowPanelRebarEditor(1);
    EXPECT_NEAR(virmon::PanelList.PanelConcreteArea, 25 * 100 * 0.5, 1e-9);
}

TEST_F(PanelListTest, CopyGoesOnlyToPanelsWithLessEndZoneArea) {
    Wall(3);
    // Panel 3 (top row) holds more, panel 1 (bottom row) less than panel 2.
    R r;
    rt::Get(model::PanelRebarFileNo, 3, r);
    r.Set(R::MainBarDiameter, std::int16_t{20});
    rt::Put(model::PanelRebarFileNo, 3, r);
    rt::Get(model::PanelRebarFileNo, 1, r);
    r.Set(R::MainBarDiameter, std::int16_t{12});
    r.Set(R::TieDiameter, std::int16_t{8});
    rt::Put(model::PanelRebarFileNo, 1, r);
    virmon::ShowPanelRebarEditor(2);
    EXPECT_FALSE(virmon::PanelRowAcceptsCopy(0));
    EXPECT_FALSE(virmon::CopyPanelRowRebar(0));
    EXPECT_FALSE(virmon::CopyPanelRowRebar(1));  // the current panel
    EXPECT_TRUE(virmon::PanelRowAcceptsCopy(2));
    EXPECT_TRUE(virmon::CopyPanelRowRebar(2));
    rt::Get(model::PanelRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(R::MainBarDiameter), 16);
    EXPECT_EQ(r.Get(R::TieDiameter), 0);  // the tie fields come along
    EXPECT_EQ(virmon::PanelList.Visible[2].Bars, virmon::PanelList.Visible[1].Bars);
}

TEST_F(PanelListTest, VerticalArrangementCarriesTheBarsDown) {
    Wall(3);
    R r;
    rt::Get(model::PanelRebarFileNo, 3, r);
    r.Set(R::MainBarCount, std::int16_t{8});
    rt::Put(model::PanelRebarFileNo, 3, r);
    virmon::ShowPanelRebarEditor(3);
    virmon::ArrangePanelListVertically();
    for (int p = 1; p <= 2; ++p) {
        rt::Get(model::PanelRebarFileNo, p, r);
        EXPECT_EQ(r.Get(R::MainBarCount), 8) << p;
    }
}

TEST_F(PanelListTest, PanelShorterThanItsSupportsShowsNoNegativeRatio) {
    Wall(2);
    for (int s = 1; s <= 2; ++s) {
        B b;
        rt::Get(model::BeamFileNo, s, b);
        b.Set(B::StartSupportInner, 4.0f);
        b.Set(B::EndSupportInner, 4.0f);
        Put(s, b);
    }
    virmon::ShowPanelRebarEditor(1);
    EXPECT_EQ(virmon::PanelList.Visible[0].Ratio, "=0.0000");
}

// The panel list is the column size window in panel mode: panel rows
// without size boxes, a row button that hands its beam to the main window,
// copy marks by end-zone area, and the right button that first leaves the
// copy mode.
TEST_F(PanelListTest, ColumnSizeWindowInPanelMode) {
    Wall(3);
    virmon::MainState.CurrentMemberKind = 2;
    virmon::MainState.CurrentMemberNumber = 2;
    virmon::MainEvents = virmon::MainEventState{};
    virmon::ShowPanelRebarEditor(2);
    virmon::ColumnSizeWindow* w = virmon::CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(virmon::SizeWindow.PanelMode);
    EXPECT_EQ(virmon::ToolWindows.Kold, 2);
    EXPECT_EQ(w->LABEL[6].Caption(), "PANEL");
    EXPECT_FALSE(w->Frame1.Visible());
    EXPECT_FALSE(w->Frame2.Visible());
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(w->Lab[r].Visible()) << r;
        EXPECT_FALSE(w->tex1[r].Visible()) << r;
        EXPECT_EQ(w->DON[r].Caption(), virmon::PanelList.Visible[static_cast<std::size_t>(r)].Bars) << r;
    }
    EXPECT_EQ(w->Lab[0].Caption(), "P301");
    EXPECT_FALSE(w->Lab[3].Visible());
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(w, std::string(folder) + "/panel_list.png"));
    }
    // Copy mode: the current panel's row (storey 2, row 1) turns orange; a
    // row with more end-zone area is red under the pointer.
    R r;
    rt::Get(model::PanelRebarFileNo, 3, r);
    r.Set(R::MainBarCount, std::int16_t{8});
    rt::Put(model::PanelRebarFileNo, 3, r);
    rt::Get(model::PanelRebarFileNo, 1, r);
    r.Set(R::MainBarCount, std::int16_t{2});
    rt::Put(model::PanelRebarFileNo, 1, r);
    w->FillRows();
    w->Check1.SetValue(1);
    w->CopyModeClick();
    EXPECT_EQ(virmon::SizeWindow.SourceRow, 1);
    EXPECT_EQ(w->DON[1].ForeColor(), gui::RGB(255, 128, 0));
    int button = 0, shift = 0;
    float x = 0, y = 0;
    w->DON[0].OnMouseMove(button, shift, x, y);
    EXPECT_EQ(w->DON[0].ForeColor(), gui::RGB(255, 16, 16));
    w->DON[2].OnMouseMove(button, shift, x, y);
    EXPECT_EQ(w->DON[2].ForeColor(), gui::RGB(16, 192, 16));
    EXPECT_EQ(w->DON[0].ForeColor(), gui::RGB(0, 0, 192));
    // A copy onto the bottom panel.
    w->RebarTextMouseDown(2);
    rt::Get(model::PanelRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(R::MainBarCount), 4);
    EXPECT_EQ(w->DON[2].Caption(), w->DON[1].Caption());
    // The right button leaves the copy mode, the row button of another
    // panel hands its beam to the main window and closes the window.
    w->RightButton();
    EXPECT_EQ(w->Check1.Value(), 0);
    ASSERT_NE(virmon::CurrentColumnSizeWindow(), nullptr);
    w->RowButtonClick(1);  // the current panel: nothing
    EXPECT_EQ(virmon::MainEvents.PendingMemberOpen, 0);
    w->RowButtonClick(0);
    EXPECT_EQ(virmon::MainEvents.PendingMemberOpen, 3);
    EXPECT_EQ(virmon::SizeWindow.State, 0);
    EXPECT_EQ(virmon::ToolWindows.Kold, 0);
}

}  // namespace

namespace {

TEST_F(PanelListTest, TheListWindowEndsAtItsScrollBarAndKeepsItsStripAsSet) {
    Wall(3);
    virmon::MainState.ScreenWidthPx = 3000;  // far wider than the window
    const std::int32_t locks = virmon::StripLockFlags();
    virmon::StripLockFlags() = 1;
    virmon::ShowPanelRebarEditor(2);
    virmon::StripLockFlags() = locks;
    virmon::ColumnSizeWindow* w = virmon::CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Width(), gui::PixelsToTwips(382) + 60);
    EXPECT_FALSE(w->LeftForm1.RightMoveOps());
    EXPECT_TRUE(w->LeftForm1.MoveLockOps());
    virmon::CloseColumnSizeWindow();
}

}  // namespace
