// The column editor on the default demo: every column of the first storey
// opens on Tool2C with its three groups; an apply of the bars as read either
// writes (the member's own record only) or is refused and leaves ".SMX"
// byte-identical.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/basement_levels.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/named_settings.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/section_outline_bars.h"
#include "common/geometry/work_polygon.h"
#include "virmon/rebar_edit/wall_critical_height.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {
namespace {

// Offsets (record:offset) of the changed bytes of records of `size` bytes.
std::set<std::pair<long, int>> Changed(const std::string& before, const std::string& after, std::size_t size) {
    std::set<std::pair<long, int>> out;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) out.insert({static_cast<long>(i / size + 1), static_cast<int>(i % size)});
    return out;
}

class DemoColumnEditors : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::string base;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, Flags()));
        base = model::Paths.ProjectBasePath;
        ASSERT_TRUE(OpenFiles());
        model::RefreshHelperCopies();
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        model::LoadBarTables();
        model::RefreshHelperCopies();
        RebarScreen = RebarScreenState{};
        ColumnEditor = ColumnEditorState{};
    }
    void TearDown() override {
        CloseTool2C();
        rt::Files.CloseAll();
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        ColumnBars = ColumnBarState{};
    }
    virtual std::vector<std::string> Flags() const { return {}; }
    bool OpenFiles() {
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(base);
        const bool ok = model::OpenBeamAndColumnFiles(base) == model::ResultLengthStatus::Ok;
        model::OpenDesignFiles(base);
        model::OpenPanelFiles(base);
        model::InvalidatePmxIndex();
        return ok;
    }
    static std::vector<std::int32_t> FirstStoreyColumns() {
        const model::ProjectModel& m = model::Model;
        std::vector<std::int32_t> out;
        for (std::int32_t k = 1; k <= m.ColumnCount; ++k)
            if (m.ColumnTable[k].Number / m.ColumnDivisor == 1) out.push_back(k);
        return out;
    }
    // As command 34 opens it.
    static void OpenColumn(std::int32_t k) {
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = k;
        OpenColumnEditor(k);
    }
    std::string Read(const std::string& ext) {
        rt::Files.CloseAll();
        const std::string bytes = testing_support::ReadFile(base + ext);
        EXPECT_TRUE(OpenFiles());
        return bytes;
    }
};

TEST_F(DemoColumnEditors, ColumnsOpenWithTheirGroupsAndApplyAsReadTouchesNoOtherRecord) {
    int opened = 0;
    for (const std::int32_t k : FirstStoreyColumns()) {
        const std::string before = Read(".SMX");
        OpenColumn(k);
        ASSERT_TRUE(Tool2CLoaded()) << k;
        EXPECT_EQ(ColumnEditor.ToolEventsReady, 2) << k;
        EXPECT_EQ(RebarScreen.PanelItemCount, 3) << k;
        const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS");
        if (opened == 0 && folder) {
            EXPECT_TRUE(gui::WriteSnapshot(&Tool2CWindow(), std::string(folder) + "/demo_column.png"));
        }
        const ApplyOutcome o = ApplyColumnEditChecked();
        const std::string after = Read(".SMX");
        ASSERT_EQ(after.size(), before.size());
        if (o.Refused) {
            EXPECT_EQ(after, before) << k;
        }
        // Bars as read write the values read: at most the member's own
        // record takes the apply's strengths and checks.
        for (const auto& [record, offset] : Changed(before, after, model::VerticalRebarRecord::Size))
            EXPECT_EQ(record, k) << "column " << k << " offset " << offset;
        EXPECT_NE(o.Written, o.Refused) << k;
        ++opened;
    }
    EXPECT_GT(opened, 3);
}

