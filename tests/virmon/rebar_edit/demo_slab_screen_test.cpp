// The slab edit screen on the demo project with its ribbed, edge-coded and
// transfer-bar slabs: every slab opens with bars that cover its needs, an
// apply of the bars as read changes only the check values, the ribbed slab
// takes its neighbour's bars over the common support, and a change reaches
// exactly its named fields.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/gui/snapshot.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Offsets (record:offset) of the changed bytes.
std::set<std::string> Changed(const std::string& before, const std::string& after) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) out.insert(std::to_string(i / D::Size + 1) + ":" + std::to_string(i % D::Size));
    return out;
}

class DemoSlabScreen : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::string base;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, Flags()));
        base = model::Paths.ProjectBasePath;
        model::RefreshHelperCopies();  // the material classes as the start-up leaves them
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(base);
        model::OpenDesignFiles(base);
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        model::LoadBarTables();  // the slab bars of the program folder, as the start-up loads them
        MainState.CurrentMemberKind = 1;
        RebarScreen = RebarScreenState{};
        SlabDesign = SlabDesignState{};
    }
    void TearDown() override {
        CloseEditWindow();
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        SlabEdit = SlabEditState{};
    }
    virtual std::vector<std::string> Flags() const { return {"--slab-edits"}; }
    static bool Ribbed(int k) { return model::Model.FloorTable[k].V7 > 0 && model::Model.FloorTable[k].V8 > 0; }
};

TEST_F(DemoSlabScreen, EverySlabOpensCoveredAndAppliesAsReadChangingOnlyItsCheckValues) {
    const int n = model::Model.FloorCount;
    ASSERT_GT(n, 6);
    const std::string before = Bytes(base + ".DMX");
    int ribbed = 0, edgeCoded = 0, transfer = 0;
    for (int k = 1; k <= n; ++k) {
        ReadSlabEdit(k);
        ComputeSlabAreas();
        ribbed += SlabEdit.RibbedSlab != 0;
        edgeCoded += SlabEdit.XEdgeCode == 3;
        transfer += SlabEdit.Design.Get(D::TransferFlags) != 0;
        std::int32_t result = 1;
        SaveSlabBars(result);
        EXPECT_EQ(result, 0) << "slab " << k;
    }
    EXPECT_EQ(ribbed, 2);
    EXPECT_EQ(edgeCoded, 1);
    EXPECT_EQ(transfer, 1);
    for (const std::string& c : Changed(before, Bytes(base + ".DMX"))) {
        const int offset = std::stoi(c.substr(c.find(':') + 1));
        EXPECT_TRUE(offset >= 72 && offset < 96) << c;
    }
    EXPECT_EQ(Bytes(base + ".DMX").size(), before.size());
}

TEST_F(DemoSlabScreen, RibbedSlabsShareTheirCommonSupportAndWriteOnlyTheirOwnBars) {
    int a = 0, b = 0;
    for (int k = 1; k <= model::Model.FloorCount; ++k)
        if (Ribbed(k)) (a == 0 ? a : b) = k;
    ASSERT_TRUE(a && b);
    MainState.CurrentMemberNumber = b;
    OpenSlabRebarEditor(b);
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&EditWindow(), std::string(folder) + "/slab_ribbed.png"));
    }
    EXPECT_EQ(RebarScreen.PanelItemCount, 21);  // the rib box with its stirrup, topping and tie rows
    const SlabEditState& s = SlabEdit;
    EXPECT_EQ(s.RibLayout, 1);
    EXPECT_EQ(s.XLeftNbNumber, model::Model.FloorTable[a].Number);
    EXPECT_EQ(s.XLeftAddShared, 1);
    EXPECT_EQ(s.XLeftAdd.Diameter, 12);
    EXPECT_EQ(s.XLeftAdd.Spacing, 1);
    EXPECT_EQ(s.XLeftNbRibbed, 1);
    // Two bars of 12 per rib.
    EXPECT_NEAR(s.XStraightArea, 2 * 144 / 127.3, 1e-4);
    EXPECT_EQ(SlabRowText(4).substr(11), "2\xF8" "12^As=  2.26");
    EXPECT_EQ(SlabRowText(21).substr(0, 10), "Swall tie:");
    // One bar more per rib and stirrups at 15: exactly those fields change.
    const std::string before = Bytes(base + ".DMX");
    SlabEdit.XStraight.Spacing = 3;
    SlabEdit.Stirrups.Spacing = 15;
    MainState.CurrentMemberNumber = b;
    std::int32_t result = 1;
    SaveSlabBars(result);
    ASSERT_EQ(result, 0);
    std::set<std::string> got = Changed(before, Bytes(base + ".DMX"));
    const std::string r = std::to_string(b) + ":";
    EXPECT_TRUE(got.count(r + "98"));
    EXPECT_TRUE(got.count(r + "134"));
    for (const std::string& c : got) {
        const int offset = std::stoi(c.substr(c.find(':') + 1));
        EXPECT_TRUE(c.rfind(r, 0) == 0 && (c == r + "98" || c == r + "134" || (offset >= 72 && offset < 96))) << c;
    }
}

