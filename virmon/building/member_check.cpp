// The member check's entry, its values, and the floor and beam passes.
#include "virmon/building/member_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <cstdlib>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/results/member_record_holds.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/kept_threads.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/checks/check_pass_times.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/side_by_side.h"
#include "virmon/memberservices/beam_rebar_limits.h"
#include "virmon/slab/slab_thickness_check.h"

namespace virmon {

namespace {

using model::Model;
using common::Materials;

// Demand values that reach the strength value: the counter rises to the
// excess + 1, rounded (halves to even); a later, smaller value keeps it.
template <typename F>
std::int32_t Excess(float L, int n, F demand) {
    std::int32_t c = 0;
    for (int k = 0; k < n; ++k) {
        const float d = demand(k);
        if (!(L + static_cast<float>(c) > d)) c = rt::CLng(static_cast<double>(d) - L + 1);
    }
    return c;
}

bool FileHolds(int fileNumber, std::int32_t record, int length) {
    return rt::Files.IsOpen(fileNumber) && rt::LOF(fileNumber) >= static_cast<long long>(record) * length;
}

// Floors whose thickness is worked out side by side, in runs of this many.
constexpr std::int32_t FloorRun = 64;

}  // namespace

std::int32_t DemandExcess(float L, std::span<const float> demands) {
    return Excess(L, static_cast<int>(demands.size()), [&](int k) { return demands[static_cast<std::size_t>(k)]; });
}

MemberCheckValues MemberCheckValuesOfProject() {
    const model::ProjectModel& m = Model;
    const VerticalDesignOptions& bars = MemberBars.Options;
    MemberCheckValues v;
    v.SlabDivisor = m.SlabDivisor;
    v.SlabConcreteClass = m.FloorConcreteClass > 0 ? m.FloorConcreteClass : Materials.BeamColumnConcreteClass;
    v.DesignCodeIndex = Materials.DesignCodeIndex;
    v.RetrofitProject = model::RetrofitProject(m);
    v.ExistingBarMode = model::ResultFiles.ExistingRebarMode;
    v.ColumnDivisor = m.ColumnDivisor;
    v.SeismicCodeIndex = Materials.SeismicCodeIndex;
    v.LoadFactorG = ColumnRun.DesignDeadLoadFactor;
    v.LoadFactorQ = ColumnRun.DesignLiveLoadFactor;
    v.SpectralSds = ColumnRun.SpectralAccelerationSds;
    v.VerticalSeismicMode = ColumnRun.VerticalSeismicOption;
    v.AxialCheckOption = ColumnRun.AxialLimitOption;
    v.MaxReinforcementRatio = bars.ColumnMaxSteelRatio;
    v.WallZoneMinimum = bars.EndZoneMinLength;
    v.WallZoneThicknessFactor = bars.EndZoneThicknessFactor;
    v.WallZoneLengthFactor = bars.EndZoneLengthFactor;
    v.WallZoneThicknessFactorHcr = bars.CriticalZoneThicknessFactor;
    v.WallZoneLengthFactorHcr = bars.CriticalZoneLengthFactor;
    v.ConcreteCover = bars.BarCover;
    v.ColumnOptionBits = model::NamedSettingWhole("MemberCheckColumnOptionBits");
    // The confinement option of the column ties and shear checks.
    v.ConfinementOption = model::NamedSettingWhole("ColumnConfinementShapeMask");
    v.TieSpacingCheck = model::NamedSettingWhole("MemberCheckTieSpacing");
    v.JointCodeOption = model::NamedSettingWhole("MemberCheckJointCodeOption");
    v.RetrofitJointOption = model::NamedSettingWhole("MemberCheckRetrofitJointOption");
    // The project bit of value 2 (with value 1 the risky-building assessment):
    // under it the existing bars of the columns are set against the designed ones.
    v.ExistingBarsOption = model::RiskyBuildingAssessment(m);
    v.CheckExistingArea = model::NamedSettingWhole("MemberCheckExistingArea");
    v.CheckExistingCapacity = model::NamedSettingWhole("MemberCheckExistingCapacity");
    v.CriticalHeightFileOpen = model::ResultFiles.HcrPresent != 0 && rt::Files.IsOpen(model::WallCriticalHeightFileNo);
    v.BucklingRecordsPresent = model::ResultFiles.BucklingPresent != 0 && rt::Files.IsOpen(model::BucklingFileNo);
    v.SeismicBaseLevel = m.SeismicLoadLevel;
    v.FoundationConcreteClass = m.FoundationConcreteClass;
    v.Soil = FoundationSheetValuesOfProject();
    // A pile's pulling load divides the seismic share by the project's system
    // overstrength factor D, as the pile sheet does.
    v.PileSeismicDivisor = m.Setting11_1;
    return v;
}

void CheckFloorSections(const MemberCheckValues& v, bool sideBySide) {
    using D = model::SlabDesignRecord;
    using F = model::SlabResultRecord;
    model::ProjectModel& m = Model;
    BuildingChecks.FloorsJudgedApart = 0;
    if (!rt::Files.IsOpen(model::SlabDesignFileNo) || !rt::Files.IsOpen(model::SlabResultFileNo)) return;
    // Read in place: a floor's design record is written only after its copy is taken.
    const RecordRows<D> designs(model::SlabDesignFileNo, m.FloorCount);
    const RecordRows<F> results(model::SlabResultFileNo, m.FloorCount);
    // The floors whose thickness is judged (their material class, the
    // project's own E1 at row 0 too, not of the kind 5).
    auto thicknessJudged = [&](std::int32_t i) {
        const model::FloorEntry& e = m.FloorTable[i];
        const std::int32_t materialRow = e.V24;
        const bool ownMaterialOk = materialRow < 0 || materialRow > 10 || Materials.MaterialTable[materialRow].V5 != 5;
        return e.V25 < 2 && e.Number > v.SlabDivisor && v.DesignCodeIndex < 2 && ownMaterialOk;
    };
    // Their required thicknesses, most of the pass's work, are worked out
    // side by side first (one that fails, or reads a record, at its turn).
    std::vector<std::optional<double>> required;
    if (sideBySide && m.FloorCount > 0) {
        required.resize(static_cast<std::size_t>(m.FloorCount) + 1);
        const auto runs = static_cast<std::size_t>((m.FloorCount + FloorRun - 1) / FloorRun);
        RunSideBySide(runs, [&](std::size_t run) {
            const std::int32_t first = static_cast<std::int32_t>(run) * FloorRun + 1;
            const std::int32_t last = std::min(m.FloorCount, first + FloorRun - 1);
            for (std::int32_t i = first; i <= last; ++i) {
                if (!thicknessJudged(i)) continue;
                try {
                    required[static_cast<std::size_t>(i)] = SlabRequiredThicknessApart(i, results[static_cast<std::size_t>(i)]);
                } catch (...) {
                    required[static_cast<std::size_t>(i)].reset();
                }
            }
        });
    }
    for (std::int32_t i = 1; i <= m.FloorCount; ++i) {
        model::FloorEntry& e = m.FloorTable[i];
        BuildingChecks.FloorStatus[i] = 0;
        D d = designs[static_cast<std::size_t>(i)];
        const F& r = results[static_cast<std::size_t>(i)];
        float L = common::ConcreteStrength(v.SlabConcreteClass);
        common::SetElementMaterial(e.V24);
        if (e.V24 > 0) L = common::ConcreteStrength(Materials.CurrentConcreteClass);
        float demand[6];
        for (int k = 0; k < 6; ++k) demand[k] = d.Get(D::SectionCheck(k + 1));
        float deflection = r.Get(F::Deflection), limit = r.Get(F::DeflectionLimit);
        // A floor of storey 0 and a floor of kind 4 carry no demand.
        if (e.V25 == 4 || e.Number < v.SlabDivisor) {
            for (float& x : demand) x = 0;
            deflection = 0;
            limit = 0.00001f;
        }
        bool capped = false;
        for (int k = 0; k < 6; ++k) {
            if (!(L + 1 > demand[k])) {
                demand[k] = L + 1;
                d.Set(D::SectionCheck(k + 1), demand[k]);
                capped = true;
            }
        }
        if (capped) rt::Put(model::SlabDesignFileNo, i, d);
        const std::int32_t c = DemandExcess(L, demand);
        const std::int32_t dflag = limit > 0 && deflection > limit && e.V5 < 3 ? 1 : 0;
        std::int32_t t = 0;
        if (thicknessJudged(i)) {
            const std::optional<double>* apart = required.empty() ? nullptr : &required[static_cast<std::size_t>(i)];
            if (apart && apart->has_value()) ++BuildingChecks.FloorsJudgedApart;
            const double h = apart && apart->has_value() ? **apart : SlabRequiredThickness(i, r);
            if (e.V2 < h) t = 1;
        }
        if (e.V2 == 4.0f) continue;
        if (c + dflag + t > 0) {
            AddInsufficientEntry(e.Number + 1000000, static_cast<std::int16_t>((c > 0 ? 1 : 0) + 64 * dflag + 128 * t));
            BuildingChecks.FloorStatus[i] = static_cast<std::int16_t>(c + 2 * dflag + 4 * t);
        }
    }
}

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// What the beam pass finds for a beam row that is not a wall panel.
struct BeamFinding {
    bool Judged = false;          // made side by side (else the walk judges the beam at its turn)
    bool BufferTaken = false;     // the bar-limit check left the beam's record in the beam work buffer
    float Strength = 0;           // the strength value it was judged against
    std::int16_t Status = 0;
    bool Insufficient = false;
    std::int16_t Flags = 0;       // the failure bits of its list entry
};

// Judges beam row i (not a wall panel) from its records against the strength
// value L. Made apart, it touches no shared state.
BeamFinding JudgeBeam(const MemberCheckValues& v, std::int32_t i, float L, const HeldBeamRecords& held, bool apart) {
    static constexpr model::I16 links[8] = {B::StartColumn, B::StartCrossBeam1, B::StartCrossBeam2, B::PreviousSpan,
                                            B::EndColumn,   B::EndCrossBeam1,   B::EndCrossBeam2,   B::NextSpan};
    static constexpr model::BeamBarGroup pairs[5] = {model::BeamBars::Straight, model::BeamBars::Bent,
                                                     model::BeamBars::SecondBent, model::BeamBars::Montage,
                                                     model::BeamBars::Web};
    const model::ProjectModel& m = Model;
    const model::BeamEntry& e = m.BeamTable[i];
    const B& b = held.beams[static_cast<std::size_t>(i - held.firstEntry)];
    K k = held.rebars[static_cast<std::size_t>(i - held.firstEntry)];
    BeamFinding out;
    out.Strength = L;
    const float demands[5] = {k.Get(K::ConcreteStressTopLeft), k.Get(K::ConcreteStressBottomLeft),
                              k.Get(K::ConcreteStressTopRight), k.Get(K::ConcreteStressBottomRight),
                              k.Get(K::ConcreteStressSpan)};
    std::int32_t c = DemandExcess(L, demands);
    // A row without sizes is judged as 20 x 25 cm (the walk gives its row
    // these sizes).
    const double depth = e.Depth == 0 ? 25 : e.Depth;
    const double width = e.Width == 0 ? 20 : e.Width;
    double rho = 0;
    if (i > m.BeamCount) {
        const double s1 = k.Get(K::BottomStraightCount), d1 = k.Get(K::BottomStraightDiameter);
        const double s2 = k.Get(K::BentUpCount), d2 = k.Get(K::BentUpDiameter);
        double A = 0;
        if (s1 >= 1) A += d1 * d1 / 127.3 * 100 / s1;
        if (s2 > 0) A += d2 * d2 / 127.3 * 100 / s2;
        rho = A / 100 / depth;
    } else {
        // The limit check takes the record afresh; its copy may have the
        // redesign flag (bit value 8) cleared.
        std::int32_t problems = 0, overMax = 0;
        if (apart)
            CheckBeamRebarLimitsApart(i, problems, overMax, k, held, out.BufferTaken);
        else
            CheckBeamRebarLimits(i, problems, overMax, k, held);
        if (overMax > 0) c = 1;
        double A = 0;
        for (const model::BeamBarGroup& g : pairs) {
            const double d = k.Get(g.Diameter);
            A += k.Get(g.Count) * d * d;
        }
        rho = 0.00785 * A / width / depth;
    }
    const std::int32_t f = k.Get(K::DesignWarnings);
    std::int32_t b1 = f & 1;
    const std::int32_t b2 = (f & 2) / 2, b4 = (f & 4) / 4;
    std::int32_t b16 = (f & 16) / 16;
    if (rho >= 0.03 || (f & 8) != 0) c = 1;
    if (v.RetrofitProject == 1 && e.MaterialNumber > 0) c = 0;
    bool attached = false;
    for (const model::I16& l : links) attached = attached || b.Get(l) > 0;
    attached = attached || std::abs(b.Get(B::LeftMoment, 1)) + std::abs(b.Get(B::RightMoment, 1)) > 0 ||
               std::abs(b.Get(B::LeftShear, 1)) + std::abs(b.Get(B::RightShear, 1)) > 0;
    if (!attached) {
        b16 = 1;
        c = 1;
    }
    out.Status = static_cast<std::int16_t>(f);
    if (c + b1 + b2 + b4 + b16 > 0) {
        const std::int32_t section = c > 0 || b4 > 0 ? 1 : 0;
        if (b1 == 0 && b16 > 0) b1 = 1;
        std::int32_t flags = section + 8 * b1 + 64 * b2;
        if (!attached) flags += 2;
        out.Insufficient = true;
        out.Flags = static_cast<std::int16_t>(flags);
    }
    if (!attached) out.Status = static_cast<std::int16_t>(f | 9);
    out.Judged = true;
    return out;
}

// Beams judged side by side in runs of this many rows.
constexpr std::int32_t BeamRun = 64;

// The strength value of each material number (0..10) as the walk finds it
// after setting the member's material (NaN where setting it fails); the
// material state is left as it was.
std::array<float, 11> StrengthsOfMaterials() {
    const common::MaterialState kept = Materials;
    std::array<float, 11> L{};
    for (std::size_t mi = 0; mi < L.size(); ++mi) {
        try {
            common::SetElementMaterial(static_cast<double>(mi));
            L[mi] = common::ConcreteStrength(Materials.CurrentConcreteClass);
        } catch (...) {
            L[mi] = std::numeric_limits<float>::quiet_NaN();
        }
    }
    Materials = kept;
    return L;
}

}  // namespace

