#pragma once
// Small text files of the project written and read whole: written as a new
// file beside the old one and renamed over it, so that a failed write leaves
// the old file as it was.

#include <string>
#include <string_view>
#include <vector>

namespace model {

// Writes `text` as the whole file at `path`. rt::VbError on failure (the old
// file is then unchanged and no new file is left behind).
void WriteWholeTextFile(const std::string& path, std::string_view text);
// At most `limit` bytes of the file at `path`; false when it is missing or
// cannot be read.
bool ReadWholeTextFile(const std::string& path, std::string& text, long long limit = -1);
// The lines of `text`, split at LF with a CR before it dropped.
std::vector<std::string_view> TextLines(std::string_view text);

}  // namespace model
