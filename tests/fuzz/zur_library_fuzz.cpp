// "ZUR.LIB" as the ZUR editor reads (and mends) it.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "zur/zur_library.h"

ZOV_FUZZ_TARGET(zur_library) {
    fuzz::ResetReaderStates();
    fuzz::WriteFile(fuzz::ProgramFolder() + "/ZUR.LIB", fuzz::Text(data, size));
    zur::ZurTable table;
    try {
        zur::LoadZurLibrary(fuzz::ProgramFolder(), table);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
