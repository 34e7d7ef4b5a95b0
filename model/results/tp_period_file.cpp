/*
 * Reads periods, sums and mode rows from a small comma-separated text file and writes marker lines
 * back into it. Both operations go through ReadLines, which holds the lines in memory and closes
 * the file before parsing or rewriting begins. ReadPeriodFile works by line number, counted from
 * 1, and treats the last line apart, because items cut off by the end of the file must leave the
 * caller's values alone.
 */
#include "model/results/tp_period_file.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/helpers/number_text.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace model {

namespace {

// Five leading lines and at most ten mode rows need 15 lines, so the cap does not cut the mode
// table.
constexpr int MaxLines = 20;

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    try {
        while (!rt::Eof(f) && static_cast<int>(lines.size()) < MaxLines) lines.push_back(rt::LineInput(f));
    } catch (const rt::VbError&) {
        // A line that cannot be read ends the file.
    }
    rt::Close(f);
    return lines;
}

// The comma-separated numbers of a line; missing ones are 0.
std::vector<double> Numbers(const std::string& line, std::size_t count) {
    std::vector<double> v(count, 0.0);
    std::size_t start = 0;
    // A line that ends in a comma leaves start equal to the line size; that last empty field is
    // still taken, as 0.
    for (std::size_t k = 0; k < count && start <= line.size(); ++k) {
        const std::size_t comma = line.find(',', start);
        const std::size_t end = comma == std::string::npos ? line.size() : comma;
        v[k] = rt::Val(rt::Trim(std::string_view(line).substr(start, end - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return v;
}

// The number of items on the last line of a file: its non-blank fields.
std::size_t Fields(const std::string& line) {
    if (rt::Trim(line).empty()) return 0;
    std::size_t n = 1;
    // Commas are counted, so "0.8,0.7" has 2 fields.
    for (const char c : line)
        if (c == ',') ++n;
    return n;
}

}  // namespace

std::string PeriodFilePath(const std::string& basePath, bool finiteElementResults) {
    if (finiteElementResults && rt::FileExists(basePath + ".TP2")) return basePath + ".TP2";
    if (rt::FileExists(basePath + ".TP1")) return basePath + ".TP1";
    return "";
}

bool ReadPeriodFile(const std::string& path, PeriodFileData& d) {
    if (path.empty() || !rt::FileExists(path)) return false;
    const std::vector<std::string> lines = ReadLines(path);
    const auto line = [&](int k) -> std::string { return k <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k - 1)] : ""; };
    const int count = static_cast<int>(lines.size());
    // The items of line k, each read only while the file has not ended.
    const auto take = [&](int k, std::initializer_list<double*> items) {
        if (k > count) return;
        const std::vector<double> v = Numbers(line(k), items.size());
        const std::size_t present = k < count ? items.size() : Fields(line(k));
        std::size_t i = 0;
        for (double* item : items) {
            if (i < present) *item = v[i];
            ++i;
        }
    };
    take(1, {&d.Tx, &d.Ty, &d.T1x, &d.T1y});
    take(2, {&d.SumAtx, &d.SumAty, &d.Ctx, &d.Cty, &d.Hn});
    if (count >= 5) {
        const double n = Numbers(line(5), 1)[0];
        // Cut to the size of Modes before the cast: 12 gives 10, 0.5 gives 0.
        d.ModeCount = n >= 1 ? static_cast<int32_t>(std::min<double>(n, MaxPeriodFileModes)) : 0;
    }
    d.ModesRead = 0;
    for (int i = 1; i <= d.ModeCount && 5 + i <= static_cast<int>(lines.size()); ++i) {
        const std::vector<double> m = Numbers(line(5 + i), 3);
        auto& row = d.Modes[static_cast<std::size_t>(i)];
        row[0] = m[0] == 0 ? 0.01f : static_cast<float>(m[0]);
        row[1] = static_cast<float>(m[1]);
        row[2] = static_cast<float>(m[2]);
        d.ModesRead = i;
    }
    return true;
}

bool WritePeriodFileMarker(const std::string& path, double value, int kind) {
    if (path.empty() || !rt::FileExists(path)) return false;
    std::vector<std::string> lines = ReadLines(path);
    const std::size_t at = kind == 0 ? 2 : 3;
    const char* marker = kind == 0 ? "//ALFA//" : "//BPSA//";
    if (lines.size() > at && lines[at].find(marker) != std::string::npos) return true;
    if (lines.size() <= at) lines.resize(at + 1);
    // Other text on this line is replaced; for kind 1 a value of 2 is stored as 3.
    lines[at] = std::string(marker) +
                (kind == 0 ? common::FormatNum(value, "##0.0##") : common::FormatNum(value + 1, "##0"));
    // The outside program's file is replaced whole, never left half written.
    const int f = rt::FreeFile();
    // The callback opens f on the new file and does not close it itself.
    rt::ReplaceFileWith(path, f, [&](const std::string& fresh) {
        rt::Open(f, fresh, rt::OpenMode::Output);
        for (const std::string& l : lines) rt::Print(f, l);
    });
    return true;
}

}  // namespace model
