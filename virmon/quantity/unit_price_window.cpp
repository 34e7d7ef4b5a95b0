/*
 * Shows the fifteen unit prices and rates in a window, takes the edited values into
 * model::CodeTables and writes them as text to FIYAT.BIL. One item order ties the parts together:
 * row i on screen, counted from 0, is UnitPrices[i + 1] and line i + 1 of the file. Form_Load
 * fills the boxes from the model, and Confirm carries them back and writes the file. Label clicks
 * take a separate path and set TakeoffPositionSwitches at once, without waiting for Confirm.
 * ShowUnitPriceWindow disables the main window, and Form_Unload enables it again.
 */
#include "virmon/quantity/unit_price_window.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/project/working_folder.h"
#include "model/results/whole_text_file.h"
#include "model/settings/code_table.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/errors.h"
#include "platform/rt/paths.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

SingleWindow<UnitPriceWindow> Window;

struct PriceItem {
    const char* code;
    const char* turkish;
    const char* english;
    const char* unit;
};

// The row order is binding: GroupOf, UnitPrices and the lines of FIYAT.BIL count these rows from
// 1, so Items[0] is item 1. Moving a row would put its text beside another item's price.
constexpr PriceItem Items[15] = {
    {"15.150.1003", "C16/20  HAZIR BETON", "C16/20  FACTORY REINFORCED CONCRETE", "m3"},
    {"15.150.1004", "C20/25  HAZIR BETON", "C20/25  FACTORY REINFORCED CONCRETE", "m3"},
    {"15.150.1005", "C25/30  HAZIR BETON", "C25/30  FACTORY REINFORCED CONCRETE", "m3"},
    {"15.150.1006", "C30/37  HAZIR BETON", "C30/37  FACTORY REINFORCED CONCRETE", "m3"},
    {"15.150.1007", "C35/45  HAZIR BETON", "C35/45  FACTORY REINFORCED CONCRETE", "m3"},
    {"15.150.1008", "C40/50  HAZIR BETON", "C40/50  FACTORY REINFORCED CONCRETE", "m3"},
    {"15.180.1003", "DUZ YUZEYLI BETONARME KALIBI", "PLAIN FACED FORM", "m2"},
    {"15.160.1002", "CELIK HASIR BETONARME DEMIRI", "WELDED WIRE FABRIC  REINFORCED", "ton"},
    {"15.160.1003", "8-12 mm  NERVURLU BETONARME DEMIRI", "8-12 mm  THIN  REINFORCED CONCRETE", "ton"},
    {"15.160.1004", "14-50 mm  NERVURLU BETONARME DEMIRI", "14-50 mm  THIN  REINFORCED CONCRETE", "ton"},
    {"15.120.1101", "TEMEL KAZISI", "FOUNDATION EXCAVATION", "m3"},
    {"15.125.1004", "TEMEL DOLGUSU", "FOUNDATION  FILLING", "m3"},
    {"", "AYLIK ARTIS YUZDESI", "MONTHLY FINANCE CHARGE", "%"},
    {"", "NAKLIYE ORANI", "TRANSPORT PERCENTAGE", "%"},
    {"", "KDV", "KDV", "%"},
};

const gui::Color Selected = gui::RGB(255, 0, 0);
const gui::Color Unselected = gui::RGB(0, 0, 128);
const gui::Color Light = gui::RGB(234, 240, 255);

// Item 0 in Turkish gives "15.150.1003  C16/20  HAZIR BETON  (m3)"; a rate has an empty code, so
// the code and its two spaces drop out, as in "KDV  (%)".
std::string LabelText(int i, const char* text) {
    const PriceItem& p = Items[i];
    return (p.code[0] != '\0' ? std::string(p.code) + "  " : std::string()) + text + "  (" + p.unit + ")";
}

// The items of the group of item k (first, last), or {0, -1} for none.
std::pair<int, int> GroupOf(int k) {
    // Items 7 and 8 and the rates 13 to 15 match no range and end at {0, -1}; callers recognise
    // that by first being 0.
    if (k >= 1 && k <= 6) return {1, 6};
    if (k == 9 || k == 10) return {9, 10};
    if (k == 11 || k == 12) return {11, 12};
    return {0, -1};
}

}  // namespace

void SelectPriceItem(int k) {
    auto& flags = model::CodeTables.TakeoffPositionSwitches;
    const auto [first, last] = GroupOf(k);
    if (first == 0) return;
    // The whole group is cleared before k is set, so exactly one of its flags is on afterwards: k
    // = 4 zeroes flags 1 to 6, then sets flag 4.
    for (int i = first; i <= last; ++i) flags[i] = 0;
    flags[k] = 1.0;
}

std::string UnitPriceFileText() {
    std::string out;
    for (long i = 1; i <= 15; ++i) out += common::StrDot(model::CodeTables.UnitPrices[i]) + "\r\n";
    return out;
}

