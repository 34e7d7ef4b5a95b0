// The bar table "<base>.BAR", the welded-mesh library "HASIR.LIB" and the
// ZUR product library "ZUR.LIB" as the model reads them, split at
// record-separator bytes.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/libraries/libraries.h"
#include "model/project/working_folder.h"

ZOV_FUZZ_TARGET(bar_libraries) {
    fuzz::ResetReaderStates();
    model::BarLibraries = model::BarLibraryState{};
    model::ZurWriteTimeoutMs = 0;
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', 3);
    fuzz::WriteFile(model::Paths.ProjectBasePath + ".BAR", parts[0]);
    fuzz::WriteFile(fuzz::ProgramFolder() + "/HASIR.LIB", parts[1]);
    fuzz::WriteFile(fuzz::ProgramFolder() + "/ZUR.LIB", parts[2]);
    for (void (*reader)() : {model::ReadRebarTableFile, model::ReadMeshLibrary, model::LoadZurLibrary}) {
        try {
            reader();
        } catch (const rt::VbError&) {
        }
        rt::Files.CloseAll();
    }
}
