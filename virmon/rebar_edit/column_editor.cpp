// Opening the column, wall and panel reinforcement editor, its menus,
// picks, mesh list and polygon stirrup lists.

#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/mesh_choice.h"
#include "virmon/wall/panel_reinforcement_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "common/helpers/work_polygon.h"
#include "model/libraries/libraries.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "common/helpers/rebar_rules.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "model/results/records.h"
#include "virmon/columns/cross_ties.h"
#include "model/results/result_files.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_neighbours.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_editor_setup.h"
#include "virmon/rebar_edit/column_menus.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/toolwindows/section_picture_input.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/rebar_edit/zur_choice.h"
#include "virmon/startup/startup_state.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/toolwindows/tool2c_slide.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

std::string Lang(const char* tr, const char* en) { return common::LangText(tr, en); }

// ListRight is set only while the mesh list is showing; otherwise it keeps its default.
RebarWindow EditorWindow() {
    RebarWindow w;
    w.Surface = ColumnEditorSurfaces.Form;
    if (Tool2CLoaded() && Tool2CWindow().List1.Visible())
        w.ListRight = static_cast<std::int32_t>(Tool2CWindow().List1.Left() + Tool2CWindow().List1.Width());
    return w;
}

// Text of one mesh list line, in the report font's table.
std::string MeshListLine(const common::MeshEntry& m) {
    // Pads or cuts a text to a fixed width so that the columns of the list line up.
    const auto cut = [](std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
    };
    // One wire per place gives the diameter and blanks, and more than one adds a d: 8 becomes "8"
    // or "8d", both four characters wide.
    const auto dia = [&](float d, int wires) { return cut(ShortNumber(d) + (wires == 1 ? "   " : "d  "), 4); };
    // The list shows a tenth of the stored spacing, so 150 appears as 15.
    const auto spacing = [&](float s) { return cut(ShortNumber(s / 10) + "   ", 2); };
    // The areas of the two directions as the mesh library stores them.
    const double a1 = m.V9, a2 = m.V10;
    // The name must stay in the first eight characters: a click on the list and the marking of the
    // current mesh both find the mesh by them.
    return cut(m.MeshName, 8) + "\xA1\xF8" + dia(m.MeshDiameter1, m.BarsPerPlace1) + "/" + spacing(m.MeshSpacing1) +
           "\xA1\xF8" + dia(m.MeshDiameter2, m.BarsPerPlace2) + "/" + spacing(m.MeshSpacing2) + "\xA1" +
           common::FieldNum(a1, 4, 1) + "\xA1" + common::FieldNum(a2, 4, 1);
}


// Gathers what the menu builder needs from outside the editor state. The wall direction is read
// from the column record in work, so it is taken for columns and walls only; a panel keeps the
// default.
MenuInput MenuInputOf(const ColumnEditorState& e) {
    MenuInput in;
    if (e.CurrentMemberKind == 3) in.WallDirection = WallDirectionCode(model::WorkBuffers.Vertical[0]);
    in.PanelEndZoneLink = e.PanelEndZoneLink;
    in.CriticalHeight = e.CriticalHeightFlag != 0;
    in.HighDuctility = model::Model.HighDuctility;
    in.SeismicCoefficient = static_cast<float>(DesignSettings.GroundAccelerationCoefficient);
    in.SeismicCodeIndex = common::Materials.SeismicCodeIndex;
    in.DenseMultiplierRule = DenseMultiplierRuleOf(in.SeismicCodeIndex);
    in.ScreenWidth = ColumnEditorSurfaces.ScreenWidth;
    in.WallWebRow = static_cast<std::int32_t>(model::NamedSettingValue("EditorWallWebRow"));
    return in;
}

void PrintAt(gui::Picture& p, const std::string& text, double x, double y, gui::Color colour, const char* font,
             double size, bool bold, bool opaque = false) {
    p.SetFontName(font);
    p.SetFontSize(size);
    p.SetFontBold(bold);
    p.SetForeColor(colour);
    p.SetFontTransparent(!opaque);
    p.SetCurrentX(x), p.SetCurrentY(y);
    p.Print(text);
}

void ShowSlider(common::Xspace& s, const MenuSlider& m) {
    s.SetVisible(m.Visible);
    if (!m.Visible) return;
    // A width of 0 in the menu keeps the slider's present width.
    s.Move(m.Left, m.Top, m.Width > 0 ? m.Width : s.Width(), 40);
    s.SetCaption(m.Caption);
    // The two limits are put in order whichever way round the menu gives them. The value follows
    // them, so it is not set against the limits of the previous group.
    s.SetSmallValue(std::min(m.Small, m.Large));
    s.SetLargeValue(std::max(m.Large, m.Small));
    s.SetValue(m.Value);
}

// Tool2C sized to the screen and shown, with its surfaces as the editor's.
void ShowEditorWindow() {
    // A screen size that is not known yet falls back to 1280 by 800, so later positions measured
    // from the right edge still make sense.
    ColumnEditorSurfaces.ScreenWidth = MainState.ScreenWidthPx > 0 ? MainState.ScreenWidthPx : 1280;
    ColumnEditorSurfaces.ScreenHeight = MainState.ScreenHeightPx > 0 ? MainState.ScreenHeightPx : 800;
    ShowTool2C();
}

// An index outside the list leaves the present selection alone. Callers rely on this when a stored
// value has no entry.
void SelectIfItem(gui::ComboBox& c, int index) {
    if (index >= 0 && index < c.ListCount()) c.SetListIndex(index);
}

// The start of every set-up: no list events, no menus, the window cleared
// of the last member's note and items.
void BeginSetUp(ColumnEditorState& e, Tool2C& w, std::int32_t kind, std::int32_t member) {
    // Must come first in a set-up. The event flag stays 0 while lists are filled and selected; it
    // becomes 2 once the screen is ready. The options are loaded here too, and the rest of the
    // set-up reads them.
    e.ToolEventsReady = 0;
    e.EditMenusReady = 0;
    e.CurrentMemberKind = kind;
    e.CurrentMemberNumber = member;
    LoadColumnEditorOptions(e.Options);
    RebarScreen.RebarItemCount = RebarScreen.PanelItemCount = 0;
    // No drag of a group end; a column or wall also drops the extra
    // label-box height another screen left.
    if (kind == 3) RebarScreen.GroupBoxExtra = 0;
    SectionPicture.DragState = 0;
    w.SetBackColor(gui::RGB(0, 0, 64));
    w.EditorNote.SetVisible(false);
    w.Label1.SetVisible(false);
}

