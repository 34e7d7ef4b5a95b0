// Loading a finite-element model of 100,000 joints (ten storeys of a 100 x
// 100 joint grid at 0.5 m) and placing the joints of the largest frame on it:
// 15,000 columns (their two ends, by the column rules) and 30,000 beams
// (their two ends, by the line rules), as the printing program's joint map
// does, through its plan grid; and the member lines the joint map places,
// built from the records of the largest generated building (99 storeys,
// 10 x 12 bays: about 26,000 beams and panels and 14,000 columns).

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/largest_building.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/fea/fea_joint_map.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"

namespace {

constexpr int Grid = 100, Storeys = 10;
constexpr int Joints = Storeys * Grid * Grid;
constexpr int Columns = 15000, Beams = 30000;

template <typename R>
void Write(std::FILE* f, const R& r) {
    std::fwrite(r.data(), 1, R::size(), f);
}

struct ModelFile {
    std::string path;
    ModelFile() {
        char tmpl[] = "/tmp/zovbench-feamap-XXXXXX";
        ::close(::mkstemp(tmpl));
        path = tmpl;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const std::int32_t counts[6] = {0, Joints, 0, 0, 0, 15};
        std::fwrite(counts, 4, 6, f);
        Write(f, model::FeaMeshRecord{});
        model::FeaJointRecord k;
        Write(f, k);
        for (int s = 1; s <= Storeys; ++s)
            for (int j = 0; j < Grid; ++j)
                for (int i = 0; i < Grid; ++i) {
                    k.Set(model::FeaJointRecord::X, i * 0.5f);
                    k.Set(model::FeaJointRecord::Y, j * 0.5f);
                    k.Set(model::FeaJointRecord::Z, s * 3.0f);
                    k.Set(model::FeaJointRecord::Storey, s);
                    Write(f, k);
                }
        Write(f, model::FeaBeamRecord{});
        Write(f, model::FeaLinkRecord{});
        const model::FeaJointResultRecord g;
        for (int n = 0; n <= Joints; ++n) Write(f, g);
        Write(f, model::FeaMemberRecord{});
        std::fclose(f);
    }
    ~ModelFile() { ::unlink(path.c_str()); }
};

const ModelFile& File() {
    static ModelFile f;
    return f;
}

void BM_LoadAndMapLargestFrame(benchmark::State& state) {
    const ModelFile& file = File();
    // Frame points near the joints (a few centimetres off) and some off the model.
    std::mt19937 random(15000);
    std::uniform_real_distribution<float> plan(0, 49.5f), off(-0.04f, 0.04f), far(60, 90);
    std::uniform_int_distribution<int> storey(1, Storeys);
    struct Point {
        float x, y, z;
    };
    std::vector<Point> points;
    for (int k = 0; k < 2 * (Columns + Beams); ++k) {
        const bool outside = k % 50 == 0;
        points.push_back({outside ? far(random) : plan(random) + off(random), plan(random), storey(random) * 3.0f + off(random)});
    }
    std::int64_t found = 0;
    for (auto _ : state) {
        model::FeaModelTables t;
        if (model::ReadFeaModelFile(file.path, t).Result != model::FeaReadOutcome::Read) state.SkipWithError("the model did not read");
        const dralip::fea::FeaJointGrid grid(t.KoorG, t.FeaJointCount);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point& p = points[k];
            const bool column = k < 2 * Columns;
            const dralip::fea::JointRule rule = column ? (k % 2 ? dralip::fea::JointRule::ColumnTop : dralip::fea::JointRule::ColumnBottom)
                                                       : (k % 2 ? dralip::fea::JointRule::LineEndB : dralip::fea::JointRule::LineEndA);
            found += grid.Search(p.x, p.y, p.z, rule).Joint > 0 ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["joints"] = Joints;
    state.counters["searches"] = static_cast<double>(points.size());
}
BENCHMARK(BM_LoadAndMapLargestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemberLinesOfTheLargestBuilding(benchmark::State& state) {
    bench::OpenLargestBuildingWithSeismicResults("fea-member-lines");
    for (auto _ : state) {
        dralip::fea::BuildMemberLines();
        benchmark::DoNotOptimize(dralip::fea::FeaJoints.Lines.size());
    }
    state.counters["lines"] = static_cast<double>(dralip::fea::FeaJoints.Lines.size());
    state.counters["rows"] = common::NumberText.SeismicStoreyCount;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnTotal;
}
BENCHMARK(BM_MemberLinesOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
