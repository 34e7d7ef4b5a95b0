/*
 * Moves the three member capacity tables between memory and their result files.
 * RecreateCapacityTables sizes them from CapacityRun.In, so the inputs must be loaded first, and
 * WriteCapacityTables later opens the files and writes them out. Capacity.CapacityFilesOpen keeps
 * the files from being reopened.
 */
#include "virmon/capacity/capacity_files.h"

#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"

namespace virmon {

namespace {

void Reopen(int number, const char* extension, int length) {
    rt::Close(number);
    rt::Open(number, model::ResultPath(model::Paths.ProjectBasePath, extension), rt::OpenMode::Random, length);
}

template <typename R>
void WriteTable(int number, const std::vector<R>& table) {
    // Entry 0 is a placeholder, so the table index is also the record number. A table without
    // members has size 1 or 0 and writes nothing.
    for (std::size_t i = 1; i < table.size(); ++i) rt::Put(number, static_cast<long long>(i), table[i]);
}

}  // namespace

void OpenCapacityFilesForWriting() {
    // The flag must be cleared wherever these numbers are closed or reused, or the next write
    // would go to the wrong file.
    if (Capacity.CapacityFilesOpen != 0) return;
    Reopen(model::CapacityColumnFileNo, ".GKO", static_cast<int>(model::MemberCapacityRecord::size()));
    Reopen(model::CapacityBeamFileNo, ".GKI", static_cast<int>(model::BeamEndCapacityRecord::size()));
    Reopen(model::CapacityWallFileNo, ".GKW", static_cast<int>(model::WallCapacityRecord::size()));
    Capacity.CapacityFilesOpen = 1;
}

void WriteCapacityTables() {
    OpenCapacityFilesForWriting();
    WriteTable(model::CapacityColumnFileNo, Capacity.ColumnEndCapacities);
    WriteTable(model::CapacityBeamFileNo, Capacity.BeamEndCapacities);
    WriteTable(model::CapacityWallFileNo, Capacity.WallCapacities);
    Capacity.CapacityFilesOpen = 1;
    Capacity.CapacityResultsPresent = 1;
}

void RecreateCapacityTables() {
    const CapacityInputs& in = CapacityRun.In;
    Capacity.ColumnEndCapacities.assign(static_cast<std::size_t>(in.ColumnCount) + 1, {});
    Capacity.BeamEndCapacities.assign(static_cast<std::size_t>(in.BeamCount) + 1, {});
    Capacity.WallCapacities.assign(static_cast<std::size_t>(in.WallCount) + 1, {});
}

}  // namespace virmon
