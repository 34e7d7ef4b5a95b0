// The text column of the interaction diagram on the demo: after the
// real start-up and the column sheet's placing of the tool window on a
// large screen, every text line of the rectangular, circular and polygonal
// diagrams starts 240 pixels left of the picture's right edge (the plan
// surface being wider) and ends inside the picture. The rectangular
// diagram's longest lines, such as "(G+Q)   x > N=14.0  M=0.0 tm    Mr=5.8 tm ",
// are some 210 pixels wide in the 7-point face.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "startup_fixture.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

class InteractionTextColumnOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
    static std::int32_t ColumnOfKind(std::int32_t kind) {
        for (std::int32_t c = Model.ColumnTotal; c >= 1; --c)
            if (ColumnShapeKindOf(c) == kind && Model.ColumnTable[c].ProfileNumber == 0) return c;
        return 0;
    }
};

TEST_F(InteractionTextColumnOnDemo, TheLinesStandInsideThePicture) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    const auto screenWidth = MainState.ScreenWidthPx, screenHeight = MainState.ScreenHeightPx;
    for (const std::int32_t screen : {1600, 1920}) {
        MainState.ScreenWidthPx = screen;
        MainState.ScreenHeightPx = 1200;
        for (const std::int32_t kind : {1, 2, 3}) {
            const std::int32_t c = ColumnOfKind(kind);
            ASSERT_GT(c, 0) << kind;
            column_results::ColumnResults(c, 0);
            tool1& w = MemberToolWindow();
            gui::Picture& p = w.SCR.Surface();
            gui::DrawRecorder rec;
            p.AttachRecorder(&rec);
            ColumnInteractionDiagram(c, p);
            p.AttachRecorder(nullptr);
            const double W0 = p.ScaleWidth();
            ASSERT_GT(MainState.PlanWidth, W0);
            const double x = W0 - 240;
            p.SetFontName("Tahoma");
            p.SetFontSize(SheetHost.ScreenScale == 1.0f ? 7 : 6);
            std::size_t lines = 0;
            for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
                if (r.coords[0] != x) continue;
                ++lines;
                EXPECT_LE(x + p.TextWidth(r.text), W0) << kind << " " << W0 << ": " << r.text;
            }
            EXPECT_GE(lines, InteractionDiagram.Lines.size()) << kind;
        }
    }
    MainState.ScreenWidthPx = screenWidth;
    MainState.ScreenHeightPx = screenHeight;
}

}  // namespace
}  // namespace virmon::test