TEST_F(DemoSlabScreen, CommandOpensTheEdgeCodedSlabWithItsRightBarsOnBothSupports) {
    int k = 1;
    while (k <= model::Model.FloorCount) {
        F f;
        rt::Get(model::SlabResultFileNo, k, f);
        if (f.Get(F::SupportCodeX) == 3) break;
        ++k;
    }
    ASSERT_LE(k, model::Model.FloorCount);
    // As the modify-reinforcement command opens it for the current slab.
    MainState.CurrentMemberNumber = k;
    OpenSlabRebarEditor(k);
    ASSERT_NE(EditWindowIfLoaded(), nullptr);
    EXPECT_TRUE(EditWindow().Visible());
    const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS");
    if (folder) {
        EXPECT_TRUE(gui::WriteSnapshot(&EditWindow(), std::string(folder) + "/slab_edge_coded.png"));
    }
    EXPECT_EQ(RebarScreen.PanelItemCount, 18);
    EXPECT_EQ(RebarScreen.RebarItemList[1].Text.substr(0, 11), "Right add.:");
    EXPECT_EQ(RebarScreen.RebarItemList[7].Text.substr(0, 11), "Right add.:");
    EXPECT_EQ(SlabEdit.XLeftAdd.Diameter, SlabEdit.XRightAdd.Diameter);
    EXPECT_EQ(SlabEdit.XLeftAdd.Spacing, SlabEdit.XRightAdd.Spacing);
    // Its row 1 menu serves the right group.
    RebarScreen.SelectedGroupItem = 1;
    AssignSlabBars();
    EXPECT_EQ(RebarScreen.ChoiceTitle, "X-ASSIGN RHT ADD.");
}

// The notes and rib rows of the demo's slabs as the command opens them. The
// ribbed slab (ribs in X) has stirrups ø8/20, 64/127.3 x 5 = 2.514, and
// temperature bars ø6/25, 36/127.3 x 4 = 1.131; the note "X dir. RIBBED"
// stands at (220, 212). The transfer slab's right additional group is
// shear-wall transfer reinforcement (flag 0x04): its row carries the marker
// and the note, at (20, 287) on a slab without ribs, names it alone.
TEST_F(DemoSlabScreen, RibAndTransferNotesOfTheDemoSlabs) {
    int ribbed = 0, transfer = 0;
    for (int k = 1; k <= model::Model.FloorCount; ++k) {
        D d;
        rt::Get(model::SlabDesignFileNo, k, d);
        if (Ribbed(k) && ribbed == 0) ribbed = k;
        if (!Ribbed(k) && d.Get(D::TransferFlags) != 0 && transfer == 0) transfer = k;
    }
    ASSERT_TRUE(ribbed && transfer);
    const auto notes = [](int slab) {
        MainState.CurrentMemberNumber = slab;
        OpenSlabRebarEditor(slab);
        gui::DrawRecorder rec;
        EditWindow().Surface().AttachRecorder(&rec);
        DrawSlabRebarPanel();
        EditWindow().Surface().AttachRecorder(nullptr);
        std::vector<std::string> out;
        for (const gui::DrawRecord& t : rec.OfKind(gui::DrawKind::Text))
            if (t.text.find("RIBBED") != std::string::npos || t.text.find("transfer") != std::string::npos)
                out.push_back(t.text + " @" + std::to_string(std::lround(t.coords[0])) + "," +
                              std::to_string(std::lround(t.coords[1])));
        return out;
    };
    EXPECT_EQ(notes(ribbed), std::vector<std::string>{"X dir. RIBBED @220,212"});
    EXPECT_EQ(SlabRowText(19).substr(0, 25), "Stirrup :\xF8" "8/20^As=2.51 > ");
    EXPECT_EQ(SlabRowText(20), "Tempara.:\xF8" "6/25^As=1.13");
    EXPECT_EQ(notes(transfer), std::vector<std::string>{"X dir. right add, are Sherwall transfer rebar @20,287"});
    const std::string row7 = SlabRowText(7);
    EXPECT_EQ(row7.substr(row7.size() - 3), " \xC4\xAC");
    EXPECT_EQ(SlabRowText(1).find("\xC4\xAC"), std::string::npos);
}

