// The printed column punching stages over every column of the largest
// generated building: the beam records read once into the index of the
// members at each column, then each column's admission and the critical
// section of its outline.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/shear_punching/column_punching_admission.h"
#include "dralip/chapters/shear_punching/column_punching_chapter.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "engineering/punching/critical_section.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

using namespace dralip::shear_punching;
using engineering::BuildCriticalSection;
using engineering::CriticalSectionRules;
using engineering::PunchingOutline;

// Enough for the stages benchmark, which reads beam records and takes column sizes from the model;
// the whole chapter further down opens a longer list of its own.
const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
};

void BM_PrintedColumnPunchingStages(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("column-punching-print", bench::LargestBuilding,
                                                             static_cast<int>(state.range(0)));
    project.Use(Files);
    const model::ProjectModel& m = model::Model;
    // Both totals run over all iterations and are divided by the iteration count at the end.
    std::int64_t admitted = 0, segments = 0;
    for (auto _ : state) {
        // Built afresh in each iteration, since the vector is moved into the index below; reading
        // the beam records and indexing them are therefore part of the measured time.
        std::vector<BeamAtColumn> beams;
        beams.reserve(static_cast<std::size_t>(m.BeamCount));
        model::BeamRecord rec;
        for (std::int32_t t = 1; t <= m.BeamCount; ++t) {
            // Record t and BeamTable[t] describe the same beam: both are numbered from 1, so the
            // loop runs up to and including BeamCount.
            rt::Get(model::BeamFileNo, t, rec);
            const model::BeamEntry& e = m.BeamTable[t];
            BeamAtColumn b;
            b.Beam = t, b.Real = (t % 3) != 0;  // every third member a strip, so columns are admitted
            b.StartColumn = rec.Get(model::BeamRecord::StartColumn), b.EndColumn = rec.Get(model::BeamRecord::EndColumn);
            // A real beam keeps its depth from the table, while a strip gets the fixed height 25
            // in place of it. Of beams 1 to 6, numbers 3 and 6 are strips.
            b.MemberAxis = e.LineAxis, b.Height = b.Real ? e.Depth : 25, b.SlabBeside = 15, b.StirrupSpacing = 30;
            beams.push_back(b);
        }
        // The index takes over the beams and stays in scope for the whole column pass, during
        // which the pointers from AtColumn are in use.
        const FramingMemberIndex index(std::move(beams));
        for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
            AdmissionColumn col;
            col.ColumnNumber = c, col.Width = m.ColumnTable[c].SizeX, col.Depth = m.ColumnTable[c].SizeY;
            const std::vector<const BeamAtColumn*> at = index.AtColumn(c);
            const PunchingAdmission a = AdmitColumnPunching(col, at, {1, 3, 5});
            // A column that is not admitted gets no outline, so the segment total covers admitted
            // columns only.
            if (!a.Admitted) continue;
            ++admitted;
            PunchingOutline o;
            // The outline is filled from index 1 to 5, which is why both coordinate arrays below
            // carry an unused 0 in front.
            o.Resize(5);
            const double bx = col.Width / 2, by = col.Depth / 2;
            // The corners go round the rectangle about the column's centre, and the fifth repeats
            // the first to close it. A column of 40 by 60 has bx = 20 and by = 30 and gives
            // (-20,-30), (20,-30), (20,30), (-20,30), (-20,-30).
            const double xs[] = {0, -bx, bx, bx, -bx, -bx}, ys[] = {0, -by, -by, by, by, -by};
            for (int i = 1; i <= 5; ++i) o.X[i] = xs[i], o.Y[i] = ys[i], o.Thickness[i] = a.h, o.EdgeMark[i] = 1;
            CriticalSectionRules r;
            r.d = a.d, r.h = a.h, r.OrientationSign = -1;
            // The function passed in answers 1 at every point, so the position of a point makes no
            // difference to its answer. Adding up the kept segments also makes the result count as
            // used.
            segments += static_cast<std::int64_t>(BuildCriticalSection(o, r, [](double, double) { return 1; }).Kept.size());
        }
    }
    state.counters["columns"] = m.ColumnCount;
    state.counters["beams"] = m.BeamCount;
    // An average per iteration: 12,000 admitted columns in each of 3 iterations add up to 36,000
    // and are reported as 12,000.
    state.counters["admitted"] = static_cast<double>(admitted) / static_cast<double>(state.iterations());
    state.counters["segments"] = static_cast<double>(segments) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PrintedColumnPunchingStages)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole chapter to the graphic page file: every column's admission
// (the beams give the slab thickness, so every column with slab beside its
// beams is checked), critical section with its sketch, verdict and block.
void BM_PrintedColumnPunchingChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    // Same name, spec and storey count as the stages benchmark, so whichever of the two runs
    // second reuses the building already written.
    bench::ChapterProject& project = bench::ChapterProjectOf("column-punching-print", bench::LargestBuilding,
                                                             static_cast<int>(state.range(0)));
    project.Use({{model::SlabResultFileNo, ".FLO", 200},
                 {model::BeamFileNo, ".BEA", model::BeamRecordLength},
                 {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
                 {model::BeamRebarFileNo, ".KMX", 300},
                 {model::VerticalRebarFileNo, ".SMX", model::VerticalRebarRecordLength}});
    // Reset to the default values first, so that the three settings given here are the only ones
    // that differ from them.
    ShearPunchingSettings = ShearPunchingSettingValues{};
    ShearPunchingSettings.BeamSupportedPunching = 1;
    ShearPunchingSettings.SlabCover = 2, ShearPunchingSettings.BeamCover = 3;
    // Has to follow Use, which sets the output mode to the text file; set earlier, it would be
    // overwritten.
    dralip::Engine.OutputMode = dralip::OutputGraphicFile;
    // The suffix is added to the whole text file name, giving OUT.PRN.GPR, so the graphic output
    // does not replace the text report of the same project.
    const std::string out = project.OutputFile() + ".GPR";
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        PrintColumnPunchingCheck();
        // The flush belongs before the Close, while the output file number is still open, and
        // within the iteration, so that it is timed with the chapter.
        dralip::FlushGraphicPage();
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["slabs"] = model::Model.FloorCount;
    // The counter as the last iteration leaves it, not an average like the totals of the stages
    // benchmark.
    state.counters["pages"] = dralip::Engine.PageCounter;
}

BENCHMARK(BM_PrintedColumnPunchingChapter)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
