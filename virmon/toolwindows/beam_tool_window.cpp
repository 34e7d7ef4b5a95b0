// The docked beam reinforcement window.

#include "virmon/toolwindows/beam_tool_window.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/rt/clock.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "virmon/beam/beam_results.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/bar_choice_panel.h"
#include "virmon/toolwindows/beam_rebar_commit.h"
#include "virmon/toolwindows/section_picture_input.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

// Runs the docked window in which the bars of one beam are changed. Activate loads the current
// beam into the shared BeamTool state, and DrawBeamTool redraws the picture and moves the controls
// to the layout it returns. Focus on a bar box opens the choice panel; a chosen cell, a spacing
// slider or an L/4 arrow changes the state and leads to another redraw. Nothing reaches the beam's
// records until Apply commits the state. ShowBeamTool docks the single window instance, and
// ToolWindows.ToolKir tells how far it is: 0 unloaded, 1 loaded, 2 shown.
BeamToolWindow* Window = nullptr;
// Set to -1 while StepBeam shows another beam's results, so that a ShowBeamTool call made during
// that time returns at once.
std::int32_t NavigationSwitch = 1;

// Pixels. The layout code sets only the left and top of a box, and the panel and area texts are
// placed with this width.
constexpr int BoxWidth = 84, BoxHeight = 36;

// Each pair is Turkish, then English, as LangText takes them. The rows follow the BeamToolBox
// values, so a new box needs its row at the same index.
const char* BoxCaptions[BeamToolBoxCount][2] = {
    {"DUZ", "DUZ"}, {"MONTAJ", "MONTAGE"}, {"1. PILYE", "1. BEND "}, {"2. PILYE", "2. BEND "},
    {"SOL UST ILAVE", "LEFT TOP ADD "}, {"SOL ALT ILAVE", "LEFT BOT. ADD"}, {"SAG UST ILAVE", "RIGHT TOP ADD"},
    {"SAG ALT ILAVE", "RIGHT BOT. ADD"}, {"ETRIYE", "STIRRUP"}, {"SOL DUZ", "LEFT STRAIGHT"},
    {"SOL MONTAJ", "LEFT MONTAGE"}, {"SOL PILYE", "LEFT BEND"}, {"SAG DUZ", "RIGHT STRAIGHT"},
    {"SAG MONTAJ", "RIGHT MONTAGE"}, {"SAG PILYE", "RIGHT BEND"}, {"GOVDE", "WEB  "},
    {"KOM. UST ILAVE", "NEXT TOP ADD "}, {"KOM. UST ILAVE", "NEXT TOP ADD "}, {"KOM. ALT ILAVE", "NEXT BOT. ADD "},
    {"KOM. ALT ILAVE", "NEXT BOT. ADD "}};

// The rows follow the arrow indices that ArrowClick switches on: 0 to 3 for this beam's own bars,
// 4 to 7 for those of the neighbours.
const char* ArrowTips[8][2] = {
    {"Sol Montaj donati boyu L/4", "Left Montage rebar length L/4"},
    {"Sag Montaj donati boyu L/4", "Right Montage rebar length L/4"},
    {"Sol duz donati boyu L/4", "Left straight rebar length L/4"},
    {"Sag duz donati boyu L/4", "Right straight rebar length L/4"},
    {"Sol Montaj donati boyu L/4", "Left Montage rebar length L/4"},
    {"Sol Komsu duz donati boyu L/4", "Left side straight bar length L/4"},
    {"Sag Montaj donati boyu L/4", "Right Montage rebar length L/4"},
    {"Sag Komsu duz donati boyu L/4", "Right side straight bar length L/4"}};

// Same order as the labels of the layout. They stand only until a redraw puts the text of a
// checked section in their place.
const char* LabelNames[9] = {"UL", "UR", "AL", "AR", "KUL", "KAL", "KUR", "KAR", "AC"};

// The same test by which the picture shows the arrows: a usable neighbour whose level at that face
// differs by less than 10 cm.
bool Connected(const BeamToolSide& side, bool top) {
    return UsableNeighbour(side.Neighbour) && (top ? side.TopDifference : side.BottomDifference) < 10;
}

}  // namespace

// The window takes the lowest 308 pixels, so at 861 there are 553 left above it; 860 is refused.
bool BeamToolFits(double mainHeightPx) { return mainHeightPx >= 861; }

