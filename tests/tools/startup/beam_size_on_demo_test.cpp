// The size optimisation of a demo beam on tool3 (the command of the beam
// frame's size button), a size picked in its chart, and the redesign of the
// beam's span line with the picked size.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/beam_line.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

// Each test calls Start() first and only then InnerBeam(), because the beam is looked up in the
// loaded Model. The commands under test take that beam from MainState, so a test that uses
// RunCommand sets CurrentMemberNumber beforehand.
class BeamSizeOnDemo : public StartupFixture {
protected:
    // Runs after a failed ASSERT too, which leaves the test body early, so the size window is
    // closed before the base fixture takes the rest down.
    void TearDown() override {
        CloseSizeToolWindow();
        StartupFixture::TearDown();
    }
    // An inner beam of the ground storey: columns at both ends, neighbours on both sides.
    std::int32_t InnerBeam() {
        // The scan starts at 1 and returns the first beam with V15 equal to 0 and a neighbour
        // number above 0 on both sides of its chain.
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b)
            if (Model.BeamTable[b].V15 == 0 && BeamChainOf(b).Left > 0 && BeamChainOf(b).Right > 0) return b;
        // 0 is never a beam number here, so callers assert on a result above 0 before using it as
        // an index.
        return 0;
    }
    // Counts exact colour matches in the top left 300 x 250 pixels only; anything drawn further
    // right or down does not add to the result.
    int Count(const gui::Picture& p, gui::Color c) {
        int n = 0;
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 300; ++x)
                if (p.GetPixel(x, y) == c) ++n;
        return n;
    }
};

TEST_F(BeamSizeOnDemo, SizeButtonDrawsTheChartAndAPickRedrawsIt) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t beam = InnerBeam();
    ASSERT_GT(beam, 0);
    MainState.CurrentMemberNumber = beam;
    MainState.CurrentMemberKind = 2;
    // Read before the command and the pick, since the pick changes the table; both the restore
    // values and the final width are compared with these.
    const std::int16_t b0 = Model.BeamTable[beam].Width, h0 = Model.BeamTable[beam].Depth;
    RunCommand(22);
    SizeToolWindow* t = OpenSizeToolWindow();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->Visible());
    EXPECT_NE(t->Caption().find("KIRIS BOYUT OPTIMIZASYONU"), std::string::npos);
    EXPECT_EQ(SizeTrials.RestoreWidth, b0);
    EXPECT_EQ(SizeTrials.RestoreDepth, h0);
    // Cells 4 and 7 are read below, so at least seven must exist before the test goes on.
    ASSERT_TRUE(SizeCells.CellCount == 7 || SizeCells.CellCount == 14);
    int sufficient = 0;
    // Each comparison adds 0 or 1: costs of 0, 0, 5, 6, 7, 0, 0 would give 3, the smallest count
    // accepted.
    for (int i = 1; i <= 7; ++i) sufficient += SizeTrials.Cost[i][1] > 0;
    EXPECT_GE(sufficient, 3);
    // Held by reference across the pick, so the later pixel checks see the redrawn chart.
    const gui::Picture& p = t->Surface();
    EXPECT_GT(Count(p, gui::QBColor(12)), 100);  // the cost bars and the legend box
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
        p.SavePicture(std::string(d) + "/demo_size_chart.png");
        t->grab().save(QString::fromStdString(std::string(d) + "/demo_tool3.png"));
    }
    // A click on the last width trial takes its width and runs the sheet
    // again around it: the picked width is the fourth trial, highlighted.
    const SizeCell c = SizeCells.Cells[7];
    // The cell and the size are copied before the pick, because the pick runs the trials again and
    // refills both tables. With a picked width of 45, Size[4][1] must read 45 afterwards, while
    // entry 7 no longer stands for the click.
    const auto picked = static_cast<std::int16_t>(SizeTrials.Size[7][1]);
    ASSERT_TRUE(PickChartSize(c.Left + 5, c.Top + 5));
    EXPECT_EQ(Model.BeamTable[beam].Width, picked);
    EXPECT_EQ(SizeTrials.Size[4][1], picked);
    const SizeCell& c4 = SizeCells.Cells[4];
    // The probe point lies 18 pixels above the cell's top edge. It must have colour 15 over the
    // fourth cell and another colour over the place that was clicked.
    EXPECT_EQ(p.GetPixel(c4.Left + 1, c4.Top - 18), gui::QBColor(15));
    EXPECT_NE(p.GetPixel(c.Left + 1, c.Top - 18), gui::QBColor(15));
    // Restore gives the beam its size back.
    RestoreBeamSize();
    EXPECT_EQ(Model.BeamTable[beam].Width, b0);
}

