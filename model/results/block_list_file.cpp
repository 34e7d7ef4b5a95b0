/*
 * Looks a text file up without regard to the case of its name and returns its lines; a file that
 * is missing or cannot be read gives `found` = false and no lines.
 */
#include "model/results/block_list_file.h"

#include <filesystem>

#include "model/results/whole_text_file.h"
#include "platform/rt/strings.h"

namespace model {

std::string CaseBlindFilePath(const std::string& path) {
    namespace fs = std::filesystem;
    // With `ec` passed, a folder that cannot be opened yields an empty walk instead of an
    // exception, and the result is "".
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return path;
    const fs::path p(path);
    const std::string wanted = rt::UCase(p.filename().string());
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && rt::UCase(entry.path().filename().string()) == wanted) return entry.path().string();
    return {};
}

std::vector<std::string> BlockListLines(std::string_view text) {
    std::vector<std::string> lines;
    // Each line is copied: the views point into text that ReadBlockListFile drops on return.
    for (std::string_view line : TextLines(text)) lines.emplace_back(line);
    return lines;
}

std::vector<std::string> ReadBlockListFile(const std::string& path, bool& found) {
    const std::string file = CaseBlindFilePath(path);
    std::string text;
    found = !file.empty() && ReadWholeTextFile(file, text);
    return found ? BlockListLines(text) : std::vector<std::string>{};
}

}  // namespace model