// The ZUR product and wrap lists with the member's stored choice selected.
void FillZurLists(Tool2C& w, const ColumnEditorState& e, const std::string& noProduct, const std::string& numberLead) {
    // Entry 0 means no product, so the list index equals the library index. The wrap list likewise
    // runs from 0 to 10 with the index as its value.
    w.Combo4.Clear();
    for (long i = 0; i <= std::min(model::BarLibraries.ZurCount, model::MaxZurProducts); ++i)
        w.Combo4.AddItem(i == 0 ? noProduct : model::BarLibraries.ZurTable[i].Name);
    w.Combo3.Clear();
    for (int i = 0; i <= 10; ++i) w.Combo3.AddItem(numberLead + std::to_string(i));
    SelectIfItem(w.Combo3, e.ZurWraps);
    SelectIfItem(w.Combo4, e.ZurProduct);
}

}  // namespace

// Only usable meshes are listed, so a list row is not a library row and has to be traced back by
// name. With no usable mesh the list is hidden and no caption is drawn.
void FillMeshList(int x) {
    Tool2C& w = Tool2CWindow();
    w.List1.Clear();
    const common::RebarRuleState& r = common::RebarRules;
    int added = 0;
    for (long i = 1; i <= std::min(r.MeshCount, 1000); ++i) {
        if (r.MeshLibrary[i].MeshUsable != 1) continue;
        w.List1.AddItem(MeshListLine(r.MeshLibrary[i]));
        ++added;
    }
    if (added == 0) {
        w.List1.SetVisible(false);
        return;
    }
    if (gui::Picture* form = ColumnEditorSurfaces.Form) {
        // The caption band and the column heads over the list.
        form->SetFontName("Tahoma");
        form->SetFontBold(true);
        form->SetFontSize(8);
        MeshTable(*form, Lang("HASIR DONATI SECIMI", "SELECT GRID REINFORCEMENT"), x, 80);
    }
    // The list starts at y 80, the same y its caption was given, and is narrower on screens under
    // 1000 wide.
    w.List1.Move(x, 80, ColumnEditorSurfaces.ScreenWidth < 1000 ? 240 : 280, 120);
    w.List1.SetVisible(true);
}

// Collects the member's sizes, tie layout and rule switches for the text calculation. A panel
// gives its thickness and returns early; a number outside the tables leaves the defaults.
MemberTextInput MemberTextInputOf(const ColumnEditorState& e) {
    MemberTextInput m;
    m.EditorGroup = RebarScreen.SelectedGroupItem;
    m.ZurSwitch = ZurSwitch() == 1;
    if (e.CurrentMemberKind == 2) {
        if (model::Model.BeamTable.InRange(e.CurrentMemberNumber))
            m.PanelThickness = model::Model.BeamTable[e.CurrentMemberNumber].Width;
        return m;
    }
    if (!model::Model.ColumnTable.InRange(e.CurrentMemberNumber)) return m;
    const model::ColumnEntry& c = model::Model.ColumnTable[e.CurrentMemberNumber];
    const VM& col = model::WorkBuffers.Vertical[0];
    m.Bx = c.SizeX, m.By = c.SizeY;
    m.WallDirection = WallDirectionCode(col);
    m.RigidZoneX = col.Get(VM::RigidZoneX);
    m.RigidZoneY = col.Get(VM::RigidZoneY);
    TieLayout layout;
    // The layout works from a copy of the record, so the buffer keeps what the editor loaded.
    VR rebar = model::WorkBuffers.Rebar[0];
    ColumnTieLayout(e.CurrentMemberNumber, e.CurrentPlanPosition, layout, col, rebar);
    m.L = layout.MainLegLength;
    m.Le = layout.EndZoneLegLength;
    m.Se = layout.EndZoneSpacing;
    // Without a long side from the layout, the larger section size serves, since the stirrup area
    // is later divided by this length.
    m.G = layout.LongSide > 0 ? layout.LongSide : std::max(m.Bx, m.By);
    // A closed stirrup has two legs, so fewer are never passed on.
    m.LegCountX = std::max(layout.FirstBars, 2);
    m.LegCountY = std::max(layout.SecondBars, 2);
    // The tie rule's leg counts, kept at opening, take their place where
    // it gave any.
    m.TieLayoutLegsX = e.TieRuleLegsX;
    m.TieLayoutLegsY = e.TieRuleLegsY;
    // The lap-zone option of the user's column settings puts the main bars'
    // anchorage at the bottom in place of the confined zone; the confinement
    // rules by section shape are those of the column design.
    m.LapZoneOption = model::LapZoneTies(common::Materials.SeismicCodeIndex);
    if (m.LapZoneOption) {
        try {
            // The edited diameter is in mm and is divided by 10 for this call: 16 goes in as 1.6.
            m.AnchorageLength = common::AnchorageLength(e.EditMainDia / 10, c.MaterialNumber, 1, 0);
        } catch (const rt::VbError&) {
            m.LapZoneOption = false;  // materials without strengths give no anchorage
        }
    }
    m.ConfinementRules = model::NamedSettingWhole("ColumnConfinementShapeMask");
    return m;
}

