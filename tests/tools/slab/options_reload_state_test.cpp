// What a reload of the options leaves behind: the start mode holds the
// redesign mask of this reload (0 when nothing is redesigned), a change of
// the shear-check options alone runs the two shear checks under the two
// labels and nothing else, and a bar table read again brings the positions
// and default bars picked from it along.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/lang_text.h"
#include "common/helpers/main_window_port.h"
#include "model/libraries/libraries.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/hand_over.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/slab/options_reload.h"
#include "virmon/startup/startup_state.h"

namespace virmon::test {
namespace {

class OptionsReloadState : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

// The main window's port, passed through, that notes what the two labels
// show each time a member in work is put on the status line.
class WatchingPort : public common::MainWindowPort {
public:
    struct Seen {
        bool label, title;
        double labelLeft, labelTop, titleLeft, titleTop;
        std::string titleCaption;
    };
    WatchingPort(common::MainWindowPort& inner, ZovMain& w) : inner_(inner), w_(w) {}
    std::vector<Seen> seen;

    std::int32_t CurrentStorey() const override { return inner_.CurrentStorey(); }
    float StoreyLevel(std::int32_t s) const override { return inner_.StoreyLevel(s); }
    std::int32_t& CurrentMemberNumber() override { return inner_.CurrentMemberNumber(); }
    common::BeamChoiceEntry Beam(std::int32_t i) const override { return inner_.Beam(i); }
    void ShowStatus(std::string_view caption, double now) override {
        seen.push_back({w_.Label1.Visible(), w_.SCRLabel1.Visible(), w_.Label1.Left(), w_.Label1.Top(),
                        w_.SCRLabel1.Left(), w_.SCRLabel1.Top(), w_.SCRLabel1.Caption()});
        inner_.ShowStatus(caption, now);
    }
    void RepaintMainWindow() override { inner_.RepaintMainWindow(); }
    void DoEvents() override { inner_.DoEvents(); }
    void OpenBeamChoiceList(const std::vector<std::string>& lines, int widthTwips, int heightPx, float x,
                            float y) override {
        inner_.OpenBeamChoiceList(lines, widthTwips, heightPx, x, y);
    }
    void PlaceEdgeWallFrame() override { inner_.PlaceEdgeWallFrame(); }
    void ShowFrame(int index, bool visible) override { inner_.ShowFrame(index, visible); }
    void SetButtonPressed(int index, bool pressed) override { inner_.SetButtonPressed(index, pressed); }
    std::int32_t EdgeColumnCount() const override { return inner_.EdgeColumnCount(); }
    void EdgeColumnPerformance(int mode) override { inner_.EdgeColumnPerformance(mode); }
    void EdgeColumnPerformanceEnd() override { inner_.EdgeColumnPerformanceEnd(); }
    int Fea3DShownFlag() const override { return inner_.Fea3DShownFlag(); }
    void ShowFea3D(bool visible) override { inner_.ShowFea3D(visible); }
    void SetTimer2Interval(int ms) override { inner_.SetTimer2Interval(ms); }
    void MarkEdgeWalls(std::int32_t storey) override { inner_.MarkEdgeWalls(storey); }
    void DrawStoreyPlan(std::int32_t storey) override { inner_.DrawStoreyPlan(storey); }
    void SelectStoreyInList(std::int32_t storey) override { inner_.SelectStoreyInList(storey); }
    void EnableStoreyList(bool enabled) override { inner_.EnableStoreyList(enabled); }
    void UnloadEdgeWallWindow() override { inner_.UnloadEdgeWallWindow(); }

private:
    common::MainWindowPort& inner_;
    ZovMain& w_;
};

// The start mode is set to 0 and then built: it keeps this reload's mask,
// whatever the viewer was started with.
TEST_F(OptionsReloadState, TheStartModeHoldsThisReloadsMask) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    auto& v = model::Options.Value;
    struct Case {
        const char* what;
        int line, value;
        double delta;
        double startMode;
    } cases[] = {
        {"nothing changed", 0, 0, 0, 0},
        {"a shear-check option only", 30, 10, 1, 0},
        {"a slab option", 9, 5, 1, 1},
        {"a column option", 12, 5, 1, 4},
    };
    for (const Case& c : cases) {
        Startup.StartMode = 15;
        SnapshotOptions();
        if (c.line > 0) v[c.line][c.value] += c.delta;
        ReloadOptions();
        EXPECT_EQ(Startup.StartMode, c.startMode) << c.what;
        if (c.line > 0) v[c.line][c.value] -= c.delta;
    }
}

// Only line 30 value 10 changed: the labels stand at (40, 30) and (40, 50)
// and show while the column and then the panel shear checks run; they are
// hidden afterwards and nothing is redesigned.
TEST_F(OptionsReloadState, AShearOptionAloneRunsTheShearChecksUnderTheLabels) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ZovMain* w = MainWindow();
    ASSERT_NE(w, nullptr);
    common::MainWindowPort* inner = common::CurrentMainWindowPort();
    ASSERT_NE(inner, nullptr);
    WatchingPort port(*inner, *w);
    common::SetMainWindowPort(&port);
    SnapshotOptions();
    model::Options.Value[30][10] += 1;
    const int runs = DesignRuns.BuildingRuns;
    ReloadOptions();
    common::SetMainWindowPort(inner);
    model::Options.Value[30][10] -= 1;
    EXPECT_TRUE(OptionsSnapshot.ShearChecks);
    EXPECT_EQ(OptionsSnapshot.Mask, 0);
    EXPECT_EQ(DesignRuns.BuildingRuns, runs) << "no redesign";
    const std::string columns = common::LangText("KOLONLARIN KESME DAYANIMI", "COLUMNS SHEAR STRENGTH");
    int columnSteps = 0;
    ASSERT_FALSE(port.seen.empty()) << "the column shear check put no member on the status line";
    for (const auto& s : port.seen) {
        EXPECT_TRUE(s.label);
        EXPECT_TRUE(s.title);
        EXPECT_EQ(s.labelLeft, 40);
        EXPECT_EQ(s.labelTop, 30);
        EXPECT_EQ(s.titleLeft, 40);
        EXPECT_EQ(s.titleTop, 50);
        if (s.titleCaption.rfind(columns, 0) == 0) ++columnSteps;
    }
    EXPECT_GT(columnSteps, 0);
    // The panel check runs last: its title stays on the label.
    EXPECT_EQ(w->SCRLabel1.Caption(), common::LangText("PANELLERIN KESME DAYANIMI", "PANELS SHEAR STRENGTH"));
    EXPECT_FALSE(w->Label1.Visible());
    EXPECT_FALSE(w->SCRLabel1.Visible());
}

