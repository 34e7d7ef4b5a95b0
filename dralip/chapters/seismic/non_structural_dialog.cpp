/*
 * Provides two windows opened from the selection dialog: the editor of the non-structural members
 * and the choice of storeys with stairs. The editor shows ten rows at a time through a moving
 * offset; GETKAT copies rows into the boxes and SETKAT copies them back, so SETKAT has to run
 * before the offset changes or the rows are used. Storey and kind come from the list at the side
 * and go straight into the row. While a window is open the selection dialog is disabled, and
 * closing stores the input. RegisterSeismicDialogs connects both windows to the engine's hooks.
 */
#include "dralip/chapters/seismic/non_structural_dialog.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "dralip/chapters/seismic/non_structural.h"
#include "dralip/engine/file_question.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::seismic {

namespace {

constexpr int GridRows = 10;
constexpr int KeyScrollLimit = 60;   // the keys scroll to rows 61..70 at most
constexpr int BarLimit = 89;         // the bar and the wheel to rows 90..99
constexpr int KeyEnter = 13, KeyPageUp = 33, KeyPageDown = 34, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
const gui::Color Idle = 0xEFF4F5, Focused = 0xFFFFFF;

// Each window is created on first request and then reused, so Form_Load has to reset what an
// earlier use left behind.
NONSTRUT* Made = nullptr;
StorySelFrm* StairsMade = nullptr;

// Rows count from 1. The clamp turns a number outside the table into the first or last row instead
// of an access past its end.
model::NonStructuralRow& Row(int t) { return NonStructural.Rows[static_cast<std::size_t>(std::clamp(t, 1, model::MaxNonStructuralRows))]; }

std::string Number(float v) { return common::StrDot(v); }

// Takes the first option set in the selection dialog; with none set the current mode stays.
int ChosenOutputMode(int current) {
    PRNSEC& s = SelectionDialog();
    for (int k = 0; k <= 2; ++k)
        if (s.Option2[k].Value()) return k;
    return current;
}

}  // namespace

