// The column and panel editor opened on Tool2C for a column and a wall
// panel written to result files: the window shows the member, a refused
// apply keeps it open with its note and writes nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "model/settings/named_settings.h"
#include "common/helpers/lang_text.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/rebar_edit/column_bar_table_fixture.h"
#include "virmon/column_results/column_bars.h"
#include "common/helpers/polygon_section_state.h"
#include "model/results/pmx_index.h"
#include "virmon/design/design_services.h"
#include "virmon/design/column_run.h"
#include "virmon/column_results/column_neighbours.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_menus.h"
#include "common/helpers/materials_state.h"
#include "virmon/rebar_edit/column_editor_events.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/column_editor_setup.h"
#include "common/helpers/rebar_rules_state.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/polygon_rebar_groups.h"
#include "virmon/toolwindows/section_picture_input.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "virmon/wall/panel_reinforcement_drawing.h"
#include "common/helpers/axis_state.h"
#include "common/geometry/work_polygon.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

class ColumnEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_fixture::SetColumnBarTable();
        model::Model.ColumnDivisor = 1000;
        model::Model.ColumnCount = model::Model.ColumnTotal = 2;
        model::Model.NodeTable[1].Kind = 1;
        for (int k = 1; k <= 2; ++k) {
            model::Model.ColumnTable[k] = model::ColumnEntry{};
            model::Model.ColumnTable[k].Number = 2000 + k;
        }
        model::Model.NodeTable[2].Kind = 1;
        model::Model.ColumnTable[1].SizeX = 40, model::Model.ColumnTable[1].SizeY = 60;
        model::Model.ColumnTable[2].SizeX = 25, model::Model.ColumnTable[2].SizeY = 300;
        DesignSettings.GroundAccelerationCoefficient = 0;
        // The wall end-zone factors of the options, within the critical
        // height and above it.
        SetEndZoneFactors(2, 0.2, 1, 0.1);
        std::string col, smx;
        for (int k = 1; k <= 2; ++k) {
            VM m;
            m.Set(VM::Height, 3.0f);
            if (k == 2) m.Set(VM::WallDirection, std::int16_t{2});
            col.append(reinterpret_cast<const char*>(m.data()), VM::Size);
            VR r;
            r.Set(VR::CaseSteelAreaX(1), k == 1 ? 12.0f : 20.0f);
            r.Set(VR::CaseSteelAreaY(1), 4.0f);
            r.Set(VR::ShearSteelArea, 2.0f);
            r.Set(VR::MainBarCount, std::int16_t(k == 1 ? 3 : 6));
            r.Set(VR::MainBarDiameter, std::int16_t{16});
            r.Set(VR::WebBarCount, std::int16_t(k == 1 ? 2 : 8));
            r.Set(VR::WebBarCode, std::int16_t(k == 1 ? 14 : 10));
            r.Set(VR::TieDiameter, std::int16_t{8});
            r.Set(VR::TieSpacing, std::int16_t{15});
            r.Set(VR::TieSpacingConfined, std::int16_t{10});
            smx.append(reinterpret_cast<const char*>(r.data()), VR::Size);
        }
        colPath = dir.Write("P.COL", col);
        smxPath = dir.Write("P.SMX", smx);
        rt::Open(model::ColumnFileNo, colPath, rt::OpenMode::Random, VM::Size);
        rt::Open(model::VerticalRebarFileNo, smxPath, rt::OpenMode::Random, VR::Size);
        ColumnEditor = ColumnEditorState{};
        RebarScreen = RebarScreenState{};
        MainState.CurrentMemberKind = 3;
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 860;
    }
    void TearDown() override {
        SetEndZoneFactors(0, 0, 0, 0);
        CloseTool2C();
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
        ColumnBars = ColumnBarState{};
    }
    static void SetEndZoneFactors(double criticalB, double criticalD, double b, double d) {
        auto& v = model::Options.Value;
        v[13][8] = criticalB, v[13][9] = criticalD, v[13][10] = b, v[13][11] = d;
    }
    testing_support::TempFolder dir;
    std::string colPath, smxPath;
};

TEST_F(ColumnEditorWindowTest, OpensAColumnWithItsGroupsAndMenu) {
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    ASSERT_TRUE(Tool2CLoaded());
    EXPECT_EQ(ColumnEditor.CurrentMemberKind, 3);
    EXPECT_EQ(ColumnEditor.ToolEventsReady, 2);
    EXPECT_EQ(ColumnEditor.EditMenusReady, -1);
    EXPECT_FLOAT_EQ(ColumnEditor.EditMainCount, 3);
    EXPECT_EQ(RebarScreen.PanelItemCount, 3);  // main, stirrups, web
    EXPECT_EQ(ColumnBars.BarCount(), 10);
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&Tool2CWindow(), std::string(shot) + "-column.png");
}

TEST_F(ColumnEditorWindowTest, WallOpensTurnedWithItsEndZones) {
    OpenColumnEditor(2);
    EXPECT_EQ(ColumnEditor.EditIsWall, 1);
    EXPECT_EQ(ColumnEditor.EditLegs[1], 1);
    EXPECT_GT(ColumnEditor.WallEndZoneLength, 0);
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&Tool2CWindow(), std::string(shot) + "-wall.png");
}

// Under the codes that limit the dense stirrup spacing by a multiple of the
// bar diameter the column's stirrup menu names that limit, and an applied
// wall-like column stores its base capacities in its record.
TEST_F(ColumnEditorWindowTest, SeismicCodeIndexBringsTheDenseMultiplierRule) {
    struct Case {
        std::int32_t code;
        bool rule;
    };
    for (const Case c : {Case{3, false}, Case{5, false}, Case{6, true}, Case{8, true}, Case{9, true}}) {
        EXPECT_EQ(DenseMultiplierRuleOf(c.code), c.rule ? 1 : 0) << c.code;
        common::Materials.SeismicCodeIndex = c.code;
        OpenColumnEditor(1);
        RebarScreen.SelectedGroupItem = 2;
        AssignColumnBars();
        const std::string& msg = ColumnEditor.ColumnEditorMessage;
        const bool named = msg.find(", Sc<8\xED") != std::string::npos || msg.find(", Sc>8\xED") != std::string::npos ||
                           msg.find(", Sc<6\xED") != std::string::npos || msg.find(", Sc>6\xED") != std::string::npos;
        EXPECT_EQ(named, c.rule) << c.code << ": " << msg;
        CloseTool2C();
    }
    common::Materials.SeismicCodeIndex = 0;
}

