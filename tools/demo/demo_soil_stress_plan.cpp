// The soil stresses the soil-stress plan colours (BuildingSpec::
// soilStressPlan): the single footings' stresses in their designs
// (".TMX") spread from a fifth of the allowable stress to beyond it, the
// mat's stress in its design (".RMX"), the continuous footing's spans
// coloured in three zones, by the start and by the end stress, and of the
// two piles the second of the other kind and short of its short-time
// capacity, with the overstrength factor D their seismic forces are shared
// out by.

#include <algorithm>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

}  // namespace

void AddSoilStressPlanData(const DemoBuilding&) {
    // The system overstrength factor D that shares out the piles' seismic
    // forces, where the seismic code left none.
    if (model::Model.Setting11_1 == 0) model::Model.Setting11_1 = 2.5f;
    model::PileEntry& p = model::Model.PileTable[2];
    if (p.PileValue <= 0) return;
    p.V2 = 1;   // its check status: it fails the member check (below)
    p.V7 = 10;  // its short-time capacity, t: below its short-time load
}

void WriteSoilStressPlanResults(const DemoBuilding&, const std::string& base) {
    RecordPatch<FR> the(base + ".THE");
    RecordPatch<TD> tmx(base + ".TMX");
    const std::size_t n = std::min(the.Count(), tmx.Count());
    std::size_t footings = 0, spans = 0;
    for (std::size_t i = 1; i <= n; ++i) footings += the[i].Get(FR::FoundationKind) == model::SingleFootingKind;
    std::size_t k = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const int kind = the[i].Get(FR::FoundationKind);
        if (kind == model::SingleFootingKind) {
            // From 0.2 to 1.2 times the allowable stress, the larger in y
            // for every other footing.
            const double s = SoilPressure * (0.2 + (footings > 1 ? static_cast<double>(k) / (footings - 1) : 0));
            const bool inY = k % 2 == 1;
            tmx[i].Set(TD::FootingSoilStressX, static_cast<float>(inY ? 0.8 * s : s));
            tmx[i].Set(TD::FootingSoilStressY, static_cast<float>(inY ? s : 0.8 * s));
            ++k;
        } else if (kind == model::ContinuousFootingKind) {
            // Spans 1, 2, 3: three zones, the start stress, the end stress.
            const std::int16_t part = spans % 3 == 0 ? 0 : spans % 3 == 1 ? 3 : 4;
            the[i].Set(FR::SpanType, part);
            ++spans;
        }
    }
    the.Write();
    tmx.Write();
    // The mat: half the allowable stress.
    RecordPatch<model::RaftDesignRecord> rmx(base + ".RMX");
    if (rmx.Count() >= 1) {
        rmx[1].Set(model::RaftDesignRecord::SoilLoad, static_cast<float>(SoilPressure / 2));
        rmx.Write();
    }
}

}  // namespace demo
