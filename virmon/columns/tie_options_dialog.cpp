/*
 * Builds the column tie options window and carries its values between the controls, the settings
 * in memory and the settings store. The constructor only places controls; Form_Load fills them
 * from model::Settings, and nothing is written back until OkClick. That method updates the memory,
 * then the store, then reloads the column design values, and asks for a new bar arrangement if a
 * value that affects it differs. The rebar selection window is disabled from Form_Load until
 * Form_Unload, so the two calls must stay paired.
 */
#include "virmon/columns/tie_options_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/startup/project_values.h"

namespace virmon {

namespace {

// Holds the one open window; the destructor reports itself here so that no pointer to a destroyed
// form remains.
SingleWindow<Kol2etrFrm> Window;

constexpr const char* Section = "VIRMON";

// A number as the dialog writes it: no leading blank.
std::string NumberText(double v) {
    // Str puts a blank where the sign of a number that is not negative would stand, and that blank
    // is removed here.
    std::string s = rt::Str(v);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The whole-number part of a typed value (0 for text that is no number).
std::int32_t WholeOf(const std::string& text) {
    // Cuts towards zero, so 12.7 gives 12 and -3.9 gives -3. The clamp comes before the cast
    // because converting a double beyond the range of the integer is undefined.
    return static_cast<std::int32_t>(std::clamp(std::trunc(common::ValDot(text)), -1e9, 1e9));
}

std::string ZoneBarText(double spacing) {
    return common::LangText(">> min başlık çapı  =  Ø", ">> min zone rebar  =  Ø") + std::to_string(LeastEndZoneBarDiameter(spacing));
}

// The spacing list's entry of a stored spacing; 10 for one outside 5..10.
int SpacingIndex(std::int32_t spacing) { return spacing >= 5 && spacing <= 10 ? spacing - 5 : 5; }

// The two pictures: an inner tie in a column section, and the confinement
// zones of a column with their closer ties.
void DrawInnerTiePicture(gui::Picture& p) {
    // Coordinates are pixels, which relies on the scale mode the constructor sets on both picture
    // boxes.
    p.SetBackColor(gui::QBColor(15));
    p.Cls();
    p.Line(10, 10, 110, 70, gui::RGB(190, 190, 190), gui::BoxMode::Filled);
    p.SetDrawWidth(2);
    p.Line(15, 15, 105, 65, gui::RGB(0, 0, 160), gui::BoxMode::Box);
    p.Line(40, 15, 80, 65, gui::RGB(0, 141, 202), gui::BoxMode::Box);
    p.SetDrawWidth(1);
    // Solid fill for the bar circles; it is set back to transparent after the loop so that later
    // shapes on this surface are not filled.
    p.SetFillStyle(0);
    for (int k = 0; k < 5; ++k)
        for (int y : {18, 62}) {
            p.SetFillColor(gui::RGB(221, 0, 0));
            p.Circle(18 + 21 * k, y, 3, gui::RGB(0, 0, 0));
        }
    p.SetFillStyle(1);
}

void DrawConfinementPicture(gui::Picture& p) {
    p.SetBackColor(gui::QBColor(15));
    p.Cls();
    p.Line(30, 5, 70, 135, gui::RGB(190, 190, 190), gui::BoxMode::Filled);
    // The ties stand 5 pixels apart in the two end parts and 12 in the middle; the red lines
    // further down mark the closer parts.
    for (int y = 10; y < 40; y += 5) p.Line(32, y, 68, y, gui::RGB(0, 0, 160));
    for (int y = 45; y < 100; y += 12) p.Line(32, y, 68, y, gui::RGB(0, 0, 160));
    for (int y = 100; y < 132; y += 5) p.Line(32, y, 68, y, gui::RGB(0, 0, 160));
    p.Line(75, 8, 75, 38, gui::RGB(221, 0, 0));
    p.Line(75, 100, 75, 130, gui::RGB(221, 0, 0));
}

}  // namespace

// The diameter from the spacing and the least suitable library bar are found separately, and the
// larger one wins. Spacing 12 gives 2 x 10 = 20 mm; spacing 6 gives only 10, so the library bar
// decides.
std::int32_t LeastEndZoneBarDiameter(double spacing) {
    std::int32_t d = 2 * common::RoundUp(spacing / 1.2);
    const model::BarLibraryState& bars = model::BarLibraries;
    double least = 0;
    // The count is held to 0..13 to keep the index within the bars read from the row, whatever the
    // library reports.
    const std::int32_t count = std::clamp(bars.BarGroupCount[3], 0, 13);
    // Stops at the first bar of 14 mm or more, which is the least one only while the library row
    // is in ascending order.
    for (std::int32_t k = 1; k <= count && least == 0; ++k)
        if (bars.BarTable[3][k] >= 14) least = bars.BarTable[3][k];
    // Without such a bar the first default column bar serves as the lower bound, whatever its
    // size.
    if (least == 0) least = bars.ColumnDefaultBars[1];
    return std::max<std::int32_t>(d, static_cast<std::int32_t>(std::lround(least)));
}

Kol2etrFrm::Kol2etrFrm()
    : ZovForm1(*this), Frame1(*this), Frame2(*this), Check1(Frame1), Check2(Frame2), Check3(Frame2), Check4(Frame2),
      Text1(this, "Text1"), Command1(Frame1), Label1(this, "Label1"), minCom(this, "minCom"), Label2(Frame2), Label3(Frame2),
      Label4(Frame2), Label5(Frame2), Label6(Frame2), Image1(Frame1), Image2(Frame2) {
    SetUpSmallWindow(*this, "Kol2etrFrm", 560, 430);
    // The caption bar's action is OkClick, so using it stores the values as well as closing the
    // window.
    SetUpCaptionBar(ZovForm1, "KOLON  ETRIYE OPSIYONU", "COLUMN TIE OPTIONS", [this] { OkClick(); });
    constexpr int F1x = 6, F1y = 34, F2x = 6, F2y = 144;
    // Controls inside a frame, placed by the dialog's pixels.
    const auto place = [](gui::Control& c, int fx, int fy, int x, int y, int w, int h) {
        // The positions below are given in window pixels; the frame's origin is taken off before
        // the change to twips. Check1 at 16, 54 in a frame at 6, 34 therefore sits at 10, 20
        // inside it.
        c.Move(gui::PixelsToTwips(x - fx), gui::PixelsToTwips(y - fy), gui::PixelsToTwips(w), gui::PixelsToTwips(h));
    };
    const auto in1 = [&](gui::Control& c, int x, int y, int w, int h) { place(c, F1x, F1y, x, y, w, h); };
    const auto in2 = [&](gui::Control& c, int x, int y, int w, int h) { place(c, F2x, F2y, x, y, w, h); };

    Frame1.Move(F1x, F1y, 548, 104);
    Frame1.SetCaption("KOLON IC ETRIYE OPSIYONU");
    Frame1.SetTag("COLUMN INSIDE STIRRUP OPTION");
    in1(Check1, 16, 54, 300, 20);
    Check1.SetCaption("Kolonlarda, 2. iç etriye uygulansın.");
    Check1.SetTag("Colums perform 2.inside stirrup.");
    for (int i = 0; i <= 1; ++i) {
        // At takes the element's index and its frame: limits 0 and 1 belong to Frame1, boxes 2 and
        // 3 to Frame2. The plain index is used only for elements already obtained this way.
        gui::TextBox& t = Text1.At(i, Frame1);
        in1(t, 16 + 70 * i, 82, 60, 22);
        t.SetText(i == 0 ? "2" : "1.25");
    }
    in1(Command1, 160, 82, 80, 22);
    Command1.SetCaption("Default");
    Command1.SetTag("Default");
    Command1.OnClick = [this] { DefaultClick(); };
    in1(Image1, 420, 50, 120, 80);
    Image1.SetScaleMode(gui::vbPixels);

    Frame2.Move(F2x, F2y, 548, 280);
    Frame2.SetCaption("KOLON SARILMA BOLGESI ETRIYE ARALIK OPSIYONU");
    Frame2.SetTag("COLUMN CONFINED ZONE TIE SPACE OPTION");
    in2(Check3, 16, 164, 520, 20);
    Check3.SetCaption("Kolon etriye aralığında, boyuna donatılarının ortadan bindirmesini dikkate al");
    Check3.SetTag("Consider overlapping longitudinal rebars in the column stirrup space");
    in2(Label3, 36, 192, 200, 18);
    Label3.SetCaption("Minimum Orta sarilma bolgesi   ");
    // The English tag the old form gave this label repeated another label's.
    Label3.SetTag("Minimum middle confined zone   ");
    in2(Text1.At(3, Frame2), 240, 188, 50, 22);
    in2(Label4, 296, 192, 30, 18);
    Label4.SetCaption("cm");
    in2(Label1.At(0, Frame2), 16, 222, 200, 18);
    Label1[0].SetCaption("KOLON SARILMA BOLGESI");
    Label1[0].SetTag("COLUMN CONFINED ZONE");
    in2(Label1.At(3, Frame2), 16, 246, 100, 18);
    Label1[3].SetCaption("Min. aralik=e");
    Label1[3].SetTag("Min. space=e ");
    for (int i = 0; i <= 1; ++i) {
        // The labels run against the lists: i = 0 is label 2 with list 0 for 8 mm, i = 1 is label
        // 1 with list 1 for 10 mm.
        gui::Label& sign = Label1.At(2 - i, Frame2);
        in2(sign, 120 + 110 * i, 246, 40, 18);
        sign.SetFontName("Courier Zov");
        // A single byte, 248, which is ø in Latin-1, unlike the UTF-8 Ø in the other captions; it
        // goes with the font set just above.
        sign.SetCaption(std::string(1, static_cast<char>(248)) + (i == 0 ? "8" : "10"));
        gui::ComboBox& list = minCom.At(i, Frame2);
        // Style 2 is a drop-down list without typing, so OkClick finds either one of the listed
        // entries or an empty text.
        list.SetStyle(2);
        in2(list, 160 + 110 * i, 242, 60, 22);
    }
    in2(Label2, 350, 246, 190, 18);
    in2(Check2, 16, 280, 430, 20);
    Check2.SetCaption("Perde kritik bölgesi,  uç bölge etriyesi koşulu TBDY 7.6.5.2");
    Check2.SetTag("Structural wall critical zone, end zone stirrup condition ");
    in2(Label6, 36, 310, 220, 18);
    in2(Text1.At(2, Frame2), 90, 306, 50, 22);
    // Keeps the bar diameter shown in Label5 in step with the spacing while it is typed.
    Text1[2].OnChange = [this] { EndZoneSpacingChange(); };
    in2(Label5, 36, 336, 260, 18);
    in2(Check4, 16, 380, 400, 20);
    Check4.SetCaption("Poligon perdelerde hasır çelik kullanımı");
    Check4.SetTag("Use of welded wire in polygonal shearwall");
    in2(Image2, 450, 270, 90, 140);
    Image2.SetScaleMode(gui::vbPixels);
}

Kol2etrFrm::~Kol2etrFrm() { Window.Forget(this); }

// Fills every control from the settings in memory, not from the store. The captions of Label2,
// Label5 and Label6 are made here because they depend on the language, the ductility level or the
// stored spacing.
void Kol2etrFrm::Form_Load() {
    const model::ViewerSettings& s = model::Settings;
    ZovForm1.Move(0, 0, ScaleWidth(), 30);
    common::TranslateFormCaptions(*this);
    EnableRebarOptionsDialog(false);
    Text1[0].SetText(NumberText(s.Kol2EtrDB1));
    Text1[1].SetText(NumberText(s.Kol2EtrDB2));
    Check1.SetValue(s.Kol2EtrOps != 0 ? gui::vbChecked : gui::vbUnchecked);
    Check3.SetValue(s.KolOrtaEtrOps != 0 ? gui::vbChecked : gui::vbUnchecked);
    Check4.SetValue(s.PolyWeldedWire != 0 ? gui::vbChecked : gui::vbUnchecked);
    // One stored number holds both the tick and the spacing, the tick in the hundreds: 115 is
    // ticked with 15 cm, and 15 is unticked with 15 cm.
    const std::int32_t tick = static_cast<std::int32_t>(std::floor(s.PerUc6Q / 100.0));
    const std::int32_t spacing = s.PerUc6Q - 100 * tick;
    Check2.SetValue(tick != 0 ? gui::vbChecked : gui::vbUnchecked);
    Text1[2].SetText(std::to_string(spacing));
    Text1[3].SetText(std::to_string(s.MinKolOrtaSarBoy));
    // At loading the stored spacing counts as it is.
    Label5.SetCaption(ZoneBarText(spacing));
    const std::string sign = model::Model.HighDuctility == 1.0f ? "6 Ø" : "8 Ø";
    Label2.SetCaption(common::LangText(sign + " koşulu hariç", "Except for the " + sign + " condition"));
    Label6.SetCaption(sign + "  >                       cm");
    for (int i = 0; i <= 1; ++i) {
        gui::ComboBox& list = minCom[i];
        // Cleared first, so that loading again does not double the entries. Each entry starts with
        // a blank, which OkClick cuts off again.
        list.Clear();
        for (int v = 5; v <= 10; ++v) list.AddItem(" " + std::to_string(v));
        // A stored 7 selects index 2; a value outside 5..10 shows as 10, and OK then stores that
        // 10.
        list.SetListIndex(SpacingIndex(i == 0 ? s.KolSarEtrAra8 : s.KolSarEtrAra10));
    }
    DrawInnerTiePicture(Image1.Surface());
    DrawConfinementPicture(Image2.Surface());
}

void Kol2etrFrm::Form_Unload(int&) {
    EnableRebarOptionsDialog(true);
}

void Kol2etrFrm::EndZoneSpacingChange() {
    // Only the caption is held to 15 cm; OkClick reads the box itself. Text that is no number
    // counts as 0, which leaves the library bar as the shown diameter.
    const std::int32_t s = std::min(WholeOf(Text1[2].Text()), 15);
    Label5.SetCaption(ZoneBarText(s));
}

// Resets the first frame only, and only in the controls; the settings change when OK is pressed.
void Kol2etrFrm::DefaultClick() {
    Text1[0].SetText("2");
    Text1[1].SetText("1.25");
    Check1.SetValue(gui::vbChecked);
}

void Kol2etrFrm::OkClick() {
    model::ViewerSettings& s = model::Settings;
    // A full copy taken before the first assignment; the comparison near the end needs the old
    // values.
    const model::ViewerSettings before = s;
    // The limits go to the store as typed, while the memory gets their numeric value in single
    // precision.
    const std::string limit1 = Text1[0].Text(), limit2 = Text1[1].Text();
    s.Kol2EtrDB1 = static_cast<float>(common::ValDot(limit1));
    s.MinKolOrtaSarBoy = WholeOf(Text1[3].Text());
    s.Kol2EtrDB2 = static_cast<float>(common::ValDot(limit2));
    s.Kol2EtrOps = Check1.Value() == gui::vbChecked ? 1.0f : 0.0f;
    s.KolOrtaEtrOps = Check3.Value() == gui::vbChecked ? 1 : 0;
    s.PolyWeldedWire = Check4.Value() == gui::vbChecked ? 1 : 0;
    const auto listValue = [](gui::ComboBox& list) {
        const std::string t = list.Text();
        // Drops the leading blank of the entry. The empty text is passed on as it is, because
        // substr(1) on it would throw; it then counts as 0.
        return WholeOf(t.empty() ? t : t.substr(1));
    };
    s.KolSarEtrAra8 = listValue(minCom[0]);
    s.KolSarEtrAra10 = listValue(minCom[1]);
    // Packs the tick and the spacing the way Form_Load splits them: 10 with the tick gives 110.
    // The split returns the same pair for spacings from 0 to 99.
    s.PerUc6Q = WholeOf(Text1[2].Text()) + 100 * (Check2.Value() == gui::vbChecked ? 1 : 0);

    const std::string app = model::SettingsApp;
    // The store is written before the column design values are loaded again, so that the reload
    // comes after both copies have the new values.
    rt::SaveSetting(app, Section, "Kol2EtrDB1", limit1);
    rt::SaveSetting(app, Section, "Kol2EtrDB2", limit2);
    rt::SaveSetting(app, Section, "Kol2EtrOps", NumberText(s.Kol2EtrOps));
    rt::SaveSetting(app, Section, "KolOrtaEtrOps", NumberText(s.KolOrtaEtrOps));
    rt::SaveSetting(app, Section, "MinKolOrtaSarBoy", NumberText(s.MinKolOrtaSarBoy));
    rt::SaveSetting(app, Section, "KolSarEtrAra8", NumberText(s.KolSarEtrAra8));
    rt::SaveSetting(app, Section, "KolSarEtrAra10", NumberText(s.KolSarEtrAra10));
    rt::SaveSetting(app, Section, "PerUc6Q", NumberText(s.PerUc6Q));
    rt::SaveSetting(app, Section, "PolyWeldedWire", NumberText(s.PolyWeldedWire));
    // The column run takes the options from here on.
    LoadColumnDesignValues();

    // What changes the column bar arrangement asks for it again when the
    // rebar selection is applied; the wall end-zone condition and the middle
    // zone's length alone do not.
    const bool arrangementChanged = s.Kol2EtrDB1 != before.Kol2EtrDB1 || s.Kol2EtrDB2 != before.Kol2EtrDB2 ||
                                    s.Kol2EtrOps != before.Kol2EtrOps || s.KolSarEtrAra8 != before.KolSarEtrAra8 ||
                                    s.KolSarEtrAra10 != before.KolSarEtrAra10 || s.KolOrtaEtrOps != before.KolOrtaEtrOps ||
                                    s.PolyWeldedWire != before.PolyWeldedWire;
    // Pressing OK with nothing altered, or with only the wall condition or the middle zone's
    // length altered, leaves the arrangement switch as it was.
    if (arrangementChanged)
        SwitchOnRearrangement(2);
    // Comes last: it leads to Form_Unload, which enables the rebar selection window again, and the
    // form is not used after it.
    Unload();
}

void ShowColumnTieOptions(bool focusSpacing8) {
    Kol2etrFrm& w = Window.Make();
    // Loading comes before the move and the showing, so the window appears already filled. Without
    // a rebar selection window it is shown without an owner and keeps its own place.
    w.Load();
    donsec* owner = CurrentRebarOptionsDialog();
    if (owner) w.Move(owner->Left(), owner->Top());
    w.Show(gui::vbModeless, owner);
    // Only after Show, since a control on a hidden window cannot take the focus.
    if (focusSpacing8) w.minCom[0].SetFocus();
}

Kol2etrFrm* CurrentColumnTieOptions() { return Window.window; }

void CloseColumnTieOptions() { Window.Close(); }

}  // namespace virmon