TEST_F(ColumnEditorWindowTest, AppliedWallStoresItsBaseCapacitiesUnderTheNewerCodes) {
    for (const std::int32_t code : {5, 8}) {
        VR blank;
        rt::Get(model::VerticalRebarFileNo, 2, blank);
        blank.Set(VR::WallCapacityX, -1.0f);
        blank.Set(VR::WallCapacityY, -1.0f);
        rt::Put(model::VerticalRebarFileNo, 2, blank);
        common::Materials.SeismicCodeIndex = code;
        // The options' seismic code: the newer codes (6, 8 and 9) keep the
        // base capacities, whatever the start-up's copy of that mark says.
        const double savedCode = model::Options.Value[22][3];
        model::Options.Value[22][3] = code;
        model::Model.ColumnTable[2].MaterialNumber = 1;  // its own class: written even when short
        MainState.CurrentMemberNumber = 2;
        OpenColumnEditor(2);
        const ApplyOutcome o = ApplyColumnEditChecked();
        EXPECT_TRUE(o.Written) << code;
        VR r;
        rt::Get(model::VerticalRebarFileNo, 2, r);
        if (code == 8) {
            EXPECT_GE(r.Get(VR::WallCapacityX), 0.0f);
            EXPECT_GE(r.Get(VR::WallCapacityY), 0.0f);
        } else {
            EXPECT_EQ(r.Get(VR::WallCapacityX), -1.0f);
        }
        model::Options.Value[22][3] = savedCode;
        CloseTool2C();
    }
    common::Materials.SeismicCodeIndex = 0;
    model::Model.ColumnTable[2].MaterialNumber = 0;
}

// The ZUR lists are filled while the project's switch (an existing
// building) meets a library with products and the project does not block
// ZUR; the library's usage word plays no part.
TEST_F(ColumnEditorWindowTest, ZurListsFollowTheProjectsSwitchAndBlock) {
    model::BarLibraries.ZurCount = 2;
    struct Case {
        std::int32_t zurSwitch, block, usage, items;
    } cases[] = {{1, 1, 1, 0}, {1, 0, 0, 3}, {0, 0, 1, 0}};
    for (const Case& c : cases) {
        model::Model.OptionBit1 = c.zurSwitch;
        model::Model.OptionBit2 = c.block;
        model::BarLibraries.ZurUsageMask = c.usage;
        Tool2CWindow().Combo4.Clear();
        OpenColumnEditor(1);
        EXPECT_EQ(Tool2CWindow().Combo4.ListCount(), c.items) << c.zurSwitch << c.block << c.usage;
        CloseTool2C();
    }
    model::Model.OptionBit1 = model::Model.OptionBit2 = 0;
    model::BarLibraries = model::BarLibraryState{};
}

// A refused apply writes nothing, shows no note and closes the window
// without the result sheet.
TEST_F(ColumnEditorWindowTest, RefusedApplyClosesTheWindowWithoutANote) {
    OpenColumnEditor(1);
    ColumnEditor.EditMainCount = 2;  // 4.0 cm² against 12 required
    ColumnEditor.EditMainDia = 16;
    ColumnEditor.EditMainProvided = 4;
    rt::Files.Flush(model::VerticalRebarFileNo);
    const std::string before = testing_support::ReadFile(smxPath);
    EditorApplyClicked();
    EXPECT_FALSE(Tool2CLoaded() && Tool2CWindow().Visible());
    EXPECT_FALSE(Tool2CLoaded() && Tool2CWindow().EditorNote.Visible());
    rt::Close(model::VerticalRebarFileNo);
    EXPECT_EQ(testing_support::ReadFile(smxPath), before);
}

TEST_F(ColumnEditorWindowTest, HoverFramesTheGroupItemUnderThePointer) {
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    const RebarItem item = RebarScreen.RebarItemList[1];
    ASSERT_GT(item.Right, item.Left);
    gui::Picture& form = Tool2CWindow().Surface();
    EditorMouseMove(static_cast<float>(item.Left + item.Right) / 2, static_cast<float>(item.Top + item.Bottom) / 2);
    EXPECT_EQ(RebarScreen.HotItem, 1);
    EXPECT_EQ(form.Point(item.Left - 1, (item.Top + item.Bottom) / 2), gui::QBColor(0));
    // A click on the stirrup group opens its menu: a spacing panel.
    const RebarItem stirrups = RebarScreen.RebarItemList[2];
    EditorMouseDown(1, static_cast<float>(stirrups.Left + stirrups.Right) / 2,
                    static_cast<float>(stirrups.Top + stirrups.Bottom) / 2);
    EXPECT_EQ(RebarScreen.SelectedGroupItem, 2);
    EXPECT_FLOAT_EQ(RebarScreen.ChoiceCounts[2], 15);  // the middle spacing
    EXPECT_FLOAT_EQ(RebarScreen.ChoiceDiameters[2], 8);
}

TEST_F(ColumnEditorWindowTest, PanelEditorWritesItsOwnRecordAfterAColumn) {
    // A column first: its dense spacing and section kind must not reach the panel.
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    ASSERT_FLOAT_EQ(ColumnEditor.EditTieDenseSpacing, 10);
    model::Model.BeamCount = 1;
    model::BeamEntry& b = model::Model.BeamTable[1];
    b = model::BeamEntry{};
    b.Number = 1101;
    b.Width = 25;
    b.Depth = 300;
    model::BeamRecord beam;
    beam.Set(model::BeamRecord::PanelRecord, std::int16_t{2});
    const std::string beaPath = dir.Write("P.BEA", std::string(reinterpret_cast<const char*>(beam.data()), model::BeamRecord::Size));
    std::string swx;
    for (int k = 1; k <= 2; ++k) {
        VR r;
        r.Set(VR::MainBarCount, std::int16_t(4 * k));
        r.Set(VR::MainBarDiameter, std::int16_t{16});
        r.Set(VR::WebBarCount, std::int16_t{10});
        r.Set(VR::WebBarCode, std::int16_t{10});
        r.Set(VR::TieDiameter, std::int16_t{10});
        r.Set(VR::TieSpacing, std::int16_t{20});
        swx.append(reinterpret_cast<const char*>(r.data()), VR::Size);
    }
    const std::string swxPath = dir.Write("P.SWX", swx);
    rt::Open(model::BeamFileNo, beaPath, rt::OpenMode::Random, model::BeamRecord::Size);
    rt::Open(model::PanelRebarFileNo, swxPath, rt::OpenMode::Random, VR::Size);
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    ModifyPanel(1);
    EXPECT_EQ(ColumnEditor.CurrentMemberKind, 2);
    EXPECT_EQ(ColumnEditor.PanelRecordNumber, 2);
    EXPECT_EQ(ColumnEditor.SectionKindNow, 1);
    EXPECT_FLOAT_EQ(ColumnEditor.EditTieDenseSpacing, 0);
    EXPECT_FLOAT_EQ(ColumnEditor.EditMainCount, 8);
    EXPECT_EQ(RebarScreen.SelectedGroupItem, 3);  // the web menu
    EXPECT_EQ(RebarScreen.PanelItemCount, 4);
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&Tool2CWindow(), std::string(shot) + "-panel.png");
    ColumnEditor.EditWebCount = 12;
    EXPECT_EQ(ApplyColumnEdit(), 0);  // a panel is written whatever its checks say
    rt::Close(model::PanelRebarFileNo);
    rt::Close(model::BeamFileNo);
    const std::string after = testing_support::ReadFile(swxPath);
    EXPECT_EQ(after.substr(0, VR::Size), swx.substr(0, VR::Size));  // record 1 untouched
    VR r;
    std::memcpy(r.data(), after.data() + VR::Size, VR::Size);
    EXPECT_EQ(r.Get(VR::WebBarCount), 12);
    EXPECT_EQ(r.Get(VR::MainBarCount), 8);
    model::Model.BeamCount = 0;
}

