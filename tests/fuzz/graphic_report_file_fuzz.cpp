// The viewer's graphic report file, scanned before a report is appended.

#include "fuzz/fuzz_support.h"
#include "model/results/graphic_report_file.h"
#include "platform/rt/errors.h"

ZOV_FUZZ_TARGET(graphic_report_file) {
    fuzz::ResetReaderStates();
    const std::string path = fuzz::DataFolder() + "/P_A23.GPR";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        model::ScanGraphicReportFile(path);
    } catch (const rt::VbError&) {
    }
}
