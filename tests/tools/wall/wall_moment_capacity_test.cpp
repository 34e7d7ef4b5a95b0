// The capacity design of a wall-like column on a stack of the demo's
// columns, read through the viewer's start-up: the critical storey, the
// moment ratio against the capacity of that storey's member, the amplified
// shear worked by hand from the records, the stack walk's guard against a
// repeated link, and the second-mode factor and its sheet.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/language_state.h"
#include "engineering/walls/second_mode_factor.h"
#include "model/project/project_model.h"
#include "model/results/building_word.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/column_run.h"
#include "virmon/design/panel_run.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/shear_wall_second_mode.h"
#include "virmon/wall/wall_moment_capacity.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;

class WallMomentCapacityTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 4;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallMomentCapacityRun = WallMomentCapacityState{};
    }
    void TearDown() override {
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    static C Read(std::int32_t r) {
        C c;
        rt::Get(ColumnFileNo, r, c);
        return c;
    }
    static void Write(std::int32_t r, const C& c) { rt::Put(ColumnFileNo, r, c); }
    // The columns of one vertical line from storey 1 up, through the links.
    static std::vector<std::int32_t> Line() {
        for (std::int32_t r = 1; r <= Model.ColumnCount; ++r) {
            const C c = Read(r);
            if (c.Get(C::MemberBelow) != 0 || c.Get(C::MemberAbove) < 1) continue;
            std::vector<std::int32_t> line{r};
            for (std::int32_t n = c.Get(C::MemberAbove); n >= 1 && line.size() < 10; n = Read(n).Get(C::MemberAbove))
                line.push_back(n);
            if (line.size() >= 3) return line;
        }
        return {};
    }
};

TEST_F(WallMomentCapacityTest, CriticalStoreyRatioAndAmplifiedShear) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::vector<std::int32_t> line = Line();
    ASSERT_GE(line.size(), 3u);
    // An X wall along the line; its second storey's foot carries the larger
    // earthquake moment (a tie of the two cases takes case 10), negative.
    for (std::size_t i = 0; i < line.size(); ++i) {
        C c = Read(line[i]);
        c.Set(C::WallDirection, std::int16_t{1});
        const float m = i == 1 ? -300.0f : 100.0f + 10.0f * static_cast<float>(i);
        c.Set(C::BottomMomentX, 9, i == 1 ? 300.0f : 50.0f);
        c.Set(C::BottomMomentX, 10, m);
        c.Set(C::TopMomentX, 9, 20.0f), c.Set(C::TopMomentX, 10, 10.0f);
        c.Set(C::ShearX, 1, 4.0f), c.Set(C::ShearX, 2, 1.0f);
        c.Set(C::ShearX, 9, -30.0f), c.Set(C::ShearX, 10, 20.0f);
        c.Set(C::ShearX, 11, 8.0f), c.Set(C::ShearX, 12, -9.0f);
        Write(line[i], c);
    }
    const std::int32_t critical = Model.ColumnTable[line[1]].Number / Model.ColumnDivisor;
    Model.ColumnTable[line[1]].OrthogonalFlag = 1;  // the orthogonal term
    std::int32_t member = line[1];
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 0);
    const WallMomentCapacityState& s = WallMomentCapacityRun;
    EXPECT_FALSE(s.BrokenStack);
    EXPECT_EQ(s.CriticalX, critical);
    EXPECT_DOUBLE_EQ(s.MdX, 300);
    // The negative critical moment turns the whole column positive.
    EXPECT_DOUBLE_EQ(s.Table[critical][1], 300);
    EXPECT_EQ(s.Top - s.Bottom + 1, static_cast<std::int32_t>(line.size()));
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
    JointColumnCapacities(line[1], x1, x2, y1, y2, rx, ry, 1);
    const double mp = std::fabs(x2) >= std::fabs(x1) ? x2 : x1;
    EXPECT_NEAR(bx, mp / 300, 1e-9);
    EXPECT_DOUBLE_EQ(by, 1);  // not a Y wall
    // Ve = fX × EX + |V(1) + V(2)| + fY × 0.3 × EY, EX = 30 and EY = 9.
    const double fX = s.FactorX, fY = s.FactorY;
    EXPECT_NEAR(s.VeX, static_cast<float>(fX * 30 + 5 + fY * 0.3 * 9), 1e-4);
    EXPECT_DOUBLE_EQ(s.Orthogonal, 0.3);
    // The moment ratio capped by the collapse factor when the rule is on.
    Model.ColumnTable[line[1]].OrthogonalFlag = 0;
    PanelRun.WallShearOptionBits = 1;
    ResultFiles.PackedFactorB = static_cast<float>(bx / 2);
    WallMomentCapacity(member, 0, bx, by, bv, 0);
    EXPECT_NEAR(bx, ResultFiles.PackedFactorB, 1e-6);
    EXPECT_NEAR(s.VeX, static_cast<float>(fX * 30 + 5), 1e-4);
}

