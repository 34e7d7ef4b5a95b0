/*
 * Runs DuctilityCheck and SortByMode against a recording port that supplies the model values and
 * stands in for the checks and the drawing. A test sets the port's values, makes the call, then
 * reads the port's log and the global DuctilityRun and Materials states. The fixture installs the
 * port and resets those states before each test, since globals outlive a test. DuctilityCheck is
 * judged by the order of the logged steps and the cleared flags, SortByMode by the entries it
 * leaves in MemberOrder.
 */
#include "common/ui/ductility_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"

namespace common {
namespace {

class FakeRun : public DuctilityPort {
public:
    // With these defaults all four checks run, so a test sets just the values whose effect it
    // wants to see.
    float high = 1, zone = 0.2f;
    double option8_8 = 1;
    std::int32_t codeFactor = 1;
    std::uint8_t flag = 1;
    bool want3D = false;
    std::string failIn;  // the step that raises an error
    std::vector<std::string> calls;
    std::vector<std::int32_t> runningDuring;
    // Entry 0 is a placeholder, as members count from 1: {0, 30, 10} stands for two beams, and the
    // totals below are size - 1.
    std::vector<std::int32_t> beamNumbers{0}, columnNumbers{0}, panelBeams{0};
    std::int32_t floors = 0;

    float HighDuctility() const override { return high; }
    float ZoneCoefficient() const override { return zone; }
    double Option8_8() const override { return option8_8; }
    std::int32_t SeismicCodeFactor() const override { return codeFactor; }
    std::uint8_t DuctilityRecheckFlag() const override { return flag; }
    void SetDuctilityRecheckFlag(std::uint8_t f) override { flag = f; }
    std::int32_t CurrentStorey() const override { return 3; }
    bool Redraw3DWanted() const override { return want3D; }
    std::int32_t FloorCount() const override { return floors; }
    std::int32_t BeamTotal() const override { return static_cast<std::int32_t>(beamNumbers.size()) - 1; }
    std::int32_t ColumnTotal() const override { return static_cast<std::int32_t>(columnNumbers.size()) - 1; }
    std::int32_t PanelRecordCount() const override { return static_cast<std::int32_t>(panelBeams.size()) - 1; }
    // at() throws on an index outside the table, so a sort that reads past the last member does
    // not go unnoticed.
    std::int32_t BeamNumber(std::int32_t i) const override { return beamNumbers.at(i); }
    std::int32_t ColumnNumber(std::int32_t i) const override { return columnNumbers.at(i); }
    std::int32_t PanelBeam(std::int32_t r) override { return panelBeams.at(r); }
    void ShowCheckProgress(bool on, const std::string& text) override { Call(on ? "progress " + text : "progress off"); }
    void CheckBeamShear(std::int16_t) override { Check("beam"); }
    void CheckJointShear() override { Check("joint"); }
    void CheckColumnShear(std::int16_t) override { Check("column"); }
    void CheckPanelShear(std::int16_t) override { Check("panel"); }
    void CheckAllMemberSections(std::int16_t) override { Call("members"); }
    void DrawStoreyPlan(std::int32_t storey) override { Call("plan " + std::to_string(storey)); }
    void Redraw3DView() override { Call("3d"); }

private:
    // The running flag is sampled before the step is logged, because Call may raise and the sample
    // would then be lost.
    void Check(const std::string& name) {
        runningDuring.push_back(DuctilityRun.DuctilityCheckRunning);
        Call(name);
    }
    void Call(const std::string& name) {
        // Logged before it can fail, so a failing step still has its place in the expected list.
        calls.push_back(name);
        if (name == failIn) rt::Raise(rt::ErrDivisionByZero);
    }
};

using Calls = std::vector<std::string>;

class DuctilityRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        DuctilityRun = DuctilityRunState{};
        Materials = MaterialState{};
        Language = LanguageState{};
        SetDuctilityPort(&port);
    }
    void TearDown() override {
        // The port is a member of the fixture and dies with it, so the global pointer to it is
        // dropped first.
        SetDuctilityPort(nullptr);
        DuctilityRun = DuctilityRunState{};
        Materials = MaterialState{};
    }
    FakeRun port;
};