// Builds the controls once and ties their events to the methods below. Handlers made in a loop
// capture the index by value, since the loop variable is gone when they run. Controls whose places
// depend on the beam start at 0, 0 and are moved by DrawBeamTool.
BeamToolWindow::BeamToolWindow()
    : ZovForm1(*this), Button2(this, "Button2"), LockMon(*this), Combo1(*this), Check1(*this), Check2(*this),
      Arrow(this, "Arrow"), ButFrm1(this, "ButFrm1"), TextOFF(*this), FrmBar(*this), Xspace1(FrmBar), Xspace2(FrmBar),
      Label1(this, "Label1"), CM2(this, "CM2") {
    SetName("ToolKir");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetMoveable(false);
    SetScaleMode(gui::vbPixels);
    SetAutoRedraw(true);
    SetWidth(17625);
    SetHeight(4830);
    SetBackColor(gui::vbButtonFace);
    Surface().SetFontName("Arial");
    Surface().SetFontSize(8.25);
    Surface().SetFontBold(true);
    ZovForm1.SetName("ZovForm1");
    ZovForm1.InitProperties();
    ZovForm1.SetButtonOk(true);
    ZovForm1.OnClick = [this] { Apply(); };
    // Two pairs of step buttons: even indices go to the previous beam, odd ones to the next. Other
    // code here relies on this parity.
    for (int i = 0; i < 4; ++i) {
        gui::CommandButton& b = Button2[i];
        b.SetCaption(i % 2 == 0 ? "<" : ">");
        b.SetToolTipText(i % 2 == 0 ? common::LangText("Onceki kiris", "Previous beam")
                                    : common::LangText("Sonraki kiris", "Next beam    "));
        b.OnClick = [this, i] { StepBeam(i % 2 == 0 ? -1 : 1); };
    }
    LockMon.SetName("LockMon");
    LockMon.Move(0, 30, 20, 20);
    // The lock is stored as soon as it is clicked, not on Apply, and Form_Load reads it back.
    // While it is set, ArrowClick leaves MontageSpread alone.
    LockMon.OnClick = [this] {
        BeamTool.MontageLock = LockMon.Value() != 0 ? 1 : 0;
        rt::SaveSetting(model::SettingsApp, "VIRMON", "LockMontaj", BeamTool.MontageLock ? "1" : "0");
    };
    Combo1.SetName("Combo1");
    Combo1.Move(40, 35, 110, 20);
    Combo1.OnClick = [this] {
        BeamTool.StrengthBasis = Combo1.ListIndex() == 1 ? 1 : 0;
        // Before Activate has loaded a beam there is nothing to draw, so a change of the list then
        // only sets the basis.
        if (BeamTool.Loaded == 1) DrawBeamTool();
    };
    Check1.SetName("Check1");
    Check1.SetCaption(common::LangText("Komsu montajlarinda duzenlenmesi", "Side montage rebar arrangement  "));
    Check1.Move(0, 32, 230, 18);
    Check1.OnClick = [this] { BeamTool.MontageSpread = Check1.Value() != 0 ? 1 : 0; };
    Check2.SetName("Check2");
    Check2.Move(0, 6, 300, 18);
    Check2.SetVisible(false);
    Check2.OnClick = [this] { BeamTool.DeflectionIncrementShown = Check2.Value() != 0; };
    for (int i = 0; i < 8; ++i) {
        gui::CommandButton& a = Arrow[i];
        a.Move(0, 0, 20, 12);
        a.SetToolTipText(common::LangText(ArrowTips[i][0], ArrowTips[i][1]));
        a.SetVisible(false);
        a.OnClick = [this, i] { ArrowClick(i); };
    }
    for (int i = 0; i < BeamToolBoxCount; ++i) {
        common::ButFrm& f = ButFrm1[i];
        f.SetBorderType(4);
        f.SetCaption(common::LangText(BoxCaptions[i][0], BoxCaptions[i][1]));
        f.SetFontName("Arial");
        f.SetFontSize(7);
        f.Move(0, 0, BoxWidth, BoxHeight);
        auto t = std::make_unique<gui::TextBox>(f);
        t->SetName("Text1");
        // Positions inside the frame are in twips, 15 to the pixel: 4 pixels of margin on both
        // sides leave 76 of the 84 for the text.
        t->Move(4 * 15, 14 * 15, (BoxWidth - 8) * 15, 18 * 15);
        // Bars cannot be typed in; the text changes only through the choice panel and the redraw.
        t->SetLocked(true);
        t->SetAlignment(2);
        t->OnGotFocus = [this, i] { OpenPanel(i); };
        // SavedBoxColour holds one colour for all boxes, so the box being left must restore its
        // own before the next one saves. The panel stays open unless ClosePanel has set EditGroup
        // to 0; otherwise a click into the panel, which takes the focus from the box, would make
        // it vanish.
        t->OnLostFocus = [this, i] {
            Text1[static_cast<std::size_t>(i)]->SetBackColor(static_cast<gui::Color>(BeamTool.SavedBoxColour));
            if (BeamTool.EditGroup == 0) FrmBar.SetVisible(false);
        };
        t->OnKeyDown = [this](int& key, int&) { KeyDown(key); };
        f.OnMenuClick = [this, i] { OpenPanel(i); };
        // Text1 takes over ownership, and the handlers above reach the box through that array.
        Text1[static_cast<std::size_t>(i)] = std::move(t);
    }
    TextOFF.SetName("TextOFF");
    // Lies above the visible area (top -30, height 10). It exists to hold the keyboard focus when
    // no bar box should have it, so arrow keys and Enter still reach KeyDown.
    TextOFF.Move(0, -30, 10, 10);
    TextOFF.SetLocked(true);
    TextOFF.OnKeyDown = [this](int& key, int&) { KeyDown(key); };
    FrmBar.SetName("FrmBar");
    FrmBar.SetScaleMode(gui::vbPixels);
    FrmBar.SetAutoRedraw(true);
    FrmBar.SetVisible(false);
    FrmBar.SetMouseIcon(gui::HandCursor().pixmap().toImage());
    FrmBar.OnMouseMove = [this](int&, int&, float& x, float& y) { PanelMouseMove(x, y); };
    // The position is not passed on, because the cell under the mouse is already known from the
    // last move.
    FrmBar.OnMouseDown = [this](int& button, int&, float&, float&) { PanelMouseDown(button); };
    Xspace1.InitProperties();
    Xspace2.InitProperties();
    Xspace1.SetCaption(common::LangText("ETRIYE ORTA BOLGE ARALIGI", "MID ZONE STIRRUP SPACE   "));
    Xspace2.SetCaption(common::LangText("ETRIYE SARILMA BOLGESI ARALIGI", "CONFINEMENT ZONE STIRRUP SPACE"));
    Xspace1.SetVisible(false);
    Xspace2.SetVisible(false);
    // The confinement spacing may not exceed the mid zone's, so the second slider's upper limit
    // follows the first. The picture is redrawn before the panel so that both show the new
    // spacing.
    Xspace1.OnChange = [this] {
        MidSpacingChanged(BeamTool, Xspace1.Value());
        Xspace2.SetLargeValue(Xspace1.Value());
        DrawBeamTool();
        RebuildPanel();
    };
    Xspace2.OnChange = [this] {
        ConfinementSpacingChanged(BeamTool, Xspace2.Value());
        DrawBeamTool();
        RebuildPanel();
    };
    for (int i = 0; i < 9; ++i) {
        gui::Label& l = Label1[i];
        l.SetCaption(LabelNames[i]);
        l.SetAutoSize(true);
        l.SetBackStyle(0);
        l.OnClick = [this] {
            ClosePanel();
            FocusResultSurface();
        };
    }
    for (int i = 0; i < 15; ++i) {
        gui::Label& l = CM2[i];
        l.SetCaption("CM2");
        l.SetAutoSize(true);
        l.SetBackStyle(0);
        l.SetVisible(false);
        l.OnClick = [this] {
            ClosePanel();
            FocusResultSurface();
        };
    }
}

