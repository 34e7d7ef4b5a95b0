/*
 * Weighs the slab beside a beam per area and takes the strips over the beam off its load.
 * LoadLessSlabStrips asks SlabWeightOverBeam for each side given, which picks the catalogue
 * weight, the ribbed build-up or the plain area load and caps the result. The catalogue lookup
 * serves system slabs and filler type 4 alike.
 */
#include "engineering/design/slab_weight_over_beam.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

// Unit weight of the filler of type 1..4 (t/m³); 0 for other types.
double FillerWeight(std::int32_t type, const model::FloorEntry& f, const model::LoadUseState& use) {
    switch (type) {
        case 1: return use.LoadUseValueA;
        case 2: return use.LoadUseValueB;
        case 3: return use.LoadUseMode != 0 ? use.LoadUseValueD / 100.0 : 0.0;
        case 4: {
            const model::SlabSystemItem* item = SlabCatalogueItem(use, f.V30);
            if (!item) return 0;
            const double volume = 10.0 * (item->Int42 - item->Int40) * (item->Int36 - item->Int38);
            return volume != 0 ? item->Weight / volume : 0.0;
        }
        default: return 0;
    }
}

}  // namespace

const model::SlabSystemItem* SlabCatalogueItem(const model::LoadUseState& use, std::int32_t code) {
    // Code 305 is catalogue 3, entry 5; 300 has entry 0 and gives nullptr. The floor puts -50 in
    // catalogue -1, which the range test rejects.
    const auto catalogue = static_cast<std::int32_t>(std::floor(code / 100.0));
    const std::int32_t entry = code - 100 * catalogue;
    if (catalogue < 1 || catalogue > 20 || entry < 1 || entry > 20) return nullptr;
    return &use.SlabSystemLibraries[catalogue].Items[entry];
}

double SlabWeightOverBeam(const model::FloorEntry& f, const model::LoadUseState& use, double gc,
                          const SlabOverBeamRules& rules) {
    const double t = f.V2 / 100.0;
    double w = f.V3;
    if (f.V25 == 2) {
        const model::SlabSystemItem* item = SlabCatalogueItem(use, f.V30);
        w = item ? item->Weight / 1000.0 : 0.0;
    } else if (rules.RibbedSlabWeight) {
        // V13 packs the filler type in its hundreds and the topping in cm below them: 207 is type
        // 2 with 0.07 m.
        std::int32_t type = f.V13 / 100;
        double topping = (f.V13 - 100 * type) / 100.0;
        if (t > 0.18 && f.V13 == 0 && f.V7 > 0 && f.V8 > 0) {
            type = 1;
            topping = 0.05;
        }
        if (topping > 0 && type > 0 && f.V8 > 0) {
            const double gf = FillerWeight(type, f, use);
            const double br = f.V7 / 100.0, s = f.V8 / 100.0;
            topping = std::max(topping, 0.05);
            const double hr = t - topping;
            // With V5 0 the ribs run both ways, so br * br takes off the crossing counted twice:
            // br 0.1 and s 0.5 give 0.09 m² of rib in a 0.25 m² cell.
            if (f.V5 == 0)
                w = (gc * (hr * (2 * br * s - br * br) + topping * s * s) + gf * hr * (s - br) * (s - br)) / (s * s);
            else
                w = gc * (topping + hr * br / s) + gf * hr * (s - br) / s;
        }
    }
    return std::min(w, 2.5 * t);
}

double LoadLessSlabStrips(double load, double halfWidth, const model::FloorEntry* const sides[2],
                          const model::LoadUseState& use, double gc, const SlabOverBeamRules& rules) {
    double d = 0;
    for (int k = 0; k < 2; ++k)
        if (sides[k]) d += halfWidth * SlabWeightOverBeam(*sides[k], use, gc, rules);
    return load > d ? load - d : 0.0;
}

}  // namespace engineering