// A 4 m panel on a Y axis between two X axes: the editor draws its plan
// detail on the section picture, the wall body with its end zones and its
// web bars, and draws it again after a change of the web bars.
TEST_F(ColumnEditorWindowTest, PanelEditorDrawsThePanelsPlanDetail) {
    common::Axes = common::AxisState{};
    common::Axes.XAxisTable[1].Coefficient2 = 0;
    common::Axes.XAxisTable[2].Coefficient2 = 4;
    common::Axes.YAxisTable[1].Coefficient2 = 0;
    model::Model.BeamCount = 1;
    model::BeamEntry& b = model::Model.BeamTable[1];
    b = model::BeamEntry{};
    b.Number = 1101;
    b.Width = 25;
    b.Depth = 300;
    b.LineAxis = 2001;
    b.StartAxis = 1001;
    b.EndAxis = 1002;
    model::BeamRecord beam;
    beam.Set(model::BeamRecord::PanelRecord, std::int16_t{1});
    const std::string beaPath = dir.Write("P.BEA", std::string(reinterpret_cast<const char*>(beam.data()), model::BeamRecord::Size));
    VR r;
    r.Set(VR::MainBarCount, std::int16_t{8});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCount, std::int16_t{10});
    r.Set(VR::WebBarCode, std::int16_t{10});
    r.Set(VR::TieDiameter, std::int16_t{10});
    r.Set(VR::TieSpacing, std::int16_t{20});
    const std::string swxPath = dir.Write("P.SWX", std::string(reinterpret_cast<const char*>(r.data()), VR::Size));
    rt::Open(model::BeamFileNo, beaPath, rt::OpenMode::Random, model::BeamRecord::Size);
    rt::Open(model::PanelRebarFileNo, swxPath, rt::OpenMode::Random, VR::Size);
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    PanelDetail = PanelDetailState{};
    ModifyPanel(1);
    gui::Picture* scr = ColumnEditorSurfaces.Section;
    ASSERT_NE(scr, nullptr);
    const auto count = [scr](gui::Color c) {
        int n = 0;
        for (int x = 0; x < scr->ScaleWidth(); x += 2)
            for (int y = 0; y < scr->ScaleHeight(); y += 2) n += scr->Point(x, y) == c;
        return n;
    };
    EXPECT_GE(PanelDetail.Draws, 1);
    // The wall body across the picture, 400 cm at the scale of the fit.
    EXPECT_GT(PanelDetail.Scale, 0);
    EXPECT_GT(count(gui::QBColor(6)), 100);
    const int black = count(gui::RGB(0, 0, 0));
    EXPECT_GT(black, 0);  // the bar outlines and the hoops
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&Tool2CWindow(), std::string(shot) + "-detail.png");
    // The web spacing text goes on the window above the section picture,
    // over a strip cleared to the window's colour there; the wall and its
    // bars on the picture.
    {
        gui::Picture* form = ColumnEditorSurfaces.Form;
        ASSERT_NE(form, nullptr);
        gui::DrawRecorder onForm, onSection;
        form->AttachRecorder(&onForm);
        scr->AttachRecorder(&onSection);
        double web = 10, edge = 8;
        DrawPanelReinforcement(1, 1, web, 10, edge, 16);
        form->AttachRecorder(nullptr);
        scr->AttachRecorder(nullptr);
        const auto spacing = [](const gui::DrawRecorder& r) {
            int n = 0;
            for (const std::string& t : r.Texts())
                n += t.find("rebar spacing") != std::string::npos || t.find("donati araligi") != std::string::npos;
            return n;
        };
        EXPECT_EQ(spacing(onForm), 1);
        EXPECT_EQ(spacing(onSection), 0);
        EXPECT_FALSE(onSection.OfKind(gui::DrawKind::Circle).empty());  // the bars
        const std::vector<gui::DrawRecord> strips = onForm.OfKind(gui::DrawKind::FilledBox);
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_EQ(strips[0].coords, (std::vector<double>{240, 10, 500, 30}));
        EXPECT_EQ(strips[0].colour, form->Point(239, 9));
    }
    const int draws = PanelDetail.Draws;
    ColumnEditor.EditWebCount = 20;
    AssignColumnBars();
    EXPECT_GT(PanelDetail.Draws, draws);
    rt::Close(model::PanelRebarFileNo);
    rt::Close(model::BeamFileNo);
    model::Model.BeamCount = 0;
    common::Axes = common::AxisState{};
}

