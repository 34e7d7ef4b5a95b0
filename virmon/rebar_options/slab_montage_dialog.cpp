/*
 * Shows, reads back and stores the slab bar options, then acts on a change. SlabMontageShown turns
 * stored values into a plain struct, Form_Load fills the controls from it, and OK sends the struct
 * read by Input to ConfirmSlabMontage, so packing and storing need no window. The montage lists
 * and the spacing step bypass the struct: their click handlers write Settings at once. One form
 * serves two uses: modeless from the rebar selection dialog, where a change switches rearrangement
 * on, and modal as a reminder, where OK can redesign the building.
 */
#include "virmon/rebar_options/slab_montage_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/snapshot.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "virmon/design/design_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"

namespace virmon {

namespace {

// Holds the modeless dialog. The reminder is a local object in ShowSlabMontageReminder and is not
// made through this holder, which is why Confirm closes the two in different ways.
SingleWindow<Plak2Don> Window;

using model::Settings;

// Str leaves a blank in front of a number that is not negative; LTrim removes it, so 8 is saved as
// "8".
std::string Shortest(double v) { return rt::LTrim(rt::Str(v)); }

void Save(const char* key, const std::string& value) { rt::SaveSetting(model::SettingsApp, "VIRMON", key, value); }
std::string Stored(const char* key, const char* def) { return rt::GetSetting(model::SettingsApp, "VIRMON", key, def); }

const char* const Strands[6] = {"D4  (4/16') Grade250", "D5  (5/16') Grade250", "D6  (6/16') Grade270",
                                "D7  (7/16') Grade270", "D8  (8/16') Grade270", "D10 (3/5')  Grade270"};

}  // namespace

std::vector<std::string> MontageDiameterItems() {
    std::vector<std::string> items;
    // Item i stands for 6 + 2 * i, eight items up to 20. One byte stands before the number, and
    // MontageDiameterIndex and the list's click handler both skip it with Mid from position 2, so
    // a longer prefix would break them.
    for (int d = 6; d <= 20; d += 2) items.push_back("\xF8" + rt::Str(d));
    return items;
}

std::vector<std::string> MontageSpacingItems() { return {"10", "15", "20", "25", "30", "35", "40", "2 x D"}; }

// Picks the first item that is not below DOSMONCAP: 9 selects the 10 item, index 2. A value above
// 20 finds none and falls back to index 1, the 8 item.
int MontageDiameterIndex() {
    const std::vector<std::string> items = MontageDiameterItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (rt::Val(rt::Mid(items[i], 2)) >= Settings.DOSMONCAP) return static_cast<int>(i);
    return 1;
}

// Compares text, because "2 x D" is not a number. Trailing blanks in the stored value are ignored;
// "12" matches no item and gives index 1, "15".
int MontageSpacingIndex() {
    const std::vector<std::string> items = MontageSpacingItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == rt::RTrim(Settings.DOSMONMAXARA)) return static_cast<int>(i);
    return 1;
}

SlabMontageInput SlabMontageShown(bool reminder) {
    SlabMontageInput in;
    // PlakMonOps and PlakMonPurOps each pack two switches in bits 0 and 1, the reverse of the sums
    // in ConfirmSlabMontage. PlakMonOps = 2 shows top montage off and column strips on.
    in.TopMontage = Settings.PlakMonOps & 1;
    in.ColumnStrip = reminder ? 1 : (Settings.PlakMonOps >> 1) & 1;
    in.ThirdOfArea = Settings.PlakMonPurOps & 1;
    in.Ratio = (Settings.PlakMonPurOps >> 1) & 1;
    in.RatioText = common::FormatNum(Settings.PlakMonPur, "0.000#");
    in.ThicknessText = common::FormatNum(Settings.PlakMonDmin, "##00");
    // The stored bit has the opposite sense to the box: a set bit leaves it unticked.
    in.BentBars = (SlabDesign.Options.SlabBarOptions & 1) == 0 ? 1 : 0;
    in.ClearSpanText = common::FormatNum(SlabDesign.Options.MinBentSpan, "##0.0#");
    return in;
}