// Builds the ten grid rows and connects their events. Positions are in twips, 15 to a pixel,
// except for controls placed on a band with its own scale. The handlers capture column and row by
// value because the loop variables are gone when they run.
NONSTRUT::NONSTRUT()
    : ZOVbanner1(*this), LabBack1(*this), tex1(this, "tex1"), tex2(this, "tex2"), tex3(this, "tex3"), tex4(this, "tex4"), tex5(this, "tex5"), Lab(this, "Lab"), LABEL(this, "LABEL"),
      VScroll1(*this), List1(*this), Command(*this), Button1(*this) {
    SetName("NONSTRUT");
    SetCaption("YAPISAL OLMAYAN ELEMANLARIN DEPREM  HESABI");
    SetTag("NONSTRUCTURAL MEMBERS SEISMIC DESIGN");
    SetBorderStyle(gui::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(9960, 4560);
    const gui::FontSpec grid{"Courier New", 11.25, true, false, false, false, 162};
    const double left[6] = {0, 480, 1200, 4220, 4940, 5660}, width[6] = {0, 700, 3000, 700, 700, 1100};
    // The header band and the row background: rows of 22 pixels.
    ZOVbanner1.Move(0, 60, 7080, 630);
    LabBack1.Move(0, 720, 480, 3315);
    LabBack1.SetLHeight(22);
    LabBack1.SetY_Bay(GridRows);
    for (int r = 0; r < GridRows; ++r) {
        // The pitch of 330 twips equals the 22 pixels set for the row background, so both must
        // change together.
        const double top = 720 + 330.0 * r;
        // The row numbers lie on the row background (its scale is twips).
        Lab.At(r, LabBack1).Move(60, top - 720 + 45, 400, 270);
        Lab[r].SetBackStyle(0);
        for (int c = 1; c <= 5; ++c) {
            gui::TextBox& b = Box(c, r);
            b.Move(left[c], top, width[c], 315);
            b.SetFont(grid);
            b.SetBackColor(Idle);
            if (c >= 3) b.SetAlignment(gui::vbCenter);
            b.OnGotFocus = [this, c, r] { GotFocus(c, r); };
            // Clicking the list takes the focus from the box; row_ keeps the row that was left,
            // and ListClick fills that one.
            b.OnLostFocus = [this, c, r] {
                Box(c, r).SetBackColor(Idle);
                row_ = r;
            };
            b.OnKeyDown = [this, c, r](int& key, int&) { BoxKeyDown(c, r, key); };
            // The Enter character itself is not typed into a box.
            b.OnKeyPress = [](int& ascii) {
                if (ascii == KeyEnter) ascii = 0;
            };
        }
        // A typed mass becomes the default of the row's kind: after 60 is typed in a Combi row,
        // the next Combi picked starts with 60 instead of 40. Texts set by the program are skipped
        // through filling_.
        tex5[r].OnChange = [this] {
            if (filling_) return;
            const int kind = Row(offset_ + row_ + 1).Kind;
            if (kind >= 1 && kind <= NonStructuralKindCount) {
                // The defaults must be filled before the typed mass goes in, or a first fill later
                // would overwrite it.
                FillNonStructuralKinds();
                NonStructural.KindMass[kind] = static_cast<float>(common::ValDot(tex5[row_].Text()));
            }
        };
    }
    const struct {
        const char* text;
        double left, top, width;
    } heads[] = {{"Kat ", 480, 120, 700}, {"Yapisal olmayan", 1200, 120, 3000}, {"eleman", 1200, 400, 3000},
                 {"Be             Re", 4220, 260, 1420}, {"Kutle", 5660, 120, 1100}, {"kg", 5660, 400, 1100}};
    int i = 0;
    for (const auto& h : heads) {
        // The heads lie on the header band (its scale is pixels).
        LABEL.At(i, ZOVbanner1).Move(h.left / 15, (h.top - 60) / 15, h.width / 15, 18);
        LABEL[i].SetBackStyle(0);
        LABEL[i].SetCaption(h.text);
        ++i;
    }
    VScroll1.Move(6820, 720, 255, 3300);
    VScroll1.SetMin(0);
    VScroll1.SetMax(BarLimit);
    VScroll1.SetLargeChange(10);
    const auto bar = [this] {
        // The comparison stops the handler from storing and refilling the grid when the bar
        // already agrees with the offset.
        if (VScroll1.Value() != offset_) ScrollTo(VScroll1.Value());
    };
    VScroll1.Change = bar;
    VScroll1.Scroll = bar;
    Command.Move(7200, 720, 2640, 450);
    Command.SetCaption("      Print");
    Command.OnClick = [this] { PrintClick(); };
    List1.Move(7200, 1230, 2640, 2520);
    List1.SetFont(gui::FontSpec{"Calibri", 9.75, false, false, false, false, 162});
    List1.OnClick = [this] {
        if (List1.ListIndex() >= 0) ListClick(List1.ListIndex());
    };
    Button1.Move(7200, 3840, 2640, 450);
    Button1.SetCaption("Tüm elemanların silinmesi");
    Button1.SetTag("All members delete");
    Button1.OnClick = [this] { DeleteAll(); };
    // The wheel over the grid turns the rows.
    for (int r = 0; r < GridRows; ++r) {
        Lab[r].OnMouseWheel = [this](int& delta, int&, float&, float&) { Wheel(delta); };
        for (int c = 1; c <= 5; ++c) Box(c, r).OnMouseWheel = [this](int& delta, int&, float&, float&) { Wheel(delta); };
    }
}

gui::TextBox& NONSTRUT::Box(int column, int row) {
    switch (column) {
        case 1: return tex1[row];
        case 2: return tex2[row];
        case 3: return tex3[row];
        case 4: return tex4[row];
        default: return tex5[row];
    }
}

// Grid line r shows row offset_ + r + 1, so offset 10 shows rows 11 to 20. A storey below 1
// appears as an empty box.
void NONSTRUT::GETKAT() {
    // The previous flag is restored rather than cleared, so a caller that is itself filling stays
    // protected.
    const bool was = filling_;
    // A refill is no typing: the kinds' masses stay.
    filling_ = true;
    for (int r = 0; r < GridRows; ++r) {
        const int t = offset_ + r + 1;
        const model::NonStructuralRow& row = Row(t);
        Lab[r].SetCaption(" " + std::to_string(t));
        tex1[r].SetText(row.Storey < 1 ? std::string{} : std::to_string(row.Storey));
        tex2[r].SetText(row.Name);
        tex3[r].SetText(Number(row.Be));
        tex4[r].SetText(Number(row.Re));
        tex5[r].SetText(Number(row.Mass));
    }
    filling_ = was;
}

// Storey and kind are not read back, because ListClick has already put them into the row; text
// typed into the storey box is not stored.
void NONSTRUT::SETKAT() {
    for (int r = 0; r < GridRows; ++r) {
        model::NonStructuralRow& row = Row(offset_ + r + 1);
        row.Name = tex2[r].Text();
        row.Be = static_cast<float>(common::ValDot(tex3[r].Text()));
        row.Re = static_cast<float>(common::ValDot(tex4[r].Text()));
        row.Mass = static_cast<float>(common::ValDot(tex5[r].Text()));
    }
}

void NONSTRUT::ScrollTo(int offset) {
    // The boxes still belong to the old offset here. Storing them after the change would write
    // their texts into the wrong rows.
    SETKAT();
    offset_ = std::clamp(offset, 0, BarLimit);
    GETKAT();
}

void NONSTRUT::Focus(int column, int row) {
    gui::TextBox& b = Box(column, row);
    if (Visible()) b.SetFocus();
    // The handler is called directly as well, so row_ and the list are right even when the window
    // is not yet visible and no focus is set.
    GotFocus(column, row);
    b.SetSelStart(0);
}

void NONSTRUT::GotFocus(int column, int row) {
    Box(column, row).SetBackColor(Focused);
    row_ = row;
    // Columns 3 to 5 leave the list and its mode as they were, so a click there still acts on the
    // list last shown.
    if (column == 1) {
        mode_ = StoreyList;
        List1.Clear();
        // ListClick takes list position + 1 as the storey number, so the list must start at storey
        // 1 and have no gaps. The kind list below follows the same rule.
        for (int s = 1; s <= model::Model.StoreyCount && s <= 99; ++s)
            List1.AddItem(" " + std::to_string(s) + "- " + model::Model.StoreyTable[s].Name + common::LangText(".kat", ".sto"));
    } else if (column == 2) {
        mode_ = KindList;
        List1.Clear();
        for (int k = 1; k <= NonStructuralKindCount; ++k) List1.AddItem(common::LangText(NonStructuralKinds[k].Turkish, NonStructuralKinds[k].English));
        FillNonStructuralKinds();
    }
}

// Moves between boxes by keyboard. Left and Right leave a box when the caret is at the matching
// end of its text; before that the early return passes the key on to the box. A key handled here
// is set to 0 so that the box does not act on it too.
void NONSTRUT::BoxKeyDown(int column, int row, int& key) {
    gui::TextBox& b = Box(column, row);
    const bool atEnd = b.SelStart() >= rt::Len(b.Text());
    const bool atStart = b.SelStart() == 0;
    // From the last grid line the grid moves instead of the focus: with rows 1 to 10 shown, Enter
    // in the mass box stores them, shows 2 to 11 and continues at row 11. At the key limit the
    // same row is entered again.
    auto nextRow = [&] {
        if (row < GridRows - 1) {
            Focus(1, row + 1);
            return;
        }
        SETKAT();
        if (offset_ < KeyScrollLimit) {
            ++offset_;
            GETKAT();
        }
        Focus(1, row);
    };
    switch (key) {
        case KeyEnter:
            if (column < 5) Focus(column + 1, row);
            else nextRow();
            break;
        case KeyRight:
            if (!atEnd) return;
            if (column < 5) Focus(column + 1, row);
            else nextRow();
            break;
        case KeyLeft:
            if (!atStart || column == 1) return;
            Focus(column - 1, row);
            // Focus puts the caret at the start; coming from the right it belongs at the end, so
            // that a further Left walks through the text first.
            Box(column - 1, row).SetSelStart(rt::Len(Box(column - 1, row).Text()));
            break;
        case KeyUp:
            if (row > 0) {
                Focus(column, row - 1);
            } else {
                SETKAT();
                if (offset_ > 0) {
                    --offset_;
                    GETKAT();
                }
                Focus(column, row);
            }
            break;
        case KeyDown:
            if (row < GridRows - 1) {
                Focus(column, row + 1);
            } else {
                SETKAT();
                if (offset_ < KeyScrollLimit) {
                    ++offset_;
                    GETKAT();
                }
                Focus(column, row);
            }
            break;
        case KeyPageUp:
            SETKAT();
            if (offset_ > 0) {
                // An offset below 10 goes to 0, for example 7 - 10 becomes 0.
                offset_ = std::max(0, offset_ - 10);
                GETKAT();
            }
            Focus(column, row);
            break;
        case KeyPageDown:
            SETKAT();
            offset_ = std::min(KeyScrollLimit, offset_ + 10);
            GETKAT();
            Focus(column, row);
            break;
        default: return;
    }
    key = 0;
}

// Applies the clicked entry to the row last in focus, as a storey or a kind depending on mode_.
// Storey and kind go into the row at once, while name, factors and mass wait in the boxes for
// SETKAT. The focus then moves on to the next input, the name after a storey and the mass after a
// kind.
void NONSTRUT::ListClick(int i) {
    if (mode_ == NoList || i < 0) return;
    const int t = offset_ + row_ + 1;
    const std::string item = rt::LTrim(List1.List(i));
    // The row still has its old kind while the mass box is set. Without the flag, changing an
    // Elevator row to Combi would record 40 as the Elevator mass.
    filling_ = true;
    if (mode_ == StoreyList) {
        tex1[row_].SetText(item);
        Row(t).Storey = i + 1;
        filling_ = false;
        Focus(2, row_);
        return;
    }
    const int kind = i + 1;
    if (kind > NonStructuralKindCount) {
        filling_ = false;
        return;
    }
    FillNonStructuralKinds();
    tex2[row_].SetText(item);
    tex3[row_].SetText(Number(NonStructuralKinds[kind].Be));
    tex4[row_].SetText(Number(NonStructuralKinds[kind].Re));
    tex5[row_].SetText(Number(NonStructural.KindMass[kind]));
    Row(t).Kind = kind;
    filling_ = false;
    Focus(5, row_);
}

// A negative rotation moves three rows down. The bar is moved rather than the offset, so its
// handler does the storing and refilling; the clamp turns 88 + 3 into 89.
void NONSTRUT::Wheel(int rotation) {
    VScroll1.SetValue(std::clamp(VScroll1.Value() + (rotation < 0 ? 3 : -3), VScroll1.Min(), VScroll1.Max()));
}

void NONSTRUT::DeleteAll() {
    ClearNonStructuralMembers();
    // The boxes must be refilled at once, or the next SETKAT would write the deleted texts back.
    GETKAT();
}

void NONSTRUT::Form_Load() {
    common::TranslateFormCaptions(*this);
    // The offset is zeroed before the bar is reset below, so the bar's handler sees no difference
    // and does not scroll.
    offset_ = row_ = 0;
    mode_ = NoList;
    if (common::Language.EnglishFlag != 0) {
        // The order must match the headings made in the constructor, because both are addressed by
        // the same index.
        const char* const english[] = {"Sto ", "Non structural", "member", "Be             Re", "Mass", "kg"};
        for (int i = 0; i < 6; ++i) LABEL[i].SetCaption(english[i]);
    }
    SelectionDialog().SetEnabled(false);
    LoadNonStructuralMembers();
    GETKAT();
    VScroll1.SetValue(0);
}

void NONSTRUT::Form_Activate() { Focus(1, 0); }

void NONSTRUT::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Edits of the visible rows exist just in the boxes until this call, so it has to precede the
    // save.
    SETKAT();
    SelectionDialog().SetEnabled(true);
    SaveNonStructuralMembers();
}