// Resets what belongs to one opening of the window. With lastLoaded_ at 0 the next Activate reads
// its beam anew, even if it is the one shown before closing.
void BeamToolWindow::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    ToolWindows.ToolKir = 1;
    lastLoaded_ = 0;
    BeamTool.EditGroup = 0;
    Combo1.Clear();
    Combo1.AddItem("Mr (fcd,fyd)");
    Combo1.AddItem("Mr (fck,fyk)");
    // Index 0 stands for design strengths and 1 for characteristic ones, as Combo1's handler
    // translates them to StrengthBasis.
    Combo1.SetListIndex(0);
    BeamTool.MontageLock = rt::GetSetting(model::SettingsApp, "VIRMON", "LockMontaj", "0") == "1" ? 1 : 0;
    common::TranslateFormCaptions(*this);
}

void BeamToolWindow::Form_Unload(int& Cancel) {
    (void)Cancel;
    ToolWindows.ToolKir = 0;
}

// Buttons 0 and 1 sit side by side near the right edge, 2 and 3 at the two outer edges, so those
// at the right have to follow the width.
void BeamToolWindow::Form_Resize() {
    ZovForm1.SetWidth(ScaleWidth());
    const double w = ScaleWidth();
    Button2[0].Move(w - 135, 35, 26, 22);
    Button2[1].Move(w - 105, 35, 26, 22);
    Button2[2].Move(5, 35, 26, 22);
    Button2[3].Move(w - 35, 35, 26, 22);
}