// An L-shaped polygon wall (column table row 3, beyond the two rectangular
// columns) with its bar lines in ".PMX": the editor builds its sides and end
// zones, links the stored lines to them and writes a changed line back.
class PolygonWallEditorTest : public ColumnEditorWindowTest {
protected:
    void TearDown() override {
        rt::Close(model::PmxFileNo);
        model::Model.ColumnTotal = 2;
        common::PolygonSections.PolygonPointList.Erase();
        ColumnEditorWindowTest::TearDown();
    }
    // Opens the editor on the wall; its ".PMX" bytes stay in pmx.
    void OpenWall() {
        model::Model.ColumnTotal = 3;
        model::Model.ColumnTable[3] = model::ColumnEntry{};
        model::Model.ColumnTable[3].Number = 2003;
        model::Model.PolygonColumnTable[1] = model::PolygonColumnEntry{};
        model::Model.PolygonColumnTable[1].Number = 2003;
        model::Model.PolygonColumnTable[1].OutlineTag = 101;
        auto& points = common::PolygonSections.PolygonPointList;
        const float xs[] = {0, 0, 25, 25, 300, 300}, ys[] = {0, 200, 200, 25, 25, 0};
        for (int i = 0; i < 6; ++i) points[i + 1] = common::PolygonPoint{xs[i], ys[i], 101};
        points[7] = common::PolygonPoint{};
        points[8] = common::PolygonPoint{};
        // Records 3 of ".COL" (a wall) and ".SMX".
        VM m;
        m.Set(VM::Height, 3.0f);
        m.Set(VM::WallDirection, std::int16_t{1});
        m.Set(VM::CriticalHeightMark, std::uint8_t{1});  // within the critical height
        VR r;
        r.Set(VR::TieDiameter, std::int16_t{8});
        r.Set(VR::TieSpacing, std::int16_t{20});
        rt::Put(model::ColumnFileNo, 3, m);
        rt::Put(model::VerticalRebarFileNo, 3, r);
        // Bar lines on sides 1, 2, 4, 5 and the two end-zone lines of the y leg.
        struct Stored {
            int code, bars;
            float x1, y1, x2, y2;  // first and last bar
        };
        for (const Stored st : {Stored{1, 10, 62, 3, 238, 3}, Stored{2, 6, 3, 147, 3, 3}, Stored{4, 5, 22, 22, 22, 147},
                                Stored{5, 9, 238, 22, 62, 22}, Stored{102, 4, 3, 197, 3, 147}, Stored{204, 4, 22, 147, 22, 197}}) {
            model::PmxRecord p;
            p.Set(model::PmxRecord::Member, std::int16_t{3});
            p.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(st.code));
            p.Set(model::PmxRecord::Diameter, std::int16_t{14});
            p.Set(model::PmxRecord::BarCount, static_cast<std::int16_t>(st.bars));
            p.Set(model::PmxRecord::BX, st.x1), p.Set(model::PmxRecord::BY, st.y1);
            p.Set(model::PmxRecord::AX, st.x2), p.Set(model::PmxRecord::AY, st.y2);
            pmx.append(reinterpret_cast<const char*>(p.data()), model::PmxRecord::Size);
        }
        pmxPath = dir.Write("P.PMX", pmx);
        rt::Open(model::PmxFileNo, pmxPath, rt::OpenMode::Random, model::PmxRecord::Size);
        model::InvalidatePmxIndex();
        ColumnEditor.Options = ColumnEditorOptions{};
        MainState.CurrentMemberNumber = 3;
        OpenColumnEditor(3);
    }
    std::string pmx, pmxPath;
};

// A polygon wall whose web is a welded mesh shows the mesh for a long side
// line instead of a bar menu: the menu's place is covered; a web of bars
// brings the menu back.
TEST_F(PolygonWallEditorTest, MeshWebOnALongSideLineCoversTheBarMenu) {
    OpenWall();
    gui::Picture* form = ColumnEditorSurfaces.Form;
    ASSERT_NE(form, nullptr);
    std::int32_t line = 0;
    for (std::int32_t i = 1; i <= ColumnBars.BarLineCount(); ++i)
        if (ColumnBars.BarLines[static_cast<std::size_t>(i)].Code == 1) line = i;
    ASSERT_GT(line, 0);
    ColumnEditor.SelectedLine = line;
    const gui::Color cover = gui::RGB(0, 0, 128);
    for (const float web : {10003.0f, 10.0f}) {
        ColumnEditor.EditWebDia = web;
        AssignColumnBars();
        EXPECT_EQ(form->Point(8, 140) == cover, web > 10000) << web;
    }
}

// The stirrup list captions of a polygon section name the wall's general
// spacing and end zone, a column's middle and dense spacings.
TEST_F(PolygonWallEditorTest, StirrupCaptionsFollowWallOrColumn) {
    OpenWall();
    EXPECT_EQ(Tool2CWindow().Label2a.Caption(), "Genel aralık");
    EXPECT_EQ(Tool2CWindow().Label2b.Caption(), "Başlık");
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&Tool2CWindow(), std::string(shot) + "-polygon-wall.png");
    CloseTool2C();
    VM m;
    m.Set(VM::Height, 3.0f);
    rt::Put(model::ColumnFileNo, 3, m);  // the same outline, no wall direction
    OpenColumnEditor(3);
    EXPECT_EQ(ColumnEditor.EditIsWall, 0);
    EXPECT_EQ(Tool2CWindow().Label2a.Caption(), "Orta aralık");
    EXPECT_EQ(Tool2CWindow().Label2b.Caption(), "Sık aralık");
}

// A polygon section counts half the points of the work polygon it opens on
// as its stirrup legs, halves to even.
TEST_F(PolygonWallEditorTest, PolygonLegsAreHalfTheWorkPolygonsPoints) {
    OpenWall();
    for (const auto& [points, legs] : {std::pair{5, 2}, std::pair{7, 4}, std::pair{12, 6}}) {
        CloseTool2C();
        common::WorkPolygon.WorkPolygonCount = points;
        OpenColumnEditor(3);
        EXPECT_EQ(ColumnEditor.EditLegs[0], legs) << points;
    }
}

TEST_F(PolygonWallEditorTest, PolygonWallLinksItsLinesAndWritesTheChangedOne) {
    OpenWall();
    EXPECT_EQ(ColumnEditor.SectionKindNow, 3);
    EXPECT_EQ(ColumnEditor.EditIsWall, 1);
    EXPECT_EQ(SectionGeometry.SectionSides[0].ZoneGroup, 3);
    ASSERT_EQ(ColumnBars.BarLineCount(), 6);
    auto& S = SectionGeometry.SectionSides;
    for (int i = 1; i <= 6; ++i) {
        const std::int32_t side = S[i].SideOfLine;
        ASSERT_GE(side, 1) << "line " << i;
        EXPECT_EQ(S[side].SideNumber, ColumnBars.BarLines[static_cast<std::size_t>(i)].Code) << "line " << i;
        EXPECT_EQ(S[side].LineOfSide, i);
    }
    EXPECT_EQ(RebarScreen.PanelItemCount, 0);  // a polygon section has no group boxes
    // The tool row of a polygon section: zoom all and the edge-line ends
    // work; a wall that has its end zones cannot form them anew.
    for (int i = 2; i <= 5; ++i) EXPECT_TRUE(Tool2CWindow().Command[i].Visible()) << i;
    for (int i : {3, 4, 5}) EXPECT_TRUE(Tool2CWindow().Command[i].Enabled()) << i;
    EXPECT_FALSE(Tool2CWindow().Command[2].Enabled());
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&Tool2CWindow(), std::string(shot) + "-polygon.png");
    // One more bar on the selected line 1 (the menu's "more bars" cell), then apply.
    ColumnEditor.SelectedLine = 1;
    AssignColumnBars();
    RebarScreen.HotItem = RebarScreen.PanelItemCount + 3;
    RebarScreen.HotCell = 0;
    ColumnEditorClick();
    EXPECT_EQ(ColumnBars.BarLines[1].Bars, 11);
    EXPECT_EQ(ApplyColumnEdit(), 0);
    rt::Close(model::PmxFileNo);
    const std::string after = testing_support::ReadFile(pmxPath);
    ASSERT_EQ(after.size(), pmx.size());  // every line had its record: none appended
    model::PmxRecord first;
    std::memcpy(first.data(), after.data(), model::PmxRecord::Size);
    EXPECT_EQ(first.Get(model::PmxRecord::BarCount), 11);
    EXPECT_EQ(first.Get(model::PmxRecord::LineCode), 1);
}