// A column opened on the demo carries its bottom's height above the rigid
// base and the critical height of the building: the height of the top storey
// above the base over the options file's critical-height divisor (on the
// demo (9 - 3) / 6 = 1 m: the first storey's columns stand below it, the top
// storey's above).
TEST_F(DemoColumnEditors, ColumnsCarryTheirHeightAboveTheBaseAndTheCriticalHeight) {
    const model::ProjectModel& m = model::Model;
    const double base = model::UpperBasementLevel();
    const double top = m.StoreyTable[m.StoreyCount].Level;
    const double divisor = model::Options.Value[13][3];
    int seen = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && seen < 2; ++k) {
        const std::int32_t storey = m.ColumnTable[k].Number / m.ColumnDivisor;
        if (storey != 1 && storey != m.StoreyCount) continue;
        if (seen == 1 && storey == 1) continue;
        OpenColumn(k);
        const double bottom = m.StoreyTable[storey - 1].Level;
        EXPECT_FLOAT_EQ(ColumnEditor.EditAboveBase, static_cast<float>(bottom - base)) << k;
        EXPECT_FLOAT_EQ(ColumnEditor.EditBaseLimit,
                        divisor > 0 ? static_cast<float>((top - base) / divisor) : ColumnEditor.EditAboveBase)
            << k;
        if (storey == m.StoreyCount) {
            EXPECT_GT(ColumnEditor.EditAboveBase, 0) << k;
        }
        CloseTool2C();
        seen += storey == 1 ? 1 : 0;
        if (storey == m.StoreyCount) seen = 2;
    }
    EXPECT_EQ(seen, 2);
}

// The user's lap-zone option puts the main bars' anchorage length at a demo
// column's bottom in the stirrup count; without it the confined zone stands
// there. The confinement rules are the column design's.
TEST_F(DemoColumnEditors, LapZoneOptionTakesTheAnchorageOfTheMainBars) {
    const std::int32_t k = FirstStoreyColumns().front();
    OpenColumn(k);
    const int kept = model::Settings.FilizOps;
    for (const std::int32_t option : {0, 1}) {
        model::Settings.FilizOps = option;
        const MemberTextInput m = MemberTextInputOf(ColumnEditor);
        EXPECT_EQ(m.LapZoneOption, option == 1);
        EXPECT_EQ(m.AnchorageLength > 0, option == 1) << m.AnchorageLength;
        EXPECT_EQ(m.ConfinementRules, model::NamedSettingWhole("ColumnConfinementShapeMask"));
    }
    model::Settings.FilizOps = kept;
}

// The walls of --wall-shear-checks take the critical zone from ".HCR": the
// slender wall line's walls on storeys 2 and 3 stand 0 and 3 m above the
// basement (3 m), within its critical height of 6 m (code 2, end zones
// 42.86 cm); the walls whose record is empty not (code 1, 21.43 cm).
class DemoColumnEditorsWithWalls : public DemoColumnEditors {
protected:
    std::vector<std::string> Flags() const override { return {"--wall-shear-checks"}; }
};

TEST_F(DemoColumnEditorsWithWalls, WallsTakeTheCriticalZoneOfTheirPlanPosition) {
    using VM = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    model::OpenWallCriticalHeightFile(base);  // as the start-up opens it
    ASSERT_EQ(model::ResultFiles.HcrPresent, 1);
    int within = 0, above = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount; ++k) {
        VM col;
        rt::Get(model::ColumnFileNo, k, col);
        if (col.Get(VM::WallDirection) <= 0 || m.ColumnTable[k].SizeX == m.ColumnTable[k].SizeY) continue;
        OpenColumn(k);
        if (ColumnEditor.SectionKindNow != 1 || ColumnEditor.EditIsWall == 0) {
            CloseTool2C();
            continue;
        }
        const std::int32_t position = m.ColumnTable[k].Number % m.ColumnDivisor;
        const WallCriticalHeight h = WallCriticalHeightOf(position, col.Get(VM::WallDirection), col);
        EXPECT_EQ(ColumnEditor.CriticalZoneCode, h.Within() ? 2 : 1) << k;
        // 30 x 150 under the ratio limit 7 is a wall by its stored direction:
        // tz = 150/7; end zone max(20, 1.0·tz, 0.1·150) = 21.43 above,
        // max(that, 2.0·tz, 0.2·150) = 42.86 within; web 150 − 2·end zone.
        const double lez = h.Within() ? 2 * 150.0 / 7 : 150.0 / 7;
        EXPECT_NEAR(ColumnEditor.WallEndZoneLength, lez, 1e-4) << k;
        EXPECT_NEAR(ColumnEditor.WebLength, 150 - 2 * lez, 1e-4) << k;
        (h.Within() ? within : above) += 1;
        CloseTool2C();
    }
    EXPECT_GT(within, 0);
    EXPECT_GT(above, 0);
}

