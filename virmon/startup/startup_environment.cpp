// Start-up stage: start argument, settings and layout, working folder,
// options, the project's lock, project text, libraries, status bar, panels
// and storey list.

#include "common/ui/help_picture.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/stroke_font.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/slab_design.h"
#include "virmon/foundation/foundation_services.h"
#include "model/settings/named_settings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/fea_vector_file.h"
#include "model/results/ductility.h"
#include "model/settings/helper_copies.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/libraries/seismic_code_library.h"
#include "virmon/startup/main_layout.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "model/project/project_lock.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_flags.h"
#include "model/project/project_text.h"
#include "model/project/start_argument.h"
#include "model/project/startup_log.h"
#include "virmon/startup/startup_steps.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/sheets/fill_brushes.h"
#include "platform/gui/dialogs.h"
#include "model/settings/viewer_settings.h"
#include "model/project/working_folder.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

// The seismic code names of status-bar panel 2, by SeismicCodeIndex.
const char* SeismicCodeName(int index) {
    static const char* const Names[] = {"TDY75 CODE",   "TDY97 CODE",    "EUROCODE",      "UBC97 CODE",
                                        "SNIP CODE",    "TDY2007 CODE",  "TBDY2018 CODE", "IRAN2018 CODE",
                                        "IBC2015 CODE", "ASCE7 CODE"};
    return index >= 0 && index <= 9 ? Names[index] : "";
}

// The settings, the start values and the window layout, the 3D colours, the
// pop-up menu, the stroke font and the pattern brushes.
void ReadViewerSettings(ZovMain& w) {
    SetStartValues();
    ReadRegistrySettings(MainState.ScreenWidthPx);
    LayoutMainWindow(w);
    LoadViewColours();
    BuildPlanPopupMenu(w);
    w.FeaSlabMovie.SetValue(Settings.FeaSlabMovieOps != 0 ? gui::vbChecked : gui::vbUnchecked);
    common::LoadStrokeFont(Paths.ProgramFolder);
    MakeFillBrushes();
}

// One viewer per project: the project's lock is held for the whole run.
void TakeProjectLock() {
    const std::string& name = Paths.ProjectName;
    if (!name.empty()) {
        switch (AcquireProjectLock(Paths.DataFolder, name)) {
            case ProjectLockStatus::Acquired: break;
            case ProjectLockStatus::HeldElsewhere: throw StartupStop{StartOutcome::Stopped};
            case ProjectLockStatus::Unavailable:
                LogStartupError("PROJECT LOCK NOT AVAILABLE: " + ProjectLockPath(Paths.DataFolder, name));
                break;
        }
    }
    rt::SaveSetting(SettingsApp, "VIRMON", "ZOV4NAME", name);
}

void AddPopupEntry(ZovMain& w, const std::string& text, int32_t code) {
    w.PopMenu1.AddItem(text);
    const int entry = w.PopMenu1.ListCount();
    if (entry <= 20) MainState.PopMenuCodes[entry] = code;
}

void ReadProject(ZovMain& w) {
    SaveState.ProjectModified = 0;
    FailWhenProjectNotRead();
    FormProjectPaths();
    ReadProjectText(Paths.ProjectPath);
    // The design runs treat a retrofit project's members of their own
    // materials as existing ones.
    DesignSettings.RetrofitProject = RetrofitProject(Model);
    MemberBars.Options.RetrofitProject = DesignSettings.RetrofitProject;
    InstallFoundationPlan();
    PileCount = 0;
    if (ProjectHasPiles()) AssignPilesToFoundations();
    if (Model.DiaphragmMoveMenuWanted)
        AddPopupEntry(w, common::LangText("Diyaframlarin elemanlara tasinmasi", "Diaphragm number move to members"), 13);
    w.Command[30].SetEnabled(Model.HighDuctility == 1.0f);
    w.Command[38].SetEnabled(Model.HighDuctility == 1.0f);
    ComputeBuildingExtents();
    LoadBarTables();
    ReadLoadUse();
    ReadSeismicCodeLibrary();
    PickDefaultBars();
    common::MarkRatioOnHelpPicture(Model.Setting8_8);
    const long point = rt::InStr(Paths.ProjectName, ".");
    const std::string shortName = point > 0 ? rt::Left(Paths.ProjectName, point - 1) : Paths.ProjectName;
    w.ZovTopBar1.SetPROJE(common::LangText("PROJE : ", "PROJECT : ") + shortName);
}

