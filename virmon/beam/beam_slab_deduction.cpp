#include "virmon/beam/beam_slab_deduction.h"

#include <algorithm>

#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

using namespace model;

namespace virmon {

namespace {

// The slab-system catalogue entry (catalogue 1..20, entry 1..20); nullptr outside.
const SlabSystemItem* CatalogueItem(std::int32_t code) {
    const std::int32_t catalogue = code / 100, entry = code % 100;
    if (catalogue < 1 || catalogue > 20 || entry < 1 || entry > 20) return nullptr;
    return &LoadUse.SlabSystemLibraries[catalogue].Items[entry];
}

// Unit weight of the filler of type 1..4 (t/m3); 0 for other types.
double FillerWeight(std::int32_t type, const FloorEntry& f) {
    switch (type) {
        case 1: return LoadUse.LoadUseValueA;
        case 2: return LoadUse.LoadUseValueB;
        case 3: return LoadUse.LoadUseMode != 0 ? LoadUse.LoadUseValueD / 100.0 : 0.0;
        case 4: {
            const SlabSystemItem* item = CatalogueItem(f.V30);
            if (!item) return 0;
            const double volume = 10.0 * (item->Int42 - item->Int40) * (item->Int36 - item->Int38);
            return volume != 0 ? item->Weight / volume : 0.0;
        }
        default: return 0;
    }
}

}  // namespace

double SlabWeightPerArea(std::int32_t slab, double gc) {
    const FloorEntry& f = Model.FloorTable[slab];
    const double t = f.V2 / 100.0;
    double w = f.V3;
    std::int32_t type = f.V13 / 100;
    double topping = (f.V13 - 100 * type) / 100.0;
    if (t > 0.18 && f.V13 == 0 && f.V7 > 0 && f.V8 > 0) {
        type = 1;
        topping = 0.05;
    }
    if (f.V25 == 2) {
        const SlabSystemItem* item = CatalogueItem(f.V30);
        w = item ? item->Weight / 1000.0 : 0.0;
        LoadUse.SelectedLibrary = f.V30 / 100;
    } else if (topping > 0 && type > 0 && f.V8 > 0) {
        const double gf = FillerWeight(type, f);
        const double br = f.V7 / 100.0, s = f.V8 / 100.0;
        topping = std::max(topping, 0.05);
        const double hr = t - topping;
        if (f.V5 == 0)
            w = (gc * (hr * (2 * br * s - br * br) + topping * s * s) + gf * hr * (s - br) * (s - br)) / (s * s);
        else
            w = gc * (topping + hr * br / s) + gf * hr * (s - br) / s;
    }
    return std::min(w, 2.5 * t);
}

void ReadBeamLoads(std::int32_t member, double& deadLoad) {
    if (Options.Value[2][1] == 1 || member > Model.BeamCount || member < 1) return;
    const BeamEntry& e = Model.BeamTable[member];
    // Line 3 value 5 of the beam (the steel profile): above 0 excludes the member.
    if (e.ProfileNumber > 0) return;
    BeamRecord b;
    if (rt::Files.IsOpen(BeamFileNo)) rt::Get(BeamFileNo, member, b);
    const std::int16_t slabs[2] = {b.Get(BeamRecord::LeftSlab), b.Get(BeamRecord::RightSlab)};
    bool counts[2] = {false, false};
    if ((slabs[0] > 0 || slabs[1] > 0) && rt::Files.IsOpen(LoadFileNo)) {
        const std::int32_t n = ResultFiles.LoadRecordCount;
        const auto& owners = ResultFiles.LoadRefTable;
        MemberLoadRecord r;
        for (std::int32_t k = 1; k <= n; ++k) {
            if (static_cast<std::size_t>(k) < owners.size() && owners[static_cast<std::size_t>(k)] != member) continue;
            rt::Get(LoadFileNo, k, r);
            if (r.Get(MemberLoadRecord::LoadRef) != member) continue;
            const std::int16_t source = r.Get(MemberLoadRecord::SourceCode);
            for (int side = 0; side < 2; ++side)
                if (slabs[side] > 0 && source == slabs[side]) counts[side] = true;
            if ((counts[0] || slabs[0] <= 0) && (counts[1] || slabs[1] <= 0)) break;
        }
    }
    const double half = e.Width / 200.0;
    double deduction = 0;
    for (int side = 0; side < 2; ++side)
        if (counts[side]) deduction += half * SlabWeightPerArea(slabs[side]);
    deadLoad = deadLoad > deduction ? deadLoad - deduction : 0.0;
}

}  // namespace virmon
