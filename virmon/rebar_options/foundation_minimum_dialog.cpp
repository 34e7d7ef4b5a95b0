#include "virmon/rebar_options/foundation_minimum_dialog.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "platform/gui/colors.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/design/foundation_design.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"

namespace virmon {

namespace {

// Shared by showing, querying, closing and the form's destructor, so these must all go through
// this one holder.
SingleWindow<Tem2Don> Window;

// p counts from 1; list entry k therefore stands for p = k + 1.
float TableDiameter(int p) { return model::Options.BarDiameters[p]; }

}  // namespace

// Returns a reference into the live design options, so an assignment through it takes effect at
// once. An index outside 0 to 3 lands on the slab bar diameter.
double& FoundationMinimum(int i) {
    FoundationDesignOptions& o = FoundationDesign.Options;
    switch (i) {
        case 0: return o.UpstandVerticalDiameter;
        case 1: return o.UpstandHorizontalDiameter;
        case 2: return o.TieBeamStirrupDiameter;
        case 3: return o.TieBeamBarDiameter;
        default: return o.MinSlabBarDiameter;
    }
}

int FoundationMinimumOption(int i) {
    // The peripheral beams' two values first, then the tie beam's bar before
    // its stirrup; the single footings' value has no place.
    constexpr int places[FoundationMinimumCount] = {1, 2, 4, 3, 0};
    // An index out of range gives 0 as well, the same answer as for the single footings.
    return i >= 0 && i < FoundationMinimumCount ? places[i] : 0;
}

// The single footings' diameter, which no file keeps, lasts for the session:
// a reload of the project's values leaves it as the dialog set it. The
// others go back into the options file (line 33).
static void KeepFoundationMinimum(int i) {
    // Copies from the design option, so the new value must already be stored there when this runs.
    if (const int k = FoundationMinimumOption(i); k > 0) model::Options.Value[33][k] = FoundationMinimum(i);
    else RebarOptionValues.Edited.SingleFootingMinimum = true;
}

double& StirrupLegSpacing() { return FoundationDesign.Options.MaxStirrupLegSpacing; }

// Entry order must follow the table from position 1 to 13, because OK reads a diameter back from
// the entry's position alone.
std::vector<std::string> FoundationDiameterItems() {
    std::vector<std::string> items;
    for (int p = 1; p <= 13; ++p) items.push_back("\xF8" + rt::Str(TableDiameter(p)));
    return items;
}

// Rounds half to even before the search, so 12.5 looks for 12 and 11.6 also looks for 12. With
// table diameters 10, 12, 14 at positions 3, 4, 5, both give index 3.
int FoundationMinimumIndex(int i) {
    const double v = rt::RoundEven(FoundationMinimum(i));
    for (int p = 1; p <= 13; ++p)
        if (TableDiameter(p) >= v) return p - 1;
    // The value is larger than the whole table; the list then opens without a selection and OK
    // leaves that value as it is.
    return -1;
}

// Stores just the differences and reports whether there were some, so that OK without an edit does
// not trigger a rearrangement.
bool ConfirmFoundationMinimums(const std::array<int, FoundationMinimumCount>& index, const std::string& spacing) {
    bool changed = false;
    for (int i = 0; i < FoundationMinimumCount; ++i) {
        const int k = index[static_cast<std::size_t>(i)];
        if (k < 0 || k > 12) continue;
        const double d = TableDiameter(k + 1);
        // A table diameter of 5 or less is not accepted as a minimum, and the old value stays.
        if (d > 5 && d != FoundationMinimum(i)) {
            FoundationMinimum(i) = d;
            KeepFoundationMinimum(i);
            changed = true;
        }
    }
    double s = common::ValDot(spacing);
    // Written as a negated test so that a value that is not a number also becomes 20. Typed 12
    // gives 20, typed 250 gives 200, and typed 33.4 is stored as the whole number 33.
    if (!(s >= 20)) s = 20;
    if (s > 200) s = 200;
    if (s != StirrupLegSpacing()) {
        // The options file keeps it (line 33 value 5).
        StirrupLegSpacing() = rt::CLng(s);
        model::Options.Value[33][5] = StirrupLegSpacing();
        changed = true;
    }
    if (changed) {
        model::OptionsWrite.OptionsChanged = 1;
        SwitchOnRearrangement(3);
    }
    return changed;
}

// ---- The dialog ----------------------------------------------------------------------

Tem2Don::Tem2Don() : ZovForm1(*this), minCom(this, "minCom"), Text1(*this), Label1(this, "Label1"), Picture1(*this) {
    // Without a control box and with the caption's close button disabled, the user leaves through
    // Confirm.
    SetUpSmallWindow(*this, "Tem2Don", 470, 300);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    SetUpCaptionBar(ZovForm1, "TEMEL MINIMUM DONATI CAPLARI", "FOUNDATION MINIMUM REBAR", [this] { Confirm(); });
    ZovForm1.SetCloseEnabled(false);
    Picture1.Move(8, 36, 200, 256);
    // DrawMembers gives its coordinates in pixels and depends on this scale mode.
    Picture1.SetScaleMode(gui::vbPixels);
    Picture1.SetBackColor(gui::RGB(255, 255, 255));
    struct Row {
        const char* tr;
        const char* en;
        int y;
    };
    const Row rows[4] = {{"HATIL MINIMUM DONATI CAPI", "PERIPHERAL BEAM MINIMUM REBAR", 40},
                         {"BAG KIRISI MINIMUM  DONATI CAPI", "TIE BEAM MINIMUM REBAR         ", 106},
                         {"AMPATMAN MINIMUM  DONATI CAPI", "FOOTING MINIMUM  REBAR       ", 172},
                         {"ETRIYE MAX. KOL ARALIGI", "STIRRUP MAX. TIE SPACE ", 222}};
    for (int i = 0; i < 4; ++i) {
        gui::Label& l = Label1.At(i, *this);
        l.SetCaption(rows[i].tr);
        l.SetTag(rows[i].en);
        l.Move(220, rows[i].y, 240, 18);
    }
    // Lists 0 and 1 sit under the caption at 40, lists 2 and 3 under the one at 106, list 4 under
    // the one at 172.
    const int tops[FoundationMinimumCount] = {60, 84, 126, 150, 192};
    for (int i = 0; i < FoundationMinimumCount; ++i) {
        gui::ComboBox& c = minCom.At(i, *this);
        c.SetStyle(gui::vbComboDropdownList);
        c.SetFont(gui::TurkishFont("Courier Zov", 9, true));
        c.Move(240, tops[i], 90, 21);
    }
    Text1.Move(240, 242, 60, 21);
}

Tem2Don::~Tem2Don() { Window.Forget(this); }

void Tem2Don::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    common::TranslateFormCaptions(*this);
    ZovForm1.SetCaption(common::LangText("TEMEL MINIMUM DONATI CAPLARI", "FOUNDATION MINIMUM REBAR"));
    // Disables the rebar selection dialog while this one is open; Form_Unload must enable it
    // again, or it would stay locked.
    EnableRebarOptionsDialog(false);
    for (int i = 0; i < FoundationMinimumCount; ++i) {
        for (const std::string& item : FoundationDiameterItems()) minCom[i].AddItem(item);
        minCom[i].SetListIndex(FoundationMinimumIndex(i));
    }
    // LTrim takes off the blank that Str puts in front of a number that is not negative.
    Text1.SetText(rt::LTrim(rt::Str(StirrupLegSpacing())));
    DrawMembers();
}

