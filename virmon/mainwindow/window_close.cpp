#include "virmon/mainwindow/window_close.h"

#include <QDir>

#include "common/helpers/lang_text.h"
#include "common/ui/reanalysis_warning.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"
#include "platform/rt/strings.h"
#include "virmon/commands/command_services.h"
#include "virmon/risk/risk_services.h"
#include "virmon/foundation/soil_plan.h"
#include "virmon/commands/hand_over.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/picture_output.h"
#include "virmon/view3d/result_sheet_services.h"

using namespace model;

namespace virmon {

std::string TemporaryPicturePath() {
    if (!PictureOutput.LastHandOffPath.empty()) return PictureOutput.LastHandOffPath;
    return rt::JoinPath(rt::FromOsName(QDir::tempPath().toStdString()), "ZOV4TMP.BMP");
}

void CloseFromTopBar(ZovMain& w) {
    // Capacities changed since the last high-ductility check (the flag the
    // capacity runs set and the project keeps in ".GER"); asked before the
    // save, which writes it away.
    if (SaveState.DuctilityRecheckFlag == 1) {
        gui::MsgBox(common::LangText("Eleman kapasitelerinde de\xF0i\xFEim olmu\xFE,", "Changed member capacity moment,") +
                        "\n" +
                        common::LangText("y\xFCksek s\xFCneklilik kontrolu tekrar yapmal\xFDs\xFDn\xFDz.",
                                         "must redo high ductility check.                "),
                    gui::vbCritical, common::LangText("UYARI", "WARNING"));
    }
    try {
        SaveProjectAndTell();
    } catch (const rt::VbError& e) {
        ShowProcessingError(e.number, e.description);
    }
    // The picture handed to the paint program: the one in the data folder,
    // and the one the 3D view left in the temporary folder.
    for (const std::string& picture : {rt::JoinPath(Paths.DataFolder, "ZOV4TMP.BMP"), TemporaryPicturePath()}) {
        if (Paths.DataFolder.empty() && picture != TemporaryPicturePath()) continue;
        if (!rt::FileExists(picture)) continue;
        try {
            rt::Kill(picture);
        } catch (const rt::VbError&) {
        }
    }
    common::WarnIfReanalysisNeeded(Paths.ProjectBasePath);
    // Saved already: the unload only ends the run.
    if (HandOvers.EndViewer) HandOvers.EndViewer();
    else w.Unload();
}

void AnalysisSwitchClick(ZovMain&) {
    // The analysis program rewrites the results; the viewer ends only when
    // it started (the project is saved first).
    HandOver("VESKA4.EXE", {ResultFiles.FeaResultsFlag == 0 ? "12" : "11"}, 0, rt::WindowStyle::MinimizedFocus);
}

void SoilStressClick(ZovMain& w) {
    if (w.Check1.Value() != 0) {
        DrawSoilStressPlan();
        if (ToolWindows.TemRprFlag == 1) HideToolWindow(ToolWindowId::TemRpr);
    } else {
        DrawStoreyPlan(Model.CurrentStorey);
        if (ToolWindows.TemRprFlag == 1) ShowToolWindow(ToolWindowId::TemRpr);
    }
}

void CriticalStoreyClick(ZovMain& w) {
    if (w.ComboKat.Tag() != "1" || w.ComboKat.ListIndex() < 0) return;
    const int index = w.ComboKat.ListIndex();
    model::Model.Setting7_4 = index;  // the project's choice, saved with the project text
    w.ComboKat.SetTag("");
    w.ComboKat.SetText(common::LangText("Kritik Kat =", "Critical Story =") +
                       (index == 0 ? std::string("Auto") : rt::LTrim(rt::Str(index))));
    w.ZovList1.SetVisible(false);
    w.ZovList1.Clear();
    gui::DoEvents();
    SaveState.ProjectModified = 2;
    ReportRiskyBuilding();
    w.ZovList1.Refresh();
}

void CommandGotFocus(ZovMain&, int index) {
    if (index != 32 || MainEvents.ColumnEditReturn != 1) return;
    MainEvents.ColumnEditReturn = 0;
    ColumnResults(MainState.CurrentMemberNumber, 0);
    if (MainState.KoldHiddenBySheet == 0) ColumnRebarTable(MainState.CurrentMemberNumber);
    // The focus goes back to the box of the column editor that had it.
    if (ColumnSizeWindow* kold = CurrentColumnSizeWindow()) {
        auto& boxes = SizeWindow.Box == 1 ? kold->tex1 : kold->tex2;
        if (boxes.Exists(SizeWindow.Row) && boxes[SizeWindow.Row].Visible()) boxes[SizeWindow.Row].SetFocus();
    }
}

}  // namespace virmon
