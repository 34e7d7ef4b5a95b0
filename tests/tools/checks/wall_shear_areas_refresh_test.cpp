// The shear-wall check that ends on the wall's result picture shows that
// picture again with its shear areas written on it.

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

// Counts the paint events that reach the widget it is installed on, as an event filter sees them
// before the widget does.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the canvas still paints while it is being watched.
        return false;
    }
};

class WallShearAreas : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

TEST_F(WallShearAreas, TheResultPictureIsShownAgainAfterTheShearAreas) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t w = 0;
    VM r;
    // Stops at the first match; w stays 0 if no column qualifies, which the assertion below
    // catches.
    for (std::int32_t i = 1; i <= Model.ColumnCount && w == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1) w = i;
    }
    ASSERT_GT(w, 0);
    QWidget* canvas = window->EKR[1].ClientWidget();
    ASSERT_NE(canvas, nullptr);
    // Qt sends no paint events to a hidden widget, so a count of 0 would then prove nothing.
    window->EKR[1].SetVisible(true);
    ASSERT_TRUE(canvas->isVisible());
    const std::int32_t kept = SheetHost.ResultPictureIndex;
    const struct { std::int32_t picture; bool shown; } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        SheetHost.ResultPictureIndex = c.picture;
        // A fresh counter per case, so paints seen for picture 1 cannot count for picture 0.
        PaintCounter counter;
        canvas->installEventFilter(&counter);
        WallShearCheck(w, ColumnPositionOf(w), 0);  // the silent check
        canvas->removeEventFilter(&counter);
        ASSERT_TRUE(WallShear.Checked);
        // Read straight after the check: a repaint still queued when it returns is not counted.
        // The number of paints is left open.
        EXPECT_EQ(counter.paints > 0, c.shown);
    }
    SheetHost.ResultPictureIndex = kept;
}

}  // namespace
}  // namespace virmon::test