// A wall opened without its end zones forms them with "new end zone"; the
// edge-line end buttons add an end group at a free corner of the selected
// edge and leave a marked corner alone.
TEST_F(PolygonWallEditorTest, NewEndZoneAndEdgeLineEndButtonsFormTheGroups) {
    model::Settings.PolyBasOps = 0;  // end zones of polygon walls off
    OpenWall();
    model::Settings.PolyBasOps = 1;
    Tool2C& w = Tool2CWindow();
    EXPECT_EQ(SectionGeometry.SectionSides[0].ZoneGroup, 0);
    ASSERT_TRUE(w.Command[2].Enabled());
    w.Command[2].OnClick();
    auto& S = SectionGeometry.SectionSides;
    EXPECT_EQ(S[0].ZoneGroup, 3);
    EXPECT_EQ(ColumnEditor.Options.WallEndZoneOption, 0);  // the setting in work as it was
    const int sides = SectionGeometry.SideCount, zones = S[0].OppositeSide;
    ASSERT_EQ(sides, 6);
    ASSERT_GE(zones, 1);
    ASSERT_EQ(ColumnBars.BarLineCount(), sides + zones);
    for (int i = 1; i <= sides; ++i) EXPECT_EQ(ColumnBars.BarLines[static_cast<std::size_t>(i)].Code, i);
    for (int c = 1; c <= zones; ++c) {
        const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(sides + c)];
        EXPECT_EQ(l.Code, S[sides + c].SideNumber);
        EXPECT_GE(l.Code, 101);
        EXPECT_GE(l.Bars, 3) << l.Code;      // an end-zone line carries at least 3 bars
        EXPECT_EQ(l.Diameter, 14) << l.Code; // of the end-zone diameter
    }
    std::int32_t bars = 0;
    for (int i = 1; i <= ColumnBars.BarLineCount(); ++i) bars += ColumnBars.BarLines[static_cast<std::size_t>(i)].Bars;
    EXPECT_EQ(ColumnBars.BarCount(), bars);
    // An edge whose end vertex carries no end group or zone line: an end
    // group there, then none again at the same, now marked, corner.
    RedrawColumnEditor(3);
    int edge = 0;
    for (int i = 1; i <= sides && edge == 0; ++i)
        if (ColumnEditor.EdgeEndFlags[static_cast<std::size_t>(i)][1] == 0) edge = i;
    ASSERT_GE(edge, 1);
    ColumnEditor.SelectedLine = edge;
    const int lines = ColumnBars.BarLineCount();
    w.Command[5].OnClick();
    ASSERT_EQ(ColumnBars.BarLineCount(), lines + 1);
    EXPECT_EQ(ColumnBars.BarLines.back().Code, edge + 100);
    EXPECT_EQ(ColumnBars.BarLines.back().Bars, 2);
    EXPECT_EQ(ColumnEditor.EdgeEndFlags[static_cast<std::size_t>(edge)][1], 1);
    w.Command[5].OnClick();
    EXPECT_EQ(ColumnBars.BarLineCount(), lines + 1);
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&w, std::string(shot) + "-end-groups.png");
}

// The section picture under the mouse: a hover names the bar, the right
// button on it opens the group menu 20 pixels up and left of the pointer,
// whose first four items add a bar, take one away, enlarge or reduce the
// diameter of the selected line; item 5 on a line's end bar adds an end
// group there and takes it away again. A rectangular column takes no menu.
TEST_F(PolygonWallEditorTest, SectionMenuChangesTheSelectedLine) {
    OpenWall();
    Tool2C& w = Tool2CWindow();
    ColumnEditor.SelectedLine = 1;
    AssignColumnBars();
    const auto pixel = [](int mark) {
        for (int i = 1; i <= ColumnBars.BarCount(); ++i) {
            const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
            if (b.Group == 1 && b.EndMark == mark)
                return std::pair<float, float>{ColumnEditor.SectionView[1] + b.X * ColumnEditor.SectionView[3],
                                               ColumnEditor.SectionView[2] + b.Y * ColumnEditor.SectionView[3]};
        }
        return std::pair<float, float>{-1000, -1000};
    };
    int button = 0, shift = 0;
    auto [x, y] = pixel(0);
    w.SCR.OnMouseMove(button, shift, x, y);
    ASSERT_TRUE(w.Label1.Visible());
    EXPECT_EQ(w.Label1.Caption(), " ø14 ");
    button = 2;
    w.SCR.OnMouseDown(button, shift, x, y);
    ASSERT_TRUE(w.PopMenu1.Visible());
    ASSERT_GE(w.PopMenu1.ListCount(), 4);
    EXPECT_EQ(w.PopMenu1.Item(1), common::LangText("DONATI SAYISINI ARTIR", "INCREASE THE NUMBER OF REBAR"));
    EXPECT_NEAR(w.PopMenu1.Left(), x - 20, 0.5);  // on whole pixels
    EXPECT_FALSE(w.Label1.Visible());
    if (const char* shot = std::getenv("ZOV_EDITOR_SHOT")) gui::WriteSnapshot(&w, std::string(shot) + "-polygon-menu.png");
    const auto line = [] { return ColumnBars.BarLines[1]; };
    // A left press on item p of the drawn menu: its 18-pixel row from
    // y = 18 (p - 1) + 1, here at its middle.
    const auto pick = [&w](int p) {
        w.PopMenu1.MouseMoveAt(0, 0, 40, 18 * (p - 1) + 9);
        w.PopMenu1.MouseDownAt(1, 0, 40, 18 * (p - 1) + 9);
    };
    ASSERT_EQ(line().Bars, 10);
    pick(1);
    EXPECT_EQ(line().Bars, 11);
    EXPECT_FALSE(w.PopMenu1.Visible());
    SectionMenuChosen(2);
    EXPECT_EQ(line().Bars, 10);
    const double dia = line().Diameter;
    SectionMenuChosen(3);
    EXPECT_GT(line().Diameter, dia);
    EXPECT_EQ(line().Bars, 10);
    SectionMenuChosen(4);
    EXPECT_EQ(line().Diameter, dia);
    SectionMenuChosen(7);  // no such item
    EXPECT_EQ(line().Bars, 10);
    EXPECT_EQ(line().Diameter, dia);
    // The line's end bar offers an end group, then its removal.
    const int lines = ColumnBars.BarLineCount();
    std::tie(x, y) = pixel(1);
    for (const bool added : {false, true}) {
        button = 0;
        w.SCR.OnMouseMove(button, shift, x, y);
        ASSERT_TRUE(w.Shape1.Visible()) << added;
        if (const char* shot = std::getenv("ZOV_EDITOR_SHOT"); shot && !added)
            gui::WriteSnapshot(&w, std::string(shot) + "-polygon-hover.png");
        button = 2;
        w.SCR.OnMouseDown(button, shift, x, y);
        ASSERT_GE(w.PopMenu1.ListCount(), 5);
        EXPECT_EQ(w.PopMenu1.Item(5), added ? common::LangText("UÇ DONATI GRUBUNU SİL", "REMOVE TO END REBAR GROUP")
                                            : common::LangText("YENİ DONATI GRUBU EKLE", "ADD TO NEW REBAR GROUP"));
        pick(5);
        EXPECT_EQ(FindGroupByCode(101) != 0, !added);
        EXPECT_EQ(ColumnBars.BarLineCount(), lines + 1);
        std::tie(x, y) = pixel(1);
    }
    OpenColumnEditor(1);
    SectionPicture = SectionPictureState{};
    button = 2;
    w.SCR.OnMouseDown(button, shift, x, y);
    EXPECT_FALSE(w.PopMenu1.Visible());
}

