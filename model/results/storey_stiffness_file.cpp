/*
 * Extracts the diagonal of a text matrix of 3n rows and splits it into Kx, Ky and Kr, n values
 * apiece from index 1. The reader skips two lines, then has Field cut one field out of a line and
 * Number parse it. Missing lines and unusable fields leave zeros, so Present tells no more than
 * that the file was opened.
 */
#include "model/results/storey_stiffness_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"

namespace model {

namespace {

// Field `index` (from 1) of a line, split as the analysis program writes
// it; empty when the line has fewer fields.
std::string_view Field(std::string_view line, long index) {
    // One comma makes commas the sole separators, so empty fields count: field 2 of "1,,3" is
    // empty. Without commas a run of spaces separates once.
    const bool commas = line.find(',') != std::string_view::npos;
    long n = 0;
    std::size_t at = 0;
    while (at <= line.size()) {
        std::size_t end;
        if (commas) {
            end = line.find(',', at);
            if (end == std::string_view::npos) end = line.size();
        } else {
            while (at < line.size() && line[at] == ' ') ++at;
            if (at >= line.size()) break;
            end = line.find(' ', at);
            if (end == std::string_view::npos) end = line.size();
        }
        if (++n == index) return line.substr(at, end - at);
        at = end + 1;
    }
    return {};
}

float Number(std::string_view field) {
    std::string text;
    for (const char c : field)
        if (c != '"' && c != ' ' && c != '\t') text += c;
    if (text.empty()) return 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The whole text must parse: "12x" gives 0, not 12.
    return end == text.c_str() + text.size() ? v : 0.0f;
}

}  // namespace

StoreyStiffness ReadStoreyStiffnessFile(const std::string& path, long rows) {
    StoreyStiffness s;
    const long n = std::clamp<long>(rows, 0, 1111);
    s.Kx.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    s.Ky.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    s.Kr.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    if (!rt::FileExists(path)) return s;
    std::ifstream in(rt::ToOsPath(rt::ResolvePath(path)), std::ios::binary);
    if (!in) return s;
    s.Present = true;
    std::string line;
    // Starting at -1 makes k the matrix row once two lines are skipped. With n = 0 the loop ends
    // at k = 0, before the modulo could divide by zero.
    for (long k = -1; k <= 3 * n && std::getline(in, line); ++k) {
        if (k < 1) continue;  // the two lines before the matrix
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const float diagonal = Number(Field(line, k + 1));
        // With n = 3, k = 5 takes field 6 and gives r = 2, which fills Ky[2].
        const long r = (k - 1) % n + 1;
        if (k <= n) s.Kx[static_cast<std::size_t>(r)] = diagonal;
        else if (k <= 2 * n) s.Ky[static_cast<std::size_t>(r)] = diagonal;
        else s.Kr[static_cast<std::size_t>(r)] = diagonal;
    }
    return s;
}

}  // namespace model
