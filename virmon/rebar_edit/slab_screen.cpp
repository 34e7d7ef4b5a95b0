// The slab screen on tool2: the six section boxes (and the rib box of a
// ribbed slab), the choice panel of the picked row, the welded-mesh list
// and the spacing slider.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/design/slab_clear_spans.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/foundation_screen.h"
#include "virmon/rebar_edit/mesh_choice.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

namespace {

using common::LangText;
using D = model::SlabDesignRecord;

// The menu of the selected row as last opened (the neighbour rows keep it).
EditorMenu LastMenu;

const gui::Color DarkBlue = gui::RGB(0, 0, 128);

// Pads with blanks or cuts to exactly n characters, so the list columns line up whatever the
// length of the text: "AB" with n = 8 gets six blanks.
std::string ListCut(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// One line of the mesh list: name, the two directions and their areas.
std::string SlabMeshListLine(const model::MeshEntry& m) {
    // A single wire leaves blanks after the diameter and any other count puts a "d" there:
    // diameter text "8" becomes "8   " or "8d  ". The spacing is stored in mm and shown in cm, so
    // 150 mm reads 15.
    const auto direction = [](float d, int wires, float spacingMm) {
        return std::string("\xA1\xF8") + ListCut(NumText(d) + (wires == 1 ? "   " : "d  "), 4) + "/" +
               ListCut(NumText(spacingMm / 10) + "   ", 2);
    };
    return ListCut(m.MeshName, 8) + direction(m.MeshDiameter1, m.BarsPerPlace1, m.MeshSpacing1) +
           direction(m.MeshDiameter2, m.BarsPerPlace2, m.MeshSpacing2) + "\xA1" + common::FieldNum(m.V9, 4, 1) +
           "\xA1" + common::FieldNum(m.V10, 4, 1);
}

// Fills the list only when it is still empty, so later slabs reuse the entries and just the
// heading, the position and the lengths are renewed.
void ShowMeshList(RebarEditWindow& w, std::int32_t slab) {
    const auto& lib = model::BarLibraries;
    int rows = w.List1.ListCount();
    if (rows == 0) {
        for (std::int32_t j = 1; j <= std::min(lib.MeshCount, 1000); ++j) {
            // Skipped meshes make the list index differ from the library row, which is why a
            // clicked entry is later traced back by its text and not by its index.
            if (lib.MeshLibrary[j].MeshUsable != 1) continue;
            w.List1.AddItem(SlabMeshListLine(lib.MeshLibrary[j]));
            ++rows;
        }
    }
    // With no usable mesh there is nothing to choose, so neither the heading nor the list appears
    // and the additional bar lengths below are not set here.
    if (rows == 0) return;
    // On a ribbed slab the stirrup box stands at x = 550, so the list moves right to 850.
    const int left = SlabEdit.RibbedSlab != 0 ? 850 : 550;
    gui::Picture& p = w.Surface();
    p.SetFontName("Tahoma");
    p.SetFontBold(true);
    p.SetFontSize(8);
    MeshTable(p, LangText("HASIR DONATI SECIMI", "SELECT GRID REINFORCEMENT"), left, 180);
    // The control keeps its position in twips while `left` is in pixels; the rounded comparison
    // avoids moving a list that already stands in the right place.
    if (!w.List1.Visible() || std::lround(gui::TwipsToPixels(w.List1.Left())) != left) {
        w.List1.Move(gui::PixelsToTwips(left), gui::PixelsToTwips(180),
                     gui::PixelsToTwips(MainState.ScreenWidthPx < 1000 ? 240 : 280), gui::PixelsToTwips(120));
        w.List1.SetVisible(true);
    }
    // On a slab without ribs the clear spans become the lengths of the additional bars, one for
    // each side; a ribbed slab keeps the lengths it has.
    if (SlabEdit.RibbedSlab == 0) {
        SlabEditState& s = SlabEdit;
        double xl = 0, xr = 0, yl = 0, yr = 0;
        SlabClearSpans(slab, xl, xr, yl, yr);
        s.XLeftAddLength = static_cast<float>(xl);
        s.XRightAddLength = static_cast<float>(xr);
        s.YLeftAddLength = static_cast<float>(yl);
        s.YRightAddLength = static_cast<float>(yr);
    }
}

// Joins the names of the set bits in table order, not in bit order of X before Y, and ends with
// the common phrase. Flags 0x12 give "Y dir. left add, X dir. left add, are Sherwall transfer
// rebar". With none of the four bits set only the phrase remains, so the caller tests for zero
// first.
std::string TransferNote(std::uint8_t flags) {
    struct Text {
        std::uint8_t bit;
        const char *tr, *en;
    };
    const Text texts[] = {{0x02, "Y yönü sol ilave", "Y dir. left add"},
                          {0x04, "X yönü sağ ilave", "X dir. right add"},
                          {0x08, "Y yönü sağ ilave", "Y dir. right add"},
                          {0x10, "X yönü sol ilave", "X dir. left add"}};
    std::string line;
    for (const Text& t : texts)
        if (flags & t.bit) line += LangText(t.tr, t.en) + ", ";
    return line + LangText("perde aktarma donatısıdır.", "are Sherwall transfer rebar");
}

}  // namespace

// Rebuilds all panel rows from SlabEdit. The areas are computed first because the row texts and
// the box totals read them, so this has to run after any change to a group and before
// AssignSlabBars, which relies on the row count left here.
void DrawSlabRebarPanel() {
    RebarScreenState& r = RebarScreen;
    SlabEditState& s = SlabEdit;
    // Counting restarts at zero and the boxes are written in the order of their rows, which keeps
    // item number and panel row the same; the click handling and the dome branch below depend on
    // that.
    r.RebarItemCount = 0;
    ComputeSlabAreas();
    const RebarWindow window = EditWindowScreen();
    const SlabTableValues v = SlabValues(s.Slab);
    const bool dome = v.SpanMode == 3;
    // Ribs in X hide the Y line; ribs in Y hide the X line and bring the Y
    // boxes up into its place.
    double xTop = 3, yTop = 150;
    // A hidden line is still written, only at a negative top above the window. Its three boxes
    // keep their item numbers, so the rows after them do not shift.
    if (s.RibLayout == 1) {
        yTop = -350;
    } else if (s.RibLayout == 2) {
        xTop = -497;
        yTop = 3;
    }
    struct Box {
        const char *tr, *en;
        double left, top;
        int first;
        double provided;
        float need;
    };
    // A support box adds the slab's own additional, bent and montage bars to the neighbour's
    // share: 2.0 + 1.5 + 0.5 + 1.0 gives 5.0 against the need. A span box adds bent and straight
    // bars, so bent bars count both in the span and at the two supports. The topping mesh counts
    // only in the span along the ribs.
    const Box boxes[6] = {
        {"X SOL UST DONATI", "X LEFT TOP REBAR", 3, xTop, 1,
         double(s.XLeftAddArea) + s.XBentArea + s.XLeftNbArea + s.XMontageArea, s.XLeftNeed},
        {dome ? "YATAY DONATISI" : "X ACIKLIK DONATISI", dome ? "HORIZONTAL REBAR" : "Xdir SPAN REBAR", 185, xTop, 4,
         double(s.XBentArea) + s.XStraightArea + (s.RibLayout == 1 ? s.GridbarArea : 0.0f), s.XSpanNeed},
        {"X SAG UST DONATI", "X RIGHT TOP REBAR", 367, xTop, 7,
         double(s.XRightAddArea) + s.XBentArea + s.XRightNbArea + s.XMontageArea, s.XRightNeed},
        {"Y SOL UST DONATI", "Y LEFT TOP REBAR", 3, yTop, 10,
         double(s.YLeftAddArea) + s.YBentArea + s.YLeftNbArea + s.YMontageArea, s.YLeftNeed},
        {dome ? "DIKEY DONATISI" : "Y ACIKLIK DONATISI", dome ? "VERTICAL REBAR" : "Y dir SPAN   REBAR", 185, yTop, 13,
         double(s.YBentArea) + s.YStraightArea + (s.RibLayout == 2 ? s.GridbarArea : 0.0f), s.YSpanNeed},
        {"Y SAG UST DONATI", "Y RIGHT TOP REBAR", 367, yTop, 16,
         double(s.YRightAddArea) + s.YBentArea + s.YRightNbArea + s.YMontageArea, s.YRightNeed},
    };
    for (const Box& b : boxes) {
        // The three texts go just past the current count, before the call that draws them as one
        // box; the next box then starts behind them.
        for (int i = 0; i < 3; ++i) r.RebarItemList[r.RebarItemCount + 1 + i].Text = SlabRowText(b.first + i);
        WriteRebarLabels(window, LangText(b.tr, b.en), b.left, b.top, 3, b.provided, b.need);
    }
    if (s.RibbedSlab != 0) {
        const std::string tie = SlabRowText(21), web = SlabRowText(22);
        // Web bars force four rows even when the tie text is empty: row 22 must stay item 22, so
        // an empty row 21 is kept as a place holder. Without web bars the box ends after the ties,
        // or after the distribution bars.
        const int rows = !web.empty() ? 4 : !tie.empty() ? 3 : 2;
        r.RebarItemList[r.RebarItemCount + 1].Text = SlabRowText(19);
        r.RebarItemList[r.RebarItemCount + 2].Text = SlabRowText(20);
        r.RebarItemList[r.RebarItemCount + 3].Text = tie;
        r.RebarItemList[r.RebarItemCount + 4].Text = web;
        WriteRebarLabels(window, LangText("ETRIYE/DAGITMA", "STIRRUP/TEMPARATURE"), 550, 150, rows, 0, 0);
    }
    if (s.RibLayout == 1) PrintOnEditWindow(LangText("X YÖNÜ NERVÜR", "X dir. RIBBED"), 220, 212, DarkBlue);
    if (s.RibLayout == 2) PrintOnEditWindow(LangText("Y YÖNÜ NERVÜR", "Y dir. RIBBED"), 220, 212, DarkBlue);
    // Shows separately the mesh area that the span total above already contains, under the one
    // line that is visible: 105 pixels below xTop for ribs in X, below yTop for ribs in Y.
    if (s.GridbarArea > 0 && (s.RibLayout == 1 || s.RibLayout == 2)) {
        const double top = (s.RibLayout == 1 ? xTop : yTop) + 105;
        PrintOnEditWindow("As=" + common::FormatNum(s.GridbarArea, "###0.##") + LangText(" Hasir", " Gridbar"), 197, top,
                          DarkBlue);
    }
    // The flags come from the design record as last read, so edits on the screen do not change
    // this note until the record is read again.
    const std::uint8_t transfer = s.Design.Get(D::TransferFlags);
    if (transfer != 0)
        PrintOnEditWindow(TransferNote(transfer), 20, s.RibbedSlab != 0 && s.RibLayout == 1 ? 250 : 287,
                          gui::RGB(0, 128, 0));
    // Remembers where the panel rows end. The choice grid is rebuilt from this count each time, so
    // its cells replace the former ones and do not pile up behind them.
    r.PanelItemCount = r.RebarItemCount;
    if (!dome) return;
    // A dome keeps its two span rows only.
    const double w = MainState.ScreenWidthPx;
    // The other items are moved off the screen and not removed, since rows 4 and 13 must keep
    // their numbers. Each old rectangle is wiped before its coordinates are overwritten; on a
    // screen 1024 wide the item then lies at 1124 to 1154, out of reach of a click.
    for (std::int32_t k = 1; k <= r.PanelItemCount; ++k) {
        if (k == 4 || k == 13) continue;
        RebarItem& it = r.RebarItemList[k];
        if (it.Right > it.Left) ClearEditWindowStrip(it.Left, it.Top, it.Right, it.Bottom);
        it.Left = static_cast<std::int32_t>(w + 100);
        it.Right = static_cast<std::int32_t>(w + 130);
        it.Top = 1000;
        it.Bottom = 1030;
    }
    // Wipes the left and right columns with their headings; the span boxes between them, starting
    // at x = 185, stay.
    ClearEditWindowStrip(3, 3, 180, 300);
    ClearEditWindowStrip(362, 3, 545, 300);
}

// Builds the grid around the centre cell, index 2 of the diameters and counts on the screen.
// Title, need and limits come from LastMenu, so AssignSlabBars must have opened the row's menu
// before.
void ShowSlabBarChoices(int perRib) {
    RebarScreenState& r = RebarScreen;
    // Rib web bars change two at a time, so a count of 4 is stepped to 2 or 6; other rows step by
    // one.
    const int step = r.SelectedGroupItem == 22 ? 2 : 1;
    EditorMenu m = LastMenu;
    m.Diameter = r.ChoiceDiameters[2];
    m.Count = r.ChoiceCounts[2];
    const EditorChoices c = SlabBarChoices(m, perRib, step);
    ChoicesToScreen(c);
    r.ChoiceAreas[2] = c.Area;
    r.RebarItemCount = r.PanelItemCount;
    // Turns the per-rib flag round: 1 (counted per rib) gives mode 0, and 0 (by spacing) gives
    // mode 1, as ModifySlab sets it at the start.
    r.ChoiceMode = std::abs(1 - perRib);
    if (MainState.ScreenWidthPx > 790) DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 550, 3);
    else DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 3, 310);
}

