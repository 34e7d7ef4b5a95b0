/*
 * Puts slabs that are linked across unsupported sides into numbered groups and gives the members
 * of a group a common case value. The numbers either come ready from the stair mesh data or are
 * found by walking the neighbour links storey by storey; a positive GroupCount in the shared
 * SlabLinks table selects the first way. ClearGroupDeflections relies on these numbers, so it has
 * to run after the grouping.
 */
#include "virmon/design/slab_groups.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/stair_mesh_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/slab_links.h"

namespace virmon {

namespace {

// A walk that reaches this many entries abandons its group.
constexpr std::size_t GroupWalkLimit = 100;

std::int32_t SlabCount() { return std::clamp<std::int32_t>(model::Model.FloorCount, 0, 15001); }

std::int32_t StoreyOf(std::int32_t slab) {
    const std::int32_t divisor = model::Model.SlabDivisor;
    if (divisor <= 0) return 0;
    return model::MemberStorey(model::Model.FloorTable[slab].Number, divisor);
}

void StoreCase(const std::vector<std::int32_t>& members) {
    const std::uint8_t c = GroupCaseOf(members);
    for (std::int32_t s : members) SlabLinks.Slabs[s].GroupCase = c;
}

}  // namespace

std::uint8_t GroupCaseOf(const std::vector<std::int32_t>& slabs) {
    int flags = 0;
    for (std::int32_t s : slabs) {
        const model::FloorEntry& f = model::Model.FloorTable[s];
        if (f.V25 == 1) flags |= 1;
        if (f.V25 == 3) {
            flags |= 2;
            // Takes the last decimal digit of V27 and tests its bit of value 2: 27 gives 7, which
            // has it, so the case is 2; 34 gives 4, which does not, so the case is 1.
            const auto digit = static_cast<std::int32_t>(rt::RoundEven(f.V27 - 10.0 * rt::Int(f.V27 / 10.0)));
            if (digit & 2) flags |= 4;
        }
    }
    return flags & 4 ? 2 : flags & 2 ? 1 : 0;
}

void TakeStairMeshGroups() {
    const std::int32_t n = SlabCount();
    const auto& groups = model::StairMesh.SlabStairGroup;
    // A slab beyond the end of the stored list gets 0, so no earlier number stays in the table.
    for (std::int32_t i = 1; i <= n; ++i)
        SlabLinks.Slabs[i].GroupNumber = static_cast<std::size_t>(i) < groups.size() ? groups[static_cast<std::size_t>(i)] : 0;
    SlabLinks.GroupCount = model::StairMesh.MaxStairGroup;
}

void BuildSlabGroups() {
    LoadSlabLinks();
    GroupLinkedSlabs();
}

void GroupLinkedSlabs() {
    const std::int32_t n = SlabCount();
    auto& table = SlabLinks.Slabs;
    // Numbers already given are kept and only the cases are worked out. Slabs numbered outside 1
    // to GroupCount join no list, and their case is not touched.
    if (SlabLinks.GroupCount > 0) {
        std::vector<std::vector<std::int32_t>> members(static_cast<std::size_t>(SlabLinks.GroupCount) + 1);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t g = table[i].GroupNumber;
            if (g >= 1 && g <= SlabLinks.GroupCount) members[static_cast<std::size_t>(g)].push_back(i);
        }
        for (std::size_t g = 1; g < members.size(); ++g) StoreCase(members[g]);
        return;
    }
    // The slabs of each storey, in slab order.
    std::vector<std::vector<std::int32_t>> byStorey(static_cast<std::size_t>(std::max<std::int32_t>(model::Model.StoreyCount, 0)) + 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        // Storey 0, which StoreyOf returns for a divisor of 0 or less, is left out, so such a
        // project gets no groups here.
        const std::int32_t s = StoreyOf(i);
        if (s >= 1 && s < static_cast<std::int32_t>(byStorey.size())) byStorey[static_cast<std::size_t>(s)].push_back(i);
    }
    // Holds the group number rather than a yes or no, so a slab listed by one group can still be
    // listed by a later one, but not twice by the same.
    std::vector<std::int32_t> inList(static_cast<std::size_t>(n) + 1, 0);  // group that listed the slab
    std::int16_t group = 0;
    for (std::size_t storey = 1; storey < byStorey.size(); ++storey) {
        for (std::int32_t i : byStorey[storey]) {
            const std::uint8_t kind = model::Model.FloorTable[i].V25;
            // Only kinds 1 and 3 start a group; the walk below then takes in neighbours of
            // whatever kind.
            if ((kind != 1 && kind != 3) || table[i].GroupNumber != 0) continue;
            ++group;
            std::vector<std::int32_t> list{i};
            inList[static_cast<std::size_t>(i)] = group;
            bool abandoned = false;
            // The list grows while it is walked, so it is read by index, and the slab number is
            // copied before push_back can move the storage.
            for (std::size_t at = 0; at < list.size(); ++at) {
                // Reached at the 100th entry: the 99 slabs before it keep their group number but
                // get no case, and the number is not used again.
                if (at + 1 >= GroupWalkLimit) {
                    abandoned = true;
                    break;
                }
                const std::int32_t s = list[at];
                table[s].GroupNumber = group;
                for (int k = 0; k < 4; ++k) {
                    const std::int32_t nb = table[s].Neighbour[k];
                    // A link is followed only across a side whose Support is 0, and the next test
                    // keeps the walk within the storey.
                    if (nb <= 0 || nb > n || table[s].Support[k] != 0) continue;
                    if (StoreyOf(nb) != static_cast<std::int32_t>(storey) || inList[static_cast<std::size_t>(nb)] == group)
                        continue;
                    inList[static_cast<std::size_t>(nb)] = group;
                    list.push_back(nb);
                }
            }
            if (!abandoned) StoreCase(list);
        }
    }
    SlabLinks.GroupCount = group;
}

void ClearGroupDeflections() {
    using F = model::SlabResultRecord;
    if (SlabLinks.GroupCount <= 0 || !rt::Files.IsOpen(model::SlabResultFileNo)) return;
    const std::int32_t n = SlabCount();
    // Records are 200 bytes, so a file of 1000 bytes holds 5; slabs past that count are not read
    // or written.
    const long long stored = rt::Files.LOF(model::SlabResultFileNo) / 200;
    F r;
    for (std::int32_t i = 1; i <= n && i <= stored; ++i) {
        const std::int32_t g = SlabLinks.Slabs[i].GroupNumber;
        if (g < 1 || g > SlabLinks.GroupCount) continue;
        const model::FloorEntry& f = model::Model.FloorTable[i];
        // Only grouped slabs of kind 0 with V6 below -20 lose their deflection; at exactly -20 the
        // record stays as it is.
        if (f.V25 != 0 || f.V6 >= -20) continue;
        rt::Get(model::SlabResultFileNo, i, r);
        r.Set(F::Deflection, 0.0f);
        rt::Put(model::SlabResultFileNo, i, r);
    }
}

}  // namespace virmon
