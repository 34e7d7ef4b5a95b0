// Reading a finite-element model of 100,000 joints (ten storeys of a 100 x
// 100 joint grid, a plate element per grid cell, beams along every fourth
// grid line and columns at their crossings) and deriving its tables; and
// compiling the scene of the whole model.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "no_gl_calls.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/view3d/fea_view_services.h"

namespace {

constexpr int Grid = 100, Storeys = 10, Step = 4;
constexpr int PerStorey = Grid * Grid;
constexpr int Joints = (Storeys) * PerStorey;  // storey 1..10

// Numbers start at 1 and run along i, then j, then storey: Joint(1, 0, 0) is 1 and Joint(10, 99,
// 99) is 9 * 10000 + 99 * 100 + 99 + 1 = 100000. The joint records below are written in this same
// loop order, so a joint's number is also its record's position; change both together.
int Joint(int s, int i, int j) { return (s - 1) * PerStorey + j * Grid + i + 1; }

template <typename R>
void Write(std::FILE* f, const R& r) {
    std::fwrite(r.data(), 1, R::size(), f);
}

// Builds the whole model in the constructor, writes it to a temporary file and removes that file
// in the destructor.
struct ModelFile {
    std::string path;
    std::int32_t members = 0, meshes = 0;
    ModelFile() {
        char tmpl[] = "/tmp/zovbench-fea-XXXXXX";
        ::close(::mkstemp(tmpl));
        // Taken only after mkstemp has replaced the X's in the array with the real name.
        path = tmpl;
        // Starts with a blank record 0, so that real elements count from 1; the member list does
        // the same.
        std::vector<model::FeaMeshRecord> m(1);
        for (int s = 1; s <= Storeys; ++s)
            for (int j = 0; j + 1 < Grid; ++j)
                for (int i = 0; i + 1 < Grid; ++i) {
                    model::FeaMeshRecord r;
                    // The corners go round the cell in order; swapping two neighbours would make
                    // the outline cross itself.
                    r.Set(model::FeaMeshRecord::I1, Joint(s, i, j));
                    r.Set(model::FeaMeshRecord::I2, Joint(s, i + 1, j));
                    r.Set(model::FeaMeshRecord::I3, Joint(s, i + 1, j + 1));
                    r.Set(model::FeaMeshRecord::I4, Joint(s, i, j + 1));
                    r.Set(model::FeaMeshRecord::Kind, 3);
                    r.Set(model::FeaMeshRecord::Storey, s);
                    m.push_back(r);
                }
        std::vector<model::FeaMemberRecord> mem(1);
        for (int s = 1; s <= Storeys; ++s)
            for (int j = 0; j < Grid; j += Step)
                for (int i = 0; i < Grid; ++i) {
                    for (int dir = 0; dir < 2; ++dir) {
                        const int a = dir == 0 ? Joint(s, i, j) : Joint(s, j, i);
                        // Direction 0 runs along i on row j, direction 1 swaps the two. The last
                        // joint of a line has no next one and gets 0, which no joint uses, so each
                        // line gives 99 beams: 2 * 25 * 99 = 4,950 a storey.
                        const int b = i + 1 < Grid ? (dir == 0 ? Joint(s, i + 1, j) : Joint(s, j, i + 1)) : 0;
                        if (b == 0) continue;
                        model::FeaMemberRecord r;
                        r.Set(model::FeaMemberRecord::Kind, 1);
                        r.Set(model::FeaMemberRecord::Element, (j * Grid + i) % 30000 + 1);
                        r.Set(model::FeaMemberRecord::I, a);
                        r.Set(model::FeaMemberRecord::J, b);
                        for (int c = 1; c <= 15; ++c) r.SetValue(model::FeaMemberRecord::MxI, c, static_cast<float>(c + i));
                        mem.push_back(r);
                    }
                    // Columns go down to the storey below, so storey 1 has none: Joint(0, 0, 0)
                    // would be -9999. That leaves 9 * 625 = 5,625 columns.
                    if (i % Step == 0 && s > 1) {
                        model::FeaMemberRecord r;
                        r.Set(model::FeaMemberRecord::Kind, 2);
                        r.Set(model::FeaMemberRecord::I, Joint(s, i, j));
                        r.Set(model::FeaMemberRecord::J, Joint(s - 1, i, j));
                        mem.push_back(r);
                    }
                }
        // The blank record 0 is written to the file but not counted: 10 * 99 * 99 = 98,010 meshes.
        meshes = static_cast<std::int32_t>(m.size()) - 1;
        members = static_cast<std::int32_t>(mem.size()) - 1;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        // The header comes first, then the tables in a fixed order, each led by its record 0. The
        // two tables with a zero count still write that one record.
        const std::int32_t counts[6] = {meshes, Joints, 0, 0, members, 15};
        std::fwrite(counts, 4, 6, f);
        for (const auto& r : m) Write(f, r);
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
        model::FeaJointResultRecord g;
        // Runs from 0 to Joints inclusive, so result n stands at the same position as joint n.
        for (int n = 0; n <= Joints; ++n) {
            g.SetDisp(1, 3, -0.001f * static_cast<float>(n % 97));
            // Integer division, so the value rises in steps of 10,000 records.
            g.SetDisp(9, 1, 0.0001f * static_cast<float>(n / PerStorey));
            Write(f, g);
        }
        for (const auto& r : mem) Write(f, r);
        // Closing flushes the buffered records, which must be on disk before a benchmark opens the
        // path.
        std::fclose(f);
    }
    ~ModelFile() { ::unlink(path.c_str()); }
};

const ModelFile& File() {
    // Built on the first call and shared by both benchmarks, so writing the file stays outside the
    // timed loops; it is deleted at program exit.
    static ModelFile f;
    return f;
}

void BM_ReadFeaModel100kJoints(benchmark::State& state) {
    const ModelFile& file = File();
    model::FeaDeriveInputs in;
    in.StoreyCount = Storeys;
    in.FeaOptionFlag = 1;
    in.StoreyMemberRange = 100;
    for (auto _ : state) {
        // New tables in each pass, so their allocation and release are part of the measured time.
        model::FeaModelTables t;
        const model::FeaReadOutcome r = model::ReadFeaModelFile(file.path, t);
        if (r.Result != model::FeaReadOutcome::Read) state.SkipWithError("the model did not read");
        model::DeriveFeaTables(t, in);
        model::FeaAttachmentBits(t);
        benchmark::DoNotOptimize(t.FeaMaxDisp[1][3]);
    }
    state.counters["joints"] = Joints;
    state.counters["members"] = file.members;
}
BENCHMARK(BM_ReadFeaModel100kJoints)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole building's scene of the same model compiled once: every plate
// filled band by band with M11 of the dead load, deformed, every frame
// member drawn (the geometry without a GL context).
void BM_CompileFeaScene100kJoints(benchmark::State& state) {
    const ModelFile& file = File();
    model::FeaDeriveInputs in;
    in.StoreyCount = Storeys;
    in.FeaOptionFlag = 1;
    in.StoreyMemberRange = 100;
    // The drawing call takes no tables, so the model is loaded into the shared one, emptied first.
    model::FeaModel = model::FeaModelTables{};
    if (model::ReadFeaModelFile(file.path, model::FeaModel).Result != model::FeaReadOutcome::Read)
        state.SkipWithError("the model did not read");
    model::DeriveFeaTables(model::FeaModel, in);
    model::FeaAttachmentBits(model::FeaModel);
    model::Model.StoreyCount = Storeys;
    // Levels match the joints' Z in the file: storey 10 lies at 30 m in both.
    for (int s = 0; s <= Storeys; ++s) model::Model.StoreyTable[s].Level = 3.0f * static_cast<float>(s);
    model::Settings.Fea3DOnlyStory = 0;
    model::Settings.FeaDisplacement = 1;
    virmon::FeaDisplay.FeaComponent = 1;
    virmon::FeaDisplay.FeaLoadCase = 1;
    bench_support::NoGlCalls gl;
    // Must be set before the first drawing, as there is no GL context to receive the calls.
    virmon::SetGlCalls(&gl);
    for (auto _ : state) {
        std::int32_t n = 0;
        virmon::DrawFeaStressContours(n);
        benchmark::DoNotOptimize(n);
    }
    // gl is a local object, so its pointer is withdrawn before the function returns and leaves it
    // dangling.
    virmon::SetGlCalls(nullptr);
    state.counters["joints"] = Joints;
    state.counters["meshes"] = model::FeaModel.FeaMeshCount;
}
BENCHMARK(BM_CompileFeaScene100kJoints)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
