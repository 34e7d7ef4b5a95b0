/*
 * Builds one small modeless window and, at OK, starts a design run if its switch is ticked. The
 * constructor lays out the controls and wires the caption bar's OK to OkClick, and Form_Load
 * places that bar and translates the captions. The holder Window keeps the single instance until
 * the destructor makes it forget the form.
 */
#include "virmon/rebar_options/rebar_selection_window.h"

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "virmon/columns/tie_options_dialog.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

SingleWindow<donsec> Window;

}  // namespace

donsec::donsec() : ZovForm1(*this), Frame1(*this), Button1(*this), DonDuzChk(this, "DonDuzChk") {
    SetUpSmallWindow(*this, "donsec", 443, 150);
    SetUpCaptionBar(ZovForm1, "DONATI   SECIMI", "REBAR SELECTION", [this] { OkClick(); });
    Frame1.Move(8, 38, 427, 100);
    Frame1.SetCaption("KOLON - PERDE");
    Frame1.SetTag("COLUMN - WALL");
    Button1.Move(20, 62, 180, 26);
    Button1.SetCaption(common::LangText("Kolon ic etriye opsiyonu", "Column inside stirrup options"));
    Button1.SetToolTipText(common::LangText("Kolon ic etriye opsiyonu", "Column inside stirrup options"));
    Button1.OnClick = [] { ShowColumnTieOptions(); };
    gui::CheckBox& arrange = DonDuzChk[2];
    arrange.Move(20, 100, 300, 22);
    arrange.SetCaption("Donatı düzenleme On/Off");
}

donsec::~donsec() { Window.Forget(this); }

void donsec::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 30);
    common::TranslateFormCaptions(*this);
}

void donsec::OkClick() {
    // Read into a local before Unload, so nothing of the form is needed once it has been taken
    // down.
    const bool arrange = DonDuzChk[2].Value() == gui::vbChecked;
    Unload();
    if (!arrange) return;
    // 4 is 1 << 2, the bit with the same index as DonDuzChk[2].
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
}

void ShowRebarOptionsWindow(std::int32_t) {
    donsec& w = Window.Make();
    w.Load();
    // Cleared at each show, so a tick left from an earlier opening cannot start a run.
    w.DonDuzChk[2].SetValue(gui::vbUnchecked);
    w.Show(gui::vbModeless, MainWindow());
}

donsec* CurrentRebarSelectionWindow() { return Window.window; }

void CloseRebarSelectionWindow() { Window.Close(); }

}  // namespace virmon