TEST_F(BeamSizeOnDemo, ApplyRedesignsTheSpanLineWithThePickedSize) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t beam = InnerBeam();
    ASSERT_GT(beam, 0);
    MainState.CurrentMemberNumber = beam;
    RunCommand(22);
    K before;
    // Read after the command but before the width changes, so a difference from the second read
    // comes from ApplyBeamSize.
    rt::Get(model::BeamRebarFileNo, beam, before);
    // Twice the width: less span steel per the same moment, and a wider section.
    Model.BeamTable[beam].Width = static_cast<std::int16_t>(2 * Model.BeamTable[beam].Width);
    ApplyBeamSize();
    K after;
    rt::Get(model::BeamRebarFileNo, beam, after);
    // Applying also moves the restore point: a beam taken from 30 to 60 has 60 as its restore
    // width afterwards, so a later restore would not bring 30 back.
    EXPECT_EQ(SizeTrials.RestoreWidth, Model.BeamTable[beam].Width);
    EXPECT_GT(after.Get(K::AsSpan), 0);
    EXPECT_NE(after.Get(K::AsSpan), before.Get(K::AsSpan));
    EXPECT_GT(after.Get(K::StirrupDiameter), 0);
    // Tests a single bit: a value of 5 passes, 9 fails. Other warnings may be set without failing
    // the test.
    EXPECT_EQ(after.Get(K::DesignWarnings) & 8, 0);
}

TEST_F(BeamSizeOnDemo, LoadButtonDrawsTheLoadsSheetInTheToolWindow) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t beam = InnerBeam();
    ASSERT_GT(beam, 0);
    MainState.CurrentMemberNumber = beam;
    MainState.CurrentMemberKind = 2;
    RunCommand(23);
    // The state reads 2 once the window is loaded and 0 after it is unloaded, as the docking test
    // below checks.
    ASSERT_EQ(ToolWindows.Tool1, 2);
    tool1& w = MemberToolWindow();
    EXPECT_NE(w.LeftForm1.Caption().find("KIRISI YUKLERI"), std::string::npos);
    const gui::Picture& p = w.SCR.Surface();
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p.SavePicture(std::string(d) + "/demo_loads.png");
    int blocks = 0, supports = 0;
    // Covers the whole picture by its own scale, unlike Count with its fixed area, and gathers
    // both colours in one pass.
    for (int y = 0; y < static_cast<int>(p.ScaleHeight()); ++y)
        for (int x = 0; x < static_cast<int>(p.ScaleWidth()); ++x) {
            blocks += p.GetPixel(x, y) == gui::RGB(0, 102, 178);
            supports += p.GetPixel(x, y) == gui::RGB(250, 95, 20);
        }
    EXPECT_GT(blocks, 1000);   // the slab loads and the dead load
    EXPECT_GT(supports, 100);  // the two columns
    // The fixture's TearDown closes only the size window, so the test unloads this one itself.
    UnloadToolWindow(ToolWindowId::Tool1);
}

