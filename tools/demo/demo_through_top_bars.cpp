// The bars of BuildingSpec::throughTopBars (tools/demo/demo_through_top_bars.h).

#include "tools/demo/demo_through_top_bars.h"

#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using K = model::BeamRebarRecord;

// Top bars of `top` x 12 mm, three straight bottom bars of 14 mm, nothing
// else.
void SetBars(K& k, std::int16_t top) {
    for (const auto f : {K::BentUpCount, K::BentUpDiameter, K::SecondBentUpCount, K::SecondBentUpDiameter,
                         K::StartExtraTopCount, K::StartExtraTopDiameter, K::StartExtraBottomCount,
                         K::StartExtraBottomDiameter, K::EndExtraTopCount, K::EndExtraTopDiameter,
                         K::EndExtraBottomCount, K::EndExtraBottomDiameter})
        k.Set(f, std::int16_t{0});
    k.Set(K::TopHangerCount, top);
    k.Set(K::TopHangerDiameter, std::int16_t{12});
    k.Set(K::BottomStraightCount, std::int16_t{3});
    k.Set(K::BottomStraightDiameter, std::int16_t{14});
}

}  // namespace

int ThroughTopBarsFirstRow(const DemoBuilding& b) {
    return b.spec.storeys >= 3 && b.spec.baysX >= 2 && b.spec.baysY >= 2 ? b.XBeam(2, 0, 1) : 0;
}

int ThroughTopBarsSecondRow(const DemoBuilding& b) {
    return ThroughTopBarsFirstRow(b) >= 1 ? b.XBeam(2, 1, 1) : 0;
}

void WriteThroughTopBars(const DemoBuilding& b, const std::string& basePath) {
    const int first = ThroughTopBarsFirstRow(b), second = ThroughTopBarsSecondRow(b);
    RecordPatch<K> kmx(basePath + ".KMX");
    if (first < 1 || static_cast<std::size_t>(second) > kmx.Count()) return;
    K& a = kmx[static_cast<std::size_t>(first)];
    K& c = kmx[static_cast<std::size_t>(second)];
    SetBars(a, 2);
    SetBars(c, 4);
    // The support they share is the first's end and the second's start:
    // bottom bars through it, top bars not.
    a.Set(K::BottomContinuation, static_cast<std::uint8_t>(a.Get(K::BottomContinuation) | 2));
    a.Set(K::TopContinuation, static_cast<std::uint8_t>(a.Get(K::TopContinuation) & ~2));
    c.Set(K::BottomContinuation, static_cast<std::uint8_t>(c.Get(K::BottomContinuation) | 1));
    c.Set(K::TopContinuation, static_cast<std::uint8_t>(c.Get(K::TopContinuation) & ~1));
    kmx.Write();
}

}  // namespace demo
