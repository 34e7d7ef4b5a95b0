// The prestressed precast panel chapter written to the text file on the
// largest generated building and on one of half its storeys, every slab a
// panel slab and the live load changed storey by storey, so that each
// storey is a group of its own: the slabs are gathered into their groups
// in one pass and each group is designed once, so the time grows with the
// slabs and the groups, not with their product.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/printed_chapters.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/wall_effect/precast_panel_report.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::SlabResultFileNo, ".FLO", static_cast<int>(model::SlabResultRecord::Size)},
};

// The PT-20 panel of the demo catalogue as catalogue 3, entry 2.
void PanelCatalogue() {
    model::LoadUseState& u = model::LoadUse;
    u.SlabSystemCount = std::max<std::int32_t>(u.SlabSystemCount, 3);
    model::SlabSystemLibrary& lib = u.SlabSystemLibraries[3];
    lib.Kind = 1;
    lib.ItemCount = 2;
    model::SlabSystemItem& item = lib.Items[2];
    item.Name = "PT-20";
    item.Weight = 280;
    item.Int42 = 20;
    item.Long48 = 1400;
    item.Long52 = 70000;
    item.Real56 = 9.9f;
    model::FillStrandTable();
    // The classes of the project the start-up would load: C25, S420.
    common::MaterialState& m = common::Materials;
    for (int k = 0; k <= 20; ++k) m.ConcreteClassStrength[k] = 250;
    for (int k = 0; k <= 10; ++k) m.SteelClassStrength[k] = 4200;
    m.ConcreteMaterialFactor = 1.5f;
    m.SteelMaterialFactor = 1.15f;
}

void BM_PrecastPanelChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.panelSlab = true;
    bench::ChapterProject& project = bench::ChapterProjectOf("precast-panels", spec, static_cast<int>(state.range(0)));
    project.Use(Files);
    PanelCatalogue();
    auto& floors = model::Model.FloorTable;
    dralip::slab_beam::PrecastGrouping groups;
    for (int s = 1; s <= model::Model.FloorCount; ++s) {
        model::FloorEntry& e = floors[s];
        e.V3 = 0.55f;
        e.V4 = 0.2f + 0.001f * static_cast<float>(e.Number / model::Model.SlabDivisor);
        e.V5 = 1;
        e.V8 = 120;
        e.V13 = 5;
        e.V25 = 2;
        e.V30 = 302;
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, s, r);
        groups.Add(s, 3, 2, r);
    }
    // The model in force is the one changed above (WriteChapterRepeatedly
    // would load it afresh).
    const std::string out = project.OutputFile();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::wall_effect::PaneltonPrestressReport(static_cast<int>(groups.Groups.size()), groups.Groups,
                                                     groups.SlabGroup, 1);
        rt::Close(dralip::OutputFileNumber);
    }
    // The designs the file holds (one "Mdes=" line each).
    std::ifstream text(out);
    const std::string written((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    int designs = 0;
    for (std::size_t p = written.find("Mdes="); p != std::string::npos; p = written.find("Mdes=", p + 1)) ++designs;
    state.counters["designs"] = designs;
    if (designs == 0) state.SkipWithError(written.substr(written.find("\nPT-20"), 400).c_str());
    state.counters["slabs"] = model::Model.FloorCount;
    state.counters["groups"] = static_cast<double>(groups.Groups.size());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_PrecastPanelChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
