// The footing, tie-beam and raft editors on the demo project: every
// foundation record opens with bars that cover its requirements, a save of
// the bars as read leaves the design files byte for byte, and a change
// reaches exactly the named fields of the record (and, for a continuous
// footing, the fields the spans of the footing share).

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "platform/gui/snapshot.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/rebar_options/edit_window_routes.h"
#include "virmon/rebar_edit/continuous_footing_edit.h"
#include "virmon/rebar_edit/raft_edit.h"
#include "virmon/rebar_edit/single_footing_edit.h"
#include "virmon/rebar_edit/tie_beam_edit.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DemoFoundationEdits : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::string base;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        base = model::Paths.ProjectBasePath;
        model::ResultFiles = model::ResultFileState{};
        int startMode = 0;
        model::OpenFoundationFiles(base);
        model::OpenRaftFiles(base, startMode);
        model::OpenSecondFoundationFile(base);
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        FoundationEditRules = FoundationEditOptions{};
        model::BarLibraries = model::BarLibraryState{};
        const float d[] = {8, 10, 12, 14, 16, 20, 25, 32};
        for (int i = 1; i <= 8; ++i) model::BarLibraries.BarTable[4][i] = d[i - 1];
        model::BarLibraries.BarGroupCount[4] = 8;
        model::BarLibraries.BarGroupFrom8[4] = 1;
        model::BarLibraries.BarGroupFrom12[4] = 3;
    }
    void TearDown() override {
        CloseEditWindow();
        rt::Files.CloseAll();
    }

    static FR Foundation(int n) {
        FR f;
        rt::Get(model::FoundationFileNo, n, f);
        return f;
    }
    static TD Design(int n) {
        TD d;
        rt::Get(model::FoundationDesignFileNo, n, d);
        return d;
    }
    // Offsets where the records of the file differ from `before`, as
    // "record:offset" of each changed 16-bit field's first byte.
    std::set<std::string> ChangedFields(const std::string& before, const std::string& after, int size) const {
        std::set<std::string> out;
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i] != after[i]) {
                const std::size_t offset = i % static_cast<std::size_t>(size);
                out.insert(std::to_string(i / size + 1) + ":" + std::to_string(offset - offset % 2));
            }
        return out;
    }
};

TEST_F(DemoFoundationEdits, EveryFoundationOpensCoveredAndSavesUnchanged) {
    const int n = model::ResultFiles.FoundationRecordCount;
    ASSERT_GT(n, 3);
    int kinds[4] = {0, 0, 0, 0};
    // A tie beam's save marks the record as edited and keeps a copy of its
    // stirrups; nothing else changes when the bars are saved as read.
    std::set<std::string> tieMarks;
    const std::string before = Bytes(base + ".TMX");
    for (int i = 1; i <= n; ++i) {
        MainState.CurrentMemberNumber = i;
        const int kind = Foundation(i).Get(FR::FoundationKind);
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 3);
        ++kinds[kind];
        std::int32_t refused = 0;
        if (kind == model::ContinuousFootingKind) {
            ReadContinuousFootingEdit(i);
            EXPECT_GT(ContinuousFootingEdit.Montage.Count, 0) << i;
            EXPECT_GT(ContinuousFootingEdit.ReqSpan, 0) << i;
            SaveContinuousFootingBars(refused);
        } else if (kind == model::SingleFootingKind) {
            ReadSingleFootingEdit(i);
            EXPECT_GT(SingleFootingEdit.Layers[1].Count, 0) << i;
            EXPECT_GT(SingleFootingEdit.Required[1], 0) << i;
            std::int16_t c = 0;
            SaveSingleFootingBars(c);
            refused = c;
        } else {
            for (const char* f : {":156", ":158", ":160"}) tieMarks.insert(std::to_string(i) + f);
            ReadTieBeamEdit(i);
            EXPECT_GT(TieBeamEdit.TopCount, 0) << i;
            std::int16_t c = 0;
            SaveTieBeamBars(c);
            refused = c;
        }
        EXPECT_EQ(refused, 0) << "record " << i << " kind " << kind;
    }
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
    EXPECT_GT(kinds[3], 0);
    EXPECT_EQ(ChangedFields(before, Bytes(base + ".TMX"), TD::Size), tieMarks);
    EXPECT_EQ(Bytes(base + ".TMX").size(), before.size());
}

