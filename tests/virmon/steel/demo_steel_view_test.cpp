// The 3D view window on the demo's steel parts: a pick of a truss member,
// gusset plate, cover or braced panel names it, its highlight compiles that
// list again in the highlight colour, which shows on that item only and
// goes with a plain compile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include "common/helpers/steel_profile_state.h"
#include "model/libraries/profile_lists.h"
#include "model/project/project_model.h"
#include "platform/gl/host_view.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/steel/steel_part_index.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/view_driver.h"
#include "support/environment.h"

namespace {

using namespace virmon;

// The largest difference of two pixels' channels.
int Step(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

void Pump(int ms = 60) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class DemoSteelView : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--steel-parts"}));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        Scene = Scene3DState{};
        View3D = View3DState{};
        SteelPartIndex = SteelPartIndexState{};
        TrussListIds = TrussListIdState{};
        ResultSheetCalls = ResultSheetCallState{};
        MainState.ScreenWidthPx = 1024;
        MainState.ScreenHeightPx = 768;
        MainState.PlanScreenTop = 600;
        LoadGlColours();
        View3D.InsufficientMode = false;
        View3D.SizeWidth = 800 * 15;
        View3D.SizeHeight = 600 * 15;
        Command8Press();
        ASSERT_NE(View3DWindow(), nullptr);
        host = View3DWindow()->glxCtl1;
        for (int i = 0; i < 100 && !(Driver() && Driver()->ListCount() > 1); ++i) Pump(20);
        ASSERT_TRUE(Driver());
        host->RequestRedraw();
        Pump(200);
    }
    void TearDown() override {
        CloseView3D();
        rt::CloseAll();
    }
    CXXX* Driver() const { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }

    // The list of a truss part of that kind and number, 0 none.
    std::int32_t ListOf(PickKind kind, std::int32_t sub) const {
        for (std::int32_t id = 1; id <= Driver()->ListCount(); ++id) {
            const ListRecord r = ListRecordOf(id);
            if (r.Kind == kind && r.Row == 1 && r.Sub == sub) return id;
        }
        return 0;
    }
    // The list of a cover or braced panel, 0 none.
    std::int32_t ListOfRow(PickKind kind, std::int32_t row) const {
        for (std::int32_t id = 1; id <= Driver()->ListCount(); ++id) {
            const ListRecord r = ListRecordOf(id);
            if (r.Kind == kind && r.Row == row) return id;
        }
        return 0;
    }
    QImage Frame() {
        host->RequestRedraw();
        Pump(200);
        return host->HostImage();
    }
    // Pick with highlight (code 2) or without (1): what the pick tells.
    std::string Pick(std::int32_t id, std::int32_t code, std::int32_t& kind, std::int32_t& row) {
        host->SelectContext();
        std::string label;
        Driver()->DecodePickId(id, code, kind, row, label);
        return label;
    }

    testing_support::TempFolder folder;
    gl::HostView* host = nullptr;
};

TEST_F(DemoSteelView, AHighlightedTrussMemberTurnsRedderAlongItselfAndBackAgain) {
    // The third top chord, over the middle of the truss.
    const std::int32_t id = ListOf(PickKind::TrussMember, 8);
    ASSERT_GT(id, 0);
    std::int32_t kind = 0, row = 0;
    // Compiled once more as it is: the frame all later frames compare with.
    const QImage first = Frame();
    EXPECT_EQ(Pick(id, 1, kind, row), "TrussMem 8");
    const QImage plain = Frame();
    int moved = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) moved += Step(first.pixelColor(x, y), plain.pixelColor(x, y)) > 6;
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(Pick(id, 2, kind, row), "TrussMem 8");
    EXPECT_EQ(kind, static_cast<int>(PickKind::TrussMember));
    EXPECT_EQ(row, 1);
    const QImage lit = Frame();
    const char* out = std::getenv("ZOV_STEEL_VIEW_SNAPSHOT");
    EXPECT_TRUE(lit.save(QString::fromStdString(out ? out : folder.File("steel.png"))));
    ASSERT_EQ(plain.size(), lit.size());
    // The member's faces go from (0.8, 1, 0.9) to (1, 1, 0.9) times their
    // shade: pixels of the chord turn redder, their green as it was. (The
    // batch that holds a list compiled in another colour is drawn list by
    // list from then on, which moves some pixels of its other lists by a
    // few steps; those keep their hue.)
    auto redder = [](const QImage& from, const QImage& to, int& left, int& right) {
        int n = 0;
        left = from.width(), right = 0;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) {
                const QColor a = from.pixelColor(x, y), b = to.pixelColor(x, y);
                if (b.red() > a.red() + 12 && std::abs(b.green() - a.green()) <= 3 && b.red() >= b.green() - 4) {
                    ++n;
                    left = std::min(left, x), right = std::max(right, x);
                }
            }
        return n;
    };
    int x0 = 0, x1 = 0;
    EXPECT_GT(redder(plain, lit, x0, x1), 20);
    // Those pixels lie along the one chord, a sixth of the truss.
    EXPECT_LT(x1 - x0, lit.width() / 4);
    // A pick without the highlight compiles it plain again: none stays redder.
    Pick(id, 1, kind, row);
    const QImage again = Frame();
    EXPECT_EQ(redder(plain, again, x0, x1), 0);
}

