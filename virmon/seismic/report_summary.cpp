/*
 * Writes and reads the summary file of the seismic report and decides whether the performance
 * program's result files can be used. WriteReportSummaryFile opens the file under the shared
 * SummaryFileNumber and then runs the report, which adds its summary lines while that number is
 * open. SummaryOffersArrangement searches the lines that ReadReportSummaryFile returns, so a
 * missing file simply offers nothing.
 */
#include "virmon/seismic/report_summary.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace virmon {

bool WriteReportSummaryFile(const SeismicReportInputs& in, ReportLines& out) {
    const std::string path = in.BasePath + ".DRP";
    if (rt::FileExists(path)) return false;
    // Written beside and renamed into place when whole: a failed write leaves
    // no summary, so the next report writes it again.
    try {
        rt::ReplaceFileWith(path, SummaryFileNumber, [&](const std::string& fresh) {
            rt::Open(SummaryFileNumber, fresh, rt::OpenMode::Output);
            if (in.IsolatorCount > 0)
                rt::Print(SummaryFileNumber, common::LangText("DEPREM IZOLATORU KULLANILMISTIR.", "USED SEISMIC ISOLATION."));
            // With the new code flag a product of 0 means that at least one of the two DD2
            // spectrum values is 0. Otherwise the code must be below 6 and the acceleration
            // exactly 0.
            const bool notRequired =
                in.NewCodeFlag == 1 ? in.Sds[2] * in.Sd1[2] == 0 : (in.SeismicCode < 6 && in.A == 0);
            if (notRequired) {
                std::string line = common::LangText("Ao=0, DEPREM RAPORUNA GEREK YOKTUR", "Ao=0, SEISMIC REPORT NOT REQIRED");
                if (in.NewCodeFlag == 1) line = rt::Replace(line, "Ao=0", "Sds=0");
                rt::Print(SummaryFileNumber, line);
            } else {
                // The UBC97 spectrum family leaves six empty lines at the top.
                if (in.SpectrumOption == 3)
                    for (int k = 0; k < 6; ++k) rt::Print(SummaryFileNumber, "");
                WriteSeismicReport(out, in, 1);
                ReportRun.SummaryMode = 0;
            }
        });
    } catch (...) {
        // The mode is shared state; left on after a failure, it would carry over into the next
        // report.
        ReportRun.SummaryMode = 0;
        throw;
    }
    return true;
}

std::vector<std::string> ReadReportSummaryFile(const std::string& basePath) {
    std::vector<std::string> lines;
    const std::string path = basePath + ".DRP";
    if (!rt::FileExists(path)) return lines;
    const int n = rt::FreeFile();
    rt::Open(n, path, rt::OpenMode::Input);
    while (!rt::Eof(n)) lines.push_back(rt::LineInput(n));
    rt::Close(n);
    return lines;
}

bool SummaryOffersArrangement(const std::string& basePath) {
    for (const std::string& line : ReadReportSummaryFile(basePath)) {
        std::size_t from = 0;
        // The bound is inclusive, so the item after a closing comma is looked at as an empty one.
        // For "a,b" the items start at 0 and 2; then `from` is 4, past the size of 3, and the loop
        // ends.
        while (from <= line.size()) {
            const std::size_t comma = std::min(line.find(',', from), line.size());
            const std::string item = line.substr(from, comma - from);
            // Both marks must stand in the same item; spread over two items they do not count.
            if (item.find("R => 4/5 R") != std::string::npos && item.find("  !") != std::string::npos) return true;
            from = comma + 1;
        }
    }
    return false;
}

PerformanceFiles CheckPerformanceFiles(const std::string& basePath, const std::string& outputFolder, int run,
                                       bool twoLevels) {
    PerformanceFiles p;
    const std::string d1 = basePath + "_DD1.PERF", d2 = basePath + "_DD2.PERF", d3 = basePath + "_DD3.PERF";
    const bool has1 = rt::FileExists(d1), has2 = rt::FileExists(d2), has3 = rt::FileExists(d3);
    const bool folder = rt::FolderExists(outputFolder);
    // Either file alone is enough to prevent this warning. Taking the run back to 2 also fails the
    // test for Ready below.
    if (folder && run == 3 && twoLevels && !has1 && !has3) {
        run = 2;
        p.WrongAccelerations = true;
    }
    const bool present = twoLevels ? (has1 && has3) : has2;
    // Ready needs the folder, a run above 2 and the full set: DD1 and DD3 for two levels, else
    // DD2. With DD1 alone out of two, Ready stays false and DD1 is listed as stale.
    p.Ready = folder && run > 2 && present;
    if (!p.Ready) {
        if (twoLevels) {
            if (has1) p.Stale.push_back(d1);
            if (has3) p.Stale.push_back(d3);
        } else if (has2) {
            p.Stale.push_back(d2);
        }
        // Results that do not fit the level set of a new run are deleted.
        for (const std::string& f : p.Stale)
            if (rt::FileExists(f)) rt::Kill(f);
    }
    return p;
}

}  // namespace virmon
