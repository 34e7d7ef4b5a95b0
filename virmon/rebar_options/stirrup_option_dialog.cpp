/*
 * Shows and stores the beam stirrup options: spacing limits and second-stirrup switches for three
 * diameters, the beam width for a second stirrup, and two general switches. StirrupOptionsShown
 * builds a struct from the stored values, Form_Load fills the controls from it, and OK passes the
 * struct read by Input to ConfirmStirrupOptions. That function compares, stores, and switches
 * rearrangement on if something differs. Nothing reaches Settings before OK. Between load and OK,
 * SecondClick keeps the three second-stirrup boxes consistent through SecondStirrupRun.
 */
#include "virmon/rebar_options/stirrup_option_dialog.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/form_captions.h"
#include "model/settings/options_write.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "virmon/design/beam_design.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"

namespace virmon {

namespace {

SingleWindow<Kir2etrFrm> Window;

using model::Settings;

// Returns a reference into Settings, so callers both read and assign through it. Index 0, 1, 2
// means Q8, Q10, Q12, the same order as in SwitchOf and the dialog rows; i is not checked and must
// stay within 0 to 2.
std::int32_t& SpacingOf(int i) {
    std::int32_t* const s[3] = {&Settings.Kir2EtrQ8, &Settings.Kir2EtrQ10, &Settings.Kir2EtrQ12};
    return *s[i];
}
std::int32_t& SwitchOf(int i) {
    std::int32_t* const s[3] = {&Settings.Kir2EtrOpsQ8, &Settings.Kir2EtrOpsQ10, &Settings.Kir2EtrOpsQ12};
    return *s[i];
}

// Trims the blank that Str leaves but does not round: 12.5 stays "12.5". A caller that wants a
// whole number rounds first, as the width does.
std::string Whole(double v) { return rt::LTrim(rt::Str(v)); }

void Save(const char* key, const std::string& value) {
    rt::SaveSetting(model::SettingsApp, "VIRMON", key, value);
}

}  // namespace

StirrupOptionInput StirrupOptionsShown() {
    StirrupOptionInput in;
    for (int i = 0; i < 3; ++i) {
        in.Spacing[static_cast<std::size_t>(i)] = Whole(SpacingOf(i));
        in.Second[static_cast<std::size_t>(i)] = SwitchOf(i) != 0 ? 1 : 0;
    }
    // RoundEven takes halves to the even neighbour: 24.5 is shown as 24 and 25.5 as 26.
    in.Width = Whole(rt::RoundEven(RebarOptionValues.SecondStirrupMinWidth));
    in.Steps5 = Settings.Etr5cm != 0 ? 1 : 0;
    in.SecondaryBeam = Settings.KirSap2EtrOps != 0 ? 1 : 0;
    return in;
}

// Returns whether something differed from the stored values; the rearrangement has then already
// been switched on.
bool ConfirmStirrupOptions(const StirrupOptionInput& in) {
    // Rounded just as the dialog showed it, so that an untouched width box does not count as a
    // change: 24.5 is shown as 24 and reads back as 24.
    const double oldWidth = rt::RoundEven(RebarOptionValues.SecondStirrupMinWidth);
    const std::int32_t newWidth = rt::CLng(common::ValDot(in.Width));
    bool changed = newWidth != oldWidth;
    if (in.Steps5 != Settings.Etr5cm) changed = true;
    Settings.Etr5cm = in.Steps5;
    // NumberText keeps its own copy of the switch, so the two must be set together.
    common::NumberText.Etr5cm = Settings.Etr5cm;
    if (in.SecondaryBeam != Settings.KirSap2EtrOps) {
        changed = true;
        Settings.KirSap2EtrOps = in.SecondaryBeam;
    }
    for (int i = 0; i < 3; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        const std::int32_t e = rt::CLng(common::ValDot(in.Spacing[u]));
        // The comparison must come before the two stores below, which overwrite the old values
        // through the same references.
        if (e != SpacingOf(i) || in.Second[u] != SwitchOf(i)) changed = true;
        SpacingOf(i) = e;
        SwitchOf(i) = in.Second[u];
    }
    Save("Kir2EtrQ8", in.Spacing[0]);
    Save("Kir2EtrQ10", in.Spacing[1]);
    Save("Kir2EtrQ12", in.Spacing[2]);
    Save("Kir2EtrOpsQ8", Whole(Settings.Kir2EtrOpsQ8));
    Save("Kir2EtrOpsQ10", Whole(Settings.Kir2EtrOpsQ10));
    Save("Kir2EtrOpsQ12", Whole(Settings.Kir2EtrOpsQ12));
    Save("Etr5cm", Whole(Settings.Etr5cm));
    Save("KirSap2EtrOps", Whole(Settings.KirSap2EtrOps));
    // be lives in the options: a width of 0 or less keeps the old one.
    if (newWidth > 0 && newWidth != RebarOptionValues.SecondStirrupMinWidth) {
        // The width is not among the saved settings above; it is marked as edited, and the options
        // as changed, instead.
        RebarOptionValues.SecondStirrupMinWidth = newWidth;
        RebarOptionValues.Edited.SecondStirrupMinWidth = true;
        model::OptionsWrite.OptionsChanged = 1;
    }
    // Passes 1, where the slab dialog passes 0 for its own rearrangement.
    if (changed) SwitchOnRearrangement(1);
    return changed;
}

// Box i has just been clicked and already holds its new state. Ticking it ticks the thicker
// diameters, and clearing it clears the thinner ones, so the ticked boxes run without a gap up to
// 12. {1,0,0} with i = 0 gives {1,1,1}; {1,0,1} with i = 1 gives {0,0,1}.
std::array<int, 3> SecondStirrupRun(std::array<int, 3> boxes, int i) {
    if (i < 0 || i > 2) return boxes;
    if (boxes[static_cast<std::size_t>(i)] != 0) {
        for (int k = i + 1; k < 3; ++k) boxes[static_cast<std::size_t>(k)] = 1;
    } else {
        for (int k = 0; k < i; ++k) boxes[static_cast<std::size_t>(k)] = 0;
    }
    return boxes;
}

// With a divisor of 4 and a factor of 8 the text starts "min s= (e, d/4 , 8." and ends with the
// diameter sign and the bracket.
std::string ConfinementRuleText() {
    const BeamDesignOptions& o = BeamDesign.Options;
    return "min s= (e, d/" + Whole(o.ZoneDepthDivisor) + " , " + Whole(o.ZoneBarFactor) + ".\xED)";
}

// ---- The dialog ----------------------------------------------------------------------

Kir2etrFrm::Kir2etrFrm()
    : ZovForm1(*this), Text1(this, "Text1"), Check1(this, "Check1"), Check2(*this), Check3(*this),
      Label1(this, "Label1"), Picture1(*this) {
    SetUpSmallWindow(*this, "Kir2etrFrm", 470, 290);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    SetUpCaptionBar(ZovForm1, "KIRIS ETRIYE OPSIYONU", "BEAM STIRRUP OPTION  ", [this] { Confirm(); });
    ZovForm1.SetCloseEnabled(false);

    Picture1.Move(8, 36, 190, 200);
    Picture1.SetScaleMode(gui::vbPixels);
    Picture1.SetBackColor(gui::RGB(255, 255, 255));

    const auto label = [this](int i, const char* tr, const char* en, int x, int y, int w) {
        gui::Label& l = Label1.At(i, *this);
        l.SetCaption(tr);
        l.SetTag(en);
        l.Move(x, y, w, 18);
    };
    label(0, "Min. aralik=e", "Min. space=e ", 250, 38, 90);
    label(1, "s < e , bw <  Be", "", 345, 38, 115);
    // The literals are split because a hex escape takes in every hex digit that follows: "\xED8"
    // would be read as one escape, not as a sign and an 8.
    const char* rows[3] = {"\xED" "8", "\xED" "10", "\xED" "12"};
    for (int i = 0; i < 3; ++i) {
        const int y = 60 + 26 * i;
        // Labels 2 to 4 belong to the rows; 0 and 1 are the column heads, 5 and 6 stand below.
        label(2 + i, rows[i], "", 210, y + 2, 36);
        Label1[2 + i].SetFont(gui::TurkishFont("Courier Zov", 9, true));
        gui::TextBox& t = Text1.At(i, *this);
        t.Move(250, y, 60, 21);
        gui::CheckBox& c = Check1.At(i, *this);
        c.Move(345, y, 110, 21);
        c.SetCaption("2. Etriye");
        c.SetTag("2. stirrup");
        c.OnClick = [this, i] { SecondClick(i); };
    }
    label(5, "Min. 2. etriye kiris genisligi < be >", "Min. 2. stirrup beam width < be >", 210, 142, 250);
    // Text1 element 3 is the beam width, which is why the loops over spacings stop at 3.
    Text1.At(3, *this).Move(250, 162, 60, 21);
    // Left empty here; Form_Load fills it from the design options as they are at that time.
    label(6, "", "", 210, 192, 250);
    Label1[6].SetFont(gui::TurkishFont("Courier Zov", 9, true));
    Check2.Move(210, 214, 250, 20);
    Check2.SetCaption("s>10cm >  s=10,15,20,25 ");
    Check3.Move(8, 242, 455, 40);
    Check3.SetCaption("Açıklığında tali kiriş bağlanan kirişlerde, heryerde sarılma bölgesi alınması");
    Check3.SetTag("Beams carrying a secondary beam in their span take the confinement zone everywhere");
}

Kir2etrFrm::~Kir2etrFrm() { Window.Forget(this); }

void Kir2etrFrm::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    common::TranslateFormCaptions(*this);
    ZovForm1.SetCaption(common::LangText("KIRIS ETRIYE OPSIYONU", "BEAM STIRRUP OPTION  "));
    // Paired with Form_Unload, which enables the selection dialog again.
    EnableRebarOptionsDialog(false);
    // Keeps SecondClick out while the boxes are filled. Otherwise stored switches of {1,0,0} would
    // be lost: setting the first box would tick the others, and clearing those in turn would clear
    // the first.
    filling_ = true;
    const StirrupOptionInput in = StirrupOptionsShown();
    for (int i = 0; i < 3; ++i) {
        Text1[i].SetText(in.Spacing[static_cast<std::size_t>(i)]);
        Check1[i].SetValue(in.Second[static_cast<std::size_t>(i)]);
    }
    Text1[3].SetText(in.Width);
    Label1[6].SetCaption(ConfinementRuleText());
    Check2.SetValue(in.Steps5);
    Check3.SetValue(in.SecondaryBeam);
    filling_ = false;
    DrawSection();
}

