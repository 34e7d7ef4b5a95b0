// The assessments' capacity routines over every column of the largest
// building (15,000): the rectangular section model with the member-end
// capacities of the four bending cases, and the four beam section
// capacities the capacity run works out at each column's joints.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/results/records.h"
#include "virmon/design/member_bars.h"
#include "virmon/risk/beam_capacity.h"
#include "virmon/risk/section_model.h"

namespace {

constexpr int Columns = 15000;

// Replaces the whole global material state before setting the values, so neither benchmark depends
// on what ran earlier.
void SetUpMaterials() {
    auto& m = common::Materials;
    m = common::MaterialState{};
    m.ConcreteClassStrength[3] = 250;
    m.SteelClassStrength[4] = 4200;
    // The class numbers select the strength slots filled above, 3 for concrete and 4 for steel;
    // changing one means changing the other.
    m.BeamColumnConcreteClass = m.CurrentConcreteClass = 3;
    m.BeamColumnSteelClass = m.CurrentSteelClass = 4;
    m.DesignMethod = 1;
    m.MaterialTable[0].ElasticModulus = 300000;
    auto& o = virmon::MemberBars.Options;
    o.BarCover = 3;
    o.EndZoneMinLength = 20;
    o.EndZoneThicknessFactor = 2;
    o.EndZoneLengthFactor = 0.1;
    using VR = model::VerticalRebarRecord;
    // All columns share this one bar layout in slot 0 of the global work buffers; only the outline
    // and the first argument of the capacity call vary.
    VR& r = model::WorkBuffers.Rebar[0];
    r.Set(VR::MainBarCount, std::int16_t{6});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCount, std::int16_t{4});
    r.Set(VR::WebBarCode, std::int16_t{12});
}

void BM_MemberEndCapacitiesOfAllColumns(benchmark::State& state) {
    SetUpMaterials();
    for (auto _ : state) {
        double sum = 0;
        for (int c = 1; c <= Columns; ++c) {
            // One side runs from 30 to 70 and the other from 40 to 70 in steps of 5, except that
            // every thirteenth column gets 300. Column 1 is 35 by 45, column 13 is 50 by 300.
            const double b = 30 + 5 * (c % 9), h = c % 13 == 0 ? 300 : 40 + 5 * (c % 7);
            // The outline is set once per column and serves all four cases, so it must come before
            // the inner loop. The moment is then read from the global RiskSection after each call.
            virmon::SetRectSectionOutline(h, b, 0);
            for (int k = 1; k <= 4; ++k) {
                double phi = 0;
                virmon::MemberEndMomentCapacity(20 + c % 50, k, phi, 0);
                sum += virmon::RiskSection.SectionMoment;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MemberEndCapacitiesOfAllColumns)->Unit(benchmark::kMillisecond);

void BM_BeamCapacitiesAtAllColumns(benchmark::State& state) {
    SetUpMaterials();
    for (auto _ : state) {
        double sum = 0;
        for (int c = 1; c <= Columns; ++c)
            for (int k = 0; k < 4; ++k) {
                // Odd cases pass 120 together with 12 in the call below, even cases pass zero for
                // both. Column 7 with k = 1 gives 120, 8 and 4. Declaring the values inside the
                // loop starts each of the 60000 calls from fresh ones.
                double bf = k % 2 ? 120 : 0, As = 6 + c % 5, AsComp = 3 + k;
                sum += virmon::BeamSectionMomentCapacity(0, 30, 46, k % 2 ? 12 : 0, bf, As, AsComp, 4);
            }
        // Using the sum keeps the compiler from dropping the calculations as unused.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BeamCapacitiesAtAllColumns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
