// The member check's passes over the foundations (continuous foundations
// and single footings of ".THE" with their designs in ".TMX") and over the
// piles of ".PILE".
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/foundation/pile_pulling_load.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/building/member_check.h"
#include "virmon/foundation/joint_soil_stresses.h"

namespace virmon {

namespace {

using model::Model;
using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

// The continuous foundation's statuses: the section (and soil stress) and
// the detail (bit value 4: too shallow for its span).
std::int16_t& StripSectionStatus(std::int32_t r) { return Model.ContinuousFootingTable[r].V16; }
std::int16_t& StripDetailStatus(std::int32_t r) { return Model.ContinuousFootingTable[r].V15; }

}  // namespace

// Walks the foundation records in file order, each judged with the design record of the same
// number. One table row may own several records, so its status and its single list entry gather
// the failures of them all.
void CheckFoundationSections(const MemberCheckValues& v) {
    model::ProjectModel& m = Model;
    common::Materials.CurrentConcreteFactor = common::Materials.ConcreteMaterialFactor;
    common::Materials.CurrentSteelFactor = common::Materials.SteelMaterialFactor;
    // The results are cleared before the files are tested, so that a return for want of a file
    // leaves zeros. The loop below only sets statuses or adds bits to them, so without this reset
    // marks from an earlier run would stay.
    BuildingChecks.MaxSoilStress = 0;
    for (long r = 1; r <= m.ContinuousFootingTable.UBound(); ++r) {
        StripSectionStatus(r) = 0;
        StripDetailStatus(r) = 0;
    }
    for (long r = 1; r <= m.SingleFootingTable.UBound(); ++r) model::foundationfields::FootingCheckFlag(r) = 0;
    if (!rt::Files.IsOpen(model::FoundationFileNo) || !rt::Files.IsOpen(model::FoundationDesignFileNo)) return;
    // The pass writes none of its files: each is read whole, once.
    const rt::HeldReads held({model::SoilFileNo, model::FoundationFileNo, model::FoundationDesignFileNo});
    // The soil records are read once: every foundation end looks its joint up.
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    // The list entry of each foundation table row, so that the records of one
    // row give one entry.
    std::unordered_map<std::int32_t, std::int32_t> entryOf;
    FR f;
    TD d;
    double pmax = 0;
    for (std::int32_t j = 1; j <= model::ResultFiles.FoundationRecordCount; ++j) {
        rt::Get(model::FoundationFileNo, j, f);
        rt::Get(model::FoundationDesignFileNo, j, d);
        const std::int32_t kind = f.Get(FR::FoundationKind), r = f.Get(FR::FoundationNumber);
        std::int32_t sec = 0, punch = 0, soilFlag = 0;
        const float L = common::ConcreteStrength(common::Materials.CurrentFoundationConcreteClass);
        if (kind == model::ContinuousFootingKind) {
            // The row number comes from the file and is checked before it indexes the table.
            if (r < 1 || r > m.ContinuousFootingTable.UBound()) continue;
            // Strictly above: a value equal to the strength passes here, while a single footing
            // fails on equality.
            for (int k = 1; k <= 5; ++k)
                if (d.Get(TD::Concrete(k)) > L) sec = 1;
            if (sec) StripSectionStatus(r) = 1;
            const double x1 = f.Get(FR::X1), y1 = f.Get(FR::Y1), x2 = f.Get(FR::X2), y2 = f.Get(FR::Y2);
            const double length = std::hypot(x2 - x1, y2 - y1);
            // A record this short gets no soil stress, span check or list entry; a section status
            // set just above stands.
            if (length < 0.1) continue;
            const model::ContinuousFootingEntry& e = m.ContinuousFootingTable[r];
            // V4 counts in full or by half, divided by 100 to match the coordinates: 120 gives 1.2
            // where V1 is set and 0.6 where it is 0.
            const double lever = e.V1 != 0 ? e.V4 / 100.0 : e.V4 / 200.0;
            const std::int32_t direction = x2 - x1 >= y2 - y1 ? 1 : 2;
            pmax = 0;
            const std::int32_t a = f.Get(FR::StartJoint), b = f.Get(FR::EndJoint);
            // An end without a joint takes the joint of the other end, so 7 and 0 look up 7 twice.
            // The second call starts from the pmax of the first.
            for (const std::int32_t joint : {a > 0 ? a : b, b > 0 ? b : a})
                pmax = RaiseSoilStress(JointSoilStressRows(soil, joint, direction, lever, v.Soil), v.Soil, pmax);
            const double clear = length - f.Get(FR::StartOffset2) - f.Get(FR::EndOffset1) - 0.01;
            // The depth must reach a tenth of the clear span: a clear span of 6.0 asks for 0.60,
            // so V2 + V13 = 55 sets the bit and 65 does not. This bit is no part of the list
            // flags, so a strip that fails only here gets no list entry.
            if ((e.V2 + e.V13) / 100.0 < clear / 10 && f.Get(FR::WallPanel) == 0) StripDetailStatus(r) |= 4;
            if (pmax > v.Soil.AllowableSoilStress) {
                soilFlag = 1;
                // Soil stress shares value 1 with the section failure in this status; only the
                // list flags tell the two apart.
                StripSectionStatus(r) |= 1;
            }
        } else if (kind == model::SingleFootingKind) {
            if (r < 1 || r > m.SingleFootingTable.UBound()) continue;
            std::int16_t& status = model::foundationfields::FootingCheckFlag(r);
            if (d.Get(TD::Concrete(1)) >= L || d.Get(TD::Concrete(3)) >= L) {
                sec = 1;
                status = 1;
            }
            // A punching shortfall counts only where TieBeamPunching is 0.
            if (d.Get(TD::PunchingResistance) < d.Get(TD::PunchingDemand) && d.Get(TD::TieBeamPunching) == 0) {
                punch = 1;
                status = 1;
            }
            pmax = std::max(d.Get(TD::FootingSoilStressX), d.Get(TD::FootingSoilStressY));
            if (pmax > v.Soil.AllowableSoilStress) {
                soilFlag = 1;
                status = 1;
            }
        } else {
            continue;
        }
        // Keeps the highest stress over both kinds of foundation, whether or not it exceeds the
        // allowable value.
        if (pmax > BuildingChecks.MaxSoilStress) BuildingChecks.MaxSoilStress = pmax;
        if (sec + punch + soilFlag > 0) {
            const std::int32_t code = 1000 * kind + r;
            // Section counts 1, soil 16 and punching 32, so section with punching gives 33.
            const auto flags = static_cast<std::int16_t>(sec + 16 * soilFlag + 32 * punch);
            const auto found = entryOf.find(code);
            // A further failing record of the same row is merged by bits: 1 from the first and 16
            // from the next leave 17 in one entry.
            if (found != entryOf.end()) {
                InsufficientList.InsufficientFlags[found->second] =
                    static_cast<std::int16_t>(InsufficientList.InsufficientFlags[found->second] | flags);
            } else {
                AddInsufficientEntry(code, flags);
                // The count is read right after the entry is added, as it then serves as that
                // entry's index for later merges.
                entryOf.emplace(code, InsufficientList.InsufficientCount);
            }
        }
    }
}

// Judges each pile by its record of the same number and writes 1 or 0 to V2 of its table row.
void CheckPileLoads(const MemberCheckValues& v) {
    using P = model::PileRecord;
    model::ProjectModel& m = Model;
    if (!rt::Files.IsOpen(model::PileFileNo)) return;
    P p;
    // Bounded by both the records and the table, since j indexes both; rows past the smaller count
    // keep their V2.
    const std::int32_t count = std::min<std::int32_t>(model::ResultFiles.PileRecordCount, m.PileTable.UBound());
    for (std::int32_t j = 1; j <= count; ++j) {
        rt::Get(model::PileFileNo, j, p);
        model::PileEntry& e = m.PileTable[j];
        // Where no pulling load is given, the long term load stands in for it.
        const double least = engineering::PilePullingLoad(p, v.PileSeismicDivisor).value_or(p.Get(P::LongTermLoad));
        const double longTime = model::foundationfields::PileCapacityLongTerm(e);
        const double shortTime = model::foundationfields::PileCapacityShortTerm(e);
        // Pulling is negative and may reach half the long term capacity: with 40 the limit is -20,
        // so -25 fails. The other two loads fail only strictly above their capacities.
        e.V2 = longTime / -2 > least || p.Get(P::LongTermLoad) > longTime || p.Get(P::ShortTermLoad) > shortTime ? 1 : 0;
    }
}

}  // namespace virmon