void Kir2etrFrm::Form_Unload(int&) { EnableRebarOptionsDialog(true); }

StirrupOptionInput Kir2etrFrm::Input() {
    StirrupOptionInput in;
    for (int i = 0; i < 3; ++i) {
        in.Spacing[static_cast<std::size_t>(i)] = Text1[i].Text();
        in.Second[static_cast<std::size_t>(i)] = Check1[i].Value() == gui::vbChecked ? 1 : 0;
    }
    in.Width = Text1[3].Text();
    in.Steps5 = Check2.Value() == gui::vbChecked ? 1 : 0;
    in.SecondaryBeam = Check3.Value() == gui::vbChecked ? 1 : 0;
    return in;
}

// The box states are read once, with the click already in them, and compared with the wanted run,
// so boxes that are already right are left alone. Ticking 8 with the others empty reads {1,0,0}
// and sets 10 and 12.
void Kir2etrFrm::SecondClick(int i) {
    if (filling_) return;
    std::array<int, 3> boxes{};
    for (int k = 0; k < 3; ++k) boxes[static_cast<std::size_t>(k)] = Check1[k].Value() == gui::vbChecked ? 1 : 0;
    const std::array<int, 3> run = SecondStirrupRun(boxes, i);
    // Setting a box raises its own click, which then finds the run complete.
    for (int k = 0; k < 3; ++k)
        if (run[static_cast<std::size_t>(k)] != boxes[static_cast<std::size_t>(k)]) Check1[k].SetValue(run[static_cast<std::size_t>(k)]);
}

