/*
 * Both readers take the whole file into memory, up to MaxFileBytes, and split it there. The
 * caller's list is cleared first, so it is empty when they return false.
 */
#include "model/libraries/mesh_company_file.h"

#include "model/results/whole_text_file.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace model {

namespace {

constexpr long long MaxFileBytes = 1 << 20;

}  // namespace

bool ReadMeshCompanyFile(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    std::string text;
    if (!ReadWholeTextFile(path, text, MaxFileBytes)) return false;
    const std::vector<std::string_view> lines = TextLines(text);
    // Blank lines inside the file are kept as empty names, so entry n stays line n + 1 of the
    // file.
    for (std::size_t n = 0; n < lines.size() && n < MaxMeshCompanyLines; ++n) {
        // A last line without its line end still counts; the empty rest after it does not.
        if (n + 1 == lines.size() && lines[n].empty()) break;
        const std::string_view line = lines[n];
        const std::size_t comma = line.find(',');
        names.push_back(rt::Trim(comma == std::string_view::npos ? line : line.substr(0, comma)));
    }
    return true;
}

bool ReadRebarTableNumbers(const std::string& path, std::size_t count, std::vector<double>& numbers) {
    numbers.clear();
    std::string text;
    if (!ReadWholeTextFile(path, text, MaxFileBytes)) return false;
    const std::string_view all(text);
    std::size_t at = 0;
    // Runs of separators count as one, so "12,,14" gives 12 and 14 with no 0 between them. Reading
    // stops as soon as the wanted count is reached; the rest of the file is not looked at.
    while (numbers.size() < count && at < all.size()) {
        const std::size_t start = all.find_first_not_of(" \t,\r\n", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = all.find_first_of(" \t,\r\n", start);
        numbers.push_back(rt::Val(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        at = end == std::string_view::npos ? all.size() : end;
    }
    return true;
}

}  // namespace model