TEST_F(DemoFoundationEdits, ChangesReachExactlyTheNamedFields) {
    const int n = model::ResultFiles.FoundationRecordCount;
    int single = 0, tie = 0, strip = 0;
    for (int i = 1; i <= n; ++i) {
        const int kind = Foundation(i).Get(FR::FoundationKind);
        if (kind == model::SingleFootingKind && !single) single = i;
        if (kind == model::TieBeamKind && !tie) tie = i;
        if (kind == model::ContinuousFootingKind && !strip) strip = i;
    }
    ASSERT_TRUE(single && tie && strip);
    const std::string r = std::to_string(single) + ":";
    // Single footing: one X bar more; count and spacing of the X layer change.
    std::string before = Bytes(base + ".TMX");
    MainState.CurrentMemberNumber = single;
    ReadSingleFootingEdit(single);
    EditorChoices ch = CountChoices(SingleFootingMenu(1));
    ApplySingleFootingChoice(1, 3, ch);
    std::int16_t refusedFooting = 1;
    SaveSingleFootingBars(refusedFooting);
    EXPECT_EQ(refusedFooting, 0);
    std::set<std::string> got = ChangedFields(before, Bytes(base + ".TMX"), TD::Size);
    EXPECT_TRUE(got.count(r + "118"));
    for (const std::string& f : got) EXPECT_TRUE(f == r + "118" || f == r + "120") << f;

    // Tie beam: stirrups at 15 cm; the edit mark and the stirrup copies follow.
    before = Bytes(base + ".TMX");
    MainState.CurrentMemberNumber = tie;
    ReadTieBeamEdit(tie);
    TieBeamEdit.Spacing = 15;
    std::int16_t cancel = 0;
    SaveTieBeamBars(cancel);
    ASSERT_EQ(cancel, 0);
    const std::string t = std::to_string(tie) + ":";
    got = ChangedFields(before, Bytes(base + ".TMX"), TD::Size);
    const std::set<std::string> tieFields = {t + "136", t + "156", t + "158", t + "160"};
    EXPECT_EQ(got, tieFields);

    // Continuous footing: straight bars one more; the montage bars of every
    // span are written again with their own values.
    before = Bytes(base + ".TMX");
    MainState.CurrentMemberNumber = strip;
    ReadContinuousFootingEdit(strip);
    ContinuousFootingEdit.Straight.Count += 1;
    std::int32_t refused = 0;
    SaveContinuousFootingBars(refused);
    ASSERT_EQ(refused, 0);
    got = ChangedFields(before, Bytes(base + ".TMX"), TD::Size);
    EXPECT_EQ(got, std::set<std::string>({std::to_string(strip) + ":104"}));
}

TEST_F(DemoFoundationEdits, RaftOpensWithItsBarsAndSavesOneGroup) {
    const std::string before = Bytes(base + ".RMX");
    ASSERT_FALSE(before.empty());
    MainState.CurrentMemberNumber = 1;
    ReadRaftEdit(1);
    EXPECT_GT(RaftEdit.Bars[XStraight].Diameter, 0);
    EXPECT_GT(RaftEdit.ReqXSpan, 0);
    std::int16_t cancel = 1;
    SaveRaftBars(cancel);
    ASSERT_EQ(cancel, 0);
    EXPECT_EQ(Bytes(base + ".RMX"), before);
    RaftEdit.Bars[YBent] = {20, 15};
    SaveRaftBars(cancel);
    ASSERT_EQ(cancel, 0);
    EXPECT_EQ(ChangedFields(before, Bytes(base + ".RMX"), model::RaftDesignRecord::Size),
              std::set<std::string>({"1:110", "1:116"}));
}