TEST_F(WallMomentCapacityTest, RepeatedLinkStopsTheWalkAndNoMomentGivesTheDefaultRatio) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::vector<std::int32_t> line = Line();
    ASSERT_GE(line.size(), 3u);
    for (const std::int32_t r : line) {
        C c = Read(r);
        c.Set(C::WallDirection, std::int16_t{1});
        for (int k = 9; k <= 12; ++k) c.Set(C::BottomMomentX, k, 0.0f), c.Set(C::TopMomentX, k, 0.0f);
        Write(r, c);
    }
    // The top member links back down to the first: the walk stops there.
    C top = Read(line.back());
    top.Set(C::MemberAbove, static_cast<std::int16_t>(line.front()));
    Write(line.back(), top);
    std::int32_t member = line.front();
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 0);
    EXPECT_TRUE(WallMomentCapacityRun.BrokenStack);
    // No moment at all: both critical storeys 1 and the X wall's ratio 1.925.
    EXPECT_EQ(WallMomentCapacityRun.CriticalX, 1);
    EXPECT_EQ(WallMomentCapacityRun.CriticalY, 1);
    EXPECT_DOUBLE_EQ(bx, 1.925);
    EXPECT_DOUBLE_EQ(by, 1);
}

// A project whose seismic results hold the second-mode member values and
// whose options ask for their effect: the second-mode setting 3.
class WallMomentCapacitySheetTest : public WallMomentCapacityTest {
protected:
    demo::BuildingSpec Spec() const override { return SpecWith(-1, true); }
    // The demo with an analysis method (-1 the demo's own) and with or
    // without the second-mode values and their option.
    demo::BuildingSpec SpecWith(int analysis, bool secondMode) const {
        demo::BuildingSpec s = WallMomentCapacityTest::Spec();
        s.analysisMethod = analysis;
        s.secondModeResults = secondMode;
        if (secondMode) s.optionValues = "30.3=1";
        return s;
    }
    // The line as an X wall with second-mode shears positive below and
    // negative above its middle storey.
    static std::vector<std::int32_t> SecondModeWall() {
        const std::vector<std::int32_t> line = Line();
        for (std::size_t i = 0; i < line.size(); ++i) {
            C c = Read(line[i]);
            c.Set(C::WallDirection, std::int16_t{1});
            c.Set(C::BottomMomentX, 10, 200.0f - 40.0f * static_cast<float>(i));
            c.Set(C::ShearX, 9, 25.0f);
            c.Set(C::ShearX, 21, 30.0f - 20.0f * static_cast<float>(i));
            c.Set(C::BottomMomentX, 21, 60.0f - 30.0f * static_cast<float>(i));
            Write(line[i], c);
        }
        return line;
    }
};

// The second-mode setting comes from the options and the seismic results,
// whatever the analysis method of the project: a modal analysis with both
// values hands the second-mode factor on in the silent check.
class WallSecondModeModalTest : public WallMomentCapacitySheetTest {
protected:
    demo::BuildingSpec Spec() const override { return SpecWith(1, true); }
};

// A time-history analysis whose results hold no second-mode values and
// whose options do not ask for them: no second-mode step.
class WallWithoutSecondModeTest : public WallMomentCapacitySheetTest {
protected:
    demo::BuildingSpec Spec() const override { return SpecWith(2, false); }
};

