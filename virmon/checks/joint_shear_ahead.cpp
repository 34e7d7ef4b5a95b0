#include "virmon/checks/joint_shear_ahead.h"

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/building/member_check.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

// One column's geometry and the place it was worked out for.
struct JointAhead {
    bool Done = false;
    double Angle = 0;  // the section angle before the beams turned it
    JointShearWork Work;
    std::vector<std::int32_t> Found;
};

}  // namespace

struct JointGeometryAhead::Run {
    RecordRows<VM> Columns;
    RecordRows<BR> Beams;
    JointsAheadOfWalk<JointAhead> Joints;

    explicit Run(std::int32_t members)
        : Columns(model::ColumnFileNo, members), Beams(model::BeamFileNo, model::Model.BeamTotal), Joints(members) {}

    // The geometry of column `column`, on a thread: false when its check
    // works it out at its turn.
    bool Work(std::int32_t column, JointAhead& a) const {
        if (!model::Model.ColumnTable.InRange(column) || model::Model.ColumnTable[column].Number == 0) return false;
        const VM& col = Columns[static_cast<std::size_t>(column)];
        if (col.Get(VM::WallDirection) > 0) return false;
        JointShearWork& w = a.Work;
        w.Column = column;
        w.Position = ColumnPositionOf(column);
        JointColumnPlace(w, col);
        a.Angle = w.Angle;
        return JointGeometryOf(w, Beams.Rows(), a.Found);
    }
};

namespace {

JointGeometryAhead::Run* Active = nullptr;

}  // namespace

JointGeometryAhead::JointGeometryAhead(std::int32_t members) {
    CheckRuns.JointsTakenAhead = 0;
    // An existing building's joints take their existing bars first: every
    // joint at its turn.
    if (!CheckRuns.JointsSideBySide || Active || members < 2 || !rt::Files.IsOpen(model::ColumnFileNo) ||
        !rt::Files.IsOpen(model::BeamFileNo) || model::ExistingJointAssessment(model::Model) == 1)
        return;
    // What the walk's first check would load and build, made before the
    // threads read it.
    if (!JointShear.Options.Loaded) LoadJointShearOptions();
    if (!JointData.IndexKept) EnsureJointBeamLists();
    try {
        run_ = std::make_unique<Run>(members);
        Run& r = *run_;
        r.Joints.Start([&r](std::int32_t column, JointAhead& a) { return r.Work(column, a); });
    } catch (...) {
        // No threads, no records in place: every joint at its turn.
        run_.reset();
        return;
    }
    Active = run_.get();
}

JointGeometryAhead::~JointGeometryAhead() {
    if (Active == run_.get()) Active = nullptr;
}

bool JointGeometryAhead::WaitForTheThreads(double seconds) { return run_ && run_->Joints.WaitForTheThreads(seconds); }

const JointShearWork* JointGeometryAheadFor(const JointShearWork& w) {
    JointGeometryAhead::Run* r = Active;
    if (!r) return nullptr;
    // A check that takes the column's kept beam list reads no joint index.
    if (JointShear.JointBeamList[1] == w.Column || w.Existing || w.Kind == 3) return nullptr;
    const JointAhead* a = r->Joints.Taken(w.Column);
    if (!a) return nullptr;
    const JointShearWork& g = a->Work;
    if (g.Kind != w.Kind || a->Angle != w.Angle || g.Joint != w.Joint || g.Position != w.Position ||
        g.Height != w.Height || g.B != w.B || g.H != w.H)
        return nullptr;
    ++CheckRuns.JointsTakenAhead;
    return &g;
}

const std::vector<std::int32_t>& JointGeometryFoundFor(std::int32_t column) { return Active->Joints[column].Found; }

}  // namespace virmon
