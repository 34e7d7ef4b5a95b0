/*
 * Opens a pop-up on the plan where the user types a member name and picks a row, either to zoom to
 * that slab, beam or column or to copy the current member's rebar. ShowMemberFinder fills it and
 * stores the copy source in MainEvents; MemberPopupChoice acts on the row, calls
 * FindMemberForFinder for rows 1 to 3 and zooms to the corners it gets back. Those row numbers
 * double as member kinds, so the list order has to stay slab, beam, column. The same handler also
 * serves a choice between two beams, told apart by PickListChoice 0.
 */
#include "virmon/mainwindow/member_finder.h"

#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/commands/command_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_services.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/view3d/result_sheet_services.h"

using namespace model;
using namespace virmon::planfields;
using common::AxisCrossX;
using common::AxisCrossY;

namespace virmon {

namespace {

// Str puts a blank before a non-negative number; LTrim removes it so that letter and number join
// up.
std::string NumberText(int32_t n) { return rt::LTrim(rt::Str(n)); }

}  // namespace

void ShowMemberFinder(ZovMain& w, float x, float y) {
    if (Model.CurrentStorey < 1) return;
    const int32_t kind = MainState.CurrentMemberKind, number = MainState.CurrentMemberNumber;
    const bool copyRow = number > 0 && kind >= 1 && kind <= 3;
    const double width = copyRow ? 2100 : 1500;
    w.MemLabel.Move(15, 15, width, 225);
    w.MemText.Move(15, 240, width, 285);
    w.PopKiris.Move(15, w.MemText.Height() + w.MemText.Top() + 60, width, 300);
    w.PopKiris.Clear();
    w.PopKiris.AddItem(common::LangText("PLAK BULMA", "FOUND SLAB"));
    w.PopKiris.AddItem(common::LangText("KIRIS BULMA", "FOUND BEAM "));
    w.PopKiris.AddItem(common::LangText("KOLON BULMA", "FOUND COLUMN"));
    std::string letter;
    int32_t name = 0;
    if (kind == 2 && number > 0 && number <= Model.BeamTotal) {
        // A non-zero V15 decides first; only then does the index separate the beams up to
        // BeamProperCount ("K") from those after it ("M").
        letter = Model.BeamTable[number].V15 != 0 ? "P" : number > BeamProperCount() ? "M" : "K";
        name = Model.BeamTable[number].Number;
    } else if (kind == 3 && number > 0 && number <= Model.ColumnTotal && PlanView.CurrentColumnNode < 3) {
        letter = "S";
        name = Model.ColumnTable[number].Number;
    } else if (kind == 1 && number >= 1 && number <= Model.FloorCount) {
        letter = "D";
        name = Model.FloorTable[number].Number;
    }
    // An empty letter means no kind and range test passed, so the copy row is left out and the
    // earlier copy source stays.
    if (!letter.empty()) {
        w.PopKiris.AddItem(common::ElementLetter(letter) + NumberText(name) +
                           common::LangText(" DONATI KOPYALAMA", " REBAR COPY"));
        MainEvents.CopySourceKind = kind;
        MainEvents.CopySourceNumber = number;
    }
    const double tx = gui::TwipsPerPixelX(), ty = gui::TwipsPerPixelY();
    // 16 pixels a row, turned into twips: four rows at 15 twips per pixel give 960.
    w.PopKiris.SetHeight(16 * w.PopKiris.ListCount() * ty);
    w.PopKiris.Refresh();
    // FramePop works in pixels of the main window.
    const double frameWidth = w.PopKiris.Width() / tx + 2;
    const double frameHeight = (w.PopKiris.Height() + w.PopKiris.Top()) / ty + 2;
    // The offsets put the clicked point inside the frame, so the pointer starts over the pop-up
    // and the general timer does not begin its countdown to hide it.
    w.FramePop.Move(w.SCR.Left() + x - 25, w.SCR.Top() + y - 15, frameWidth, frameHeight);
    w.FramePop.SetVisible(true);
    w.FramePop.ZOrder(0);
    w.Label1.SetVisible(false);
    w.MemText.SetText(NumberText(Model.CurrentStorey));
    // The caret goes behind the storey number, ready for the rest of the name: position 1 after
    // "3", 2 after "12".
    w.MemText.SetSelStart(Model.CurrentStorey < 10 ? 1 : 2);
    if (w.Visible()) w.MemText.SetFocus();
    gui::DoEvents();
    common::MemberLabels.PickListOpen = 1;
    common::MemberLabels.PickListChoice = 1;
    // Zero means no countdown is running; PopupStep stores the time here once the pointer is
    // outside.
    common::MemberLabels.PickListValue = 0;
}

int32_t FindMemberForFinder(int row, int32_t name, FinderTarget& t) {
    // The storey is the whole part of name / divisor: 312 with divisor 100 gives 3. A zero divisor
    // gives storey 0 instead of a division by zero.
    auto storeyOf = [name](int32_t divisor) {
        return divisor == 0 ? 0 : static_cast<int32_t>(rt::Int(static_cast<double>(name) / divisor));
    };
    if (row == 1) {
        for (int32_t i = 1; i <= Model.FloorCount; ++i) {
            if (Model.FloorTable[i].Number != name) continue;
            t.Storey = storeyOf(Model.SlabDivisor);
            t.X1 = AxisCrossX(SlabAxis(i, 1), SlabAxis(i, 3));
            t.Y1 = AxisCrossY(SlabAxis(i, 1), SlabAxis(i, 3));
            t.X2 = AxisCrossX(SlabAxis(i, 2), SlabAxis(i, 4));
            t.Y2 = AxisCrossY(SlabAxis(i, 2), SlabAxis(i, 4));
            // A bulged edge pushes its own side of the box outward, so that the curve stays inside
            // the zoomed area; a bulge of 500 moves it by 0.5. Zero and negative bulges leave the
            // box alone.
            if (SlabEdgeBulge(i, 1) > 0) t.Y1 -= SlabEdgeBulge(i, 1) / 1000.0;
            if (SlabEdgeBulge(i, 2) > 0) t.X2 += SlabEdgeBulge(i, 2) / 1000.0;
            if (SlabEdgeBulge(i, 3) > 0) t.Y2 += SlabEdgeBulge(i, 3) / 1000.0;
            if (SlabEdgeBulge(i, 4) > 0) t.X1 -= SlabEdgeBulge(i, 4) / 1000.0;
            return i;
        }
    } else if (row == 2) {
        for (int32_t i = 1; i <= Model.BeamTotal; ++i) {
            if (Model.BeamTable[i].Number != name) continue;
            t.Storey = storeyOf(Model.BeamDivisor);
            const int32_t a = BeamAxis(i);
            // The crossing takes the first family's axis first.
            auto cross = [a](int32_t b, double& x, double& y) {
                // A beam on axis 1003 passes (1003, b), one on axis 2005 passes (b, 2005).
                const bool first = a <= 2000;
                x = first ? AxisCrossX(a, b) : AxisCrossX(b, a);
                y = first ? AxisCrossY(a, b) : AxisCrossY(b, a);
            };
            cross(BeamStartAxis(i), t.X1, t.Y1);
            cross(BeamEndAxis(i), t.X2, t.Y2);
            return i;
        }
    } else if (row == 3) {
        for (int32_t i = 1; i <= Model.ColumnTotal; ++i) {
            if (Model.ColumnTable[i].Number != name) continue;
            t.Storey = storeyOf(Model.ColumnDivisor);
            // What is left after the storey part is the node: 312 with divisor 100 gives 12. The
            // range test below must come before the node lookups.
            const int32_t node = name - t.Storey * Model.ColumnDivisor;
            if (node < 1 || node > 10001) return 0;
            const double x = AxisCrossX(NodeAxis1(node), NodeAxis2(node));
            const double y = AxisCrossY(NodeAxis1(node), NodeAxis2(node));
            double a = 100, b = 100;
            if (NodeColumnShape(node) == 1) {
                a = ColumnWidth(i);
                b = ColumnDepth(i);
            } else if (NodeColumnShape(node) == 2) {
                a = b = ColumnWidth(i);
            }
            // The box reaches a/50 to each side of the node, so the default 100 gives 2 each way.
            t.X1 = x - a / 50;
            t.X2 = x + a / 50;
            t.Y1 = y - b / 50;
            t.Y2 = y + b / 50;
            return i;
        }
    }
    return 0;
}

void MemberPopupChoice(ZovMain& w, int row) {
    MainEvents.MarkedMemberCount = 0;
    // Here the list offers two beams: row 2 switches to the second, any other row keeps the
    // current one.
    if (common::MemberLabels.PickListChoice == 0) {
        int32_t& second = common::MemberLabels.SecondMemberNumber;
        if (row == 2) MainState.CurrentMemberNumber = second;
        second = 0;
        w.FramePop.SetVisible(false);
        common::MemberLabels.PickListOpen = 0;
        BeamResults(MainState.CurrentMemberNumber, 0);
        return;
    }
    const auto name = static_cast<int32_t>(rt::RoundEven(rt::Val(w.MemText.Text())));
    // Every finder row starts from no current member (the copy row's member
    // is the copy source).
    MainState.CurrentMemberKind = 0;
    MainState.CurrentMemberNumber = 0;
    if (row == 4) {
        // Kind and number travel in one value: beam 37 becomes 200037. The source was stored when
        // the pop-up opened, so clearing the current member above does not lose it.
        ShowCopyForm(MainEvents.CopySourceKind * 100000 + MainEvents.CopySourceNumber);
        w.FramePop.SetVisible(false);
        return;
    }
    FinderTarget t;
    const int32_t found = FindMemberForFinder(row, name, t);
    // Nothing found: the pop-up stays open for another name, with the current member already
    // cleared.
    if (found == 0) return;
    MainState.CurrentMemberKind = row;
    MainState.CurrentMemberNumber = found;
    w.FramePop.SetVisible(false);
    const double m = PlanPicHeight() / 5.0;
    ZoomToMember(t.Storey, m, m, m, m, t.X1, t.Y1, t.X2, t.Y2);
}

}  // namespace virmon
