/*
 * Collects the members whose sections fail the checks and paints them as a grid of labels with
 * coloured marks in the insufficient members window. ClearInsufficientList starts a new list, and
 * AddInsufficientEntry then appends a code and a flag word for one member.
 * OpenInsufficientMembersWindow expects the list to be filled already: it resets the scroll
 * position, shows the window and calls ListInsufficientSections to paint it. The painter only
 * reads the list, so it can be run again after the scroll offset changes. The count and entries
 * are mirrored in SaveState, which must stay in step with the list.
 */
#include "virmon/building/insufficient_list.h"

#include <array>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members_window.h"

using namespace model;

namespace virmon {

InsufficientListState InsufficientList;

namespace {

// The window heights (twips): the taller one uncovers the note that the
// columns of a retrofit project are checked with their existing bars.
constexpr double WindowHeight = 6975;
constexpr double RetrofitWindowHeight = 7245;

// Rows are 15 units apart and a mark is 4 wide and 6 high, so row 3 gives a block from y 45 to 51.
void Mark(gui::Picture& p, int x, int j, gui::Color colour) {
    p.Line(x, 15 * j, x + 4, 15 * j + 6, colour, gui::BoxMode::Filled);
}

// The coloured marks of one cell, left of its text, in drawing order (a
// later mark covers an earlier one at the same place).
void DrawMarks(gui::Picture& p, int x0, int j, int kind, int foundationKind, int flags,
               const std::array<gui::Color, 10>& c) {
    // Bits 1, 2, 4 and 8 each have their own slot, stepping 5 units further left. Bits 16 and 32
    // reuse the slots of 2 and 4, so with flags 18 the colour c[4] ends up over c[1].
    if (flags & 1) Mark(p, x0 - 9, j, c[0]);
    if (flags & 2) Mark(p, x0 - 14, j, c[1]);
    if (flags & 4) Mark(p, x0 - 19, j, c[2]);
    if (flags & 8) Mark(p, x0 - 24, j, c[3]);
    if (flags & 16) Mark(p, x0 - 14, j, c[4]);
    if (flags & 32) Mark(p, x0 - 19, j, c[5]);
    // The meaning of bit 64 depends on the element kind, so the kind has to be decoded from the
    // code before drawing.
    if (flags & 64) {
        if (kind == 0 && foundationKind == 1) Mark(p, x0 - 8, j, c[9]);       // footing height
        else if (kind == 3 || kind == 4) Mark(p, x0 - 14, j, c[8]);         // wall force transfer
        else Mark(p, x0 - 14, j, c[6]);                                      // deflection
    }
    if (flags & 256) {
        Mark(p, x0 - 9, j, c[0]);
        p.Line(x0 - 9, 15 * j, x0 - 5, 15 * j + 6, gui::RGB(0, 0, 0), gui::BoxMode::Box);
    }
    // This mark has no fixed slot; it moves left according to the bits tested here. For kind 1,
    // flags 129 put it at x0 - 14 and flags 193 at x0 - 19, because bit 64 then holds x0 - 14.
    if (flags & 128) {
        int x = 0;
        if (kind == 1) {
            x = (flags & 1) == 0 ? x0 - 9 : (flags & 64) != 0 ? x0 - 19 : x0 - 14;
        } else {
            x = (flags & 1) == 0 ? x0 - 9 : (flags & 2) == 0 ? x0 - 14 : (flags & 8) != 0 ? x0 - 19 : x0 - 24;
        }
        Mark(p, x, j, kind == 1 ? c[9] : c[7]);
    }
}

}  // namespace

// Only the count of the saved list is reset; its old entries stay in the array but no longer
// count.
void ClearInsufficientList() {
    InsufficientListState& l = InsufficientList;
    l.InsufficientCount = 0;
    l.InsufficientCodes.Clear();
    l.InsufficientFlags.Clear();
    l.ListScrollOffset = 0;
    SaveState.InsufficientMemberCount = 0;
}

// Codes and flags are parallel lists read with the same index from 1, so both must be appended
// together.
void AddInsufficientEntry(int32_t code, int16_t flags) {
    InsufficientListState& l = InsufficientList;
    l.InsufficientCodes.Append(code);
    l.InsufficientFlags.Append(flags);
    ++l.InsufficientCount;
    // The saved list (".GER") and the 3D view's marks take the same entry,
    // as far as the saved list reaches.
    ProjectSaveState& save = SaveState;
    using Saved = decltype(save.InsufficientMemberList);
    // The pre-increment fills slots 1 to Upper. Further entries still reach the window's list but
    // are dropped from the saved one.
    if (save.InsufficientMemberCount < Saved::Upper)
        save.InsufficientMemberList[++save.InsufficientMemberCount] = InsufficientMember{code, flags};
}

// A code is kind * 1000000 + number: 2000017 gives the letter for "K" followed by 17. Unknown
// kinds and footing rows outside their table give an empty label.
std::string InsufficientEntryLabel(int32_t code) {
    const int32_t kind = code / 1000000;
    if (kind == 0) {
        // Foundations pack a second level into the code: 2012 is foundation kind 2, row 12 of the
        // single footing table.
        const int32_t fk = code / 1000, row = code - 1000 * fk;
        if (fk == 1 && row >= 1 && row <= Model.ContinuousFootingTable.UBound())
            return rt::RTrim(Model.ContinuousFootingTable[row].Label);
        if (fk == 2 && row >= 1 && row <= Model.SingleFootingTable.UBound())
            return rt::RTrim(Model.SingleFootingTable[row].Label);
        return "";
    }
    static const char* const Letters[] = {"", "D", "K", "S", "P", "M"};
    if (kind < 1 || kind > 5) return "";
    const std::string letter = kind == 4 ? std::string("P") : common::ElementLetter(Letters[kind]);
    return letter + std::to_string(code - kind * 1000000);
}

void ListInsufficientSections() {
    InsufficientMembersWindow* g = OpenInsufficientWindow();
    if (!g) return;
    // The slab-height check belongs to the TS500 codes only.
    const bool slabHeight = Options.DesignCodeIndex() <= 1;
    g->Label1[10].SetVisible(slabHeight);
    g->Shape1[9].SetVisible(slabHeight);
    gui::Picture& p = g->PCR.Surface();
    p.Cls();
    p.SetFontName("Comic Sans MS");
    p.SetFontSize(8);
    p.SetForeColor(gui::QBColor(1));
    const InsufficientListState& l = InsufficientList;
    if (l.InsufficientCount == 0) {
        p.SetCurrentX(180);
        p.SetCurrentY(70);
        p.Print(common::LangText("KESITI YETERSIZ ELEMAN YOK..", "ALL MEMBER SECTIONS OK.."));
        return;
    }
    std::array<gui::Color, 10> colours{};
    // The mark colours are read from the window's own shapes, so a colour changed there carries
    // over to the grid.
    for (int k = 0; k < 10; ++k) colours[static_cast<std::size_t>(k)] = g->Shape1[k].FillColor();
    for (int column = 0; column < InsufficientGridColumns; ++column) {
        for (int j = 1; j <= InsufficientGridRows; ++j) {
            // The grid fills column by column: with no scrolling, the top cell of the second
            // column shows entry InsufficientGridRows + 1. The first entry past the end leaves
            // both loops, since all later cells would be empty too.
            const int64_t entry = int64_t(l.ListScrollOffset) + column * InsufficientGridRows + j;
            if (entry > l.InsufficientCount || entry < 1) return;
            const int32_t code = l.InsufficientCodes[static_cast<long>(entry)];
            const int flags = l.InsufficientFlags[static_cast<long>(entry)];
            const int32_t kind = code / 1000000;
            const int x0 = 80 * column + 40;
            p.SetCurrentX(x0);
            p.SetCurrentY(15 * j - 5);
            p.Print(InsufficientEntryLabel(code));
            DrawMarks(p, x0, j, kind, kind == 0 ? code / 1000 : 0, flags, colours);
        }
    }
}

// Called by CheckAllMemberSections(1) once the whole-building check has
// filled the list.
void OpenInsufficientMembersWindow() {
    InsufficientList.ListScrollOffset = 0;
    InsufficientMembersWindow& g = InsufficientWindow();
    const bool retrofit = ResultFiles.ExistingRebarMode == 1;
    g.Label1[4].SetVisible(retrofit);
    g.SetHeight(retrofit ? RetrofitWindowHeight : WindowHeight);
    g.Move(MainState.PlanScreenLeft, MainState.PlanScreenTop);
    ZovMain* w = MainWindow();
    g.Show(gui::vbModeless, w);
    // The window is modeless, so Show returns and the listing below can run; disabling the main
    // window still keeps the user from working there meanwhile.
    if (w) w->SetEnabled(false);
    g.Hover = InsufficientCell{};
    ListInsufficientSections();
    const int32_t count = InsufficientList.InsufficientCount;
    g.Vscroll1.SetMin(0);
    g.Vscroll1.SetMax(count);
    g.Vscroll1.SetValue(0);
    // The bar starts at 0 to match the offset reset above, and is hidden when the whole list fits
    // on one page.
    g.Vscroll1.SetVisible(count > InsufficientPageEntries);
}

}  // namespace virmon
