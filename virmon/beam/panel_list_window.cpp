#include "virmon/beam/panel_list_window.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "virmon/beam/panel_list.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/panel_stack_copy.h"

namespace virmon {

namespace {

SingleWindow<PanelListWindow> Window;

constexpr int RowHeight = 24, RowsTop = 58;

}  // namespace

PanelListWindow::PanelListWindow()
    : LeftForm1(*this), Header(*this), Lab(this, "Lab"), DON(this, "DON"), VScroll1(*this), Check1(*this),
      Command1(*this) {
    SetUpSmallWindow(*this, "KOLD", 430, RowsTop + 10 * RowHeight + 8);
    SetUpCaptionBar(LeftForm1, "Panel donati duzenleme", "edit panel rebars", [this] { Unload(); });
    Header.Move(4, 32, 60, 22);
    Header.SetCaption("PANEL");
    for (int r = 0; r < 10; ++r) {
        gui::Label& b = Lab.At(r, *this);
        b.Move(4, RowsTop + r * RowHeight, 60, RowHeight - 2);
        b.SetBackColor(gui::vbButtonFace);
        gui::Label& t = DON.At(r, *this);
        t.Move(68, RowsTop + r * RowHeight, 250, RowHeight - 2);
        t.SetForeColor(gui::RGB(0, 0, 192));
        t.OnMouseMove = [this, r](int&, int&, float&, float&) {
            if (Check1.Value() == 0) return;
            for (int k = 0; k < 10; ++k)
                if (k != r) DON[k].SetForeColor(PanelList.PanelCursorRow == k ? gui::RGB(255, 128, 0) : gui::RGB(0, 0, 192));
            if (r != PanelList.PanelCursorRow)
                DON[r].SetForeColor(PanelRowAcceptsCopy(r) ? gui::RGB(16, 192, 16) : gui::RGB(255, 16, 16));
        };
        t.OnMouseDown = [this, r](int&, int&, float&, float&) {
            if (Check1.Value() != 0 && CopyPanelRowRebar(r)) ShowRows();
        };
        gui::Label& q = DON.At(r + 10, *this);
        q.Move(322, RowsTop + r * RowHeight, 80, RowHeight - 2);
    }
    VScroll1.Move(406, RowsTop, 18, 10 * RowHeight);
    Check1.Move(68, 32, 120, 22);
    Check1.SetCaption("donati kopyalama");
    Check1.SetTag("copy rebar      ");
    Check1.OnClick = [this] {
        if (PanelList.PanelCursorRow >= 0 && PanelList.PanelCursorRow < 10)
            DON[PanelList.PanelCursorRow].SetForeColor(Check1.Value() != 0 ? gui::RGB(255, 128, 0) : gui::RGB(0, 0, 192));
    };
    Command1.Move(192, 32, 180, 22);
    Command1.SetCaption("boyuna donati duzenleme");
    Command1.SetTag("vertical bar arrangement");
    Command1.OnClick = [this] {
        ArrangePanelListVertically();
        ShowRows();
    };
    VScroll1.OnChange = [this] {
        PanelListState& s = PanelList;
        s.PanelTopRow = std::clamp(VScroll1.Value(), 0, std::max(0, s.PanelRowCount - 10));
        FillPanelRebarRows();
        ShowRows();
    };
}

PanelListWindow::~PanelListWindow() { Window.Forget(this); }

void PanelListWindow::Form_Load() {
    LeftForm1.Move(0, 0, ScaleWidth(), 30);
    common::TranslateFormCaptions(*this);
}

void PanelListWindow::ShowRows() {
    const PanelListState& s = PanelList;
    for (int r = 0; r < 10; ++r) {
        const PanelRowView& v = s.Visible[static_cast<std::size_t>(r)];
        Lab[r].SetCaption(v.Button);
        Lab[r].SetVisible(v.Visible);
        Lab[r].SetBackColor(r == s.PanelCursorRow ? gui::RGB(255, 192, 128) : gui::vbButtonFace);
        DON[r].SetCaption(v.Bars);
        DON[r + 10].SetCaption(v.Ratio);
    }
    VScroll1.SetVisible(s.PanelRowCount > 10);
    VScroll1.SetMin(0);
    VScroll1.SetMax(s.PanelRowCount);
    if (s.PanelRowCount > 10) VScroll1.SetValue(s.PanelTopRow);
}

void ShowPanelListWindow() {
    PanelListWindow& w = Window.Make();
    w.Load();
    w.ShowRows();
    if (ZovMain* main = MainWindow()) {
        w.Show(gui::vbModeless, main);
        w.Move(main->Left() + gui::PixelsToTwips(main->SCR.Left() + main->SCR.Width() + 3) - w.Width(),
               main->Top() + gui::PixelsToTwips(main->SCR.Top()));
    }
}

PanelListWindow* CurrentPanelListWindow() { return Window.window; }

void ClosePanelListWindow() { Window.Close(); }

}  // namespace virmon
