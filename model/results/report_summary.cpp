/*
 * Scans a text file line by line for the two markers, overwriting the pair at each match and
 * leaving the caller's values alone when nothing matches.
 */
#include "model/results/report_summary.h"

#include "common/helpers/number_text.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

bool ReadReportSummaryShares(const std::string& path, double& x, double& y) {
    if (!rt::FileExists(path)) return false;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    bool found = false;
    try {
        while (!rt::Eof(f)) {
            std::string line = rt::LineInput(f);
            const std::size_t px = line.find("Csx="), py = line.find("Csy=");
            // The padding gives a marker at the line's end four characters to cut, all blanks.
            line += "    ";
            if (px != std::string::npos && py != std::string::npos) {
                x = common::ValDot(line.substr(px + 4, 4));
                y = common::ValDot(line.substr(py + 4, 4));
                found = true;
            }
        }
    } catch (...) {
        // Frees the file number before the error goes on to the caller.
        rt::Close(f);
        throw;
    }
    rt::Close(f);
    return found;
}

}  // namespace model
