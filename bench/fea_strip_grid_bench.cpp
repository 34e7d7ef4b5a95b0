// The slab strip of one beam on a storey of 100,000 slab joints (a 316 x 316
// joint grid at 0.25 m): the joints around the strip are collected in one
// pass over the storey and every grid point looks at those alone.

#include <benchmark/benchmark.h>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/member_strip_grid.h"

namespace {

constexpr int Grid = 316;
constexpr float Spacing = 0.25f;

void FillStorey() {
    model::FeaModelTables& t = model::FeaModel;
    t = model::FeaModelTables{};
    t.KoorG.assign(1, {});
    t.FeaGdep.assign(1, {});
    for (int j = 0; j < Grid; ++j)
        for (int i = 0; i < Grid; ++i) {
            model::FeaJointRecord k;
            k.Set(model::FeaJointRecord::X, i * Spacing);
            k.Set(model::FeaJointRecord::Y, j * Spacing);
            k.Set(model::FeaJointRecord::Storey, 1);
            k.Set(model::FeaJointRecord::JointSlab, 1);
            t.KoorG.push_back(k);
            model::FeaJointResultRecord r;
            r.SetStress(1, 4, static_cast<float>(i % 7));
            t.FeaGdep.push_back(r);
        }
    t.FeaJointCount = static_cast<std::int32_t>(t.KoorG.size()) - 1;
    model::FeaMemberRecord m;
    m.Set(model::FeaMemberRecord::Storey, 1);
    m.Set(model::FeaMemberRecord::Kind, 7);
    m.SetValue(0, 0, 2001);
    m.SetValue(8, 0, 40);
    m.SetValue(4, 20, 1);
    m.SetValue(6, 20, 40.1f);
    m.SetValue(5, 20, 76);
    m.SetValue(7, 20, 40.1f);
    t.FeaMember.assign(1, {});
    t.FeaMember.push_back(m);
    t.FeaMemberCount = 1;
    model::Model.Setting10_5 = Spacing;
    virmon::FeaDisplay.FeaLoadCase = 1;
}

void BM_StripGridOfALongBeam(benchmark::State& state) {
    FillStorey();
    for (auto _ : state) {
        virmon::BuildMemberStripGrid(1);
        benchmark::DoNotOptimize(virmon::StripGrid.StripStationMoment.data());
    }
}
BENCHMARK(BM_StripGridOfALongBeam)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
