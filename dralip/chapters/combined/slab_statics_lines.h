#pragma once
// The first nine lines of a slab's block in the combined slab chapter when
// the slab is carried by further line members: its thickness, level, loads
// and deflection, then the static moments of its two member pairs, each
// member's share of its end and span moments over the slab's reduced width.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace dralip::combined {

// A member's records as the lines read them.
struct StaticsMemberRecords {
    model::BeamRecord Beam;
    model::BeamRebarRecord Rebar;
    model::BmcRecord Strip;
};
using StaticsMemberReader = std::function<StaticsMemberRecords(std::int32_t member)>;
// The reader of the open ".BEA", ".KMX" and ".BMC" files.
StaticsMemberRecords ReadStaticsMember(std::int32_t member);

// Lines 1..9 of slab s from its ".FLO" record.
std::vector<std::string> SlabStaticsLines(std::int32_t slab, const model::SlabResultRecord& result,
                                          const StaticsMemberReader& read = ReadStaticsMember);

}  // namespace dralip::combined