TEST_F(WallSecondModeModalTest, TheSilentCheckTakesTheSecondModeFactor) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.AnalysisMethod, 1);
    ASSERT_EQ(model::SecondModeSetting(), 3);
    if (Model.ZoneCoefficient == 0) GTEST_SKIP() << "a demo without earthquake design has no second-mode step";
    const std::vector<std::int32_t> line = SecondModeWall();
    ASSERT_GE(line.size(), 3u);
    std::int32_t member = line.front();
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 0);
    const WallMomentCapacityState& s = WallMomentCapacityRun;
    // The mode's storey shears reach the table and give the sign change.
    EXPECT_DOUBLE_EQ(s.Table[Model.ColumnTable[line.front()].Number / Model.ColumnDivisor][8], 30);
    EXPECT_GT(s.SecondModeHeight, 0);
    EXPECT_EQ(s.Sheets, 0);
    const bool report = (model::DesignFlagsOf(ResultFiles.DesignFlagsWord) & 2) != 0;
    const double option = PanelRun.WallMinDynamicFactor;
    const std::int32_t first = Model.ColumnTable[line.front()].Number / Model.ColumnDivisor;
    const double beta = report ? option
                               : engineering::SecondModeBeta(Model.StoreyTable[Model.StoreyCount].Level,
                                                (Model.StoreyTable[first - 1].Level + s.SecondModeHeight) / 2,
                                                             engineering::ViewerSecondModeRules);
    EXPECT_DOUBLE_EQ(s.SecondModeBeta, beta);
    EXPECT_DOUBLE_EQ(bv, std::max(beta, option));
}

// A direction word with both direction bits and a further bit still enters
// the second-mode step, in the direction of the larger design moment (here
// X: MdX = 200, MdY = 0), as an X wall does; the word 3 alone does not.
TEST_F(WallSecondModeModalTest, BothDirectionBitsWithAFurtherBitTakeTheLargerMomentsDirection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(model::SecondModeSetting(), 3);
    if (Model.ZoneCoefficient == 0) GTEST_SKIP() << "a demo without earthquake design has no second-mode step";
    const std::vector<std::int32_t> line = SecondModeWall();
    ASSERT_GE(line.size(), 3u);
    const auto run = [&](std::int16_t word) {
        for (std::int32_t r : line) {
            C c = Read(r);
            c.Set(C::WallDirection, word);
            Write(r, c);
        }
        WallMomentCapacityRun = WallMomentCapacityState{};
        std::int32_t member = line.front();
        double bx = 0, by = 0, bv = 0;
        WallMomentCapacity(member, 0, bx, by, bv, 0);
        return WallMomentCapacityRun.SecondModeHeight;
    };
    const double asX = run(1);
    ASSERT_GT(asX, 0);
    EXPECT_DOUBLE_EQ(run(7), asX);
    EXPECT_EQ(run(3), 0.0);
}

// A stack up to the top storey whose second-mode shears sum negative: the
// mode's moments turn over the whole stack, the upper end of the top storey
// (the row above it) too. With shears -10 at each storey, foot moments
// 40 - 10 i and head moments 5 + i (i = 0 at the foot of the stack):
// shears +10, foot moments -(40 - 10 i), the top row -(5 + n - 1).
TEST_F(WallSecondModeModalTest, ANegativeSecondModeTurnsTheTopStoreysUpperEndToo) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(model::SecondModeSetting(), 3);
    const std::vector<std::int32_t> line = Line();
    ASSERT_GE(line.size(), 3u);
    for (std::size_t i = 0; i < line.size(); ++i) {
        C c = Read(line[i]);
        c.Set(C::WallDirection, std::int16_t{1});
        c.Set(C::BottomMomentX, 10, 100.0f);
        c.Set(C::ShearX, 21, -10.0f);
        c.Set(C::BottomMomentX, 21, 40.0f - 10.0f * static_cast<float>(i));
        c.Set(C::TopMomentX, 21, 5.0f + static_cast<float>(i));
        Write(line[i], c);
    }
    std::int32_t member = line.front();
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 0);
    const WallMomentCapacityState& s = WallMomentCapacityRun;
    const std::int32_t first = Model.ColumnTable[line.front()].Number / Model.ColumnDivisor;
    const std::int32_t n = static_cast<std::int32_t>(line.size());
    ASSERT_EQ(s.Top, first + n - 1);
    ASSERT_EQ(s.Top, Model.StoreyCount);
    for (std::int32_t i = 0; i < n; ++i) {
        EXPECT_DOUBLE_EQ(s.Table[first + i][8], 10) << i;
        EXPECT_DOUBLE_EQ(s.Table[first + i][6], -(40.0 - 10.0 * i)) << i;
    }
    EXPECT_DOUBLE_EQ(s.Table[s.Top + 1][6], -(5.0 + (n - 1)));
}

