/*
 * Builds and drives the storey common reinforcement dialog. The constructor lays out two pages and
 * attaches the handlers; Form_Load disables the owner windows and fills the controls through
 * OpenState, and Form_Unload enables the owners again. A click on a storey row opens the pick list
 * beside it, and the picked group goes into State and the row. Arrange gathers the controls into
 * State, runs the pass and turns to the report page. While filling_ is set, the clicks of the
 * tabs, check boxes and pick list are ignored, so code can set these controls without acting as
 * the user.
 */
#include "virmon/rebar_options/storey_common_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QWidget>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/desktop.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/filesys.h"
#include "platform/rt/clock.h"
#include "virmon/beam/beam_export.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/rebar_options/storey_common_lists.h"
#include "virmon/view3d/view3d_window.h"

using common::LangText;

namespace virmon {

namespace {

SingleWindow<KatDon> Window;

constexpr int DialogWidth = 8700, DialogHeight = 8400;
constexpr int ListTop = 960, ListLeft = 120;

// The page and group box types convert to gui::Container here, so the constructor can name either
// as a parent in the same way.
gui::Container& PageOf(gui::Frame& f) { return f; }
gui::Container& PageOf(common::ButFrm& f) { return f; }

// Shows the Turkish text at first and keeps the English one in the tag. Form_Load runs
// TranslateFormCaptions after the constructor has set both.
void Captioned(gui::Control& c, const char* turkish, const char* english) {
    c.SetCaption(turkish);
    c.SetTag(english);
}

// MainWindow() may be null, and then there is no button to press or release.
void PressCommandButton(bool pressed) {
    if (common::MainWindowPort* w = MainWindow()) w->SetButtonPressed(4, pressed);
}

}  // namespace

KatDon::KatDon()
    : ZovForm1(*this), SSTab1(this, "SSTab1"), Page0(*this), Page1(*this), Labcap(PageOf(Page0)), ListView1(PageOf(Page0)),
      List1(PageOf(Page0)), ButFrm1(PageOf(Page0)), ButFrm2(PageOf(Page0)), Check1(this, "Check1"), Option1(this, "Option1"),
      Button1(PageOf(Page0)), ButtonIPTAL(PageOf(Page0)), Command(PageOf(Page0)), Label1(PageOf(Page0)),
      Button2(this, "Button2"), ListView2(PageOf(Page1)), Timer1(*this) {
    SetName("KatDon");
    SetBorderStyle(gui::vbFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    SetWidth(DialogWidth);
    SetHeight(DialogHeight);
    SetUpCaptionBar(ZovForm1, "Katlar Ortak Donatı Düzenleme", "Story common rebar arrangement", [this] { Unload(); });
    ZovForm1.SetButtonOk(false);
    ZovForm1.Move(0, 0, DialogWidth, 435);

    for (int k = 0; k < 2; ++k) {
        gui::OptionButton& t = SSTab1.At(k, *this);
        t.Move(60 + k * 3000, 480, 2940, 330);
        t.SetBackColor(gui::vbButtonFace);
        // ShowPage sets the tab's value itself; without the filling_ test that could come back
        // here and start the page change again.
        t.OnClick = [this, k] {
            if (!filling_) ShowPage(k);
        };
    }
    Page0.SetBorderStyle(0);
    Page1.SetBorderStyle(0);
    Page0.Move(0, 840, DialogWidth, DialogHeight - 840);
    Page1.Move(0, 840, DialogWidth, DialogHeight - 840);

    Captioned(Labcap, "Kat Ortak donatı seçimi", "Story common rebar selection");
    Labcap.Move(ListLeft, 0, 3120, 255);
    Labcap.SetForeColor(0x800000);
    ListView1.Move(ListLeft, 270, 3120, 6510);
    ListView1.SetFullRowSelect(true);
    ListView1.SetGridLines(true);
    // The storey list's tip follows the row under the pointer (CTooltip below).
    ListView1.OnMouseMove = [this](int&, int&, float&, float& Y) { StoreyListMouseMove(Y); };
    // The pick list goes when the storey list loses the focus, to any
    // control but the pick list itself (whose click makes the choice).
    ListView1.OnLostFocus = [this] {
        // A click in the pick list first takes the focus from the storey list. Hiding the pick
        // list at that moment would lose the choice.
        if (List1.Widget() != nullptr && List1.Widget()->hasFocus()) return;
        List1.SetVisible(false);
        Timer1.SetEnabled(false);
    };
    ListView1.OnItemClick = [this](gui::ListItem& item) {
        std::string t = item.Text() + "    ";
        // The first four characters of the row's text are read as the storey number, so the row
        // caption has to begin with it.
        ChooseStorey(static_cast<int>(common::ValDot(t.substr(0, 4))));
    };
    List1.SetVisible(false);
    List1.SetToolTipText(LangText("Benzer kat secin", "Select same story"));
    // The tip text stays empty once removed, until ChooseStorey sets it again and restarts its
    // clock.
    List1.OnMouseMove = [this](int&, int&, float&, float&) {
        if (PickListTipMove(tipState_, Now())) List1.SetToolTipText("");
    };
    List1.OnClick = [this] {
        if (!filling_) ChooseGroup(List1.ListIndex());
    };

    ButFrm1.SetBorderType(5);
    Captioned(ButFrm1, "DONATISI ORTAK OLAN YAPI ELEMANLARI", "MEMBERS WITH THE SAME REBAR");
    ButFrm1.Move(3420, 0, 5100, 1620);
    // The order counts: box k is stored in Settings[k + 1], and boxes 0 to 2 also stand for report
    // kinds 0 to 2 and their buttons.
    const char* const kinds[4][2] = {{"Döşeme donatıları", "Slab rebar"},
                                     {"Kiriş donatıları", "Beam rebar"},
                                     {"Kolon/Panel donatıları", "Column/Panel rebar"},
                                     {"Donatıların Yedeklenmesi", "Backup Rebar"}};
    for (int k = 0; k < 4; ++k) {
        gui::CheckBox& c = Check1.At(k, PageOf(ButFrm1));
        c.Move(180, 300 + k * 315, 4800, 285);
        Captioned(c, kinds[k][0], kinds[k][1]);
        // Ticked before the handler is attached, so UpdateArrangeButtons does not run on a
        // half-built form.
        c.SetValue(gui::vbChecked);
        c.OnClick = [this] {
            if (!filling_) UpdateArrangeButtons();
        };
    }
    ButFrm2.SetBorderType(5);
    Captioned(ButFrm2, "DONATI KOPYALAMA OPSIYONU", "REBAR COPY OPTION");
    ButFrm2.Move(3420, 1680, 5100, 1020);
    Captioned(Option1.At(0, PageOf(ButFrm2)), "As1>As2   =>   As2=As1", "As1>As2   =>   As2=As1");
    Captioned(Option1.At(1, PageOf(ButFrm2)), "As1>As2   =>   As2=As1   As1<As2   =>   As1=As2",
              "As1>As2   =>   As2=As1   As1<As2   =>   As1=As2");
    Option1[0].Move(180, 300, 4800, 285);
    Option1[1].Move(180, 615, 4800, 285);
    // Copying both ways is the preset; OpenState replaces it when a settings file was read.
    Option1[1].SetValue(true);

    Captioned(Button1, "Benzer Donatıları Düzenleme", "Arrange similary rebar");
    Button1.Move(3420, 2790, 5100, 405);
    Button1.OnClick = [this] { Arrange(); };
    Captioned(ButtonIPTAL, "Benzer Donatı Düzenleme Iptal", "Cancel arrange similary rebar");
    ButtonIPTAL.Move(3420, 3240, 5100, 405);
    ButtonIPTAL.OnClick = [this] { Cancel(); };
    Command.Move(3420, 3690, 5100, 405);
    Captioned(Command, "Kiriş donatıları Excel tablosu", "Beam rebar Excel table");
    Command.SetToolTipText(LangText("kiris excell tablosu", "beam excell table"));
    Command.OnClick = [] { ExportBeamRebarToExcel(); };
    Label1.Move(3420, 4200, 5100, 3300);
    Label1.SetForeColor(0x800000);
    Label1.SetWordWrap(true);

    const char* const reports[3][2] = {
        {"DÖŞEME RAPORU", "SLAB REPORT"}, {"KİRİŞ RAPORU", "BEAM REPORT"}, {"KOLON/PANEL RAPORU", "COLUMN/PANEL REPORT"}};
    for (int k = 0; k < 3; ++k) {
        gui::CommandButton& b = Button2.At(k, PageOf(Page1));
        b.Move(120 + k * 2820, 0, 2760, 375);
        Captioned(b, reports[k][0], reports[k][1]);
        b.OnClick = [this, k] { FillReport(k); };
    }
    ListView2.Move(120, 435, DialogWidth - 300, DialogHeight - 840 - 600);
    ListView2.SetFullRowSelect(true);
    ListView2.SetGridLines(true);

    // While the pick list is open, the timer looks ten times a second whether its storey row has
    // moved, for example by scrolling, and PlacePickList then moves the list along.
    Timer1.SetInterval(100);
    Timer1.SetEnabled(false);
    Timer1.OnTimer = [this] { PlacePickList(); };
}

// The holder has to drop its pointer, or CurrentStoreyCommonWindow would hand out a destroyed
// form.
KatDon::~KatDon() { Window.Forget(this); }

void KatDon::Form_Load() {
    ZovForm1.Move(0, 0, Width(), 435);
    EnableOwners(false);
    common::TranslateFormCaptions(*this);
    // The tab captions have no tag from Captioned, so they are set here directly in the current
    // language.
    SSTab1[0].SetCaption(LangText("Katlar ortak donatı  opsiyonu", "Story common rebar optimization"));
    SSTab1[1].SetCaption(LangText("Kat ortak donatı raporu", "Story common rebar report"));
    PressCommandButton(true);
    Move(MainState.PlanScreenLeft, MainState.PlanScreenTop);
    tip_ = std::make_unique<common::CTooltip>();
    tip_->SetStyle(0);
    tip_->SetDelayTime(500);
    tip_->SetIcon(1);
    OpenState();
    Label1.SetCaption(StoreyCommonNotes());
    ShowPage(0);
}

// Reverses Form_Load: the owners are enabled and the command button released, and the timer and
// tip stop before the form goes.
void KatDon::Form_Unload(int&) {
    Timer1.SetEnabled(false);
    if (tip_) tip_->Destroy();
    EnableOwners(true);
    PressCommandButton(false);
}

void KatDon::EnableOwners(bool on) {
    EnableDialogOwners(on);
}

// Run at load and again after Cancel. Without a settings file the check boxes and copy option keep
// the values they have, the cancel button is off and no report is offered.
void KatDon::OpenState() {
    filling_ = true;
    State = OpenStoreyCommonDialog(State);
    if (State.FileRead) {
        // Settings[1] to Settings[4] hold the four check boxes and Settings[5] the copy rule,
        // where 0 picks the first option and any other value the second. Arrange writes the same
        // places.
        for (int k = 0; k < 4; ++k) Check1[k].SetValue(State.Settings[static_cast<std::size_t>(k + 1)] > 0 ? gui::vbChecked : gui::vbUnchecked);
        Option1[State.Settings[5] == 0 ? 0 : 1].SetValue(true);
    }
    ButtonIPTAL.SetEnabled(State.FileRead);
    const std::array<int, 3> counts = State.FileRead ? CountCommonMembers() : std::array<int, 3>{};
    ReportOffered = State.FileRead && (counts[0] > 0 || counts[1] > 0 || counts[2] > 0);
    SSTab1[1].SetEnabled(ReportOffered);
    FillStoreyList();
    filling_ = false;
    // Called after filling_ is cleared, because the box clicks ignored during filling have not
    // updated the buttons.
    UpdateArrangeButtons();
}

void KatDon::FillStoreyList() {
    // Entry 0 of Current is unused, so 11 entries mean 10 storeys.
    const int n = static_cast<int>(State.Current.size()) - 1;
    ListView1.ClearItems();
    ListView1.ClearColumns();
    ListView1.SetView(gui::lvwReport);
    const bool tall = n > 24;
    // Up to 24 storeys the list is as tall as its rows: 10 storeys give 255 * 10 + 390 = 2940
    // twips. At 24 the formula reaches 6510, the height kept for longer lists.
    ListView1.SetHeight(tall ? 6510 : 255 * n + 390);
    ListView1.AddColumn(LangText("Kat", "Sto."), tall ? 1200 : 1500);
    ListView1.AddColumn(LangText("Benzer Kat", "Similar Story"), 1500);
    ListView1.SetWidth((tall ? 1200 : 1500) + 1500 + 120);
    for (int s = 1; s <= n; ++s) {
        gui::ListItem& item = ListView1.AddItem(StoreyRowCaption(s));
        item.SetSubItems(1, std::to_string(State.Current[static_cast<std::size_t>(s)]));
    }
}

void KatDon::ChooseStorey(int storey) {
    const std::vector<std::string> choices = StoreyGroupChoices(State, storey);
    // A storey without choices closes a pick list left open for another row.
    if (choices.empty()) {
        List1.SetVisible(false);
        Timer1.SetEnabled(false);
        return;
    }
    // Selecting the last entry from code could fire the list's click, which would store a group
    // the user never picked and hide the list.
    filling_ = true;
    List1.Clear();
    for (const std::string& c : choices) List1.AddItem(c);
    List1.SetListIndex(static_cast<int>(choices.size()) - 1);
    filling_ = false;
    pickRow_ = storey;
    // No row has been placed yet: -1 makes PlacePickList place the list even if the new row lies
    // at the old height, and tells it that this is the first placement.
    pickRowTop_ = -1;
    // Placed before it is shown, so the list does not appear beside the previous row.
    PlacePickList();
    List1.SetVisible(true);
    Timer1.SetEnabled(true);
    UpdateArrangeButtons();
    List1.SetToolTipText(LangText("Benzer kat secin", "Select same story"));
    PickListTipRestored(tipState_);
}

double KatDon::Now() { return rt::Timer(); }

void KatDon::StoreyListMouseMove(double yTwips) {
    if (!tip_) return;
    switch (StoreyListTipMove(tipState_, yTwips, Now())) {
        case TipStep::Show:
            tip_->SetTitle(LangText("Benzer Kat Seçimi", "Same Story Selection"));
            tip_->SetTipText(LangText("Benzer Kat Seçimi için kat seçin.", "Select story for same story      "));
            tip_->Create(ListView1.Widget());
            break;
        case TipStep::Remove: tip_->Destroy(); break;
        case TipStep::None: break;
    }
}

// Forgetting the last row lets the tip show again when the pointer returns to the same storey.
void KatDon::Form_MouseMove(int&, int&, float&, float&) { StoreyDialogTipMove(tipState_); }

void KatDon::PlacePickList() {
    // pickRow_ is 0 until a storey has been chosen, and a refilled list may have fewer rows.
    if (pickRow_ < 1 || pickRow_ > ListView1.ItemCount()) return;
    const gui::ListItem& row = ListView1.Item(pickRow_);
    const double rowTop = row.Top();
    // The timer calls this repeatedly; an unmoved row needs no work.
    if (rowTop == pickRowTop_) return;
    // The row's first placement (pickRowTop_ -1) is by the formula alone.
    const bool placedAgain = pickRowTop_ != -1;
    // Overwritten only after placedAgain has looked at the old value.
    pickRowTop_ = rowTop;
    const int entries = std::max(1, List1.ListCount());
    const double top = PickListTop(ListView1.Top(), ListView1.Height(), rowTop, entries, placedAgain);
    // The list opens at the left edge of the group column. Three entries give a height of 240 * 3
    // + 60 = 780 twips.
    List1.Move(ListView1.Left() + ListView1.Column(1).Width(), top, 900, 240.0 * entries + 60);
}

void KatDon::ChooseGroup(int entry) {
    // Entry -1 means nothing is selected. Storey 1 has no lower storey to share with, so rows
    // below 2 are refused.
    if (entry < 0 || pickRow_ < 2 || static_cast<std::size_t>(pickRow_) >= State.Current.size()) return;
    const int group = static_cast<int>(std::lround(common::ValDot(List1.List(entry))));
    State.Current[static_cast<std::size_t>(pickRow_)] = group;
    // The row must show the same number as State.Current, because Arrange reads the groups back
    // from the rows.
    ListView1.Item(pickRow_).SetSubItems(1, std::to_string(group));
    List1.SetVisible(false);
    Timer1.SetEnabled(false);
    UpdateArrangeButtons();
}

// Run after each change of a group or check box. The cancel button is only ever switched on here;
// OpenState is what switches it off.
void KatDon::UpdateArrangeButtons() {
    const bool offered = StoreyArrangeOffered(State, Check1[0].Value() != 0, Check1[1].Value() != 0, Check1[2].Value() != 0);
    Button1.SetEnabled(offered);
    if (offered) ButtonIPTAL.SetEnabled(true);
}

void KatDon::Arrange() {
    for (int k = 0; k < 4; ++k) State.Settings[static_cast<std::size_t>(k + 1)] = Check1[k].Value() != 0 ? 1 : 0;
    State.Settings[5] = Option1[1].Value() ? 1 : 0;
    for (int s = 1; s <= ListView1.ItemCount() && static_cast<std::size_t>(s) < State.Current.size(); ++s)
        State.Current[static_cast<std::size_t>(s)] = static_cast<int>(std::lround(common::ValDot(ListView1.Item(s).SubItems(1))));
    gui::SetScreenMousePointer(gui::vbHourglass);
    StoreyCommonCounts counts;
    const bool done = ArrangeFromStoreyDialog(State, counts);
    gui::SetScreenMousePointer(gui::vbDefault);
    // On failure the dialog stays on its page with its buttons as they were; the pointer has
    // already been restored.
    if (!done) return;
    ButtonIPTAL.SetEnabled(true);
    // Must be set before ShowPage(1), which otherwise falls back to page 0.
    ReportOffered = true;
    SSTab1[1].SetEnabled(true);
    ShowPage(1);
}

void KatDon::Cancel() {
    CancelStoreyGroups();
    // The groups and settings in memory are dropped first, so OpenState starts from a default
    // state and not from the cancelled choices.
    State = StoreyCommonDialogState{};
    OpenState();
    ShowPage(0);
}

void KatDon::ShowPage(int page) {
    // Page 1 cannot be opened without a report, whichever caller asks.
    if (page == 1 && !ReportOffered) page = 0;
    Page = page;
    filling_ = true;
    SSTab1[page].SetValue(true);
    filling_ = false;
    Page0.SetVisible(page == 0);
    Page1.SetVisible(page == 1);
    if (page == 0) return;
    // The report opens on the first ticked kind: with slabs unticked and beams ticked, that is
    // kind 1. With none ticked the list is left as it is.
    int first = -1;
    for (int k = 0; k < 3; ++k) {
        const bool on = Check1[k].Value() != 0;
        Button2[k].SetEnabled(on);
        if (on && first < 0) first = k;
    }
    if (first >= 0) FillReport(first);
}

void KatDon::FillReport(int kind) {
    ReportKind = kind;
    for (int k = 0; k < 3; ++k) Button2[k].SetBackColor(k == kind ? gui::RGB(160, 200, 255) : gui::vbButtonFace);
    // Any kind other than 0 or 1 gives the column and panel report.
    const CommonReport report = kind == 0 ? SlabCommonReport() : kind == 1 ? BeamCommonReport() : ColumnPanelCommonReport();
    ListView2.ClearItems();
    ListView2.ClearColumns();
    ListView2.SetView(gui::lvwReport);
    for (const CommonReportColumn& c : report.Columns) ListView2.AddColumn(c.Title, c.Width);
    for (const auto& row : report.Rows) {
        // The first cell becomes the item's own text and the others its sub-items from 1, so a row
        // without cells cannot be added.
        if (row.empty()) continue;
        gui::ListItem& item = ListView2.AddItem(row[0]);
        for (std::size_t k = 1; k < row.size(); ++k) item.SetSubItems(static_cast<int>(k), row[k]);
    }
}

void ShowStoreyCommonWindow() {
    // A second command while the dialog is visible changes nothing, so choices in progress are
    // kept.
    if (Window.window != nullptr && Window.window->Visible()) return;
    KatDon& w = Window.Make();
    w.Show(gui::vbModeless, MainWindow());
}

// May be null, so callers have to test it.
KatDon* CurrentStoreyCommonWindow() { return Window.window; }

void CloseStoreyCommonWindow() { Window.Close(); }

}  // namespace virmon