// The dome of the combined demo (--combined): the command opens it with its
// horizontal and vertical span rows only; its apply weighs the straight bars
// alone and writes those and its two checks.
class DemoDomeScreen : public DemoSlabScreen {
protected:
    std::vector<std::string> Flags() const override { return {"--combined"}; }
};

TEST_F(DemoDomeScreen, DomeOpensWithItsTwoSpanRowsAndChecksItsStraightBarsOnly) {
    int k = 1;
    while (k <= model::Model.FloorCount && model::Model.FloorTable[k].V5 != 3) ++k;
    ASSERT_LE(k, model::Model.FloorCount);
    const std::string before = Bytes(base + ".DMX");
    MainState.CurrentMemberNumber = k;
    OpenSlabRebarEditor(k);
    ASSERT_NE(EditWindowIfLoaded(), nullptr);
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&EditWindow(), std::string(folder) + "/slab_dome.png"));
    }
    // Only rows 4 and 13 stay on the window.
    const double width = MainState.ScreenWidthPx;
    for (std::int32_t i = 1; i <= RebarScreen.PanelItemCount; ++i) {
        const bool shown = RebarScreen.RebarItemList[i].Left < width;
        EXPECT_EQ(shown, i == 4 || i == 13) << "row " << i;
    }
    // As read, the straight bars alone (ø8/30, 1.68 cm²) fall short of the
    // span need: refused; only the dome's two check values (72 and 84, the
    // left-support slots) are written, the bars stay as stored.
    std::int32_t result = 0;
    SaveSlabBars(result);
    EXPECT_EQ(result, 1);
    for (const std::string& c : Changed(before, Bytes(base + ".DMX"))) {
        const int offset = std::stoi(c.substr(c.find(':') + 1));
        EXPECT_EQ(std::stoi(c.substr(0, c.find(':'))), k) << c;
        EXPECT_TRUE((offset >= 72 && offset < 76) || (offset >= 84 && offset < 88)) << c;
    }
    // ø10/25 (3.14 cm²) both ways: the straight bars and the two dome checks.
    SlabEdit.XStraight.Diameter = SlabEdit.YStraight.Diameter = 10;
    SlabEdit.XStraight.Spacing = SlabEdit.YStraight.Spacing = 25;
    SaveSlabBars(result);
    EXPECT_EQ(result, 0);
    const std::string after = Bytes(base + ".DMX");
    ASSERT_EQ(after.size(), before.size());
    std::set<int> offsets;
    for (const std::string& c : Changed(before, after)) {
        EXPECT_EQ(std::stoi(c.substr(0, c.find(':'))), k) << c;
        offsets.insert(std::stoi(c.substr(c.find(':') + 1)));
    }
    const auto recordOf = [&](const std::string& bytes) {
        D r;
        std::memcpy(r.data(), bytes.data() + static_cast<std::size_t>(k - 1) * D::Size, D::Size);
        return r;
    };
    const D r = recordOf(after), was = recordOf(before);
    EXPECT_EQ(r.Get(D::XStraightSpacing), 25);
    EXPECT_EQ(r.Get(D::YStraightSpacing), 25);
    EXPECT_NE(r.Get(D::SectionCheck(1)), 0.0f);
    for (int i : {2, 3, 5, 6}) EXPECT_EQ(r.Get(D::SectionCheck(i)), was.Get(D::SectionCheck(i))) << i;
    for (const int o : offsets) {
        const bool named = (o >= 72 && o < 96) || (o >= 96 && o < 100) || (o >= 114 && o < 118);
        EXPECT_TRUE(named) << "offset " << o;
    }
}

}  // namespace
}  // namespace virmon::test