TEST_F(WallWithoutSecondModeTest, ATimeHistoryAnalysisAloneHasNoSecondModeStep) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.AnalysisMethod, 2);
    ASSERT_EQ(model::SecondModeSetting(), 0);
    const std::vector<std::int32_t> line = SecondModeWall();
    ASSERT_GE(line.size(), 3u);
    common::Language.EnglishFlag = 1;
    OpenResultSheet(*window, 2, 5);
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    std::int32_t member = line.front();
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 2);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    const WallMomentCapacityState& s = WallMomentCapacityRun;
    // The records' case 21 stays out of the table; no hinge panel is drawn.
    EXPECT_DOUBLE_EQ(s.Table[Model.ColumnTable[line.front()].Number / Model.ColumnDivisor][8], 0);
    EXPECT_DOUBLE_EQ(s.SecondModeBeta, 0);
    for (const std::string& t : rec.Texts()) EXPECT_EQ(t.find("2. PLASTIC HINGES"), std::string::npos) << t;
    // The dynamic shear factor of the walls stays that of the project.
    const bool report = (model::DesignFlagsOf(ResultFiles.DesignFlagsWord) & 2) != 0;
    const double option = PanelRun.WallMinDynamicFactor;
    const std::int32_t system = Model.Setting10_7;
    const double expected = system == 2 || system == 3 || system == 11 ? 1 : std::max(report ? option : 1.5, option);
    EXPECT_DOUBLE_EQ(bv, expected);
}

TEST_F(WallMomentCapacitySheetTest, SheetDrawsTheDiagramTheLinesAndTheSecondModePanel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    // Second-mode shears positive below and negative above the middle storey.
    const std::vector<std::int32_t> line = SecondModeWall();
    ASSERT_GE(line.size(), 3u);
    ASSERT_EQ(model::SecondModeSetting(), 3);
    ColumnRun.WallShearFactorOption = 1.0;  // walls take the capacity-design shear
    OpenResultSheet(*window, 2, 5);
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    std::int32_t member = line.front();
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 2);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    const std::vector<std::string> texts = rec.Texts();
    const auto has = [&](const std::string& t) {
        for (const std::string& s : texts)
            if (s.find(t) != std::string::npos) return true;
        return false;
    };
    if (Model.ZoneCoefficient == 0) GTEST_SKIP() << "a demo without earthquake design draws nothing";
    EXPECT_EQ(WallMomentCapacityRun.Sheets, 1);
    // The Arial titles stand only inside the drawing area.
    if (SheetHost.DrawAreaWidth > 630) {
        EXPECT_TRUE(has("SHEAR WALL SEISMIC MOMENT AND CAPACITY"));
    }
    EXPECT_TRUE(has("V(G+Q+E,Bax+0.3×Bay)="));
    EXPECT_TRUE(has("ßv="));
    if (SheetHost.DrawAreaWidth > 1100) {
        EXPECT_TRUE(has("SHEAR WALL 2. MODE SHEAR EFFECT Ra=2"));
    }
    EXPECT_TRUE(has("BUILDING COLLAPSE LOADS"));
    EXPECT_TRUE(has("2. PLASTIC HINGES"));
    // The storey forces of the mode are 20 up to the top storey and -30 there.
    const std::int32_t first = Model.ColumnTable[line.front()].Number / Model.ColumnDivisor;
    const std::int32_t last = first + static_cast<std::int32_t>(line.size()) - 1;
    const double lo = Model.StoreyTable[last - 1].Level, hi = Model.StoreyTable[last].Level;
    const double z = lo + (hi - lo) * 20 / 50;
    EXPECT_NEAR(WallMomentCapacityRun.SecondModeHeight, z, 1e-9);
    // ß from the first hinge at the line's lowest storey (the largest shear);
    // the report flag or an existing building take the option instead.
    EXPECT_EQ(WallMomentCapacityRun.FirstHinge, first);
    const bool report = (model::DesignFlagsOf(ResultFiles.DesignFlagsWord) & 2) != 0;
    const double option = PanelRun.WallMinDynamicFactor;
    const double beta = report ? option
                               : engineering::SecondModeBeta(Model.StoreyTable[Model.StoreyCount].Level,
                                                (Model.StoreyTable[first - 1].Level + z) / 2,
                                                             engineering::ViewerSecondModeRules);
    EXPECT_DOUBLE_EQ(WallMomentCapacityRun.SecondModeBeta, beta);
    // Setting 3 hands ß on as βv (at least the option).
    EXPECT_DOUBLE_EQ(bv, std::max(beta, option));
}