void ConfirmSlabMontage(const SlabMontageInput& in, bool reminder) {
    SlabDesignOptions& o = SlabDesign.Options;
    // The old values must be read before the stores below, since the test for a change compares
    // against them.
    const std::int32_t oldOps = Settings.PlakMonOps, oldArea = Settings.PlakMonPurOps;
    const std::int32_t oldBent = o.SlabBarOptions & 1;
    const double oldRatio = Settings.PlakMonPur;
    const std::int32_t oldThickness = Settings.PlakMonDmin;

    // The switches must be 0 or 1, as Input delivers them, or the sums would mix up the bits. Both
    // ticked gives 1 + 2 * 1 = 3.
    Settings.PlakMonOps = in.TopMontage + 2 * in.ColumnStrip;
    Settings.PlakMonPurOps = in.ThirdOfArea + 2 * in.Ratio;
    Settings.PlakMonPur = common::ValDot(in.RatioText);
    // A number below the limit is raised, not refused: "8" is stored as 10. The clear span gets
    // the same treatment with a limit of 1.
    Settings.PlakMonDmin = std::max<std::int32_t>(10, rt::CLng(common::ValDot(in.ThicknessText)));
    const double span = std::max(1.0, common::ValDot(in.ClearSpanText));
    if (span != o.MinBentSpan) {
        // The options file keeps it (line 9 value 10).
        o.MinBentSpan = span;
        model::Options.Value[9][10] = span;
        model::OptionsWrite.OptionsChanged = 1;
    }
    // The diameter, the spacing and the spacing step have no field in the input. Their click
    // handlers have already put them in Settings, and here they are saved with the rest.
    Save("PlakMonOps", Shortest(Settings.PlakMonOps));
    Save("PlakMonPurOps", Shortest(Settings.PlakMonPurOps));
    Save("PlakMonPur", Shortest(Settings.PlakMonPur));
    Save("DOSMONCAP", Shortest(Settings.DOSMONCAP));
    Save("DOSMONMAXARA", Settings.DOSMONMAXARA);
    Save("PlakMonDmin", Shortest(Settings.PlakMonDmin));
    Save("DosDonAra5cm", Shortest(Settings.DosDonAra5cm));
    // Bit 0: no bent bars; the other bits of the value are kept.
    const std::int32_t bent = 1 - in.BentBars;
    // With SlabBarOptions 6 and the box unticked, bent is 1 and the result is 7; with the box
    // ticked it stays 6.
    o.SlabBarOptions = (o.SlabBarOptions & ~1) | bent;
    if (bent != oldBent) {
        RebarOptionValues.Edited.SlabBarOptions = true;
        model::OptionsWrite.OptionsChanged = 1;
    }

    // Compares the values as stored, after the limits: typing 8 over a stored thickness of 10 is
    // no change.
    const bool changed = Settings.PlakMonOps != oldOps || Settings.PlakMonPurOps != oldArea || bent != oldBent ||
                         Settings.PlakMonPur != oldRatio || Settings.PlakMonDmin != oldThickness;
    if (!reminder) {
        if (changed) SwitchOnRearrangement(0);
        return;
    }
    if (Settings.PlakMonOps == 0) {
        // Raises the count to 2 at the highest. The unload that follows in Confirm reaches
        // CountSlabMontageReminder, which has its own limit of 3.
        const double count = rt::Val(Stored("PlakMonOpsSa", "0"));
        if (count < 2) Save("PlakMonOpsSa", Shortest(count + 1));
        return;
    }
    // Bit 0 designs the slabs, bit 1 the beams, which carry the column strips.
    DesignRuns.RedesignMask = Settings.PlakMonOps;
    // The mask has to be set before this call. The design runs while the reminder is still open,
    // since Confirm hides the form after ConfirmSlabMontage returns.
    DesignBuilding(0);
    // With column strips chosen, the unload leaves this 0 alone; with PlakMonOps = 1 it counts the
    // showing and saves 1.
    Save("PlakMonOpsSa", "0");
}

