#include "virmon/checks/strong_column_joint.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <span>
#include <unordered_map>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "engineering/joints/joint_index.h"
#include "engineering/joints/beam_plan_direction.h"
#include "engineering/joints/joint_capacity_kept.h"
#include "engineering/joints/strong_column_joint_core.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/neighbour_bar_option.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/strong_column_ahead.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/side_by_side_ahead.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/seismic/section_capacity.h"
#include "virmon/sheets/arc_centre.h"

namespace virmon {

StrongColumnJointState JointData;

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

void ReadBeam(std::int32_t i, BR& r) {
    auto& d = JointData;
    if (!d.IndexKept || i < 1 || static_cast<std::size_t>(i) >= d.BeamRead.size()) {
        rt::Get(model::BeamFileNo, i, r);
        return;
    }
    // The copies' storage is made at the first record kept.
    if (d.Beams.size() < d.BeamRead.size()) d.Beams.resize(d.BeamRead.size());
    const std::size_t k = static_cast<std::size_t>(i);
    if (!d.BeamRead[k]) {
        rt::Get(model::BeamFileNo, i, d.Beams[k]);
        d.BeamRead[k] = 1;
    }
    r = d.Beams[k];
}

// The capacity tables of the run's columns, prepared before the joints are
// walked and computed on the threads meanwhile. Kept once the run ends (its
// threads joined), so that the next run prepares its jobs in the storage of
// this one's: a job is prepared afresh, every value written, before it is
// handed out or taken.
struct CapacitiesAhead {
    std::int32_t Basis = 0;
    // The run under which the tables of columns alike are shared on each
    // thread, the walk's own among them (0: not shared).
    std::uint64_t Run = 0;
    std::vector<JointCapacityJob> Jobs;
    // Ready: prepared and handed to the threads (set before the hand-out,
    // read by the walk alone); Failed: its table met an error (written by
    // the thread at it, read once it is done); Asked: taken by the walk.
    std::vector<std::uint8_t> Ready, Failed, Asked;
    // Set by the thread that computed a job (its section then laid out).
    std::unique_ptr<std::atomic<std::uint8_t>[]> Computed;
    // The section bar layouts since the work was last caught up, in their
    // order: a job laid out later, or a layout in work of `Bars` section
    // bars; `EndZone`: the layout sets the end-zone bar length.
    struct Layout {
        std::size_t Job = 0;
        std::int32_t Bars = 0;
        bool EndZone = false;
    };
    std::vector<Layout> Layouts;
    // The jobs laid out later that the walk computed itself, as it did.
    std::unordered_map<std::size_t, JointCapacityJob> Own;
    // Declared last: ended (its threads joined) before the jobs go. Null
    // between runs: nothing is taken then.
    std::unique_ptr<SideBySideAhead> Threads;
};
std::unique_ptr<CapacitiesAhead> Ahead;

// Brings the section bars in work and the column bars' end-zone bar length
// to what the layouts one after another leave: the bars past the count of
// every later layout in work are those of the last job laid out later with
// that many, as the end-zone bar length is that of the last layout setting
// it. The outline, the section and the rest of the column bars are those of
// the last layout already (a rectangle is laid out later only before
// another rectangle).
void CatchUpLaidOutLater() {
    CapacitiesAhead* a = Ahead.get();
    if (!a || a->Layouts.empty()) return;
    engineering::MemberSectionState& sec = engineering::MemberSection;
    // A job laid out later with no layout in work after it (the next
    // member's preparation failed before its layout): laid out in work now.
    if (CapacitiesAhead::Layout& last = a->Layouts.back(); last.Job != 0) {
        const JointCapacityJob& job = a->Jobs[last.Job];
        LayOutJobInWork(job);
        last = {0, sec.SectionBarCount, !job.Layout.NoBars};
    }
    std::int32_t covered = 0;
    bool endZone = false;
    CapacitySection laidOut;
    for (auto l = a->Layouts.rbegin(); l != a->Layouts.rend(); ++l) {
        if (l->Job == 0) {
            covered = std::max(covered, l->Bars);
            endZone = endZone || l->EndZone;
            continue;
        }
        const auto own = a->Own.find(l->Job);
        const JointCapacityJob& job = own != a->Own.end() ? own->second : a->Jobs[l->Job];
        const bool computed = own != a->Own.end() || a->Computed[l->Job].load(std::memory_order_acquire) != 0;
        const std::int32_t bars = computed ? static_cast<std::int32_t>(job.Section.BarDiameter.size()) : -1;
        if (computed && bars <= covered && (endZone || !l->EndZone)) continue;
        // A job not computed yet may be at a thread still: nothing of what
        // its computation writes is read, its section is laid out here.
        double endZoneBarLength = computed ? job.EndZoneBarLength : 0;
        const CapacitySection* section = &job.Section;
        if (!computed) {
            LaidOutLaterSectionBars(job, laidOut, endZoneBarLength);
            section = &laidOut;
        }
        if (!endZone && l->EndZone) {
            ColumnBars.EndZoneBarLength = endZoneBarLength;
            endZone = true;
        }
        const std::int32_t n = static_cast<std::int32_t>(section->BarDiameter.size());
        for (std::int32_t i = covered + 1; i <= n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            engineering::SectionBar& to = sec.SectionBars[i];
            to = engineering::SectionBar{};
            to.X = section->BarX[k];
            to.Y = section->BarY[k];
            to.SavedX = section->BarX[k];
            to.SavedY = section->BarY[k];
            to.Diameter = section->BarDiameter[k];
        }
        covered = std::max(covered, n);
    }
    a->Layouts.clear();
    a->Own.clear();
}

engineering::KeptJointCapacity CapacityOfJob(const JointCapacityJob& j) {
    engineering::KeptJointCapacity c;
    for (int k = 0; k < 4; ++k) c.Values[k] = j.Values[k];
    c.RatioX = j.RatioX;
    c.RatioY = j.RatioY;
    c.ExtentX = j.ExtentX;
    c.ExtentY = j.ExtentY;
    return c;
}

// Keeps member m's capacities from the tables computed ahead, when it has
// them (a member whose table failed is worked out at its turn).
void TakeCapacitiesAhead(std::int32_t m, std::int32_t basis) {
    CapacitiesAhead* a = Ahead.get();
    if (!a || !a->Threads || a->Basis != basis || m < 1 || static_cast<std::size_t>(m) >= a->Jobs.size()) return;
    const std::size_t k = static_cast<std::size_t>(m);
    if (!a->Ready[k] || a->Asked[k]) return;
    a->Asked[k] = 1;
    if (a->Threads->Taken(k)) {
        if (!a->Failed[k]) JointData.Capacities.Keep(m, basis, CapacityOfJob(a->Jobs[k]));
        return;
    }
    JointCapacityJob own = PreparedPartOf(a->Jobs[k]);
    try {
        ComputeJointCapacityJob(own, a->Run);
    } catch (...) {
        return;
    }
    JointData.Capacities.Keep(m, basis, CapacityOfJob(own));
    if (own.LaidOutLater && !a->Layouts.empty()) a->Own.emplace(k, std::move(own));
}

// The capacities of member m by JointColumnCapacities, kept for the run
// (a run asks for each member twice: as the member and as the one above).
void MemberCapacities(std::int32_t m, std::int32_t basis, double (&out)[4], double& ratioX, double& ratioY,
                      double& extentX, double& extentY) {
    if (JointData.IndexKept) TakeCapacitiesAhead(m, basis);
    const engineering::KeptJointCapacity c =
        engineering::KeptOrWorkedJointCapacity(JointData.Capacities, m, basis, [&](engineering::KeptJointCapacity& k) {
            CatchUpLaidOutLater();
            JointColumnCapacities(m, k.Values[0], k.Values[1], k.Values[2], k.Values[3], k.RatioX, k.RatioY, basis);
        });
    engineering::SpreadJointCapacity(c, out, ratioX, ratioY, extentX, extentY);
}

// The capacities of the faces of a joint's beams on `basis`, in the beams'
// order, top face first (in the walk's storage, until the next joint). The
// material is set at a beam whose material differs from the one before:
// setting it again would change nothing, as its setting writes only values
// it does not read (with the members' steel class one of the classes of
// their own strength, which no setting writes), and a capacity changes
// none of the strengths it reads.
std::span<const engineering::StrongJointFaceMoments> FaceCapacities(
    const std::vector<engineering::StrongJointBeamFaces>& faces, std::int32_t basis) {
    static std::vector<engineering::StrongJointFaceMoments> moments;
    moments.resize(faces.size());
    const std::int32_t steel = common::Materials.BeamColumnSteelClass;
    const bool setOnce = steel < 6 || steel > 10;
    RectCapacityStrengths strengths;
    for (std::size_t q = 0; q < faces.size(); ++q) {
        const engineering::StrongJointBeamFaces& b = faces[q];
        if (q == 0 || !setOnce || b.Material != faces[q - 1].Material) {
            common::SetElementMaterial(b.Material);
            strengths = RectCapacityStrengthsInWork(basis);
        }
        moments[q].Top = RectMomentCapacityWith(strengths, b.Width, b.DepthAtJoint, b.Steel.Top);
        moments[q].Bottom = RectMomentCapacityWith(strengths, b.Width, b.DepthAtJoint, b.Steel.Bottom);
    }
    return moments;
}

}  // namespace

