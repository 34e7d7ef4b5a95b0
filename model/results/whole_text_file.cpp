/*
 * Writes and reads text files as raw bytes, and splits text into lines without copying it. Writer
 * and reader share one fixed file number, so neither may run while that number is in use
 * elsewhere.
 */
#include "model/results/whole_text_file.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "model/results/result_files.h"

namespace model {

void WriteWholeTextFile(const std::string& path, std::string_view text) {
    rt::ReplaceFileWith(path, ScratchFileNo, [&](const std::string& fresh) {
        rt::Open(ScratchFileNo, fresh, rt::OpenMode::Binary);
        rt::Files.Put(ScratchFileNo, 1,
                      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    });
}

bool ReadWholeTextFile(const std::string& path, std::string& text, long long limit) {
    if (!rt::FileExists(path)) return false;
    try {
        rt::Open(ScratchFileNo, path, rt::OpenMode::Binary);
        long long length = rt::LOF(ScratchFileNo);
        // A negative limit means the whole file; a limit of 0 gives an empty text and still
        // returns true.
        if (limit >= 0) length = std::min(length, limit);
        text = length > 0 ? rt::GetText(ScratchFileNo, static_cast<std::size_t>(length)) : std::string{};
        rt::Close(ScratchFileNo);
    } catch (const rt::VbError&) {
        rt::Close(ScratchFileNo);
        return false;
    }
    return true;
}

// The views point into the caller's buffer, which must outlive them. The text "a\r\nb\n" gives "a"
// and "b": a final LF adds no empty line, but a blank line in between is kept.
std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Without this stop npos + 1 would wrap to 0 and the last line would repeat for ever.
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

}  // namespace model