bool WriteUnitPriceFile() {
    const std::string path = rt::JoinPath(model::Paths.ProgramFolder, "FIYAT.BIL");
    try {
        // An rt::VbError becomes a message and a false result; an exception of another type would
        // pass through to the caller.
        model::WriteWholeTextFile(path, UnitPriceFileText());
    } catch (const rt::VbError& e) {
        gui::MsgBox(common::LangText("Birim fiyat dosyası yazılamadı, eski dosya korundu: ",
                                     "The unit price file could not be written, the old file is kept: ") +
                        path + " (" + e.description + ")",
                    gui::vbExclamation | gui::vbOKOnly);
        return false;
    }
    return true;
}

UnitPriceWindow::UnitPriceWindow() : ZovForm1(*this), Frame1(*this), Label1(this, "Label1"), Text1(this, "Text1") {
    SetUpToolWindow(*this, "FIYAT");
    SetWidth(gui::PixelsToTwips(620));
    SetHeight(gui::PixelsToTwips(46 + 15 * 24 + 12));
    SetUpCaptionBar(ZovForm1, "BIRIM   FIYAT  BILGISI", "OVERALL UNIT PRICE LIST", [this] { Confirm(); });
    Frame1.Move(6, 36, 606, 15 * 24 + 8);
    for (int i = 0; i < 15; ++i) {
        gui::Label& l = Label1.At(i, Frame1);
        l.Move(6, 6 + 24 * i, 440, 20);
        l.SetCaption(LabelText(i, Items[i].turkish));
        l.SetTag(LabelText(i, Items[i].english));
        l.SetForeColor(gui::RGB(0, 0, 192));
        l.SetFont(gui::TurkishFont("Courier New", 9, true));
        // The row number is captured by value, since the loop variable is gone by the time a label
        // is clicked.
        l.OnClick = [this, i] { LabelClick(i); };
        gui::TextBox& t = Text1.At(i, Frame1);
        t.Move(450, 4 + 24 * i, 148, 22);
        t.SetMaxLength(20);
        t.SetAlignment(1);
        t.SetFont(gui::TurkishFont("Courier New", 9, true));
        t.SetForeColor(gui::RGB(0, 0, 192));
        t.SetBackColor(Light);
        t.OnGotFocus = [&t] { t.SetBackColor(gui::RGB(255, 255, 255)); };
        t.OnLostFocus = [&t] { t.SetBackColor(Light); };
    }
}

UnitPriceWindow::~UnitPriceWindow() { Window.Forget(this); }

void UnitPriceWindow::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 30);
    common::TranslateFormCaptions(*this);
    ZovForm1.SetCaption(common::LangText("BIRIM   FIYAT  BILGISI", "OVERALL UNIT PRICE LIST"));
    const auto& flags = model::CodeTables.TakeoffPositionSwitches;
    for (int i = 0; i < 15; ++i) {
        Text1[i].SetText(common::FormatNum(model::CodeTables.UnitPrices[i + 1], "######0.00"));
        // Red marks a flag that is on. Rows 12 to 14 are rates without a flag and keep the colour
        // given in the constructor.
        if (i < 12) Label1[i].SetForeColor(flags[i + 1] == 1 ? Selected : Unselected);
    }
}

void UnitPriceWindow::Form_Unload(int&) {
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
}

void UnitPriceWindow::LabelClick(int index) {
    if (index > 11) return;
    const int k = index + 1;
    const auto [first, last] = GroupOf(k);
    if (first == 0) return;
    // Item k sits at label k - 1. The group's labels are all reset first, mirroring what
    // SelectPriceItem does to the flags, so the colours and the model stay in step.
    for (int i = first; i <= last; ++i) Label1[i - 1].SetForeColor(Unselected);
    SelectPriceItem(k);
    Label1[index].SetForeColor(Selected);
}

// The model takes the prices before the file is written, because UnitPriceFileText reads them from
// there. The window closes whether or not the write succeeds, and the new prices then stay in
// memory.
void UnitPriceWindow::Confirm() {
    for (long i = 1; i <= 15; ++i)
        model::CodeTables.UnitPrices[i] = static_cast<float>(common::ValDot(Text1[static_cast<int>(i) - 1].Text()));
    WriteUnitPriceFile();
    Unload();
}

UnitPriceWindow* CurrentUnitPriceWindow() { return Window.window; }

void CloseUnitPriceWindow() { Window.Close(); }

void ShowUnitPriceWindow(std::int32_t) {
    ZovMain* w = MainWindow();
    // The window is modeless, so disabling the main window is what keeps the user from working
    // there meanwhile.
    if (w != nullptr) w->SetEnabled(false);
    Window.Make().Show(gui::vbModeless, w);
}

}  // namespace virmon