// A click on the free area ends the editing. The panel closes first, then the focus leaves the bar
// box, whose handler restores its colour. keyFocus_ is set before FocusResultSurface because that
// call clears it when it hands the keys on; if the beam sheet is hidden, TextOFF keeps them.
void BeamToolWindow::Form_MouseDown(int& Button, int& Shift, float& X, float& Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
    ClosePanel();
    TextOFF.SetFocus();
    keyFocus_ = true;
    FocusResultSurface();
}

void BeamToolWindow::FocusResultSurface() {
    // The keys go back to the beam sheet while it is shown.
    ZovMain* main = MainWindow();
    // Without a visible sheet nothing changes, and keyFocus_ keeps its value.
    if (!main || !main->EKR[0].Visible()) return;
    main->EKR[0].SetFocus();
    keyFocus_ = false;
}

// Moving the mouse over the window is enough to take the keyboard. keyFocus_ limits this to the
// first move; otherwise each move would pull the focus out of an open bar box.
void BeamToolWindow::Form_MouseMove(int& Button, int& Shift, float& X, float& Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
    if (keyFocus_) return;
    TextOFF.SetFocus();
    keyFocus_ = true;
}

void BeamToolWindow::Form_KeyDown(int& KeyCode, int& Shift) {
    (void)Shift;
    KeyDown(KeyCode);
}

// Shared by the form, the bar boxes and TextOFF. A key arriving here shows that the window has the
// keyboard, hence the flag. Codes 37 and 39 are the left and right arrow keys, 13 is Enter.
void BeamToolWindow::KeyDown(int key) {
    keyFocus_ = true;
    if (key == 37) StepBeam(-1);
    else if (key == 39) StepBeam(1);
    else if (key == 13) Apply();
}

// Loads and draws only when the current member differs from the last one loaded, so coming back to
// the same beam keeps bar choices not yet committed. Callers that need a fresh read set
// lastLoaded_ to 0 first.
void BeamToolWindow::Activate() {
    if (ToolWindows.ToolKir == 1) ToolWindows.ToolKir = 2;
    const std::int32_t beam = MainState.CurrentMemberNumber;
    if (beam != lastLoaded_) {
        // The options are read again for each beam, before the drawing and the checks that use
        // them.
        BeamToolOpts = BeamToolOptionsOfProject();
        LoadBeamToolState(beam);
        DrawBeamTool();
        lastLoaded_ = beam;
        ClosePanel();
        MainEvents.BeamToolRequestTime = 0;
        // From here on Combo1 may redraw, as the state holds a beam.
        BeamTool.Loaded = 1;
    }
    if (model::Model.BeamTable.InRange(beam))
        ZovForm1.SetCaption(std::string(17, ' ') + common::ElementLetter("K") +
                            common::StrDot(model::Model.BeamTable[beam].Number) +
                            common::LangText(" KIRISI DONATI DEGISTIRILMESI", " MODIFY BEAM REINFORCEMENT"));
}