void CheckBeamSections(const MemberCheckValues& v, const std::function<void()>& meanwhile, ColumnPass* beside) {
    using W = model::VerticalRebarRecord;
    model::ProjectModel& m = Model;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) {
        if (meanwhile) meanwhile();
        return;
    }
    // The pass writes neither file: their records are read in place.
    const RecordRows<B> beams(model::BeamFileNo, m.BeamTotal);
    const std::int32_t rows = m.BeamTotal;
    const bool sideBySide = BuildingChecks.MemberCheckSideBySide && rows > 0;
    // A bar file that nothing has read yet is read on the judging thread
    // while the floors are judged here, and becomes the held copy after.
    rt::HeldReadAhead barsAhead(model::BeamRebarFileNo);
    const bool barsRead = sideBySide && barsAhead.Pending() &&
                          rt::Files.RecordLength(model::BeamRebarFileNo) == static_cast<int>(K::Size);
    std::optional<RecordRows<K>> rebars;
    if (!barsRead) rebars.emplace(model::BeamRebarFileNo, rows);
    auto isPanel = [&](std::int32_t i) {
        return m.BeamTable[i].V15 != 0 || beams[static_cast<std::size_t>(i)].Get(B::PanelRecord) != 0;
    };
    // The beams are judged side by side on other threads while `meanwhile`
    // runs here; a beam whose judgement fails is judged again at its turn,
    // where the failure is raised as the walk alone raises it.
    std::vector<BeamFinding> found(static_cast<std::size_t>(rows > 0 ? rows : 0) + 1);
    // This thread, done with `meanwhile`, takes runs of the judging too.
    SideBySideItems judgingRuns;
    std::function<void()> judge;
    std::optional<rt::KeptThreadRound> judging;
    if (sideBySide) {
        const std::array<float, 11> strengths = StrengthsOfMaterials();
        judge = [&, strengths] {
            try {
                std::span<const K> rebarRows;
                if (barsRead) {
                    barsAhead.Read();
                    const std::span<const std::uint8_t> bytes = barsAhead.Bytes();
                    // As the held copy gives them: judged only when it holds every row.
                    if (bytes.size() >= static_cast<std::size_t>(rows) * K::Size)
                        rebarRows = std::span<const K>(reinterpret_cast<const K*>(bytes.data()), static_cast<std::size_t>(rows));
                } else {
                    rebarRows = rebars->Rows();
                }
                // The limit check takes each beam's and its neighbours' records from these.
                const HeldBeamRecords held{beams.Rows(), rebarRows, 1};
                const auto runs = rebarRows.empty() ? std::size_t{0} : static_cast<std::size_t>((rows + BeamRun - 1) / BeamRun);
                // The columns' runs follow the beams'.
                const std::size_t columnRuns = beside ? beside->Runs() : 0;
                judgingRuns.Run(runs + columnRuns, [&](std::size_t r) {
                    if (r >= runs) {
                        beside->JudgeRun(r - runs);
                        return;
                    }
                    const std::int32_t first = static_cast<std::int32_t>(r) * BeamRun + 1;
                    const std::int32_t last = std::min(rows, first + BeamRun - 1);
                    for (std::int32_t i = first; i <= last; ++i) {
                        const std::size_t material = m.BeamTable[i].MaterialNumber;
                        if (isPanel(i) || material >= strengths.size()) continue;
                        try {
                            found[static_cast<std::size_t>(i)] = JudgeBeam(v, i, strengths[material], held, true);
                        } catch (...) {
                            found[static_cast<std::size_t>(i)] = BeamFinding{};
                        }
                    }
                });
            } catch (...) {
                // Threads that could not start (or a bar file that could not be
                // read) leave their beams and columns to the walk.
            }
        };
        judging.emplace(1, judge);
        // Without a thread of its own the judging goes first, here.
        if (judging->Threads() == 0) judge();
    }
    try {
        if (meanwhile) meanwhile();
    } catch (...) {
        judging.reset();
        throw;
    }
    if (judging) {
        judgingRuns.Join();
        judging->Finish();
    }
    if (barsRead) {
        // Findings made from bytes that did not become the held copy are dropped.
        if (!barsAhead.Adopt()) std::fill(found.begin(), found.end(), BeamFinding{});
        rebars.emplace(model::BeamRebarFileNo, rows);
    }
    // The limit check takes each beam's and its neighbours' records from these.
    const HeldBeamRecords held{beams.Rows(), rebars->Rows(), 1};
    // The walk in row order: the statuses, the list entries and the work
    // buffer as the walk alone leaves them.
    std::int32_t bufferRow = 0;
    BuildingChecks.BeamsJudgedApart = 0;
    W w;
    for (std::int32_t i = 1; i <= rows; ++i) {
        const model::BeamEntry& e = m.BeamTable[i];
        std::int16_t& status = BuildingChecks.BeamStatus[i];
        status = 0;
        common::SetElementMaterial(e.MaterialNumber);
        const float L = common::ConcreteStrength(Materials.CurrentConcreteClass);
        if (isPanel(i)) {
            // A wall panel: judged by its wall record.
            const std::int16_t wallRecord = beams[static_cast<std::size_t>(i)].Get(B::PanelRecord);
            if (wallRecord <= 0 || !FileHolds(model::PanelRebarFileNo, wallRecord, model::VerticalRebarRecordLength))
                continue;
            rt::Get(model::PanelRebarFileNo, wallRecord, w);
            const float demands[4] = {w.Get(W::CaseConcreteValueX(1)), w.Get(W::CaseConcreteValueX(2)),
                                      w.Get(W::CaseConcreteValueY(1)), w.Get(W::CaseConcreteValueY(2))};
            std::int32_t c = 0;
            for (float d : demands)
                if (d >= L) c = 1;
            std::int32_t f = w.Get(W::CheckFlags);
            const std::int32_t s8 = f & 8, s64 = (f & 128) / 2;
            if (c + s8 + s64 > 0) {
                AddInsufficientEntry(e.Number + 4000000, static_cast<std::int16_t>(c + s8 + s64));
                f |= 16;  // the buffer's section bit; the record keeps its own
            }
            status = static_cast<std::int16_t>(f);
            continue;
        }
        BeamFinding& r = found[static_cast<std::size_t>(i)];
        if (r.Judged && !(r.Strength == L)) r = BeamFinding{};
        if (r.Judged) ++BuildingChecks.BeamsJudgedApart;
        if (!r.Judged) {
            // Judged here, it leaves its own record in the buffer as it goes.
            if (bufferRow > 0) model::WorkBuffers.Beam[0] = beams[static_cast<std::size_t>(bufferRow)];
            bufferRow = 0;
            r = JudgeBeam(v, i, L, held, false);
        }
        if (r.BufferTaken) bufferRow = i;
        // The row keeps the sizes it was judged with.
        if (m.BeamTable[i].Depth == 0) m.BeamTable[i].Depth = 25;
        if (m.BeamTable[i].Width == 0) m.BeamTable[i].Width = 20;
        status = r.Status;
        if (r.Insufficient) AddInsufficientEntry(e.Number + (i <= m.BeamCount ? 2000000 : 5000000), r.Flags);
    }
    if (bufferRow > 0) model::WorkBuffers.Beam[0] = beams[static_cast<std::size_t>(bufferRow)];
}