// Opens the menu of the selected row: its choices, its note, its mesh in the list and the slider.
// Screen values left by the former row are replaced, so a caller that wants its own note must set
// it afterwards.
void AssignSlabBars() {
    RebarScreenState& r = RebarScreen;
    SlabEditState& s = SlabEdit;
    r.RebarItemCount = r.PanelItemCount;
    r.MinBarCount = 1;
    r.ChoiceSpacing = 0;
    r.ChoiceEndSpacing = 0;
    // The reference diameter: the first slab bar of at least 8 mm.
    float reference = 0;
    const auto& bars = model::BarLibraries;
    // The count is held within 0 to 13 before it indexes the table. An empty column, or one with
    // nothing of 8 mm or more, leaves the reference at 0.
    for (int k = 1; k <= std::clamp(bars.BarGroupCount[1], 0, 13); ++k)
        if (bars.BarTable[1][k] >= 8) {
            reference = bars.BarTable[1][k];
            break;
        }
    const std::int32_t row = r.SelectedGroupItem;
    RebarEditWindow* w = EditWindowIfLoaded();
    const bool mesh = SlabMeshInUse();
    // On a ribbed slab a mesh can only serve as the topping's distribution bars, row 20, so the
    // list is locked for the other rows.
    if (w && mesh) w->List1.SetEnabled(s.RibbedSlab == 0 || row == 20);
    // The former menu is handed in because a neighbour's row has no choice of its own and keeps
    // showing the last one.
    const SlabRowMenu menu = SlabMenuOf(row, LastMenu);
    LastMenu = menu.Menu;
    s.MeshNameText = menu.MeshName;
    s.MenuMeshRow = menu.MeshRow;
    s.MenuPerRib = static_cast<float>(menu.PerRib);
    MenuToScreen(menu.Menu);
    r.MinDiameter = reference;
    r.ChoiceNote = menu.Note;
    ShowSlabBarChoices(menu.PerRib);
    if (!w) return;
    gui::Picture& p = w->Surface();
    p.SetFontName("Courier ZOV");
    p.SetFontBold(true);
    p.SetFontTransparent(false);
    p.SetForeColor(gui::RGB(128, 0, 0));
    p.SetCurrentX(660);
    p.SetCurrentY(62);
    p.Print(s.MeshNameText);
    p.SetFontTransparent(true);
    if (mesh && menu.MeshRow > 0 && w->List1.ListCount() > 0) {
        // Selecting the entry must not lay the mesh again.
        const std::int32_t active = r.ToolListActive;
        r.ToolListActive = 0;
        // The menu holds the name in angle brackets while the list entries carry it bare, so the
        // first and last characters are dropped before the search.
        const std::string name = menu.MeshName.substr(1, menu.MeshName.size() - 2);
        int found = -1;
        for (int i = 0; i < w->List1.ListCount() && found < 0; ++i)
            if (w->List1.List(i).find(name) != std::string::npos) found = i;
        // When no entry carries the name, -1 clears the selection and the slider is set below as
        // for plain bars.
        w->List1.SetListIndex(found);
        r.ToolListActive = active;
        if (found >= 0) return;
    } else if (w->List1.ListCount() > 0 && w->List1.ListIndex() >= 0) {
        const std::int32_t active = r.ToolListActive;
        r.ToolListActive = 0;
        w->List1.SetListIndex(-1);
        r.ToolListActive = active;
    }
    // The slider works in whole centimetres from 10 up. The upper end is never below 10, which
    // keeps the range valid for the clamp: a largest spacing of 24.6 gives 10 to 25, and a current
    // value of 8 is shown as 10.
    if (s.RibbedSlab == 0) {
        w->Xspace1.SetMin(10);
        w->Xspace1.SetMax(std::max(10, static_cast<int>(std::lround(r.MaxChoiceSpacing))));
        w->Xspace1.SetValue(std::clamp(static_cast<int>(std::lround(r.ChoiceCounts[2])), w->Xspace1.Min(),
                                       w->Xspace1.Max()));
        w->Xspace1.SetVisible(true);
    } else {
        w->Xspace1.SetVisible(false);
    }
}

