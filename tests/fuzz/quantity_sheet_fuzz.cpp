// The quantity take-off report ".KSF" read into a spreadsheet: lines split at
// the report font's bar character into cells.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "platform/office/workbook.h"
#include "platform/rt/errors.h"
#include "virmon/mainwindow/quantity_sheet.h"

ZOV_FUZZ_TARGET(quantity_sheet) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".KSF";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        office::Workbook book;
        virmon::FillQuantitySheet(path, book);
    } catch (const rt::VbError&) {
    }
}