void CountSlabMontageReminder() {
    // Confirm has stored the choice by the time the form unloads, so this sees the new value. Once
    // column strips are on, neither the count nor the day is written.
    if ((Settings.PlakMonOps & 2) != 0) return;
    double count = rt::Val(Stored("PlakMonOpsSa", "0"));
    const int today = rt::Now().day;
    // The day is kept as the day of the month. A different number restarts the count, so the first
    // unload on a new day saves 1, and the count stops rising at 3.
    if (rt::Val(Stored("PlakMonOpsDay", "0")) != today) count = 0;
    if (count < 3) Save("PlakMonOpsSa", Shortest(count + 1));
    Save("PlakMonOpsDay", std::to_string(today));
}

// ---- The dialog ----------------------------------------------------------------------

Plak2Don::Plak2Don(bool reminder)
    : ZovForm1(*this), Check1(*this), Check2(*this), Check3(*this), Check4(*this), Check5(*this), Text1(*this),
      Text2(*this), Text3(*this), minCom(this, "minCom"), Combo1(*this), Combo2(*this), Label1(this, "Label1"),
      Picture1(*this), Reminder(reminder) {
    SetUpSmallWindow(*this, "Plak2Don", 520, 320);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    SetUpCaptionBar(ZovForm1, "Plak Donati Opsiyonu", "Slab Rebar Options  ", [this] { Confirm(); });
    ZovForm1.SetCloseEnabled(false);

    Picture1.Move(8, 34, 504, 70);
    Picture1.SetScaleMode(gui::vbPixels);
    Picture1.SetBackColor(gui::RGB(255, 255, 255));

    // The Turkish text becomes the caption and the English text waits in Tag for the caption
    // translation in Form_Load.
    const auto place = [](gui::Control& c, const char* tr, const char* en, int x, int y, int w, int h = 20) {
        c.SetCaption(tr);
        c.SetTag(en);
        c.Move(x, y, w, h);
    };
    place(Check1, "Ust Montaj", "Top Montage", 8, 112, 105);
    // The column-strip box's long text stands beside it, wrapped.
    place(Check5, "", "", 120, 114, 18, 18);
    place(Check2, "min (As / 3)", "", 8, 150, 110);
    place(Check3, "\xEF=", "", 130, 150, 44);
    Check3.SetFont(gui::TurkishFont("Courier Zov", 9, true));
    Text1.Move(176, 150, 64, 21);
    const auto label = [this](int i, const char* tr, const char* en, int x, int y, int w) {
        gui::Label& l = Label1.At(i, *this);
        l.SetCaption(tr);
        l.SetTag(en);
        l.Move(x, y, w, 18);
    };
    label(0, "min. PLAK YUKSEKLIGI  cm=", "min. SLAB HEIGHT   cm=   ", 8, 184, 180);
    Text2.Move(190, 182, 44, 21);
    label(1, "min. MONTAJ", "min. MONTAGE", 260, 184, 80);
    label(2, "max. Aralik", "max. Space ", 260, 210, 80);
    for (int i = 0; i < 2; ++i) {
        gui::ComboBox& c = minCom.At(i, *this);
        c.SetStyle(gui::vbComboDropdownList);
        c.Move(345, 180 + 26 * i, 80, 21);
        // Without the loaded_ test, selecting an item in Form_Load could overwrite the stored
        // value: a DOSMONCAP of 9 selects the 10 item and would become 10. The handler captures i
        // by value because it outlives the loop.
        c.OnClick = [this, i] {
            if (!loaded_) return;
            if (i == 0) Settings.DOSMONCAP = static_cast<float>(rt::Val(rt::Mid(minCom[0].Text(), 2)));
            else Settings.DOSMONMAXARA = minCom[1].Text();
        };
    }
    minCom[0].SetFont(gui::TurkishFont("Courier Zov", 9, true));
    place(Check4, "Pilye", "Bent ", 8, 240, 60);
    label(3, "Plaklarda pilye için minimum net açıklık boyu    (m)", "Bend bar in then slab for minimum clear span (m)",
          72, 242, 330);
    Text3.Move(410, 240, 50, 21);
    label(4, "Min. Ongerme halat capi", "Min. Prestressing Strands diameter", 8, 268, 300);
    Combo1.SetStyle(gui::vbComboDropdownList);
    Combo1.Move(312, 266, 190, 21);
    label(5, "Plaklarda düz, pilye ve montaj donatısı aralık opsiyonu",
          "Plain flat, lining and fitting option range option", 8, 294, 300);
    Combo2.SetStyle(gui::vbComboDropdownList);
    Combo2.Move(312, 292, 190, 21);
    label(6, "Kirişsiz mantar sistemlerde plak kolon şeritinde üst montaj donatısı zorunludur.    TBDY 2018-7.11.14",
          "Without beams systems, top montage rebar is should be used on the slab column strip. TBDY 2018-7.11.14",
          142, 108, 370);
    Label1[6].SetWordWrap(true);
    Label1[6].SetHeight(36);
    // The list position is itself the stored value, 0 for 1 cm and 1 for 5 cm, so Form_Load must
    // add the items in that order.
    Combo2.OnClick = [this] {
        if (loaded_) Settings.DosDonAra5cm = Combo2.ListIndex();
    };
    Check1.OnClick = [this] { TopMontageClick(); };
}