// A mesh picked in the list goes onto the web; with the main-bar or stirrup
// menu open it changes nothing.
TEST_F(ColumnEditorWindowTest, MeshListPutsAMeshOnTheWebOnly) {
    common::MeshEntry& mesh = common::RebarRules.MeshLibrary[3];
    mesh.MeshName = "Q188";
    mesh.MeshSpacing1 = mesh.MeshSpacing2 = 150;
    mesh.MeshDiameter1 = mesh.MeshDiameter2 = 6;
    mesh.BarsPerPlace1 = mesh.BarsPerPlace2 = 1;
    mesh.MeshUsable = 1;
    common::RebarRules.MeshCount = 3;
    MainState.CurrentMemberNumber = 2;
    OpenColumnEditor(2);
    Tool2C& w = Tool2CWindow();
    w.List1.Clear();
    w.List1.AddItem("Q188    \xA1\xF8" "6   /15");
    for (const int group : {1, 2}) {
        RebarScreen.SelectedGroupItem = group;
        MeshListClick(0);
        EXPECT_FLOAT_EQ(ColumnEditor.EditWebDia, 10) << group;
    }
    RebarScreen.SelectedGroupItem = 3;
    MeshListClick(0);
    EXPECT_FLOAT_EQ(ColumnEditor.EditWebDia, 10003);
    // The web area is now counted in mesh wires: 240 / 15 = 16 wires per face.
    EXPECT_FLOAT_EQ(ColumnEditor.EditWebCount, 16);
    MeshListClick(5);  // no such line
    EXPECT_FLOAT_EQ(ColumnEditor.EditWebDia, 10003);
}

// With welded meshes offered, the wall's mesh list (at x = 600) stands
// under its caption band and its column heads.
TEST_F(ColumnEditorWindowTest, MeshListHasItsColumnHeads) {
    common::MeshEntry& mesh = common::RebarRules.MeshLibrary[1];
    mesh.MeshName = "Q188";
    mesh.MeshSpacing1 = mesh.MeshSpacing2 = 150;
    mesh.MeshDiameter1 = mesh.MeshDiameter2 = 6;
    mesh.BarsPerPlace1 = mesh.BarsPerPlace2 = 1;
    mesh.MeshUsable = 1;
    common::RebarRules.MeshCount = 1;
    MainState.CurrentMemberNumber = 2;
    OpenColumnEditor(2);
    FillMeshList(600);
    Tool2C& w = Tool2CWindow();
    ASSERT_TRUE(w.List1.Visible());
    gui::Picture* form = ColumnEditorSurfaces.Form;
    ASSERT_NE(form, nullptr);
    // The head band (y 64 to 80) and the caption band (50 to 65) at the
    // list's left edge, in the band colour of a dark window.
    EXPECT_EQ(form->Point(602, 78), gui::RGB(48, 96, 184));
    EXPECT_EQ(form->Point(602, 52), gui::RGB(48, 96, 184));
}