namespace {

// The beams-by-joint lists alone: the shared joint index, built afresh.
void BuildJointLists() {
    engineering::BuildJointIndex();
    JointData.ListsReady = true;
}

}  // namespace

void EnsureJointBeamLists() {
    if (!JointData.ListsReady || !engineering::JointIndex.Ready) BuildJointLists();
}

void BuildJointBeamIndex() {
    EndColumnCapacitiesAhead();
    BuildJointLists();
    const std::int32_t n = std::min<std::int32_t>(model::Model.BeamTotal, 30001);
    const std::size_t beams = static_cast<std::size_t>(n) + 1;
    // A kept record is read before its first use: the copies' storage stays
    // from the last run, only the marks start afresh. The beam records'
    // storage is made when the first is kept (a run whose joints are all
    // gathered ahead keeps none).
    JointData.BeamRebars.resize(beams);
    JointData.BeamRead.assign(beams, 0);
    JointData.BeamRebarRead.assign(beams, 0);
    JointData.Capacities.Begin(model::Model.ColumnTotal);
}

const KR* KeptJointBeamRebar(std::int32_t i) {
    auto& d = JointData;
    if (!d.IndexKept || i < 1 || static_cast<std::size_t>(i) >= d.BeamRebars.size()) return nullptr;
    const std::size_t k = static_cast<std::size_t>(i);
    if (!d.BeamRebarRead[k]) {
        rt::Get(model::BeamRebarFileNo, i, d.BeamRebars[k]);
        d.BeamRebarRead[k] = 1;
    }
    return &d.BeamRebars[k];
}

