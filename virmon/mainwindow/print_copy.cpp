/*
 * Shows the current sheet as a print copy and later restores the normal view. MakePrintCopy
 * records the state, lends the shared PrepareZoomView a port onto the main window for that one
 * call, and keeps the other surface in PreviousSheet. LeavePrintCopy swaps the two sheets back,
 * empties the copy and shows the opener's frame and the report list again. It relies on what
 * MakePrintCopy left in PrintCopy and MainState, so the two calls belong in pairs.
 */
#include "virmon/mainwindow/print_copy.h"

#include <utility>
#include <vector>

#include "common/ui/result_surface.h"
#include "common/ui/viewer_port.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

PrintCopyState PrintCopy;

namespace {

// What the shared view copy needs of the main window: its result pictures,
// the sheet picture in use, the report list and the print-copy menu.
class PrintCopyPort : public common::ViewerPort {
public:
    explicit PrintCopyPort(ZovMain& w) : w_(w) {}

    gui::Picture* ResultPicture(std::int32_t index) override {
        // Only pictures 0 to 4 exist; any other index gives null instead of reaching past them.
        return index >= 0 && index <= 4 ? &w_.EKR[index].Surface() : nullptr;
    }
    void ShowResultSurface(std::int32_t index, bool visible) override {
        if (index >= 0 && index <= 4) w_.EKR[index].SetVisible(visible);
    }
    std::int32_t CurrentSheetPicture() const override { return MainState.CurrentSheet; }
    // Writes straight into the window's state, so a sheet change made by the shared code is still
    // in force after the port is gone.
    void SetCurrentSheetPicture(std::int32_t index) override { MainState.CurrentSheet = index; }
    std::int32_t PlanWidth() const override { return MainState.PlanWidth; }

    bool ReportListVisible() const override { return w_.ZovList1.Visible(); }
    std::vector<common::ReportListEntry> ReportListEntries() const override {
        std::vector<common::ReportListEntry> lines;
        common::ZovList& list = w_.ZovList1;
        lines.reserve(static_cast<std::size_t>(list.ListCount()));
        for (std::int32_t i = 0; i < list.ListCount(); ++i) lines.push_back({list.List(i), list.LineAt(i).Picture});
        return lines;
    }
    common::ReportListPlacement ReportListGeometry() const override {
        common::ReportListPlacement g;
        g.ListLeft = w_.ZovList1.Left();
        g.ListWidth = w_.ZovList1.Width();
        g.ListFontSize = w_.ZovList1.FontSize();
        g.PlanLeft = w_.SCR.Left();
        return g;
    }
    void HideReportList() override { w_.ZovList1.SetVisible(false); }
    std::string ListFontName() const override { return w_.List1.FontName(); }

    // The print-copy menu over the main menu; the 3D tool window gives way.
    void PlaceZoomButtons() override {
        w_.Frame[13].SetLeft(w_.Frame[0].Left());
        w_.Frame[13].SetTop(w_.Frame[0].Top());
        w_.Frame[13].SetVisible(true);
        if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
    }

private:
    // Borrowed, not owned: the port must not outlive the window.
    ZovMain& w_;
};

}  // namespace

void MakePrintCopy(std::int32_t opener) {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    PrintCopy.Opener = static_cast<std::int16_t>(opener);
    PrintCopy.SavedSheet = MainState.CurrentSheet;
    // Opener 59 belongs to frame 9, any other to frame 11. The opener is stored so that leaving
    // brings back the same frame.
    w->Frame[opener == 59 ? 9 : 11].SetVisible(false);

    // Noted before PrepareZoomView, which can hide the list through the port.
    MainState.ReportListWasShown = w->ZovList1.Visible() ? 1 : 0;
    PrintCopyPort port(*w);
    // The port is a local object, so the earlier one has to be put back before this function
    // returns; otherwise the shared pointer would dangle.
    common::ViewerPort* before = common::CurrentViewerPort();
    common::SetViewerPort(&port);
    common::PrepareZoomView();
    common::SetViewerPort(before);
    MainState.PreviousSheet = common::ResultSurfaces.OtherSurface;
}

void LeavePrintCopy(std::int32_t) {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    w->Frame[PrintCopy.Opener == 59 ? 9 : 11].SetVisible(true);
    // Gives null for an index outside 0 to 4, such as the -1 of an unset PreviousSheet, and the
    // steps below then skip that picture.
    auto picture = [&](std::int32_t i) -> gui::PictureBox* { return i >= 0 && i <= 4 ? &w->EKR[i] : nullptr; };
    // CurrentSheet is still the copy here, so it has to be emptied before the swap.
    if (gui::PictureBox* copy = picture(MainState.CurrentSheet)) {
        copy->SetPicture(QImage());
        copy->Surface().Cls();
    }
    // With the copy on picture 3 and the sheet on 0, the swap makes 0 current and 3 previous; 0 is
    // then shown and 3 hidden. If the previous sheet was -1, the sheet saved at the start is used
    // instead.
    std::swap(MainState.CurrentSheet, MainState.PreviousSheet);
    if (MainState.CurrentSheet == -1) MainState.CurrentSheet = PrintCopy.SavedSheet;
    if (gui::PictureBox* sheet = picture(MainState.CurrentSheet)) sheet->SetVisible(true);
    if (gui::PictureBox* copy = picture(MainState.PreviousSheet)) {
        copy->SetVisible(false);
        copy->SetAutoRedraw(false);
    }
    w->Frame[13].SetVisible(false);
    MainState.PreviousSheet = -1;
    if (MainState.ReportListWasShown == 1) {
        w->ZovList1.SetVisible(true);
        w->Command[5].SetEnabled(true);
    }
}

}  // namespace virmon