// The wall's mesh list stands under its caption for the bar menus and is
// put away, its caption band covered, for the stirrup menu.
TEST_F(ColumnEditorWindowTest, StirrupMenuPutsTheMeshListAway) {
    common::MeshEntry& mesh = common::RebarRules.MeshLibrary[1];
    mesh.MeshName = "Q188";
    mesh.MeshSpacing1 = mesh.MeshSpacing2 = 150;
    mesh.MeshDiameter1 = mesh.MeshDiameter2 = 6;
    mesh.BarsPerPlace1 = mesh.BarsPerPlace2 = 1;
    mesh.MeshUsable = 1;
    common::RebarRules.MeshCount = 1;
    MainState.CurrentMemberNumber = 2;
    OpenColumnEditor(2);
    ColumnEditor.Options.WallMeshOption = 1;
    FillMeshList(600);
    Tool2C& w = Tool2CWindow();
    gui::Picture* form = ColumnEditorSurfaces.Form;
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(ColumnEditor.EditIsWall, 1);
    for (const int group : {2, 3, 2, 1}) {
        RebarScreen.SelectedGroupItem = group;
        AssignColumnBars();
        EXPECT_EQ(w.List1.Visible(), group != 2) << group;
        EXPECT_EQ(form->Point(602, 52), group == 2 ? gui::RGB(0, 0, 128) : gui::RGB(48, 96, 184)) << group;
    }
    common::RebarRules = common::RebarRuleState{};
    testing_fixture::SetColumnBarTable();
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The inner-hoop lists: the list across a narrow side is greyed while no
// edge direction is chosen and its count is 0. 30 x 70: 2 x 30 = 60 < 70 and
// 30 <= 39, Combo1 greyed; 40 x 90: 40 > 39, both stay; 70 x 30 greys Combo2;
// a stored count above 0 (code 12 on 30 x 70: Combo1 shows 1) enables it.
TEST(HoopListsTest, TheNarrowSidesListIsGreyedUnlessItHoldsACount) {
    struct Case {
        double bx, by;
        std::int32_t direction, hoops1, hoops2;
        bool first, second;
    } cases[] = {
        {30, 70, 0, 0, 0, false, true}, {40, 90, 0, 0, 0, true, true}, {70, 30, 0, 0, 0, true, false},
        {30, 70, 0, 1, 2, true, true},  {30, 30, 0, 0, 0, true, true}, {30, 61, 0, 0, 0, false, true},
        {30, 60, 0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        ColumnEditorState e;
        e.EditDirection = c.direction, e.EditHoops1 = c.hoops1, e.EditHoops2 = c.hoops2;
        const HoopListsEnabled l = HoopListsOf(e, c.bx, c.by);
        EXPECT_EQ(l.First, c.first) << c.bx << "x" << c.by << " " << c.hoops1;
        EXPECT_EQ(l.Second, c.second) << c.bx << "x" << c.by << " " << c.hoops2;
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST_F(ColumnEditorWindowTest, ANarrowColumnOpensWithItsHoopListGreyed) {
    for (const auto& [bx, by, first] : {std::tuple{30, 70, false}, std::tuple{40, 90, true}, std::tuple{30, 70, false}}) {
        model::Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(bx);
        model::Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(by);
        OpenColumnEditor(1);
        EXPECT_EQ(Tool2CWindow().Combo1.Enabled(), first) << bx << "x" << by;
        EXPECT_TRUE(Tool2CWindow().Combo2.Enabled()) << bx << "x" << by;
        CloseTool2C();
    }
}

// A wall's mesh list quotes the areas the mesh library stores: a mesh of
// 5 mm wires at 150 mm stored as 2.57 and 1.31 cm2/m shows " 2.6" and
// " 1.3" (its wires alone would give 5²/127.3 x 1000/150 = 1.31 in both).
TEST_F(ColumnEditorWindowTest, MeshListLinesQuoteTheLibrarysAreas) {
    common::RebarRuleState& r = common::RebarRules;
    const common::RebarRuleState saved = r;
    r.MeshCount = 1;
    common::MeshEntry& m = r.MeshLibrary[1];
    m = common::MeshEntry{};
    m.MeshName = "Q257";
    m.MeshSpacing1 = m.MeshSpacing2 = 150;
    m.BarsPerPlace1 = m.BarsPerPlace2 = 1;
    m.MeshDiameter1 = m.MeshDiameter2 = 5;
    m.V9 = 2.57f, m.V10 = 1.31f;
    m.MeshUsable = 1;
    OpenColumnEditor(1);
    FillMeshList(600);
    ASSERT_EQ(Tool2CWindow().List1.ListCount(), 1);
    EXPECT_EQ(Tool2CWindow().List1.List(0), "Q257    \xA1\xF8" "5   /15\xA1\xF8" "5   /15\xA1 2.6\xA1 1.3");
    r = saved;
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Opening a column asks the column tie rule before the spacings are loaded.
// With the confinement side divisor 4 the rule's spacing of the 40 x 60
// column is Int(40/4 + 0.1) = 10 (below 15, no tighter bar limit). An unset
// dense spacing takes it when it is below the middle spacing; an unset middle
// spacing becomes 25 (not the 20 the editor gives a spacing of 0 itself).
TEST_F(ColumnEditorWindowTest, OpeningAsksTheTieRuleForUnsetSpacings) {
    ColumnRun.Ties.ConfinedSpacingSideDivisor = 4;
    ColumnRun.Ties.ModernSeismicCode = 0;
    struct Case {
        std::int16_t middle, dense;
        float openMiddle, openDense;
    };
    for (const Case c : {Case{15, 0, 15, 10}, Case{12, 0, 12, 10}, Case{15, 8, 15, 8}, Case{10, 0, 10, 0},
                         Case{0, 0, 25, 0}}) {
        VR r;
        ASSERT_TRUE(ReadEditorRecord(model::VerticalRebarFileNo, 1, r));
        r.Set(VR::TieSpacing, c.middle);
        r.Set(VR::TieSpacingConfined, c.dense);
        ASSERT_TRUE(WriteEditorRecord(model::VerticalRebarFileNo, 1, r));
        MainState.CurrentMemberNumber = 1;
        OpenColumnEditor(1);
        EXPECT_FLOAT_EQ(ColumnEditor.EditTieSpacing, c.openMiddle) << c.middle << "/" << c.dense;
        EXPECT_FLOAT_EQ(ColumnEditor.EditTieDenseSpacing, c.openDense) << c.middle << "/" << c.dense;
        CloseTool2C();
    }
    ColumnRun.Ties.ConfinedSpacingSideDivisor = 0;
}

// A screen opened before (the beam screen's 15 px taller label boxes, a drag
// of a group end) leaves nothing behind in the column editor.
TEST_F(ColumnEditorWindowTest, OpeningResetsTheLabelBoxHeightAndTheDrag) {
    RebarScreen.GroupBoxExtra = 15;
    SectionPicture.DragState = 2;
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    EXPECT_FLOAT_EQ(RebarScreen.GroupBoxExtra, 0);
    EXPECT_EQ(SectionPicture.DragState, 0);
}

// The heading and the copy note are written opaque: the corner of their text
// cells shows the window's back colour (0, 0, 64), not the dark header band
// (palette 1) drawn beneath them.
TEST_F(ColumnEditorWindowTest, HeadingAndCopyNoteAreWrittenOpaque) {
    const auto english = common::Language.EnglishFlag;
    common::Language.EnglishFlag = 1;
    ColumnNeighbourLabels = ColumnNeighbourLabelState{};
    for (const bool copied : {false, true}) {
        VR r;
        ASSERT_TRUE(ReadEditorRecord(model::VerticalRebarFileNo, 1, r));
        r.Set(VR::CopySource, std::int16_t(copied ? 2 : 0));
        r.Set(VR::CopyMark, std::int16_t(copied ? 1 : 0));
        ASSERT_TRUE(WriteEditorRecord(model::VerticalRebarFileNo, 1, r));
        MainState.CurrentMemberNumber = 1;
        OpenColumnEditor(1);
        ASSERT_NE(ColumnEditorSurfaces.Form, nullptr);
        const gui::Picture& f = *ColumnEditorSurfaces.Form;
        EXPECT_EQ(f.Point(250, 2), gui::RGB(0, 0, 64));
        EXPECT_EQ(f.Point(250, 32), copied ? gui::RGB(0, 0, 64) : gui::QBColor(1)) << copied;
        CloseTool2C();
    }
    common::Language.EnglishFlag = english;
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The web menu of a wall starts from the diameter of the stored row of the
// column bar table (8, 10, 12, 14, 16 ...): row 5 gives 16 mm, row 2 10 mm;
// nothing stored (0) gives the first row of 12 mm or more.
TEST_F(ColumnEditorWindowTest, WallWebMenuStartsFromTheStoredWebRow) {
    for (const auto& [row, diameter] : {std::pair{"5", 16.0f}, std::pair{"2", 10.0f}, std::pair{"0", 12.0f}}) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "EditorWallWebRow", row);
        model::LoadNamedSettingsFromStore();
        MainState.CurrentMemberNumber = 2;
        OpenColumnEditor(2);
        RebarScreen.SelectedGroupItem = 3;
        AssignColumnBars();
        EXPECT_FLOAT_EQ(RebarScreen.MinDiameter, diameter) << row;
        CloseTool2C();
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// A panel on a Y axis between two X axes: its web is the distance of the
// two crossings less the two offsets of its beam record. 4.00 m less 0.15
// and 0.20 m gives 365 cm; 6.00 m with none 600 cm. Of mesh row 12 (double
// wires at 150 mm) the plan detail draws rnd(floor(365/15) x 2) = 24 x 2 =
// 48 and 40 x 2 = 80 web wires of 6 mm; a web of 420 cm rnd(28 x 2) = 56.
TEST_F(ColumnEditorWindowTest, PanelWebLengthFromTheAxesLessTheOffsets) {
    common::MeshEntry& mesh = common::RebarRules.MeshLibrary[12];
    mesh = common::MeshEntry{};
    mesh.MeshName = "Q2x6";
    mesh.MeshSpacing1 = mesh.MeshSpacing2 = 150;
    mesh.BarsPerPlace1 = 2, mesh.BarsPerPlace2 = 1;
    mesh.MeshDiameter1 = mesh.MeshDiameter2 = 6;
    common::RebarRules.MeshCount = 12;
    struct Case {
        double length;
        float start, end;
        double web, wires;
    };
    for (const Case c : {Case{4.0, 0.15f, 0.20f, 365, 48}, Case{6.0, 0, 0, 600, 80}}) {
        common::Axes = common::AxisState{};
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = c.length;
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        model::Model.BeamCount = 1;
        model::BeamEntry& b = model::Model.BeamTable[1];
        b = model::BeamEntry{};
        b.Number = 1101;
        b.Width = 25;
        b.Depth = 300;
        b.LineAxis = 2001;
        b.StartAxis = 1001;
        b.EndAxis = 1002;
        model::BeamRecord beam;
        beam.Set(model::BeamRecord::PanelRecord, std::int16_t{1});
        beam.Set(model::BeamRecord::StartSupportInner, c.start);
        beam.Set(model::BeamRecord::EndSupportInner, c.end);
        const std::string beaPath =
            dir.Write("P.BEA", std::string(reinterpret_cast<const char*>(beam.data()), model::BeamRecord::Size));
        VR r;
        r.Set(VR::MainBarCount, std::int16_t{8});
        r.Set(VR::MainBarDiameter, std::int16_t{16});
        r.Set(VR::WebBarCount, std::int16_t{10});
        r.Set(VR::WebBarCode, std::int16_t{10012});
        r.Set(VR::TieDiameter, std::int16_t{10});
        r.Set(VR::TieSpacing, std::int16_t{20});
        const std::string swxPath = dir.Write("P.SWX", std::string(reinterpret_cast<const char*>(r.data()), VR::Size));
        rt::Open(model::BeamFileNo, beaPath, rt::OpenMode::Random, model::BeamRecord::Size);
        rt::Open(model::PanelRebarFileNo, swxPath, rt::OpenMode::Random, VR::Size);
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = 1;
        ModifyPanel(1);
        EXPECT_NEAR(ColumnEditor.WebLength, c.web, 1e-4) << c.length;
        const PanelDrawingWeb w = PanelDrawingWebOf(ColumnEditor);
        EXPECT_DOUBLE_EQ(w.Count, c.wires) << c.length;
        EXPECT_DOUBLE_EQ(w.Diameter, 6);
        ColumnEditor.WebLength = 420;
        EXPECT_DOUBLE_EQ(PanelDrawingWebOf(ColumnEditor).Count, 56);
        CloseTool2C();
        rt::Close(model::PanelRebarFileNo);
        rt::Close(model::BeamFileNo);
    }
    model::Model.BeamCount = 0;
    common::Axes = common::AxisState{};
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// A panel offered ZUR (the project's switch on, no block, two products)
// fills its lists with a blank product row and the wrap numbers with their
// leading blank, selects the record's 3 wraps of product 2, and puts the
// frame beside the bar legend: the rows from 12 mm to 32 mm (12, 14, 16, 18,
// 20, 22, 25, 28, 32) are 9, so Left = 600 + 43 x 9 = 987, Top 50. With the
// project's block set the lists stay empty.
TEST_F(ColumnEditorWindowTest, PanelZurListsFollowTheRecord) {
    model::BarLibraries.ZurCount = 2;
    model::BarLibraries.ZurTable[1].Name = "WRAP-A";
    model::BarLibraries.ZurTable[2].Name = "WRAP-B";
    model::Model.BeamCount = 1;
    model::BeamEntry& b = model::Model.BeamTable[1];
    b = model::BeamEntry{};
    b.Number = 1101;
    b.Width = 25;
    b.Depth = 300;
    model::BeamRecord beam;
    beam.Set(model::BeamRecord::PanelRecord, std::int16_t{1});
    const std::string beaPath = dir.Write("P.BEA", std::string(reinterpret_cast<const char*>(beam.data()), model::BeamRecord::Size));
    VR r;
    r.Set(VR::MainBarCount, std::int16_t{8});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCount, std::int16_t{10});
    r.Set(VR::WebBarCode, std::int16_t{10});
    r.Set(VR::TieDiameter, std::int16_t{10});
    r.Set(VR::TieSpacing, std::int16_t{20});
    r.Set(VR::ZurLayers, std::uint8_t{3});
    r.Set(VR::ZurProduct, std::uint8_t{2});
    const std::string swxPath = dir.Write("P.SWX", std::string(reinterpret_cast<const char*>(r.data()), VR::Size));
    rt::Open(model::BeamFileNo, beaPath, rt::OpenMode::Random, model::BeamRecord::Size);
    rt::Open(model::PanelRebarFileNo, swxPath, rt::OpenMode::Random, VR::Size);
    for (const std::int32_t block : {0, 1}) {
        model::Model.OptionBit1 = 1;
        model::Model.OptionBit2 = block;
        ShowTool2C();
        Tool2CWindow().Combo3.Clear();
        Tool2CWindow().Combo4.Clear();
        Tool2CWindow().Frame2.SetVisible(false);
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = 1;
        ModifyPanel(1);
        Tool2C& w = Tool2CWindow();
        if (block == 1) {
            EXPECT_EQ(w.Combo4.ListCount(), 0);
            EXPECT_FALSE(w.Frame2.Visible());
            continue;
        }
        ASSERT_EQ(w.Combo4.ListCount(), 3);
        EXPECT_EQ(w.Combo4.List(0), "");
        EXPECT_EQ(w.Combo4.List(2), "WRAP-B");
        ASSERT_EQ(w.Combo3.ListCount(), 11);
        EXPECT_EQ(w.Combo3.List(3), " 3");
        EXPECT_EQ(w.Combo3.ListIndex(), 3);
        EXPECT_EQ(w.Combo4.ListIndex(), 2);
        EXPECT_TRUE(w.Frame2.Visible());
        EXPECT_DOUBLE_EQ(w.Frame2.Left(), 987);
        EXPECT_DOUBLE_EQ(w.Frame2.Top(), 50);
        CloseTool2C();
    }
    CloseTool2C();
    rt::Close(model::PanelRebarFileNo);
    rt::Close(model::BeamFileNo);
    model::Model.OptionBit1 = model::Model.OptionBit2 = 0;
    model::Model.BeamCount = 0;
    model::BarLibraries = model::BarLibraryState{};
}

}  // namespace
}  // namespace virmon
