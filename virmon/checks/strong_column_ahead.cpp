#include "virmon/checks/strong_column_ahead.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include "common/helpers/axis_geometry.h"
#include "engineering/joints/beam_plan_direction.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/neighbour_bar_option.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/building/member_check.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/sheets/arc_centre.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

// One joint's beams and what they were worked out from.
struct JointAhead {
    bool Done = false;
    std::int32_t Joint = 0;
    StrongJointBeamsAhead Beams;
    std::vector<std::int32_t> BarsRead;  // the ".KMX" records the faces were summed from
};

// The same bars: the records equal but for the strong-column flags of the
// beam's two ends, which the walk writes and the faces do not read.
bool SameBars(const KR& now, const KR& read) {
    const std::size_t left = KR::RedistributionFlagsLeft.offset, right = KR::RedistributionFlagsRight.offset;
    static_assert(KR::RedistributionFlagsLeft.offset < KR::RedistributionFlagsRight.offset);
    const std::uint8_t* a = now.data();
    const std::uint8_t* b = read.data();
    return std::memcmp(a, b, left) == 0 && std::memcmp(a + left + 1, b + left + 1, right - left - 1) == 0 &&
           std::memcmp(a + right + 1, b + right + 1, KR::Size - right - 1) == 0;
}

}  // namespace

struct StrongJointsAhead::Run {
    bool CantileversOut = false, NeighbourTopBars = false;
    std::vector<std::int32_t> TopJoints;  // entry i: column i's, as the walk's start reads it
    RecordRows<BR> Beams;
    std::vector<KR> Bars;  // the ".KMX" records before the walk (entry 0 unused)
    // Entry i 1: the kept copy of beam i's ".KMX" record holds the bars of
    // Bars[i] (found so at a take, or to be read from the file that holds
    // them, WalkBegins), and has held them since (the walk's writes of it
    // change the strong-column flags alone), so it is not compared again.
    std::vector<std::uint8_t> SameAsRead;
    JointsAheadOfWalk<JointAhead> Joints;