void ReadJointBeamRebar(std::int32_t i, KR& r) {
    if (const KR* kept = KeptJointBeamRebar(i)) {
        r = *kept;
        return;
    }
    rt::Get(model::BeamRebarFileNo, i, r);
}

void WriteJointBeamRebar(std::int32_t i, const KR& r) {
    rt::Put(model::BeamRebarFileNo, i, r);
    auto& d = JointData;
    if (d.IndexKept && i >= 1 && static_cast<std::size_t>(i) < d.BeamRebars.size()) {
        const std::size_t k = static_cast<std::size_t>(i);
        StrongJointBarsWritten(i, r);
        d.BeamRebars[k] = r;
        d.BeamRebarRead[k] = 1;
    }
}

void KeepColumnCapacities(std::int32_t basis) {
    auto& cache = JointData.Capacities;
    EndColumnCapacitiesAhead();
    if (!JointData.IndexKept || !cache.Active()) return;
    const std::int32_t columns = model::Model.ColumnTotal;
    if (columns < 1) return;
    if (!Ahead) Ahead = std::make_unique<CapacitiesAhead>();
    CapacitiesAhead& a = *Ahead;
    a.Basis = basis;
    a.Jobs.resize(static_cast<std::size_t>(columns) + 1);
    a.Ready.assign(a.Jobs.size(), 0);
    a.Failed.assign(a.Jobs.size(), 0);
    a.Asked.assign(a.Jobs.size(), 0);
    // Each table is computed on the threads once its section is prepared,
    // while the walk prepares the next ones and then walks the joints; each
    // joint takes its members' capacities when it asks for them.
    // Columns alike share their tables on each thread (kept for this run).
    static std::uint64_t runs = 0;
    a.Run = CheckRuns.CapacityTablesShared ? ++runs : 0;
    a.Computed = std::make_unique<std::atomic<std::uint8_t>[]>(a.Jobs.size());
    for (std::size_t k = 0; k < a.Jobs.size(); ++k) a.Computed[k].store(0, std::memory_order_relaxed);
    a.Layouts.clear();
    a.Own.clear();
    a.Threads = std::make_unique<SideBySideAhead>(
        a.Jobs.size(),
        [&a, run = a.Run](std::size_t m) {
            try {
                ComputeJointCapacityJob(a.Jobs[m], run);
            } catch (...) {
                a.Failed[m] = 1;
                return;
            }
            a.Computed[m].store(1, std::memory_order_release);
        },
        false);
    // Prepared in the order the joints ask for them (the member above, then
    // the member).
    std::vector<std::uint8_t> asked(a.Jobs.size(), 0);
    std::vector<std::int32_t> order;
    order.reserve(a.Jobs.size());
    const auto add = [&](std::int32_t m) {
        if (m < 1 || m > columns || asked[static_cast<std::size_t>(m)] || cache.Find(m, basis)) return;
        asked[static_cast<std::size_t>(m)] = 1;
        order.push_back(m);
    };
    // The preparations write no record: the held copy, where the file is
    // held, stays where it is and is read in place.
    const std::span<const std::uint8_t> held = rt::HeldRecordBytes(model::ColumnFileNo, VM::Size);
    VM col;
    for (std::int32_t i = 1; i <= columns; ++i) {
        const VM* r = rt::HeldRecordAt<VM>(held, i);
        if (!r) {
            try {
                rt::Get(model::ColumnFileNo, i, col);
            } catch (...) {
                continue;
            }
            r = &col;
        }
        add(r->Get(VM::MemberAbove));
        add(i);
    }
    // Each section laid out as at its turn, a rectangle followed by a
    // rectangle on the thread computing its tables: the next one's layout
    // in work leaves the outline, the section and the column bars as the
    // two one after another leave them, but for what CatchUpLaidOutLater
    // brings up. A member whose preparation fails is left to its turn,
    // which meets the failure again.
    for (std::size_t q = 0; q < order.size(); ++q) {
        const std::int32_t m = order[q];
        const std::int32_t kind = ColumnSectionKindOf(m);
        const bool later = kind == 1 && q + 1 < order.size() && ColumnSectionKindOf(order[q + 1]) == 1;
        const std::size_t k = static_cast<std::size_t>(m);
        JointCapacityJob& job = a.Jobs[k];
        try {
            if (later) PrepareJointColumnCapacitiesLaidOutLater(m, basis, job);
            else PrepareJointColumnCapacities(m, basis, job);
        } catch (...) {
            // The work as the failed preparation one after the others
            // leaves it: the work caught up, then the same failure again.
            if (!a.Layouts.empty()) {
                CatchUpLaidOutLater();
                try {
                    PrepareJointColumnCapacities(m, basis, job);
                } catch (...) {
                }
            }
            continue;
        }
        if (job.LaidOutLater) {
            a.Layouts.push_back({k, 0, !job.Layout.NoBars});
        } else if (!a.Layouts.empty() && kind != 2 && !(kind == 3 && job.Section.X.empty() && job.Asks.empty())) {
            a.Layouts.push_back({0, engineering::MemberSection.SectionBarCount, kind == 1 && !job.Layout.NoBars});
        }
        a.Ready[k] = 1;
        a.Threads->HandOut(k);
    }
    // Ended however the walk below ends: the threads are stopped, and a
    // table not yet computed is left to its joint's turn.
    a.Threads->Close();
}

