// The outside mat-foundation analysis file "<base>.SO1": its carried values
// read, and written back into the same file; a file the reader refused is
// never written.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/mat_foundation_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(mat_foundation) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".SO1";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::MatFoundationValues values;
    std::string message;
    const model::MatFoundationRead read = model::ReadMatFoundationValues(path, values, message);
    if (read == model::MatFoundationRead::Values) {
        if (!model::WriteMatFoundationValues(path, values, message)) __builtin_trap();
        model::MatFoundationValues again;
        if (model::ReadMatFoundationValues(path, again, message) != model::MatFoundationRead::Values) __builtin_trap();
        if (again.Records.size() != values.Records.size()) __builtin_trap();
    }
    rt::Files.CloseAll();
}