// Where walls do not take the capacity-design shear (the wall capacity
// shear option 0) the sheet ends after the diagram: no design-shear lines,
// no dynamic factor and no second-mode panel, whatever the panels' own
// design-shear lines option says.
TEST_F(WallMomentCapacitySheetTest, WithoutTheCapacityDesignShearTheSheetEndsAfterTheDiagram) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    if (Model.ZoneCoefficient == 0) GTEST_SKIP() << "a demo without earthquake design draws nothing";
    common::Language.EnglishFlag = 1;
    const std::vector<std::int32_t> line = SecondModeWall();
    ASSERT_GE(line.size(), 3u);
    ASSERT_EQ(model::SecondModeSetting(), 3);
    MainState.ScreenWidthPx = 1920;
    SheetHost.DrawAreaWidth = 4000;
    PanelRun.WallDesignShearLinesOption = 1;
    OpenResultSheet(*window, 2, 5);
    const auto draw = [&](double option) {
        ColumnRun.WallShearFactorOption = option;
        gui::DrawRecorder rec;
        window->EKR[2].Surface().AttachRecorder(&rec);
        std::int32_t member = line.front();
        double bx = 0, by = 0, bv = 0;
        WallMomentCapacity(member, 0, bx, by, bv, 2);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        std::string all;
        for (const std::string& t : rec.Texts()) all += t + "\n";
        return all;
    };
    const std::string off = draw(0), on = draw(1.0);
    for (const std::string* all : {&off, &on}) {
        EXPECT_NE(all->find("SHEAR WALL SEISMIC MOMENT AND CAPACITY"), std::string::npos) << *all;
        EXPECT_NE(all->find("SHEAR WALL BASEMENT"), std::string::npos) << *all;
    }
    for (const char* t : {"V(G+Q+E,Bax+0.3×Bay)=", "ßv=", "2. PLASTIC HINGES", "BUILDING COLLAPSE LOADS"}) {
        EXPECT_EQ(off.find(t), std::string::npos) << t << "\n" << off;
        EXPECT_NE(on.find(t), std::string::npos) << t << "\n" << on;
    }
}

// βv of an existing building is the walls' least dynamic shear factor
// (at least 1), whatever the capacity-design shear option says: 1 by
// default (never 0 with the option off), 1.8 with the factor 1.8 and the
// option on; a new building keeps 1.5 over a smaller factor.
TEST_F(WallMomentCapacityTest, TheDynamicFactorIsTheWallsOwnNotTheCapacityShearOption) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> line = Line();
    ASSERT_GE(line.size(), 3u);
    for (std::size_t i = 0; i < line.size(); ++i) {
        C c = Read(line[i]);
        c.Set(C::WallDirection, std::int16_t{1});
        c.Set(C::BottomMomentX, 10, 200.0f - 40.0f * static_cast<float>(i));
        Write(line[i], c);
    }
    ASSERT_EQ(PanelRun.WallMinDynamicFactor, 1);
    ASSERT_LT(model::SecondModeSetting(), 3);  // no second-mode step in a silent call
    Model.Setting10_7 = 0;
    struct Row {
        int existing;
        double capacityOption, factor, betaV;
    };
    const Row rows[] = {{1, 0, 1, 1}, {1, 1.0, 1.8, 1.8}, {1, 1.0, 1, 1}, {0, 1.0, 1.2, 1.5}, {0, 0, 1.8, 1.8}};
    for (const Row& r : rows) {
        Model.OptionBit1 = static_cast<decltype(Model.OptionBit1)>(r.existing);
        ColumnRun.WallShearFactorOption = r.capacityOption;
        PanelRun.WallMinDynamicFactor = r.factor;
        std::int32_t member = line.front();
        double bx = 0, by = 0, bv = 0;
        WallMomentCapacity(member, 0, bx, by, bv, 0);
        const bool report = (model::DesignFlagsOf(ResultFiles.DesignFlagsWord) & 2) != 0;
        const double expected = r.existing || report ? r.factor : std::max(1.5, r.factor);
        EXPECT_DOUBLE_EQ(bv, expected) << r.existing << " " << r.capacityOption << " " << r.factor;
        if (!report) {
            EXPECT_DOUBLE_EQ(bv, r.betaV) << r.existing << " " << r.capacityOption << " " << r.factor;
        }
    }
}