TEST_F(BeamSizeOnDemo, BeamSheetDocksTheToolWindowWithTheLoads) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t beam = InnerBeam();
    ASSERT_GT(beam, 0);
    MainState.ScreenWidthPx = 1920;
    MainState.ScreenHeightPx = 1080;
    beam::BeamResults(beam, 0);
    ASSERT_EQ(ToolWindows.Tool1, 2);
    tool1& w = MemberToolWindow();
    EXPECT_TRUE(w.Visible());
    // Widths are in twips, 15 to the pixel: 830 pixels make 12450.
    EXPECT_EQ(w.Width(), 830 * 15);
    EXPECT_NE(w.LeftForm1.Caption().find("KIRISI YUKLERI"), std::string::npos);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
        w.SCR.Surface().SavePicture(std::string(d) + "/demo_docked_loads.png");
        window->EKR[0].Surface().SavePicture(std::string(d) + "/demo_sheet.png");
    }
    // A redraw in place (mode 1) leaves the tool window alone.
    UnloadToolWindow(ToolWindowId::Tool1);
    w.Hide();
    // The window was unloaded just before, so a call that docked it again would show as a state
    // other than 0.
    beam::BeamResults(beam, 1);
    EXPECT_EQ(ToolWindows.Tool1, 0);
}

// On a large screen the beam's reinforcement detail takes the second result
// picture below the sheet; on a small one the picture stays hidden.
TEST_F(BeamSizeOnDemo, BeamSheetDrawsTheDetailBelowItOnALargeScreen) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t beam = InnerBeam();
    ASSERT_GT(beam, 0);
    // Hidden by hand first, so that the visible state checked after the second call can only come
    // from the sheet. Both calls use the same beam and mode; only the screen size differs.
    window->EKR[1].SetVisible(false);
    MainState.ScreenWidthPx = 960;
    MainState.ScreenHeightPx = 700;
    beam::BeamResults(beam, 0);
    EXPECT_FALSE(window->EKR[1].Visible());
    MainState.ScreenWidthPx = 1920;
    MainState.ScreenHeightPx = 1080;
    beam::BeamResults(beam, 0);
    gui::PictureBox& lower = window->EKR[1];
    ASSERT_TRUE(lower.Visible());
    EXPECT_EQ(lower.Top(), 544);
    EXPECT_EQ(lower.Left(), window->EKR[0].Left());
    // The elevation's concrete is drawn: the picture is not one colour.
    const gui::Picture& p = lower.Surface();
    // The corner pixel serves as the background. Sampling every second pixel of 800 x 200 gives
    // 40000 samples, of which more than 500 must differ from it.
    const gui::Color first = p.GetPixel(0, 0);
    int other = 0;
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 800; x += 2)
            if (p.GetPixel(x, y) != first) ++other;
    EXPECT_GT(other, 500);
}

TEST_F(BeamSizeOnDemo, WallPanelShowsThePanelButtons) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t panel = 0;
    model::BeamRecord b;
    // The extra condition on panel ends the loop at the first beam whose file record names a
    // panel.
    for (std::int32_t k = 1; k <= Model.BeamCount && panel == 0; ++k) {
        rt::Get(model::BeamFileNo, k, b);
        if (b.Get(model::BeamRecord::PanelRecord) >= 1) panel = k;
    }
    // The skip leaves the test here, so the sheet is never asked for beam 0.
    if (panel == 0) GTEST_SKIP() << "the demo has no wall panel";
    beam::BeamResults(panel, 0);
    EXPECT_FALSE(window->Command[28].Enabled());
    EXPECT_TRUE(window->Command[88].Visible());
    EXPECT_TRUE(window->Command[33].Visible());
    EXPECT_EQ(window->Frame[5].Height(), 360);
    // The third frame has to start at or below the bottom edge of the fifth: with that one's top
    // at 1000, at 1360 or more.
    EXPECT_GE(window->Frame[3].Top(), window->Frame[5].Top() + 360);
}

