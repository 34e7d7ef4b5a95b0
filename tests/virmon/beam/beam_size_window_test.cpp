// The size optimisation's window: at the tool windows' kept place, its two
// buttons 80 pixels of the screen's scale in from the 300-pixel width.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/member_tool_window.h"

namespace {

// At 120 dots per inch (12 twips a pixel) the scale is 15/12 = 1.25: the
// buttons' left edge is 300 - 80 * 1.25 = 200; at 96 dots per inch 220.
TEST(BeamSizeWindow, OpensAtTheKeptToolPlaceWithScaledButtons) {
    const float keptScale = virmon::SheetHost.ScreenScale;
    const virmon::MemberToolState keptTool = virmon::MemberTool;
    virmon::MemberTool.ToolWindowLeft = 1230;
    virmon::MemberTool.ToolWindowTop = 570;
    model::BeamEntry entry;
    entry.Number = 101;
    for (const auto& [scale, left] : {std::pair{1.25f, 200.0}, std::pair{1.0f, 220.0}}) {
        virmon::SheetHost.ScreenScale = scale;
        virmon::ShowBeamSizeWindow(entry);
        virmon::SizeToolWindow* w = virmon::OpenSizeToolWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Left(), 1230);
        EXPECT_EQ(w->Top(), 570);
        EXPECT_EQ(w->Command[0].Left(), left) << scale;
        EXPECT_EQ(w->Command[1].Left(), left) << scale;
        EXPECT_EQ(w->Command[0].Top(), 150);
        EXPECT_EQ(w->Command[1].Top(), 190);
        EXPECT_EQ(w->Caption(), "K101  KIRIS BOYUT OPTIMIZASYONU");
        // A later run opens at the kept place again, wherever the window was moved.
        w->Move(5000, 4000);
    }
    virmon::CloseSizeToolWindow();
    virmon::SheetHost.ScreenScale = keptScale;
    virmon::MemberTool = keptTool;
}

}  // namespace

namespace {

// The shear check after a resize: a positive zone coefficient and a
// behaviour factor above 6 in either direction, whatever the ductility
// class the code gives it.
TEST(ResizedBeamShear, AskedForBySeismicZoneAndABehaviourFactorAboveSix) {
    struct Case {
        float zone, rx, ry;
        bool rechecked;
    };
    const Case cases[] = {
        {0.3f, 8, 8, true},
        {0.3f, 8, 4, true},   // X above 6 alone
        {0.3f, 4, 7, true},   // Y above 6 alone
        {0.3f, 6, 6, false},  // 6 is not above 6
        {0, 8, 8, false},     // no seismic zone
        {-0.1f, 8, 8, false}, // not positive
    };
    for (const Case& c : cases)
        EXPECT_EQ(virmon::ResizedBeamShearRechecked(c.zone, c.rx, c.ry), c.rechecked) << c.zone << " " << c.rx << " " << c.ry;
}

}  // namespace