// A wall of both directions under the second-mode setting: the X panel takes
// the second place (the second-mode panel would take the first) and the Y
// panel is laid afresh right of the X panel, at the same width.
TEST_F(WallMomentCapacitySheetTest, TheYPanelOfATwoDirectionWallStandsRightOfTheXPanel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    if (Model.ZoneCoefficient == 0) GTEST_SKIP() << "a demo without earthquake design draws nothing";
    common::Language.EnglishFlag = 1;
    const std::vector<std::int32_t> line = Line();
    ASSERT_GE(line.size(), 3u);
    for (std::size_t i = 0; i < line.size(); ++i) {
        C c = Read(line[i]);
        c.Set(C::WallDirection, std::int16_t{3});
        c.Set(C::BottomMomentX, 10, 200.0f - 40.0f * static_cast<float>(i));
        c.Set(C::BottomMomentY, 12, 150.0f - 30.0f * static_cast<float>(i));
        c.Set(C::ShearX, 9, 25.0f);
        c.Set(C::ShearY, 11, 20.0f);
        Write(line[i], c);
    }
    ColumnRun.WallShearFactorOption = 1.0;  // walls take the capacity-design shear
    MainState.ScreenWidthPx = 1920;
    SheetHost.DrawAreaWidth = 4000;
    OpenResultSheet(*window, 2, 5);
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    std::int32_t member = line.front();
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 2);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    double xTitle = -1, yTitle = -1;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
        if (r.coords.empty()) continue;
        if (r.text.rfind("X DIR. SHEAR WALL SEISMIC MOMENT AND CAPACITY", 0) == 0) xTitle = r.coords[0];
        if (r.text.rfind("Y DIR. SHEAR WALL SEISMIC MOMENT AND CAPACITY", 0) == 0) yTitle = r.coords[0];
    }
    // The large panel is 600 to 1000; with the exchange the X panel is 1010
    // to 1410 and the Y panel 1420 to 1820 (titles 30 pixels in).
    EXPECT_NEAR(xTitle, 1040, 1);
    EXPECT_NEAR(yTitle, 1450, 1);
}

// The basement rule of the modal analysis from the options file (29.10 =
// 1015: switched on, Rb = 1.5): a wall in a storey below the basement level
// + 0.5 m keeps its design shear, its moment ratio taken as 1.
class WallBasementRuleTest : public WallMomentCapacityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallMomentCapacityTest::Spec();
        s.optionValues = "29.10=1015";
        return s;
    }
};

TEST_F(WallBasementRuleTest, TheOptionsRuleSetsTheRatioOfABasementWallToOne) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    if (Model.ZoneCoefficient == 0) GTEST_SKIP() << "a demo without earthquake design draws nothing";
    ASSERT_TRUE(model::ModalBasementRule());
    common::Language.EnglishFlag = 1;
    const std::vector<std::int32_t> line = Line();
    ASSERT_GE(line.size(), 3u);
    for (std::size_t i = 0; i < line.size(); ++i) {
        C c = Read(line[i]);
        c.Set(C::WallDirection, std::int16_t{1});
        c.Set(C::BottomMomentX, 10, 200.0f - 40.0f * static_cast<float>(i));
        c.Set(C::ShearX, 9, 25.0f);
        Write(line[i], c);
    }
    // The wall's storey lies at the basement level.
    const std::int32_t storey = Model.ColumnTable[line.front()].Number / Model.ColumnDivisor;
    Model.SeismicLoadLevel = static_cast<float>(Model.StoreyTable[storey].Level);
    ColumnRun.WallShearFactorOption = 1.0;  // walls take the capacity-design shear
    OpenResultSheet(*window, 2, 5);
    const auto draw = [&](double& bx) {
        gui::DrawRecorder rec;
        window->EKR[2].Surface().AttachRecorder(&rec);
        std::int32_t member = line.front();
        double by = 0, bv = 0;
        WallMomentCapacity(member, 0, bx, by, bv, 2);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        return rec.Texts();
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        for (const std::string& s : texts)
            if (s.find(t) != std::string::npos) return true;
        return false;
    };
    double bx = 0;
    std::vector<std::string> texts = draw(bx);
    EXPECT_DOUBLE_EQ(bx, 1);
    EXPECT_TRUE(has(texts, "Ve= Vd ="));
    // Rb of 2 or more: no basement rule, the ratio of the capacities.
    model::Options.Option29_10Rest = 2;
    texts = draw(bx);
    EXPECT_FALSE(has(texts, "Ve= Vd ="));
    EXPECT_NE(bx, 1);
}

}  // namespace
}  // namespace virmon::test