// Gives the web as a plain count and diameter. A coded mesh such as 10003 is looked up in library
// row 3. With a web length of 200, a stored spacing of 150 and 2 bars per place, the count is
// floor(200 / 15) * 2 = 26.
PanelDrawingWeb PanelDrawingWebOf(const ColumnEditorState& e) {
    PanelDrawingWeb w{std::round(e.EditWebCount), e.EditWebDia};
    if (e.EditWebDia > 10000) {
        const long row = std::lround(e.EditWebDia - 10000);
        const common::RebarRuleState& r = common::RebarRules;
        if (row >= 1 && row <= std::min(r.MeshCount, 1000)) {
            const common::MeshEntry& m = r.MeshLibrary[row];
            const double spacing = m.MeshSpacing1 / 10.0;
            w.Diameter = m.MeshDiameter1;
            w.Count = spacing > 0 ? std::round(std::floor(e.WebLength / spacing) * m.BarsPerPlace1) : 0;
        }
    }
    return w;
}

// The plan detail of the panel in the editor with the bars being edited.
static void DrawPanelEditorDetail() {
    ColumnEditorState& e = ColumnEditor;
    if (gui::Picture* section = ColumnEditorSurfaces.Section) section->Cls();
    const PanelDrawingWeb w = PanelDrawingWebOf(e);
    double web = w.Count;
    double edge = std::round(e.EditMainCount);
    DrawPanelReinforcement(e.CurrentMemberNumber, 1, web, w.Diameter, edge, e.EditMainDia);
}

// Works out the texts again from the state and redraws the group boxes and check lines. It resets
// the item counts, so anything that adds menu items must come after it.
void DrawWallBars() {
    ColumnEditorState& e = ColumnEditor;
    const EditorTexts t = ComputeEditorTexts(e, MemberTextInputOf(e));
    gui::Picture* form = ColumnEditorSurfaces.Form;
    // A panel starts with one empty item, so its first box takes number 2 and a column's takes
    // number 1.
    RebarScreen.RebarItemCount = e.CurrentMemberKind == 2 ? 1 : 0;
    if (e.CurrentMemberKind == 2) RebarScreen.RebarItemList[1] = RebarItem{};
    const RebarWindow window = EditorWindow();
    for (const EditorLabel& l : t.Labels) {
        // The slot is read from the item count afresh for each label, because the loop does not
        // advance the count itself. Labels past the table's end are dropped.
        const std::int32_t k = RebarScreen.RebarItemCount + 1;
        if (k > MaxRebarItems) break;
        RebarScreen.RebarItemList[k].Text = l.Text;
        if (form) WriteRebarLabels(window, l.Title, l.Left, l.Top, 1, l.Provided, l.Required);
    }
    // Marks where the group boxes end. ColumnEditorClick subtracts this number to turn an item
    // into a menu cell.
    RebarScreen.PanelItemCount = RebarScreen.RebarItemCount;
    if (!form) return;
    for (const EditorCheckText& c : t.Checks) {
        // A negative StripX1 means there is nothing to clear behind the text.
        if (c.StripX1 >= 0) ClearTextStrip(*form, c.StripX1, c.StripY1, c.StripX2, c.StripY2);
        if (!c.Text.empty()) PrintAt(*form, c.Text, c.X, c.Y, gui::QBColor(c.Colour), "Courier ZOV", 8, false, true);
    }
    if (t.TieTypeDecided && Tool2CLoaded()) Tool2CWindow().KolEtrTipChk.SetEnabled(t.TieTypeEnabled);
}