TEST_F(DuctilityRunTest, HighDuctilityRunsTheWholeSet) {
    Materials.ConcreteMaterialFactor = 1.5f;
    Materials.SteelMaterialFactor = 1.15f;
    port.want3D = true;
    // Argument 0 puts the progress steps around the four checks; the runs with argument 1 further
    // down expect none.
    DuctilityCheck(0);
    EXPECT_EQ(port.calls, (Calls{"progress TUM YAPIDA YUKSEK SUNEK KONTROLU", "beam", "joint", "column", "panel",
                                 "progress off", "members", "plan 3", "3d"}));
    // One sample from each of the four checks: the flag reads 1 inside them and 0 again after the
    // run.
    EXPECT_EQ(port.runningDuring, (std::vector<std::int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(DuctilityRun.DuctilityCheckRunning, 0);
    EXPECT_EQ(port.flag, 0);
    // The current factors are plain copies of the material factors set above, so they compare
    // exactly, without a tolerance.
    EXPECT_EQ(Materials.CurrentConcreteFactor, 1.5f);
    EXPECT_EQ(Materials.CurrentSteelFactor, 1.15f);
}

TEST_F(DuctilityRunTest, WhichChecksRun) {
    struct Case {
        float high, zone;
        double option8_8;
        std::int32_t codeFactor;
        Calls calls;
    };
    // Rows 2 and 3 differ in option8_8 alone, which brings in the column and panel checks without
    // high ductility. Row 4 has high ductility with the option and the code factor both 0: the
    // beam check remains, while joint, column and panel drop out.
    const std::vector<Case> cases = {
        {1, 0.01f, 1, 1, {}},                                        // no seismic zone: nothing, no redraw
        {0, 0.2f, 0, 1, {"members", "plan 3"}},                      // medium, no shear option: no check
        {0, 0.2f, 1, 1, {"column", "panel", "members", "plan 3"}},
        {1, 0.2f, 0, 0, {"beam", "members", "plan 3"}},
    };
    for (const Case& c : cases) {
        port.calls.clear();
        // Set again for each row because every run clears it, even the first row's, which performs
        // no step.
        port.flag = 1;
        port.high = c.high;
        port.zone = c.zone;
        port.option8_8 = c.option8_8;
        port.codeFactor = c.codeFactor;
        DuctilityCheck(1);
        EXPECT_EQ(port.calls, c.calls) << c.high << " " << c.zone;
        EXPECT_EQ(port.flag, 0);
    }
}

TEST_F(DuctilityRunTest, AFailedCheckIsReportedAndTheFlagIsCleared) {
    // A failed check does not stop the set; the flag is cleared all the
    // same (the next start does not run the set again), and the engineer is
    // told which error the run met.
    port.failIn = "joint";
    port.flag = 1;
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    DuctilityCheck(0);
    EXPECT_EQ(port.calls, (Calls{"progress TUM YAPIDA YUKSEK SUNEK KONTROLU", "beam", "joint", "column", "panel",
                                 "progress off", "members", "plan 3"}));
    EXPECT_EQ(port.flag, 0);
    EXPECT_EQ(DuctilityRun.DuctilityCheckRunning, 0);
    // One message for the run, although three more steps of the set and the redraw followed the
    // failed one.
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].prompt.find("HATA"), std::string::npos);
    EXPECT_NE(answers.Asked()[0].prompt.find("Division by zero"), std::string::npos);

    // A failed redraw is reported too.
    port.failIn = "plan 3";
    port.flag = 1;
    answers.AnswerMsgBox(gui::vbOK);
    DuctilityCheck(1);
    EXPECT_EQ(port.flag, 0);
    EXPECT_EQ(answers.Asked().size(), 2u);
}