// Applies the clicked cell, then redraws. The choices go back to the screen only if the group
// changed; the panel comes before the menu since the menu needs the new areas and row count.
void SlabEditorClick() {
    RebarScreenState& r = RebarScreen;
    r.ChoiceNote.clear();
    EditorChoices c = ChoicesFromScreen();
    std::string note;
    const bool changed = ApplySlabChoice(r.SelectedGroupItem, ClickedCell(), c, note);
    if (changed) ChoicesToScreen(c);
    DrawSlabRebarPanel();
    AssignSlabBars();
    // Set last because AssignSlabBars has just put the menu's own note there.
    if (!note.empty()) r.ChoiceNote = note;
}

std::int32_t SaveSlabEdit() {
    // Starts as refused, so a save that breaks off before giving a result is never reported as
    // written.
    std::int32_t result = 1;
    return SaveWithMessage([&] { SaveSlabBars(result); }) ? result : 1;
}

// Opens the screen for one slab. The records are read first, as the caption, the layout and the
// starting row all depend on them.
void ModifySlab(std::int32_t slab) {
    RebarScreenState& r = RebarScreen;
    MainState.Tool2Shown = 1.0;
    MainState.CurrentMemberNumber = slab;
    r.GroupBoxExtra = 0;
    ReadSlabEdit(slab);
    SlabEditState& s = SlabEdit;
    r.SlabRibbed = s.RibbedSlab != 0 ? 1 : 0;
    const SlabTableValues v = SlabValues(slab);
    std::string caption = common::ElementLetter("D") + rt::Trim(rt::Str(static_cast<double>(v.SlabNumber)));
    caption += s.RibbedSlab != 0 ? LangText(" NERVUR DONATI DEGISTIRILMESI", " MODIFY RIBBED REINFORCEMENT")
                                 : LangText(" PLAGI DONATI DEGISTIRILMESI", " MODIFY SLAB REINFORCEMENT");
    if (v.SpanMode == 3) caption += LangText(" KUBBE DONATI DEGISTIRILMESI", " MODIFY DOME REINFORCEMENT");
    ClearEditWindow(caption);
    r.ShowsSlab = true;
    RebarEditWindow& w = EditWindow();
    w.Command[0].Move(gui::PixelsToTwips(770), gui::PixelsToTwips(20));
    w.Command[1].Move(gui::PixelsToTwips(770), gui::PixelsToTwips(60));
    if (SlabMeshInUse()) ShowMeshList(w, slab);
    r.ChoiceMode = s.RibbedSlab != 0 ? 0 : 1;
    r.ChoiceSpacing = 0;
    // Starts on a span row that can be seen: with ribs in Y the X line is hidden, so row 13
    // replaces row 4. Both rows also remain on a dome.
    r.SelectedGroupItem = s.RibLayout == 2 ? 13 : 4;
    // Keeps the menu of the slab edited before from showing through on this one.
    LastMenu = EditorMenu{};
    // Held at 0 while the screen is set up, so that selecting the current mesh in the list does
    // not count as a click; -1 at the end makes the list live.
    r.ToolListActive = 0;
    DrawSlabRebarPanel();
    AssignSlabBars();
    r.ToolListActive = -1;
    w.Xspace1.Move(gui::PixelsToTwips(550), gui::PixelsToTwips(105), gui::PixelsToTwips(290), w.Xspace1.Height());
    // AssignSlabBars returns before touching the slider when the row's mesh is found in the list,
    // so it is shown here in that case too.
    if (s.RibbedSlab == 0) w.Xspace1.SetVisible(true);
}

