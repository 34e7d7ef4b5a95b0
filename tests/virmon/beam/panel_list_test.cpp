// The panel list of a shear wall over the storeys: rows top storey first,
// the scroll position of the current panel, bar texts and ratios.

#include <gtest/gtest.h>

#include "beam_check_fixture.h"
#include "common/helpers/number_text.h"
#include "virmon/beam/panel_list.h"
#include "virmon/beam/panel_list_window.h"
#include "virmon/rebar_edit/panel_stack_copy.h"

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
        virmon::ClosePanelListWindow();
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
    ASSERT_NE(virmon::CurrentPanelListWindow(), nullptr);
    EXPECT_TRUE(virmon::CurrentPanelListWindow()->VScroll1.Visible());
}

TEST_F(PanelListTest, BarTextsRatiosAndBlankRows) {
    Wall(3);
    virmon::ShowPanelRebarEditor(2);
    const auto& s = virmon::PanelList;
    ASSERT_TRUE(s.Shown);
    EXPECT_EQ(s.PanelCursorRow, 1);
    EXPECT_EQ(s.Visible[0].Bars, "2\xD7" "4\xF8" "16+2x10\xF8" "10 (gov.)");
    // A = 10 φ10 + 4 φ16 = 7.855 + 8.043 cm², Ac = 25 · 100 · 6 m, ratio 2 A / Ac.
    const double A = 10 * 100 / 127.3 + 4 * 256 / 127.3;
    EXPECT_NEAR(s.PanelAreas[2], A, 1e-9);
    EXPECT_NEAR(s.PanelAreas[0], A, 1e-9);
    EXPECT_EQ(s.Visible[0].Ratio, "=" + common::FormatNum(2 * A / 15000, "#0.0000"));
    EXPECT_FALSE(s.Visible[3].Visible);
    EXPECT_EQ(s.Visible[3].Bars, "");
    EXPECT_FALSE(virmon::CurrentPanelListWindow()->VScroll1.Visible());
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
    EXPECT_EQ(virmon::CurrentPanelListWindow(), nullptr);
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

}  // namespace