// Builds the choice menu of the selected group, stores it in RebarScreen for the next click, and
// draws it with the sliders, wrap lists and mesh list that belong to the group. It ends by
// redrawing the section, so it is the last step after any change of bars.
void AssignColumnBars() {
    ColumnEditorState& e = ColumnEditor;
    const bool panel = e.CurrentMemberKind == 2;
    const std::int32_t group = RebarScreen.SelectedGroupItem;
    // The bar-line menu quotes the section's total bar area.
    if (!panel && e.SectionKindNow == 3) ComputeEditorTexts(e, MemberTextInputOf(e));
    AssignmentMenu menu = BuildAssignmentMenu(e, group, MenuInputOf(e));
    RebarScreenState& s = RebarScreen;
    // ColumnEditorClick reads these arrays back, so they must hold the menu that is on the screen.
    for (int i = 1; i <= 3; ++i) {
        s.ChoiceDiameters[i] = menu.Diameters[i];
        s.ChoiceCounts[i] = menu.Counts[i];
        s.ChoiceAreas[i] = menu.Areas[i];
    }
    s.ChoiceTitle = menu.Title;
    s.ChoiceNeed = menu.RequiredArea;
    s.MinDiameter = menu.GroupMinDiameter;
    s.MinBarCount = 1;
    s.ChoiceMode = menu.AreaMode == 2 ? 1 : 0;
    s.ChoiceSpacing = 0;
    s.ChoiceEndSpacing = menu.Dense;
    s.RebarItemCount = s.PanelItemCount;
    // Redrawn before the menu, so that the item count stands at the end of the group boxes when
    // the menu's own items are added.
    DrawWallBars();
    gui::Picture* form = ColumnEditorSurfaces.Form;
    const bool polygon = !panel && e.SectionKindNow == 3;
    const int y = polygon ? 50 : 150;
    if (form) {
        // A mesh web on a long side line of a polygon shows its mesh in the
        // list, not a bar menu.
        bool meshLine = false;
        if (polygon && e.EditWebDia > 10000 && e.SelectedLine >= 1 && e.SelectedLine <= ColumnBars.BarLineCount()) {
            const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(e.SelectedLine)];
            // Counts as a mesh line when its code is below 100 and its ends are more than 100
            // apart. Shorter lines and codes from 100 up keep their bar menu.
            meshLine = l.Code < 100 && std::hypot(l.X2 - l.X1, l.Y2 - l.Y1) > 100;
        }
        if (meshLine) {
            form->Line(3, y, 213, y + 95, gui::RGB(0, 0, 128), gui::BoxMode::Filled);
        } else {
            DrawRebarScreen(EditorWindow(), menu.Title, 3, y);
        }
        const int x = polygon ? 450 : 220, ty = polygon ? 40 : 240, width = polygon ? 240 : 450;
        ClearTextStrip(*form, x, ty - 10, x + width, ty + 5);
        PrintAt(*form, e.ColumnEditorMessage, x, ty - 8, gui::QBColor(15), "Courier ZOV", 8, false);
        if (!menu.TiedBarText.empty()) {
            ClearTextStrip(*form, 230, 180, 450, 200);
            PrintAt(*form, menu.TiedBarText, 240, 182, gui::QBColor(menu.TiedBarColour), "Tahoma", 8, false);
        }
    }
    if (Tool2CLoaded()) {
        Tool2C& w = Tool2CWindow();
        ShowSlider(*w.Xspace1, menu.Slider1);
        ShowSlider(*w.Xspace2, menu.Slider2);
        const bool zur = ZurOffered();
        if (!panel && menu.Group == 2) {
            // The ZUR wraps beside the stirrup sliders, with the member's choice.
            const bool meshWall = e.Options.WallMeshOption == 1 && e.EditIsWall == 1;
            w.Frame2.Move(meshWall ? 660 : 730, 140);
            w.Frame2.SetVisible(zur);
            if (zur) {
                // Events are off while the program selects an entry, so that its own selection is
                // not taken for a choice by the user.
                e.ToolEventsReady = 0;
                SelectIfItem(w.Combo3, e.ZurWraps);
                SelectIfItem(w.Combo4, e.ZurProduct);
                e.ToolEventsReady = 2;
            }
        } else if (!panel) {
            // Other groups: the wraps of a polygon column stand by its bar lines.
            if (polygon && zur) w.Frame2.Move(455, 86);
            w.Frame2.SetVisible(polygon && zur);
        }
        // The mesh list of a wall: under its caption for the bar groups,
        // hidden with its caption band covered for the stirrups.
        if (e.Options.WallMeshOption == 1 && e.EditIsWall == 1 && (panel || e.SectionKindNow < 3) && w.List1.ListCount() > 0) {
            if (menu.Group == 2) {
                if (form) {
                    // Paints over the list and the 30 units above it, where the caption band
                    // stands, in the colour of the background.
                    const double lx = w.List1.Left(), ly = w.List1.Top();
                    form->Line(lx, ly - 30, lx + w.List1.Width(), ly, gui::RGB(0, 0, 128), gui::BoxMode::Filled);
                }
                w.List1.SetVisible(false);
            } else {
                if (form) {
                    form->SetFontName("Tahoma");
                    form->SetFontBold(true);
                    form->SetFontSize(8);
                    MeshTable(*form, Lang("HASIR DONATI SECIMI", "SELECT GRID REINFORCEMENT"), panel ? 560 : 600, 80);
                }
                w.List1.SetVisible(true);
            }
        }
        if (e.Options.WallMeshOption == 1) {
            w.List1.SetEnabled(menu.MeshListEnabled);
            // Looks for the row that contains the first eight characters of the mesh name. With no
            // mesh or no match the index stays -1, which clears the selection.
            int index = -1;
            if (!menu.MeshName.empty())
                for (int i = 0; i < w.List1.ListCount(); ++i)
                    if (w.List1.List(i).find(menu.MeshName.substr(0, 8)) != std::string::npos) {
                        index = i;
                        break;
                    }
            e.ToolEventsReady = 0;
            w.List1.SetListIndex(index);
            e.ToolEventsReady = 2;
        }
    }
    if (!panel) RedrawColumnEditor(-e.CurrentMemberNumber);
    else DrawPanelEditorDetail();
}

// Turns the item under the mouse into a pick, applies it and redraws. The choice arrays go out to
// the pick and come back afterwards, since the pick may change them.
void ColumnEditorClick() {
    ColumnEditorState& e = ColumnEditor;
    RebarScreenState& s = RebarScreen;
    EditorPick pick;
    pick.Group = s.SelectedGroupItem;
    // A polygon opens with no group selected (0), so that case and others outside 1 to 3 are
    // treated as the main bars.
    if (pick.Group < 1 || pick.Group > 3) pick.Group = 1;
    // A hot cell without a hot item is a click in the grid. Otherwise the cell is the item number
    // less the group boxes: item 5 with 3 boxes is cell 2.
    pick.Grid = s.HotItem == 0 && s.HotCell >= 1;
    pick.Cell = pick.Grid ? 0 : s.HotItem - s.PanelItemCount;
    for (int i = 1; i <= 3; ++i) {
        pick.Counts[i] = s.ChoiceCounts[i];
        pick.Diameters[i] = s.ChoiceDiameters[i];
    }
    if (Tool2CLoaded()) {
        pick.Slider1 = static_cast<float>(Tool2CWindow().Xspace1->Value());
        pick.Slider2 = static_cast<float>(Tool2CWindow().Xspace2->Value());
    }
    ApplyEditorPick(e, pick);
    for (int i = 1; i <= 3; ++i) {
        s.ChoiceCounts[i] = pick.Counts[i];
        s.ChoiceDiameters[i] = pick.Diameters[i];
    }
    // A polygon's bars are drawn again first, because the pick may have moved them.
    if (e.CurrentMemberKind == 3 && e.SectionKindNow == 3) DrawColumnBars();
    DrawWallBars();
    AssignColumnBars();
}

// Finds the library mesh behind a clicked row by its name and stores it as the web's coded
// diameter. A row outside the list, or a name not found, changes nothing.
void MeshListClick(std::int32_t row) {
    ColumnEditorState& e = ColumnEditor;
    if (!Tool2CLoaded() || row < 0) return;
    Tool2C& w = Tool2CWindow();
    if (row >= w.List1.ListCount()) return;
    std::string head = w.List1.List(row).substr(0, 8);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    const common::RebarRuleState& r = common::RebarRules;
    long found = 0;
    for (long i = 1; i <= std::min(r.MeshCount, 1000); ++i)
        if (!head.empty() && r.MeshLibrary[i].MeshName.rfind(head, 0) == 0) {
            found = i;
            break;
        }
    if (found == 0) return;
    const std::int32_t group = RebarScreen.SelectedGroupItem;
    // A mesh replaces web bars only, so a click is ignored while main bars or stirrups are
    // selected.
    if (group == 1 || group == 2) return;
    // Row 3 is stored as 10003. TakeApplyMesh and PanelDrawingWebOf read values above 10000 this
    // way.
    e.EditWebDia = static_cast<float>(10000 + found);
    // DrawWallBars sets the item count back to the group boxes, while the menu is still on the
    // screen. Restoring the count keeps the menu's items clickable.
    const std::int32_t kept = RebarScreen.RebarItemCount;
    DrawWallBars();
    RebarScreen.RebarItemCount = kept;
}