void EndColumnCapacitiesAhead() {
    if (!Ahead) return;
    Ahead->Threads.reset();
    CatchUpLaidOutLater();
}

bool GatherStrongJointBeams(std::int32_t J, bool panelFilter, bool cantileversOut, bool neighbourTopBars,
                            const StrongJointReaders& read, std::vector<engineering::StrongJointBeamFaces>& faces,
                            std::int32_t& lastBeam) {
    faces.clear();
    lastBeam = 0;
    const engineering::JointBeamRange beams = engineering::BeamsAtJoint(J);
    faces.reserve(static_cast<std::size_t>(beams.end() - beams.begin()));
    for (const std::int32_t i : beams) {
        const int e = model::PreparedMembers.Beams[i].StartNode == J ? 1 : 2;
        const BR& beam = read.Beam(i);
        lastBeam = i;
        if (!engineering::StrongJointBeamTaken(beam.Get(BR::EndCondition), beam.Get(BR::ColumnOnBeam),
                                               beam.Get(BR::PanelRecord), cantileversOut, panelFilter))
            continue;
        engineering::StrongJointBeamInput in = engineering::StrongJointBeamOf(
            i, e, beam.Get(BR::PreviousSpan), beam.Get(BR::NextSpan), model::Model.BeamCount, read.Bars);
        if (!read.Direction(model::Model.BeamTable[i], in.Angle)) return false;
        faces.push_back(engineering::StrongJointFacesOf(in, neighbourTopBars));
    }
    return true;
}

