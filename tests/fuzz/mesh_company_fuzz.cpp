// A mesh company's list "<company>.HAS" and the numbers of the bar table
// "<base>.BAR" as the rebar selection reads them, split at a record-separator byte.

#include "fuzz/fuzz_support.h"
#include "model/libraries/mesh_company_file.h"
#include "model/project/working_folder.h"

ZOV_FUZZ_TARGET(mesh_company) {
    fuzz::ResetReaderStates();
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', 2);
    const std::string company = fuzz::ProgramFolder() + "/DEMMA.HAS";
    const std::string bar = model::Paths.ProjectBasePath + ".BAR";
    fuzz::WriteFile(company, parts[0]);
    fuzz::WriteFile(bar, parts[1]);
    std::vector<std::string> names;
    if (model::ReadMeshCompanyFile(company, names) && names.size() > model::MaxMeshCompanyLines) __builtin_trap();
    std::vector<double> numbers;
    if (model::ReadRebarTableNumbers(bar, 52, numbers) && numbers.size() > 52) __builtin_trap();
}
