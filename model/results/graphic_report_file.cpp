/*
 * Walks a graphic report once, keeping the highest page number and picture index met. Picture
 * blocks are passed over up to their end marker, whose number is the one counted; any other line
 * is taken as a page record, and its two counts tell how many lines to jump. Without the jump, a
 * page's items would be read as page records themselves.
 */
#include "model/results/graphic_report_file.h"

#include <algorithm>
#include <fstream>

#include "common/helpers/csv_line.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"

namespace model {

GraphicReportScan ScanGraphicReportFile(const std::string& path) {
    GraphicReportScan s;
    if (!rt::FileExists(path) || rt::FileLen(path) < 1000) return s;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    auto next = [&]() -> bool {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    // Counts read from the file are bounded by what a page may hold.
    constexpr double MaxItems = 50000;
    while (next()) {
        if (line.rfind("//GifPicture//", 0) == 0) {
            bool closed = false;
            while (next())
                if (line.rfind("//EndOffGifPicture//", 0) == 0) {
                    closed = true;
                    break;
                }
            if (!closed) break;
            const auto hash = line.find('#');
            if (hash == std::string::npos) continue;
            const double n = rt::Val(std::string_view(line).substr(hash + 1));
            // "#5" gives index 4, and "#0" gives 0 rather than -1. Large numbers are capped before
            // the conversion to an integer.
            const std::int32_t k = n > 1e6 ? 1000000 : std::max(0, static_cast<std::int32_t>(n) - 1);
            s.HighestPicture = std::max(s.HighestPicture, k);
            continue;
        }
        common::SplitCsvLine(line);
        const auto& f = common::NumberText.CsvFields;
        const double page = rt::Val(f[1]);
        // Numbers from 2e9 up are ignored, so the conversion fits 32 bits.
        if (page > s.HighestPage && page < 2e9) s.HighestPage = static_cast<std::int32_t>(page);
        const double lines = std::clamp(rt::Val(f[2]), 0.0, MaxItems);
        const double texts = std::clamp(rt::Val(f[3]), 0.0, MaxItems);
        // 12 lines and 3 texts jump 12 + 2 * 3 = 18 lines.
        const long skip = static_cast<long>(lines) + 2 * static_cast<long>(texts);
        bool ended = false;
        for (long k = 0; k < skip; ++k)
            if (!next()) {
                ended = true;
                break;
            }
        if (ended) break;
    }
    return s;
}

}  // namespace model
