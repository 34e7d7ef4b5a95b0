#pragma once
// What the fuzz targets share: a scratch program and data folder of the
// process, the input written there as a file, and the reader states reset.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace model {
struct ProjectModel;
}

namespace fuzz {

// The process's scratch folder (in memory where /dev/shm exists), made on
// first use and removed when the process ends; the settings store points into it.
const std::string& Scratch();
// Its program folder ("prog") and data folder ("data").
std::string ProgramFolder();
std::string DataFolder();

// Writes `bytes` as the whole file at `path` (a path inside Scratch()).
void WriteFile(const std::string& path, std::string_view bytes);
// The whole file at `path` ("" when it cannot be read).
std::string ReadFile(const std::string& path);
// Removes every file in the program and data folders.
void ClearFolders();

// The open files closed, the start-up log emptied, the model's paths set to
// the scratch folders with the project base "<data>/P". Each target resets
// the states its readers fill itself: resetting every one (the project model
// alone is some hundred megabytes of fixed tables) would cost most of a run.
void ResetReaderStates();

// As model::ResetProjectModel, without building a new model: a blank one is
// copied over it, which keeps every table's storage (allocating and freeing
// them took most of a run), and in the fuzz build copies of each table only
// the elements the runs since changed. Compiled without the fuzzer's coverage
// instrumentation (fuzz_model_reset.cpp), which would count every copied value.
void ResetProjectModelQuickly();
// model::Model = `model`, the same way.
void CopyIntoProjectModel(const model::ProjectModel& model);

// `state` made blank by assignment from a blank copy kept for its type: in
// the fuzz build the tables copy only what the runs since changed
// (platform/rt/table.h), where building a new state would allocate and clear
// every table of it.
template <typename State>
void ResetToBlank(State& state) {
    static const State blank{};
    state = blank;
}

// Splits the input at each `separator` byte into at most `parts` pieces (the
// last one takes the rest); missing pieces are empty.
std::vector<std::string_view> Split(std::string_view input, char separator, std::size_t parts);

// The registered targets (test build): name and function, by name.
struct Target {
    std::string name;
    TargetFunction run;
};
const std::vector<Target>& Targets();

}  // namespace fuzz
