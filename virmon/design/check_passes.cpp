/*
 * Walks the columns, walls and panels of the project by table index and runs one kind of check on
 * each. The joint and punching passes store their outcome as a bit in the member's reinforcement
 * record, through a read, SetFlag and write back. The shear passes write no record themselves;
 * outside mode 0 they read the friction bit there to choose what to check again. Objects built
 * before a walk hold data prepared for the whole pass and must outlive its loop.
 */
#include "virmon/design/check_passes.h"
#include "virmon/design/design_progress.h"

#include "virmon/checks/strong_column_joint.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/design_services.h"
#include "virmon/design/joint_checks_services.h"
#include "virmon/design/shear_checks_services.h"
#include "virmon/checks/check_pass_times.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/column_members_ahead.h"
#include "virmon/punching/column_sheet.h"
#include "virmon/punching/slab_lookup.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/panel_shear_check.h"

namespace virmon {

namespace {

using R = model::VerticalRebarRecord;
using C = model::VerticalMemberRecord;

// Bits of one flags word: the passes here write 1 and 2 and only read 8.
constexpr std::int16_t PunchingFailure = 1;
constexpr std::int16_t JointFailure = 2;
constexpr std::int16_t FrictionFailure = 8;

// Puts the current factors back to the project's material factors, so a pass does not start with
// values left in the shared state by earlier work.
void ResetMaterialFactors() {
    auto& m = common::Materials;
    m.CurrentConcreteFactor = m.ConcreteMaterialFactor;
    m.CurrentSteelFactor = m.SteelMaterialFactor;
}

// The remainder of the member's number by the divisor: 3012 with divisor 1000 gives 12. A divisor
// of zero or less is replaced by 1000, which also keeps the division valid.
std::int32_t NumberInStorey(std::int32_t member) {
    const std::int32_t n = model::Model.ColumnTable[member].Number;
    const std::int32_t d = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1000;
    return n - (n / d) * d;
}

std::int32_t ColumnMembers() { return std::min<std::int32_t>(model::Model.ColumnTotal, 15001); }

bool HasFlag(const R& r, std::int16_t bit) { return (r.Get(R::CheckFlags) & bit) != 0; }

// Changes one bit and keeps the others: flags 11 with bit 2 turned off become 9, so the friction
// bit 8 and punching bit 1 survive.
void SetFlag(R& r, std::int16_t bit, bool on) {
    const std::int16_t v = r.Get(R::CheckFlags);
    r.Set(R::CheckFlags, static_cast<std::int16_t>(on ? (v | bit) : (v & ~bit)));
}

}  // namespace

void CheckColumnShear(std::int32_t mode) {
    SetPassCaption(common::LangText("KOLONLARIN KESME DAYANIMI", "COLUMNS SHEAR STRENGTH") + DesignRuns.ProgressCaption);
    ResetMaterialFactors();
    R rec;
    // The joints' beams and the members' capacities are read once for the pass.
    const KeptJointIndex kept;
    const std::int32_t members = ColumnMembers();
    for (std::int32_t i = 1; i <= members; ++i) {
        common::StatusText("S", i);
        ShowReportProgress(i, members);
        // With a marker above 0, only columns carrying a redesign mark are checked; the rest keep
        // their earlier results.
        if (DesignRuns.ReportRedesignMarker > 0 && DesignRuns.ColumnRedesignMark[i] == 0) continue;
        const std::int32_t number = NumberInStorey(i);
        double area = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
        std::int32_t wallFlag = 0;
        // Called for its wallFlag, which picks the wall or the column check; the areas, legs and
        // sides it fills in are not used further here.
        SectionTieLegs(i, number, area, legsB, legsH, sideB, sideH, wallFlag);
        const bool wall = wallFlag == 1;
        if (mode == 0) {
            if (wall) WallShearCheck(i, number, 0); else ColumnShearCheck(i, 0);
            continue;
        }
        rt::Get(model::VerticalRebarFileNo, i, rec);
        // Outside mode 0 a column that is not a wall is never checked again, even with the
        // friction bit set.
        if (HasFlag(rec, FrictionFailure) && wall) WallShearCheck(i, number, 0);
    }
}

void CheckPanelShear(std::int32_t mode) {
    SetPassCaption(common::LangText("PANELLERIN KESME DAYANIMI", "PANELS SHEAR STRENGTH"));
    C panel;
    R rec;
    for (std::int32_t i = 1; i <= model::ResultFiles.PanelRecordCount; ++i) {
        rt::Get(model::PanelFileNo, i, panel);
        rt::Get(model::PanelRebarFileNo, i, rec);
        // The check and the status text take the panel's link from its record, while the files are
        // read by the record index i.
        const std::int32_t b = panel.Get(C::PanelLink);
        common::StatusText("P", b);
        if (mode == 0 || (mode == 1 && HasFlag(rec, FrictionFailure))) DrawPanelShearCapacityCheck(b, 0);
    }
}

std::int32_t JointShearPassMembers() { return ColumnMembers(); }

void CheckJointShear() {
    const CheckPassTimer timer(CheckTimes.JointShear);
    SetPassCaption(common::LangText("KIRIS-KOLON BIRLESIM KESME KONTROLU", "BEAM-COLUMN CONNECTION SHEAR CHECK"));
    ResetMaterialFactors();
    C column;
    R rec;
    const std::int32_t members = ColumnMembers();
    // The joints' geometry is worked out side by side ahead of the walk.
    JointGeometryAhead ahead(members);
    ahead.WalkBegins();
    for (std::int32_t i = 1; i <= members; ++i) {
        common::StatusText("S", i);
        ShowReportProgress(i, members);
        std::int32_t r = -1;
        // Starts at -1, so the joint bit is set only if the check itself answers 1; any other
        // answer clears it.
        JointShearCheck(i, r);
        rt::Get(model::ColumnFileNo, i, column);
        // Read after the check, so anything the check wrote to this record is not overwritten with
        // older contents.
        rt::Get(model::VerticalRebarFileNo, i, rec);
        // A member linked to a wall panel gets its joint bit cleared whatever the check answered.
        if (column.Get(C::PanelLink) >= 1) r = 0;
        SetFlag(rec, JointFailure, r == 1);
        rt::Put(model::VerticalRebarFileNo, i, rec);
    }
}

void CheckColumnPunching() {
    SetPassCaption(common::LangText("KOLONLARIN ZIMBALAMA KONTROLU", "COLUMNS PUNCHING CHECK"));
    ResetMaterialFactors();
    LoadPunchingOptions();
    // The slab outlines of each storey and the beams at each joint, built once for the run.
    const PunchingRunIndexScope index;
    // The checks work on the fourth result picture for the run; the kept
    // index comes back however the walk ends.
    struct PictureIndexScope {
        // Initialised before the constructor body runs, so it holds the caller's index and not the
        // 3 set there.
        std::int32_t kept = SheetHost.ResultPictureIndex;
        PictureIndexScope() { SheetHost.ResultPictureIndex = 3; }
        ~PictureIndexScope() { SheetHost.ResultPictureIndex = kept; }
        PictureIndexScope(const PictureIndexScope&) = delete;
        PictureIndexScope& operator=(const PictureIndexScope&) = delete;
    } picture;
    const PunchingPictureRunScope clearOnce;
    // The members at the columns' top joints are found side by side ahead of the walk.
    const PunchingMembersAhead ahead(std::min<std::int32_t>(model::Model.ColumnTotal, 15000));
    R rec;
    for (std::int32_t i = 1; i <= 15000; ++i) {
        // The first column numbered 0 ends the walk, so the table must be filled without gaps.
        if (model::Model.ColumnTable[i].Number == 0) break;
        common::StatusText("S", i);
        // Starts at 1, unlike the joint pass: a check that leaves the value alone marks the column
        // as failed.
        std::int32_t r = 1;
        ColumnPunchingCheck(i, r);
        rt::Get(model::VerticalRebarFileNo, i, rec);
        SetFlag(rec, PunchingFailure, r == 1);
        rt::Put(model::VerticalRebarFileNo, i, rec);
    }
}

}  // namespace virmon