void ApplyMeshChoice(std::int32_t row) {
    RebarEditWindow* w = EditWindowIfLoaded();
    if (!w || row < 0 || row >= w->List1.ListCount()) return;
    SlabEditState& s = SlabEdit;
    const std::int32_t line = RebarScreen.SelectedGroupItem;
    // The groups a mesh may be laid on, as the mesh choice takes them.
    SlabMeshBars bars;
    // These arrays and those in `bars` share one order, X left, X right, Y left, Y right; index k
    // must mean the same side in all of them.
    SlabBarGroup* adds[4] = {&s.XLeftAdd, &s.XRightAdd, &s.YLeftAdd, &s.YRightAdd};
    const std::int32_t shared[4] = {s.XLeftAddShared, s.XRightAddShared, s.YLeftAddShared, s.YRightAddShared};
    const std::int32_t numbers[4] = {s.XLeftNbNumber, s.XRightNbNumber, s.YLeftNbNumber, s.YRightNbNumber};
    for (int k = 0; k < 4; ++k) {
        bars.Additional[k] = {adds[k]->Diameter, adds[k]->Spacing, adds[k]->MeshWires};
        bars.TrFlag[k] = adds[k]->MeshGroup == 1 ? 1.0f : 0.0f;
        bars.NeighbourOwns[k] = shared[k] != 0;
        bars.NeighbourSlab[k] = numbers[k];
    }
    bars.StraightX = {s.XStraight.Diameter, s.XStraight.Spacing, s.XStraight.MeshWires};
    bars.StraightY = {s.YStraight.Diameter, s.YStraight.Spacing, s.YStraight.MeshWires};
    bars.BentX = {s.XBent.Diameter, s.XBent.Spacing, -1};
    bars.BentY = {s.YBent.Diameter, s.YBent.Spacing, -1};
    bars.DistributionDiameter = s.TemperatureBars.Diameter;
    bars.DistributionSpacing = s.TemperatureBars.Spacing;
    bars.DistributionMeshRow = s.TemperatureMesh;
    bars.RequiredSpanX = s.XSpanNeed;
    bars.RequiredSpanY = s.YSpanNeed;
    // The mesh is laid on the copy in `bars`, so SlabEdit stays untouched when the result is
    // nothing or only a message.
    const MeshChoiceResult done = ApplyMeshToSlab(bars, line, MeshRowOfListEntry(w->List1.List(row)));
    if (done == MeshChoiceResult::Nothing) return;
    if (done == MeshChoiceResult::Message) {
        // A neighbour's row: its name in the menu, the bars unchanged.
        RebarScreen.ChoiceNote = bars.Message;
        // Only the grid is redrawn: AssignSlabBars would replace the message with the menu's note.
        ShowSlabBarChoices(static_cast<int>(s.MenuPerRib));
        return;
    }
    for (int k = 0; k < 4; ++k) {
        const SlabSpacedBars& a = bars.Additional[k];
        SlabBarGroup& g = *adds[k];
        // An unchanged group must be skipped, because the flag knows only 1 and 0: a stored group
        // digit of 2 goes out as 0 and would come back as 0, losing the digit.
        if (a.Diameter == g.Diameter && a.Spacing == g.Spacing && a.Wires == g.MeshWires &&
            bars.TrFlag[k] == (g.MeshGroup == 1 ? 1.0f : 0.0f))
            continue;
        g.Diameter = a.Diameter;
        g.Spacing = a.Spacing;
        g.MeshWires = a.Wires;
        g.MeshGroup = bars.TrFlag[k];
    }
    // Leaves MeshGroup as it is, since the mesh choice returns no such flag for straight bars.
    const auto take = [](SlabBarGroup& g, const SlabSpacedBars& b) {
        g.Diameter = b.Diameter;
        g.Spacing = b.Spacing;
        g.MeshWires = b.Wires;
    };
    take(s.XStraight, bars.StraightX);
    take(s.YStraight, bars.StraightY);
    s.XBent.Diameter = bars.BentX.Diameter, s.XBent.Spacing = bars.BentX.Spacing;
    s.YBent.Diameter = bars.BentY.Diameter, s.YBent.Spacing = bars.BentY.Spacing;
    s.TemperatureBars.Diameter = bars.DistributionDiameter;
    s.TemperatureBars.Spacing = bars.DistributionSpacing;
    s.TemperatureMesh = bars.DistributionMeshRow;
    // A group of the neighbour's is left as it was; its menu names the neighbour.
    DrawSlabRebarPanel();
    AssignSlabBars();
}

}  // namespace virmon