void SetStatusBarAndPanels(StartContext& c) {
    ZovMain& w = c.w;
    w.StatusBar1.Panels(1).SetText("CODE");
    w.StatusBar1.Panels(3).SetPicture(w.ImageList1.Picture(1));
    w.StatusBar1.Panels(2).SetText(SeismicCodeName(Options.SeismicCodeIndex()));
    ApplyDuctilityClassRule();
    RefreshHelperCopies();

    w.Label1.SetVisible(false);
    for (int i = 2; i <= 14; ++i) w.Frame[i].SetVisible(false);
    w.Frame[10].Move(w.Frame[1].Left(), w.Frame[1].Top());
    if (MainState.ScreenWidthPx > 800) w.Frame[14].SetVisible(true);
    if (c.FoundationStartFlag != 0) {
        w.Frame[10].SetVisible(true);
        w.Frame[1].SetVisible(false);
    }
    w.ZovWorkshop.SetVisible((model::FiniteElementAnalysis(Model) == 1 && model::FeaAnalysisOption(Model) > 0) || Model.Setting10_9 == 2);
    if (Model.Symmetry1 + Model.Symmetry2 == 0) w.Command[13].SetEnabled(false);

    // The storey list (the table holds at most 99 storeys, so it is never
    // stretched for a tall building).
    w.ListKAT.Clear();
    w.ListKAT.AddItem(common::Language.CodePageKind == 2 ? "Fnd." : "ÁÁ");
    for (int s = 1; s <= Model.StoreyCount; ++s) w.ListKAT.AddItem(std::to_string(s));
}

}  // namespace

void StartEnvironment(StartContext& c) {
    Paths.ProgramFolder = Startup.ExeFolder.empty() ? rt::ExeFolder() : Startup.ExeFolder;
    Startup.DevFolderFlag = InDevelopmentFolder(Paths.ProgramFolder) ? 1 : 0;
    rt::ChDir(Paths.ProgramFolder);

    const StartArgument a = DecodeStartArgument(Startup.CommandLine);
    Startup.StartMode = a.StartMode;
    Startup.SkipSummaryFlag = a.SkipSummaryFlag;
    c.FoundationStartFlag = a.FoundationStartFlag;
    // Started on the foundations: the foundation check window folds away
    // from the plan when the pointer leaves it.
    FoundationWindows.CheckWindowFold = a.FoundationStartFlag != 0 ? 1 : 0;

    ReadViewerSettings(c.w);
    model::LoadNamedSettingsFromStore();
    ReadWorkingDir();
    Options.OptionsReloadFlag = 0;
    if (!ReadOptions()) throw StartupStop{StartOutcome::Stopped};
    TakeProjectLock();
    ReadProject(c.w);
    // The project's own options are in force from here (the completion of the
    // model read them): a negative wheel sign turns the wheel round.
    SheetMouse.WheelSign = static_cast<int32_t>(Options.Value[3][5]);
    // The assessment flags of the project, which let the sheets' result
    // toggles work (the toggles themselves start with the closing runs); the
    // pushover hinge display is on with the results.
    SheetMouse.CapacityResultsFlag = Model.Nonlinear;
    SheetMouse.ExistingBuildingFlag = model::RetrofitProject(Model);
    SheetMouse.CapacityViewFlag = 0;
    MainEvents.HingeAnimation =
        Model.Nonlinear >= 1 && model::NamedSettingValue("PushoverHingeBlock") == 0 ? 1.0 : 0.0;
    // Options values out of their range: the defaults in their place change
    // the design, so the engineer is told.
    const std::string defaults = DefaultsInUseText();
    if (!defaults.empty())
        gui::MsgBox(defaults, gui::vbExclamation | gui::vbOKOnly,
                    common::LangText("VARSAYILAN DEĞERLER", "DEFAULT VALUES"));
    SetStatusBarAndPanels(c);
}

}  // namespace virmon
