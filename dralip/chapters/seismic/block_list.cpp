/*
 * Copies a block list file into the report line by line and recognises the tables drawn in it by
 * their corner glyphs. For paged output it looks ahead from each table's top line to find the end
 * of its head and its bottom, and uses these to choose the page breaks. Without the file nothing
 * is printed.
 */
#include "dralip/chapters/seismic/block_list.h"

#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/working_folder.h"
#include "model/results/block_list_file.h"

namespace dralip::seismic {

namespace {

bool Has(const std::string& s, const char* a, const char* b) {
    return s.find(a) != std::string::npos && s.find(b) != std::string::npos;
}
bool TopLine(const std::string& s) { return Has(s, "Ú", "¿"); }
bool SeparatorLine(const std::string& s) { return Has(s, "Ã", "´"); }
bool BottomLine(const std::string& s) { return Has(s, "À", "Ù"); }

}  // namespace

void PrintBlockListLines(const std::vector<std::string>& lines) {
    Engine.LineY += 3;
    WriteTextLine("");
    const long n = static_cast<long>(lines.size());
    const bool text = Engine.OutputMode == OutputTextFile;
    long top = 0, headEnd = 0, bottom = 0;  // 1-based line numbers, 0 none
    auto line = [&](long b) { return lines[static_cast<std::size_t>(b - 1)]; };
    auto print = [&](long b) { Line("   " + line(b)); };
    for (long b = 1; b <= n; ++b) {
        if (!text && TopLine(line(b))) {
            top = b;
            headEnd = bottom = 0;
            // The bottom is searched only behind a separator; a table lacking either keeps bottom
            // at 0 and is printed as plain lines.
            for (long k = b + 1; k <= n && headEnd == 0; ++k)
                if (SeparatorLine(line(k))) headEnd = k;
            for (long k = headEnd + 1; headEnd > 0 && k <= n && bottom == 0; ++k)
                if (BottomLine(line(k))) bottom = k;
            if (bottom > 0 && bottom - top < 50 && Engine.UsablePageHeight - 3.0 * static_cast<double>(bottom - top + 2) < Engine.LineY)
                PrintPageHeader(1);
        }
        if (!text && Engine.LineY > Engine.UsablePageHeight - 10) {
            // Inside a table its own bottom line is printed early to close it, then the head is
            // repeated on the new page before line b.
            if (bottom > 0 && b < bottom) {
                print(bottom);
                PrintPageHeader(1);
                for (long k = top; headEnd > 0 && k <= headEnd; ++k) print(k);
                top = headEnd = bottom = 0;
            } else if (bottom > 0 && b == bottom) {
                print(b);
                top = headEnd = bottom = 0;
                // The closing line has just been printed, so the common print below is skipped.
                continue;
            }
        }
        print(b);
        if (bottom > 0 && b >= bottom) top = headEnd = bottom = 0;
    }
}

void PrintBlockList(const ReportValues& v) {
    bool found = false;
    const std::string path = model::Paths.ProjectBasePath + (v.FeaModel != 0 ? ".FEABLK" : ".BLK");
    const std::vector<std::string> lines = model::ReadBlockListFile(path, found);
    if (found) PrintBlockListLines(lines);
}

}  // namespace dralip::seismic