double StrongJointMemberAngle(std::int32_t kind, std::int32_t position) {
    if (kind >= 2) return 0;
    return position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Angle : 0;
}

void StrongColumnJointCheck(std::int32_t member, std::int32_t basis, StrongColumnJoint& joint) {
    if (!JointData.IndexKept) EnsureJointBeamLists();
    VM& col = model::WorkBuffers.Vertical[0];
    rt::Get(model::ColumnFileNo, member, col);
    const bool panelFilter = joint.BeamCount > 0;
    const bool names = joint.Names;
    joint = StrongColumnJoint{};
    joint.Names = names;
    const std::int32_t k = ColumnStoreyOf(member), j = ColumnPositionOf(member);
    const std::int32_t kind = ColumnSectionKindOf(member);
    int w = 0;
    if (kind < 2) {
        joint.Angle = StrongJointMemberAngle(kind, j);
        // The record's wall mark as stored: 1 a wall in X, 2 in Y, 3 in
        // both; only a wall of one direction has a weak direction to exempt.
        w = col.Get(VM::WallDirection);
    }
    const std::int32_t J = col.Get(VM::TopJoint);
    const std::int32_t above = col.Get(VM::MemberAbove);
    const bool cantileversOut = model::Options.BeamYieldOption() == 0;

    // The beams at the joint with their bars and their neighbours' bars:
    // those worked out ahead when the records they were read from are
    // those of now, else read at this turn.
    const bool neighbourTopBars = model::NeighbourBarOption() == 0;
    std::vector<engineering::StrongJointBeamFaces> own;
    const std::vector<engineering::StrongJointBeamFaces>* faces = &own;
    std::span<const engineering::StrongJointShares> shares;
    BR& beam = model::WorkBuffers.Beam[0];
    if (const StrongJointBeamsAhead* ahead =
            StrongJointBeamsAheadFor(member, J, panelFilter, cantileversOut, neighbourTopBars)) {
        faces = &ahead->Faces;
        if (ahead->AngleDegrees == joint.Angle && ahead->Shares.size() == faces->size()) shares = ahead->Shares;
        // The record the gathering leaves in work.
        if (ahead->LastRecord) beam = *ahead->LastRecord;
        else if (ahead->LastBeam != 0) ReadBeam(ahead->LastBeam, beam);
    } else {
        const StrongJointReaders read{
            [&beam](std::int32_t i) -> const BR& {
                ReadBeam(i, beam);
                return beam;
            },
            ReadJointBeamRebar,
            [](const model::BeamEntry& e, double& angle) {
                angle = engineering::BeamPlanDirection(e, common::ArcCentrePoints);
                return true;
            }};
        std::int32_t lastBeam = 0;
        GatherStrongJointBeams(J, panelFilter, cantileversOut, neighbourTopBars, read, own, lastBeam);
    }
    std::span<const engineering::StrongJointFaceMoments> moments;
    if (static_cast<std::int32_t>(faces->size()) <= MaxJointBeams) moments = FaceCapacities(*faces, basis);
    engineering::StrongJoint core =
        engineering::StrongJointBeams(*faces, moments, w, engineering::ViewerStrongJointRules);
    if (!core.Complete) {
        WriteCheckError(ColumnLabel(member) + common::LangText(" : birlesimde 100 den fazla kiris var, kontrol disi",
                                                               " : more than 100 beams at the joint, not checked"));
        joint = StrongColumnJoint{};
        joint.Names = names;
        joint.Complete = false;
        return;
    }

    // The member above, then the member itself (whose outline stays in work).
    engineering::StrongJointMember m;
    double extentX = 0, extentY = 0;
    if (above >= 1) {
        MemberCapacities(above, basis, joint.Above, m.RatioAboveX, m.RatioAboveY, extentX, extentY);
        if (names) joint.AboveName = ColumnLabel(above);
    }
    MemberCapacities(member, basis, joint.Below, m.RatioX, m.RatioY, m.ExtentX, m.ExtentY);

    // The sums and the exemptions.
    m.AngleDegrees = joint.Angle;
    m.SectionKind = kind;
    m.WallMarker = w;
    // Option 12.11's effective value, 5.0 for an existing building under
    // the risky-building rules (the project model completion forces it).
    m.WallSideRatio = model::Options.EffectiveD;
    // The column table's panel end: the wall-panel beams with an end at the
    // column, counted at start-up.
    m.PanelEnd = model::PanelEndCountOf(member) > 0;
    m.StoreyLevel = StoreyLevelOf(k);
    m.BasementLevelX = model::Model.SeismicLoadLevel;
    m.BasementLevelY = model::Model.Setting7_6;
    m.Storey = k;
    m.TopStorey = BuildingTopStorey();
    m.HasAbove = above >= 1;
    m.Tdy97 = common::Materials.SeismicCodeIndex == 1;
    const std::int32_t t = JointData.JointTableColumn;
    engineering::StrongJointFinish(core, m, t >= 1 && t <= 10 ? &JointData.JointMomentTable[t] : nullptr,
                                   engineering::ViewerStrongJointRules, shares);

    joint.BeamCount = static_cast<double>(core.Beams.size());
    for (std::size_t q = 0; q < core.Beams.size(); ++q) {
        const engineering::StrongJointBeam& b = core.Beams[q];
        const long n = static_cast<long>(q) + 1;
        JointData.JointBeams[n] = b.Row;
        JointData.JointBeamAngle[n] = static_cast<float>(b.Angle);
        JointData.JointBeamEnd[n] = static_cast<float>(b.End);
        JointData.JointBeamDir[n] = b.Direction;
        JointData.JointBeamCapA[n] = static_cast<float>(b.CapA);
        JointData.JointBeamCapB[n] = static_cast<float>(b.CapB);
    }
    for (int s = 0; s < 4; ++s) joint.Beams[s] = core.Sums[s];
    joint.CodeX = core.CodeX;
    joint.CodeY = core.CodeY;
    joint.LowAxialX = core.LowAxialX;
    joint.LowAxialY = core.LowAxialY;
    joint.DeepestBeam = core.DeepestBeam;
}

}  // namespace virmon
