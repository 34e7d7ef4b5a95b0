// The foundation collection pass of the quantity take-off: every foundation
// member in the order of its first ".THE" record, the column dowels, the
// raft panels, the junction deductions and the side formwork of the
// continuous footings; then the lowest foundation level and the excavation
// under the ground outline.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "model/settings/viewer_settings.h"
#include "engineering/foundation/footing_side_formwork.h"
#include "engineering/quantity/excavation_outline.h"
#include "engineering/quantity/foundation_member_walk.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

namespace ff = model::foundationfields;
using model::FoundationRecord;
using model::Model;

namespace {

// Runs the foundation take-off over the record file and leaves concrete, formwork and excavation
// with the caller, while bar lines and the lowest level go to shared state. A walk over the
// records hands each member to its collector; dowels, raft bars and the junction deduction follow,
// because the deduction works on the accumulated concrete. A mat foundation suppresses the dowels
// and raft bars. The test here looks at the first strip and the first single footing to tell the
// walk whether footings are in use.
bool FootingsInUse() { return ff::StripAxis(1) != 0 || ff::FootingColumn(ff::Footing(1)) != 0; }

}  // namespace

// Concrete is set to zero here, but formwork is not, so the value the caller passes in is carried
// into the collectors.
void CollectFoundationRebar(double& concrete, double& formwork, double& excavation) {
    QuantityChapterState& q = Quantity;
    concrete = 0;
    // A closed file counts as no records. The division drops an incomplete record at the end of
    // the file.
    const std::int32_t n = rt::Files.IsOpen(model::FoundationFileNo)
                               ? static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength)
                               : 0;
    // Must be stored before the walk: the member collectors bound their record search by it, and
    // the junction deduction reads it too.
    q.FoundationRecordCount = n;
    if (n >= 1) {
        const bool mat = q.MatConcreteVolume > 0;
        engineering::FoundationMemberWalk walk;
        walk.KindOf = [](std::int32_t i) {
            FoundationRecord r;
            rt::Get(model::FoundationFileNo, i, r);
            return static_cast<std::int32_t>(r.Get(FoundationRecord::FoundationKind));
        };
        // The collector reports the member's record run through first and last, while the totals
        // are reached by reference.
        walk.SingleFooting = [&](std::int32_t i, std::int32_t& first, std::int32_t& last) {
            CollectSingleFootingBars(i, first, last, concrete, formwork);
        };
        walk.ContinuousFooting = [&](std::int32_t i, std::int32_t& first, std::int32_t& last) {
            CollectContinuousFootingBars(i, first, last, concrete, formwork);
        };
        engineering::WalkFoundationMembers(n, mat, FootingsInUse(), walk);
        if (!mat) CollectColumnDowels(n);
        if (!mat && model::ResultFiles.RaftRecordCount > 0) CollectRaftBars(concrete, formwork);
        // The junction faces are left out by the side formwork's clipping
        // already: only the concrete counted twice is taken off, and the side
        // formwork joins the single footings', tie beams' and panels'.
        double junctionFormwork = 0;
        DeductFootingJunctions(concrete, junctionFormwork);
        engineering::FoundationQuantityGeometry(formwork, model::RetrofitProject(Model) != 0);
    }
    // The pit lies outside the record check, so level and excavation are set even when no
    // foundation record exists.
    const engineering::BuildingPit pit = engineering::BuildingExcavation(engineering::PrintedExcavation);
    q.LowestFoundationLevel = pit.LowestLevel;
    excavation = pit.Volume;
}

// ---- Column dowels ----

DiameterSlots CountColumnBarsByDiameter(std::int32_t column) {
    return engineering::CountColumnDowelBars(column, engineering::PrintedColumnDowelRules());
}

// Gathers one dowel length per column position, then writes the bar lines. Numbers with the same
// remainder share a slot: with divisor 100, columns 103 and 203 both use slot 3, and the later
// record replaces length and owner.
void CollectColumnDowels(std::int32_t recordCount) {
    // A missing divisor becomes 1, which avoids dividing by zero and puts the columns in slot 0.
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 1;
    std::vector<double> length(static_cast<std::size_t>(divisor) + 1, 0.0);
    std::vector<std::int32_t> owner(static_cast<std::size_t>(divisor) + 1, 0);
    const bool raise = model::Settings.BagKirOps == 1;
    const double storey0 = Model.StoreyTable[0].Level;
    double t = 0;
    FoundationRecord r;
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        const std::int32_t kind = r.Get(FoundationRecord::FoundationKind);
        const std::int32_t index = r.Get(FoundationRecord::FoundationNumber);
        for (const std::int32_t c : {std::int32_t(r.Get(FoundationRecord::ColumnA)), std::int32_t(r.Get(FoundationRecord::ColumnB))}) {
            if (c <= 0 || !Model.ColumnTable.InRange(c)) continue;
            const std::int32_t number = Model.ColumnTable[c].Number;
            const std::int32_t j = number - (number / divisor) * divisor;
            const bool known = index >= 1 && index <= 1001;
            // Depths are in cm and t in m. With the 1.1 m added below, a 60 cm strip gives 1.70 m,
            // and a 50 cm single footing with its extra 0.5 gives 2.10 m.
            if (kind == model::ContinuousFootingKind && known) t = ff::StripDepth(index) / 100.0;
            else if (kind == model::SingleFootingKind && known) t = ff::FootingThickness(ff::Footing(index)) / 100.0 + 0.5;
            else if (kind == model::TieBeamKind && known) t = ff::TieDepth(index) / 100.0;
            // With this setting on, the dowel is at least as long as the base level is high,
            // before the 1.1 m is added.
            if (raise && storey0 > t) t = storey0;
            // A negative column number leaves a negative remainder and must not index the vectors.
            if (j < 0 || j > divisor) continue;
            length[static_cast<std::size_t>(j)] = t + 1.1;
            owner[static_cast<std::size_t>(j)] = c;
        }
    }
    const std::string label = common::LangText("Filiz    ¡", "Dowel    ¡");
    for (std::size_t j = 0; j < length.size(); ++j) {
        // Zero length marks a slot that no foundation record reached.
        if (length[j] <= 0) continue;
        Quantity.CurrentFoundationMember = 5000 + owner[j];
        const DiameterSlots slots = CountColumnBarsByDiameter(owner[j]);
        // Slot k stands for diameter 2k+4 mm: slot 1 is 6, slot 5 is 14 and slot 20 is 44.
        for (int k = 1; k <= 20; ++k)
            if (slots[static_cast<std::size_t>(k)] > 0)
                AddFoundationBarLine(slots[static_cast<std::size_t>(k)], 2 * k + 4, length[j], label);
    }
}

}  // namespace dralip::quantity