// The demo's wall panels: each opens in the panel editor on its web menu
// with the choice grid beside the menu,
// and an apply of its bars as read leaves ".SWX" as it was; a changed
// horizontal bar spacing reaches that field of the panel's own record only.
TEST_F(DemoColumnEditors, WallPanelsOpenAndApplyTheirOwnRecord) {
    using VR = model::VerticalRebarRecord;
    const model::ProjectModel& m = model::Model;
    int opened = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && opened < 3; ++k) {
        if (m.BeamTable[k].V15 == 0) continue;
        const std::string before = Read(".SWX");
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = k;
        OpenBeamRebarEditor(k);  // command 25
        const std::int32_t record = ColumnEditor.PanelRecordNumber;
        if (record <= 0) continue;
        ASSERT_TRUE(Tool2CLoaded()) << k;
        EXPECT_EQ(ColumnEditor.CurrentMemberKind, 2) << k;
        EXPECT_EQ(RebarScreen.SelectedGroupItem, 3) << k;
        EXPECT_EQ(RebarScreen.ChoiceGridBox.Top, 50) << k;
        const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS");
        if (opened == 0 && folder) {
            EXPECT_TRUE(gui::WriteSnapshot(&Tool2CWindow(), std::string(folder) + "/demo_panel.png"));
        }
        ApplyColumnEdit();
        EXPECT_EQ(Read(".SWX"), before) << "panel " << k;
        MainState.CurrentMemberKind = 2;
        OpenBeamRebarEditor(k);
        const float spacing = ColumnEditor.EditTieSpacing + 5;
        ColumnEditor.EditTieSpacing = spacing;
        ApplyColumnEdit();
        const std::string after = Read(".SWX");
        ASSERT_EQ(after.size(), before.size());
        const std::size_t at = static_cast<std::size_t>(record - 1) * VR::Size + VR::TieSpacing.offset;
        for (const auto& [r, offset] : Changed(before, after, VR::Size)) {
            EXPECT_EQ(r, record) << "panel " << k;
            EXPECT_TRUE(offset == static_cast<int>(VR::TieSpacing.offset) ||
                        offset == static_cast<int>(VR::TieSpacing.offset) + 1)
                << "panel " << k << " offset " << offset;
        }
        VR written;
        std::memcpy(written.data(), after.data() + at - VR::TieSpacing.offset, VR::Size);
        EXPECT_EQ(written.Get(VR::TieSpacing), static_cast<std::int16_t>(spacing)) << k;
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

// The slide button of the tool window shows the user's slide setting, for
// a column (command 34) and for a wall panel (command 25) alike.
TEST_F(DemoColumnEditors, SlideButtonFollowsTheUsersSetting) {
    const model::ProjectModel& m = model::Model;
    std::int32_t panel = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && panel == 0; ++k)
        if (m.BeamTable[k].V15 != 0) panel = k;
    const int kept = model::Settings.Tool2C_Lock;
    for (const int lock : {0, 1}) {
        model::Settings.Tool2C_Lock = lock;
        OpenColumn(FirstStoreyColumns().front());
        ASSERT_TRUE(Tool2CLoaded());
        EXPECT_EQ(Tool2CWindow().LockMove.Value(), lock) << "column";
        EXPECT_TRUE(Tool2CWindow().LockMove.Visible());
        CloseTool2C();
        if (panel == 0) continue;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = panel;
        OpenBeamRebarEditor(panel);
        if (ColumnEditor.PanelRecordNumber <= 0) continue;
        EXPECT_EQ(Tool2CWindow().LockMove.Value(), lock) << "panel";
        EXPECT_TRUE(Tool2CWindow().LockMove.Visible());
        CloseTool2C();
    }
    model::Settings.Tool2C_Lock = kept;
}

// With the column rules of a current code and the bars face by face
// (--column-rules) the demo's columns pass: an apply of the bars as read
// writes them back unchanged and sets the six concrete values to fd.
class DemoColumnEditorsWithRules : public DemoColumnEditors {
protected:
    std::vector<std::string> Flags() const override { return {"--column-rules"}; }
};

