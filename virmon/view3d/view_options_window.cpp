/*
 * Builds and runs the dialog that edits the 3D scene's option word and its colour table. Loading
 * fills the controls from Scene and disables the view; unloading enables it again, stores the word
 * read from the boxes and restarts a visible view if the word or a colour changed. Slider moves
 * write straight into Scene.GlColourTable, while the boxes are read only on saving or closing.
 * Code that sets the sliders itself must first clear slidersLive_, or the change handler would
 * write half-updated colours back.
 */
#include "virmon/view3d/view_options_window.h"

#include <cmath>
#include <memory>

#include "common/ui/form_captions.h"
#include "platform/gui/application.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"

namespace virmon {

namespace {

// Made once and kept for the run: a window must not outlive the application
// object, as a static one would at exit.
VIEWops* Dialog = nullptr;

// A bare cast would cut 12.75 to 12; this gives 13.
int Rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

gui::Color WindowColour(const GlColour& c) {
    return gui::RGB(Rounded(c.Red * 255), Rounded(c.Green * 255), Rounded(c.Blue * 255));
}

// Ties a box's index in Check1 to its bit in the option word and to its two captions.
struct BoxBit {
    int box;
    std::int32_t bit;
    const char* turkish;
    const char* english;
};

// The constructor indexes this table by box number, so a row's position must equal its box field.
// Bits 32 and 1024 have no row because they come from Option1 and Check2.
constexpr BoxBit kBoxes[] = {
    {0, 1, "PLAK CIZIMI", "FLOOR DRAWING"},
    {1, 2, "TUGLA CIZIMI", "BRICK DRAWING"},
    {2, 4, "KIRIS YUZEYININ GORUNMESI", "BEAM TOP FACE VIEW       "},
    {3, 8, "KOLON YUZEYININ GORUNMESI", "COLUMN TOP FACE VIEW     "},
    {4, 16, "SEFFAF PLAK", "TRANSPARENT FLOOR"},
    {5, 64, "SEFFAF TUGLA", "TRANSPARENT BRICK"},
    {6, 128, "ZEMIN CIZIMI", "SOIL DRAWING"},
    {7, 256, "CAM CIZIMI", "PANE DRAWING"},
    {8, 512, "KAPLAMA CIZIMI", "COVERING DRAWING"},
    {9, 2048, "SEFFAF KAPLAMA", "TRANSPARENT COVER"},
};

// The row number is both the Label1 index and the index into Scene.GlColourTable, so the order
// cannot change on its own. The first text becomes the caption, the second the tag.
constexpr const char* kItemLabels[12][2] = {
    {"GRID", ""},          {"PLAK", "  SLAB"},     {"KIRIS", "BEAM "},
    {"PANEL", "PANEL"},    {"KOLON", "COLUMN"},    {"SUREKLI TEMEL", "CONTINUOUS FOUNDATION"},
    {"TEKIL TEMEL", "SINGLE FOOTING"}, {"BAG KIRISI", " TIE BEAM "}, {"RADYE TEMEL", "MAT foundation"},
    {"ISOLATOR", "ISOLATOR"}, {"ARKA YUZ", "BACK COLOR"}, {"TUGLA DUVAR", "BRICK WALL "},
};

}  // namespace

// Sets up layout, texts and handlers only; values come later in Form_Load. Turkish text goes into
// captions and English into tags.
VIEWops::VIEWops()
    : ButFrm2(*this), ButFrm3(*this), ButFrm1(*this), Frame4(*this), Check1(this, "Check1"),
      Option1(&ButFrm1, "Option1"), Label1(&Frame4, "Label1"), Slider1(&Frame4, "Slider1"), Shape1(&Frame4, "Shape1"),
      BALL(Frame4), Picture1(Frame4),
      Check2(Frame4), Command1(*this), Command2(*this), Command3(*this) {
    SetName("VIEWops");
    SetCaption("VIEW3D OPSIYONU");
    SetTag("VIEW3D OPTIONS ");
    SetBorderStyle(gui::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(7800, 5400);
    gui::FontSpec font;
    font.name = "Tahoma";
    font.size = 8.25;
    font.charset = 162;
    SetFont(font);
    for (common::ButFrm* f : {&ButFrm2, &ButFrm3, &ButFrm1}) f->SetBorderType(5);
    ButFrm2.SetCaption("ELEMAN CIZIM OPSIYONU");
    ButFrm2.SetTag("MEMBER DRAWING OPTIONS");
    ButFrm2.Move(60, 60, 3600, 1700);
    ButFrm3.SetCaption("UST YUZEY GORUNTU OPSIYONU");
    ButFrm3.SetTag("TOP FACE VIEW OPTION      ");
    ButFrm3.Move(60, 1800, 3600, 1700);
    ButFrm1.SetCaption("KAT SECIMLI CIZIM OPSIYONU");
    ButFrm1.SetTag("STORY SELECTED DRAWING OPTIONS");
    ButFrm1.Move(60, 3540, 3600, 800);
    // Check1 indices for the two frames, in display order. Together they cover 0 to 9 once each,
    // and every bit in kBoxes needs its box placed here. Rows are 280 apart, so box 6, third in
    // its frame, sits at 800.
    const int group2[] = {0, 1, 6, 7, 8}, group3[] = {2, 3, 4, 5, 9};
    int row = 0;
    for (int b : group2) {
        gui::CheckBox& c = Check1.At(b, ButFrm2);
        c.SetCaption(kBoxes[b].turkish);
        c.SetTag(kBoxes[b].english);
        c.Move(120, 240 + 280 * row++, 3300, 255);
    }
    row = 0;
    for (int b : group3) {
        gui::CheckBox& c = Check1.At(b, ButFrm3);
        c.SetCaption(kBoxes[b].turkish);
        c.SetTag(kBoxes[b].english);
        c.Move(120, 240 + 280 * row++, 3300, 255);
    }
    Option1[0].SetCaption("SADECE SECILI KAT");
    Option1[0].SetTag("ONLY SELECTED STORY");
    Option1[0].Move(120, 240, 3300, 240);
    Option1[1].SetCaption("ALT KATLARDA DAHIL");
    Option1[1].SetTag("LOWER STORIES INCL.");
    Option1[1].Move(120, 500, 3300, 240);
    Frame4.SetCaption("ELEMAN RENKLERI");
    Frame4.SetTag("MEMBER COLORS  ");
    Frame4.Move(3720, 60, 4020, 4280);
    for (int i = 0; i < 12; ++i) {
        gui::Label& l = Label1[i];
        l.SetCaption(kItemLabels[i][0]);
        l.SetTag(kItemLabels[i][1]);
        l.SetBorderStyle(1);
        l.Move(120, 240 + 300 * i, 2100, 270);
        l.OnClick = [this, i] { Label1_Click(i); };
    }
    for (int k = 0; k < 3; ++k) {
        gui::VScrollBar& s = Slider1[k];
        s.SetMin(0);
        // Twenty steps cover a colour part from 0 to 1, so one step is 0.05. The conversions in
        // the methods below divide or multiply by the same 20.
        s.SetMax(20);
        s.Move(2400 + 480 * k, 600, 300, 2600);
        // One handler serves all three sliders, since it reads them together to form the colour.
        s.OnChange = [this] { Slider1_Change(); };
        gui::Shape& swatch = Shape1[k];
        swatch.SetShape(0);
        swatch.SetFillStyle(0);
        swatch.SetFillColor(gui::Color(k == 0 ? 0x000000C0 : k == 1 ? 0x0000C000 : 0x00C00000));
        swatch.Move(2400 + 480 * k, 300, 300, 240);
    }
    BALL.SetShape(3);
    BALL.SetFillStyle(0);
    BALL.SetFillColor(gui::Color(0x000000FF));
    BALL.Move(15, 240, 90, 90);
    Picture1.Move(2400, 3300, 1260, 300);
    Check2.SetCaption("OTOMATIK ANIMASYON");
    Check2.SetTag("AUTO ANIMATION    ");
    Check2.Move(120, 3900, 3600, 255);
    Command1.SetCaption("OPSIYON SAKLA");
    Command1.SetTag("SAVE OPTION  ");
    Command1.Move(60, 4440, 2500, 420);
    Command1.OnClick = [this] { Command1_Click(); };
    Command2.SetCaption("ZOV4 STANDART  RENKLERI");
    Command2.SetTag("ZOV4 DEFAULT COLORS    ");
    Command2.Move(2640, 4440, 2500, 420);
    Command2.OnClick = [this] { Command2_Click(); };
    Command3.SetCaption("MIMARI  RENKLER");
    Command3.SetTag("ARCHITECTURAL COLORS");
    Command3.Move(5220, 4440, 2500, 420);
    Command3.OnClick = [this] { Command3_Click(); };
}

// Adding works like a bitwise or because each control has a bit of its own. Slab and brick boxes
// with the selected storey option give 1 + 2 + 32 = 35.
std::int32_t VIEWops::OptionWordFromBoxes() {
    std::int32_t word = 0;
    for (const BoxBit& b : kBoxes)
        if (Check1[b.box].Value() == gui::vbChecked) word += b.bit;
    if (Option1[0].Value()) word += 32;
    if (Check2.Value() == gui::vbChecked) word += 1024;
    return word;
}

void VIEWops::ColourLabel(int item) {
    const GlColour& c = Scene.GlColourTable[item];
    Label1[item].SetBackColor(WindowColour(c));
    // White text is used only when all three parts are below one half. Pure blue (0, 0, 1)
    // therefore keeps black text.
    const bool dark = c.Red < 0.5f && c.Green < 0.5f && c.Blue < 0.5f;
    Label1[item].SetForeColor(dark ? gui::QBColor(15) : gui::QBColor(0));
}

// Each SetValue can fire Slider1_Change, so callers clear slidersLive_ first. Otherwise the new
// red would be stored with the old green and blue. Values between steps are rounded: 0.72 puts the
// slider at 14, and the next slider move stores 0.7.
void VIEWops::SlidersFromItem(int item) {
    const GlColour& c = Scene.GlColourTable[item];
    Slider1[0].SetValue(Rounded(c.Red * 20));
    Slider1[1].SetValue(Rounded(c.Green * 20));
    Slider1[2].SetValue(Rounded(c.Blue * 20));
}

// Shows the colour at the slider positions rather than the table entry; position 5 gives 63.75,
// shown as 64.
void VIEWops::PreviewFromSliders() {
    Picture1.SetBackColor(gui::RGB(Rounded(Slider1[0].Value() / 20.0 * 255), Rounded(Slider1[1].Value() / 20.0 * 255),
                                   Rounded(Slider1[2].Value() / 20.0 * 255)));
}

// Reads the option word bit by bit into the controls and starts on item 0 with coloursChanged_
// clear. The view is disabled at the end, so it takes no input until Form_Unload enables it.
void VIEWops::Form_Load() {
    common::TranslateFormCaptions(*this);
    const std::int32_t o = Scene.View3DOptions;
    for (const BoxBit& b : kBoxes) Check1[b.box].SetValue((o & b.bit) ? gui::vbChecked : gui::vbUnchecked);
    Check2.SetValue((o & OptAutoAnimation) ? gui::vbChecked : gui::vbUnchecked);
    Option1[(o & OptOnlySelectedStorey) ? 0 : 1].SetValue(true);
    selected_ = 0;
    slidersLive_ = false;
    coloursChanged_ = false;
    for (int i = 0; i < 12; ++i) ColourLabel(i);
    SlidersFromItem(0);
    PreviewFromSliders();
    MarkSelectedLabel(0);
    slidersLive_ = true;
    if (VIEW3D* v = View3DWindow()) v->SetEnabled(false);
}

// selected_ changes while the sliders are muted, so filling them with the new item's colour does
// not count as an edit.
void VIEWops::Label1_Click(int Index) {
    selected_ = Index;
    slidersLive_ = false;
    SlidersFromItem(Index);
    slidersLive_ = true;
    PreviewFromSliders();
    MarkSelectedLabel(Index);
}

void VIEWops::MarkSelectedLabel(int item) {
    BALL.Move(BALL.Left(), Label1[item].Top() - 1, BALL.Width(), BALL.Height());
}

// An edit takes effect in the shared table at once; position 13 stores 0.65. Closing the dialog
// does not bring the old colour back, it only decides whether the view restarts.
void VIEWops::Slider1_Change() {
    if (!slidersLive_) return;
    GlColour& c = Scene.GlColourTable[selected_];
    c = GlColour{Slider1[0].Value() / 20.0f, Slider1[1].Value() / 20.0f, Slider1[2].Value() / 20.0f};
    PreviewFromSliders();
    ColourLabel(selected_);
    coloursChanged_ = true;
}

void VIEWops::Command1_Click() {
    Scene.View3DOptions = OptionWordFromBoxes();
    SaveGlColours();
}

void VIEWops::Command2_Click() {
    SetDefaultGlColours();
    slidersLive_ = false;
    // Set by hand, because the slider handler that normally does it is muted here.
    coloursChanged_ = true;
    for (int i = 0; i < 12; ++i) ColourLabel(i);
    SlidersFromItem(selected_);
    PreviewFromSliders();
    slidersLive_ = true;
}

// Loads a fixed palette and closes the dialog. The table gets 13 entries although only the first
// 12 have labels.
void VIEWops::Command3_Click() {
    static const GlColour set[13] = {{0, 0, 0},          {0.3f, 0.5f, 0.6f},   {0.85f, 0.8f, 0.65f},
                                     {0.75f, 0.8f, 0.5f}, {0.9f, 0.6f, 0.4f},   {0.55f, 0.65f, 0.55f},
                                     {0.55f, 0.65f, 0.55f}, {0.55f, 0.65f, 0.55f}, {0.6f, 0.7f, 0.6f},
                                     {0, 0, 1},          {0.3f, 0.6f, 0.7f},   {0.9f, 1, 0.85f},
                                     {1, 0.6f, 0.4f}};
    for (int i = 0; i < 13; ++i) Scene.GlColourTable[i] = set[i];
    // Form_Unload replaces this word with the one read from the boxes. Box 7 is ticked below, so
    // that word contains 256 and differs from 35, which makes the view restart even though
    // coloursChanged_ is not set here.
    Scene.View3DOptions = 35;
    Check1[2].SetValue(gui::vbUnchecked);
    Check1[3].SetValue(gui::vbUnchecked);
    Check1[7].SetValue(gui::vbChecked);
    Unload();
}

void VIEWops::Form_Unload(int&) {
    Hide();
    const std::int32_t word = OptionWordFromBoxes();
    VIEW3D* v = View3DWindow();
    if (v) {
        // The timer and the view are dealt with before the early return, so closing without a
        // change also gives the view its input back. The timer also runs in InsufficientMode,
        // whatever the animation box says.
        v->Timer1.SetEnabled(Check2.Value() == gui::vbChecked || View3D.InsufficientMode);
        v->SetEnabled(true);
    }
    if (!coloursChanged_ && word == Scene.View3DOptions) return;
    Scene.View3DOptions = word;
    if (v) {
        const int wanted = (word & OptBrickDrawing) ? gui::vbChecked : gui::vbUnchecked;
        if (v->Command1[4].Value() != wanted) {
            // The handler is taken off while the button is set to match the brick bit, so that the
            // change cannot run Command1_Click, and is put back afterwards.
            v->Command1[4].OnClick = nullptr;
            v->Command1[4].SetValue(wanted);
            v->Command1[4].OnClick = [v] { v->Command1_Click(4); };
        }
        // Lets the hidden dialog leave the screen before the restart begins.
        gui::DoEvents();
        if (v->Visible()) v->Restart();
    }
}

// Creates the dialog on first use and shows the same object afterwards. It is modeless, but
// Form_Load disables the view while it is open.
void OpenViewOptionsWindow() {
    if (!Dialog) Dialog = new VIEWops();
    VIEW3D* view = View3DWindow();
    if (view) {
        // Beside the view, kept on the screen.
        double left = view->Left() + 200, top = view->Top() + 1000;
        const double screenW = gui::Application::ScreenWidthTwips(), screenH = gui::Application::ScreenHeightTwips();
        // With a screen 15000 high and a dialog 5000 high, a top of 13000 is pulled up to 10000.
        if (top + Dialog->Height() > screenH) top = screenH - Dialog->Height();
        ZovMain* main = MainWindow();
        if (left + Dialog->Width() > screenW) left = screenW + (main ? main->Left() : 0) - Dialog->Width();
        Dialog->Move(left, top);
    }
    Dialog->Show(gui::vbModeless, MainWindow());
}

// The object survives closing, so being visible is what counts as open.
VIEWops* ViewOptionsWindow() { return Dialog && Dialog->Visible() ? Dialog : nullptr; }

}  // namespace virmon