void CheckAllMemberSections(int16_t mode) {
    const CheckPassTimer timer(CheckTimes.SectionChecks);
    ++BuildingChecks.MemberSectionRuns;
    // Each beam is read again for its neighbours' shares and its joints.
    const rt::HeldReads held = model::HoldMemberRecordFiles();
    // And each column's storey buckling and wall critical-height records.
    const rt::HeldReads storeyRecords({model::BucklingFileNo, model::WallCriticalHeightFileNo});
    ClearInsufficientList();
    Materials.CurrentConcreteFactor = Materials.ConcreteMaterialFactor;
    Materials.CurrentSteelFactor = Materials.SteelMaterialFactor;
    const MemberCheckValues v = MemberCheckValuesOfProject();
    // The floors are judged while the beams, and after them the columns,
    // are judged side by side.
    ColumnPass columns(v, BuildingChecks.MemberCheckSideBySide && BuildingChecks.MemberCheckColumnsSideBySide);
    const bool floorsBeside = BuildingChecks.MemberCheckSideBySide && BuildingChecks.MemberCheckFloorsSideBySide;
    CheckBeamSections(v, [&v, floorsBeside] { CheckFloorSections(v, floorsBeside); }, &columns);
    columns.Walk();
    if (model::ResultFiles.FoundationRecordCount > 0) CheckFoundationSections(v);
    if (model::ResultFiles.PileRecordCount > 0) CheckPileLoads(v);
    // The list window opens over the filled list (the insufficient-members button).
    if (mode == 1) OpenInsufficientMembersWindow();
}

}  // namespace virmon