// Each screen on tool2 opened on the demo as command 19 opens it, a panel
// cell clicked and the edit applied through the window; the pictures go to
// ZOV_REBAR_EDIT_SNAPSHOTS when it names a folder.
TEST_F(DemoFoundationEdits, EveryScreenOpensOnToolTwoAndAppliesThroughIt) {
    MainState.ScreenWidthPx = 1280;
    MainState.ScreenHeightPx = 1024;
    RebarScreen = RebarScreenState{};
    const int n = model::ResultFiles.FoundationRecordCount;
    int first[4] = {0, 0, 0, 0};
    for (int i = 1; i <= n; ++i) {
        const int kind = Foundation(i).Get(FR::FoundationKind);
        if (kind >= 1 && kind <= 3 && !first[kind]) first[kind] = i;
    }
    struct Case {
        int kind, member;
        const char* name;
        std::int32_t lines;
    } cases[] = {{7, first[1], "continuous_footing", 17},
                 {8, first[2], "single_footing", 4},
                 {9, first[3], "tie_beam", 4},
                 {10, 1, "raft", 16}};
    const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS");
    for (const Case& c : cases) {
        ASSERT_GT(c.member, 0) << c.name;
        MainState.CurrentMemberKind = c.kind;
        MainState.CurrentMemberNumber = c.member;
        ShowEditWindow(-1);
        const RebarScreenRoutes r = RoutesOf(CurrentRebarScreen());
        ASSERT_NE(r.Modify, nullptr) << c.name;
        r.Modify(c.member);
        EXPECT_EQ(RebarScreen.PanelItemCount, c.lines) << c.name;
        EXPECT_GT(RebarScreen.RebarItemCount, RebarScreen.PanelItemCount) << c.name;  // the panel is open
        if (folder) {
            EXPECT_TRUE(gui::WriteSnapshot(&EditWindow(), std::string(folder) + "/" + c.name + ".png"));
        }
        // Cell 3 of the panel (one bar more, or a larger diameter), then apply.
        const RebarItem cell = RebarScreen.RebarItemList[RebarScreen.PanelItemCount + 3];
        const std::string before = Bytes(base + (c.kind == 10 ? ".RMX" : ".TMX"));
        EditWindowMouseDown((cell.Left + cell.Right) / 2.0, (cell.Top + cell.Bottom) / 2.0);
        EditWindowApply();
        EXPECT_NE(Bytes(base + (c.kind == 10 ? ".RMX" : ".TMX")), before) << c.name;
        CloseEditWindow();
    }
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The editors' captions start with the table's name as its five
// characters, a shorter name filled with blanks.
TEST_F(DemoFoundationEdits, CaptionsStartWithTheFiveCharacterName) {
    int seen = 0;
    for (int i = 1; i <= model::ResultFiles.FoundationRecordCount; ++i) {
        const int kind = Foundation(i).Get(FR::FoundationKind);
        std::string name, text;
        if (kind == model::SingleFootingKind) {
            ModifySingleFooting(i);
            name = model::Model.SingleFootingTable[Foundation(i).Get(FR::FoundationNumber)].Label;
            text = " TEKIL TEMELI DONATI DEGISTIRILMESI";
        } else if (kind == model::TieBeamKind) {
            ModifyTieBeam(i);
            name = model::Model.TieBeamTable[Foundation(i).Get(FR::FoundationNumber)].Label;
            text = " BAG KIRISI DONATI DEGISTIRILMESI";
        } else {
            continue;
        }
        name = (name + "     ").substr(0, 5);
        EXPECT_EQ(EditWindow().Caption(), name + text) << i;
        if (rt::RTrim(name).size() < 5) ++seen;
    }
    EXPECT_GT(seen, 0);  // a name shorter than five characters was among them
}

}  // namespace
}  // namespace virmon::test