void Kir2etrFrm::Confirm() {
    // The result can be ignored, because ConfirmStirrupOptions itself acts on a change. Input has
    // to be read before the window closes.
    ConfirmStirrupOptions(Input());
    Window.Close();
}

// Coordinates are pixels in the 190 by 200 picture. The bar centres lie 5 pixels inside the
// stirrup lines: 58 and 132 for the outer one at 53 and 137, 80 and 110 for the inner one at 75
// and 115.
void Kir2etrFrm::DrawSection() {
    gui::Picture& p = Picture1.Surface();
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.Cls();
    p.SetDrawWidth(2);
    // The beam section, its outer stirrup and the second stirrup inside it.
    p.Line(45, 20, 145, 180, gui::RGB(128, 128, 128), gui::BoxMode::Box);
    p.Line(53, 28, 137, 172, gui::RGB(0, 0, 200), gui::BoxMode::Box);
    p.Line(75, 28, 115, 172, gui::RGB(200, 0, 0), gui::BoxMode::Box);
    for (const double x : {58.0, 80.0, 110.0, 132.0}) {
        p.Circle(x, 33, 4, gui::RGB(0, 0, 0));
        p.Circle(x, 167, 4, gui::RGB(0, 0, 0));
    }
    p.SetDrawWidth(1);
    p.SetForeColor(gui::RGB(0, 0, 0));
    p.SetCurrentX(80);
    p.SetCurrentY(184);
    p.Print("bw");
    Picture1.Refresh();
}

// Needs the selection dialog as owner, the same one that Form_Load disables.
void ShowStirrupOptionDialog(double left, double top) {
    Kir2etrFrm& w = Window.Make();
    w.Move(left, top);
    w.Show(gui::vbModeless, CurrentRebarOptionsDialog());
}

Kir2etrFrm* CurrentStirrupOptionDialog() { return Window.window; }

// Closes without Confirm, so whatever was entered is dropped and the stored options stay as they
// were.
void CloseStirrupOptionDialog() { Window.Close(); }

}  // namespace virmon
