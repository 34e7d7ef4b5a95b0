// The report summary ".DRP" that both risky-building reports read for the
// shear walls' base shear ratios.

#include "fuzz/fuzz_support.h"
#include "model/results/report_summary.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(report_summary) {
    fuzz::ResetReaderStates();
    const std::string path = fuzz::DataFolder() + "/R.DRP";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    double x = 0, y = 0;
    try {
        (void)model::ReadReportSummaryShares(path, x, y);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