void NONSTRUT::PrintClick() {
    Engine.OutputMode = ChosenOutputMode(Engine.OutputMode);
    // The chapter prints from the rows, so the boxes are stored before the job starts.
    SETKAT();
    PreparePrintJob();
    // The question mode ends with the answer: no hidden dialog keeps it on.
    const bool run = Engine.OutputMode == OutputPrinter || OpenDialogJobOutput(*this, 0);
    if (run)
        RunPrintJobBody([] {
            PrintNonStructuralChapter();
            WriteTextLine("");
        });
    Unload();
}

NONSTRUT& NonStructuralDialog() {
    if (!Made) Made = new NONSTRUT();
    return *Made;
}

void ShowNonStructuralDialog() {
    PRNSEC& s = SelectionDialog();
    NONSTRUT& d = NonStructuralDialog();
    d.Load();
    // The window is centred over the selection dialog. It is shown modeless, and disabling that
    // dialog in Form_Load is what keeps the user from working there meanwhile.
    d.Move(s.Left() + (s.Width() - d.Width()) / 2, s.Top() + (s.Height() - d.Height()) / 2);
    d.Show(gui::vbModeless, &s);
}

StorySelFrm::StorySelFrm() : List1(*this) {
    SetName("StorySelFrm");
    SetCaption("Kat secimi");
    SetTag("Story select");
    SetBorderStyle(gui::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(2700, 3600);
    List1.SetStyle(1);
    List1.Move(0, 0, 2700, 3600);
    List1.SetFont(gui::FontSpec{"Tahoma", 8.25, false, false, false, false, 162});
    List1.SetBackColor(0xF0FFFF);
}

void StorySelFrm::Form_Load() {
    common::TranslateFormCaptions(*this);
    SelectionDialog().SetEnabled(false);
    List1.Clear();
    // Storey s lands at list position s - 1, and Form_Unload relies on this when it reads the
    // marks back.
    for (int s = 1; s <= model::Model.StoreyCount && s <= 100; ++s) {
        List1.AddItem(" " + std::to_string(s) + common::LangText(". kat Merdiven", ". story stairs"));
        List1.SetSelected(List1.NewIndex(), Engine.StairStoreyFlags[s] > 0);
    }
}

void StorySelFrm::Form_Unload(int& Cancel) {
    (void)Cancel;
    SelectionDialog().SetEnabled(true);
    const int n = model::Model.StoreyCount;
    // With fewer list entries than storeys, the loop below would read past the list, so the flags
    // are left as they were.
    if (List1.ListCount() < n) return;
    for (int s = 1; s <= n && s <= 100; ++s) Engine.StairStoreyFlags[s] = List1.Selected(s - 1) ? 1 : 0;
}

StorySelFrm& StairStoreyDialog() {
    if (!StairsMade) StairsMade = new StorySelFrm();
    return *StairsMade;
}

void ShowStairStoreyDialog() {
    PRNSEC& s = SelectionDialog();
    StorySelFrm& d = StairStoreyDialog();
    d.Load();
    d.Move(s.Left() + s.Width() - d.Width(), s.Top());
    d.Show(gui::vbModeless, &s);
}

// Must run before the engine uses these hooks, since here they receive the functions that open the
// two windows.
void RegisterSeismicDialogs() {
    OpenNonStructuralMembers = ShowNonStructuralDialog;
    OpenStairStoreySelection = ShowStairStoreyDialog;
}

}  // namespace dralip::seismic