// Copies one layout onto the controls. It is called after every change of the state, so it must
// not depend on what the previous redraw left behind, and layout_ always belongs to the picture
// now shown.
void BeamToolWindow::DrawBeamTool() {
    BeamToolState& s = BeamTool;
    layout_ = DrawBeamToolPicture(Surface(), s, BeamToolOpts);
    for (int i = 0; i < BeamToolBoxCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        common::ButFrm& f = ButFrm1[i];
        const PlacedControl& pc = layout_.Boxes[k];
        // A hidden box has no useful position in the layout, so it is left where it was.
        if (pc.Visible) f.Move(pc.Left, pc.Top);
        f.SetVisible(pc.Visible);
        Text1[k]->SetText(layout_.BoxTexts[k]);
        Text1[k]->SetTag(s.BoxTag[k]);
    }
    // The montage box alone signals its own shortage by colour; the other shortages show in the
    // section labels.
    Text1[BoxMontage]->SetBackColor(layout_.MontageBoxShort ? gui::RGB(255, 160, 96) : gui::RGB(224, 255, 255));
    for (int i = 0; i < 8; ++i) {
        const PlacedControl& pc = layout_.Arrows[static_cast<std::size_t>(i)];
        Arrow[i].SetVisible(pc.Visible);
        if (pc.Visible) Arrow[i].Move(pc.Left, pc.Top);
        Arrow[i].SetBackColor(layout_.ArrowColours[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 9; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        gui::Label& l = Label1[i];
        const SectionLabel& sl = layout_.Check.Labels[k];
        if (sl.Checked) l.SetCaption(sl.Text);
        l.SetForeColor(sl.Colour);
        const PlacedControl& pc = layout_.Labels[k];
        l.SetVisible(pc.Visible);
        // The labels size themselves to their text, so the caption has to be set before the width
        // is used. With a right edge at 500 and a width of 60, the label starts at 440.
        const double left = layout_.LabelRightAligned[k] ? pc.Left - l.Width() : pc.Left;
        l.Move(left, pc.Top);
    }
    for (int i = 0; i < 15; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        gui::Label& l = CM2[i];
        const std::string& t = layout_.AreaTexts[k];
        l.SetVisible(!t.empty());
        if (t.empty()) continue;
        l.SetCaption(t);
        const PlacedControl& box = layout_.Boxes[k];
        // These boxes get their area text on the left side, the others on the right. For a box at
        // 300 and a text 50 wide that gives 300 - 50 - 10 = 240, or 300 + 84 + 10 = 394.
        const bool leftOfBox = i == 6 || i == 7 || i == 9 || i == 10 || i == 11;
        l.SetAlignment(leftOfBox ? 1 : 0);
        l.Move(leftOfBox ? box.Left - l.Width() - 10 : box.Left + BoxWidth + 10, box.Top + 15);
    }
    Check1.Move(layout_.Check1.Left, layout_.Check1.Top);
    Check1.SetValue(s.MontageSpread);
    LockMon.Move(layout_.LockMon.Left, layout_.LockMon.Top);
    LockMon.SetValue(s.MontageLock);
    Check2.Move(ScaleWidth() - 450, 6);
    if (s.DeflectionIncrementShown) {
        Check2.SetCaption(common::LangText("Sehim Aciklik donati artisi %", "Deflection span rebar increment ratio %") +
                          common::StrDot(s.LoadedDeflectionIncrement));
        Check2.SetValue(1);
        Check2.SetVisible(true);
    }
    // OK is offered only while no section is short of steel.
    ZovForm1.SetButtonOk(layout_.OkShown);
    for (int i : {0, 2}) Button2[i].SetEnabled(s.Left.Neighbour != 0);
    for (int i : {1, 3}) Button2[i].SetEnabled(s.Right.Neighbour != 0);
    // Index 0 means no neighbour, so the beam table is read only behind this test.
    if (s.Left.Neighbour != 0)
        for (int i : {0, 2})
            Button2[i].SetToolTipText(common::ElementLetter("K") +
                                      common::StrDot(model::Model.BeamTable[s.Left.Neighbour].Number));
    if (s.Right.Neighbour != 0)
        for (int i : {1, 3})
            Button2[i].SetToolTipText(common::ElementLetter("K") +
                                      common::StrDot(model::Model.BeamTable[s.Right.Neighbour].Number));
    Refresh();
}

// Called when a box gets the focus or its menu is clicked. The group number is the box index plus
// 1, because 0 means that nothing is being edited.
void BeamToolWindow::OpenPanel(int box) {
    BeamToolState& s = BeamTool;
    s.EditGroup = box + 1;
    common::ButFrm& f = ButFrm1[box];
    gui::TextBox& text = *Text1[static_cast<std::size_t>(box)];
    // The normal colour has to be saved before the highlight is set, as the lost-focus handler and
    // PanelMouseDown put it back from here.
    s.SavedBoxColour = static_cast<std::int32_t>(text.BackColor());
    text.SetBackColor(0xE0FFFF);
    // This first build serves to learn the panel's size for the placing; RebuildPanel builds it
    // again and adds the sliders.
    BuildBarChoicePanel(s, BeamToolOpts, &FrmBar.Surface());
    const BeamChoiceState& b = BeamChoice;
    double x = f.Left() + BoxWidth + 15, y = f.Top();
    // If the panel does not fit on the right of the box, it goes to the left. Box at 1000, panel
    // 200 wide, window 1175: 1099 + 200 is over 1165, so it starts at 1000 - 200 - 15 = 785.
    if (x + b.PanelWidth > ScaleWidth() - 10) x = f.Left() - b.PanelWidth - 15;
    // Too low a panel is moved up until its foot is 10 pixels above the window's: with a height of
    // 300, a panel 150 high goes to 140.
    if (y + b.PanelHeight > ScaleHeight() - 40) y = ScaleHeight() - 10 - b.PanelHeight;
    FrmBar.Move(x, y, b.PanelWidth, b.PanelHeight);
    RebuildPanel();
}

// Draws the panel again for the current group at its old corner, since only the size can change
// with the content. It also shows the panel, so it must not be called after ClosePanel unless the
// panel is meant to open again.
void BeamToolWindow::RebuildPanel() {
    BeamToolState& s = BeamTool;
    BuildBarChoicePanel(s, BeamToolOpts, &FrmBar.Surface());
    const BeamChoiceState& b = BeamChoice;
    FrmBar.Move(FrmBar.Left(), FrmBar.Top(), b.PanelWidth, b.PanelHeight);
    // The spacing sliders follow every build of the stirrup panel.
    const bool stirrups = b.ChoiceStirrupPanel == 1;
    Xspace1.SetVisible(stirrups);
    Xspace2.SetVisible(stirrups);
    if (stirrups) {
        Xspace1.Move(4 * 15, (130 + b.ExtraHeight) * 15, 236 * 15, 36 * 15);
        // The least spacing rounded up, as the panel's range text shows it.
        Xspace1.SetSmallValue(common::RoundUp(s.MinStirrupSpacing));
        // The sliders work in whole centimetres and the casts cut off decimals, so a spacing of
        // 12.5 shows as 12.
        Xspace1.SetLargeValue(static_cast<std::int32_t>(BeamToolOpts.MaxStirrupSpacing));
        Xspace1.SetValue(static_cast<std::int32_t>(b.ChoiceMidSpacing));
        Xspace2.Move(4 * 15, (170 + b.ExtraHeight) * 15, 236 * 15, 36 * 15);
        // The mid zone spacing is the upper limit here, the same rule as in the handler of
        // Xspace1.
        Xspace2.SetLargeValue(static_cast<std::int32_t>(b.ChoiceMidSpacing));
        Xspace2.SetValue(static_cast<std::int32_t>(b.ChoiceConfSpacing));
    }
    FrmBar.SetVisible(true);
}

// EditGroup at 0 is what lets the lost-focus handler of a bar box hide the panel, so both are
// always reset together.
void BeamToolWindow::ClosePanel() {
    FrmBar.SetVisible(false);
    BeamTool.EditGroup = 0;
}

// Finds the first cell under the mouse and moves the black frame to it. Cell numbers start at 1,
// so 0 means no cell; the edge pixels of a cell do not count as inside.
void BeamToolWindow::PanelMouseMove(float x, float y) {
    BeamToolState& s = BeamTool;
    SectionPicture.LastX = x;
    SectionPicture.LastY = y;
    int hit = 0;
    for (std::size_t k = 0; k < s.ChoiceCell.size(); ++k)
        if (s.ChoiceCell[k].Contains(x, y)) {
            hit = static_cast<int>(k) + 1;
            break;
        }
    gui::Picture& p = FrmBar.Surface();
    // The cell list may have been rebuilt shorter since the last move, so the old number is
    // checked against its size before it is used.
    if (hover_ >= 1 && hover_ <= static_cast<int>(s.ChoiceCell.size()) && hover_ != hit) {
        const ChoiceCellRect& r = s.ChoiceCell[static_cast<std::size_t>(hover_ - 1)];
        // Drawing the frame in the panel's face colour, 1 pixel outside the cell, removes it
        // without touching the cell itself.
        p.Line(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1, gui::vbButtonFace, gui::BoxMode::Box);
    }
    if (hit >= 1) {
        const ChoiceCellRect& r = s.ChoiceCell[static_cast<std::size_t>(hit - 1)];
        p.Line(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1, gui::RGB(0, 0, 0), gui::BoxMode::Box);
    }
    hover_ = hit;
    // PanelMouseDown takes the clicked cell from here.
    s.ChoiceHoverCell = hit;
    FrmBar.SetMousePointer(hit >= 1 ? gui::vbCustom : gui::vbDefault);
}

// Applies the cell under the mouse, redraws picture and panel, and gives the focus back to the
// edited box. Only the left button counts, and the hover number must lie within the current cell
// list.
void BeamToolWindow::PanelMouseDown(int button) {
    BeamToolState& s = BeamTool;
    if (button != 1 || s.ChoiceHoverCell < 1 || s.ChoiceHoverCell > static_cast<int>(s.ChoiceCell.size())) return;
    // Start of the tenth of a second that the cell stays pressed. The wait below also ends if the
    // clock falls behind this value, as it does at midnight, when the timer starts again from 0.
    const double pressed = rt::Timer();
    // A copy, because the choice and the redraws can rebuild ChoiceCell, and a reference into it
    // would then no longer be valid.
    const ChoiceCellRect cell = s.ChoiceCell[static_cast<std::size_t>(s.ChoiceHoverCell - 1)];
    // The cell is drawn pressed, then raised again after a tenth of a second.
    auto edges = [&](gui::Color topLeft, gui::Color bottomRight) {
        gui::Picture& p = FrmBar.Surface();
        p.Line(cell.Left, cell.Top, cell.Right, cell.Top, topLeft);
        p.Line(cell.Left, cell.Top, cell.Left, cell.Bottom, topLeft);
        p.Line(cell.Left, cell.Bottom, cell.Right, cell.Bottom, bottomRight);
        p.Line(cell.Right, cell.Top, cell.Right, cell.Bottom + 1, bottomRight);
    };
    const gui::Color light = gui::RGB(255, 255, 255), dark = gui::RGB(128, 128, 128);
    edges(dark, light);
    // Taken before the choice is applied, so the result goes to the box that was open when the
    // mouse was pressed.
    const int box = s.EditGroup - 1;
    const std::string text = ApplyBarChoice(s);
    if (box >= 0 && box < BeamToolBoxCount) {
        // The normal colour must be back before SetFocus below: gaining the focus runs OpenPanel,
        // which saves the box's colour and would otherwise save the highlight.
        Text1[static_cast<std::size_t>(box)]->SetBackColor(static_cast<gui::Color>(s.SavedBoxColour));
        Text1[static_cast<std::size_t>(box)]->SetText(text);
    }
    DrawBeamTool();
    RebuildPanel();
    if (box >= 0 && box < BeamToolBoxCount) {
        gui::TextBox& edited = *Text1[static_cast<std::size_t>(box)];
        // The redraw may have hidden the box, and the focus can only go to a control that is
        // visible and enabled.
        if (Visible() && ButFrm1[box].Visible() && edited.Visible() && edited.Enabled()) edited.SetFocus();
    }
    while (rt::Timer() - pressed < 0.1 && rt::Timer() >= pressed) gui::DoEvents();
    // Events were handled during the wait, so the panel may have no cells left; then there is
    // nothing to raise.
    if (s.ChoiceCell.size() > 0) edges(light, dark);
}

// Switches one L/4 extension on or off. A side without a connected neighbour at that level can
// only be switched off, as there is no beam to run on into.
void BeamToolWindow::ArrowClick(int i) {
    BeamToolState& s = BeamTool;
    const bool left = i == 0 || i == 2 || i == 4 || i == 5;
    BeamToolSide& side = left ? s.Left : s.Right;
    const bool top = i == 0 || i == 1 || i == 4 || i == 6;
    const bool connected = Connected(side, top);
    const int bit = left ? 1 : 2;
    switch (i) {
        case 0: case 1:
            // With OwnTopBits at 2 (right only), arrow 0 on a connected left side gives 2 ^ 1 = 3,
            // both ends. Without a connection the left bit is cleared and 2 remains.
            s.OwnTopBits = connected ? (s.OwnTopBits ^ bit) : (s.OwnTopBits & ~bit);
            // At the top, this beam's bit and the neighbour's mark always change together, from
            // either arrow. At the bottom the two are independent, so cases 2 and 3 leave
            // BottomContinuous alone.
            side.TopContinuous = (s.OwnTopBits & bit) != 0 ? 1 : 0;
            break;
        case 2: case 3: s.OwnBottomBits = connected ? (s.OwnBottomBits ^ bit) : (s.OwnBottomBits & ~bit); break;
        case 4: case 6:
            side.TopContinuous = connected ? 1 - side.TopContinuous : 0;
            s.OwnTopBits = side.TopContinuous != 0 ? (s.OwnTopBits | bit) : (s.OwnTopBits & ~bit);
            break;
        default: side.BottomContinuous = connected ? 1 - side.BottomContinuous : 0; break;
    }
    ClosePanel();
    // Unless locked, the side arrangement follows the arrows: on when no own montage bar runs to
    // L/4, off otherwise, and off for a beam without neighbours.
    if (s.MontageLock == 0) {
        s.MontageSpread = s.OwnTopBits == 0 ? 1 : 0;
        if (s.Left.Neighbour == 0 && s.Right.Neighbour == 0) s.MontageSpread = 0;
    }
    DrawBeamTool();
}

// Goes to the beam before the first or after the last element of the run, taken from that
// element's record. Nothing happens if the beam file is closed or the next element is not usable.
// The edit in progress is not committed; Activate fills the state with the new beam.
void BeamToolWindow::StepBeam(int direction) {
    const BeamToolState& s = BeamTool;
    lastLoaded_ = MainState.CurrentMemberNumber;
    const std::int32_t element = direction < 0 ? s.FirstRunBeam : s.LastRunBeam;
    if (element < 1 || !rt::Files.IsOpen(model::BeamFileNo)) return;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, element, r);
    const std::int32_t next = r.Get(direction < 0 ? model::BeamRecord::PreviousSpan : model::BeamRecord::NextSpan);
    if (!UsableNeighbour(next)) return;
    MainState.CurrentMemberNumber = next;
    // Holds back ShowBeamTool while the results are shown; the window is already open, and
    // Activate below does the loading.
    NavigationSwitch = -1;
    beam::BeamResults(next, 0);
    NavigationSwitch = 1;
    Activate();
    SetFocus();
}

// Commits the edit and, if something was written, reads the beam again so that the window shows
// the stored values. When nothing was written, the state stays as edited.
void BeamToolWindow::Apply() {
    BeamCommitHooks hooks = DefaultBeamCommitHooks();
    hooks.CloseWindow = [this] { Unload(); };
    const BeamCommitResult r = CommitBeamRebarEdit(BeamTool, BeamToolOpts, hooks);
    // The commit can unload the window through the hook, so Loaded is asked again before the
    // window is used.
    if (r.Written && Loaded()) {
        lastLoaded_ = 0;
        Activate();
    }
}

// One window serves the whole run. Unloading keeps the object, so the pointer alone does not tell
// whether the window is open; callers ask Loaded for that.
BeamToolWindow& BeamToolWindowInstance() {
    if (!Window) Window = new BeamToolWindow();
    return *Window;
}

BeamToolWindow* OpenBeamToolWindowIfLoaded() { return Window && Window->Loaded() ? Window : nullptr; }

// Opens the window for a beam or moves the open one on to it. It returns without effect during a
// step to another beam, for an unusable beam, or when the screen is too low.
void ShowBeamTool(std::int32_t beam) {
    if (NavigationSwitch == -1) return;
    if (beam < 1 || !UsableNeighbour(beam)) return;
    ZovMain* w = MainWindow();
    const double H = MainState.ScreenHeightPx, W = MainState.ScreenWidthPx;
    if (!BeamToolFits(H)) return;
    MainState.CurrentMemberNumber = beam;
    BeamToolWindow& t = BeamToolWindowInstance();
    if (!t.Loaded()) t.Load();
    const double tw = gui::TwipsPerPixelX(), th = gui::TwipsPerPixelY();
    // Docked under the plan, down to the foot of the screen.
    const double top = (w ? w->Top() : 0) + (H - 308) * th;
    // The height is what remains down to the foot of the screen. At 1080 pixels, 15 twips each and
    // a main window at 0, the top is 772 * 15 = 11580 and the height 308 * 15 = 4620.
    t.Move(w ? w->Left() : 0, top, W * tw, H * th - top);
    t.SetBackColor(gui::vbButtonFace);
    // Read before ToolKir is set to 2 below, or the first opening would look like a repeated one
    // and skip Show.
    const bool shownBefore = ToolWindows.ToolKir >= 2;
    if (shownBefore) t.SetVisible(true);
    else t.Show(gui::vbModeless, w);
    ToolWindows.ToolKir = 2;
    t.Activate();
}

// Can be called at any time: without a loaded window it only resets the mark.
void UnloadBeamTool(std::int32_t) {
    if (Window && Window->Loaded()) Window->Unload();
    ToolWindows.ToolKir = 0;
}

}  // namespace virmon
