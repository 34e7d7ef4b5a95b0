#include "virmon/beam/beam_slab_deduction.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engineering/design/slab_weight_over_beam.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

using namespace model;

namespace virmon {

namespace {

// The ".LOA" record numbers of each owner of the owner table, in file
// order, made again for every opening of the result files (which makes the
// table): a member's deduction reads the records the table gives it, as a
// walk of the whole table would, without walking it for every member.
struct OwnedRecords {
    bool Built = false;
    std::uint32_t OpenCount = 0;
    std::int32_t RecordCount = 0;
    const std::int32_t* Table = nullptr;
    std::size_t TableSize = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> ByOwner;  // (owner, record), sorted
};

OwnedRecords Owned;

const OwnedRecords& RecordsByOwner() {
    const auto& owners = ResultFiles.LoadRefTable;
    const std::int32_t n = ResultFiles.LoadRecordCount;
    if (Owned.Built && Owned.OpenCount == ResultFiles.OpenCount && Owned.RecordCount == n &&
        Owned.Table == owners.data() && Owned.TableSize == owners.size())
        return Owned;
    Owned.Built = true;
    Owned.OpenCount = ResultFiles.OpenCount;
    Owned.RecordCount = n;
    Owned.Table = owners.data();
    Owned.TableSize = owners.size();
    Owned.ByOwner.clear();
    for (std::int32_t k = 1; k <= n && static_cast<std::size_t>(k) < owners.size(); ++k)
        Owned.ByOwner.emplace_back(owners[static_cast<std::size_t>(k)], k);
    std::sort(Owned.ByOwner.begin(), Owned.ByOwner.end());
    return Owned;
}

}  // namespace

void ForgetLoadOwners() { Owned = OwnedRecords{}; }

double SlabWeightPerArea(std::int32_t slab, double gc) {
    const FloorEntry& f = Model.FloorTable[slab];
    if (f.V25 == 2) LoadUse.SelectedLibrary = f.V30 / 100;
    return engineering::SlabWeightOverBeam(f, LoadUse, gc, engineering::ViewerSlabOverBeamRules);
}

namespace {

// Line 3 value 5 of the beam (the steel profile): above 0 excludes the member.
bool Deducted(std::int32_t member) {
    return Options.Value[2][1] != 1 && member <= Model.BeamCount && member >= 1 &&
           Model.BeamTable[member].ProfileNumber <= 0;
}

void DeductSlabs(std::int32_t member, const BeamRecord& b, double& deadLoad) {
    const BeamEntry& e = Model.BeamTable[member];
    const std::int16_t slabs[2] = {b.Get(BeamRecord::LeftSlab), b.Get(BeamRecord::RightSlab)};
    bool counts[2] = {false, false};
    if ((slabs[0] > 0 || slabs[1] > 0) && rt::Files.IsOpen(LoadFileNo)) {
        const std::int32_t n = ResultFiles.LoadRecordCount;
        const OwnedRecords& owned = RecordsByOwner();
        MemberLoadRecord r;
        // Whether both sides are settled after record k, which names its owner.
        const auto settled = [&](std::int32_t k) {
            rt::Get(LoadFileNo, k, r);
            if (r.Get(MemberLoadRecord::LoadRef) != member) return false;
            const std::int16_t source = r.Get(MemberLoadRecord::SourceCode);
            for (int side = 0; side < 2; ++side)
                if (slabs[side] > 0 && source == slabs[side]) counts[side] = true;
            return (counts[0] || slabs[0] <= 0) && (counts[1] || slabs[1] <= 0);
        };
        // Records 1..n in file order: those the owner table gives the
        // member, then every record past the table's end, whose owner the
        // table cannot tell.
        const auto own = std::equal_range(owned.ByOwner.begin(), owned.ByOwner.end(), std::pair{member, 0},
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
        bool done = false;
        for (auto it = own.first; it != own.second && !done; ++it) done = settled(it->second);
        const auto last = static_cast<std::size_t>(std::max(n, 0));
        for (std::size_t k = std::max<std::size_t>(owned.TableSize, 1); k <= last && !done; ++k)
            done = settled(static_cast<std::int32_t>(k));
    }
    const FloorEntry* sides[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side)
        if (counts[side] && decltype(Model.FloorTable)::InRange(slabs[side])) {
            sides[side] = &Model.FloorTable[slabs[side]];
            if (sides[side]->V25 == 2) LoadUse.SelectedLibrary = sides[side]->V30 / 100;
        }
    deadLoad = engineering::LoadLessSlabStrips(deadLoad, e.Width / 200.0, sides, LoadUse, Options.ConcreteUnitWeight(),
                                               engineering::ViewerSlabOverBeamRules);
}

}  // namespace

void ReadBeamLoads(std::int32_t member, double& deadLoad) {
    if (!Deducted(member)) return;
    BeamRecord b;
    if (rt::Files.IsOpen(BeamFileNo)) rt::Get(BeamFileNo, member, b);
    DeductSlabs(member, b, deadLoad);
}

void ReadBeamLoads(std::int32_t member, const BeamRecord& record, double& deadLoad) {
    if (Deducted(member)) DeductSlabs(member, record, deadLoad);
}

}  // namespace virmon
