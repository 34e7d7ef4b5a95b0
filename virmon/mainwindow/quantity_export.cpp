/*
 * Turns the project's quantity report into a workbook beside it and opens that workbook once it
 * has been saved.
 */
#include "virmon/mainwindow/quantity_export.h"

#include <cstdlib>

#include "model/project/working_folder.h"
#include "platform/office/open_document.h"
#include "platform/rt/filesys.h"
#include "virmon/mainwindow/quantity_sheet.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

void ExportQuantitiesToSpreadsheet(ZovMain& w) {
    const std::string report = model::Paths.ProjectBasePath + ".KSF";
    if (!rt::FileExists(report)) return;
    office::Workbook book;
    const int rows = FillQuantitySheet(report, book);
    if (rows > 0) {
        const std::string target = model::Paths.ProjectBasePath + "_KSF.xlsx";
        // The environment variable suppresses opening by merely being set, whatever its value; the
        // file is written either way.
        if (book.Save(target) && !std::getenv("ZOV_TEST")) office::OpenDocument(target);
    } else {
        w.Command[85].SetEnabled(false);
    }
}

}  // namespace virmon