    Run(std::int32_t members, std::vector<std::int32_t> topJoints)
        : TopJoints(std::move(topJoints)),
          Beams(model::BeamFileNo, model::Model.BeamTotal),
          Bars(std::move(KeptRecordStorage<KR>())),
          Joints(members) {
        RecordsOnFile(model::BeamRebarFileNo, model::Model.BeamTotal, Bars);
        SameAsRead.assign(Bars.size(), 0);
        CantileversOut = model::Options.BeamYieldOption() == 0;
        NeighbourTopBars = model::NeighbourBarOption() == 0;
        if (TopJoints.size() == static_cast<std::size_t>(members) + 1) return;
        TopJoints.assign(static_cast<std::size_t>(members) + 1, 0);
        const RecordRows<VM> columns(model::ColumnFileNo, members);
        for (std::size_t i = 1; i < TopJoints.size(); ++i) TopJoints[i] = columns[i].Get(VM::TopJoint);
    }
    // The threads ended, the copies' storage is kept for the next run.
    ~Run() {
        Joints.End();
        KeptRecordStorage<KR>() = std::move(Bars);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The beams of column `column`'s joint, on a thread: false when its
    // check gathers them at its turn.
    bool Work(std::int32_t column, JointAhead& a) const {
        a.Joint = TopJoints[static_cast<std::size_t>(column)];
        const std::size_t beams = Bars.size();
        const StrongJointReaders read{
            [this, beams](std::int32_t i) -> const BR& {
                if (i < 1 || static_cast<std::size_t>(i) >= beams) throw std::out_of_range("beam");
                return Beams[static_cast<std::size_t>(i)];
            },
            [this, &a, beams](std::int32_t i, KR& r) {
                if (i < 1 || static_cast<std::size_t>(i) >= beams) throw std::out_of_range("beam");
                r = Bars[static_cast<std::size_t>(i)];
                a.BarsRead.push_back(i);
            },
            // A curved beam's direction is worked out on the shared arc
            // lists: at its joint's turn.
            [](const model::BeamEntry& e, double& angle) {
                if (e.V16 != 0) return false;
                angle = engineering::BeamPlanDirection(e, common::ArcCentrePoints);
                return true;
            }};
        if (!GatherStrongJointBeams(a.Joint, false, CantileversOut, NeighbourTopBars, read, a.Beams.Faces,
                                    a.Beams.LastBeam))
            return false;
        if (a.Beams.LastBeam != 0) a.Beams.LastRecord = &Beams[static_cast<std::size_t>(a.Beams.LastBeam)];
        a.Beams.AngleDegrees = StrongJointMemberAngle(ColumnSectionKindOf(column), ColumnPositionOf(column));
        a.Beams.Shares.clear();
        a.Beams.Shares.reserve(a.Beams.Faces.size());
        const engineering::StrongJointRules& rules = engineering::ViewerStrongJointRules;
        for (const engineering::StrongJointBeamFaces& f : a.Beams.Faces)
            a.Beams.Shares.push_back(engineering::StrongJointSharesOf(
                a.Beams.AngleDegrees, engineering::StrongJointListAngle(f.Angle, rules), rules));
        // A beam across the joint is read as itself and as the other's neighbour.
        std::sort(a.BarsRead.begin(), a.BarsRead.end());
        a.BarsRead.erase(std::unique(a.BarsRead.begin(), a.BarsRead.end()), a.BarsRead.end());
        return true;
    }
};

namespace {

StrongJointsAhead::Run* Active = nullptr;

}  // namespace

StrongJointsAhead::StrongJointsAhead(std::int32_t members) : StrongJointsAhead(members, {}) {}

StrongJointsAhead::StrongJointsAhead(std::int32_t members, std::vector<std::int32_t> topJoints) {
    CheckRuns.StrongJointsTakenAhead = 0;
    if (!CheckRuns.StrongJointsSideBySide || Active || members < 2 || !JointData.IndexKept ||
        !rt::Files.IsOpen(model::ColumnFileNo) || !rt::Files.IsOpen(model::BeamFileNo) ||
        !rt::Files.IsOpen(model::BeamRebarFileNo))
        return;
    try {
        run_ = std::make_unique<Run>(members, std::move(topJoints));
        Run& r = *run_;
        r.Joints.Start([&r](std::int32_t column, JointAhead& a) { return r.Work(column, a); });
    } catch (...) {
        // No threads, a record not read: every joint at its turn.
        run_.reset();
        return;
    }
    Active = run_.get();
}

StrongJointsAhead::~StrongJointsAhead() {
    if (Active == run_.get()) Active = nullptr;
}

bool StrongJointsAhead::WaitForTheThreads(double seconds) { return run_ && run_->Joints.WaitForTheThreads(seconds); }

void StrongJointsAhead::WalkBegins() {
    if (!run_ || Active != run_.get()) return;
    Run& r = *run_;
    // The copy was read from the file as it stands: a record its held copy
    // holds is its copy's bytes, and a kept copy not read yet reads them.
    const std::span<const std::uint8_t> held = rt::HeldRecordBytes(model::BeamRebarFileNo, KR::Size);
    const std::size_t n = std::min(r.SameAsRead.size(), JointData.BeamRebarRead.size());
    for (std::size_t k = 1; k < n; ++k)
        if (!JointData.BeamRebarRead[k] && rt::HeldRecordAt<KR>(held, static_cast<std::int32_t>(k)))
            r.SameAsRead[k] = 1;
}

const StrongJointBeamsAhead* StrongJointBeamsAheadFor(std::int32_t member, std::int32_t J, bool panelFilter,
                                                      bool cantileversOut, bool neighbourTopBars) {
    StrongJointsAhead::Run* r = Active;
    if (!r || panelFilter || cantileversOut != r->CantileversOut || neighbourTopBars != r->NeighbourTopBars)
        return nullptr;
    const JointAhead* a = r->Joints.Taken(member);
    if (!a || a->Joint != J) return nullptr;
    for (const std::int32_t i : a->BarsRead) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (r->SameAsRead[k]) continue;
        const KR* now = KeptJointBeamRebar(i);
        if (!now || !SameBars(*now, r->Bars[k])) return nullptr;
        r->SameAsRead[k] = 1;
    }
    ++CheckRuns.StrongJointsTakenAhead;
    return &a->Beams;
}

void StrongJointBarsWritten(std::int32_t i, const KR& now) {
    StrongJointsAhead::Run* r = Active;
    if (!r || i < 1 || static_cast<std::size_t>(i) >= r->SameAsRead.size()) return;
    const std::size_t k = static_cast<std::size_t>(i);
    if (r->SameAsRead[k] && !SameBars(now, r->Bars[k])) r->SameAsRead[k] = 0;
}

}  // namespace virmon
