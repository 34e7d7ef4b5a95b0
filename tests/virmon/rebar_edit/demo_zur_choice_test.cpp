// The demo's ZUR library in the program folder: the column editor offers its
// products when the project text marks an existing building (--existing) and
// leaves them out for a new building, as the start-up reads both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/zur_choice.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon::test {
namespace {

// What one opening of the column editor showed, copied out of the global state before that is
// reset. The -1 starts match none of the values the test expects, so an opening that stops early
// fails the checks on the numbers and does not pass as "switch off, empty list".
struct Opened {
    std::int32_t zurSwitch = -1;
    int products = -1;
    int listItems = -1;
    bool wrapsBesideTheStirrups = false;
};

// Runs one whole opening, from demo project to cleared globals, so that the test can compare two
// option sets in one process. If the project or its beam and column files do not open, the result
// comes back with its starting values.
Opened OpenFirstColumn(const std::vector<std::string>& options) {
    Opened o;
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    if (!testing_support::OpenDemoProject(dir, options)) return o;
    const std::string base = model::Paths.ProjectBasePath;
    model::RefreshHelperCopies();
    model::ResultFiles = model::ResultFileState{};
    model::OpenSlabAndLoadFiles(base);
    if (model::OpenBeamAndColumnFiles(base) != model::ResultLengthStatus::Ok) return o;
    model::OpenDesignFiles(base);
    model::InvalidatePmxIndex();
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    MainState = MainWindowState{};
    MainState.ScreenWidthPx = 1280;
    MainState.ScreenHeightPx = 1024;
    model::LoadBarTables();
    model::RefreshHelperCopies();
    RebarScreen = RebarScreenState{};
    ColumnEditor = ColumnEditorState{};
    // Switch and product count are taken before the editor opens, so they show what loading the
    // project and the libraries gave.
    o.zurSwitch = ZurSwitch();
    o.products = model::BarLibraries.ZurCount;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    // Entries left in a window that is still loaded would be counted as this opening's.
    if (Tool2CLoaded()) Tool2CWindow().Combo4.Clear();
    OpenColumnEditor(1);
    // 0 means a loaded window with an empty list, -1 that the window is not loaded at all.
    o.listItems = Tool2CLoaded() ? Tool2CWindow().Combo4.ListCount() : -1;
    // The stirrup menu puts the wraps beside its sliders only when offered.
    RebarScreen.SelectedGroupItem = 2;
    AssignColumnBars();
    o.wrapsBesideTheStirrups = Tool2CLoaded() && Tool2CWindow().Frame2.Visible();
    CloseTool2C();
    // The files are closed while the temporary folder still exists; dir is destroyed only on
    // return.
    rt::Files.CloseAll();
    common::Language = common::LanguageState{};
    common::Materials = common::MaterialState{};
    common::RebarRules = common::RebarRuleState{};
    model::BarLibraries = model::BarLibraryState{};
    ColumnBars = ColumnBarState{};
    return o;
}

TEST(DemoZurChoice, TheProjectsExistingBuildingBitOffersTheLibrarysProducts) {
    // The demo library holds 11 products: "-----------" and the 11 names.
    const Opened existing = OpenFirstColumn({"--existing", "--rebar-libraries"});
    EXPECT_EQ(existing.zurSwitch, 1);
    EXPECT_EQ(existing.products, 11);
    EXPECT_EQ(existing.listItems, 12);
    EXPECT_TRUE(existing.wrapsBesideTheStirrups);
    const Opened fresh = OpenFirstColumn({"--rebar-libraries"});
    EXPECT_EQ(fresh.zurSwitch, 0);
    // The library is loaded here too, so the empty list below comes from the switch and not from
    // missing products.
    EXPECT_EQ(fresh.products, 11);
    EXPECT_EQ(fresh.listItems, 0);
    EXPECT_FALSE(fresh.wrapsBesideTheStirrups);
    // The bit lives in the global model, which OpenFirstColumn does not reset.
    model::Model.OptionBit1 = 0;
}

}  // namespace
}  // namespace virmon::test