TEST_F(DuctilityRunTest, MemberOrders) {
    port.beamNumbers = {0, 30, 10, 20, 10};
    SortByMode(2);
    EXPECT_EQ(DuctilityRun.MemberOrder[1], 2);  // equal numbers: smaller index first
    EXPECT_EQ(DuctilityRun.MemberOrder[2], 4);
    EXPECT_EQ(DuctilityRun.MemberOrder[3], 3);
    EXPECT_EQ(DuctilityRun.MemberOrder[4], 1);
    // The entry after the last member is 0; the lists below rely on the same rule.
    EXPECT_EQ(DuctilityRun.MemberOrder[5], 0);

    port.columnNumbers = {0, 3005, 1002, 2001};
    SortByMode(3);
    EXPECT_EQ(DuctilityRun.MemberOrder[1], 2);
    EXPECT_EQ(DuctilityRun.MemberOrder[3], 1);
    // The beam order left 1 in this entry, so the 0 shows that a shorter order clears what a
    // longer one wrote.
    EXPECT_EQ(DuctilityRun.MemberOrder[4], 0);

    port.panelBeams = {0, 1, 3};  // panel 1 on beam 1 (30), panel 2 on beam 3 (20)
    SortByMode(4);
    EXPECT_EQ(DuctilityRun.MemberOrder[1], 2);
    EXPECT_EQ(DuctilityRun.MemberOrder[2], 1);
    // With no panels at all, the 2 and 1 of the order before must go back to 0 as well.
    port.panelBeams = {0};
    SortByMode(4);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(DuctilityRun.MemberOrder[i], 0);

    port.floors = 3;
    // Floors come out in their own sequence: 3 floors give 1, 2, 3 and then 0.
    SortByMode(7);
    EXPECT_EQ(DuctilityRun.MemberOrder[1], 1);
    EXPECT_EQ(DuctilityRun.MemberOrder[3], 3);
    EXPECT_EQ(DuctilityRun.MemberOrder[4], 0);
}

// The exchange rule: for i < j, entries i and j are exchanged when the key at
// j is below the key at i. Keys (5, 5, 3): i = 1, j = 3 exchanges 1 and 3,
// giving (3, 2, 1) with keys (3, 5, 5); nothing more moves. Beams then get a
// second pass: equal keys at 2 and 3 hold indices 2 and 1, so they exchange,
// giving (3, 1, 2). Keys (2, 2, 2, 1): only i = 1, j = 4 exchanges: (4, 2, 3, 1).
TEST_F(DuctilityRunTest, EqualKeysFollowTheExchangeRule) {
    struct Case {
        std::int32_t mode;
        std::vector<std::int32_t> numbers;  // beam or column numbers from entry 1
        std::vector<std::int32_t> expected;
    };
    // In the last row the first pass leaves (4, 2, 3, 1). The second pass compares indices among
    // the equal keys at 2 to 4: 1 is below 2, giving (4, 1, 3, 2), then 2 is below 3, giving (4,
    // 1, 2, 3).
    const std::vector<Case> cases = {
        {3, {5, 5, 3}, {3, 2, 1}},
        {3, {2, 2, 2, 1}, {4, 2, 3, 1}},
        {4, {5, 5, 3}, {3, 2, 1}},  // panel r on beam r
        {2, {5, 5, 3}, {3, 1, 2}},
        {2, {2, 2, 2, 1}, {4, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> table{0};
        table.insert(table.end(), c.numbers.begin(), c.numbers.end());
        port.beamNumbers = port.columnNumbers = table;
        port.panelBeams = {0};
        // Panel r stands on beam r, so its key is the r-th number and one table serves all three
        // modes.
        for (std::int32_t r = 1; r < static_cast<std::int32_t>(table.size()); ++r) port.panelBeams.push_back(r);
        SortByMode(c.mode);
        std::vector<std::int32_t> got;
        // Reads one entry more than expected, so that the closing 0 is compared too; after a row
        // of four members it also shows a leftover entry.
        for (std::size_t i = 1; i <= c.expected.size() + 1; ++i) got.push_back(DuctilityRun.MemberOrder[static_cast<std::int32_t>(i)]);
        std::vector<std::int32_t> want = c.expected;
        want.push_back(0);
        EXPECT_EQ(got, want) << "mode " << c.mode;
    }
}

}  // namespace
}  // namespace common
