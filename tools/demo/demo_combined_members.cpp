// The members of the combined panel, shell and foundation chapters that the
// demo writes on request: three roof slabs as shells (a dome, a cone and a
// vault, with their rise ratios), and the designs of the foundations
// (".TMX": stresses, steel areas, bars, stirrups, the base slab and the
// punching values of the single footings).

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

void AddShellSlabs(const DemoBuilding& b) {
    // The first three slabs of the top storey: kind 3 dome, 4 cone, 5 vault.
    const int first = (b.spec.storeys - 1) * b.floorsPerStorey + 1;
    const int kinds[3] = {3, 4, 5};
    const int rises[3] = {50, 40, 30};
    for (int i = 0; i < 3 && first + i <= b.FloorCount(); ++i) {
        model::FloorEntry& e = Model.FloorTable[first + i];
        e.V5 = static_cast<std::int16_t>(kinds[i]);
        e.V8 = static_cast<std::int16_t>(rises[i]);  // the rise ratio, percent
    }
}

void WriteFoundationDesigns(const DemoBuilding&, const std::string& base) {
    RecordPatch<model::FoundationRecord> the(base + ".THE");
    RecordPatch<model::FoundationDesignRecord> tmx(base + ".TMX");
    using FR = model::FoundationRecord;
    using TD = model::FoundationDesignRecord;
    const std::size_t n = std::min(the.Count(), tmx.Count());
    for (std::size_t i = 1; i <= n; ++i) {
        const FR& r = the[i];
        TD& d = tmx[i];
        const int kind = r.Get(FR::FoundationKind);
        const auto moment = [&](model::R32 f) { return std::fabs(d.Get(f)); };
        if (kind == model::ContinuousFootingKind || kind == model::TieBeamKind) {
            // Stresses and areas in proportion to the moments.
            const float m[5] = {moment(TD::StartBottomMoment), moment(TD::StartTopMoment), moment(TD::EndBottomMoment), moment(TD::EndTopMoment),
                                std::fabs(r.Get(FR::MaxSpanMoment))};
            for (int k = 1; k <= 5; ++k) {
                d.Set(TD::Concrete(k), 10 + 2 * m[k - 1]);
                d.Set(TD::TensionArea(k), 2 + 0.5f * m[k - 1]);
                d.Set(TD::CompressionArea(k), 1 + 0.2f * m[k - 1]);
            }
            d.Set(TD::HangerStart, 1.57f);
            d.Set(TD::HangerEnd, 1.57f);
            d.Set(TD::StirrupLegs, std::int16_t{1});
            d.Set(TD::StirrupDiameter, std::int16_t{8});
            d.Set(TD::StirrupSpacing, std::int16_t{20});
            d.Set(TD::StirrupEndSpacing, std::int16_t{10});
            d.Set(TD::DesignShear, 6.5f);
            d.Set(TD::WebBarCount, std::int16_t{2});
            d.Set(TD::WebBarDiameter, std::int16_t{12});
            if (kind == model::ContinuousFootingKind) {
                d.Set(TD::MontageCount, std::int16_t{2});
                d.Set(TD::MontageDiameter, std::int16_t{14});
                d.Set(TD::StraightCount, std::int16_t{3});
                d.Set(TD::StraightDiameter, std::int16_t{16});
                d.Set(TD::LeftBottomExtraCount, std::int16_t{2});
                d.Set(TD::LeftBottomExtraDiameter, std::int16_t{14});
                d.Set(TD::BaseSlabDepth, std::int16_t{25});
                d.Set(TD::BaseSlabStress, 18.5f);
                d.Set(TD::BaseSlabArea, 5.03f);
                d.Set(TD::BaseSlabBarDiameter, std::int16_t{12});
                d.Set(TD::BaseSlabBarSpacing, std::int16_t{20});
            } else {
                d.Set(TD::TieTopBarCount, std::int16_t{3});
                d.Set(TD::TieTopBarDiameter, std::int16_t{14});
                d.Set(TD::TieBottomBarCount, std::int16_t{3});
                d.Set(TD::TieBottomBarDiameter, std::int16_t{14});
            }
        } else if (kind == model::SingleFootingKind) {
            d.Set(TD::StartBottomCorrection, 14.2f);  // soil stresses in x and y, t/m2
            d.Set(TD::StartTopCorrection, 13.7f);
            d.Set(TD::Concrete(1), 12.5f);
            d.Set(TD::Concrete(3), 11.8f);
            d.Set(TD::TensionArea(1), 6.8f);
            d.Set(TD::TensionArea(3), 6.1f);
            d.Set(TD::HangerStart, 48.0f);  // punching resistance and demand, t
            d.Set(TD::HangerEnd, 36.5f);
            d.Set(TD::BottomXCount, std::int16_t{9});
            d.Set(TD::BottomXDiameter, std::int16_t{12});
            d.Set(TD::BottomXSpacing, std::int16_t{20});
            d.Set(TD::BottomYCount, std::int16_t{9});
            d.Set(TD::BottomYDiameter, std::int16_t{12});
            d.Set(TD::BottomYSpacing, std::int16_t{20});
        }
    }
    tmx.Write();
}

}  // namespace demo
