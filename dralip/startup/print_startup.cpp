// The printing program's start-up.

#include "dralip/chapters/capacity/capacity_chapters.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/chapters/member_checks/wall_weight_per_area.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "dralip/chapters/capacity/capacity_settings.h"
#include "dralip/chapters/column_wall/column_wall_chapters.h"
#include "dralip/chapters/joints/joint_chapters.h"
#include "dralip/chapters/wall_effect/wall_effect_chapters.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/panel_foundation_chapters.h"
#include "dralip/chapters/fea/fea_chapters.h"
#include "dralip/chapters/fea/fea_model_loader.h"
#include "dralip/chapters/fea/stair_model.h"
#include "dralip/chapters/foundation/foundation_chapters.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/shear_punching/shear_punching_chapters.h"
#include "dralip/chapters/slab_beam/slab_beam_chapters.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/office_export/load_names.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/risk_form_inputs.h"
#include "dralip/retrofit/retrofit_dispatcher.h"
#include "dralip/chapters/risk/risky_building_check.h"
#include "dralip/startup/print_startup.h"
#include "dralip/startup/project_start_values.h"
#include "dralip/startup/project_values.h"
#include "model/libraries/profile_lists.h"

#include "dralip/plan/beam_plan_outlines.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/linear_performance_report.h"
#include "dralip/performance/nonlinear/nonlinear_performance_report.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/outside/outside_performance_report.h"
#include "dralip/performance/strain/concrete_damage_limit.h"
#include "dralip/plan/slab_span.h"
#include "dralip/plan/slab_weight.h"

#include <QDate>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/layout/layout_chapters.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/slab_links.h"
#include "model/libraries/isolator_library.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/libraries/seismic_code_library.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/project_flags.h"
#include "model/project/structural_system_flags.h"
#include "model/project/startup_log.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/firm_name.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"

namespace dralip {

namespace {

struct Stop {};

// The page stamp until the revision check draws its own: a white square
// with a thin frame.
QImage DefaultStamp() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < 40; ++i) {
        image.setPixel(i, 0, 0x808080);
        image.setPixel(i, 39, 0x808080);
        image.setPixel(0, i, 0x808080);
        image.setPixel(39, i, 0x808080);
    }
    return image;
}

void OpenResultFiles() {
    using namespace model;
    const std::string& base = Paths.ProjectBasePath;
    ReadFeaBackupMarker(base);
    OpenSlabAndLoadFiles(base);
    if (OpenBeamAndColumnFiles(base) != ResultLengthStatus::Ok) throw Stop{};
    ReadStrongColumnAndFloorValues();
    OpenErrorLogAndBmc(base);
    FlushStartupLog();
    OpenDesignFiles(base);
    OpenFoundationFiles(base);
    OpenSoilFile(base);
    int startMode = 0;
    OpenRaftFiles(base, startMode);
    OpenSecondFoundationFile(base);
    OpenPanelFiles(base);
    OpenWallCriticalHeightFile(base);
    OpenExistingRebarMedFile(base, ExistingRebarModeRule::EverySurvey);
    // An existing-building assessment keeps its member capacity files open.
    if (model::RetrofitProject(Model) == 1) ReopenCapacityFiles(base, CapacityWallFileNumber);
    OpenColumnCapacityFile(base);
    OpenBucklingFile(base);
    OpenPileFile(base);
    OpenMc1File(base);
    ReadSeismicResults();
    DiaphragmBlockPass();
    OpenWallMemberFiles(base, common::NumberText.SeismicStoreyCount);
    PrepareElementRecords();
    joints::ResetJointBeamIndex();  // the joints of the beams are those of this project now
    linear::ClearMemberCapacities();  // no member capacities of an earlier project
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};  // nor its members' check codes and damage
    seismic::DriftPoints = seismic::DriftPointTables{};  // nor the drift points of its structural system
    // The printed plan's own beam outlines, the beams by member number and
    // the member loads by beam, once.
    BuildBeamOutlines();
    IndexBeamNumbers();
    ListMemberLoads();
    fea::LoadFeaModelAtStartup();
    fea::LoadStairModel();
}

void SetStartFlags() {
    using model::Model;
    StartFlags = StartFlagState{};
    const int code = SeismicCodeIndex();
    StartFlags.HighDuctilityChecks = Model.HighDuctility == 1.0f ? 1 : 0;
    StartFlags.TwoStageSeismicFlags[1] = code == 6 || code == 8 || code == 9 ? 1 : 0;
    StartFlags.TwoStageSeismicFlags[2] = model::StructuralSystemFlags(Model).TwoStageSeismic;
    // The member chapters of a retrofit project report only its new members.
    slab_beam::Services.RetrofitProject = model::RetrofitProject(Model);
    // The building status of the general and seismic chapters: an existing
    // building, and whether the project is its strengthening design (not its
    // risky-building assessment).
    AnalysisInputs.ExistingBuilding = model::RetrofitProject(Model);
    AnalysisInputs.Retrofit = model::StrengtheningDesign(Model);
    // The general chapter's material table and material factors take the
    // status word's second bit as the retrofit flag, beside the first.
    AnalysisInputs.RetrofitFlag = model::RiskyBuildingRules(Model);
    AnalysisInputs.VerticalSeismicOption = Model.Setting10_9;
}

}  // namespace

