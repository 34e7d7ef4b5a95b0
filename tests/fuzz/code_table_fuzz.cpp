// The load-factor table "ZOV4.COD" and the unit prices "FIYAT.BIL", split at
// a record-separator byte.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/settings/code_table.h"

ZOV_FUZZ_TARGET(code_table) {
    fuzz::ResetReaderStates();
    model::CodeTables = model::CodeTableState{};
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', 2);
    fuzz::WriteFile(fuzz::ProgramFolder() + "/ZOV4.COD", parts[0]);
    fuzz::WriteFile(fuzz::ProgramFolder() + "/FIYAT.BIL", parts[1]);
    try {
        model::ReadCodeTable();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
    try {
        model::ReadUnitPricesAndTables();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