// Takes the diameter and both spacings from the three lists and works out the stirrup area they
// give over the member's height. Nothing changes until each list has a selection.
void ShowPolygonStirrupArea() {
    ColumnEditorState& e = ColumnEditor;
    if (!Tool2CLoaded()) return;
    Tool2C& w = Tool2CWindow();
    if (w.LISTCAP.ListIndex() < 0 || w.LISTARA1.ListIndex() < 0 || w.LISTARA2.ListIndex() < 0) return;
    // The first character of the entry is the diameter sign, so the number starts at the second.
    e.EditTieDia = static_cast<float>(rt::Val(w.LISTCAP.List(w.LISTCAP.ListIndex()).substr(1)));
    const double So = rt::Val(w.LISTARA1.List(w.LISTARA1.ListIndex()));
    const double Sc = rt::Val(w.LISTARA2.List(w.LISTARA2.ListIndex()));
    e.EditTieSpacing = static_cast<float>(So);
    e.EditTieDenseSpacing = static_cast<float>(Sc);
    const MemberTextInput m = MemberTextInputOf(e);
    const double a = OneBarArea(e.EditTieDia);
    const double H = e.EditHeightCm, L = m.G > 0 ? m.G : 1;
    double ash = 0;
    if (e.EditIsWall != 0) {
        // In a wall the main legs go by the general spacing and the end-zone legs by their own,
        // which is taken as at least 1 to keep the division sound.
        ash = So > 0 ? a * (m.L / So + m.Le / std::max(m.Se, 1.0)) * (H / L) : 0;
    } else {
        // The bottom dense zone is a sixth of the height but at least 50, and the top one is 50
        // longer. A height of 300 gives 50, 100 and a middle of 150. At 120 the middle would be
        // -30, so the whole height is treated as middle zone.
        double c = std::max(H / 6, 50.0), t = c + 50, mid = H - t - c;
        if (mid < 0) t = c = 0, mid = H;
        ash = So > 0 ? a * m.L / So * (mid / L) : 0;
        if (Sc > 0) ash += a * m.L / Sc * ((t + c) / L);
    }
    e.EditTieProvided = static_cast<float>(ash);
    // The literal is split after \xE4 because the A that follows is itself a hex digit and would
    // otherwise be read as part of the escape.
    w.LABETR0.SetCaption(std::string("\xF8") + ShortNumber(e.EditTieDia) + "/" + ShortNumber(So) + "/" + ShortNumber(Sc) +
                         " \xE4" "As = " + common::FormatNum(ash, "###0.##"));
    w.LABETR1.SetCaption(std::string(" \xE4" "As ") + (e.EditTieRequired > ash ? "<" : ">") + " As = " +
                         common::FormatNum(e.EditTieRequired, "###0.##"));
}

// Returns 1 for a refused column. A panel gives 0 whatever its checks found, because its path does
// not set Refused.
std::int32_t ApplyColumnEdit() { return ApplyColumnEditChecked().Refused ? 1 : 0; }

