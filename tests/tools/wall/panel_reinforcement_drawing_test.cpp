// The plan detail of a shear-wall panel drawn on the result picture of the
// demo's panels, read through the viewer's start-up: the end-zone bars and
// their hoops, which a masonry wall gets as any other, counted from the
// drawn circles and boxes.

#include <cstdint>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/panel_reinforcement_drawing.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using BR = model::BeamRecord;

class PanelReinforcementDrawingTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 6;
        s.panelWalls = s.shotcreteWalls = s.panelMaterials = s.rebarLibraries = true;
        return s;
    }
    void TearDown() override {
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    // The first panel of ".SWL" whose material set is (not) of steel class 6.
    static std::int32_t Panel(bool masonry) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C swl;
            rt::Get(PanelFileNo, n, swl);
            const std::int32_t b = swl.Get(C::PanelLink);
            if (b < 1) continue;
            const int set = Model.BeamTable[b].MaterialNumber;
            if ((common::Materials.MaterialTable[set].SteelClass == 6) == masonry) return b;
        }
        return 0;
    }
    struct Counted {
        int circles = 0, boxes = 0;  // black bar outlines and black boxes
    };
    static Counted Draw(std::int32_t panel, double edgeCount, double edgeDiameter) {
        gui::Picture* p = CurrentResultPicture();
        EXPECT_NE(p, nullptr);
        if (!p) return {};
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 0, edge = edgeCount;
        DrawPanelReinforcement(panel, 0, web, 0, edge, edgeDiameter);
        p->AttachRecorder(nullptr);
        Counted c;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle))
            c.circles += (static_cast<unsigned>(r.colour) & 0xFFFFFFu) == 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Box))
            c.boxes += (static_cast<unsigned>(r.colour) & 0xFFFFFFu) == 0;
        return c;
    }
};

// End-zone bars per face nf = Int(n / 2), at least 2, at both ends in both
// faces, and one more on the middle line at each end for an odd count; two
// black hoops, one per end:
//   n = 4: nf = 2 -> 2 ends x 2 bars x 2 faces = 8 bars, 2 hoops
//   n = 5: nf = 2 -> 8 + 2 middle bars = 10 bars, 2 hoops
//   n = 2: nf = 2 (at least 2) -> 8 bars, 2 hoops
//   n = 6: nf = 3 -> 12 bars, 2 hoops
TEST_F(PanelReinforcementDrawingTest, EndZoneBarsAndHoopsOfMasonryAndConcreteWalls) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const struct {
        double n;
        int bars;
    } cases[] = {{4, 8}, {5, 10}, {2, 8}, {6, 12}};
    for (const bool masonry : {true, false}) {
        const std::int32_t panel = Panel(masonry);
        ASSERT_GT(panel, 0) << (masonry ? "masonry" : "concrete");
        const Counted none = Draw(panel, 0, 14);
        for (const auto& c : cases) {
            const Counted with = Draw(panel, c.n, 14);
            EXPECT_EQ(with.circles - none.circles, c.bars) << (masonry ? "masonry" : "concrete") << " n=" << c.n;
            EXPECT_EQ(with.boxes - none.boxes, 2) << (masonry ? "masonry" : "concrete") << " n=" << c.n;
        }
    }
}

// A circular start column on the result picture is the column sheet's
// circular section at the detail's scale: with the column centred on the
// panel's start crossing (eccentricities 0, u = v = 0) its centre is the
// detail origin (x0, y0) and the reference x of the start is x0.
TEST_F(PanelReinforcementDrawingTest, ACircularStartColumnIsTheColumnSheetsCircleAtTheDetailScale) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t column = beam.Get(BR::StartColumn);
    ASSERT_GE(column, 1);
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const long plan = Model.ColumnTable[column].Number % div;
    ASSERT_GE(plan, 1);
    model::NodeEntry& node = Model.NodeTable[plan];
    const model::BeamEntry& e = Model.BeamTable[panel];
    ASSERT_NEAR(common::AxisCrossX(node.XAxisId, node.YAxisId), common::AxisCrossX(e.LineAxis, e.StartAxis), 1e-9);
    ASSERT_NEAR(common::AxisCrossY(node.XAxisId, node.YAxisId), common::AxisCrossY(e.LineAxis, e.StartAxis), 1e-9);
    node.Kind = 2;
    node.OffsetX = node.OffsetY = 0;
    SectionDrawFrame = SectionDrawFrameState{};
    Draw(panel, 0, 0);
    EXPECT_DOUBLE_EQ(SectionDrawFrame.Scale, PanelDetail.Scale);
    EXPECT_DOUBLE_EQ(SectionDrawFrame.X0, PanelDetail.X0);
    EXPECT_DOUBLE_EQ(SectionDrawFrame.Y0, PanelDetail.Y0);
    EXPECT_DOUBLE_EQ(PanelDetail.StartReferenceX, PanelDetail.X0);
}

}  // namespace
}  // namespace virmon::test
