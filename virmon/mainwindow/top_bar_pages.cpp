#include "virmon/mainwindow/top_bar_pages.h"

#include "common/helpers/lang_text.h"
#include "common/ui/run_program.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/process.h"
#include "platform/rt/settings.h"
#include "virmon/building/building_services.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/hand_over.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/startup/view_reset.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

using namespace model;

namespace virmon {

namespace {

// The process of the workshop viewer we started; 0 none.
int WorkshopProcess = 0;

// Pages 2, 4 and 5: the windows of the results go, the members are checked
// and the project goes to the other program, which ends the viewer. A
// program that is not there changes nothing: the hand-over tells so before
// any window goes.
void HandProjectOver(const std::string& program, const std::vector<std::string>& args, int waitMs) {
    if (rt::FindProgram(program, Paths.ProgramFolder).empty()) {
        HandOver(program, args, waitMs);
        return;
    }
    if (PlanView.ToolDockState > 0) HideView3D();
    if (ToolWindows.Fea3DShown != 0) UnloadToolWindow(ToolWindowId::Fea3D);
    CheckAllMemberSections(0);
    HandOver(program, args, waitMs);
}

}  // namespace

void TopBarPageChange(ZovMain& w, int page) {
    switch (page) {
        case 1:
            w.Frame[15].SetVisible(false);
            w.Frame[0].SetVisible(true);
            w.Frame[1].SetVisible(true);
            if (ToolWindows.Fea3DShown != 0) DiyaframFea3DReturn();
            break;
        case 2: HandProjectOver("GOSKAR.EXE", {model::RetrofitProject(Model) == 1 ? "1" : "2"}, 0); break;
        case 3:
            if (ResultFiles.FeaResultsFlag != 0) {
                CloseToolViews(1);
                if (FeaDisplay.FeaMainViewState < 100) {
                    ShowFeaWindow();
                    gui::DoEvents();
                }
                DiyaframFea3D();
                w.Frame[0].SetVisible(false);
                w.Frame[1].SetVisible(false);
                w.Frame[15].Move(w.Frame[0].Left(), w.Frame[0].Top());
                w.Frame[15].SetVisible(true);
            } else {
                const std::string path = rt::FindProgram("BREVIX.EXE", Paths.ProgramFolder);
                if (path.empty() || !rt::StartProgram(path, {"2"}, rt::WindowStyle::Hidden).Started())
                    common::ShowProgramNotAvailable("BREVIX");
                w.ZovTopBar1.SetTabPage(1);
            }
            break;
        case 4: HandProjectOver("SURNAK.EXE", {}, 1000); break;
        case 5: HandProjectOver("ZOVSCR.EXE", {"1"}, 1000); break;
        default: break;
    }
}

WorkshopArea WorkshopAreaOf(double mainLeft, double mainTop, double toolWindowTop, double toolDockHeight,
                            int screenWidthPx) {
    const double tx = gui::TwipsPerPixelX(), ty = gui::TwipsPerPixelY();
    WorkshopArea a;
    a.X = rt::CLng((mainLeft + 660) / tx);
    a.Y = rt::CLng((toolWindowTop - 35) / ty);
    a.W = rt::CLng((screenWidthPx * tx - 660) / tx);
    a.H = rt::CLng((toolDockHeight + mainTop + 90) / ty);
    return a;
}

WorkshopArea WorkshopAreaOfMainWindow(const ZovMain& w) {
    // The main window's Left and Top are twips already; the tool windows'
    // top is the one of the start-up (the plan picture's top on the screen,
    // twips), the plan picture's height stands for the docked tool area's.
    return WorkshopAreaOf(w.Left(), w.Top(), MainState.PlanScreenTop, gui::PixelsToTwips(w.SCR.Height()),
                          MainState.ScreenWidthPx);
}

std::vector<std::string> WorkshopArguments(const std::string& projectPath, const WorkshopArea& a) {
    // An argument list: the path is one argument whatever it holds.
    return {projectPath, rt::Str(a.X), rt::Str(a.Y), rt::Str(a.W), rt::Str(a.H)};
}

void WorkshopClick(ZovMain& w, bool pressed) {
    if (!pressed) {
        if (WorkshopProcess != 0) rt::EndProgram(WorkshopProcess);
        WorkshopProcess = 0;
        if ((MainEvents.WorkshopHidden & 1) != 0 && ToolWindows.Fea3DShown != 0) ShowToolWindow(ToolWindowId::Fea3D);
        if ((MainEvents.WorkshopHidden & 2) != 0 && PlanView.ToolDockState > 0) ShowView3D();
        MainEvents.WorkshopHidden = 0;
        MainEvents.WorkshopWindow = 0;
        return;
    }
    const WorkshopArea area = WorkshopAreaOfMainWindow(w);
    // The workshop viewer finds the viewer's window by this value.
    rt::SaveSetting(SettingsApp, "VIRMON", "Virmon_hwnd", std::to_string(static_cast<unsigned long long>(w.winId())));
    MainEvents.WorkshopHidden = 0;
    if (ToolWindows.Fea3DShown != 0) {
        HideToolWindow(ToolWindowId::Fea3D);
        MainEvents.WorkshopHidden = 1;
    }
    if (PlanView.ToolDockState > 0) {
        HideView3D();
        MainEvents.WorkshopHidden |= 2;
    }
    MainEvents.WorkshopStartTime = MainClock();
    std::string program = rt::FindProgram("WorkShop/zovviewer.exe", Paths.ProgramFolder);
    if (program.empty()) program = rt::FindProgram("WorkShop/ZovWorkshop.exe", Paths.ProgramFolder);
    if (program.empty()) {
        common::ShowProgramNotAvailable("ZOVWORKSHOP");
        return;
    }
    const rt::StartResult r =
        rt::StartProgram(program, WorkshopArguments(Paths.ProjectPath, area), rt::WindowStyle::NormalFocus);
    if (!r.Started()) {
        common::ShowProgramNotAvailable("ZOVWORKSHOP");
        return;
    }
    WorkshopProcess = r.pid;
    MainEvents.WorkshopWindow = 1;  // running; the general timer watches its process
}

void MainWindowResized(ZovMain&) {
    // The docked 3D view stays beside the plan whatever the window's size.
    if (PlanView.ToolDockState > 0 && View3DWindow()) ShowView3D();
}

bool WorkshopRunning() { return WorkshopProcess != 0 && rt::ProgramRunning(WorkshopProcess); }

}  // namespace virmon
