#pragma once
// Printed chapter benchmarks: a generated building per storey count, written
// once, whose model and result files are put in force before a chapter is
// written to the report text file again and again.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/largest_building.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace bench {

// A result file a chapter reads: its file number, extension and record length.
struct ChapterFile {
    int number;
    const char* extension;
    int recordLength;
};

class ChapterProject {
public:
    ChapterProject(const std::string& name, const demo::BuildingSpec& spec)
        : spec_(spec), project_(name + "-" + std::to_string(spec.storeys), spec) {}

    // The model of this building and `files` open, every storey printed,
    // output to the report text file.
    void Use(const std::vector<ChapterFile>& files) {
        rt::Files.CloseAll();
        model::Model = model::ProjectModel{};
        FillModel(spec_);
        const std::string& base = project_.result.basePath;
        for (const ChapterFile& f : files) rt::Open(f.number, base + f.extension, rt::OpenMode::Random, f.recordLength);
        if (rt::Files.IsOpen(model::PanelFileNo))
            model::ResultFiles.PanelRecordCount =
                static_cast<std::int32_t>(rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength);
        for (int s = 0; s <= 100; ++s) dralip::Engine.StoreyPrintFlags[s] = -1;
        dralip::Engine.OutputMode = dralip::OutputTextFile;
    }
    ~ChapterProject() { rt::Files.CloseAll(); }

    std::string OutputFile() const { return project_.folder / "OUT.PRN"; }

private:
    demo::BuildingSpec spec_;
    WrittenProject project_;
};

// The project of `spec` for the benchmark's storey count (state.range(0)),
// written on first use and kept for the program's run. The files an earlier
// benchmark's chapter left open are closed first: the generator reads its
// libraries on file numbers the result files take, as a start-up reads them
// before it opens any result file.
inline ChapterProject& ChapterProjectOf(const std::string& name, demo::BuildingSpec spec, int storeys) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<ChapterProject>> projects;
    auto& p = projects[{name, storeys}];
    spec.storeys = storeys;
    if (!p) {
        rt::Files.CloseAll();
        p = std::make_unique<ChapterProject>(name, spec);
    }
    return *p;
}

// Writes the chapter to the report text file once per iteration.
template <class Chapter>
void WriteChapterRepeatedly(benchmark::State& state, ChapterProject& project, const std::vector<ChapterFile>& files,
                            Chapter chapter) {
    project.Use(files);
    const std::string out = project.OutputFile();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        chapter();
        rt::Close(dralip::OutputFileNumber);
    }
}

}  // namespace bench
