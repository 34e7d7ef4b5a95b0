#pragma once
// The report summary file (".DRP"): the short list of the seismic checks that
// the report summary shows. It is written once, by running the seismic report
// in summary mode, and kept until a caller deletes it to force a new one.

#include <string>
#include <vector>

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// Writes "<base>.DRP" when it is missing: the isolation line, or the "not
// required" line when the spectrum gives no seismic load, or the summary
// lines of the seismic report run in summary mode (its list lines go to
// `out`). An existing file is left as it is. Returns true when it wrote.
bool WriteReportSummaryFile(const SeismicReportInputs& in, ReportLines& out);

// The lines of "<base>.DRP"; none when the file is missing.
std::vector<std::string> ReadReportSummaryFile(const std::string& basePath);

// Whether an item of "<base>.DRP" (items split at commas, as the text
// reader splits them) holds both "R => 4/5 R" and "  !": the report that
// wrote it proposed the reduced behaviour factor.
bool SummaryOffersArrangement(const std::string& basePath);

// The outside performance program's result files of the current level set
// ("<base>_DD1.PERF" ...). Results that do not fit the current set are never
// deleted: they are listed as stale, and the summary asks for a new run.
struct PerformanceFiles {
    bool Ready = false;
    std::vector<std::string> Stale;  // paths of the result files deleted, to be run again
    bool WrongAccelerations = false;  // two levels wanted, run 3, neither DD1 nor DD3 present
};
PerformanceFiles CheckPerformanceFiles(const std::string& basePath, const std::string& outputFolder, int run,
                                       bool twoLevels);

}  // namespace virmon
