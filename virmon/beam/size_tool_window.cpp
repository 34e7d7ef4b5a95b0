// tool3 of the size optimisation.

#include "virmon/beam/size_tool_window.h"

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

SizeToolWindow* Window = nullptr;

model::BeamEntry& CurrentEntry() { return model::Model.BeamTable[MainState.CurrentMemberNumber]; }

bool CurrentIsBeam() {
    const std::int32_t m = MainState.CurrentMemberNumber;
    return m >= 1 && model::Model.BeamTable.InRange(m);
}

}  // namespace

SizeToolWindow::SizeToolWindow() : Command(this, "Command") {
    SetName("tool3");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetScaleMode(gui::vbPixels);
    SetWidth(300 * 15);
    SetHeight(250 * 15);
    SetBackColor(gui::vbButtonFace);
    const char* captions[2][2] = {{"GERI AL", "RESTORE"}, {"UYGULA", "APPLY"}};
    for (int i = 0; i < 2; ++i) {
        gui::CommandButton& b = Command[i];
        b.SetCaption(common::LangText(captions[i][0], captions[i][1]));
        b.SetFontName("Tahoma");
        b.SetFontSize(6.75);
        b.SetFontBold(true);
        b.OnClick = [i] {
            if (i == 0) RestoreBeamSize(); else ApplyBeamSize();
        };
    }
}

void SizeToolWindow::Form_MouseDown(int& Button, int& Shift, float& X, float& Y) {
    (void)Shift;
    if (Button == 1) PickChartSize(X, Y);
}

void SizeToolWindow::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (SheetHost.Tool3Surface == &Surface()) SheetHost.Tool3Surface = nullptr;
    ToolWindows.Tool3 = 0;
}

void ShowSizeToolWindow(const std::string& caption) {
    if (!Window) Window = new SizeToolWindow();
    if (!Window->Loaded()) Window->Load();
    ZovMain* w = MainWindow();
    const double s = SheetHost.ScreenScale > 0 ? SheetHost.ScreenScale : 1.0;
    if (w && !Window->Visible()) Window->Move(w->Left() + 3000, w->Top() + 1500);
    Window->SetWidth(300 * 15);
    Window->SetHeight(250 * 15);
    Window->Command[0].Move(300 - 80 * s, 150, 74, 30);
    Window->Command[1].Move(300 - 80 * s, 190, 74, 30);
    Window->SetCaption(caption);
    Window->SetAutoRedraw(true);
    Window->Surface().Cls();
    SheetHost.Tool3Surface = &Window->Surface();
    ToolWindows.Tool3 = 2;
    Window->Show(gui::vbModeless, w);
}

SizeToolWindow* OpenSizeToolWindow() { return Window && Window->Loaded() ? Window : nullptr; }

void CloseSizeToolWindow() {
    if (!Window) return;
    SizeToolWindow* w = Window;
    Window = nullptr;
    if (w->Loaded()) w->Unload();
    delete w;
}

bool PickChartSize(double x, double y) {
    const std::int32_t n = ChartCellAt(x, y);
    if (n == 0 || !CurrentIsBeam()) return false;
    std::int32_t row = 0, column = 0;
    ChartCellPlace(n, row, column);
    const auto size = static_cast<std::int16_t>(SizeTrials.Size[column][row]);
    if (row == 1) CurrentEntry().Width = size; else CurrentEntry().Depth = size;
    BeamSizeOptimisation();
    return true;
}

void RestoreBeamSize() {
    if (!CurrentIsBeam()) return;
    CurrentEntry().Width = SizeTrials.RestoreWidth;
    CurrentEntry().Depth = SizeTrials.RestoreDepth;
    BeamSizeOptimisation();
}

void ApplyBeamSize() {
    if (!CurrentIsBeam()) return;
    const std::int32_t beam = MainState.CurrentMemberNumber;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    BeamLineValues line;
    BeamSpanDesign(line, beam, 0);
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    const std::int16_t b = CurrentEntry().Width, h = CurrentEntry().Depth;
    for (std::int32_t k = first; k <= last && k >= 1; ++k) {
        model::Model.BeamTable[k].Width = b;
        model::Model.BeamTable[k].Depth = h;
    }
    for (std::int32_t k = first; k <= last && k >= 1; ++k) {
        std::int32_t n = k;
        RedesignBeam(n);
        rt::Put(model::BeamRebarFileNo, k, RedesignBuffers.Rebar);
    }
    SizeTrials.RestoreWidth = b;
    SizeTrials.RestoreDepth = h;
    BeamSizeOptimisation();
}

}  // namespace virmon
