#include "virmon/beam/member_results_window.h"

#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "virmon/beam/member_results.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

SingleWindow<MemberResultsWindow> Window;

constexpr int WidthPx = 600, HeightPx = 560;

}  // namespace

MemberResultsWindow::MemberResultsWindow() : Image1(*this), ZovForm1(*this), ListView1(*this) {
    SetUpSmallWindow(*this, "Force", WidthPx, HeightPx);
    SetUpCaptionBar(ZovForm1, "", "", [this] { Unload(); });
    ListView1.Move(2, 32, WidthPx - 6, 330);
    Image1.Move(0, 0, WidthPx, HeightPx);
    Image1.SetBackColor(gui::QBColor(15));
    Image1.SetAutoRedraw(true);
    Image1.SetScaleMode(gui::vbPixels);
}

MemberResultsWindow::~MemberResultsWindow() { Window.Forget(this); }

void MemberResultsWindow::Form_Load() { ZovForm1.Move(0, 0, ScaleWidth(), 30); }

void ShowMemberResultsWindow(std::int32_t beam) {
    MemberResultsWindow& w = Window.Make();
    w.Load();
    const MemberResultsTable& t = MemberResultsShown.Table;
    w.ZovForm1.SetCaption(t.Caption);
    w.ListView1.ClearItems();
    w.ListView1.ClearColumns();
    w.ListView1.SetView(gui::lvwReport);
    for (std::size_t c = 0; c < t.Headings.size(); ++c) w.ListView1.AddColumn(t.Headings[c], t.Widths[c]);
    for (const auto& row : t.Rows) {
        gui::ListItem& item = w.ListView1.AddItem(row[0]);
        for (int c = 1; c < 5; ++c) item.SetSubItems(c, row[static_cast<std::size_t>(c)]);
    }
    if (w.ListView1.ItemCount() > 0) w.ListView1.SetSelectedItem(&w.ListView1.Item(w.ListView1.ItemCount()));
    w.Image1.Surface().Cls();
    DrawBeamMemberSection(beam, w.Image1.Surface());
    w.Image1.Refresh();
    w.Show(gui::vbModeless, MainWindow());
}

MemberResultsWindow* CurrentMemberResultsWindow() { return Window.window; }

void CloseMemberResultsWindow() { Window.Close(); }

}  // namespace virmon
