#include "virmon/design/design_services.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/project_text_fields.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/member_record_holds.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/paths.h"
#include "virmon/checks/check_pass_times.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/design/capacity_services.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/column_run_services.h"
#include "virmon/columns/wall_base_capacities.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/design_progress.h"
#include "virmon/design/existing_rebars.h"
#include "virmon/wall/diaphragm_transfer_check.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/viewer_helper_services.h"
#include "virmon/startup/project_values.h"

namespace virmon {

DesignRunState DesignRuns;
DesignRunSettings DesignSettings;

namespace {

using R = model::VerticalRebarRecord;

constexpr std::int32_t SlabsBit = 1, BeamsBit = 2, ColumnsBit = 4, FoundationBits = 8 | 16;

double& ColumnEdgeRatio() { return model::Options.Value[12][2]; }
double ColumnMaxSteelRatio() { return model::Options.Value[12][4]; }

void ResetMaterialFactors() {
    auto& m = common::Materials;
    m.CurrentConcreteFactor = m.ConcreteMaterialFactor;
    m.CurrentSteelFactor = m.SteelMaterialFactor;
}

// Offers the reduction of the column edge ratio in the first four runs.
void EconomyQuestion() {
    const auto& m = common::Materials;
    const double fck = m.ConcreteClassStrength[m.BeamColumnConcreteClass];
    if (!(fck >= 300 && static_cast<float>(ColumnEdgeRatio()) > 0.002f && DesignRuns.BuildingRuns < 4)) return;
    const std::string text =
        common::LangText("Beton dayanımı C", "Concrete strength C") + common::FormatNum(fck / 10, "####") +
        common::LangText(", kolonlarınızda kenar pursantajı:", ", persantage edge of your column:") +
        common::FormatNum(ColumnEdgeRatio(), "0.0####") + "\n" +
        common::LangText("kenar pursantajının azaltılması, donatı ekonomisi sağlayacaktır.",
                         "Reducing the edge persantage, reinforcement will provide the economy.") +
        "\n" + common::LangText("Azaltılmasını onaylarmısınız?", "Can you confirm that the reduction?");
    if (gui::MsgBox(text, gui::vbYesNo, common::LangText("UYARI", "WARNING:")) == gui::vbYes) {
        ColumnEdgeRatio() = 0.002;
        ResultFileStamp();
        // The column and wall design take the lowered ratio from here on.
        LoadColumnDesignValues();
    }
}

}  // namespace

// Record 2 of ".SMX": the joint capacity ratios packed as Y x 10000 + X (in hundredths).
void StoreJointCapacityRatios() {
    if (model::Model.ColumnTotal <= 2 || !rt::Files.IsOpen(model::VerticalRebarFileNo)) return;
    auto& r = DesignRuns;
    if (r.JointCapacityRatioX > 99) r.JointCapacityRatioX = 99;
    if (r.JointCapacityRatioY > 99) r.JointCapacityRatioY = 99;
    R rec;
    rt::Get(model::VerticalRebarFileNo, 2, rec);
    rec.Set(R::BuildingValue, PackedJointCapacityRatios(r.JointCapacityRatioX, r.JointCapacityRatioY));
    rt::Put(model::VerticalRebarFileNo, 2, rec);
}

namespace {

// The column design writes the bar-line file anew: every column's lines,
// plain and polygon, are written again by the run. A file named as the
// project names it is emptied where it stands, which leaves the records the
// run holds where they are until its end; one named otherwise is removed,
// so that the file made in its place takes the project's name.
void RenewPmxFile() {
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".PMX");
    if (model::Paths.ProjectBasePath.empty() || !rt::FileExists(path)) return;
    rt::Close(model::PmxFileNo);
    if (rt::NamePart(rt::ResolvePath(path)) == rt::NamePart(rt::SlashPath(path))) {
        rt::Open(model::PmxFileNo, path, rt::OpenMode::Output);
        rt::Close(model::PmxFileNo);
    } else {
        rt::Kill(path);
    }
    rt::Open(model::PmxFileNo, path, rt::OpenMode::Random, 35);
    model::InvalidatePmxIndex();
}

void SeismicChecks(std::int32_t mask, bool whole) {
    const bool high = model::Model.HighDuctility == 1.0f;
    const bool quake = DesignSettings.GroundAccelerationCoefficient > 0.01;
    if (high && quake) {
        // The joints' geometry of the joint shear pass is worked out beside
        // the beam shear pass, which writes the beams' bars alone.
        std::optional<JointGeometryEarly> early;
        if (whole && (mask & BeamsBit)) early.emplace(JointShearPassMembers());
        if (mask & BeamsBit) {
            const CheckPassTimer timer(CheckTimes.BeamShear);
            CheckBeamShear(0);
        }
        if (mask & (BeamsBit | ColumnsBit)) {
            if (whole) CheckJointShear();
            early.reset();
            if (DesignSettings.ShearCheckOption > 0) {
                CheckColumnShear(0);
                if (whole) CheckPanelShear(0);
            }
        }
    } else if (model::Model.HighDuctility == 0.0f && quake) {
        if (DesignSettings.ShearCheckOption > 0 && (mask & ColumnsBit)) {
            CheckColumnShear(0);
            CheckPanelShear(0);
        }
    }
}

bool HasFoundationMembers() {
    const auto& m = model::Model;
    using model::project_text::InUse;
    return InUse(m.ContinuousFootingTable[1]) || InUse(m.SingleFootingTable[1]) || InUse(m.TieBeamTable[1]);
}

// Asks whether walls whose construction-joint friction fails may take a
// higher friction factor or more longitudinal bars; re-checks them.
void FrictionLoop(std::int32_t run) {
    const auto title = "Perde insaat derzi kontrolu";
    while (run == 0 && DesignRuns.WallFrictionFailCount > 0 && DesignSettings.RetrofitProject == 0) {
        PauseDesignProgress(true);
        const bool lowFriction = DesignSettings.ConcreteFrictionFactor < 1.4;
        const std::string text =
            std::to_string(DesignRuns.WallFrictionFailCount) + " adet perdede sutunme kesmesi yetersiz cikmistir\r" +
            (lowFriction ? " Beton surtunme katsayisini 1.4 alinmasi icin onaylayin."
                         : " Perde boyuna donatilari artirilmasi icin onaylayin.");
        if (gui::MsgBox(text, gui::vbOKCancel, title) == gui::vbCancel) return;
        if (lowFriction) {
            DesignSettings.ConcreteFrictionFactor = 1.4;
            ResultFileStamp();
        } else if (rt::Files.IsOpen(model::VerticalRebarFileNo)) {
            // The friction bit joins the design flags; a stored assessment
            // value is never written over.
            const std::int32_t flags = model::ReadProjectFlags() | 8;
            DesignSettings.DesignStateFlags = flags;
            model::WriteProjectFlags(flags);
        }
        DesignRuns.WallFrictionFailCount = 0;
        PauseDesignProgress(false);
        CheckColumnShear(1);
        CheckPanelShear(1);
    }
}

void RunPasses(std::int32_t run) {
    const std::int32_t mask = DesignRuns.RedesignMask;
    const bool whole = run + DesignRuns.ReportRedesignMarker == 0;
    const DesignRunSettings& s = DesignSettings;
    ResetMaterialFactors();
    if (mask & SlabsBit) DesignSlabs();
    if (mask & BeamsBit) DesignBeams();
    if ((mask & ColumnsBit) && DesignRuns.ReportRedesignMarker == 0) RenewPmxFile();
    if (mask & ColumnsBit) DesignColumns(run);
    if (whole && (mask & ColumnsBit) && s.BmcFilePresent == 1) CheckColumnPunching();
    if (whole && (mask & ColumnsBit)) {
        DesignPanels();
        if (s.RetrofitProject == 1) DesignPanelRods();
    }
    if (mask & (SlabsBit | BeamsBit)) DesignMushroomSlabs();
    if (whole && (mask & ColumnsBit)) CheckColumnUpDownBars();
    if ((mask & (BeamsBit | ColumnsBit)) && s.JointCapacityFlags > 0) {
        WriteCapacityFiles(0);
        ReportJointMomentCapacity(0, -1);
        StoreJointCapacityRatios();
    }
    SeismicChecks(mask, whole);
    // The joint checks of an existing building whose outside performance
    // results are not used, with bars surveyed, under assessment: the bars
    // found in the members replace the designed ones.
    if (s.RetrofitProject == 1 && model::OutsidePerformanceAnalysis(model::Model) == 0 &&
        model::ExistingRebar.RecordCount > 0 && (s.AssessmentMode == 1 || model::RiskyBuildingRules(model::Model) == 1))
        ApplyExistingRebars();
    if (mask & FoundationBits) {
        if (HasFoundationMembers()) DesignFoundationsEntry();
        if (s.RaftCount > 0 || RaftsInUse() > 0) DesignRafts(0);
    }
    if (s.ShearGatedCode == 1 && (mask & ColumnsBit)) {
        for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) StoreWallBaseCapacities(i);
        EnterDiaphragmTransferCheck();
        if (model::Model.HighDuctility == 1.0f && s.GroundAccelerationCoefficient > 0.01 &&
            rt::Files.IsOpen(model::BeamRebarFileNo)) {
            model::BeamRebarRecord rec;
            const std::int64_t count = rt::Files.LOF(model::BeamRebarFileNo) / 300;
            for (std::int32_t i = 1; i <= count; ++i) {
                rt::Get(model::BeamRebarFileNo, i, rec);
                if (rec.Get(model::BeamRebarRecord::BarLockFlags) != 0) CheckBeamShear(i);
            }
        }
    }
    FrictionLoop(run);
}