// Sets up the whole window for one column: controls and caption, the stored records, the editor
// values, then the lists and frames that suit its shape. The order matters, since the lists select
// entries from values loaded earlier and the first menu is built last. A number outside the column
// table leaves the window as it was.
void ModifyColumn(std::int32_t& member) {
    ColumnEditorState& e = ColumnEditor;
    if (!model::Model.ColumnTable.InRange(member)) return;
    Tool2C& w = Tool2CWindow();
    gui::Picture* form = ColumnEditorSurfaces.Form;
    // 1. Reset.
    BeginSetUp(e, w, 3, member);
    const model::ColumnEntry& c = model::Model.ColumnTable[member];
    const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
    // The position is the remainder of the number: with a divisor of 100, column 205 stands at
    // position 5. The divisor is held to at least 1 so the division cannot be by zero.
    e.CurrentPlanPosition = c.Number - divisor * (c.Number / divisor);
    // A shape kind of 0 or less is treated as rectangular.
    const std::int32_t kind = ColumnShapeKindOf(member) > 0 ? ColumnShapeKindOf(member) : 1;
    // 2-3. Buttons and the section picture.
    w.Command[0].Move(20, 5, 90, 28);
    w.Command[1].Move(120, 5, 90, 28);
    w.LockMove.Move(ColumnEditorSurfaces.ScreenWidth - 35, kind == 3 ? 175 : 183);
    w.LockMove.SetVisible(true);
    w.LockMove.SetValue(model::Settings.Tool2C_Lock != 0 ? 1 : 0);
    // The section picture gets what the header leaves, but never less than 100 in height.
    w.SCR.Move(0, 0, w.ScaleWidth(), std::max(100.0, w.ScaleHeight() - (kind == 3 ? 201 : 260)));
    w.SCR.SetAlign(gui::vbAlignBottom);
    w.SCR.SetVisible(true);
    w.SCR.Cls();
    // 4. Caption.
    w.SetCaption(common::ElementLetter("S") + rt::Str(c.Number) +
                 Lang(" KOLON DONATISI DEGISTIRILMESI", " MODIFY COLUMN REBAR"));
    // 6, 10. The member's records: a record that cannot be read leaves its values out.
    VM& col = model::WorkBuffers.Vertical[0];
    VR& rebar = model::WorkBuffers.Rebar[0];
    if (!ReadEditorRecord(model::ColumnFileNo, member, col)) col = VM{};
    const bool read = ReadEditorRecord(model::VerticalRebarFileNo, member, rebar);
    // The buffer is shared between members, so a failed read blanks it; otherwise the previous
    // member's bars would show.
    if (!read) rebar = VR{};
    const std::int32_t wallDirection = WallDirectionCode(col);
    // 13. A rectangular section asks the column tie rule first: it fills an
    // unset dense spacing (and a middle spacing of 0) into the record the
    // editor then loads.
    // Its two leg counts are kept for the stirrup text.
    std::int32_t legsB = 0, legsH = 0;
    // The rule changes the record in the buffer, so it has to run before the editor values are
    // loaded from it. For other shapes, or without a record, both leg counts stay 0.
    if (kind == 1 && read) SetColumnTies(member, legsB, legsH, col, rebar, 0);
    // The height between the member's bottom and top levels, the height the
    // design run gives the member's ties.
    const MemberTableValues levels = MemberTableValuesOf(member);
    LoadColumnEditorValues(e, c, kind, wallDirection, read ? &rebar : nullptr, levels.TopLevel - levels.BottomLevel);
    e.TieRuleLegsX = legsB;
    e.TieRuleLegsY = legsH;
    // 13. A polygon section counts half the points of the work polygon as its stirrup legs.
    if (kind == 3) e.EditLegs[0] = static_cast<std::int32_t>(std::nearbyint(common::WorkPolygon.WorkPolygonCount / 2.0));
    // 11. The member's bottom above the rigid base and the critical height's limit.
    const model::ProjectModel& pm = model::Model;
    // With a storey count outside 0 to 99 the top level is taken as 0.
    const double topStorey = pm.StoreyCount >= 0 && pm.StoreyCount <= 99 ? pm.StoreyTable[pm.StoreyCount].Level : 0.0;
    SetEditorBaseLimits(e, levels.BottomLevel, topStorey, model::UpperBasementLevel());
    e.AswRequired = col.Get(VM::TieAreaDemand);
    e.CriticalHeightFlag = col.Get(VM::CriticalHeightMark) != 0 ? 1 : 0;
    e.PanelEndZoneLink = col.Get(VM::PanelLink);
    // 7. Header.
    if (form) {
        form->Cls();
        if (kind != 3) {
            DrawEditorHeaderBand(*form, ColumnEditorSurfaces.ScreenWidth);
        } else {
            form->Line(0, 0, ColumnEditorSurfaces.ScreenWidth, 200, gui::QBColor(1), gui::BoxMode::Filled);
            form->Line(0, 200, ColumnEditorSurfaces.ScreenWidth, 200, gui::RGB(0, 0, 215));
        }
        PrintAt(*form, Lang("UST ve ALT KOLON DONATISI", "COLUMN TOP AND BOTTOM REBAR"), 250, 2,
                gui::RGB(254, 209, 148), "Tahoma", 8, true, true);
        // The reinforcement of the columns above and below.
        PrintAt(*form, ColumnNeighbourLabels.Above, 250, 17, gui::QBColor(11), "Courier ZOV", 8, false, true);
        PrintAt(*form, ColumnNeighbourLabels.Below, 250, 32, gui::QBColor(11), "Courier ZOV", 8, false, true);
    }
    // 8. ZUR lists.
    if (ZurOffered()) FillZurLists(w, e, "-----------", "");
    // 9. Tie-bar lists.
    int limit = 10;
    // Wider sections offer more tie bars: a side of 120 gives 120 / 10 + 1 = 13 entries above 0.
    // Ten is the least. The index equals the number of bars, so the stored counts can select
    // directly.
    if (kind == 1) limit = std::max({10, c.SizeX / 10 + 1, c.SizeY / 10 + 1});
    w.Combo5.Clear();
    w.Combo6.Clear();
    for (int i = 0; i <= limit; ++i) {
        w.Combo5.AddItem(std::to_string(i));
        w.Combo6.AddItem(std::to_string(i));
    }
    // 12-16. Stirrup frames.
    w.KenYon.SetEnabled(kind == 1 && c.SizeX == c.SizeY);
    w.Frame1.SetVisible(kind == 3);
    w.Frame3.SetVisible(false);
    w.List1.SetVisible(false);
    for (int i = 2; i <= 5; ++i) w.Command[i].SetVisible(false);
    // A wall with the mesh option gets the mesh list, and the hoop frame is for rectangular
    // columns that are not walls.
    if (e.Options.WallMeshOption == 1 && e.EditIsWall == 1) {
        FillMeshList(600);
    } else if (kind == 1 && wallDirection == 0) {
        w.KenYon.SetValue(e.EditDirection == 1 ? gui::vbChecked : gui::vbUnchecked);
        // The hoop lists run to at least 3 and further if the stored counts are larger, so a
        // stored count can always be selected.
        const int hoops = std::max({3, e.EditHoops1, e.EditHoops2});
        w.Combo1.Clear();
        w.Combo2.Clear();
        for (int i = 0; i <= hoops; ++i) {
            w.Combo1.AddItem(std::to_string(i));
            w.Combo2.AddItem(std::to_string(i));
        }
        SelectIfItem(w.Combo1, e.EditHoops1);
        SelectIfItem(w.Combo2, e.EditHoops2);
        const HoopListsEnabled hoopLists = HoopListsOf(e, c.SizeX, c.SizeY);
        w.Combo1.SetEnabled(hoopLists.First);
        w.Combo2.SetEnabled(hoopLists.Second);
        w.KolEtrTipChk.SetEnabled(e.EditDirection != 0);
        w.KolEtrTipChk.SetValue(e.EditTieType == 3 ? gui::vbChecked : gui::vbUnchecked);
        SelectIfItem(w.Combo5, e.EditTieBarsX);
        SelectIfItem(w.Combo6, e.EditTieBarsY);
        w.Frame3.Move(550, 50);
        w.Frame3.SetVisible(true);
    }
    if (kind == 3) {
        SelectIfItem(w.Combo5, e.EditTieBarsX);
        SelectIfItem(w.Combo6, e.EditTieBarsY);
        // Raised so that only its tie-bar row shows, above the choice grid.
        w.Frame3.Move(700, -56);
        w.Frame3.SetVisible(wallDirection == 0);
        // 19a-19f. Stirrup lists, tool buttons, outline, geometry and bar lines.
        w.Label2a.SetCaption(wallDirection > 0 ? Lang("Genel aralık", "stir. spacing") : Lang("Orta aralık", "Mid spacing"));
        w.Label2b.SetCaption(wallDirection > 0 ? Lang("Başlık", "End zone") : Lang("Sık aralık", "Dense spacing"));
        // Polygon columns stand after the ordinary ones in numbering, so the row is what exceeds
        // the column count. The outline is loaded only for rows 1 to 4001.
        const long row = member - model::Model.ColumnCount;
        if (row >= 1 && row <= 4001) common::LoadElementPolygon(model::Model.PolygonColumnTable[row].OutlineTag);
        // Order matters from here: the extents and section geometry come from the outline in work,
        // then the bars are loaded, and only then can bar lines be linked to sides.
        common::PolygonExtents();
        ColumnSectionGeometry(member);
        std::string summary;
        LoadColumnBars(member, summary);
        LinkBarLinesToSides();
        const bool noZones = SectionGeometry.SectionSides[0].ZoneGroup == 0;
        // New end zone, start and end of an edge line, zoom all. The bar-line
        // tools stay disabled while the window carries no action for them.
        const int toolLeft[] = {10, 122, 55, 87};
        // The positions are for buttons 2 to 5 in that order; buttons 4 and 5 are narrower.
        for (int i = 2; i <= 5; ++i) {
            w.Command[i].Move(toolLeft[i - 2], 150, i == 4 || i == 5 ? 30 : 40, 24);
            w.Command[i].SetVisible(true);
            if (i != 3) w.Command[i].SetEnabled(static_cast<bool>(w.Command[i].OnClick));
        }
        // A wall without end zones yet, or any section in the development folder.
        if (w.Command[2].OnClick) w.Command[2].SetEnabled((noZones && wallDirection > 0) || Startup.DevFolderFlag == 1);
        // Starts at 50, so a section without bars, or with larger ones only, gets 50.
        float smallest = 50;
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i)
            smallest = std::min(smallest, static_cast<float>(ColumnBars.Bars[static_cast<std::size_t>(i)].Diameter));
        e.EditMinBarDia = static_cast<std::int32_t>(smallest);
        w.LISTCAP.Clear();
        for (std::int32_t r = StirrupBarRow(); r <= ColumnBarRows(); ++r)
            w.LISTCAP.AddItem("\xF8" + ShortNumber(ColumnBarDiameter(r)));
        // The largest spacing follows the thinnest bar: a factor of 8 and 15 mm give 12 + 0.1, cut
        // to 12. The 0.1 keeps a product that falls just under a whole number from losing a step.
        int n = static_cast<int>(e.Options.DiameterFactor * e.EditMinBarDia / 10 + 0.1);
        if (wallDirection > 0) n = 20;
        n = std::min(n, 20);
        // Raised after the cap of 20, so that a wider stored spacing still appears in the list.
        n = std::max(n, static_cast<int>(e.EditTieSpacing));
        w.LISTARA1.Clear();
        w.LISTARA2.Clear();
        for (int s = 5; s <= n; ++s) {
            w.LISTARA1.AddItem(std::to_string(s));
            w.LISTARA2.AddItem(std::to_string(s));
        }
        for (int i = 0; i < w.LISTCAP.ListCount(); ++i)
            if (rt::Val(w.LISTCAP.List(i).substr(1)) == e.EditTieDia) w.LISTCAP.SetListIndex(i);
        // The list begins at 5, so a spacing of 12 is entry 7. A dense spacing of 0 gives a
        // negative index and leaves its list without a selection.
        SelectIfItem(w.LISTARA1, static_cast<int>(e.EditTieSpacing) - 5);
        SelectIfItem(w.LISTARA2, static_cast<int>(e.EditTieDenseSpacing) - 5);
        w.Frame1.Move(240, 48);
    }
    // 20. Copy note.
    const std::int16_t source = rebar.Get(VR::CopySource);
    if (form && source > 0 && rebar.Get(VR::CopyMark) > 0 && model::Model.ColumnTable.InRange(source)) {
        // Printed where the rebar of the column below was written, so for a copied column this
        // note takes that line's place.
        PrintAt(*form, Lang("Kolon donatı kopya no:", "Column rebar copy no: ") + common::ElementLetter("S") +
                           rt::Trim(rt::Str(model::Model.ColumnTable[source].Number)),
                250, 32, gui::QBColor(7), "Tahoma", 8, false, true);
    }
    // 21. The picture and the first menu.
    e.SectionView[0] = 0;
    e.ToolEventsReady = 2;
    RedrawColumnEditor(-member);
    // A polygon starts without a selected group, since its bars are picked by line; the others
    // start with the main bars.
    RebarScreen.SelectedGroupItem = kind == 3 ? 0 : 1;
    e.EditMenusReady = 0;
    AssignColumnBars();
    e.ToolEventsReady = 2;
    e.EditMenusReady = -1;
}