std::string ProcessingErrorText(int number, const std::string& description) {
    return common::LangText("Hata :", "Error :") + std::to_string(number) + "-" + description;
}

void SetPrintEngineStartValues() {
    Engine = PrintEngineState{};
    Choices = ChapterChoices{};
    Pages = GraphicPageState{};
    ChapterIndexList = decltype(ChapterIndexList){};
    ResetPictureSlots();
    Engine.PageBottomSpace = rt::Val(rt::GetSetting(model::SettingsApp, "DRALIP", "PageBotSpc", "0"));
    Engine.FirmName = model::StoredFirmName();
    Engine.RiskFormFormat = rt::SaturatedLng(rt::Val(rt::GetSetting(model::SettingsApp, "DRALIP", "RBTF_WordOps", "0")));
    Engine.PageCounter = 0;
    Engine.PrinterHandle = 0;
    Engine.IndexReloadPending = 0;
    Engine.IrregularityReportDetail = 0;
    Engine.PrintDateText = QDate::currentDate().toString("dd-MM-yyyy").toStdString();
    FillPrinterFontConversionTable();
    PagePictures.PageStrip = MakePageStrip();
    PagePictures.Stamp = DefaultStamp();
}

StartResult StartPrinter(const std::string& programFolder) {
    StartResult result;
    try {
        model::Paths.ProgramFolder = programFolder;
        rt::ChDir(programFolder);
        common::Language.EnglishFlag = rt::CByte(std::max(0.0, std::min(255.0, rt::Val(rt::GetSetting(model::SettingsApp, "Settings", "ZOVlanguage", "0")))));
        // Member letters follow the language until a report language is chosen.
        common::Language.MemberLetterFlag = -1;
        SetPrintEngineStartValues();
        // The column bar settings, read as the viewer reads them (before the
        // options, as the viewer's start-up does).
        model::ReadColumnBarSettings();
        // The isolator library, read with the settings as the viewer reads it.
        model::ReadIsolatorFile();
        model::LoadNamedSettingsFromStore();
        model::ReadWorkingDir();
        if (!model::ReadOptions()) throw Stop{};
        model::FailWhenProjectNotRead();
        model::FormProjectPaths();
        // The steel profile list, for the profiles of steel and encased
        // columns; read before the project text, whose reader moves the
        // numbers of the user's own profiles by the list's length.
        model::ReadProfileLists();
        SetProjectStartValues();
        model::ReadProjectText(model::Paths.ProjectPath);
        model::LoadBarTables();
        model::ReadLoadUse();
        model::ReadSeismicCodeLibrary();
        office_export::TranslateLoadUseNames();
        member_checks::LoadWallLoadLibrary();
        OpenResultFiles();
        // The slab links of ".FLO", read once for the least slab thickness.
        engineering::LoadSlabLinks();
        SetStartFlags();
        foundation::ReadFoundationSettings();
        capacity::LoadCapacitySettings();
        LoadProjectValues();
        office_export::LoadRiskFormInputs();
        Engine.OutputBasePath = model::Paths.ProjectBasePath;
        Engine.ProjectTitle = model::Model.ProjectTitle;
        Engine.ProjectName = model::Paths.ProjectName;
        OpenOutputIndex();
        slab_beam::RegisterSlabBeamChapters();
        column_wall::RegisterColumnWallChapters();
        joints::RegisterJointChapters();
        layout::RegisterLayoutChapters();
        foundation::RegisterFoundationChapters();
        combined::RegisterCombinedChapters();
        combined::RegisterPanelFoundationChapters();
        capacity::RegisterCapacityChapters();
        member_checks::RegisterMemberCheckChapters();
        quantity::RegisterQuantityChapter();
        shear_punching::RegisterShearPunchingChapters();
        wall_effect::RegisterWallEffectChapters();
        linear::RegisterMemberCapacityChapter();
        linear::RegisterLinearPerformanceChapters();
        nonlinear::RegisterNonlinearPerformanceChapter();
        retrofit::RegisterRetrofitChapters();
        ::office_export::RegisterPlasticRotationExport();
        risk::RegisterRiskChapters();
        fea::RegisterFeaChapters();
        outside::RegisterOutsidePerformanceChapters();
        strain::RegisterStrainPerformanceChapters();
    } catch (const Stop&) {
        rt::CloseAll();
        result.Outcome = StartOutcome::Stopped;
    } catch (const rt::VbError& e) {
        rt::CloseAll();
        result = {StartOutcome::Failed, e.number, e.description};
    } catch (const std::bad_alloc&) {
        rt::CloseAll();
        result = {StartOutcome::Failed, rt::ErrOutOfMemory, rt::ErrorDescription(rt::ErrOutOfMemory)};
    }
    return result;
}

void ClosePrinterRun() {
    try {
        CloseOutputIndex();
    } catch (const std::exception&) {
    }
    rt::CloseAll();
    rt::SaveSetting(model::SettingsApp, "DRALIP", "PageBotSpc", rt::LTrim(rt::Str(Engine.PageBottomSpace)));
}

}  // namespace dralip