void EndRun() {
    EndDesignProgress();
    DesignRuns.ProgressCaption.clear();
    DesignRuns.PassCaption.clear();
    common::MemberLabels.RefreshClock = 0;
    DesignRuns.Active = false;
}

}  // namespace

std::int32_t PackedJointCapacityRatios(double x, double y) {
    x = std::min(x, 99.0);
    y = std::min(y, 99.0);
    return rt::CLng(rt::RoundEven(y * 100) * 10000 + rt::RoundEven(x * 100));
}

void DesignBuilding(int32_t mode) {
    if (DesignRuns.Active) return;
    EconomyQuestion();
    ++DesignRuns.BuildingRuns;
    DesignRuns.LastBuildingMode = mode;
    DesignRuns.LastBuildingMask = DesignRuns.RedesignMask;
    DesignRuns.LastError.clear();
    DesignRuns.Active = true;
    engineering::SectionDesign.WorkingMaxSteelRatio = ColumnMaxSteelRatio();
    engineering::SectionDesign.MemberWorkFactor = 1.0;
    DesignRuns.WallFrictionFailCount = 0;
    common::MemberLabels.RefreshClock = rt::MonotonicSeconds();
    BeginDesignProgress();
    try {
        // The passes read the same member records many times over (a beam
        // for each of its joints, a column for each storey check) and write
        // them one at a time: each file gets the records written in one
        // write at the end.
        rt::HeldReads held = DesignRuns.HoldRecordFiles ? model::HoldMemberRecordFiles(rt::HeldWrites::Yes)
                                                        : rt::HeldReads({});
        RunPasses(mode);
        held.Commit();
    } catch (const std::exception& e) {
        // A failing pass ends the run: the display is taken down and the
        // engineer told, and the next run may start.
        EndRun();
        DesignRuns.LastError = e.what();
        gui::MsgBox(common::LangText("Donatı tasarımı tamamlanamadı: ", "The reinforcement design did not finish: ") +
                        DesignRuns.LastError,
                    gui::vbCritical);
        return;
    }
    EndRun();
}

}  // namespace virmon
