// Start-up stage: the result file set, the seismic results and the record
// passes, with what they switch on the main window.

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/displacements/displacement_services.h"
#include "virmon/foundation/foundation_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_records.h"
#include "model/project/project_flags.h"
#include "model/settings/named_settings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/plan/plan_view.h"
#include "virmon/plan/stacked_columns.h"
#include "model/settings/code_table.h"
#include "model/results/ductility.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/building_word.h"
#include "model/results/result_files.h"
#include "model/passes/seismic_pass.h"
#include "model/project/startup_log.h"
#include "virmon/startup/project_values.h"
#include "virmon/startup/startup_steps.h"
#include "model/settings/viewer_settings.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/results/member_record_holds.h"

using namespace model;

namespace virmon {

namespace {

void SetFeaSwitch(ZovMain& w) {
    if (!ResultFiles.FeaBackupRead) return;
    w.Fea2Zov.SetVisible(true);
    if (ResultFiles.FeaResultsFlag == 0) {
        w.Fea2Zov.SetToolTipText(
            common::LangText("Zov4 Fea analiz sonuclarina gecis", "Return Zov4 Fea analysis results"));
        w.Fea2Zov.SetValue(gui::vbChecked);
    } else {
        w.Fea2Zov.SetToolTipText(
            common::LangText("Zov4 cerceve analiz sonuclarina gecis", "Return Zov4 frame analysis results"));
        w.Fea2Zov.SetValue(gui::vbUnchecked);
    }
}

void SetStrongColumnPanel(ZovMain& w) {
    if (ResultFiles.StrongColumnFailed == 1) w.StatusBar1.Panels(3).SetPicture(w.ImageList1.Picture(1));
}

void SetDuctilityPanels(ZovMain& w) {
    w.StatusBar1.Panels(3).SetText(common::LangText("GUCLU KOLON KONTROLU", "STRONG COLUMN CHECK"));
    SetDuctilityClassText();
    gui::Panel& p4 = w.StatusBar1.Panels(4);
    p4.SetText(Ductility.DuctilityClassText);
    if (!Ductility.DuctilityClassTip.empty()) p4.SetToolTipText(Ductility.DuctilityClassTip);
}

// The foundation, soil, raft and later files, in their order.
void OpenLaterFiles(ZovMain& w, const std::string& base) {
    OpenFoundationFiles(base);
    OpenSoilFile(base);
    int32_t startMode = rt::CLng(Startup.StartMode);
    OpenRaftFiles(base, startMode);
    if (ResultFiles.StartModeBits & 8) Startup.StartMode = startMode;
    if (ResultFiles.RaftMenuEntryWanted) {
        w.PopMenu1.AddItem(
            common::LangText("Temel kirislerin FEA analiz sonucu", "Foundation beams FEA analysis result"));
        const int entry = w.PopMenu1.ListCount();
        if (entry <= 20) MainState.PopMenuCodes[entry] = 14;
    }
    OpenSecondFoundationFile(base);
    OpenPanelFiles(base);
    OpenWallCriticalHeightFile(base);
    OpenExistingRebarMedFile(base);
    OpenColumnCapacityFile(base);
    if (ResultFiles.PlasticHingeCommands) {
        w.Command[73].SetEnabled(true);
        w.Command[74].SetEnabled(true);
    }
    OpenBucklingFile(base);
    if (ResultFiles.BucklingCommand) w.Command[79].SetEnabled(true);
    OpenPileFile(base);
    OpenMc1File(base);
}

// The assessment method and the risky-building report state kept in the
// first design record of the columns, or of the wall panels.
void ReadRiskState() {
    if (!(model::RetrofitProject(Model) == 1 && Options.SeismicCodeIndex() > 0)) return;
    VerticalRebarRecord r;
    const bool columnsOnly = Model.ColumnTotal > 0 && BuildingClass.WallDirections == 0;
    if (columnsOnly) {
        rt::Get(VerticalRebarFileNo, 1, r);
        Ductility.AssessmentMethod = rt::CByte(rt::Int(AssessmentValueOf(r.Get(VerticalRebarRecord::BuildingValue)) / 100.0));
    }
    // The risky-building report keeps its result in the first column
    // record whenever the building has more than one column, walls or not.
    if (columnsOnly || Model.ColumnTotal > 1) {
        rt::Get(VerticalRebarFileNo, 1, r);
        Startup.RiskReportState = r.Get(VerticalRebarRecord::RiskReportState);
    } else if (ResultFiles.PanelRecordCount > 0 && BuildingClass.WallDirections > 0) {
        rt::Get(PanelRebarFileNo, 1, r);
        Startup.RiskReportState = r.Get(VerticalRebarRecord::RiskReportState);
    }
    // The plan legend shows the stored result of the risky-building report.
    PlanView.RiskyBuildingResult = Startup.RiskReportState;
}

}  // namespace

void StartResultFiles(StartContext& c) {
    ZovMain& w = c.w;
    const std::string& base = Paths.ProjectBasePath;

    ReadFeaBackupMarker(base);
    SetFeaSwitch(w);
    OpenSlabAndLoadFiles(base);
    if (OpenBeamAndColumnFiles(base) != ResultLengthStatus::Ok) throw StartupStop{StartOutcome::Stopped};
    MarkBeamsWithResults();
    Startup.MemberRefLimit = 100000;
    ResultFiles.StrongColumnFailed = 0;
    SetStructuralSystemFlags();
    MoveStoreyMassFile(base);
    ReadStrongColumnAndFloorValues();
    OpenErrorLogAndBmc(base);
    FlushStartupLog();
    SetStrongColumnPanel(w);
    OpenDesignFiles(base);
    MarkWrappedColumns();
    SetDuctilityPanels(w);
    OpenLaterFiles(w, base);

    ReadSeismicResults();
    // The analysis and its program name the second panel of the status bar.
    if (!SeismicResults.AnalysisStatusText.empty()) w.StatusBar1.Panels(2).SetText(SeismicResults.AnalysisStatusText);
    w.RIJITchk.SetValue(gui::vbChecked);
    OpenTimeHistoryFiles();
    {
        // The passes read every member record and write many of them back:
        // each file is read once and gets its records in one write.
        rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
        DiaphragmBlockPass();
        held.Commit();
    }
    OpenWallMemberFiles(base, common::NumberText.SeismicStoreyCount);
    if (ResultFiles.WallSeismicCommand) w.Command[82].SetEnabled(true);
    if (SeismicResults.NoSeismicResults == 1)
        for (int k : {14, 42, 43, 44, 45}) w.Command[k].SetEnabled(false);

    Startup.ActiveLoadFactor1 = ActiveDeadLoadFactor();
    Startup.ActiveLoadFactor2 = ActiveLiveLoadFactor();
    rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
    // The floor records and the beam bars, which these passes leave alone,
    // are read meanwhile for the member check that follows them.
    rt::HeldReadsBeside checkRecords({SlabDesignFileNo, SlabResultFileNo, BeamRebarFileNo});
    try {
        PrepareElementRecords();
        virmon::JointData.ListsReady = false;  // the joints of the beams are those of this project now
    } catch (const rt::VbError& e) {
        // A project text read only in part leaves out members that the
        // result records name: the start ends on the project file's fault.
        if (Model.ProjectTextComplete) throw;
        rt::Raise(e.number, common::LangText("Proje dosyası yalnız bir bölüme kadar okunabildi, sonuç dosyalarının "
                                             "elemanları projede yok: ",
                                             "The project file could be read only up to one of its sections, the "
                                             "members of the result files are not in the project: ") +
                                Paths.ProjectPath);
    }
    MarkStackedCircularColumns();
    MarkColumnWalls();
    Startup.CheckRecordsReadBeside = checkRecords.Adopt();
    held.Commit();
    // Their copies stay for the member check (writes from here on reach the files at once).
    c.PassRecords.reset(new rt::HeldReads(model::HoldMemberRecordFiles()));

    Startup.ViewAreaRatio = rt::Val(rt::GetSetting(SettingsApp, "Melvora", "ScrAreaRatio", "0.35"));
    if (Startup.ViewAreaRatio > 0.5) Startup.ViewAreaRatio = 0.5;
    MainEvents.SlideOnStoreyChange = model::NamedSettingWhole("SlideOnStoreyChange");
    c.ViewHeight = MainState.PlanHeight * gui::TwipsPerPixelY();
    c.ViewWidth = MainState.PlanWidth * Startup.ViewAreaRatio * gui::TwipsPerPixelX();
    Startup.PanelWidthTwips = c.ViewWidth;
    Startup.PlanHeightTwips = c.ViewHeight;
    ReadRiskState();
    // Every computation from here on reads the project's own values.
    LoadProjectValues();
}

}  // namespace virmon
