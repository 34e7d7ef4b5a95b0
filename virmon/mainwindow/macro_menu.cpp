/*
 * Rolls out the macro menu of the main window and runs the chosen row's job. MacroMenuRollOut
 * sizes and shows the list, adding a row for deleting ZUR strengthenings when a column has one.
 * MacroMenuChoice closes the list, disables the main window and switches on the row's code from
 * MainState.PopMenuCodes, which is indexed from 1 in step with the rows of PopMenu1. The jobs are
 * reports, checks, a redesign of the walls and separate programs.
 */
#include "virmon/mainwindow/macro_menu.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "model/settings/options_file.h"
#include "virmon/building/commentary.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/ui/ductility_run.h"
#include "common/ui/run_program.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "virmon/building/building_services.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/design_services.h"
#include "model/settings/named_settings.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/member_bars.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/performance_services.h"
#include "virmon/memberservices/diaphragm_numbers.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/seismic/wall_carried_loads.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

// Height of TopMenu when rolled up; the list starts directly below it.
constexpr int ClosedHeight = 23;

// The limit of 20 keeps the scan within the rows that MacroMenuChoice accepts.
bool MenuHasCode(ZovMain& w, int code) {
    for (int i = 1; i <= w.PopMenu1.ListCount() && i <= 20; ++i)
        if (MainState.PopMenuCodes[i] == code) return true;
    return false;
}

// A program that is not found and one that fails to start end in the same message, which names it
// without its extension: "BREVIX.EXE" is shown as "BREVIX".
void StartHidden(const char* program, const std::vector<std::string>& args) {
    const std::string path = rt::FindProgram(program, Paths.ProgramFolder);
    if (path.empty() || !rt::StartProgram(path, args, rt::WindowStyle::Hidden).Started())
        common::ShowProgramNotAvailable(std::string(program).substr(0, std::string(program).find('.')));
}

// A 3D view docked beside the plan goes before a report takes the screen.
void HideDockedView3D() {
    if (PlanView.ToolDockState > 0 && View3D.Visible) HideView3D();
}

void BeamsDeflectionCheck(ZovMain& w) {
    gui::SetScreenMousePointer(gui::vbHourglass);
    w.Label1.Move(40, 30);
    w.SCRLabel1.Move(40, 50);
    w.SCRLabel1.SetCaption(common::LangText("KIRISLERIN SEHIM KONTROLU", "BEAMS DEFLECTION CHECK"));
    w.Label1.SetVisible(true);
    w.SCRLabel1.SetVisible(true);
    // Both are cleared before the loop, so what is found afterwards comes from this run alone.
    MainEvents.MarkedMemberCount = 0;
    DeflectionCheck.MemberMarksChanged = false;
    // The loop has no step of its own: one check may cover several spans of a beam line, and
    // NextBeamAfterDeflectionCheck decides where to go on.
    for (int32_t i = 1; i <= Model.BeamCount;) {
        common::StatusText("K", Model.BeamTable[i].Number);
        // Starts at the beam itself; if the check leaves it there, the loop moves on by one beam.
        BeamLine.ChainLast = i;
        BeamDeflectionCrackCheck(i);
        i = NextBeamAfterDeflectionCheck(i, BeamLine.ChainLast);
    }
    // A span whose check mark changed: the plan's marks are drawn again.
    if (DeflectionCheck.MemberMarksChanged) {
        MainEvents.MarkedMemberCount = 1;
        DeflectionCheck.MemberMarksChanged = false;
    }
    w.Label1.SetVisible(false);
    w.SCRLabel1.SetVisible(false);
    if (MainEvents.MarkedMemberCount > 0) {
        DrawMemberMarks(Model.CurrentStorey);
        // A docked 3D view shows the new marks when its rebuild option is on.
        if (RebuildDockedView3D())
            if (VIEW3D* v = View3DWindow()) v->SetFocus();
    }
    gui::SetScreenMousePointer(gui::vbDefault);
}

}  // namespace

// The result is always greater than beam, so the loop cannot stall. From beam 5, a last beam of 8
// gives 9 and a last beam of 5 gives 6; a last beam of 30 is 20 or more ahead, so it is ignored
// and the result is again 6.
int32_t NextBeamAfterDeflectionCheck(int32_t beam, int32_t lastChecked) {
    // The check went on to the line's last beam: its spans are done.
    if (lastChecked > beam && lastChecked < beam + 20) beam = lastChecked;
    return beam + 1;
}