// The holder must drop its pointer, which CurrentSlabMontageDialog hands out.
Plak2Don::~Plak2Don() { Window.Forget(this); }

void Plak2Don::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    common::TranslateFormCaptions(*this);
    ZovForm1.SetCaption(common::LangText("Plak Donati Opsiyonu", "Slab Rebar Options  "));
    loaded_ = false;
    // The selection dialog stays disabled while this modeless form is open; Form_Unload enables it
    // again, so the two calls must stay paired. The reminder is modal and needs neither.
    if (!Reminder) EnableRebarOptionsDialog(false);
    const SlabMontageInput in = SlabMontageShown(Reminder);
    Check1.SetValue(in.TopMontage);
    Check5.SetValue(in.ColumnStrip);
    Check2.SetValue(in.ThirdOfArea);
    Check3.SetValue(in.Ratio);
    Text1.SetText(in.RatioText);
    Text2.SetText(in.ThicknessText);
    Text3.SetText(in.ClearSpanText);
    Check4.SetValue(in.BentBars);
    // Tests the stored value, so either bit enables the area controls, while TopMontageClick goes
    // by Check1 alone. This comes after the boxes are filled, because setting Check1 can run that
    // handler, which has no loaded_ test.
    const bool on = Settings.PlakMonOps != 0;
    if (on && Check2.Value() == gui::vbUnchecked && Check3.Value() == gui::vbUnchecked) Check2.SetValue(gui::vbChecked);
    Check2.SetEnabled(on);
    Check3.SetEnabled(on);
    Text1.SetEnabled(on);
    for (const std::string& item : MontageDiameterItems()) minCom[0].AddItem(item);
    for (const std::string& item : MontageSpacingItems()) minCom[1].AddItem(item);
    minCom[0].SetListIndex(MontageDiameterIndex());
    minCom[1].SetListIndex(MontageSpacingIndex());
    for (const char* s : Strands) Combo1.AddItem(s);
    // StrandIndex counts from 1: 3 selects the D6 entry at position 2. Values outside 1 to 6 go to
    // the nearest end.
    Combo1.SetListIndex(std::clamp(RebarOptionValues.StrandIndex - 1, 0, 5));
    Combo2.AddItem(common::LangText("1 cm katları", "1 cm folds"));
    Combo2.AddItem(common::LangText("5 cm katları", "5 cm folds"));
    Combo2.SetListIndex(std::clamp(Settings.DosDonAra5cm, 0, 1));
    DrawSection();
    loaded_ = true;
}

void Plak2Don::Form_Unload(int&) {
    if (!Reminder) {
        EnableRebarOptionsDialog(true);
        return;
    }
    CountSlabMontageReminder();
}

