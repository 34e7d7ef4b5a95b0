// The storey stiffness file "<base>.SSM" (its diagonal).

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/storey_stiffness_file.h"

ZOV_FUZZ_TARGET(storey_stiffness_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".SSM";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    // The row count from the input's first byte, so that short and long
    // matrices are both tried.
    const long rows = size > 0 ? data[0] % 40 : 3;
    const model::StoreyStiffness k = model::ReadStoreyStiffnessFile(path, rows);
    if (k.Kx.size() != static_cast<std::size_t>(rows) + 1 || k.Kr.size() != k.Kx.size()) __builtin_trap();
}
