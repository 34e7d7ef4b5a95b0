#pragma once
// The printing program run headless on a start-up fixture's demo project
// (ZOV_PRINT), and the table cells of its text and of the viewer's report
// lines, so that a test can put a value the viewer shows beside the printed
// one.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/helpers/language_state.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "support/temp_folder.h"
#include "virmon/capacity/capacity_ratio_run.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {

inline std::string ShellOutput(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

// The chapters of tab `tab` of the printing program's selection dialog,
// printed headless into `out` (a ".PRN" text) on the current project of
// the data folder beside `program`.
inline std::string PrintedText(const std::string& program, const std::string& settings, const std::string& out, int tab = 0) {
    namespace fs = std::filesystem;
    // Another test may be running the copy already in this folder: writing
    // over a running program fails ("Text file busy"), so the new copy takes
    // its own name and is renamed over the old one, which the running
    // program keeps until it ends.
    const std::string fresh = program + "/dralip." + std::to_string(getpid()) + ".new";
    fs::copy_file(std::string(ZOV_BINARY_DIR) + "/bin/dralip", fresh, fs::copy_options::overwrite_existing);
    fs::rename(fresh, program + "/dralip");
    const std::string rc = ShellOutput("ZOV_SETTINGS_DIR='" + settings + "' QT_QPA_PLATFORM=offscreen ZOV_PRINT='" + out +
                                       "' ZOV_PRINT_TAB=" + std::to_string(tab) + " '" + program + "/dralip' 2>&1; echo rc=$?");
    EXPECT_NE(rc.find("rc=0"), std::string::npos) << rc;
    return testing_support::ReadFile(out);
}

inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        at = end + 1;
    }
    return out;
}

// The cells of a table row between its vertical rules (the report font's ¡).
inline std::vector<std::string> RowCells(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    for (std::size_t bar = row.find('\xA1'); bar != std::string::npos; bar = row.find('\xA1', at)) {
        cells.push_back(row.substr(at, bar - at));
        at = bar + 1;
    }
    cells.push_back(row.substr(at));
    return cells;
}

// The cells of a row of the viewer's report lines between its rules "¡".
inline std::vector<std::string> ViewerRowCells(const std::string& line) {
    std::vector<std::string> c;
    std::size_t from = 0;
    const std::string bar = "¡";
    for (std::size_t at = line.find(bar); at != std::string::npos; at = line.find(bar, from)) {
        c.push_back(line.substr(from, at - from));
        from = at + bar.size();
    }
    c.push_back(line.substr(from));
    return c;
}

// The lines of the member capacity ratio table "KOLONLARIN r KAPASİTE
// ORANI" (its columns' and walls' rows), up to the beams' table.
inline std::vector<std::string> MemberRatioTableLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("r KAPAS") == std::string::npos) ++i;
    for (; i < lines.size(); ++i) {
        if (lines[i].find("KIRISLER") != std::string::npos || lines[i].find("KİRİŞLER") != std::string::npos) break;
        out.push_back(lines[i]);
    }
    return out;
}

// Per member label (the first cell of its case-1 row: "S…" a column, "P…" a
// wall) and case row (-X, +X, -Y, +Y) the cells of the member capacity
// ratio table; `cells` splits a row at its rules.
using RatioTableRows = std::map<std::string, std::map<std::string, std::vector<std::string>>>;
template <typename Split>
RatioTableRows CapacityRatioTableRows(const std::vector<std::string>& lines, Split cells) {
    RatioTableRows out;
    std::string member;
    for (const std::string& line : MemberRatioTableLines(lines)) {
        const std::vector<std::string> c = cells(line);
        if (c.size() < 12) continue;
        const std::string dir = rt::Trim(c[2]);
        if (dir != "-X" && dir != "+X" && dir != "-Y" && dir != "+Y") continue;
        if (dir == "-X") member = rt::Trim(c[1]);
        if (member.empty()) continue;
        out[member][dir] = c;
    }
    return out;
}

// The texts of the viewer's report lines of the capacity ratio tables, in
// Turkish, on the project the viewer has started.
inline std::vector<std::string> ViewerCapacityRatioLines() {
    common::Language.EnglishFlag = 0;
    ShowCapacityReport(-2);
    ReportLineList out;
    ReportCapacityRatios(out, 2);
    std::vector<std::string> lines;
    for (const auto& [text, colour] : out.lines) lines.push_back(text);
    return lines;
}

// The cell `cell` of the row labelled `label` (its second cell) in the first
// table after the line that holds `heading` and the line that holds `column`;
// -1 with a failure when there is none.
inline double CellAfter(const std::string& text, const std::string& heading, const std::string& column, const std::string& label,
                        std::size_t cell) {
    const std::vector<std::string> lines = TextLines(text);
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find(heading) == std::string::npos) ++i;
    while (i < lines.size() && lines[i].find(column) == std::string::npos) ++i;
    for (; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() > cell && c[1] == label) return rt::Val(c[cell]);
    }
    ADD_FAILURE() << "no row " << label << " after " << heading;
    return -1;
}

}  // namespace virmon::test