// Switching top montage on makes sure that at least one way of finding the area is ticked.
// Switching it off just disables the controls; their ticks remain, and Input still reads them.
void Plak2Don::TopMontageClick() {
    const bool on = Check1.Value() == gui::vbChecked;
    Check2.SetEnabled(on);
    Check3.SetEnabled(on);
    Text1.SetEnabled(on);
    if (on && Check2.Value() == gui::vbUnchecked && Check3.Value() == gui::vbUnchecked) Check2.SetValue(gui::vbChecked);
}

SlabMontageInput Plak2Don::Input() {
    SlabMontageInput in;
    in.TopMontage = Check1.Value() == gui::vbChecked ? 1 : 0;
    in.ColumnStrip = Check5.Value() == gui::vbChecked ? 1 : 0;
    in.ThirdOfArea = Check2.Value() == gui::vbChecked ? 1 : 0;
    in.Ratio = Check3.Value() == gui::vbChecked ? 1 : 0;
    in.RatioText = Text1.Text();
    in.ThicknessText = Text2.Text();
    in.BentBars = Check4.Value() == gui::vbChecked ? 1 : 0;
    in.ClearSpanText = Text3.Text();
    return in;
}

void Plak2Don::Confirm() {
    // Must come first, while the controls still hold what was entered.
    ConfirmSlabMontage(Input(), Reminder);
    if (Reminder) {
        Hide();
        Unload();
        return;
    }
    // Nothing of the form is used after this call, as closing may end its life.
    Window.Close();
}

// Coordinates are pixels within the 504 by 70 picture, whose scale mode the constructor sets. The
// bottom bar at y = 40 and the montage bar at y = 25 both lie inside the slab drawn from 20 to 44.
void Plak2Don::DrawSection() {
    gui::Picture& p = Picture1.Surface();
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.Cls();
    // The slab between two beams, its bottom bars and the montage bars over the span.
    p.Line(10, 20, 494, 44, gui::RGB(160, 160, 160), gui::BoxMode::Box);
    p.Line(10, 44, 60, 66, gui::RGB(160, 160, 160), gui::BoxMode::Box);
    p.Line(444, 44, 494, 66, gui::RGB(160, 160, 160), gui::BoxMode::Box);
    p.SetDrawWidth(2);
    p.Line(16, 40, 488, 40, gui::RGB(0, 0, 200));
    p.Line(90, 25, 414, 25, gui::RGB(200, 0, 0));
    p.SetDrawWidth(1);
    p.SetForeColor(gui::RGB(200, 0, 0));
    p.SetCurrentX(200);
    p.SetCurrentY(4);
    p.Print(common::LangText("UST MONTAJ", "TOP MONTAGE"));
    Picture1.Refresh();
}

void ShowSlabMontageDialog(double left, double top) {
    Plak2Don& w = Window.Make();
    w.Move(left, top);
    w.Show(gui::vbModeless, CurrentRebarOptionsDialog());
}

void ShowSlabMontageReminder(double left, double top, double height) {
    // Headless and test runs cannot answer a modal window: they go on without it.
    ZovMain* main = MainWindow();
    if (!main || gui::SnapshotRequested() || std::getenv("ZOV_TEST") != nullptr) return;
    Plak2Don dialog(true);
    // Loading first lets Form_Load fill the controls before the form is placed. The caller gives
    // the height, while the form keeps its own width.
    dialog.Load();
    dialog.Move(left, top, dialog.Width(), height);
    // A modal Show returns once the form is hidden, so the local object outlives its time on
    // screen.
    dialog.Show(gui::vbModal, main);
}

// Gives the modeless dialog; the reminder is not reachable here.
Plak2Don* CurrentSlabMontageDialog() { return Window.window; }

// Goes round Confirm: the boxes and texts are dropped, but list choices already written to
// Settings stay there, not yet saved.
void CloseSlabMontageDialog() { Window.Close(); }

}  // namespace virmon