// Sets up the window for a panel, which is numbered as a beam. Its beam record leads to the
// reinforcement record, so that record must be read first. A number outside the beam table does
// nothing.
void ModifyPanel(std::int32_t member) {
    ColumnEditorState& e = ColumnEditor;
    if (!model::Model.BeamTable.InRange(member)) return;
    if (!Tool2CLoaded() || !Tool2CWindow().Visible() || !ColumnEditorSurfaces.Form) ShowEditorWindow();
    Tool2C& w = Tool2CWindow();
    gui::Picture* form = ColumnEditorSurfaces.Form;
    BeginSetUp(e, w, 2, member);
    w.Frame1.SetVisible(false);
    w.Frame3.SetVisible(false);
    for (int i = 2; i <= 5; ++i) w.Command[i].SetVisible(false);
    w.Command[0].Move(20, 5, 90, 28);
    w.Command[1].Move(120, 5, 90, 28);
    w.LockMove.Move(ColumnEditorSurfaces.ScreenWidth - 35, 183);
    w.LockMove.SetVisible(true);
    w.LockMove.SetValue(model::Settings.Tool2C_Lock != 0 ? 1 : 0);
    if (form) {
        form->Cls();
        DrawEditorHeaderBand(*form, ColumnEditorSurfaces.ScreenWidth);
    }
    w.SCR.Move(0, 0, w.ScaleWidth(), std::max(100.0, w.ScaleHeight() - 260));
    w.SCR.SetAlign(gui::vbAlignBottom);
    w.SCR.SetVisible(true);
    w.SCR.Cls();
    const model::BeamEntry& b = model::Model.BeamTable[member];
    w.SetCaption("P" + rt::Str(b.Number) + Lang(" PANEL DONATISI DEGISTIRILMESI", " MODIFY PANEL REBAR"));
    if (e.Options.WallMeshOption == 1) FillMeshList(560);
    // The panel's beam record names its reinforcement record.
    model::BeamRecord beam;
    const bool beamRead = ReadEditorRecord(model::BeamFileNo, member, beam);
    // Without a beam record the number is 0, and the reinforcement is then not looked up but left
    // blank.
    e.PanelRecordNumber = beamRead ? beam.Get(model::BeamRecord::PanelRecord) : 0;
    // The screen frame tells a panel's menus by the current beam record.
    if (beamRead) model::WorkBuffers.Beam[0] = beam;
    VR& rebar = model::WorkBuffers.Rebar[0];
    const bool read = e.PanelRecordNumber > 0 && ReadEditorRecord(model::PanelRebarFileNo, e.PanelRecordNumber, rebar);
    if (!read) rebar = VR{};
    // Length between the axis crossings less the two end offsets.
    double length = 0;
    {
        const double x1 = common::AxisCrossX(b.LineAxis, b.StartAxis), y1 = common::AxisCrossY(b.LineAxis, b.StartAxis);
        const double x2 = common::AxisCrossX(b.LineAxis, b.EndAxis), y2 = common::AxisCrossY(b.LineAxis, b.EndAxis);
        length = std::hypot(x2 - x1, y2 - y1);
    }
    const double offsets = beamRead ? beam.Get(model::BeamRecord::StartSupportInner) + beam.Get(model::BeamRecord::EndSupportInner) : 0;
    VM swl;
    // A panel record that cannot be read counts as no required stirrup area.
    const float asw = ReadEditorRecord(model::PanelFileNo, e.PanelRecordNumber, swl) ? swl.Get(VM::TieAreaDemand) : 0.0f;
    // The record number and member are kept over the load and set again after it, because the
    // apply writes to this record.
    const std::int32_t panelRecord = e.PanelRecordNumber;
    // The axis distance less the offsets is in metres and goes in as centimetres: 4.2 becomes 420.
    LoadPanelEditorValues(e, read ? &rebar : nullptr, b.Width, b.Depth, (length - offsets) * 100, b.LineAxis <= 2000, asw);
    e.CurrentMemberNumber = member;
    e.PanelRecordNumber = panelRecord;
    if (ZurOffered()) {
        FillZurLists(w, e, "", " ");
        // Beside the bar-diameter legend: one place per offered diameter.
        int offered = 0;
        for (std::int32_t row = MinBarRow(); row <= ColumnBarRows(); ++row) offered += ColumnBarDiameter(row) > 0 ? 1 : 0;
        // Each offered diameter takes 43 in width, so eight of them put the frame at 600 + 344 =
        // 944.
        w.Frame2.Move(600 + 43 * offered, 50);
        w.Frame2.SetVisible(true);
    }
    e.ToolEventsReady = 2;
    // A panel opens on its web bars, the group its mesh list applies to.
    RebarScreen.SelectedGroupItem = 3;
    e.EditMenusReady = 0;
    DrawWallBars();
    AssignColumnBars();
    e.EditMenusReady = -1;
}