// A bar table read again with other diameters: the first positions of 6, 8,
// 10, 12 and 14 mm, the column bar positions and the default bars are those
// of the new table, not of the one the viewer started with.
TEST_F(OptionsReloadState, TheBarPositionsFollowTheTableReadAgain) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    auto& v = model::Options.Value;
    v[12][9] = 16;   // least column bar
    v[12][15] = 14;  // the other column bar minimum
    v[21][1] = 9;    // least slab bar
    SnapshotOptions();
    const double available[13] = {8, 10, 12, 14, 16, 20, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 13; ++k) v[27][k] = available[k - 1];
    v[13][1] += 1;  // a new analysis too, which cannot start here: the reload ends after the bar table
    // Slabs 8, 10, 12; beams 12, 14, 16; columns 14, 16, 20; foundations 12, 14.
    std::ofstream(model::Paths.ProjectBasePath + ".BAR")
        << "8,10,12,0,0,0,0,0,0,0,0,0,0\n12,14,16,0,0,0,0,0,0,0,0,0,0\n14,16,20,0,0,0,0,0,0,0,0,0,0\n"
           "12,14,0,0,0,0,0,0,0,0,0,0,0\n";
    responder.AnswerMsgBox(gui::vbOK);
    ReloadOptions();
    v[13][1] -= 1;
    ASSERT_EQ(OptionsSnapshot.Mask, 31);
    EXPECT_EQ(ended, 0);
    const auto& b = model::BarLibraries;
    ASSERT_EQ(b.BarGroupCount[3], 3);
    // Columns 14, 16, 20: every limit up to 14 mm is reached at position 1;
    // 14 >= 14 (12.15) at 1, 16 >= 16 (12.9) at 2.
    EXPECT_EQ(b.BarGroupFrom6[3], 1);
    EXPECT_EQ(b.BarGroupFrom12[3], 1);
    EXPECT_EQ(b.BarGroupFrom14[3], 1);
    EXPECT_EQ(b.FirstColumnBarA, 1);
    EXPECT_EQ(b.FirstColumnBarB, 2);
    EXPECT_EQ(b.ColumnDefaultBars[1], 16);
    // Slabs 8, 10, 12: 10 at position 2, 12 at 3, no 14 (it takes 12's).
    EXPECT_EQ(b.BarGroupFrom10[1], 2);
    EXPECT_EQ(b.BarGroupFrom12[1], 3);
    EXPECT_EQ(b.BarGroupFrom14[1], 3);
    EXPECT_EQ(b.SlabDefaultBars[1], 10);  // the first of at least 9 mm
    // Beams 12, 14, 16: 14 at position 2.
    EXPECT_EQ(b.BarGroupFrom14[2], 2);
    // The first column bar of at least the least of 12.9, 12.14 and 12.15
    // (so at most 14): 14 at position 1.
    EXPECT_EQ(b.FirstColumnBarIndex, 1);
}

}  // namespace
}  // namespace virmon::test