TEST_F(DemoSteelView, APickOfAGussetPlateNamesIt) {
    const std::int32_t id = ListOf(PickKind::TrussPlate, 3);
    ASSERT_GT(id, 0);
    std::int32_t kind = 0, row = 0;
    EXPECT_EQ(Pick(id, 2, kind, row), "TrussPlt 3");
    EXPECT_EQ(kind, static_cast<int>(PickKind::TrussPlate));
    EXPECT_EQ(row, 1);
    Pick(id, 1, kind, row);
}

TEST_F(DemoSteelView, APickedCoverAndBracedPanelTakeTheirHighlightColoursAndLoseThem) {
    const std::int32_t cover = ListOfRow(PickKind::SteelCover, 1), panel = ListOfRow(PickKind::BracedMember, 1);
    ASSERT_GT(cover, 0);
    ASSERT_GT(panel, 0);
    std::int32_t kind = 0, row = 0;
    // Each highlighted once and compiled plain again (from then on their
    // batches are drawn list by list): the frame the others compare with.
    for (const std::int32_t id : {cover, panel}) {
        Pick(id, 2, kind, row);
        Pick(id, 1, kind, row);
    }
    EXPECT_EQ(Pick(cover, 1, kind, row), "Cover 1");
    EXPECT_EQ(Pick(panel, 1, kind, row), "Braced 1");
    Frame();
    const QImage plain = Frame();
    // Pixels whose blue fell (the cover's purlins: 0.5, 0.9, 1 to 0.7, 1.5,
    // 0.7) or rose against their red (the panel's diagonals: 0.8, 1, 0.6 to
    // 0.9, 1.1, 0.9), and their horizontal extent.
    auto changed = [](const QImage& from, const QImage& to, bool fell, int& left, int& right) {
        int n = 0;
        left = from.width(), right = 0;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) {
                const QColor a = from.pixelColor(x, y), b = to.pixelColor(x, y);
                const bool hit = fell ? b.blue() < a.blue() - 20 && b.green() >= a.green() - 3
                                      : b.blue() > a.blue() + 20 && b.blue() > b.red() - a.red() + a.blue();
                if (hit) ++n, left = std::min(left, x), right = std::max(right, x);
            }
        return n;
    };
    EXPECT_EQ(Pick(cover, 2, kind, row), "Cover 1");
    EXPECT_EQ(kind, static_cast<int>(PickKind::SteelCover));
    EXPECT_EQ(row, 1);
    const QImage litCover = Frame();
    int x0 = 0, x1 = 0;
    EXPECT_GT(changed(plain, litCover, true, x0, x1), 50);
    EXPECT_EQ(changed(plain, litCover, false, x0, x1), 0);
    Pick(cover, 1, kind, row);
    EXPECT_EQ(changed(plain, Frame(), true, x0, x1), 0);

    EXPECT_EQ(Pick(panel, 2, kind, row), "Braced 1");
    EXPECT_EQ(kind, static_cast<int>(PickKind::BracedMember));
    const QImage litPanel = Frame();
    const char* out = std::getenv("ZOV_STEEL_COVER_SNAPSHOT");
    EXPECT_TRUE(litPanel.save(QString::fromStdString(out ? out : folder.File("covers.png"))));
    EXPECT_GT(changed(plain, litPanel, false, x0, x1), 20);
    // The panel is one bay of three wide.
    EXPECT_LT(x1 - x0, litPanel.width() / 2);
    EXPECT_EQ(changed(plain, litPanel, true, x0, x1), 0);
    Pick(panel, 1, kind, row);
    EXPECT_EQ(changed(plain, Frame(), false, x0, x1), 0);
}

}  // namespace