// Prepares the neighbours' labels, shows the window, fills it through ModifyColumn and slides it
// in last, when its contents are ready.
void OpenColumnEditor(std::int32_t member) {
    CrossTies.LayoutOwnsCounts = 0;
    // The labels of the columns above and below (the editor reads the
    // member's own records again).
    ColumnNeighbourLabels = ColumnNeighbourLabelState{};
    if (model::Model.ColumnTable.InRange(member)) {
        // A polygonal neighbour's outline and bars do not stay in work.
        const common::WorkPolygonState polygon = common::WorkPolygon;
        const ColumnBarState bars = ColumnBars;
        ColumnNeighbourRebar(member, ColumnNeighbourLabels.Above, ColumnNeighbourLabels.Below);
        common::WorkPolygon = polygon;
        ColumnBars = bars;
    }
    ShowEditorWindow();
    Tool2C& w = Tool2CWindow();
    const model::ColumnEntry* c = model::Model.ColumnTable.InRange(member) ? &model::Model.ColumnTable[member] : nullptr;
    const bool polygon = c && ColumnShapeKindOf(member) == 3;
    if (polygon) w.Frame1.Move(240, 48);
    w.Frame1.SetVisible(polygon);
    w.Command[2].SetVisible(false);
    w.List1.SetVisible(false);
    w.Shape1.SetVisible(false);
    w.Label1.SetVisible(true);
    // ModifyColumn takes its argument by reference, so it gets a local copy.
    std::int32_t m = member;
    ModifyColumn(m);
    SlideTool2CIn(true);
}

// The counterpart for panels: it hides the controls that belong to columns, marks the tool
// window's mode as 2, and has ModifyPanel fill the window before it slides in.
void OpenPanelEditor(std::int32_t member) {
    ShowEditorWindow();
    Tool2C& w = Tool2CWindow();
    w.Frame1.SetVisible(false);
    w.Command[2].SetVisible(false);
    w.List1.SetVisible(false);
    w.Label1.SetVisible(false);
    w.Shape1.SetVisible(false);
    w.SetBackColor(gui::QBColor(0));
    ToolWindows.Tool2C = 2;
    ModifyPanel(member);
    SlideTool2CIn(false);
}

}  // namespace virmon
