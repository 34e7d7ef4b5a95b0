// The print engine's chapter index "<output>.IDX" (74-byte records), read
// when a job starts and listed in the output index window.

#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(chapter_index) {
    fuzz::ResetReaderStates();
    for (dralip::ChapterIndexEntry& e : dralip::ChapterIndexList) e = dralip::ChapterIndexEntry{};
    dralip::Engine.OutputBasePath = fuzz::DataFolder() + "/R";
    fuzz::WriteFile(dralip::IndexPath(), fuzz::Text(data, size));
    try {
        dralip::OpenOutputIndex();
        (void)dralip::PrintPageCount();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