// The fields the redesign writes, one line per field, for a reviewable dump.
std::string RedesignDump(std::int32_t k) {
    K r;
    rt::Get(model::BeamRebarFileNo, k, r);
    std::string out = "record " + std::to_string(k) + " K" + std::to_string(Model.BeamTable[k].Number) + "\n";
    const char* sections[5] = {"left top", "left bottom", "right top", "right bottom", "span"};
    // Row i belongs to sections[i], so the two arrays must keep the same order; the columns are
    // printed as fc, As and As'.
    const model::R32 fields[5][3] = {
        {K::ConcreteStressTopLeft, K::AsTopLeft, K::AsCompTopLeft},
        {K::ConcreteStressBottomLeft, K::AsBottomLeft, K::AsCompBottomLeft},
        {K::ConcreteStressTopRight, K::AsTopRight, K::AsCompTopRight},
        {K::ConcreteStressBottomRight, K::AsBottomRight, K::AsCompBottomRight},
        {K::ConcreteStressSpan, K::AsSpan, K::AsCompSpan}};
    // Three fixed decimals keep smaller floating-point differences out of the text comparison:
    // 12.34567 is written as 12.346.
    auto num = [](double v) { return rt::Format(v, "0.000"); };
    for (int i = 0; i < 5; ++i)
        out += std::string("  ") + sections[i] + ": fc " + num(r.Get(fields[i][0])) + " As " + num(r.Get(fields[i][1])) +
               " As' " + num(r.Get(fields[i][2])) + "\n";
    out += "  Asw " + num(r.Get(K::AswLeft)) + " / " + num(r.Get(K::AswRight)) + "\n";
    const std::pair<const char*, model::BeamBarGroup> groups[] = {
        {"montage", model::BeamBars::Montage}, {"straight", model::BeamBars::Straight},
        {"bent", model::BeamBars::Bent}, {"bent 2", model::BeamBars::SecondBent}, {"web", model::BeamBars::Web},
        {"left top", model::BeamBars::LeftTop}, {"left bottom", model::BeamBars::LeftBottom},
        {"right top", model::BeamBars::RightTop}, {"right bottom", model::BeamBars::RightBottom}};
    for (const auto& [name, g] : groups)
        out += std::string("  ") + name + " " + std::to_string(r.Get(g.Count)) + "x" + std::to_string(r.Get(g.Diameter)) + "\n";
    out += "  stirrups " + std::to_string(r.Get(K::StirrupSets)) + " sets d" + std::to_string(r.Get(K::StirrupDiameter)) +
           " / " + std::to_string(r.Get(K::StirrupSpacing)) + " / " + std::to_string(r.Get(K::StirrupSpacing2)) + "\n";
    out += "  flags " + std::to_string(r.Get(K::DesignWarnings)) + " marks " +
           std::to_string(r.Get(K::BottomContinuation)) + " " + std::to_string(r.Get(K::TopContinuation)) + "\n";
    return out;
}

TEST_F(BeamSizeOnDemo, RedesignedBeamAndItsNeighboursMatchTheGoldenDump) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t beam = InnerBeam();
    ASSERT_GT(beam, 0);
    MainState.CurrentMemberNumber = beam;
    RunCommand(22);
    // Fixed dimensions instead of a chart pick, so the dump does not depend on which trial sizes
    // the chart offers.
    Model.BeamTable[beam].Width = 40;
    Model.BeamTable[beam].Depth = 60;
    ApplyBeamSize();
    const BeamChain chain = BeamChainOf(beam);
    std::string actual;
    // The order left, beam, right is part of the golden text. InnerBeam has picked a beam with
    // both neighbours.
    for (const std::int32_t k : {chain.Left, beam, chain.Right})
        if (k >= 1) actual += RedesignDump(k);
    const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/tools/startup/redesigned_beam_kmx.txt";
    // With the variable set, the file is written first and then read back, so the comparison
    // passes whatever the redesign gave; the changed file itself has to be checked.
    if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(golden, actual);
    EXPECT_EQ(actual, testing_support::ReadFile(golden));
}

}  // namespace
}  // namespace virmon::test
