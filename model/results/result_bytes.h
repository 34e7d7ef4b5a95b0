#pragma once
// A binary result file read whole, read-only: a missing file is never
// created.

#include <string>

namespace model {

// The bytes of the file at `path` (case-insensitive name); false, with no
// bytes, when it does not exist or cannot be opened.
bool ReadResultBytes(const std::string& path, std::string& bytes);

}  // namespace model
