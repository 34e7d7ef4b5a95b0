/*
 * Takes the slab strips lying over a beam off its load. ListMemberLoads scans the member load file
 * and groups record numbers by beam, so that BeamSlabOverlapDeduction reads only its own beam's
 * records to see whether the slabs on either side load it. The list is a snapshot, to be built
 * again after the load file or the beam count changes.
 */
#include "dralip/plan/slab_weight.h"

#include <algorithm>
#include <cmath>

#include "dralip/plan/floor_fields.h"
#include "engineering/design/slab_weight_over_beam.h"
#include "model/libraries/load_use.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip {

using namespace floorfields;

MemberLoadListState MemberLoadList;

void ListMemberLoads() {
    MemberLoadListState& list = MemberLoadList;
    const std::int32_t beams = model::Model.BeamTotal;
    list.Start.assign(static_cast<std::size_t>(std::max(beams, 0)) + 2, 0);
    list.Records.clear();
    // With the load file closed the lists stay empty, and no slab is then found to load a beam.
    if (!rt::Files.IsOpen(model::LoadFileNo)) return;
    const long long count = rt::LOF(model::LoadFileNo) / 32;
    std::vector<std::int32_t> owner(static_cast<std::size_t>(count) + 1, 0);
    model::MemberLoadRecord r;
    for (long long k = 1; k <= count; ++k) {
        rt::Get(model::LoadFileNo, k, r);
        const std::int32_t b = r.Get(model::MemberLoadRecord::LoadRef);
        if (b < 1 || b > beams) continue;
        owner[static_cast<std::size_t>(k)] = b;
        ++list.Start[static_cast<std::size_t>(b) + 1];
    }
    // Counts stored one slot ahead turn into start positions: two loads on beam 1 and one on beam
    // 2 give 0, 0, 2, 3, so beam b owns Start[b] up to, but not including, Start[b + 1].
    for (std::size_t b = 1; b < list.Start.size(); ++b) list.Start[b] += list.Start[b - 1];
    list.Records.resize(static_cast<std::size_t>(list.Start.back()));
    std::vector<std::int32_t> next(list.Start.begin(), list.Start.end());
    for (long long k = 1; k <= count; ++k) {
        const std::int32_t b = owner[static_cast<std::size_t>(k)];
        if (b > 0) list.Records[static_cast<std::size_t>(next[static_cast<std::size_t>(b)]++)] = static_cast<std::int32_t>(k);
    }
}

void BeamSlabOverlapDeduction(std::int32_t beam, double& load) {
    if (model::Options.Value[2][1] == 1) return;
    if (beam < 1 || beam > model::Model.BeamTotal) return;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    if (e.ProfileNumber > 0) return;
    const double hb = e.Width / 200.0;
    // The side slabs come from the work buffer, not from the table entry, so this same beam's
    // record must be loaded there before the call.
    const model::BeamRecord& rec = model::WorkBuffers.Beam[0];
    const std::int32_t slab[2] = {rec.Get(model::BeamRecord::LeftSlab), rec.Get(model::BeamRecord::RightSlab)};
    bool found[2] = {false, false};
    // A side without a slab counts as found, which lets the search stop once the other one is.
    if (slab[0] + slab[1] != 0) found[0] = slab[0] == 0, found[1] = slab[1] == 0;
    const MemberLoadListState& list = MemberLoadList;
    if (static_cast<std::size_t>(beam) + 1 < list.Start.size()) {
        model::MemberLoadRecord r;
        for (std::int32_t i = list.Start[static_cast<std::size_t>(beam)];
             slab[0] + slab[1] != 0 && i < list.Start[static_cast<std::size_t>(beam) + 1] && !(found[0] && found[1]);
             ++i) {
            rt::Get(model::LoadFileNo, list.Records[static_cast<std::size_t>(i)], r);
            const std::int32_t source = r.Get(model::MemberLoadRecord::SourceCode);
            if (slab[0] > 0 && source == slab[0]) found[0] = true;
            if (slab[1] > 0 && source == slab[1]) found[1] = true;
        }
    }
    const model::FloorEntry* sides[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k)
        if (slab[k] > 0 && found[k] && decltype(model::Model.FloorTable)::InRange(slab[k]))
            sides[k] = &model::Model.FloorTable[slab[k]];
    load = engineering::LoadLessSlabStrips(load, hb, sides, model::LoadUse, model::Options.ConcreteUnitWeight(),
                                           engineering::PrinterSlabOverBeamRules);
}

}  // namespace dralip