TEST_F(DemoColumnEditorsWithRules, AcceptedAppliesWriteTheCheckedStrengthsOnly) {
    using VR = model::VerticalRebarRecord;
    int written = 0;
    for (const std::int32_t k : FirstStoreyColumns()) {
        const std::string before = Read(".SMX");
        OpenColumn(k);
        const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS");
        if (written == 0 && folder) {
            EXPECT_TRUE(gui::WriteSnapshot(&Tool2CWindow(), std::string(folder) + "/demo_column_rules.png"));
        }
        const ApplyOutcome o = ApplyColumnEditChecked();
        const std::string after = Read(".SMX");
        ASSERT_EQ(after.size(), before.size());
        // The bars as read go back as they were; what changes are the six
        // concrete values the checks leave (+72..+83 and +132..+143).
        for (const auto& [record, offset] : Changed(before, after, VR::Size)) {
            EXPECT_EQ(record, k) << "column " << k << " offset " << offset;
            EXPECT_TRUE((offset >= 72 && offset < 84) || (offset >= 132 && offset < 144))
                << "column " << k << " offset " << offset;
        }
        if (!o.Written) {
            EXPECT_EQ(after, before) << k;
            continue;
        }
        ++written;
        EXPECT_EQ(o.Result, 0) << k;
        VR r;
        std::memcpy(r.data(), after.data() + static_cast<std::size_t>(k - 1) * VR::Size, VR::Size);
        const float fd = common::ConcreteStrength(common::Materials.CurrentConcreteClass) / common::MaterialFactor(3);
        for (int c = 1; c <= 3; ++c) {
            EXPECT_FLOAT_EQ(r.Get(VR::CaseConcreteValueX(c)), fd) << k;
            EXPECT_FLOAT_EQ(r.Get(VR::CaseConcreteValueY(c)), fd) << k;
        }
    }
    EXPECT_GT(written, 5);
}

// The arched column of --curved-column opens with its bars on the real
// outline: the outline read from the project's column axis line replaces
// the rectangle, the two web bars of each long face follow the arch at the
// cover and the three bars of each short face stay on it.
class DemoColumnEditorsCurved : public DemoColumnEditors {
protected:
    std::vector<std::string> Flags() const override { return {"--curved-column"}; }
};

TEST_F(DemoColumnEditorsCurved, ArchedColumnCarriesItsBarsOntoItsOutline) {
    const model::ProjectModel& m = model::Model;
    std::int32_t k = 0;
    for (const std::int32_t c : FirstStoreyColumns())
        if (m.ColumnTable[c].SizeX == 30 && m.ColumnTable[c].SizeY == 60) k = c;
    ASSERT_GT(k, 0);
    const std::int32_t position = m.ColumnTable[k].Number % m.ColumnDivisor;
    ASSERT_NE(m.NodeTable[position].V11, 0);
    OpenColumn(k);
    ASSERT_TRUE(Tool2CLoaded());
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&Tool2CWindow(), std::string(folder) + "/curved_column.png"));
    }
    ColumnSectionData(ColumnEditor.CurrentPlanPosition, k);
    const common::WorkPolygonState& w = common::WorkPolygon;
    EXPECT_GT(w.WorkPolygonCount, 5);
    ASSERT_EQ(ColumnBars.BarCount(), 10);
    const float cover = ColumnEditor.Options.ColumnCover;
    int webOffFace = 0;
    for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
        const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        const int code = std::abs(b.SideCode);
        // Web bars (codes 1, 2) lie on the arched long faces, off x = -+(15 - cover).
        if (code <= 2) {
            webOffFace += std::fabs(std::fabs(b.X) - (15 - cover)) > 0.5 ? 1 : 0;
        } else {
            EXPECT_NEAR(std::fabs(b.Y), 30 - cover, 0.5) << i;
        }
    }
    EXPECT_EQ(webOffFace, 4);
    EXPECT_EQ(SectionOutline.OutlineCopyCount, w.WorkPolygonCount - 1);
}

}  // namespace
}  // namespace virmon