void Tem2Don::Form_Unload(int&) { EnableRebarOptionsDialog(true); }

void Tem2Don::Confirm() {
    std::array<int, FoundationMinimumCount> index{};
    // The controls are read out before the window closes below.
    for (int i = 0; i < FoundationMinimumCount; ++i) index[static_cast<std::size_t>(i)] = minCom[i].ListIndex();
    ConfirmFoundationMinimums(index, Text1.Text());
    Window.Close();
}

void Tem2Don::DrawMembers() {
    gui::Picture& p = Picture1.Surface();
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.Cls();
    // Grey boxes are concrete outlines, red ones the bars inside them, 8 pixels in from the beam
    // edges at the sides.
    const gui::Color grey = gui::RGB(150, 150, 150), red = gui::RGB(200, 0, 0);
    // A peripheral beam on its wall, a tie beam, a single footing under its column.
    p.Line(20, 20, 180, 70, grey, gui::BoxMode::Box);
    p.Line(28, 28, 172, 62, red, gui::BoxMode::Box);
    p.Line(20, 100, 180, 130, grey, gui::BoxMode::Box);
    p.Line(28, 106, 172, 124, red, gui::BoxMode::Box);
    p.Line(80, 150, 120, 190, grey, gui::BoxMode::Box);
    p.Line(30, 190, 170, 240, grey, gui::BoxMode::Box);
    p.Line(36, 232, 164, 232, red);
    p.SetForeColor(gui::RGB(0, 0, 0));
    // The digits number the three drawn members from top to bottom; y is the text's top edge.
    for (const auto& [y, text] : {std::pair<int, const char*>{4, "1"}, {86, "2"}, {196, "3"}}) {
        p.SetCurrentX(4);
        p.SetCurrentY(y);
        p.Print(text);
    }
    Picture1.Refresh();
}

void ShowFoundationMinimumDialog(double left, double top) {
    Tem2Don& w = Window.Make();
    w.Move(left, top);
    w.Show(gui::vbModeless, CurrentRebarOptionsDialog());
}

Tem2Don* CurrentFoundationMinimumDialog() { return Window.window; }

void CloseFoundationMinimumDialog() { Window.Close(); }

}  // namespace virmon
