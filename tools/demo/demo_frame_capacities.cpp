// The member capacity files the frame drawing shows in its capacity cases
// (BuildingSpec::frameCapacities, with the frame-diagram building): one
// ".GKI", ".GKO" and ".GKW" record per beam, column and wall-panel record of
// the results, the four directions (-X, +X, -Y, +Y) of each value k = 1..4:
//   beams:   start capacity 10 + k, end capacity 20 + k (t·m);
//   columns: top 30 + k, bottom 40 + k (t·m), axial force 100 + k (t), shear 5 + k (t);
//   panels:  moment 200 + k (t·m), axial force 300 + k (t), shear 50 + k (t).

#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

struct CapacityGroup {
    std::size_t offset;
    float base;
};

template <typename Capacity, typename Result>
void WriteCapacities(const std::string& basePath, const char* resultExt, const char* capacityExt,
                     std::initializer_list<CapacityGroup> groups) {
    const RecordPatch<Result> results(basePath + resultExt);
    std::string bytes(results.Count() * Capacity::Size, '\0');
    for (std::size_t n = 1; n <= results.Count(); ++n) {
        Capacity r;
        for (const CapacityGroup& g : groups)
            for (int k = 1; k <= 4; ++k) r.Set(model::CapacityValue(g.offset, k), g.base + static_cast<float>(k));
        bytes.replace((n - 1) * Capacity::Size, Capacity::Size, reinterpret_cast<const char*>(r.data()), Capacity::Size);
    }
    WriteBytes(basePath + capacityExt, bytes);
}

}  // namespace

void WriteFrameCapacities(const std::string& basePath) {
    using BC = model::BeamEndCapacityRecord;
    using CC = model::MemberCapacityRecord;
    using WC = model::WallCapacityRecord;
    WriteCapacities<BC, model::BeamRecord>(basePath, ".BEA", ".GKI",
                                           {{BC::CapacityMomentLeft, 10}, {BC::CapacityMomentRight, 20}});
    WriteCapacities<CC, model::VerticalMemberRecord>(
        basePath, ".COL", ".GKO",
        {{CC::CapacityMomentTop, 30}, {CC::CapacityMomentBottom, 40}, {CC::CapacityAxial, 100}, {CC::CapacityShear, 5}});
    WriteCapacities<WC, model::VerticalMemberRecord>(
        basePath, ".SWL", ".GKW", {{WC::CapacityMoment, 200}, {WC::CapacityAxial, 300}, {WC::CapacityShear, 50}});
}

}  // namespace demo