// True only when the view was restarted, which takes a docked and visible view and a setting other
// than 0. The deflection check uses the answer to decide whether to give the 3D window the focus.
bool RebuildDockedView3D() {
    if (PlanView.ToolDockState <= 0 || !View3D.Visible || model::NamedSettingValue("View3DRebuildAfterChecks") == 0)
        return false;
    RestartView3D();
    return true;
}

// The row offers the relief the seismic report found, at the ratio that
// report allows and shows (0.002 under the modern seismic codes); taking
// less than the row shows would design the walls below the code's relief.
float WebRatioOfRow() { return RelievedWebRatio(common::Language.SpectrumCodeFlag); }

std::string WebRatioRowText() {
    // The text and WebRatioOfRow both depend on SpectrumCodeFlag; the figures written here have to
    // stay in step with the ratio used for the design.
    const char* value = common::Language.SpectrumCodeFlag == 1 ? "0.002" : "0.0015";
    return common::LangText(std::string("Perde govdesi Asw/Ac=") + value + " al.",
                            std::string("ShearWall web Asw/Ac=") + value + " put.");
}

// Cuts at the first dot, not the last: "A.B.C" gives "A". A name without a dot comes back whole.
std::string ProjectStem(const std::string& name) {
    const auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A column counts only when both the product and the number of layers are set; the scan stops at
// the first such column. A closed rebar file counts as none.
bool AnyColumnHasZur() {
    if (!rt::Files.IsOpen(VerticalRebarFileNo)) return false;
    VerticalRebarRecord r;
    for (int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        rt::Get(VerticalRebarFileNo, i, r);
        if (r.Get(VerticalRebarRecord::ZurProduct) != 0 && r.Get(VerticalRebarRecord::ZurLayers) != 0) return true;
    }
    return false;
}

// The question and the backup come before the first write, so a refusal or a failed copy leaves
// records and member table as they were. True means the pass was made, not that a wrap was found.
bool DeleteZurWraps() {
    if (!rt::Files.IsOpen(VerticalRebarFileNo)) return false;
    if (gui::MsgBox(common::LangText("ZUR ile guclendirmeler silinsin mi?", "Delete the strengthenings with ZUR?"),
                    gui::vbYesNo | gui::vbQuestion) != gui::vbYes)
        return false;
    // The records are kept as they were before the change.
    const std::string smx = ResultPath(Paths.ProjectBasePath, ".SMX");
    try {
        rt::FileCopy(smx, smx + ".BAK");
    } catch (const rt::VbError&) {
        gui::MsgBox(common::LangText("YEDEK ALINAMADI", "THE BACKUP COULD NOT BE MADE"), gui::vbExclamation);
        return false;
    }
    VerticalRebarRecord r;
    for (int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        rt::Get(VerticalRebarFileNo, i, r);
        // The plan's mark is cleared for every column, while a record is written back only if it
        // held a wrap.
        PlanMembers.Columns[i].Wrapped = 0;
        if (r.Get(VerticalRebarRecord::ZurProduct) != 0 && r.Get(VerticalRebarRecord::ZurLayers) != 0) {
            r.Set(VerticalRebarRecord::ZurProduct, uint8_t{0});
            r.Set(VerticalRebarRecord::ZurLayers, uint8_t{0});
            rt::Put(VerticalRebarFileNo, i, r);
        }
    }
    return true;
}

void MacroMenuRollOut(ZovMain& w) {
    // An open menu is left alone, and the menu does not open while the finite element view state
    // is 100 or more.
    if (MainState.TopMenuOpen == 1 || FeaDisplay.FeaMainViewState >= 100) return;
    // 16 units a row plus 4: ten rows give a list of 164 and a TopMenu of 187. The row added below
    // raises these to 180 and 203.
    w.PopMenu1.Move(w.TopMenu.Left(), w.TopMenu.Top() + ClosedHeight, w.TopMenu.Width(),
                    16 * w.PopMenu1.ListCount() + 4);
    w.PopMenu1.Refresh();
    w.TopMenu.SetHeight(w.PopMenu1.Height() + ClosedHeight);
    w.PopMenu1.SetVisible(true);
    w.PopMenu1.ZOrder(0);
    MainState.TopMenuOpen = 1;
    // The search for code 11 keeps the row from being added again at the next roll-out, and the
    // limit leaves room for its code at index 20 or below. AnyColumnHasZur reads records, so it is
    // asked only when the code is not there yet.
    if (!MenuHasCode(w, 11) && AnyColumnHasZur() && w.PopMenu1.ListCount() < 20) {
        w.PopMenu1.AddItem(common::LangText("ZUR ile guclendirmelerin silinmesi", "Deleting strengths with ZUR"));
        // Taken after AddItem, the count is the new row's own number, counted from 1.
        MainState.PopMenuCodes[w.PopMenu1.ListCount()] = 11;
        w.PopMenu1.SetHeight(w.PopMenu1.Height() + 16);
        w.TopMenu.SetHeight(w.PopMenu1.Height() + ClosedHeight);
    }
}

void MacroMenuChoice(ZovMain& w, int row) {
    MainState.TopMenuOpen = 0;
    w.TopMenu.SetHeight(ClosedHeight);
    w.PopMenu1.SetVisible(false);
    // Returns before the window is disabled, so a click outside the rows just closes the menu.
    if (row < 1 || row > 20) return;
    // Holds off further input to the main window until the job is done; every case has to reach
    // the enabling line after the switch, so a case must break and not return.
    w.SetEnabled(false);
    switch (MainState.PopMenuCodes[row]) {
        case 1:
            HideDockedView3D();
            gui::SetScreenMousePointer(gui::vbHourglass);
            SeismicReport();
            w.ZovList1.Refresh();
            gui::SetScreenMousePointer(gui::vbDefault);
            break;
        case 2: StartHidden("BREVIX.EXE", {"1"}); break;
        case 3: StartHidden("FENDRO.EXE", {"1"}); break;
        case 4: {
            const int32_t code = Options.SeismicCodeIndex();
            // The ductility check is skipped for seismic code indexes 0 and 4.
            if (code != 0 && code != 4) common::DuctilityCheck(0);
            break;
        }
        case 5: BeamsDeflectionCheck(w); break;
        case 6:
            w.SCRLabel1.Move(40, 50);
            w.SCRLabel1.SetCaption(common::LangText("SONLU KIRIS KONTROLU", "FINITE BEAMS CHECK"));
            w.SCRLabel1.SetVisible(true);
            CheckFiniteBeamNames();
            w.SCRLabel1.SetVisible(false);
            break;
        case 11:
            // The performance report follows only when the deletion went through and
            // SpectrumCodeFlag is 1, since its results depend on the wraps just removed.
            if (DeleteZurWraps() && common::Language.SpectrumCodeFlag == 1) {
                // The report of the project's own analysis: the nonlinear one
                // for a pushover analysis.
                if (Model.Nonlinear != 0) ReportNonlinearPlasticPerformance(0);
                else ReportLinearPlasticPerformance(0);
                HideDockedView3D();
            }
            break;
        case 12:
            // The ratio the row shows, for the design run.
            // Option 13.6, the least web ratio of the walls, saved with the options.
            model::Options.Value[13][6] = WebRatioOfRow();
            // Read back from the option, so the design run uses exactly the value that is saved.
            MemberBars.Options.WebSteelRatio = model::Options.Value[13][6];
            // The mask and the ratio must be in place before DesignBuilding is called.
            DesignRuns.RedesignMask = 4;
            DesignBuilding(0);
            MainEvents.WebRatioState = 2;
            ResultFileStamp();
            SetProjectFlags(2 | 4);
            break;
        case 13: AssignDiaphragmNumbers(); break;
        case 14:
            // For a project named "house.prj" the argument is the data folder, a slash and
            // "house@^1".
            StartHidden("TUMBEL.EXE", {Paths.DataFolder + "/" + ProjectStem(Paths.ProjectName) + "@^1"});
            break;
        case 15: ReportBuildingCommentary(); break;
        default: break;
    }
    w.SetEnabled(true);
    // Set again after the job, so the menu ends rolled up even if the job changed its state or
    // height.
    MainState.TopMenuOpen = 0;
    w.TopMenu.SetHeight(ClosedHeight);
}

}  // namespace virmon
