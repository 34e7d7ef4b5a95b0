// The building values of the risk forms (every beam and every column's
// ".COL" record once) and the 2019 concrete form written from them, on the
// largest generated building and on one of half its storeys: the time grows
// with the members, not with their square.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/office_export/risk_form_inputs.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/office_export/risk_forms.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
};

void BM_RiskForms(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project =
        bench::ChapterProjectOf("risk-forms", bench::LargestBuilding, static_cast<int>(state.range(0)));
    project.Use(Files);
    model::Paths.ProgramFolder = demo::DefaultDataSource();  // the form templates
    dralip::Engine.RiskFormFormat = 1;
    for (auto _ : state) {
        office_export::LoadRiskFormInputs();
        office_export::FormInputs.SeismicCodeIndex = 6;
        office_export::FormInputs.ProjectBasePath = project.OutputFile();
        office_export::WriteRiskForms();
    }
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnCount;
}

BENCHMARK(BM_RiskForms)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
