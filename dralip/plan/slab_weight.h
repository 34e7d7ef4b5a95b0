#pragma once
// The weight of the floor slabs over a beam's width taken off a beam load.

#include <cstdint>
#include <vector>

namespace dralip {

// The member loads of ".LOA" (file number 8) by their owner beam: the
// records of beam b are Records[Start[b] .. Start[b + 1] - 1].
struct MemberLoadListState {
    std::vector<std::int32_t> Start;
    std::vector<std::int32_t> Records;
};
extern MemberLoadListState MemberLoadList;

// Lists every member load record by its owner beam (one pass over the file).
void ListMemberLoads();

// Takes off `load` (per metre of beam `beam`) the weight of each slab beside
// the beam that the beam carries a load of: half the beam width times the
// slab's weight per area, at most 2.5 t/m3 times its thickness. The slabs
// are those of the beam's record in the main work buffer. The load never
// becomes negative. Option 2.1 = 1, a steel beam and a beam number past the
// beam count leave the load as it is.
void BeamSlabOverlapDeduction(std::int32_t beam, double& load);

}  // namespace dralip
